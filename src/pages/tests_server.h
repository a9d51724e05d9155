#pragma once
// The first, small form of the `Tests` server (component 22): the flags and
// calls that the runtime relies on (test-mode byte, idle request and idle
// flags, battery flags, the tick sampler, software version, power-off). The
// factory test pages come later and build on it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/running_average.h"
#include "kernel/event_flags.h"
#include "services/message_server.h"

class Tests {
 public:
  static Tests& Instance();

  // The tick thread's sampler: kind 0 adds `value` to the running average
  // and keeps the average as the current sample; kind 1 takes a sample for
  // the test in progress; kind 2 stops sampling.
  void Tick(uint32_t value, int32_t kind);
  // The last sample and whether sampling runs; 0.
  uint32_t ReadSample(uint32_t* value, uint8_t* sampling_on) const;

  // The software name (the executable's base name), two numbers, the version
  // triple and the build date text.
  void GetSoftwareVersion(std::string* name, uint32_t* first, uint32_t* second, uint16_t version[3],
                          std::string* build_date) const;

  // Posts Audio message 8 (no payload, no effect).
  void PostAudioMessage8();

  // The last step of the power-off: stops the sound and ends the program.
  void PowerOff();

  uint8_t test_mode = 0;       // non-zero while the factory test mode runs
  uint8_t idle_request = 0;    // set while the server waits for the Idle task
  EventFlags idle_flags{1};    // bit 1 set by the Idle task while requested
  uint8_t battery_warning = 0;
  uint8_t no_battery = 0;

 private:
  Tests() = default;

  RunningAverage average_;
  uint32_t current_sample_ = 0;
  uint8_t sampling_ = 0;
};

// Message-server entry of "Tests".
void TestsTask(ServerRegistration* registration);

// Appends "*%02X", the NMEA 0183 checksum (XOR of the characters after the
// leading "$" up to the end), to the sentence in `buffer` of `capacity`
// bytes. False, with the sentence unchanged, when it does not fit.
bool AppendNmeaChecksum(char* buffer, size_t capacity);
