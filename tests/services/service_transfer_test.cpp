// Software transfers over the service port, as a service computer makes them:
// command frames, images and blocks sent on the scripted line to port 1,
// block requests and rate changes read off it; the EventGenerator tick, the
// serial tick and the clock stepped by hand. The update page's mode arrives
// at a mailbox standing for GroupManager, the success notice at one standing
// for Audio, and the chart record is read from the settings store.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "foundation/heap.h"
#include "graphics/display_api.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "platform/can_driver.h"
#include "platform/lcd_panel.h"
#include "service_frames.h"
#include "service_port_fixture.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/service_progress_screen.h"
#include "sonar/sonar.h"
#include "ui/group_manager_mails.h"
#include "../graphics/sheet_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

using namespace service_port_test;
namespace frames = service_frames;

constexpr uint16_t kProduct = 0x022C;
constexpr uint32_t kLeastWait = ServicePort::kBlockTimeoutMs + 1;

// A block of the tests: data bytes 0x10..0xEF, so that past its number (CRC
// included) no 00 01 or 00 02 pair stands and resync finds only what a test
// puts there.
Bytes TestBlock(uint16_t number) {
  Bytes data(frames::kBlockDataBytes);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(0x10 + (number * 37 + i * 11) % 0xE0);
  Bytes block = frames::Block(number, data.data(), data.size());
  for (size_t at = 1; at + 1 < block.size(); ++at) {
    bool pair = block[at] == 0 && (block[at + 1] == 1 || block[at + 1] == 2);
    EXPECT_FALSE(pair) << "block " << number << " holds a number pair at " << at;
  }
  return block;
}

Bytes Flipped(Bytes bytes, size_t at) {
  bytes[at] ^= 0x5A;
  return bytes;
}

Bytes TestImage(size_t length) {
  Bytes image(length);
  for (size_t i = 0; i < length; ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);
  return image;
}

// The request the unit sends for a block, read back from its bytes.
std::vector<uint16_t> Requests(const Bytes& written) {
  frames::BlockRequestScanner scanner;
  std::vector<uint16_t> asked;
  for (uint8_t byte : written) {
    if (auto number = scanner.Take(byte)) asked.push_back(*number);
  }
  return asked;
}

class ServiceTransferTest : public ServicePortFixture {
 protected:
  ServiceTransferTest() : settings_path_(::testing::TempDir() + "transfer-" + std::to_string(getpid()) + ".dat") {
    SetSystemClock(&clock_);
    SetCanEnabled(0);
    DataStorage::SetFilePath(settings_path_);
    DataStorage::ResetItems();
    DataStorage::ClearGroups();
    ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority,
                                 group_manager_.Address(), {1, 0});
    ComponentRegistry::Subscribe(kComponentAudio, ComponentRegistry::kServerPriority, audio_.Address(), {1, 0});
    // The sonar object, the chart record and what a first tick makes exist
    // before any heap count.
    ChartRunning();
    Tick();
  }
  ~ServiceTransferTest() override {
    ComponentRegistry::Unsubscribe(group_manager_.Address());
    ComponentRegistry::Unsubscribe(audio_.Address());
    SetSystemClock(nullptr);
    std::remove(settings_path_.c_str());
  }

  void Tick() { Generator().OnTick(); }
  SerialServiceProtocolState State() { return Generator().ServiceProtocolState(); }

  // Byte 0 of the active preset's chart record.
  static int ChartRunning() {
    uint32_t preset = 0;
    Sonar::Instance().GetActivePreset(&preset);
    SonarChartSettings chart;
    Sonar::Instance().GetChartSettings(static_cast<uint16_t>(preset), &chart);
    return chart.running;
  }

  // The {mode, window} pairs GroupManager was asked to show.
  std::vector<std::pair<uint32_t, uint32_t>> PagesShown() {
    std::vector<std::pair<uint32_t, uint32_t>> shown;
    RefPtr<Mail> mail;
    while (group_manager_.Take(&mail) == 0) {
      if (mail->message_id != kGroupManagerShowPage) continue;
      const auto& show = static_cast<const ShowPageMail&>(*mail);
      shown.emplace_back(show.mode, show.window);
    }
    return shown;
  }

  std::vector<uint16_t> AudioMessages() {
    std::vector<uint16_t> ids;
    RefPtr<Mail> mail;
    while (audio_.Take(&mail) == 0) ids.push_back(mail->message_id);
    return ids;
  }

  // What the unit wrote since the last call.
  Bytes TakeWritten() {
    EXPECT_TRUE(line_.WaitUntilIdle());
    Bytes written = line_.Written();
    line_.ClearWritten();
    return written;
  }

  // A block transfer of 3 blocks at 57600 baud, started and seen by a tick.
  void StartBlocks(uint8_t command = 9) {
    Send(frames::BlocksFrame(command, 3, 3, kProduct));
    SerialTicks();
    ASSERT_THAT(TakeLog(), Contains("rate 57600"));
    Tick();
    TakeWritten();
  }

  // Block time-outs: the clock moved just past each deadline.
  void TimeOuts(int count) {
    for (int i = 0; i < count; ++i) {
      clock_.Advance(kLeastWait);
      Tick();
      ASSERT_TRUE(line_.WaitUntilIdle());
    }
  }

  ManualClock clock_{5000};
  Mailbox group_manager_;
  Mailbox audio_;

 private:
  std::string settings_path_;
};

