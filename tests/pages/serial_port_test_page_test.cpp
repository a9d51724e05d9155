// "Serial Port Test" with its slots called directly: the page is a dialog of
// a real sequencer on the window tests' screen, port 1 ("COM2") is the
// terminal end of a pseudo-terminal, and the test plays the far end: it
// reads what the unit sent and sends back what a looped line would.

#include "pages/serial_port_test_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "build_settings.h"
#include "foundation/checksums.h"
#include "graphics/display_api.h"
#include "graphics/sheet_fixture.h"
#include "kernel/clock.h"
#include "pages/test_sequencer.h"
#include "platform/com_port_manager.h"
#include "platform/serial_pty.h"
#include "services/event_generator.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;
using P = SerialPortTestPage;

constexpr int16_t kPort = 1;
// A serial number request and the fresh unit's answer: sent after bytes
// for the unit, its answer shows that the unit has taken them all.
const std::string kAskSerial = "$PQZTSNUM,12\r";
const std::string kSerialAnswer = "$PQZTSNUM,0*16\r\n";

// The loopback frame as the wire carries it, built apart from the page.
Bytes WireFrame() {
  const uint16_t pattern = build_settings::kSerialLoopbackPattern;
  Bytes frame = {0xAA, 0x55, 0x04, 0x00, 0x00, 0x00, static_cast<uint8_t>(pattern >> 8),
                 static_cast<uint8_t>(pattern & 0xFF)};
  frame.push_back(Crc8(frame.data(), 8));
  return frame;
}

std::string Text(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

uint8_t Backlight() {
  uint8_t on = 0;
  GetBacklight(&on);
  return on;
}

class SerialPortTestPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSystemClock(&clock_);
    Ports().SetDevicePath(kPort, line_.PortPath());
    const uint32_t key[2] = {0, 1};
    const PageArguments arguments{key, 0, PackSize(480, 480), &kNoMailbox, &bench_.mutex, bench_.port,
                                  &SonarLayout::Active(), 0, nullptr};
    sequencer_ = MakeRef<TestSequencer>(arguments);
  }
  // Only the port is closed: once every port is closed for good (the
  // unit's power-off), none opens again for the tests that follow.
  void TearDown() override {
    page_ = nullptr;
    Ports().Close(kPort);
    Ports().SetDevicePath(kPort, "");
    SetSystemClock(nullptr);
  }

  static ComPortManager& Ports() { return ComPortManager::Instance(); }
  static EventGenerator& Generator() { return EventGenerator::Instance(); }

  void Open() {
    RefPtr<Window> page = MakeSerialPortTestInSequence(sequencer_);
    ASSERT_TRUE(page.get());
    page->HandleEvent(kEventOpen, 0, 0);
    page_ = RefPtr<P>(static_cast<P*>(page.get()));
    bench_.mails.Take();
  }
  // What the unit sent after (re)opening the port: the zero byte that
  // programming the rate puts on the line, then the frame.
  Bytes ReadFrame() {
    Bytes got = line_.Read(10);
    if (got.size() != 10 || got[0] != 0x00) {
      ADD_FAILURE() << "the line got " << got.size() << " bytes";
      return {};
    }
    return Bytes(got.begin() + 1, got.end());
  }
  // The far end sends `bytes` back; returns once the unit has taken them.
  void SendBack(const Bytes& bytes) {
    Bytes all = bytes;
    all.insert(all.end(), kAskSerial.begin(), kAskSerial.end());
    line_.Write(all);
    const Bytes answer = line_.Read(kSerialAnswer.size());
    ASSERT_EQ(std::string(answer.begin(), answer.end()), kSerialAnswer);
  }
  std::string Port1() { return Text(page_->FieldText(P::kPort1Field)); }
  // The frame drawn on the screen, compared whole with its golden frame.
  void ExpectPage(const char* name, uint64_t golden) {
    page_->Draw();
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }

  ManualClock clock_{1000};
  PseudoTerminal line_;
  ui_test::WindowBench bench_;
  RefPtr<TestSequencer> sequencer_;
  RefPtr<P> page_;
};

TEST_F(SerialPortTestPageTest, TheFrameThatComesBackPassesThePortAtTheNextDrawAndTogglesTheBacklightOnce) {
  const uint8_t backlight = Backlight();
  Open();
  EXPECT_EQ(line_.Rate(), 250000u);
  EXPECT_THAT(ReadFrame(), ElementsAreArray(WireFrame()));
  uint8_t built[P::kFrameBytes];
  P::BuildTestFrame(built);
  EXPECT_THAT(built, ElementsAreArray(WireFrame()));
  EXPECT_EQ(page_->PortUnderTest(), 1);
  EXPECT_EQ(page_->focus, -1);
  EXPECT_EQ(page_->edit_mode, 0);
  EXPECT_EQ(Port1(), "Failed");
  EXPECT_EQ(page_->WidgetAt(P::kPort1Field)->visible, 1);
  for (int16_t hidden : {P::kPort0Field, P::kPort2Field}) {
    EXPECT_EQ(Text(page_->FieldText(hidden)), "Passed");
    EXPECT_EQ(page_->WidgetAt(hidden)->visible, 0);
  }

  SendBack(WireFrame());
  EXPECT_TRUE(Generator().LoopbackFlag());
  EXPECT_EQ(Port1(), "Failed") << "shown only by the next draw";
  EXPECT_EQ(Backlight(), backlight);
  page_->Draw();
  EXPECT_TRUE(page_->Passed());
  EXPECT_EQ(Port1(), "Passed");
  EXPECT_NE(Backlight(), backlight);

  // UP sends again: the flag starts afresh, the page stays passed, and the
  // backlight is not toggled a second time.
  page_->OnKeyUp(1);
  EXPECT_THAT(bench_.mails.Take(), ElementsAre("11 level 2"));
  EXPECT_THAT(ReadFrame(), ElementsAreArray(WireFrame()));
  EXPECT_FALSE(Generator().LoopbackFlag());
  SendBack(WireFrame());
  page_->Draw();
  EXPECT_EQ(Port1(), "Passed");
  EXPECT_NE(Backlight(), backlight);
}

