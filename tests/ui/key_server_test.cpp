/*
 * Feeds key and pointer events to the static KeyServer and checks both outputs: the mails in
 * subscribed mailboxes and the bytes that reach serial port 1. The fixture puts a scripted line
 * under the port, and Drain and OnPortOne turn mails and bytes into text to compare. The
 * subscriber list, the echo flag and the port manager outlive a test, so SetUp prepares them anew
 * each time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/mailbox.h"
#include "pages/tests_server.h"
#include "platform/com_port_manager.h"
#include "platform/serial_fake_line.h"
#include "ui/key_server.h"

namespace {

class KeyServerTest : public ::testing::Test {
 protected:
  // Serial port 1 of the unit runs on a scripted line.
  void SetUp() override {
    KeyServer::ClearSubscribers();
    Tests::Instance().keyEcho = 0;
    ports_.SetDeviceFactory(line_.Factory());
    ports_.SetDevicePath(kEchoPort, "fake");
    ASSERT_TRUE(ports_.Open(kEchoPort, 115200, nullptr, nullptr));
    // Whatever opening the port writes must have reached the line before it is cleared, or it
    // would turn up in the first OnPortOne of a test.
    ASSERT_TRUE(line_.WaitUntilIdle());
    line_.ClearWritten();
  }
  // The scripted line ends with the test: the port gets the unit's own
  // devices back.
  void TearDown() override {
    // The port manager outlives line_, so the port has to let go of the scripted line before the
    // fixture is destroyed.
    ports_.Close(kEchoPort);
    ports_.SetDevicePath(kEchoPort, "");
    ports_.SetDeviceFactory(&MakeTermiosSerialDevice);
  }

  // What reached the line of port 1 since the last call.
  std::string OnPortOne() {
    // Output may still be on its way, so the wait comes before the read; clearing afterwards makes
    // the next call return new bytes only.
    EXPECT_TRUE(line_.WaitUntilIdle());
    std::vector<uint8_t> bytes = line_.Written();
    line_.ClearWritten();
    return std::string(bytes.begin(), bytes.end());
  }

  static std::vector<std::string> Drain(Mailbox& box) {
    std::vector<std::string> got;
    RefPtr<Mail> mail;
    while (box.Take(&mail) == 0) {
      // The cast is unchecked: the box may hold nothing but KeyMail. Any id other than
      // kKeyDownMail prints as "up".
      auto& key = static_cast<KeyMail&>(*mail);
      got.push_back((key.message_id == kKeyDownMail ? "down " : "up ") + std::to_string(key.key) + " " +
                    std::to_string(key.code));
    }
    return got;
  }

  static constexpr int16_t kEchoPort = 1;
  FakeSerialLine line_;
  ComPortManager& ports_ = ComPortManager::Instance();
};

TEST_F(KeyServerTest, EachSubscriberGetsOneMailPerEventAndAThirdIsDropped) {
  Mailbox first, second, third;
  KeyServer::Subscribe(7, first.Address());
  KeyServer::Subscribe(8, second.Address());
  KeyServer::Subscribe(9, third.Address());
  // Cleared by hand, so that the 1 below has to come from the two key events.
  KeyActivityFlag = 0;
  KeyServer::KeyDown(6);
  KeyServer::KeyUp(6);
  EXPECT_EQ(KeyActivityFlag, 1);
  // Each text holds the number given to Subscribe, then the key: 7 is the first subscriber's own,
  // 6 the key pressed.
  EXPECT_EQ(Drain(first), (std::vector<std::string>{"down 7 6", "up 7 6"}));
  EXPECT_EQ(Drain(second), (std::vector<std::string>{"down 8 6", "up 8 6"}));
  EXPECT_TRUE(Drain(third).empty());
  EXPECT_EQ(OnPortOne(), "") << "no echo outside the test mode";
  KeyServer::Unsubscribe(7, first.Address());
  KeyServer::KeyDown(2);
  EXPECT_TRUE(Drain(first).empty());
  EXPECT_EQ(Drain(second), (std::vector<std::string>{"down 8 2"}));
}

TEST_F(KeyServerTest, TestModeEchoesPressesOnPortOneWithChecksumAndLineEnd) {
  Tests::Instance().keyEcho = 1;
  KeyServer::KeyDown(6);
  // The hex digits are the XOR of the characters between $ and *. Up to the comma that is 0x74,
  // and 0x74 ^ 0x36 ('6') = 0x42; for 12 below, 0x74 ^ 0x31 ^ 0x32 = 0x77.
  EXPECT_EQ(OnPortOne(), "$PQZTKEY,6*42\r\n");
  KeyServer::KeyUp(6);
  EXPECT_EQ(OnPortOne(), "") << "a release is never echoed";
  KeyServer::KeyDown(12);
  EXPECT_EQ(OnPortOne(), "$PQZTKEY,12*77\r\n");
}

TEST_F(KeyServerTest, PointerReleaseGoesOutOnce) {
  Mailbox box;
  KeyServer::Subscribe(1, box.Address());
  KeyServer::PointerEvent(1, 10, 20);
  KeyServer::PointerEvent(0, 10, 20);
  // A second release without a press between adds no mail, so three events leave two.
  KeyServer::PointerEvent(0, 10, 20);
  int count = 0;
  RefPtr<Mail> mail;
  while (box.Take(&mail) == 0) ++count;
  EXPECT_EQ(count, 2);
}

}  // namespace
