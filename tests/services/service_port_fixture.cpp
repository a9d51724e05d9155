/*
 * Drives the service port over a fake line that the constructor installs in the port manager and
 * the destructor takes out again. Bytes go in through Send, and replies and log entries are read
 * once the line is idle, then cleared so that one step's output does not show up in the next.
 */
#include "service_port_fixture.h"

namespace service_port_test {

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

ServicePortFixture::ServicePortFixture() {
  Ports().SetDeviceFactory(line_.Factory());
  Ports().SetDevicePath(kPort, "fake");
  Reopen(115200);
}

// The scripted line ends with the test: the port gets the unit's own
// devices back.
ServicePortFixture::~ServicePortFixture() {
  // The port is closed while line_ still exists, since members are destroyed after this body.
  Ports().Close(kPort);
  Ports().SetDevicePath(kPort, "");
  Ports().SetDeviceFactory(&MakeTermiosSerialDevice);
}

void ServicePortFixture::Reopen(uint32_t baud) {
  Generator().OpenServicePort(baud, kPort);
  ASSERT_TRUE(line_.WaitUntilIdle());
  line_.ClearLog();
  line_.ClearWritten();
}

void ServicePortFixture::Send(const Bytes& bytes) {
  line_.Receive(bytes);
  EXPECT_TRUE(line_.WaitUntilIdle());
}

std::string ServicePortFixture::Answer(const Bytes& bytes) {
  Send(bytes);
  Bytes written = line_.Written();
  line_.ClearWritten();
  // The log goes too, so a test that wants rate changes uses LogAfterTicks, or Send with TakeLog.
  line_.ClearLog();
  return std::string(written.begin(), written.end());
}

void ServicePortFixture::SerialTicks() {
  // What the unit queued goes out first: a rate change counts its delay
  // from there.
  EXPECT_TRUE(line_.WaitUntilIdle());
  for (int tick = 0; tick < 3; ++tick) {
    Ports().Tick();
    EXPECT_TRUE(line_.WaitUntilIdle());
  }
}

std::vector<std::string> ServicePortFixture::LogAfterTicks(const Bytes& bytes) {
  Send(bytes);
  SerialTicks();
  return TakeLog();
}

std::vector<std::string> ServicePortFixture::TakeLog() {
  EXPECT_TRUE(line_.WaitUntilIdle());
  std::vector<std::string> log = line_.Log();
  line_.ClearLog();
  return log;
}

}  // namespace service_port_test
