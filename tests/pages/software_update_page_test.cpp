// The Software Update page: what it shows of a serial transfer (the
// protocol's state as one table, and whole frames with the transfer made on
// the scripted service line), an image received over the virtual NMEA 2000
// bus (receive mode: the chart, the operation flag, the progress and the
// checksum box), its keys and its dismissal, and the reprogramming of bus
// devices (replies written from the wire layout, given over the bus or
// straight to the listener: the set-up, block requests, the window advance,
// the endings, the rows and boxes as frames). Mails to GroupManager and
// Audio are captured; the clock is stepped by hand.

#include "pages/devices/software_update_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "build_settings.h"
#include "foundation/debug_trace.h"
#include "foundation/settings_stream.h"
#include "foundation/text_helpers.h"
#include "graphics/sheet_fixture.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "nmea/data/data_sources.h"
#include "nmea/device_manager_fixture.h"
#include "nmea/n2k/n2k_node.h"
#include "platform/can_driver.h"
#include "service_frames.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "services/service_port_fixture.h"
#include "sonar/sonar.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"
#include "text/update_page_texts.h"
#include "ui/message_box.h"
#include "widgets/progress_bar.h"

namespace {

using Bytes = std::vector<uint8_t>;
using P = SoftwareUpdatePage;
namespace frames = service_frames;

// The page key Open passes in. The dismissal test meets the same two numbers again in the mail
// text "5 {0, 2}".
constexpr uint32_t kPageKey[2] = {0, 2};
// The message id AudioNotices counts. Mails with other ids are taken from the mailbox and dropped
// uncounted.
constexpr uint16_t kAudioNotice = 8;

// ---- the serial texts, from the protocol's state ----

struct SerialCase {
  const char* name;
  SerialServiceProtocolState state;
  BusReceiverCounts bus;
  // The page's flag before the call. It is an input of its own because the same idle state gives
  // "Waiting for serial data" with 0 and an outcome text with 1.
  uint8_t started;
  const char* main_text;
  const char* second_text;
  int32_t progress;
  // 19 appears in the rows where data are being received and 10 in the others. The test uses this
  // to tell the two groups apart, so a new row has to keep to it.
  int32_t main_font;
};

SerialServiceProtocolState SingleImage(int32_t received, int32_t expected) {
  SerialServiceProtocolState state;
  state.update_data_receiving = 1;
  state.received_bytes = received;
  state.expected_bytes = expected;
  return state;
}

// The expected byte count is fixed at 1028 while the received count is free, so the main text can
// read "2056/1028". The progress follows the packets instead: 10 of 40 give 25.
SerialServiceProtocolState Blocks(int32_t packets, int32_t of, int32_t received, int32_t buffer) {
  SerialServiceProtocolState state = SingleImage(received, 1028);
  state.packet_mode = 1;
  state.packets_received = packets;
  state.packets_expected = of;
  state.buffer_size = buffer;
  return state;
}

// The product bytes are filled in for every ending, but only the wrong-product text prints them: 2
// and 0x2D appear as "2,45".
SerialServiceProtocolState Ended(uint8_t success, uint8_t failed, uint8_t wrong_product = 0) {
  SerialServiceProtocolState state;
  state.success = success;
  state.failed = failed;
  state.wrong_product = wrong_product;
  state.product_bytes[0] = 2;
  state.product_bytes[1] = 0x2D;
  return state;
}

// Starts from a single image and moves the receiving mark from update data to user data, so that
// just one of the two is set.
SerialServiceProtocolState UserData(int32_t received, int32_t expected) {
  SerialServiceProtocolState state = SingleImage(received, expected);
  state.update_data_receiving = 0;
  state.user_data_receiving = 1;
  return state;
}

TEST(SoftwareUpdateSerialTexts, TheStateGivesTheTextsAndTheTruncatedProgress) {
  // The expected text has "2,44" written out, and 0x2C is 44. A build with another product byte
  // stops here at compile time instead of failing on a text.
  static_assert(build_settings::kProductByte == 0x2C, "the wrong-product case names the own product byte");
  // 3000 of 8000 is 37.5 and is cut to 37. The row with bus counts has the same serial state and
  // the same texts but shows 40, so there the bar is taken from the bus receiver and not from the
  // serial bytes.
  const SerialCase cases[] = {
      {"nothing received", {}, {}, 0, "Waiting for serial data", "", 0, 10},
      {"single image", SingleImage(3000, 8000), {}, 0, "3000/8000", "Receiving Update Data.", 37, 19},
      {"block mode", Blocks(10, 40, 2056, 65792), {}, 0, "2056/1028",
       "Receiving Packets\n10 / 40\n\nBuffer status:\n2056 / 65792", 25, 19},
      {"single image while the bus receiver runs", SingleImage(3000, 8000), {1, 2, 20000}, 0, "3000/8000",
       "Receiving Update Data.", 40, 19},
      {"nothing expected", SingleImage(5, 0), {}, 0, "5/0", "Receiving Update Data.", 0, 19},
      {"user data", UserData(50, 100), {}, 0, "50/100", "Receiving User Data.", 50, 19},
      {"ended with done", Ended(1, 0), {}, 1, "Success!", "", 100, 10},
      {"ended with failed", Ended(0, 1), {}, 1, "CRC Failed", "", 0, 10},
      {"wrong product", Ended(0, 0, 1), {}, 1, "Wrong product (2,45 != 2,44)", "", 0, 10},
      // Refused at its first frame, before the page could draw it.
      {"wrong product, never drawn receiving", Ended(0, 0, 1), {}, 0, "Wrong product (2,45 != 2,44)", "", 0, 10},
      {"done, never drawn receiving", Ended(1, 0), {}, 0, "Success!", "", 100, 10},
  };
  for (const SerialCase& c : cases) {
    // A copy, because DescribeSerialTransfer writes through the pointer and the table row is still
    // needed for the comparison below.
    uint8_t started = c.started;
    const SerialTransferView view = DescribeSerialTransfer(c.state, c.bus, &started, 0);
    EXPECT_EQ(Markup(view.main_text), c.main_text) << c.name;
    EXPECT_EQ(Markup(view.second_text), c.second_text) << c.name;
    EXPECT_EQ(view.progress, c.progress) << c.name;
    EXPECT_EQ(view.main_font, c.main_font) << c.name;
    const bool receiving = c.main_font == 19;
    EXPECT_EQ(view.show_model, receiving ? 1 : 0) << c.name;
    // Only a view that shows data flowing sets the flag. The rows that end without having been
    // drawn receiving start with 0 and must still hold 0 afterwards.
    EXPECT_EQ(started, receiving ? 1 : c.started) << c.name << ": data flowing set the page's flag";
  }
}

// The first call, at 10 of 100 bytes, sets the flag. The second passes an empty state, which with
// the flag at 0 would give the waiting text, as in the first row of the table above.
TEST(SoftwareUpdateSerialTexts, OnceDataFlowedTheWaitIsNotShownAgain) {
  uint8_t started = 0;
  DescribeSerialTransfer(SingleImage(10, 100), {}, &started, 0);
  // An image of no bytes ends neither done nor failed.
  EXPECT_EQ(Markup(DescribeSerialTransfer({}, {}, &started, 0).main_text), "CRC Failed");
}

TEST(SoftwareUpdateSerialTexts, TheTextsFollowTheLanguage) {
  uint8_t started = 1;
  // German, then Russian on its font page.
  EXPECT_EQ(Markup(DescribeSerialTransfer(Ended(1, 0), {}, &started, 2).main_text), "Erfolgreich!");
  EXPECT_EQ(Markup(DescribeSerialTransfer(Ended(0, 0, 1), {}, &started, 7).main_text).substr(0, 3), "|1|");
  // Only the tail is compared: the product numbers and the closing bracket are the same in each
  // language, while the words before them are translated.
  EXPECT_NE(Markup(DescribeSerialTransfer(Ended(0, 0, 1), {}, &started, 7).main_text).find("2,45 != 2,44)"),
            std::string::npos);
}

// ---- a page on the window tests' screen ----

// The settings store in a fresh file, the page's mails to GroupManager and
// Audio captured.
class PageBench {
 public:
  // The process id in the file name keeps test processes that run side by side from writing to one
  // store. The path is set before the items are reset. StartRun and the busy flag are reset too,
  // because both are shared by all pages and would carry over from the case before.
  PageBench() : settings_path_(::testing::TempDir() + "update-page-" + std::to_string(getpid()) + ".dat") {
    DataStorage::SetFilePath(settings_path_);
    DataStorage::ResetItems();
    DataStorage::ClearGroups();
    ComponentRegistry::Subscribe(kComponentAudio, ComponentRegistry::kServerPriority, audio_.Address(), {1, 0});
    SoftwareUpdatePage::StartRun();
    SetDeviceBusyFlag(0);
  }
  ~PageBench() {
    // The registry was given the mailbox's address, so the subscription is withdrawn while the
    // mailbox still exists.
    ComponentRegistry::Unsubscribe(audio_.Address());
    std::remove(settings_path_.c_str());
  }