struct BlockCommandCase {
  uint8_t command;
  const char* frame;
  const char* request;
};

void PrintTo(const BlockCommandCase& c, std::ostream* out) { *out << "command " << static_cast<int>(c.command); }

class BlockTransfer : public ServiceTransferTest, public ::testing::WithParamInterface<BlockCommandCase> {};

TEST_P(BlockTransfer, ALostBlockIsAskedForAgainAndTheTransferEndsDoneAtTheUsualRate) {
  const BlockCommandCase& c = GetParam();
  ASSERT_EQ(HexBytes(frames::BlocksFrame(c.command, 3, 3, kProduct)), c.frame);
  int32_t heap_before = Heap::BytesInUse();
  StartBlocks(c.command);
  EXPECT_THAT(PagesShown(), ElementsAre(std::make_pair(7u, 0u)));
  EXPECT_EQ(ChartRunning(), 0);

  Send(Join({TestBlock(0), Flipped(TestBlock(1), 500), TestBlock(2)}));
  Tick();
  SerialServiceProtocolState state = State();
  EXPECT_EQ(state.bytes_accepted, 1024);
  EXPECT_EQ(state.packets_received, 1) << "block 2 is dropped for its number";
  EXPECT_EQ(state.received_bytes, 0);

  clock_.Advance(ServicePort::kBlockTimeoutMs);
  Tick();
  EXPECT_THAT(TakeWritten(), IsEmpty()) << "not yet past the deadline";
  clock_.Advance(1);
  Tick();
  EXPECT_EQ(HexBytes(TakeWritten()), c.request);

  Send(Join({TestBlock(1), TestBlock(2)}));
  Tick();
  state = State();
  EXPECT_TRUE(state.success);
  EXPECT_FALSE(state.update_data_receiving);
  EXPECT_FALSE(state.failed);
  EXPECT_EQ(state.bytes_accepted, 3072);
  EXPECT_EQ(state.buffer_size, 0);
  SerialTicks();
  EXPECT_THAT(TakeLog(), Contains("rate 115200"));
  PagesShown();
  EXPECT_EQ(Heap::BytesInUse(), heap_before) << "both buffers released";
  EXPECT_EQ(ChartRunning(), 0) << "the chart stays stopped after success";

  clock_.Advance(10 * kLeastWait);
  Tick();
  EXPECT_THAT(Requests(TakeWritten()), IsEmpty()) << "no request after the end";
}

INSTANTIATE_TEST_SUITE_P(Commands, BlockTransfer,
                         ::testing::Values(BlockCommandCase{9, "aa 55 09 03 00 03 02 2c 4e",
                                                            "aa 55 09 00 00 02 00 00 ba 00 01 c0 c1"},
                                           BlockCommandCase{10, "aa 55 0a 03 00 03 02 2c 17",
                                                            "aa 55 0a 00 00 02 00 00 e3 00 01 c0 c1"}),
                         [](const auto& info) { return "Command" + std::to_string(info.param.command); });

