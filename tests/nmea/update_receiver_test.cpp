// An image for the unit sent over the virtual bus as the maker's updater
// sends it: the command, then blocks window by window, on whole
// EventGenerator ticks. What the unit answers (130820), what GroupManager
// and Audio are asked, the heap, and the rest of the bus while the transfer
// runs.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "build_settings.h"
#include "device_manager_fixture.h"
#include "foundation/heap.h"
#include "graphics/display_api.h"
#include "graphics/drawing_context.h"
#include "graphics/graphics_port.h"
#include "kernel/mailbox.h"
#include "platform/lcd_panel.h"
#include "services/component_registry.h"
#include "services/event_generator.h"
#include "ui/group_manager_mails.h"
#include "../graphics/sheet_fixture.h"

namespace {

using n2k_test::DeviceBus;
using n2k_test::OwnProprietaryWord;
using n2k_test::Wire;
using Reply = std::pair<uint32_t, uint32_t>;
using Replies = std::vector<Reply>;
using Bytes = std::vector<uint8_t>;

constexpr uint8_t kUpdater = 0x30;
constexpr uint32_t kUpdaterId = 0x0055AA01;
constexpr uint8_t kSounder = 0x23;
constexpr uint32_t kSounderId = 0x00A3F123;
constexpr uint16_t kProduct = build_settings::kN2kProductCode;
constexpr uint32_t kDepthItem = 10;
constexpr uint16_t kAudioNotice = 8;

// Byte i is i * 7 + 3 modulo 256, so the image starts 3, 10, 17. The pattern repeats after 256
// bytes: neighbouring 128-byte blocks differ, blocks two apart are equal.
Bytes TestImage(size_t length) {
  Bytes image(length);
  for (size_t i = 0; i < length; ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);
  return image;
}

// Gives the checksum for the command: the bytes from offset 256 on, added modulo 65536. An image
// of 256 bytes or less gives 0, because the loop never runs.
uint16_t SumFrom256(const Bytes& image) {
  uint16_t sum = 0;
  for (size_t i = 256; i < image.size(); ++i) sum = static_cast<uint16_t>(sum + image[i]);
  return sum;
}

// Builds the 14-byte command: word at 0, product at 2, three fixed bytes at 4, sum at 7, length at
// 9 and a zero at 13. A different product or word makes a command the unit must ignore.
Bytes Command(uint32_t length, uint16_t sum, uint16_t product = kProduct, uint16_t word = OwnProprietaryWord()) {
  return Wire().U16(word).U16(product).U8(1).U8(2).U8(3).U16(sum).U32(length).U8(0).Bytes();
}

// Builds a 134-byte message: a 6-byte head of word, product and 16-bit block number, then 128
// image bytes. Block n starts at image offset n * 128, so block 32 starts at 4096.
Bytes Block(const Bytes& image, uint32_t block, uint16_t product = kProduct) {
  Wire w;
  w.U16(OwnProprietaryWord()).U16(product).U16(static_cast<uint16_t>(block));
  Bytes bytes = w.Bytes();
  for (size_t i = 0; i < 128; ++i) {
    size_t at = block * 128 + i;
    // Bytes past the image's end are sent as 0xFF, so a block keeps its full size. With 4097
    // bytes, block 32 holds one image byte and 127 fillers.
    bytes.push_back(at < image.size() ? image[at] : 0xFF);
  }
  return bytes;
}

Bytes WithoutLastByte(Bytes bytes) {
  bytes.pop_back();
  return bytes;
}

Bytes Depth(uint32_t centimetres) { return Wire().U8(1).U32(centimetres).U16(0).U8(0xFF).Bytes(); }

class UpdateReceiverTest : public ::testing::Test {
 protected:
  // Subscribes the two mailboxes as GroupManager and Audio, so their mails can be read back. The
  // updater then claims its address, and the frames sent up to there are taken away before the
  // test begins.
  UpdateReceiverTest() {
    ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority,
                                 group_manager_.Address(), {1, 0});
    ComponentRegistry::Subscribe(kComponentAudio, ComponentRegistry::kServerPriority, audio_.Address(), {1, 0});
    unit_.Claim(kUpdater, kUpdaterId);
    unit_.Tick();
    unit_.Sent();
  }
  // The subscriptions are made through static calls and would outlast the fixture, so both are
  // removed here, while the mailboxes still exist; members are destroyed only after this body.
  ~UpdateReceiverTest() override {
    ComponentRegistry::Unsubscribe(group_manager_.Address());
    ComponentRegistry::Unsubscribe(audio_.Address());
    ReleasePresentedFrames();
  }