  SoftwareUpdatePage& Open(uint32_t language = 0) {
    const PageArguments arguments{kPageKey, 0,        0, &kNoMailbox, &bench.mutex, bench.port, &SonarLayout::Active(),
                                  language, nullptr};
    RefPtr<Window> made = MakeSoftwareUpdatePage(arguments);
    // The bench keeps a reference to each page it made, so the plain reference returned stays
    // valid to the end of the case, even after a dismissal or when a second page is opened.
    pages_.push_back(made);
    auto* page = static_cast<SoftwareUpdatePage*>(made.get());
    // The factory only builds the page. The open event, which a running window system would
    // deliver, is given by hand, and the page's set-up is done in it.
    page->HandleEvent(kEventOpen, 0, 0);
    return *page;
  }
  // Draws before it compares. The tests read the progress bar after a draw, so a check of Progress
  // belongs behind this call or behind Draw.
  void ExpectFrame(SoftwareUpdatePage& page, const char* name, uint64_t golden) {
    page.Draw();
    graphics_test::ExpectFrame(bench.canvas.surface->target(), name, golden);
  }
  // Empties the mailbox while counting, so a second call sees only newer mails. Tests also call it
  // just to discard what came before the step they look at.
  int AudioNotices() {
    int count = 0;
    RefPtr<Mail> mail;
    while (audio_.Take(&mail) == 0) count += mail->message_id == kAudioNotice;
    return count;
  }
  // The box the page pushed since the last call, opened; null when none.
  RefPtr<Window> PushedBox() {
    std::vector<RefPtr<Window>> pushed;
    bench.mails.Take(&pushed);
    // Anything but exactly one pushed window gives null, so two boxes at once also read as null
    // here. BoxTexts in the reprogramming fixture lists them all.
    if (pushed.size() != 1) return RefPtr<Window>();
    pushed[0]->HandleEvent(kEventOpen, 0, 0);
    return pushed[0];
  }

  // Declared first and therefore destroyed last: the pages kept below were given pointers to its
  // mutex and its port.
  ui_test::WindowBench bench;

 private:
  std::string settings_path_;
  Mailbox audio_;
  std::vector<RefPtr<Window>> pages_;
};

// The settings are kept per preset, so the active preset is looked up first and the running byte
// read from that one.
int ChartRunning() {
  uint32_t preset = 0;
  Sonar::Instance().GetActivePreset(&preset);
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(static_cast<uint16_t>(preset), &chart);
  return chart.running;
}

void SetChartRunning(uint8_t running) {
  uint32_t preset = 0;
  Sonar::Instance().GetActivePreset(&preset);
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(static_cast<uint16_t>(preset), &chart);
  // The other chart settings are read first and written back unchanged; only the running byte is
  // replaced.
  chart.running = running;
  Sonar::Instance().SetChartSettings(static_cast<uint16_t>(preset), chart);
}

// Sets the stored item and the live flag together, so that both start out equal. A case can then
// clear the live flag alone and see whether the page brings it back.
void StoreOperationFlag(uint8_t on) {
  SettingsStream stream;
  stream.WriteBool(on != 0);
  DataStorage::WriteField(&kDemoModeFlagItem, 0, &stream);
  EventGenerator::Instance().SetOperationFlag(on);
}

// Reads what the bar widget holds, not the state of the transfer. The cast relies on the widget at
// kProgress being a ProgressBar.
int32_t Progress(SoftwareUpdatePage& page) {
  return static_cast<ProgressBar*>(page.WidgetAt(P::kProgress))->value;
}

// ---- serial transfers on the scripted service line ----

class SoftwareUpdateSerialTest : public service_port_test::ServicePortFixture {
 protected:
  // The members exist by the time this body runs, so the clock can be installed here. CAN is
  // switched off so that these cases deal with the serial line alone.
  SoftwareUpdateSerialTest() {
    SetSystemClock(&clock_);
    SetCanEnabled(0);
  }
  // The system clock is detached in the destructor's body, before clock_ itself is destroyed.
  ~SoftwareUpdateSerialTest() override { SetSystemClock(nullptr); }

  // One step of the event generator. Bytes put on the line wait until such a step takes them in,
  // which the block case uses to hold two blocks back.
  void Tick() { Generator().OnTick(); }