TEST_F(ServiceTransferTest, StrayBytesBeforeABlockAreSkippedByResyncWithoutARequest) {
  StartBlocks();
  Send(TestBlock(0));
  Send(Join({{0x11, 0x22, 0x33, 0x44, 0x55}, TestBlock(1), TestBlock(2)}));
  Tick();
  EXPECT_TRUE(State().success);
  EXPECT_EQ(State().bytes_accepted, 3072);
  EXPECT_THAT(Requests(TakeWritten()), IsEmpty());
}

TEST_F(ServiceTransferTest, TheSnapshotInPacketModeCountsBlocksAndTheBuffer) {
  StartBlocks();
  Send(TestBlock(0));
  Tick();
  SerialServiceProtocolState state = State();
  EXPECT_TRUE(state.update_data_receiving);
  EXPECT_FALSE(state.user_data_receiving);
  EXPECT_TRUE(state.packet_mode);
  EXPECT_EQ(state.packets_received, 1);
  EXPECT_EQ(state.packets_expected, 3);
  EXPECT_EQ(state.buffer_size, 65792);
  EXPECT_EQ(state.expected_bytes, 1028);
  EXPECT_EQ(state.product_bytes[0], 0x02);
  EXPECT_EQ(state.product_bytes[1], 0x2C);
  EXPECT_FALSE(state.wrong_product || state.success || state.failed);
}

TEST_F(ServiceTransferTest, ABadBlockFailsTheTransferOnlyAfterMoreThanAThousandTimeOuts) {
  StartBlocks();
  Send(TestBlock(0));
  Tick();
  TimeOuts(1000);
  EXPECT_EQ(Requests(TakeWritten()).size(), 1000u);
  Send(Flipped(TestBlock(1), 9));
  Tick();
  EXPECT_TRUE(State().update_data_receiving) << "1000 time-outs: still resynced";
  EXPECT_EQ(ChartRunning(), 0);

  TimeOuts(1);
  TakeLog();
  Send(Flipped(TestBlock(1), 9));
  Tick();
  SerialServiceProtocolState state = State();
  EXPECT_FALSE(state.update_data_receiving);
  EXPECT_TRUE(state.failed);
  EXPECT_FALSE(state.success);
  EXPECT_THAT(TakeLog(), ElementsAre("close", "open fake", "rate 115200", "write 00"));
  EXPECT_EQ(ChartRunning(), 1) << "the chart is given back";
}

TEST_F(ServiceTransferTest, AStartShowsTheUpdatePageAndAWrongProductEndsAtThatTickWithTheChartBack) {
  for (const Bytes& frame : {frames::ImageFrame(10000, 0x022D), frames::BlocksFrame(9, 3, 3, 0x022D)}) {
    SCOPED_TRACE(HexBytes(frame));
    int32_t heap_before = Heap::BytesInUse();
    Send(frame);
    Send(TestImage(3000));  // data after a mismatch
    SerialTicks();
    EXPECT_THAT(TakeLog(), Not(Contains("rate 57600")));
    Tick();
    EXPECT_THAT(PagesShown(), ElementsAre(std::make_pair(7u, 0u)));
    SerialServiceProtocolState state = State();
    EXPECT_FALSE(state.update_data_receiving);
    EXPECT_TRUE(state.wrong_product);
    EXPECT_EQ(state.product_bytes[1], 0x2D);
    EXPECT_EQ(state.received_bytes, 0);
    EXPECT_EQ(Heap::BytesInUse(), heap_before) << "no buffer";
    EXPECT_EQ(ChartRunning(), 1);
    EXPECT_EQ(Answer("$PQZTSNUM,12\r"), "$PQZTSNUM,0*16\r\n") << "the parser listens again";
  }
}

TEST_F(ServiceTransferTest, ABadRateIndexOrNoBlocksStartNothing) {
  const Bytes rejected[] = {frames::BlocksFrame(9, 9, 3, kProduct), frames::BlocksFrame(10, 6, 3, kProduct),
                            frames::BlocksFrame(9, 3, 0, kProduct)};
  EXPECT_EQ(HexBytes(rejected[0]), "aa 55 09 09 00 03 02 2c f3");
  for (const Bytes& frame : rejected) {
    Send(frame);
    Tick();
    EXPECT_FALSE(State().update_data_receiving) << HexBytes(frame);
    EXPECT_THAT(PagesShown(), IsEmpty());
    EXPECT_EQ(Answer("$PQZTSNUM,12\r"), "$PQZTSNUM,0*16\r\n");
  }
  EXPECT_EQ(ChartRunning(), 1);
}