  DeviceManager& Devices() { return unit_.Devices(); }

  // Sends blocks first..last of the image (those in `held` left out), one a
  // tick, then one more tick.
  void SendBlocks(const Bytes& image, uint32_t first, uint32_t last, const std::set<uint32_t>& held = {},
                  uint8_t source = kUpdater) {
    for (uint32_t block = first; block <= last; ++block) {
      // A held block costs no tick: blocks 0 to 31 with three held take 29 ticks and the closing
      // one, 30 in all, which the timing test counts on.
      if (held.count(block)) continue;
      unit_.Send(130818, source, Block(image, block));
      unit_.Tick();
    }
    unit_.Tick();
  }
  void SendCommand(const Bytes& command, uint8_t source = kUpdater) {
    unit_.Send(130819, source, command);
    unit_.Tick(2);
  }
  // Command and every block of `image`, window by window.
  void SendImage(const Bytes& image, uint16_t sum) {
    SendCommand(Command(static_cast<uint32_t>(image.size()), sum));
    // Adding one covers a part window: 20000 bytes give 4 + 1 = 5. An exact multiple gets one too
    // many, 2 for 4096 bytes, so the loop also checks Receiving and stops once the transfer has
    // ended.
    const uint32_t windows = static_cast<uint32_t>(image.size() / 4096 + 1);
    for (uint32_t w = 0; w < windows && Devices().Receiving(); ++w) SendBlocks(image, w * 32, w * 32 + 31);
  }

  // Turns each 130820 into a pair: byte 2, then bytes 3 to 6 as a little-endian number. The tests
  // expect {0, 6} for an accepted command or a stored window with more to come, {0, 8} for a good
  // image, {0, 1} for a wrong sum and {1, n} as the request for block n.
  Replies TakeReplies() {
    Replies replies;
    for (const n2k_test::SentMessage& m : unit_.Sent(130820)) {
      EXPECT_EQ(m.data.size(), 7u);
      replies.emplace_back(m.data[2], m.data[3] | m.data[4] << 8 | m.data[5] << 16 | uint32_t{m.data[6]} << 24);
    }
    return replies;
  }
  std::vector<Reply> PagesShown() {
    std::vector<Reply> shown;
    RefPtr<Mail> mail;
    while (group_manager_.Take(&mail) == 0) {
      if (mail->message_id != kGroupManagerShowPage) continue;
      const auto& show = static_cast<const ShowPageMail&>(*mail);
      shown.emplace_back(show.mode, show.window);
    }
    return shown;
  }
  // Empties the Audio mailbox, so a call counts just the notices since the last one.
  int AudioNotices() {
    int count = 0;
    RefPtr<Mail> mail;
    while (audio_.Take(&mail) == 0) count += mail->message_id == kAudioNotice;
    return count;
  }
  // Whether a depth from the claimed sounder reaches its record now.
  bool DepthDecoded(uint32_t centimetres) {
    unit_.Send(128267, kSounder, Depth(centimetres));
    unit_.Tick();
    int32_t index = unit_.IndexOf(kSounderId);
    int32_t value = -1;
    if (index < 0 || !unit_.Bus().FindValueAt(index, kDepthItem, 0, &value)) return false;
    // The record holds feet: 1000 cm is kept as about 32.81, and times 0.3048 that is 10 m again.
    // A value left from an earlier, different depth fails the comparison and counts as not
    // decoded.
    return unit_.Bus().GetValueAt(index, value).valid &&
           std::abs(unit_.Bus().GetValueAt(index, value).value * 0.3048 - centimetres / 100.0) < 0.01;
  }

  DeviceBus unit_;
  Mailbox group_manager_;
  Mailbox audio_;
};

TEST_F(UpdateReceiverTest, AOneWindowImageIsAcceptedCheckedAndShowsTheFlashScreen) {
  const Bytes image = TestImage(4096);
  SendCommand(Command(4096, SumFrom256(image)));
  EXPECT_EQ(TakeReplies(), (Replies{{0, 6}}));
  EXPECT_EQ(PagesShown(), (std::vector<Reply>{{7, 0}}));
  EXPECT_EQ(Devices().Receiving(), 1);
  EXPECT_EQ(Devices().TransferActive(), 1);
  // The expected size is length / 4096 + 1 windows, so 4096 and 4097 bytes both take 8192.
  EXPECT_EQ(Devices().ImageBufferBytes(), 8192u);
  SendBlocks(image, 0, 31);
  EXPECT_EQ(TakeReplies(), (Replies{{0, 8}}));
  EXPECT_EQ(Devices().Receiving(), 0);
  EXPECT_EQ(Devices().TransferActive(), 0);
  EXPECT_EQ(Devices().TransferFailed(), 0);
  EXPECT_EQ(Devices().FlashScreenShown(), 1);
  EXPECT_EQ(Devices().BytesToProgram(), 4096u - 256u);
  EXPECT_EQ(Devices().ImageBufferBytes(), 0u);
  EXPECT_EQ(AudioNotices(), 1);
}