  ManualClock clock_{5000};
  PageBench page_bench_;
};

Bytes TestImage(size_t length) {
  Bytes image(length);
  // The values run 3, 10, 17 and so on, reach 255 at index 36 and wrap to 6 at 37. As 7 is odd,
  // each run of 256 bytes holds every byte value once. The pattern then repeats, so 128-byte
  // blocks 0 and 2 have the same content.
  for (size_t i = 0; i < length; ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);
  return image;
}

TEST_F(SoftwareUpdateSerialTest, BeforeTheFirstByteThePageWaits) {
  SoftwareUpdatePage& page = page_bench_.Open();
  page_bench_.ExpectFrame(page, "software_update_waiting", 0x057f233f5768611aull);
  EXPECT_EQ(Progress(page), 0);
  // The widgets of the other modes are hidden on a page that only waits for serial data.
  for (int8_t id : {P::kProduct, P::kFilename, P::kDeviceList, P::kUpdateOld, P::kUpdateAll}) {
    EXPECT_EQ(page.WidgetAt(id)->visible, 0) << int(id);
  }
  EXPECT_EQ(page.WidgetAt(P::kInProgress)->visible, 1);
  EXPECT_EQ(page.focus, -1);
}

// Ten blocks are taken in one at a time and two more are left on the line, so the frame shows the
// count as it stood at the last tick.
TEST_F(SoftwareUpdateSerialTest, ABlockTransferShowsItsPacketsAndBuffer) {
  // Fixed before the page is opened, since a receiving view also shows the model and the golden
  // frame depends on it.
  product_identity_testing::UseBaseName("SF520");
  const uint16_t product = frames::UnitProductCode();
  SoftwareUpdatePage& page = page_bench_.Open();
  Send(frames::BlocksFrame(9, 3, 40, product));
  SerialTicks();
  Tick();
  const Bytes data = TestImage(frames::kBlockDataBytes);
  // One tick follows each block, so that each is processed before the next arrives. After the loop
  // 10 of the 40 announced packets count.
  for (uint16_t n = 0; n < 10; ++n) {
    Send(frames::Block(n, data.data(), data.size()));
    Tick();
  }
  // Two more blocks have arrived and wait for the tick.
  Bytes waiting = frames::Block(10, data.data(), data.size());
  const Bytes next = frames::Block(11, data.data(), data.size());
  waiting.insert(waiting.end(), next.begin(), next.end());
  // Both blocks go out in one piece and no tick follows. The bar therefore stays at 10 of 40,
  // which is 25; with the two counted it would be 30.
  Send(waiting);
  // Drops the mails of the steps before, so that a redraw request found below comes from this
  // draw.
  page_bench_.bench.mails.Take();
  page_bench_.ExpectFrame(page, "software_update_blocks", 0xcef5f8a44910003dull);
  EXPECT_EQ(Progress(page), 25);
  bool redraw = false;
  // A mail text that begins with "23 " is the request to redraw. rfind with position 0 tests for
  // exactly that beginning.
  for (const std::string& mail : page_bench_.bench.mails.Take()) redraw |= mail.rfind("23 ", 0) == 0;
  EXPECT_TRUE(redraw) << "the page redraws itself while data arrive";
}

TEST_F(SoftwareUpdateSerialTest, TheOutcomeOfASingleImage) {
  const uint16_t product = frames::UnitProductCode();
  const Bytes image = TestImage(600);
  Bytes spoilt = frames::ImageWithCrc(image);
  // The CRC was made for the good image, and one byte is changed afterwards, so the two no longer
  // agree.
  spoilt[100] ^= 0x5A;
  struct Case {
    const char* name;
    Bytes announce;
    Bytes data;
    int32_t progress;
  } cases[] = {
      {"software_update_success", frames::ImageFrame(600, product), frames::ImageWithCrc(image), 100},
      {"software_update_crc_failed", frames::ImageFrame(600, product), spoilt, 0},
      {"software_update_wrong_product", frames::ImageFrame(600, 0x022D), {}, 0},
  };
  // Matched to the cases by position through i, so a new case needs its hash at the same place in
  // this list.
  const uint64_t golden[] = {0x8f3b54d37eb34433ull, 0x104f094f08d65f13ull, 0x78e8338df2d19ffeull};
  int i = 0;
  for (const Case& c : cases) {
    Reopen(115200);
    SoftwareUpdatePage& page = page_bench_.Open();
    Send(c.announce);
    Tick();
    // The wrong-product case has no data: 0x022D is product 2,45, and the announcement alone is
    // enough to have it refused.
    if (!c.data.empty()) {
      // Part of the image first: the page draws the transfer running.
      Send(Bytes(c.data.begin(), c.data.begin() + 200));
      // This draw in the middle of the transfer sets the page's flag, so the outcome is reached by
      // the way of a page that has seen data flow. The wrong-product case covers the other way.
      page.Draw();
      Send(Bytes(c.data.begin() + 200, c.data.end()));
      Tick();
    }
    page_bench_.ExpectFrame(page, c.name, golden[i++]);
    EXPECT_EQ(Progress(page), c.progress) << c.name;
  }
}

// ---- receive mode: an image for the unit over NMEA 2000 ----

constexpr uint8_t kUpdater = 0x30;
constexpr uint32_t kUpdaterId = 0x0055AA01;

// The first 256 bytes do not count, and the sum wraps at 16 bits. For TestImage(4096) the other
// 3840 bytes are 15 runs of 32640, together 489600, which wraps to 30848. An image of 256 bytes or
// fewer gives 0.
uint16_t SumFrom256(const Bytes& image) {
  uint16_t sum = 0;
  for (size_t i = 256; i < image.size(); ++i) sum = static_cast<uint16_t>(sum + image[i]);
  return sum;
}

// The maker's reprogramming command and data block, from the wire layout.
Bytes Command(uint32_t length, uint16_t sum) {
  // The three single bytes stand where the page's own command carries image bytes 1 to 3. The sum
  // comes before the length, and the last byte is 0 here.
  return n2k_test::Wire()
      .U16(n2k_test::OwnProprietaryWord())
      .U16(build_settings::kN2kProductCode)
      .U8(1)
      .U8(2)
      .U8(3)
      .U16(sum)
      .U32(length)
      .U8(0)
      .Bytes();
}

// Three words, then 128 data bytes, with 0xFF past the end of the image. Block 156 of a 20000-byte
// image starts at 19968 and so has 32 image bytes and 96 of filling; blocks 157 to 159 are filling
// alone.
Bytes Block(const Bytes& image, uint32_t block) {
  n2k_test::Wire w;
  w.U16(n2k_test::OwnProprietaryWord()).U16(build_settings::kN2kProductCode).U16(static_cast<uint16_t>(block));
  Bytes bytes = w.Bytes();
  for (size_t i = 0; i < 128; ++i) {
    size_t at = block * 128 + i;
    bytes.push_back(at < image.size() ? image[at] : 0xFF);
  }
  return bytes;
}

class SoftwareUpdateReceiveTest : public ::testing::Test {
 protected:
  // The updater has to hold an address before it can send. The frames of that exchange are then
  // dropped, and the chart and the flag get known values, so a change seen later was made in the
  // case itself.
  SoftwareUpdateReceiveTest() {
    unit_.Claim(kUpdater, kUpdaterId);
    unit_.Tick();
    unit_.Sent();
    SetChartRunning(1);
    StoreOperationFlag(0);
  }
  ~SoftwareUpdateReceiveTest() override {
    // For this reason the cases that check something in mid-transfer still send the remaining
    // blocks at their end, or wait until the transfer stalls.
    EXPECT_EQ(Devices().Receiving(), 0) << "each case ends its transfer";
    EventGenerator::Instance().SetOperationFlag(0);
  }

  DeviceManager& Devices() { return unit_.Devices(); }

  // Call it before the page is opened: the page goes into receive mode because a transfer is
  // already running. A failed ASSERT leaves this helper only; the calling test goes on.
  void Start(const Bytes& image, uint16_t sum) {
    unit_.Send(130819, kUpdater, Command(static_cast<uint32_t>(image.size()), sum));
    unit_.Tick(2);
    ASSERT_EQ(Devices().Receiving(), 1);
  }
  // Both ends are included. Each block gets its own tick, and one more tick follows the last one
  // so that the end of the transfer is dealt with before the caller looks.
  void SendBlocks(const Bytes& image, uint32_t first, uint32_t last) {
    for (uint32_t block = first; block <= last; ++block) {
      unit_.Send(130818, kUpdater, Block(image, block));
      unit_.Tick();
    }
    unit_.Tick();
  }
  // A one-window image, whole; `good` false spoils its sum.
  void OneWindow(bool good) {
    const Bytes image = TestImage(4096);
    Start(image, static_cast<uint16_t>(SumFrom256(image) + (good ? 0 : 1)));
    SendBlocks(image, 0, 31);
    ASSERT_EQ(Devices().Receiving(), 0);
    ASSERT_EQ(Devices().TransferFailed(), good ? 0 : 1);
  }

