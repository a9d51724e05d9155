// Reprogramming a device of the maker from the unit's side: the device's
// replies (130820) reaching the page's listener or the update notice, and
// the queued blocks going out every 100 ms, on the virtual bus.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "build_settings.h"
#include "device_manager_fixture.h"
#include "foundation/ref_ptr.h"
#include "nmea/n2k/n2k_node.h"
#include "platform/can_driver.h"
#include "servers/alarms.h"
#include "services/event_generator.h"

namespace {

using n2k_test::DeviceBus;
using n2k_test::OwnProprietaryWord;
using n2k_test::Wire;
using Bytes = std::vector<uint8_t>;

constexpr uint8_t kDevice = 0x40;
constexpr uint32_t kDeviceId = 0x00C0FFEE;
constexpr uint16_t kTarget = 9307;

// Two bytes of word, one of flag and four of value make the seven bytes that the listener test
// expects as the length.
Bytes Reply(uint16_t word, uint8_t flag, uint32_t value) { return Wire().U16(word).U8(flag).U32(value).Bytes(); }

Bytes Short(Bytes reply) {
  reply.pop_back();
  return reply;
}

std::string Text(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

// What a listener saw.
struct Heard {
  int calls = 0;
  uint32_t pgn = 0;
  uint8_t source = 0;
  uint16_t length = 0;
  Bytes data;
  bool clear_itself = false;
};

// `context` must be the Heard given to SetReprogramListener. The bytes are copied, so a test can
// compare them after the call without relying on how long `data` stays valid.
void Listen(uint32_t pgn, uint8_t source, uint16_t length, const uint8_t* data, void* context) {
  Heard& heard = *static_cast<Heard*>(context);
  ++heard.calls;
  heard.pgn = pgn;
  heard.source = source;
  heard.length = length;
  heard.data.assign(data, data + length);
  // Clearing from inside the callback makes the device manager's listener change while a reply is
  // still being delivered.
  if (heard.clear_itself) EventGenerator::Instance().Devices().SetReprogramListener(nullptr, nullptr);
}

// RecordAt returning false ends the walk. Other kinds of alarm add 0, so they do not disturb the
// count.
int UpdateNotices() {
  int count = 0;
  uint32_t kind = 0;
  uint16_t priority = 0;
  uint16_t id = 0;
  for (int32_t i = 0; AlarmList::Instance().RecordAt(i, &kind, &priority, &id); ++i) count += kind == kAlarmDevice;
  return count;
}

class ReprogramReplies : public ::testing::Test {
 protected:
  // The tick lets the unit handle the address claim before a test sends the first reply from that
  // address.
  ReprogramReplies() {
    unit_.Claim(kDevice, kDeviceId);
    unit_.Tick();
  }
  // The listener's context may point at heard_, which dies with the fixture, so it is cleared
  // first. The alarm list is a singleton, so a notice left in it would be counted by the next
  // test.
  ~ReprogramReplies() override {
    unit_.Devices().SetReprogramListener(nullptr, nullptr);
    while (AlarmList::Instance().Count() > 0) Alarms::AcknowledgeTop();
  }
  void SendReply(const Bytes& reply, uint8_t source = kDevice) {
    unit_.Send(130820, source, reply);
    unit_.Tick();
  }

  DeviceBus unit_;
  Heard heard_;
};

// Rows run in order on one unit, and the alarm list is not emptied between them. The first four
// leave it without a notice, the fifth raises one, and the sixth still expects 1, which shows that
// a repeated reply adds no second notice. The listener row must therefore stay ahead of the two
// notice rows.
TEST_F(ReprogramReplies, EachReplyReachesTheListenerOrTheNoticeOnce) {
  struct Case {
    const char* what;
    bool callback;
    bool context;
    Bytes reply;
    uint8_t source;
    int listener_calls;
    int notices;
  } cases[] = {
      {"another maker's word", false, false, Reply(n2k_test::kOtherMakersWord, 0, 6), kDevice, 0, 0},
      {"6 bytes", false, false, Short(Reply(OwnProprietaryWord(), 0, 6)), kDevice, 0, 0},
      {"from the unit's own address", false, false, Reply(OwnProprietaryWord(), 0, 6), 5, 0, 0},
      {"a listener with its context", true, true, Reply(OwnProprietaryWord(), 0, 8), kDevice, 1, 0},
      {"a context without a callback", false, true, Reply(OwnProprietaryWord(), 0, 6), kDevice, 0, 1},
      {"no listener, the notice shown already", false, false, Reply(OwnProprietaryWord(), 0, 6), kDevice, 0, 1},
  };
  for (const Case& c : cases) {
    heard_ = Heard();
    // Callback and context vary separately: a context with a null callback has to count as no
    // listener.
    unit_.Devices().SetReprogramListener(c.callback ? &Listen : nullptr, c.context ? &heard_ : nullptr);
    SendReply(c.reply, c.source);
    EXPECT_EQ(heard_.calls, c.listener_calls) << c.what;
    EXPECT_EQ(UpdateNotices(), c.notices) << c.what;
  }
}

TEST_F(ReprogramReplies, TheNoticeTellsWhatNeedsUpdating) {
  SendReply(Reply(OwnProprietaryWord(), 0, 6));
  uint32_t kind = 0;
  String text;
  ASSERT_TRUE(AlarmList::Instance().Head(&kind, &text));
  EXPECT_EQ(kind, static_cast<uint32_t>(kAlarmDevice));
  EXPECT_NE(Text(text).find("A product on the NMEA 2000 bus needs to be updated."), std::string::npos) << Text(text);
}

TEST_F(ReprogramReplies, TheListenerGetsTheReplyAsItCame) {
  unit_.Devices().SetReprogramListener(&Listen, &heard_);
  const Bytes reply = Reply(OwnProprietaryWord(), 1, 0x1234);
  SendReply(reply);
  EXPECT_EQ(heard_.calls, 1);
  EXPECT_EQ(heard_.pgn, 130820u);
  EXPECT_EQ(heard_.source, kDevice);
  EXPECT_EQ(heard_.length, 7);
  EXPECT_EQ(heard_.data, reply);
  EXPECT_EQ(UpdateNotices(), 0);
}

TEST_F(ReprogramReplies, AListenerThatClearsItselfIsNotCalledAgain) {
  heard_.clear_itself = true;
  unit_.Devices().SetReprogramListener(&Listen, &heard_);
  SendReply(Reply(OwnProprietaryWord(), 0, 6));
  SendReply(Reply(OwnProprietaryWord(), 0, 6));
  EXPECT_EQ(heard_.calls, 1);
  EXPECT_EQ(UpdateNotices(), 1) << "the next reply finds no listener";
}

TEST_F(ReprogramReplies, WhileAnImageComesInNeitherListenerNorNotice) {
  unit_.Devices().SetReprogramListener(&Listen, &heard_);
  const Bytes command = Wire()
                            .U16(OwnProprietaryWord())
                            .U16(build_settings::kN2kProductCode)
                            .U8(0)
                            .U8(0)
                            .U8(0)
                            .U16(0)
                            .U32(8000)
                            .U8(0)
                            .Bytes();
  unit_.Send(130819, kDevice, command);
  unit_.Tick(2);
  // Stops here if the command did not start a reception, since the replies below would then reach
  // the listener and raise a notice.
  ASSERT_EQ(unit_.Devices().Receiving(), 1);
  SendReply(Reply(OwnProprietaryWord(), 0, 6));
  unit_.Devices().SetReprogramListener(nullptr, nullptr);
  SendReply(Reply(OwnProprietaryWord(), 0, 6));
  EXPECT_EQ(heard_.calls, 0);
  EXPECT_EQ(UpdateNotices(), 0);
}

// The sender: blocks of an image queued by the page, sent on the 100 ms step.
class ReprogramSender : public ::testing::Test {
 protected:
  // 1000 bytes make blocks 0 to 7 of 128 bytes, the last holding 104. The pattern tells
  // neighbouring blocks apart: block 6 starts at byte 768 with 1, block 7 at byte 896 with 129.
  ReprogramSender() : image_(MakeRefArray<uint8_t>(1000)) {
    for (int i = 0; i < 1000; ++i) image_.get()[i] = static_cast<uint8_t>(i * 3 + 1);
    unit_.Devices().SetSendTarget(kTarget, image_, 1000);
  }
  // Undoes what the tests set: sending stops before the queue is emptied and the image reference
  // dropped, and CAN goes back on after the test that switches it off.
  ~ReprogramSender() override {
    unit_.Devices().SetSending(0);
    unit_.Devices().ClearSendQueue();
    unit_.Devices().SetSendTarget(0, RefPtr<uint8_t>(), 0);
    SetCanEnabled(1);
  }
  void Queue(std::initializer_list<uint32_t> blocks) {
    for (uint32_t block : blocks) ASSERT_TRUE(unit_.Devices().QueueBlock(block));
  }
  // The block numbers of the 130818 the unit sent since the last call.
  std::vector<uint32_t> SentBlocks() {
    std::vector<uint32_t> blocks;
    for (const n2k_test::SentMessage& m : unit_.Sent(130818)) {
      // Six bytes lead, with the target at 2 and the block number at 4, low byte first, then 128
      // image bytes: 6 + 128 = 134. Target 9307 is 0x245B and goes out as 5B 24.
      EXPECT_EQ(m.data.size(), 134u);
      EXPECT_EQ(m.data[2] | m.data[3] << 8, kTarget);
      blocks.push_back(m.data[4] | m.data[5] << 8);
      last_ = m.data;
    }
    return blocks;
  }

  DeviceBus unit_;
  RefPtr<uint8_t> image_;
  Bytes last_;
};

TEST_F(ReprogramSender, QueuedBlocksGoOutInOrderOnTheNextStep) {
  Queue({5, 6, 7});
  unit_.Devices().SetSending(1);
  unit_.Run(100);
  EXPECT_EQ(SentBlocks(), (std::vector<uint32_t>{5, 6, 7}));
  EXPECT_EQ(unit_.Devices().QueuedBlocks(), 0);
  // Block 7: bytes 896..999, then 24 bytes of 0xFF.
  ASSERT_EQ(last_.size(), 134u);
  EXPECT_EQ(0, std::memcmp(last_.data() + 6, image_.get() + 896, 104));
  for (int i = 6 + 104; i < 134; ++i) EXPECT_EQ(last_[static_cast<size_t>(i)], 0xFF) << i;
}

TEST_F(ReprogramSender, BlocksTheLayerCannotTakeWaitInOrderForTheNextStep) {
  // The image has eight blocks, so 100 queue entries repeat the numbers 0 to 7.
  for (uint32_t block = 0; block < 100; ++block) ASSERT_TRUE(unit_.Devices().QueueBlock(block % 8));
  unit_.Devices().SetSending(1);
  unit_.Run(100);
  const int32_t left = unit_.Devices().QueuedBlocks();
  ASSERT_GT(left, 0) << "more blocks than free fast-packet records";
  ASSERT_LT(left, 100);
  // What is no longer queued counts as sent. If 30 went out, the head would be entry 30, which is
  // block 30 % 8 = 6.
  const int32_t sent_first = 100 - left;
  EXPECT_EQ(unit_.Devices().QueuedBlockAt(0), static_cast<uint32_t>(sent_first % 8)) << "the refused block leads";
  std::vector<uint32_t> sent = SentBlocks();
  // Ten more steps drain the rest; joining both lists shows that no block was lost, doubled or
  // overtaken between steps.
  unit_.Run(1000);
  EXPECT_EQ(unit_.Devices().QueuedBlocks(), 0);
  for (uint32_t block : SentBlocks()) sent.push_back(block);
  ASSERT_EQ(sent.size(), 100u);
  for (uint32_t i = 0; i < 100; ++i) EXPECT_EQ(sent[i], i % 8) << i;
}

TEST_F(ReprogramSender, NothingLeavesWhileSendingIsOffOrTheAddressIsClaimed) {
  Queue({1, 2});
  unit_.Run(500);
  EXPECT_EQ(SentBlocks(), std::vector<uint32_t>{}) << "sending off";
  EXPECT_EQ(unit_.Devices().QueuedBlocks(), 2);

  // Another node claims the unit's address with a higher priority NAME: the
  // unit claims anew and sends nothing meanwhile.
  unit_.Devices().SetSending(1);
  // A NAME of eight zero bytes is the lowest number possible, and in address claiming the lower
  // NAME wins. Source 5 is the unit's own address.
  unit_.Send(60928 | 255, 5, Bytes(8, 0));
  unit_.Tick();
  ASSERT_LT(N2kOwnAddress(N2kNodeHandle()), 0) << "the claim is pending";
  unit_.Run(100);
  EXPECT_EQ(SentBlocks(), std::vector<uint32_t>{}) << "during the claim";
  EXPECT_EQ(unit_.Devices().QueuedBlocks(), 2);
  // Long enough for the new claim to finish; both blocks then leave in their original order, so
  // the wait cost none of them.
  unit_.Run(1000);
  EXPECT_EQ(SentBlocks(), (std::vector<uint32_t>{1, 2}));
}

TEST_F(ReprogramSender, WithNmea2000DisabledTheStepStillRuns) {
  Queue({3});
  unit_.Devices().SetSending(1);
  SetCanEnabled(0);
  unit_.Run(100);
  // The node stays open with the bus switched off, so the builder takes it.
  EXPECT_EQ(unit_.Devices().QueuedBlocks(), 0);
}

}  // namespace