// 4097 bytes reach one byte into the second window. After 31 of its 32 blocks there is still no
// answer, though block 63 holds nothing but filler.
TEST_F(UpdateReceiverTest, ASecondWindowWaitsForAllItsSlots) {
  const Bytes image = TestImage(4097);
  SendCommand(Command(4097, SumFrom256(image)));
  TakeReplies();
  EXPECT_EQ(Devices().ImageBufferBytes(), 8192u);
  SendBlocks(image, 0, 31);
  EXPECT_EQ(TakeReplies(), (Replies{{0, 6}})) << "the first window stored";
  EXPECT_EQ(Devices().WindowBase(), 32);
  SendBlocks(image, 32, 62);
  EXPECT_EQ(TakeReplies(), Replies{});
  EXPECT_EQ(Devices().Receiving(), 1) << "block 32 alone carries data, but all 32 slots are waited for";
  SendBlocks(image, 63, 63);
  EXPECT_EQ(TakeReplies(), (Replies{{0, 8}}));
  EXPECT_EQ(Devices().WindowsCompleted(), 2u);
}

// The cases run on one unit, so a new command must also be accepted after a failed or finished
// transfer. Byte 300 counts in the sum and byte 100 does not; 200 bytes leave nothing to sum or
// program, and 20000 leave 20000 - 256 = 19744.
TEST_F(UpdateReceiverTest, TheSumOfTheBytesPast256DecidesAndTheBytesToProgramFollowTheLength) {
  struct Case {
    size_t length;
    int spoil_at;  // -1: none
    bool sum_zero;
    Reply outcome;
    uint32_t to_program;
  } cases[] = {
      {4096, 300, false, {0, 1}, 0},
      {4096, 100, false, {0, 8}, 3840},
      {200, -1, true, {0, 8}, 0},
      {20000, -1, false, {0, 8}, 19744},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Bytes image = TestImage(c.length);
    const uint16_t sum = c.sum_zero ? 0 : SumFrom256(image);
    // The sum was taken before this change, so the command describes the unspoilt image. The XOR
    // alters the byte by less than 256, so a 16-bit sum that includes it must differ.
    if (c.spoil_at >= 0) image[static_cast<size_t>(c.spoil_at)] ^= 0x5A;
    SendImage(image, sum);
    Replies replies = TakeReplies();
    ASSERT_FALSE(replies.empty());
    EXPECT_EQ(replies.back(), c.outcome);
    EXPECT_EQ(Devices().Receiving(), 0);
    const bool good = c.outcome.second == 8;
    EXPECT_EQ(Devices().TransferFailed(), good ? 0 : 1);
    if (good) { EXPECT_EQ(Devices().BytesToProgram(), c.to_program); }
    PagesShown();
  }
  EXPECT_EQ(AudioNotices(), 3);
}

TEST_F(UpdateReceiverTest, CommandsNotForThisUnitOrDuringATransferAreIgnored) {
  const int32_t heap = Heap::BytesInUse();
  struct Case {
    const char* what;
    Bytes command;
    uint8_t source;
  } cases[] = {
      {"another product code", Command(4096, 0, kProduct + 1), kUpdater},
      {"another maker's word", Command(4096, 0, kProduct, n2k_test::kOtherMakersWord), kUpdater},
      {"13 bytes", WithoutLastByte(Command(4096, 0)), kUpdater},
      {"the unit's own address", Command(4096, 0), 5},
  };
  for (const Case& c : cases) {
    SendCommand(c.command, c.source);
    EXPECT_EQ(TakeReplies(), Replies{}) << c.what;
    EXPECT_EQ(Devices().Receiving(), 0) << c.what;
  }
  EXPECT_EQ(Heap::BytesInUse(), heap);
  SendCommand(Command(8192, 0));
  EXPECT_EQ(TakeReplies(), (Replies{{0, 6}}));
  SendCommand(Command(4096, 0));
  EXPECT_EQ(TakeReplies(), Replies{}) << "a second command during a transfer";
  EXPECT_EQ(Devices().ImageLength(), 8192u);
}