  // Declared before the page bench and so destroyed after it: the pages go first, while the device
  // bus they registered with still exists.
  n2k_test::DeviceBus unit_;
  PageBench page_bench_;
};

TEST_F(SoftwareUpdateReceiveTest, PopulateStopsTheChartAndSwitchesTheOperationFlagOff) {
  // Runs with the flag on and off. In both runs the live flag ends at 0, and only the device
  // manager's copy tells what it was before.
  for (uint8_t flag : {1, 0}) {
    SetChartRunning(1);
    StoreOperationFlag(flag);
    const Bytes image = TestImage(4096);
    Start(image, SumFrom256(image));
    SoftwareUpdatePage& page = page_bench_.Open();
    EXPECT_EQ(page.ReceiveMode(), 1);
    EXPECT_EQ(ChartRunning(), 0) << "flag " << int(flag);
    EXPECT_EQ(Devices().OperationFlagCopy(), flag);
    EXPECT_EQ(EventGenerator::Instance().OperationFlag(), 0) << "flag " << int(flag);
    SendBlocks(image, 0, 31);
    // The notice lets the page look at the transfer after its end. A success leaves the chart
    // stopped, while a failure starts it again.
    page.OnDeviceDatabaseNotice(1);
    EXPECT_EQ(ChartRunning(), 0) << "after success the chart stays stopped";
  }
}

TEST_F(SoftwareUpdateReceiveTest, TheBarFollowsTheWindowBase) {
  const Bytes image = TestImage(20000);
  Start(image, SumFrom256(image));
  SoftwareUpdatePage& page = page_bench_.Open();
  page.Draw();
  EXPECT_EQ(Progress(page), 0);
  SendBlocks(image, 0, 63);
  // The base counts blocks, not bytes. Two full windows of 32 blocks have been taken in.
  ASSERT_EQ(Devices().WindowBase(), 64);
  page_bench_.bench.mails.Take();
  page_bench_.ExpectFrame(page, "software_update_receiving", 0x0a78b78a060c75f1ull);
  // 64 blocks of 128 bytes are 8192 of 20000 bytes, or 40.96 per cent, cut to 40. The factor 12800
  // is 128 times 100.
  EXPECT_EQ(Progress(page), 40) << "64 x 12800 / 20000";
  bool redraw = false;
  for (const std::string& mail : page_bench_.bench.mails.Take()) redraw |= mail.rfind("23 ", 0) == 0;
  EXPECT_TRUE(redraw) << "the page redraws itself in receive mode";
  // Five windows of 32 blocks cover the image, so the rest runs up to block 159, although its last
  // three blocks lie past the end of the data.
  SendBlocks(image, 64, 159);
}

TEST_F(SoftwareUpdateReceiveTest, AnImageOfNoBytesShowsNoProgress) {
  // With a length of 0 there is nothing to divide by, so the bar has to stay at 0. The sum is 0 as
  // well, as no byte lies past the first 256.
  Start(Bytes(), 0);
  SoftwareUpdatePage& page = page_bench_.Open();
  page.Draw();
  EXPECT_EQ(Progress(page), 0);
  // Nothing completes an image of no bytes: it fails once the blocks stop.
  unit_.Run(DeviceManager::kStallMs + 200);
  ASSERT_EQ(Devices().TransferFailed(), 1);
}

TEST_F(SoftwareUpdateReceiveTest, SuccessShowsNoBoxAndEndsTheRunsWatch) {
  const Bytes image = TestImage(4096);
  Start(image, SumFrom256(image));
  SoftwareUpdatePage& page = page_bench_.Open();
  SendBlocks(image, 0, 31);
  page_bench_.bench.mails.Take();
  page.OnDeviceDatabaseNotice(1);
  EXPECT_EQ(page_bench_.PushedBox().get(), nullptr);
  // The mark is set although no box was pushed: a success also ends the watch for this run.
  EXPECT_EQ(SoftwareUpdatePage::ChecksumBoxShown(), 1);
}

TEST_F(SoftwareUpdateReceiveTest, AFailedTransferShowsTheBoxOnceAndGivesTheChartBack) {
  const Bytes image = TestImage(4096);
  // One more than the true sum, so every block arrives in order and the transfer still fails at
  // its end.
  Start(image, static_cast<uint16_t>(SumFrom256(image) + 1));
  SoftwareUpdatePage& page = page_bench_.Open();
  ASSERT_EQ(ChartRunning(), 0);
  // Neither notice may bring up the box or start the chart while the transfer is still running.
  page.OnDeviceDatabaseNotice(30);
  page.OnDeviceDatabaseNotice(1);
  page_bench_.bench.mails.Take();
  EXPECT_EQ(SoftwareUpdatePage::ChecksumBoxShown(), 0) << "still receiving";
  SendBlocks(image, 0, 31);
  ASSERT_EQ(Devices().TransferFailed(), 1);
  page.OnDeviceDatabaseNotice(1);
  RefPtr<Window> box = page_bench_.PushedBox();
  ASSERT_NE(box.get(), nullptr);
  EXPECT_EQ(ChartRunning(), 1);
  page.Draw();
  // The box is drawn after the page, because both draw on the same surface and the box has to lie
  // on top.
  box->Draw();
  graphics_test::ExpectFrame(page_bench_.bench.canvas.surface->target(), "software_update_checksum_box", 0xe5b7d6777f6e0b5aull);
  page.OnDeviceDatabaseNotice(1);
  EXPECT_EQ(page_bench_.PushedBox().get(), nullptr) << "one box a run";

  // A second failed transfer in the same run, on a new page.
  SetChartRunning(1);
  Start(image, static_cast<uint16_t>(SumFrom256(image) + 1));
  SoftwareUpdatePage& second = page_bench_.Open();
  ASSERT_EQ(ChartRunning(), 0);
  SendBlocks(image, 0, 31);
  page_bench_.bench.mails.Take();
  second.OnDeviceDatabaseNotice(1);
  EXPECT_EQ(page_bench_.PushedBox().get(), nullptr);
  // Giving the chart back does not depend on the box. The second page does it although the run's
  // one box has already been shown.
  EXPECT_EQ(ChartRunning(), 1) << "the chart byte written back again";
}

TEST_F(SoftwareUpdateReceiveTest, OkRestoresTheOperationFlagExitRestoresNothing) {
  for (uint16_t result : {P::kOkResult, uint16_t{0}}) {
    // Begins a new run for each result. Without it the box of the first pass would keep the second
    // pass from showing one.
    SoftwareUpdatePage::StartRun();
    StoreOperationFlag(1);
    const Bytes image = TestImage(4096);
    Start(image, static_cast<uint16_t>(SumFrom256(image) + 1));
    SoftwareUpdatePage& page = page_bench_.Open();
    ASSERT_EQ(EventGenerator::Instance().OperationFlag(), 0);
    SendBlocks(image, 0, 31);
    // The device manager hands the copy back when the transfer ends.
    EventGenerator::Instance().SetOperationFlag(0);
    // Discards earlier notices, so that the count after the result belongs to the answer alone.
    page_bench_.AudioNotices();
    page.OnDeviceDatabaseNotice(1);
    ASSERT_NE(page_bench_.PushedBox().get(), nullptr);
    page.OnDialogResult(result);
    const bool ok = result == P::kOkResult;
    EXPECT_EQ(EventGenerator::Instance().OperationFlag(), ok ? 1 : 0) << "result " << result;
    EXPECT_EQ(page_bench_.AudioNotices(), ok ? 1 : 0) << "result " << result;
    // The first result, OK or EXIT, uses up the waiting action. A later OK finds nothing to do in
    // either case.
    page.OnDialogResult(P::kOkResult);
    EXPECT_EQ(page_bench_.AudioNotices(), 0) << "the action ran once";
    EventGenerator::Instance().SetOperationFlag(0);
  }
}

// ---- keys and the dismissal ----

TEST_F(SoftwareUpdateReceiveTest, TheKeys) {
  // No transfer is running here, so the table shows the keys of an idle page.
  SoftwareUpdatePage& page = page_bench_.Open();
  page_bench_.bench.mails.Take();
  struct Case {
    const char* key;
    uint32_t press;
    std::vector<std::string> on_press;
    std::vector<std::string> on_release;
  } cases[] = {
      {"UP", kEventUpPress, {"13"}, {}},
      {"DOWN", kEventDownPress, {"13"}, {}},
      {"LEFT", kEventLeftPress, {"13"}, {}},
      {"RIGHT", kEventRightPress, {"13"}, {}},
      {"PAGES", kEventPagesPress, {"13"}, {}},
      {"MENU", kEventMenuPress, {"13"}, {}},
      {"ZIN", kEventZoomInPress, {"13"}, {}},
      {"ZOUT", kEventZoomOutPress, {"13"}, {}},
      {"zoom chord", kEventZoomChordPress, {"13"}, {}},
      {"spare key", kEventExtra2Press, {"13"}, {}},
      {"EXIT", kEventExitPress, {}, {"13"}},
      {"ENT", kEventEnterPress, {}, {"13"}},
      {"WPT", kEventWaypointPress, {}, {"2 {1, 1010}"}},
  };
  for (const Case& c : cases) {
    page.HandleEvent(c.press, 0, 0);
    EXPECT_EQ(page_bench_.bench.mails.Take(), c.on_press) << c.key << " pressed";
    // Relies on the release event of each key being numbered one above its press. Most keys act on
    // the press, while EXIT, ENT and WPT act on the release.
    page.HandleEvent(c.press + 1, 0, 0);
    EXPECT_EQ(page_bench_.bench.mails.Take(), c.on_release) << c.key << " released";
  }
  // The keys only send mails. The page does not dismiss itself on any of them.
  EXPECT_EQ(page.dismissed, 0);
}

TEST_F(SoftwareUpdateReceiveTest, DismissClearsTheListenerTheBusyFlagAndTransferActiveOnce) {
  const Bytes image = TestImage(4096);
  Start(image, SumFrom256(image));
  SoftwareUpdatePage& page = page_bench_.Open();
  EXPECT_EQ(Devices().ReprogramContext(), &page);
  SetDeviceBusyFlag(1);
  ASSERT_EQ(Devices().TransferActive(), 1);
  page_bench_.bench.mails.Take();
  page.DismissLocked();
  // The second call must add nothing: the expected list holds a single mail with the page's key.
  page.DismissLocked();
  EXPECT_EQ(page_bench_.bench.mails.Take(), (std::vector<std::string>{"5 {0, 2}"}));
  EXPECT_EQ(Devices().ReprogramContext(), nullptr);
  EXPECT_EQ(DeviceBusyFlag(), 0);
  EXPECT_EQ(Devices().TransferActive(), 0);
  // The rest of the image still goes to the device manager, so that the fixture's final check
  // finds no transfer running.
  SendBlocks(image, 0, 31);
}

// Opening the second page replaces the first as the listener. If closing the first cleared the
// listener without comparing it with itself, the page still open would get no more replies.
TEST_F(SoftwareUpdateReceiveTest, ClosingClearsOnlyTheListenerThePageSet) {
  SoftwareUpdatePage& first = page_bench_.Open();
  SoftwareUpdatePage& second = page_bench_.Open();
  ASSERT_EQ(Devices().ReprogramContext(), &second);
  first.Close();
  EXPECT_EQ(Devices().ReprogramContext(), &second);
  second.Close();
  EXPECT_EQ(Devices().ReprogramContext(), nullptr);
}

// ---- reprogramming of bus devices ----

TEST(UpdateTargetArrayTest, AppendAtAndReserve) {
  UpdateTargetArray targets;
  // Append grows to count + count / 2 + 1 when full.
  const int32_t capacities[] = {1, 2, 4, 4, 7, 7, 7};
  // The steps by the formula: from 0 to 1, from 1 to 2, from 2 to 4, then at 4 entries 4 + 2 + 1 =
  // 7. The seventh append still fits.
  for (int32_t capacity : capacities) {
    ASSERT_TRUE(targets.Append(MakeRef<UpdateTarget>()));
    EXPECT_EQ(targets.Capacity(), capacity) << "count " << targets.Count();
  }
  // At past the end extends the count (and the capacity to i + i / 2 + 2).
  RefPtr<UpdateTarget>* slot = targets.At(20);
  ASSERT_NE(slot, nullptr);
  // Index 20 makes 21 slots, and the capacity becomes 20 + 10 + 2 = 32. The slots between the
  // seven appended targets and this one hold null references.
  EXPECT_EQ(targets.Count(), 21);
  EXPECT_EQ(targets.Capacity(), 32);
  EXPECT_EQ(slot->get(), nullptr);
  EXPECT_EQ(targets.At(-1), nullptr);
  // 21 is the first index past the end. Get answers it with a null reference, where At would have
  // extended the array.
  EXPECT_EQ(targets.Get(21).get(), nullptr);
  // Reserve keeps the references.
  RefPtr<UpdateTarget> first = targets.Get(0);
  ASSERT_TRUE(targets.Reserve(40));
  EXPECT_EQ(targets.Capacity(), 40);
  EXPECT_EQ(targets.Get(0).get(), first.get());
  targets.Clear();
  EXPECT_EQ(targets.Count(), 0);
}

constexpr uint8_t kDeviceA = 0x21;
// The time-out trace prints the address in decimal, so this device appears there as 34.
constexpr uint8_t kDeviceB = 0x22;
constexpr uint8_t kDeviceC = 0x23;
// No case claims this address, so the device map has no record for it.
constexpr uint8_t kUnknownAddress = 0x40;
constexpr uint32_t kDeviceAId = 0x00100A01;
constexpr uint32_t kDeviceBId = 0x00100B02;
constexpr uint32_t kDeviceCId = 0x00100C03;
// The own product table's rows: the GPS receiver, and a fast-finish product.
constexpr int kGpsRow = 0;
constexpr int kFastFinishRow = 1;

// An image for a row of the own product table: header bytes 1..3, the sum
// word at 4..5 and the product id at 12..13.
Bytes ReprogramImage(size_t length, int row = kGpsRow) {
  // The length must be at least 14, because the product id is written at bytes 12 and 13, low byte
  // first. All other bytes keep the TestImage pattern.
  Bytes image = TestImage(length);
  image[0] = 0x11;
  image[1] = 0x22;
  image[2] = 0x33;
  // The word reads 0x1234, low byte first. It is not the real sum of the image: the page copies it
  // into the command, and the test looks for that same value there.
  image[4] = 0x34;
  image[5] = 0x12;
  image[12] = static_cast<uint8_t>(build_settings::kOwnProductTable[row].proprietary_id);
  image[13] = static_cast<uint8_t>(build_settings::kOwnProductTable[row].proprietary_id >> 8);
  return image;
}

// Seven bytes in all. With flag 1 the value is the number of the block asked for. With flag 0 its
// low byte is a status code and the next byte a window size index, so 6 | 2 << 8 is a stored
// window with index 2.
Bytes ReplyBytes(uint8_t flag, uint32_t value) {
  return n2k_test::Wire().U16(n2k_test::OwnProprietaryWord()).U8(flag).U32(value).Bytes();
}

// The trace lines written since the ring was last cleared.
std::vector<std::string> TraceLines() {
  std::vector<std::string> lines;
  // Walks the ring from the oldest line up to, but not including, the head and wraps at kLines.
  // Nothing is removed, so a case calls DebugTrace::Clear before the step it wants to look at.
  for (uint32_t i = DebugTrace::Tail(); i != DebugTrace::Head(); i = (i + 1) % DebugTrace::kLines) {
    lines.emplace_back(DebugTrace::Line(static_cast<int>(i)));
  }
  return lines;
}

int TraceCount(const std::string& line) {
  int count = 0;
  for (const std::string& each : TraceLines()) count += each == line;
  return count;
}

class SoftwareUpdateReprogramTest : public ::testing::Test {
 protected:
  SoftwareUpdateReprogramTest() {
    // The flag starts switched on, so that the page's switching it off and an ending's bringing it
    // back can both be seen.
    StoreOperationFlag(1);
    DebugTrace::Clear();
  }
  ~SoftwareUpdateReprogramTest() override {
    EventGenerator::Instance().SetOperationFlag(0);
    // A case may stop in the middle of a transfer, so the sending mark and the block queue are
    // cleared for the next one.
    unit_.Devices().SetSending(0);
    unit_.Devices().ClearSendQueue();
  }

