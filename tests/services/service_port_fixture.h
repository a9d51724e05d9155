#pragma once
// The service port as a service computer meets it: bytes sent on a scripted
// line to port 1, the unit's replies and rate changes read off that line,
// its 10 ms serial tick stepped by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com_port_manager.h"
#include "platform/serial_fake_line.h"
#include "services/event_generator.h"

namespace service_port_test {

using Bytes = std::vector<uint8_t>;

constexpr int16_t kPort = 1;

Bytes Join(std::initializer_list<Bytes> parts);
Bytes Text(const std::string& text);

class ServicePortFixture : public ::testing::Test {
 protected:
  ServicePortFixture();
  ~ServicePortFixture() override;

  static ComPortManager& Ports() { return ComPortManager::Instance(); }
  static EventGenerator& Generator() { return EventGenerator::Instance(); }

  // Reopens the port as the start-up handshake does and forgets what that
  // did to the line.
  void Reopen(uint32_t baud);
  // Hands the bytes to the unit and waits until it has taken them all.
  void Send(const Bytes& bytes);
  // What the unit sends back for `bytes`.
  std::string Answer(const Bytes& bytes);
  std::string Answer(const std::string& text) { return Answer(Text(text)); }
  // Three 10 ms serial ticks: a rate change is programmed after the third.
  void SerialTicks();
  std::vector<std::string> LogAfterTicks(const Bytes& bytes);
  // The line's log since the last call.
  std::vector<std::string> TakeLog();

  FakeSerialLine line_;
};

}  // namespace service_port_test