TEST_F(ServiceTransferTest, AGoodImageEndsDoneWithTheSuccessNoticeAndDropsWhatFollowsIt) {
  ASSERT_EQ(HexBytes(frames::ImageFrame(10000, kProduct)), "aa 55 02 00 27 10 02 2c a0");
  Bytes image = frames::ImageWithCrc(TestImage(10000));
  Send(frames::ImageFrame(10000, kProduct));
  Send(Bytes(image.begin(), image.begin() + 4000));
  Tick();
  SerialServiceProtocolState state = State();
  EXPECT_TRUE(state.update_data_receiving);
  EXPECT_FALSE(state.packet_mode);
  EXPECT_EQ(state.received_bytes, 4000);
  EXPECT_EQ(state.expected_bytes, 10002);
  EXPECT_EQ(ChartRunning(), 0);

  // The sentence after the image is data of a finished frame: dropped.
  Send(Join({Bytes(image.begin() + 4000, image.end()), Text("$PQZTSNUM,12\r")}));
  EXPECT_THAT(TakeWritten(), IsEmpty());
  Tick();
  state = State();
  EXPECT_TRUE(state.success);
  EXPECT_FALSE(state.update_data_receiving);
  EXPECT_THAT(AudioMessages(), ElementsAre(8));
  EXPECT_EQ(ChartRunning(), 0);
  EXPECT_EQ(Answer("$PQZTSNUM,12\r"), "$PQZTSNUM,0*16\r\n");
}

TEST_F(ServiceTransferTest, ABadImageFailsReopensThePortAndGivesTheChartBack) {
  Send(frames::ImageFrame(10000, kProduct));
  Send(Flipped(frames::ImageWithCrc(TestImage(10000)), 10001));
  Tick();
  SerialServiceProtocolState state = State();
  EXPECT_TRUE(state.failed);
  EXPECT_FALSE(state.success);
  EXPECT_FALSE(state.update_data_receiving);
  EXPECT_THAT(TakeLog(), ElementsAre("close", "open fake", "rate 115200", "write 00"));
  EXPECT_THAT(AudioMessages(), IsEmpty());
  EXPECT_EQ(ChartRunning(), 1);
}

TEST_F(ServiceTransferTest, AnImageCutShortFailsAfterTwentyFiveSecondsOfSilence) {
  Send(frames::ImageFrame(10000, kProduct));
  Send(TestImage(5000));
  Tick();
  clock_.Advance(24900);
  Tick();
  EXPECT_TRUE(State().update_data_receiving);
  EXPECT_THAT(TakeLog(), IsEmpty());

  clock_.Advance(200);
  Tick();
  EXPECT_TRUE(State().failed);
  EXPECT_FALSE(State().update_data_receiving);
  EXPECT_THAT(TakeLog(), ElementsAre("close", "open fake", "rate 115200", "write 00"));
  EXPECT_EQ(ChartRunning(), 1);
  TakeWritten();
  EXPECT_EQ(Answer("$PQZTSNUM,12\r"), "$PQZTSNUM,0*16\r\n");
}

TEST_F(ServiceTransferTest, TheDemoCycleRestsWhileATransferIsActive) {
  std::vector<std::string> steps;
  Generator().SetTickStepObserver([&](const char* step) { steps.emplace_back(step); });
  Send(frames::ImageFrame(100, kProduct));
  Tick();
  EXPECT_THAT(steps, Not(Contains("DemoCycle::Step")));
  Send(frames::ImageWithCrc(TestImage(100)));
  Tick();
  steps.clear();
  Tick();
  EXPECT_THAT(steps, Contains("DemoCycle::Step"));
  Generator().SetTickStepObserver(nullptr);
}

