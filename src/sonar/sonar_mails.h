#pragma once
// The mails of the sonar (component 20): those its task receives and those
// it sends to the subscribers of its six lists. A subscriber's mail begins
// with the key it subscribed with.

#include <cstdint>

#include "kernel/mail.h"
#include "services/component_registry.h"
#include "sonar/sonar_types.h"

enum SonarMessage : uint16_t {
  // Sent to subscribers.
  kSonarPingDone = 0,
  kSonarDepth = 1,
  kSonarTemperatures = 2,
  kSonarWaterSpeed = 3,
  kSonarPingRecord = 31,
  kSonarLevels = 53,
  // Received by the task.
  kSonarProcessPing = 4,
  kSonarTickStep = 25,
  kSonarWaterSpeedInput = 26,
  kSonarTemperatureInput = 27,
  kSonarDepthInput = 28,
};

// Ids below this have handlers; the task drops every other id.
constexpr uint16_t kSonarMessageLimit = 68;

// A depth, temperature or speed with its valid flag.
struct SonarReading {
  float value = 0.0f;
  uint8_t valid = 0;
  friend bool operator==(const SonarReading&, const SonarReading&) = default;
};

// 26: water speed from a sensor.
class SonarWaterSpeedInputMail : public Mail {
 public:
  explicit SonarWaterSpeedInputMail(SonarReading reading)
      : Mail(kComponentSonar, kSonarWaterSpeedInput), speed(reading) {}
  SonarReading speed;
};

// 27: the three temperatures (degrees Celsius).
class SonarTemperatureInputMail : public Mail {
 public:
  SonarTemperatureInputMail(SonarReading t1, SonarReading t2, SonarReading t3)
      : Mail(kComponentSonar, kSonarTemperatureInput), temperatures{t1, t2, t3} {}
  SonarReading temperatures[3];
};

// 28: the depth (feet) a channel found.
class SonarDepthInputMail : public Mail {
 public:
  SonarDepthInputMail(SonarReading reading, uint8_t code)
      : Mail(kComponentSonar, kSonarDepthInput), depth(reading), channel_code(code) {}
  SonarReading depth;
  uint8_t channel_code;
};

// Every subscriber mail: the key first.
class SonarNotice : public Mail {
 public:
  SonarNotice(uint16_t message, uint16_t subscriber_key) : Mail(kComponentSonar, message), key(subscriber_key) {}
  uint16_t key;
};

// 1: depth pair A (the channel the features frequency byte selects) and
// pair B (the other channel).
class SonarDepthMail : public SonarNotice {
 public:
  SonarDepthMail(uint16_t key, SonarReading a, SonarReading b, uint8_t selected_200khz)
      : SonarNotice(kSonarDepth, key), depth_a(a), depth_b(b), is_200khz(selected_200khz) {}
  SonarReading depth_a;
  SonarReading depth_b;
  uint8_t is_200khz;  // 1 when the features frequency code is 0
};

// 2.
class SonarTemperaturesMail : public SonarNotice {
 public:
  SonarTemperaturesMail(uint16_t key, const SonarReading (&t)[3])
      : SonarNotice(kSonarTemperatures, key), temperatures{t[0], t[1], t[2]} {}
  SonarReading temperatures[3];
};

// 3.
class SonarWaterSpeedMail : public SonarNotice {
 public:
  SonarWaterSpeedMail(uint16_t key, SonarReading reading) : SonarNotice(kSonarWaterSpeed, key), speed(reading) {}
  SonarReading speed;
};

// 31.
class SonarPingRecordMail : public SonarNotice {
 public:
  SonarPingRecordMail(uint16_t key, const PingRecord& ping) : SonarNotice(kSonarPingRecord, key), record(ping) {}
  PingRecord record;
};

// 53.
class SonarLevelsMail : public SonarNotice {
 public:
  SonarLevelsMail(uint16_t key, const SonarLevels& sent) : SonarNotice(kSonarLevels, key), levels(sent) {}
  SonarLevels levels;
};