// A round names at most two missing blocks, lowest first: of 3, 17 and 20 it asks for 3 and 17,
// and 20 comes up once 3 has arrived.
TEST_F(UpdateReceiverTest, MissingBlocksAreAskedForTwoAtATimeEvery600Ms) {
  const Bytes image = TestImage(8000);
  SendCommand(Command(8000, SumFrom256(image)));
  TakeReplies();
  // The command came in at the first of SendCommand's two ticks, whose own
  // step counts; the 6th step after it is 119 ticks later.
  SendBlocks(image, 0, 31, {3, 17, 20});
  // Of the 119 ticks, SendCommand has used one and SendBlocks 30. The last 1 stops a tick short,
  // so 87 ticks pass here with no request due yet.
  unit_.Tick(119 - 1 - 30 - 1);
  EXPECT_EQ(TakeReplies(), Replies{});
  unit_.Tick();
  EXPECT_EQ(TakeReplies(), (Replies{{1, 3}, {1, 17}}));
  unit_.Run(600);
  EXPECT_EQ(TakeReplies(), (Replies{{1, 3}, {1, 17}}));
  SendBlocks(image, 3, 3);  // 2 ticks
  unit_.Tick(120 - 2);
  EXPECT_EQ(TakeReplies(), (Replies{{1, 17}, {1, 20}}));
  SendBlocks(image, 17, 17);
  SendBlocks(image, 20, 20);
  EXPECT_EQ(TakeReplies(), (Replies{{0, 6}}));
  unit_.Run(600);
  EXPECT_EQ(TakeReplies(), (Replies{{1, 32}, {1, 33}})) << "the next window, nothing of it sent yet";
}

TEST_F(UpdateReceiverTest, BlocksFromElsewhereOrOutsideTheWindowAreIgnored) {
  const Bytes image = TestImage(8000);
  SendCommand(Command(8000, SumFrom256(image)));
  TakeReplies();
  unit_.Claim(0x31, 0x0055AA02);
  unit_.Tick();
  // Leaves slot 31 as the one still open. A faulty block 31 that was accepted would complete the
  // window and move WindowBase to 32, so a base of 0 shows it was dropped.
  SendBlocks(image, 0, 30);
  struct Case {
    const char* what;
    Bytes block;
    uint8_t source;
  } cases[] = {
      {"another address", Block(image, 31), 0x31},
      {"outside the window", Block(image, 32), kUpdater},
      {"133 bytes", WithoutLastByte(Block(image, 31)), kUpdater},
      {"another product code", Block(image, 31, kProduct + 1), kUpdater},
  };
  for (const Case& c : cases) {
    unit_.Send(130818, c.source, c.block);
    unit_.Tick(2);
    EXPECT_EQ(Devices().WindowBase(), 0) << c.what;
  }
  // A duplicate overwrites its slot: block 30 again, spoilt, then 31
  // completes the window.
  Bytes spoilt = Block(image, 30);
  // Index 50 is 44 bytes past the 6-byte head, so this is image byte 30 * 128 + 44 = 3884. It
  // changes from 55 to 200, which puts the final sum off by 145.
  spoilt[50] ^= 0xFF;
  unit_.Send(130818, kUpdater, spoilt);
  unit_.Tick(2);
  EXPECT_EQ(Devices().WindowBase(), 0);
  SendBlocks(image, 31, 31);
  EXPECT_EQ(TakeReplies(), (Replies{{0, 6}}));
  SendBlocks(image, 32, 62);
  SendBlocks(image, 0, 0);  // window 0 again: outside
  EXPECT_EQ(Devices().WindowBase(), 32);
  EXPECT_EQ(TakeReplies(), Replies{});
  // The spoilt copy of block 30 is what was stored, so the sum fails.
  SendBlocks(image, 63, 63);
  EXPECT_EQ(TakeReplies(), (Replies{{0, 1}}));

  // After completion, blocks of later windows change nothing.
  const int32_t heap = Heap::BytesInUse();
  SendBlocks(image, 64, 127);
  EXPECT_EQ(Heap::BytesInUse(), heap);
  EXPECT_EQ(TakeReplies(), Replies{});
}