// Outside input meant to hurt, under the sanitizers: nothing is written
// outside a buffer, and the heap is never asked for more than it has.
TEST_F(ServiceTransferTest, HostileInputStaysInsideTheBuffersAndTheHeap) {
  // An image larger than the heap: the transfer fails at once, the port
  // keeps its rate.
  EXPECT_EQ(HexBytes(frames::ImageFrame(0xFFFFFF, kProduct)), "aa 55 02 ff ff ff 02 2c ec");
  Send(frames::ImageFrame(0xFFFFFF, kProduct));
  Send(TestImage(20000));
  Tick();
  EXPECT_TRUE(State().failed);
  EXPECT_FALSE(State().update_data_receiving);
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(ChartRunning(), 1);
  EXPECT_LT(Heap::PeakBytesInUse(), 1 << 20);

  // An endless block stream: what does not fit the receive buffer is dropped.
  StartBlocks();
  Bytes stream;
  for (int i = 0; i < 100; ++i) stream = Join({stream, TestBlock(0)});
  Send(stream);
  Tick();
  EXPECT_EQ(State().bytes_accepted, 1024);
  EXPECT_TRUE(State().update_data_receiving);

  // A finished transfer, then a mismatched block command with data.
  Reopen(115200);
  Send(frames::BlocksFrame(9, 4, 1, kProduct));
  Send(TestBlock(0));
  Tick();
  ASSERT_TRUE(State().success);
  Send(frames::BlocksFrame(9, 4, 1, 0x0300));
  Send(Join({TestBlock(0), TestBlock(0)}));
  Tick();
  EXPECT_TRUE(State().wrong_product);
  EXPECT_EQ(State().buffer_size, 0);

  // Random bytes between frames leave the parser able to start a transfer.
  uint32_t seed = 12345;
  Bytes noise(4000);
  for (uint8_t& byte : noise) {
    seed = seed * 1103515245 + 12345;
    byte = static_cast<uint8_t>(seed >> 16);
  }
  // Carriage returns end a sentence the noise may have begun.
  Send(Join({noise, Bytes(48, '\r'), frames::ImageFrame(100, kProduct), frames::ImageWithCrc(TestImage(100)),
             noise}));
  Tick();
  EXPECT_TRUE(State().success);
  EXPECT_LT(Heap::PeakBytesInUse(), 1 << 20);
}

// The progress screen as the frame shows it for a 10000-byte image.
TEST(ServiceProgressScreen, ShowsBothTextsTheFrameAndTheBarOneChunkShort) {
  lcd::CreateFrameBuffer();
  uint32_t size = PackSize(480, 480);
  int32_t kind = kSurfaceWindow;
  SurfaceHandle screen;
  ASSERT_EQ(CreateSurface(&size, 1, &kind, &screen), 0);
  GraphicsPort port;
  port.Attach(&screen);
  DrawServiceProgressScreen(port, 10000);
  const Bitmap4& frame = screen->target();
  graphics_test::ExpectFrame(frame, "service_progress_screen", 0xcd17c2cc94e68582ull);
  // Chunks at 0, 4096 and 8192: edges 48, 205 and 362.
  EXPECT_EQ(frame.PixelAt(205, 400), 0);
  EXPECT_EQ(frame.PixelAt(362, 400), 0);
  EXPECT_EQ(frame.PixelAt(363, 400), 15);
  EXPECT_EQ(frame.PixelAt(432, 400), 0) << "the bar's frame";
}

TEST(ServiceProgressScreen, TheBarEndsAtTheChunksBeforeTheLast) {
  lcd::CreateFrameBuffer();
  uint32_t size = PackSize(480, 480);
  int32_t kind = kSurfaceWindow;
  SurfaceHandle screen;
  ASSERT_EQ(CreateSurface(&size, 1, &kind, &screen), 0);
  GraphicsPort port;
  port.Attach(&screen);
  struct Case {
    int32_t bytes;
    int last_filled;
  } cases[] = {
      {4096, 48},       // one chunk: nothing before it
      {8192, 240},      // 48 + 384 / 2
      {8193, 431},      // the last chunk is one byte
      {16000000, 431},  // 384 x p passes 32 bits
  };
  for (const Case& c : cases) {
    DrawServiceProgressScreen(port, c.bytes);
    const Bitmap4& frame = screen->target();
    for (int x = 48; x <= c.last_filled; ++x) ASSERT_EQ(frame.PixelAt(x, 400), 0) << c.bytes << " at " << x;
    if (c.last_filled < 431) {
      EXPECT_EQ(frame.PixelAt(c.last_filled + 1, 400), 15) << c.bytes;
    }
  }
}

}  // namespace