TEST_F(SerialPortTestPageTest, AnEchoWithAnyOneByteChangedLeavesThePortFailed) {
  const uint8_t backlight = Backlight();
  Open();
  for (size_t at = 0; at < P::kFrameBytes; ++at) {
    SCOPED_TRACE(at);
    Bytes frame = ReadFrame();
    ASSERT_EQ(frame.size(), 9u);
    frame[at] ^= 0x40;
    SendBack(frame);
    EXPECT_FALSE(Generator().LoopbackFlag());
    page_->Draw();
    EXPECT_EQ(Port1(), "Failed");
    page_->OnKeyDown(1);  // the next frame
  }
  EXPECT_EQ(Backlight(), backlight);
}

TEST_F(SerialPortTestPageTest, KeysResendToggleTheBacklightAndExitGoesOnAtTheServiceRate) {
  Open();
  ReadFrame();
  struct Case {
    const char* key;
    void (P::*slot)(uint8_t);
    uint8_t pressed;
    bool sends;
  };
  const Case cases[] = {
      {"UP released", &P::OnKeyUp, 0, false},     {"DOWN pressed", &P::OnKeyDown, 1, true},
      {"DOWN released", &P::OnKeyDown, 0, false}, {"MENU pressed", &P::OnKeyMenu, 1, false},
      {"MENU released", &P::OnKeyMenu, 0, true},  {"ZOUT pressed", &P::OnKeyZoomOut, 1, false},
      {"EXIT pressed", &P::OnKeyExit, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ((*page_).*c.slot)(c.pressed);
    EXPECT_EQ(bench_.mails.Take(), c.sends ? Strings{"11 level 2"} : Strings{});
    if (c.sends) {
      EXPECT_THAT(ReadFrame(), ElementsAreArray(WireFrame()));
    }
  }
  EXPECT_TRUE(line_.Read(1, 50).empty()) << "nothing else was sent";

  const uint8_t backlight = Backlight();
  page_->OnKeyZoomOut(0);
  EXPECT_NE(Backlight(), backlight);

  const int16_t step = sequencer_->Step();
  page_->OnKeyExit(0);
  EXPECT_EQ(sequencer_->Step(), step + 1);
  const Strings mails = bench_.mails.Take();
  EXPECT_NE(std::find(mails.begin(), mails.end(), "5 {1, 17}"), mails.end()) << "the page dismisses itself";
  // Back to 115200 in step with the writes: 17 zero bytes at 250000, then
  // one at the new rate once the serial ticks have counted its delay.
  EXPECT_THAT(line_.Read(17), ElementsAreArray(Bytes(17, 0)));
  Bytes last;
  for (int tick = 0; tick < 100 && last.empty(); ++tick) {
    Ports().Tick();
    last = line_.Read(1, 20);
  }
  EXPECT_THAT(last, ElementsAre(0x00));
  EXPECT_EQ(line_.Rate(), 115200u);
}

TEST_F(SerialPortTestPageTest, WithoutADeviceForComTwoNothingIsSentAndThePortIsLeftAlone) {
  Ports().SetDevicePath(kPort, "");
  const uint8_t backlight = Backlight();
  Open();
  EXPECT_EQ(page_->PortUnderTest(), P::kNoPort);
  EXPECT_FALSE(Ports().IsOpen(kPort));
  EXPECT_EQ(Ports().Threads().BusyCount(), 0) << "no port was started";
  page_->OnKeyUp(1);
  page_->Draw();
  EXPECT_EQ(Port1(), "Failed");
  page_->Dismiss();
  EXPECT_FALSE(Ports().IsOpen(kPort));
  EXPECT_EQ(Ports().Threads().BusyCount(), 0);
  EXPECT_TRUE(line_.Read(1, 50).empty());
  EXPECT_EQ(Backlight(), backlight);
}

TEST_F(SerialPortTestPageTest, GoldenFrames) {
  Open();
  ReadFrame();
  ExpectPage("serial_port_test_failed", 0x5e3f1a2ee93301f9ull);
  SendBack(WireFrame());
  ExpectPage("serial_port_test_passed", 0x41813c8dba3e75ceull);
}

}  // namespace