// Rounded up to whole windows, 0xFFFFFFFF would need 4294967296 bytes, which wraps to 0 in 32
// bits. The other refused length is one above the limit, and the limit itself is accepted.
TEST_F(UpdateReceiverTest, HostileLengthsAreRefusedWithNoReplyAndTheBusStaysDecoded) {
  unit_.Claim(kSounder, kSounderId);
  unit_.Tick();
  EXPECT_TRUE(DepthDecoded(1000));
  const int32_t heap = Heap::BytesInUse();
  for (uint32_t length : {0xFFFFFFFFu, build_settings::kMaxBusImageBytes + 1}) {
    SendCommand(Command(length, 0));
    EXPECT_EQ(TakeReplies(), Replies{}) << length;
    EXPECT_EQ(Heap::BytesInUse(), heap) << length;
    EXPECT_TRUE(DepthDecoded(1234)) << length;
  }
  SendCommand(Command(build_settings::kMaxBusImageBytes, 0));
  EXPECT_EQ(TakeReplies(), (Replies{{0, 6}}));
  EXPECT_EQ(Devices().ImageBufferBytes(), build_settings::kMaxBusImageBytes + 4096);
}

TEST_F(UpdateReceiverTest, ATransferWithNoNewBlockFor25SecondsFailsAndTheBusIsDecodedAgain) {
  unit_.Claim(kSounder, kSounderId);
  unit_.Tick();
  EXPECT_TRUE(DepthDecoded(1000));
  const Bytes image = TestImage(12000);
  SendCommand(Command(12000, SumFrom256(image)));
  SendBlocks(image, 0, 31);
  TakeReplies();
  // The last block was sent two 5 ms ticks ago: SendBlocks ticks once after it and once more at
  // its end. The 25 seconds are counted from there.
  const uint32_t last_block = unit_.events.clock.NowMs() - 2 * 5;
  unit_.Run(last_block + 24900 - unit_.events.clock.NowMs());
  EXPECT_EQ(Devices().Receiving(), 1);
  EXPECT_FALSE(DepthDecoded(2000)) << "the bus is left to the transfer";
  EXPECT_NE(Devices().ImageBufferBytes(), 0u);
  unit_.Run(200);
  EXPECT_EQ(Devices().Receiving(), 0);
  EXPECT_EQ(Devices().TransferActive(), 0);
  EXPECT_EQ(Devices().TransferFailed(), 1);
  EXPECT_EQ(Devices().ImageBufferBytes(), 0u);
  for (const Reply& r : TakeReplies()) EXPECT_EQ(r.first, 1) << "no status reply at the failure";
  EXPECT_TRUE(DepthDecoded(3000));
}

TEST_F(UpdateReceiverTest, RepeatingOneBlockDoesNotKeepATransferAlive) {
  const Bytes image = TestImage(8000);
  SendCommand(Command(8000, SumFrom256(image)));
  SendBlocks(image, 0, 0);
  // Block 0 is already in its slot, so the repeats must not restart the 25 seconds. If they did,
  // the transfer would still be receiving after 26 seconds.
  for (int second = 0; second < 26 && Devices().Receiving(); ++second) {
    unit_.Send(130818, kUpdater, Block(image, 0));
    unit_.Run(1000);
  }
  EXPECT_EQ(Devices().Receiving(), 0);
  EXPECT_EQ(Devices().TransferFailed(), 1);
}

TEST_F(UpdateReceiverTest, TheFlashScreenStaysOverLaterFrames) {
  lcd::CreateFrameBuffer();
  EventGenerator::Instance().OnServerReady(kComponentGraphics);
  const Bytes image = TestImage(4096);
  SendImage(image, SumFrom256(image));
  ASSERT_EQ(Devices().FlashScreenShown(), 1);
  RefPtr<GraphicsPort> port = EventGenerator::Instance().ScreenPort();
  ASSERT_TRUE(port);
  Bitmap4 drawn(PackSize(480, 480));
  // Copied because the frame buffer is compared with it again after the later frame. Two pixels
  // share a byte, hence 480 * 240 for 480 by 480 pixels.
  std::copy_n(lcd::GetFrameBufferPixels(), 480 * 240, drawn.pixels());
  graphics_test::ExpectFrame(drawn, "flash_programming_screen", 0x5af88877134843f9ull);

  // A page's frame presented afterwards leaves the screen as it was.
  uint32_t size = PackSize(480, 480);
  int32_t kind = kSurfaceOwn;
  SurfaceHandle page;
  ASSERT_EQ(CreateSurface(&size, 0, &kind, &page), 0);
  GraphicsPort page_port;
  page_port.Attach(&page);
  page_port.SetColourIndex(5, 7);
  page_port.DrawBox(0, 0, 479, 479, 0);
  PresentSurface(&page);
  EXPECT_TRUE(std::equal(drawn.pixels(), drawn.pixels() + 480 * 240, lcd::GetFrameBufferPixels()));
}

}  // namespace