  // Claims the address first and then sends the product information with the row's product code.
  // After this the device has a record that is flagged as an own product, which makes it a target.
  void Join(uint8_t address, uint32_t id, int row = kGpsRow) {
    unit_.Claim(address, id);
    unit_.Tick();
    unit_.Send(126996, address,
               n2k_test::ProductInformation(build_settings::kOwnProductTable[row].product_code, "GPS", "1.0", "A"));
    unit_.Tick();
  }
  void JoinBoth(int row = kGpsRow) {
    Join(kDeviceA, kDeviceAId, row);
    Join(kDeviceB, kDeviceBId, row);
  }
  // The parent page is opened first and its mails are dropped, so that the next pushed window is
  // the question of the reprogramming page. Assigning page_ releases the page of an earlier pass.
  // image_ keeps a copy of the bytes for comparison with the blocks sent.
  SoftwareUpdatePage& OpenReprogramming(size_t length, int row = kGpsRow) {
    SoftwareUpdatePage& parent = page_bench_.Open();
    image_ = ReprogramImage(length, row);
    RefPtr<uint8_t> buffer = MakeRefArray<uint8_t>(static_cast<uint32_t>(length));
    for (size_t i = 0; i < length; ++i) buffer[static_cast<int32_t>(i)] = image_[i];
    page_ = MakeRef<SoftwareUpdatePage>(RefPtr<Window>(&parent), buffer, static_cast<uint32_t>(length));
    page_bench_.bench.mails.Take();
    page_->HandleEvent(kEventOpen, 0, 0);
    return *page_;
  }
  // The page opened, its question answered "Yes", the mails so far dropped.
  SoftwareUpdatePage& Started(size_t length, int row = kGpsRow) {
    // Needs at least one joined device. With no target, "Yes" brings up the try-anyway box and the
    // command is not sent yet.
    SoftwareUpdatePage& page = OpenReprogramming(length, row);
    page_bench_.PushedBox();
    page.OnDialogResult(1);
    page_bench_.bench.mails.Take();
    unit_.Sent();
    return page;
  }
  // A reply over the bus: the device manager hands it to the listener.
  void Reply(uint8_t source, uint8_t flag, uint32_t value) {
    // The tick after the frame delivers the reply, and it also lets the device manager work on its
    // queue. Use Give where the queue itself is to be inspected.
    unit_.Send(130820, source, ReplyBytes(flag, value));
    unit_.Tick();
  }
  // Bytes straight to the listener.
  void Give(uint8_t source, const Bytes& data) {
    // No tick is involved, so the blocks a reply queues are all still there for Queued to list.
    SoftwareUpdatePage::OnReprogramReply(130820, source, static_cast<uint16_t>(data.size()), data.data(), page_.get());
  }
  // Moves the time without running a tick, so nothing is processed until the next reply or notice.
  void Wait(uint32_t ms) { unit_.events.clock.Advance(ms); }
  int32_t Rows() {
    // The target list is read under the event generator's mutex, here and in Row.
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    return page_->Targets().Count();
  }
  // The returned reference keeps the row alive after an ending has emptied the page's list. An
  // index past the end gives null.
  RefPtr<UpdateTarget> Row(int32_t i) {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    return page_->Targets().Get(i);
  }
  // Lists the queue in order and leaves the blocks in it.
  std::vector<uint32_t> Queued() {
    std::vector<uint32_t> blocks;
    for (int32_t i = 0; i < unit_.Devices().QueuedBlocks(); ++i) blocks.push_back(unit_.Devices().QueuedBlockAt(i));
    return blocks;
  }
  // The texts of the boxes the page pushed since the last call.
  std::vector<std::string> BoxTexts(std::vector<uint32_t>* icons = nullptr) {
    std::vector<RefPtr<Window>> pushed;
    page_bench_.bench.mails.Take(&pushed);
    std::vector<std::string> texts;
    for (const RefPtr<Window>& box : pushed) {
      auto* message = static_cast<MessageBox*>(box.get());
      texts.push_back(Markup(message->Text()));
      if (icons) icons->push_back(message->Icon());
    }
    return texts;
  }
  // The page is drawn first and the box over it. A null box gives a frame of the page alone.
  void DrawWith(const RefPtr<Window>& box, const char* name, uint64_t golden) {
    page_->Draw();
    if (box) box->Draw();
    graphics_test::ExpectFrame(page_bench_.bench.canvas.surface->target(), name, golden);
  }

  n2k_test::DeviceBus unit_;
  PageBench page_bench_;
  Bytes image_;
  // Declared last, so this reference is released before the page bench, which holds the parent
  // page, and before the device bus.
  RefPtr<SoftwareUpdatePage> page_;
};

// The block numbers from 0 to count - 1. A count of 0 gives an empty list, which the window cases
// use for a window that did not advance.
std::vector<uint32_t> Blocks(uint32_t count) {
  std::vector<uint32_t> blocks(count);
  for (uint32_t i = 0; i < count; ++i) blocks[i] = i;
  return blocks;
}

TEST_F(SoftwareUpdateReprogramTest, SetUpFindsTheOwnDevicesAndAsksYesSendsTheCommand) {
  JoinBoth();
  // A third device of the product whose record is not flagged as an own product.
  Join(kDeviceC, kDeviceCId);
  DataSources& list = unit_.Bus();
  DeviceRecord third = list.GetRecordAt(unit_.IndexOf(kDeviceCId));
  ASSERT_EQ(third.own_product, 1);
  // Changes a copy of the record and writes it back. The device keeps its product code, so the
  // flag alone decides that it is no target.
  third.own_product = 0;
  list.UpdateDeviceInfo(third, 1);
  // A block left over from before. Opening the page has to clear it, which the check of the empty
  // queue below shows.
  unit_.Devices().QueueBlock(5);

  SoftwareUpdatePage& page = OpenReprogramming(1000);
  EXPECT_EQ(page.ReprogrammingMode(), 1);
  ASSERT_EQ(Rows(), 2) << "the record with its own-product flag clear is no target";
  EXPECT_EQ(Row(0)->address, kDeviceA);
  EXPECT_EQ(Row(1)->device_id, kDeviceBId);
  EXPECT_EQ(Row(0)->status, &kTargetReadyText);
  EXPECT_EQ(DeviceBusyFlag(), 1);
  EXPECT_EQ(unit_.Devices().Sending(), 1);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(unit_.Devices().OperationFlagCopy(), 1);
  EXPECT_EQ(EventGenerator::Instance().OperationFlag(), 0);
  EXPECT_EQ(Markup(page.ProductName()), build_settings::kOwnProductTable[kGpsRow].name);
  RefPtr<Window> box = page_bench_.PushedBox();
  ASSERT_NE(box.get(), nullptr);
  DrawWith(box, "software_update_reprogram_question", 0x610f54db0800cf53ull);

  unit_.Sent();
  page.OnDialogResult(1);
  // The answer hands the command over, and the tick puts it on the bus.
  unit_.Tick();
  const auto commands = unit_.Sent(130819);
  ASSERT_EQ(commands.size(), 1u);
  // Bytes 1 to 3, the sum word and the product id are taken from the image header. The last byte
  // is 1 in this first command and 0 when a device asks for the command again.
  const Bytes expected = n2k_test::Wire()
                             .U16(n2k_test::OwnProprietaryWord())
                             .U16(build_settings::kOwnProductTable[kGpsRow].proprietary_id)
                             .U8(0x11)
                             .U8(0x22)
                             .U8(0x33)
                             .U16(0x1234)
                             .U32(1000)
                             .U8(1)
                             .Bytes();
  EXPECT_EQ(commands[0].data, expected);
  EXPECT_EQ(page.CommandSent(), 1);
  EXPECT_EQ(unit_.Devices().TransferActive(), 0);
  EXPECT_EQ(page.dismissed, 0);
}

TEST_F(SoftwareUpdateReprogramTest, NoOrExitInTheQuestionDismissesThePage) {
  JoinBoth();
  // 2 is the "No" button and 0 is what EXIT gives.
  for (uint16_t result : {uint16_t{2}, uint16_t{0}}) {
    SoftwareUpdatePage& page = OpenReprogramming(1000);
    unit_.Sent();
    page.OnDialogResult(result);
    unit_.Tick();
    EXPECT_EQ(page.dismissed, 1) << "result " << result;
    EXPECT_TRUE(unit_.Sent(130819).empty()) << "result " << result;
    EXPECT_EQ(DeviceBusyFlag(), 0) << "result " << result;
  }
}

TEST_F(SoftwareUpdateReprogramTest, NoDeviceAsksToTryAnyway) {
  for (uint16_t result : {uint16_t{1}, uint16_t{2}}) {
    SoftwareUpdatePage& page = OpenReprogramming(1000);
    EXPECT_EQ(Rows(), 0);
    page_bench_.PushedBox();
    unit_.Sent();
    // "Yes" to the first question only brings up the second one. The command waits for that
    // answer, as the empty list of sent frames below confirms.
    page.OnDialogResult(1);
    RefPtr<Window> box = page_bench_.PushedBox();
    ASSERT_NE(box.get(), nullptr) << "the try-anyway box";
    std::string text = Markup(static_cast<MessageBox*>(box.get())->Text());
    std::replace(text.begin(), text.end(), '\n', ' ');  // as the box wrapped it
    EXPECT_EQ(text, "No units have been found to reprogram.  Do you want to try anyway?");
    if (result == 1) DrawWith(box, "software_update_reprogram_try_anyway", 0xb27e5c32c4be7e34ull);
    unit_.Tick();
    EXPECT_TRUE(unit_.Sent(130819).empty());
    page.OnDialogResult(result);
    unit_.Tick();
    EXPECT_EQ(unit_.Sent(130819).size(), result == 1 ? 1u : 0u) << "result " << result;
    EXPECT_EQ(page.CommandSent(), result == 1 ? 1 : 0);
    EXPECT_EQ(page.dismissed, result == 1 ? 0 : 1) << "result " << result;
  }
}

TEST_F(SoftwareUpdateReprogramTest, BlockRequests) {
  JoinBoth();
  Started(1000);
  // Block 7: bytes 896..999 and 24 bytes of 0xFF; 0..38 are served, 39 and
  // past it are not.
  for (uint32_t block : {7u, 38u, 0u, 39u, 0xFFFFFFFFu}) Reply(kDeviceA, 1, block);
  const auto blocks = unit_.Sent(130818);
  ASSERT_EQ(blocks.size(), 3u);
  Bytes tail(image_.begin() + 896, image_.end());
  tail.resize(128, 0xFF);
  // The block's data are the last 128 bytes of the frame, behind a header of three words. Byte 4
  // is therefore the low byte of the block number checked next.
  EXPECT_EQ(Bytes(blocks[0].data.end() - 128, blocks[0].data.end()), tail);
  EXPECT_EQ(blocks[1].data[4], 38);
  EXPECT_EQ(Row(0)->status, &kTargetReceivingText);
  EXPECT_EQ(Row(0)->state, UpdateTarget::kBusy);
  // The requests came as 7, 38 and 0. A late request for an earlier block does not set the
  // progress back.
  EXPECT_EQ(Row(0)->blocks_done, 38u) << "the larger block number stays";
  EXPECT_EQ(Row(1)->status, &kTargetReadyText);
}

TEST_F(SoftwareUpdateReprogramTest, ABlockRefusedDuringTheAddressClaimIsTracedOnceAndNotRepeated) {
  JoinBoth();
  Started(1000);
  // A device with the lowest NAME takes the unit's address: the unit claims
  // another one and sends nothing meanwhile.
  unit_.Send(kPgnAddressClaim | 255, 5, Bytes(8, 0));
  unit_.Tick();
  // A negative own address means that no address is held, so a block handed over now is refused.
  ASSERT_LT(N2kOwnAddress(N2kNodeHandle()), 0) << "the claim pending";
  DebugTrace::Clear();
  Give(kDeviceA, ReplyBytes(1, 3));
  EXPECT_EQ(TraceCount("Output_ReprogramData error"), 1);
  // The row counts the device as receiving although its block was refused: the request itself is
  // the sign of life.
  EXPECT_EQ(Row(0)->status, &kTargetReceivingText);
  // Long enough for a new address to be claimed and for a repeat to show up, if there were one.
  unit_.Run(1000);
  EXPECT_TRUE(unit_.Sent(130818).empty()) << "the device asks again";
  EXPECT_EQ(TraceCount("Output_ReprogramData error"), 1);
  Reply(kDeviceA, 1, 3);
  unit_.Run(100);
  EXPECT_EQ(unit_.Sent(130818).size(), 1u);
}

TEST_F(SoftwareUpdateReprogramTest, IgnoredReplies) {
  JoinBoth();
  // The maker's number is in the low 11 bits and 4 in the top three, together 0x8741. The reply is
  // otherwise well formed, so the word alone causes it to be ignored.
  const uint16_t other_word = static_cast<uint16_t>(1857 | 4 << 13);
  struct Case {
    const char* name;
    bool yes_first;
    Bytes data;
  } cases[] = {
      {"a request before Yes", false, ReplyBytes(1, 3)},
      {"a window stored before Yes", false, ReplyBytes(0, 6)},
      {"6 bytes", true, [] { Bytes b = ReplyBytes(1, 3); b.pop_back(); return b; }()},
      {"8 bytes", true, [] { Bytes b = ReplyBytes(1, 3); b.push_back(0xFF); return b; }()},
      {"another maker's word", true, n2k_test::Wire().U16(other_word).U8(1).U32(3).Bytes()},
  };
  for (const Case& c : cases) {
    SoftwareUpdatePage& page = c.yes_first ? Started(1000) : OpenReprogramming(1000);
    unit_.Sent();
    Give(kDeviceA, c.data);
    // Gives a block that was queued by mistake the time to reach the bus before the checks.
    unit_.Run(200);
    EXPECT_TRUE(unit_.Sent(130818).empty()) << c.name;
    EXPECT_TRUE(Queued().empty()) << c.name;
    EXPECT_EQ(Row(0)->status, &kTargetReadyText) << c.name;
    EXPECT_EQ(page.dismissed, 0) << c.name;
  }
}

TEST_F(SoftwareUpdateReprogramTest, AnAddressTheMapDoesNotKnowIsServedWithoutARow) {
  Join(kDeviceA, kDeviceAId);
  SoftwareUpdatePage& page = Started(3200);
  Give(kUnknownAddress, ReplyBytes(1, 4));
  unit_.Tick();
  unit_.Run(100);
  EXPECT_EQ(unit_.Sent(130818).size(), 1u);
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(page.SingleProgress(), 0) << "the list holds a target";
  // The block number times 128, so 4 x 128. It counts the bytes ahead of the block asked for and
  // not that block itself.
  EXPECT_EQ(page.BytesSent(), 512);
}

TEST_F(SoftwareUpdateReprogramTest, WithNoTargetTheSingleBarShowsTheBytesSent) {
  SoftwareUpdatePage& page = OpenReprogramming(3200);
  page_bench_.PushedBox();
  page.OnDialogResult(1);
  // The first "Yes" answers the question and the second the try-anyway box, as no device has
  // joined.
  page.OnDialogResult(1);
  page_bench_.bench.mails.Take();
  Reply(kUnknownAddress, 1, 10);
  unit_.Run(100);
  EXPECT_EQ(unit_.Sent(130818).size(), 1u);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(page.SingleProgress(), 1);
  DrawWith(RefPtr<Window>(), "software_update_reprogram_single_bar", 0x25254af74c582879ull);
  EXPECT_EQ(Progress(page), 40) << "1280 x 100 / 3200";
  EXPECT_EQ(page.WidgetAt(P::kInProgress)->visible, 1);
}

TEST_F(SoftwareUpdateReprogramTest, TheRowsShowTheBarsIdsAndStatuses) {
  JoinBoth();
  Started(3200);
  Reply(kDeviceA, 1, 10);
  Reply(kDeviceB, 0, 8);
  ASSERT_EQ(page_->dismissed, 0) << "A still receives";
  DrawWith(RefPtr<Window>(), "software_update_reprogram_rows", 0x10c8ac24d8735264ull);
  EXPECT_EQ(Row(0)->bar->value, 40) << "10 x 12800 / 3200";
  // B has asked for no block. Its bar is full because of the completed status and not because of a
  // block count.
  EXPECT_EQ(Row(1)->bar->value, 100);
  EXPECT_EQ(Row(1)->status, &kTargetCompleteText);
}

// The window advance over targets A and B: A reports a stored window, B
// may reply, the clock moves, then one more reply. For a fast-finish
// product no target holds the window: there B completes first.
TEST_F(SoftwareUpdateReprogramTest, TheWindowAdvance) {
  struct Reply1 {
    uint8_t source;
    uint8_t flag;
    uint32_t value;
  };
  constexpr Reply1 kNone{0, 0, 0};
  struct Case {
    const char* name;
    int row;
    Reply1 b_first;
    // The whole silence of B. A target that is receiving holds the window for up to 5000 ms and
    // one that is only ready for up to 25000 ms, both limits included. One millisecond more and
    // the window moves on without it.
    uint32_t silence_ms;
    Reply1 last;
    // The size of the next window comes from the index in the last reply: index 0 gives 32 blocks
    // and index 2 gives 8. Index 6 is refused with a trace line and the window stays held.
    uint32_t queued;
    const LocalizedText* b_status;
    // The one trace line expected, or null when the step must write none.
    const char* trace;
  } cases[] = {
      {"B's stored window advances it", kGpsRow, kNone, 0, {kDeviceB, 0, 6}, 32, &kTargetReceivingText, nullptr},
      {"index 2: 8 blocks", kGpsRow, kNone, 0, {kDeviceB, 0, 6 | 2u << 8}, 8, &kTargetReceivingText, nullptr},
      {"index 6: nothing", kGpsRow, kNone, 0, {kDeviceB, 0, 6 | 6u << 8}, 0, &kTargetReadyText,
       "N2K Status: window size index 6 ignored"},
      {"B receiving, silent 5000 ms", kGpsRow, {kDeviceB, 1, 2}, 5000, {kDeviceA, 0, 6}, 0, &kTargetReceivingText,
       nullptr},
      {"B receiving, silent 5001 ms", kGpsRow, {kDeviceB, 1, 2}, 5001, {kDeviceA, 0, 6}, 32,
       &kTargetNotRespondingText, "34 timed out"},
      {"B ready, silent 25000 ms", kGpsRow, kNone, 25000, {kDeviceA, 0, 6}, 0, &kTargetReadyText, nullptr},
      {"B ready, silent 25001 ms", kGpsRow, kNone, 25001, {kDeviceA, 0, 6}, 32, &kTargetReadyText, nullptr},
      {"B complete", kGpsRow, {kDeviceB, 0, 8}, 0, {kDeviceA, 0, 6}, 0, &kTargetCompleteText, nullptr},
      {"B complete, fast-finish product", kFastFinishRow, {kDeviceB, 0, 8}, 0, {kDeviceA, 0, 6}, 32,
       &kTargetCompleteText, nullptr},
  };
  for (const Case& c : cases) {
    JoinBoth(c.row);
    SoftwareUpdatePage& page = Started(8000, c.row);
    unit_.Devices().ClearSendQueue();
    // For the first product A's reply must wait for B, so the queue stays empty. For the
    // fast-finish product it would advance the window at once, so A's reply is left to the last
    // step.
    if (c.row != kFastFinishRow) {
      Give(kDeviceA, ReplyBytes(0, 6));
      EXPECT_TRUE(Queued().empty()) << c.name << ": A alone holds the window";
    }
    if (c.b_first.source) Reply(c.b_first.source, c.b_first.flag, c.b_first.value);
    ASSERT_TRUE(Queued().empty()) << c.name;
    // The silence counts from B's last reply (or the set-up).
    Wait(c.silence_ms - (unit_.events.clock.NowMs() - Row(1)->last_heard_ms));
    DebugTrace::Clear();
    Give(c.last.source, ReplyBytes(c.last.flag, c.last.value));
    EXPECT_EQ(Queued(), Blocks(c.queued)) << c.name;
    ASSERT_EQ(Rows(), 2) << c.name;
    EXPECT_EQ(Row(1)->status, c.b_status) << c.name;
    EXPECT_EQ(Row(0)->status, &kTargetReceivingText) << c.name;
    const bool advanced = c.queued > 0;
    // The status text is the same either way. The state tells them apart: A stays at kWindowStored
    // while another target holds the window and returns to kBusy when it advances.
    EXPECT_EQ(Row(0)->state, advanced ? UpdateTarget::kBusy : UpdateTarget::kWindowStored) << c.name;
    EXPECT_EQ(Row(0)->next_block, c.queued) << c.name;
    // Both rows move to the same next block, also when B has timed out or is complete.
    EXPECT_EQ(Row(1)->next_block, c.queued) << c.name;
    EXPECT_EQ(TraceLines().size(), c.trace ? 1u : 0u) << c.name;
    if (c.trace) {
      EXPECT_EQ(TraceCount(c.trace), 1) << c.name;
    }
    EXPECT_EQ(page.dismissed, 0) << c.name;
  }
}

TEST_F(SoftwareUpdateReprogramTest, RepeatedStoredWindowsQueueEachBlockOnce) {
  Join(kDeviceA, kDeviceAId);
  Started(1000);
  // Each reply from the only target asks for the next window. Twenty windows of 32 would be 640
  // blocks, but the queue must stop at the 39 that can be served and hold none twice.
  for (int i = 0; i < 20; ++i) Give(kDeviceA, ReplyBytes(0, 6));
  const std::vector<uint32_t> queued = Queued();
  EXPECT_LE(queued.size(), 39u);
  EXPECT_EQ(queued, Blocks(static_cast<uint32_t>(queued.size()))) << "each block once, in order";
}

TEST_F(SoftwareUpdateReprogramTest, TheEndings) {
  const std::string success = "Reprogram successful!";
  const std::string checksum = "Checksum error in data transfer. Please try again.";
  const std::string not_newer = Markup(kNotNewerSoftwareText.Text(0)) + "GPS Receiver.";
  struct Case {
    const char* name;
    int row;
    std::vector<std::pair<uint8_t, uint32_t>> replies;  // (source, value) with flag 0
    uint32_t silence_ms;
    // In the order they are pushed. An error of one device is shown when it arrives, and the
    // closing box follows once no target is left running. Only the icon of the last box is
    // compared: 70 after a success, 71 otherwise.
    std::vector<std::string> boxes;
    uint32_t last_icon;
    const LocalizedText* first_status;
  } cases[] = {
      {"both programmed", kGpsRow, {{kDeviceA, 8}, {kDeviceB, 8}}, 0, {success}, 70, &kTargetCompleteText},
      {"fast-finish: the first row's programmed", kFastFinishRow, {{kDeviceA, 8}}, 0, {success}, 70,
       &kTargetCompleteText},
      {"a checksum error", kGpsRow, {{kDeviceA, 1}, {kDeviceB, 8}}, 0,
       {checksum, "Some devices had checksum errors and may need to be reprogrammed."}, 71,
       &kTargetChecksumErrorText},
      {"code up to date", kGpsRow, {{kDeviceA, 5}, {kDeviceB, 8}}, 0, {not_newer, success}, 70,
       &kTargetUpToDateText},
      {"silence", kGpsRow, {}, 25001, {"Some devices timed out and may not have finished reprogramming."}, 71,
       &kTargetReadyText},
  };
  for (const Case& c : cases) {
    JoinBoth(c.row);
    StoreOperationFlag(1);
    SoftwareUpdatePage& page = Started(1000, c.row);
    const RefPtr<UpdateTarget> first = Row(0);  // the ending lets go of the rows
    // In the fast-finish case A's reply alone ends the transfer, though B has not answered. In the
    // other cases with replies both devices have to report first.
    for (const auto& [source, value] : c.replies) Reply(source, 0, value);
    if (c.silence_ms) {
      // The targets were last heard at the set-up, with the clock standing
      // until "Yes".
      Wait(c.silence_ms - 1);
      // The time alone ends nothing: the page looks at the silence when a notice comes. At 25000
      // ms the targets still count as present, and at 25001 they do not.
      page.OnDeviceDatabaseNotice(1);
      EXPECT_EQ(page.dismissed, 0) << c.name << ": still running at " << c.silence_ms - 1 << " ms";
      Wait(1);
      page.OnDeviceDatabaseNotice(1);
    }
    std::vector<uint32_t> icons;
    EXPECT_EQ(BoxTexts(&icons), c.boxes) << c.name;
    if (!icons.empty()) {
      EXPECT_EQ(icons.back(), c.last_icon) << c.name;
    }
    EXPECT_EQ(first->status, c.first_status) << c.name;
    EXPECT_EQ(page.dismissed, 1) << c.name;
    EXPECT_EQ(page.CommandSent(), 0) << c.name;
    EXPECT_EQ(unit_.Devices().Sending(), 0) << c.name;
    EXPECT_EQ(unit_.Devices().TransferActive(), 0) << c.name;
    EXPECT_EQ(DeviceBusyFlag(), 0) << c.name;
    EXPECT_EQ(EventGenerator::Instance().OperationFlag(), 1) << c.name << ": restored";
    // A blink notice after the ending opens no second box.
    page.OnDeviceDatabaseNotice(1);
    EXPECT_TRUE(BoxTexts().empty()) << c.name;
  }
}

TEST_F(SoftwareUpdateReprogramTest, TheResultBoxOverThePageClosesAfter5000Ms) {
  JoinBoth();
  Started(1000);
  Reply(kDeviceA, 0, 8);
  Reply(kDeviceB, 0, 8);
  // The box's time-out runs on EventGenerator's timers, their mails handled here.
  EventGenerator& generator = EventGenerator::Instance();
  Mailbox timers;
  // Set before the box is opened below, because opening it starts the time-out whose mails must
  // arrive in this mailbox.
  generator.SetOwnMailbox(timers.Address());
  generator.ClearTimers();
  // Steps the time in ticks of 5 ms and dispatches the timer mails that are due after each one, so
  // the box closes at its own tick and not at the end of the loop.
  auto run = [&](uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 5) {
      unit_.Tick();
      RefPtr<Mail> mail;
      while (timers.Take(&mail) == 0 && mail) generator.Dispatch(mail);
    }
  };
  RefPtr<Window> box = page_bench_.PushedBox();
  ASSERT_NE(box.get(), nullptr);
  DrawWith(box, "software_update_reprogram_success", 0xf2e32c70fb78fed5ull);
  // The dismissal mail as text, made from the box's own key, so that a mail from the page behind
  // it is not counted.
  const std::string closed = "5 {" + std::to_string(box->PageKey()[0]) + ", " + std::to_string(box->PageKey()[1]) + "}";
  page_bench_.bench.mails.Take();
  // 999 ticks, one short of the limit. The single tick in the next run makes it 5000 ms.
  run(4995);
  std::vector<std::string> mails = page_bench_.bench.mails.Take();
  EXPECT_EQ(std::count(mails.begin(), mails.end(), closed), 0) << "still shown at 4995 ms";
  run(5);
  mails = page_bench_.bench.mails.Take();
  EXPECT_EQ(std::count(mails.begin(), mails.end(), closed), 1) << "closed at 5000 ms";
  generator.CancelPendingEvent();
  // The mailbox is a local variable, so the generator must let go of its address before the test
  // returns.
  generator.SetOwnMailbox(kNoMailbox);
}

TEST_F(SoftwareUpdateReprogramTest, CommandAgainAndAnUnknownCode) {
  Join(kDeviceA, kDeviceAId);
  SoftwareUpdatePage& page = Started(1000);
  Reply(kDeviceA, 0, 6);
  // With a single target nobody else holds the window, so one stored window moves it on by 32 at
  // once.
  ASSERT_EQ(Row(0)->next_block, 32u);
  unit_.Sent();
  // Code 7: the command again with flags 0, "Waiting", the next window from block 0.
  Reply(kDeviceA, 0, 7);
  unit_.Tick();
  const auto commands = unit_.Sent(130819);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].data.back(), 0);
  EXPECT_EQ(Row(0)->status, &kTargetWaitingText);
  EXPECT_EQ(Row(0)->next_block, 0u);
  // Removes what the first window left, so that the list below shows only the blocks queued after
  // the restart.
  unit_.Devices().ClearSendQueue();
  Give(kDeviceA, ReplyBytes(0, 6));
  EXPECT_EQ(Queued(), Blocks(32)) << "the window after the command again starts at block 0";
  // Any other value: its box with the whole value, the low byte traced; the
  // transfer runs on.
  page_bench_.bench.mails.Take();
  DebugTrace::Clear();
  // 0x0342 is 834, the number in the box, while the trace shows only the low byte, 0x42. That byte
  // is none of the known codes.
  Reply(kDeviceA, 0, 0x0342);
  std::vector<uint32_t> icons;
  EXPECT_EQ(BoxTexts(&icons), std::vector<std::string>{"Unknown error #834"});
  EXPECT_EQ(icons, std::vector<uint32_t>{71});
  EXPECT_EQ(TraceCount("N2K Status: Unknown code: 0x42"), 1);
  EXPECT_EQ(page.dismissed, 0);
}

}  // namespace
