// Frames GroupManager draws, checked as golden frame hashes (a PNG of the
// frame is written beside the test program on a mismatch): a page of two
// panes under a popup, the battery banner and its blink on the tick, the
// debug overlay and the progress banner. Time comes from the manual clock;
// the blink from EventGenerator ticks stepped with it.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "foundation/debug_trace.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/sheet_fixture.h"
#include "kernel/clock.h"
#include "kernel/task.h"
#include "pages/tests_server.h"
#include "platform/can_driver.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "ui/group_manager.h"
#include "ui/page_factory.h"
#include "ui/window.h"

namespace {

const LocalizedText kPaneTitle = {{"Depth"}};
const LocalizedText kDepth = {{"12.4 ft"}};
const LocalizedText kAlarmOn = {{"Alarm On"}};
const LocalizedText kPopupTitle = {{"Shallow Water"}};
const LocalizedText kPopupText = {{"Depth below 5 ft"}};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
const WidgetDescriptor kPaneTable[] = {
    {kKindWindowTitle, 0, -1, -1, -1, -1, 0, 12, 0, 0, 0, 0, 0, &kPaneTitle, nullptr},
    {kKindLabel, 0, -1, -1, -1, -1, 0, 12, 0, 40, 60, 200, 24, &kDepth, nullptr},
    {kKindCheckBox, 1, -1, -1, -1, -1, 0, 12, 0, 40, 120, 240, 24, &kAlarmOn, nullptr},
};
const WidgetDescriptor kPopupTable[] = {
    {kKindWindowTitle, 0, -1, -1, -1, -1, 0, 12, 0, 0, 0, 0, 0, &kPopupTitle, nullptr},
    {kKindLabel, 0, -1, -1, -1, -1, 0, 12, 0, 20, 50, 260, 24, &kPopupText, nullptr},
};

// A pane of a title, a label and a check box, or (with `popup`) a centred
// 300 x 120 popup of a title and a label.
class FramePage : public Window {
 public:
  FramePage(const PageArguments& a, bool popup)
      : Window(a.key, popup ? 0 : a.position, popup ? PackSize(300, 120) : a.size, popup ? 1 : 0, a.parent, a.mutex,
               a.port, a.factory, a.language),
        popup_(popup) {
    focusable = selectable = popup ? 0 : 1;
  }
  void CreateWidgets() override {
    widgets = slots_;
    widget_count = popup_ ? 2 : 3;
    BuildWidgets(popup_ ? kPopupTable : kPaneTable);
  }

 private:
  bool popup_;
  RefPtr<Widget> slots_[3];
};

constexpr uint32_t kPane = 800;
constexpr uint32_t kPopup = 801;
constexpr uint32_t kMode = 3;
constexpr uint32_t kPage = 4;

RefPtr<Window> MakePane(const PageArguments& a) { return MakeRef<FramePage>(a, false); }
RefPtr<Window> MakePopup(const PageArguments& a) { return MakeRef<FramePage>(a, true); }

class GroupManagerFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSystemClock(&clock_);
    SetCanEnabled(0);
    RegisterBuiltinImages();
    AddPageClass({1, kPane, kPane, false, false, &MakePane});
    AddPageClass({1, kPopup, kPopup, false, false, &MakePopup});
    DataStorage::ClearGroups();
    Tests::Instance().lowBattery = 0;
    Tests::Instance().noBattery = 0;
    GroupManager::SetDebugDisplay(0);
  }
  void TearDown() override {
    Tests::Instance().lowBattery = 0;
    Tests::Instance().noBattery = 0;
    GroupManager::SetDebugDisplay(0);
    RemovePageClass(1, kPane);
    RemovePageClass(1, kPopup);
    SetSystemClock(nullptr);
  }

  // The pane over a blank pane: 480 x 280 above 480 x 200.
  void ShowTwoPanes() {
    AddWindow({1, kPane}, 0, 280);
    AddWindow({0, 0}, 280, 200);
    gm_.ShowPage(kMode, kPage);
    Settle();
  }
  static void AddWindow(std::array<uint32_t, 2> key, uint16_t y, uint16_t h) {
    const uint16_t position[2] = {0, y};
    const uint16_t size[2] = {480, h};
    const uint32_t options[4] = {0, 0, 79, 0};
    uint16_t index = 0;
    ASSERT_EQ(DataStorage::AddWindow(&kMode, &kPage, key.data(), position, size, options, &index), 0);
  }
  // Idle steps until nothing is queued or pending.
  void Settle() {
    while (!gm_.IdleStep() || gm_.RedrawPending()) {
    }
  }
  // A full frame drawn now.
  const Bitmap4& Frame() {
    gm_.RequestRedraw(2);
    Settle();
    return gm_.Surface()->target();
  }
  static void BlinkPhase(uint8_t phase) {
    if (EventGenerator::Instance().BlinkPhase() != phase) EventGenerator::Instance().ToggleBlink();
  }

  ManualClock clock_{100000};
  GroupManager gm_;
};

constexpr uint64_t kTwoPanes = 0xbb686463aa2ad956ull;
constexpr uint64_t kTwoPanesUnderPopup = 0xa32c8a525c2d39c7ull;
constexpr uint64_t kLowBattery = 0x8d7a070744d4172full;
constexpr uint64_t kNoBattery = 0x81fde7f47e7073f8ull;
constexpr uint64_t kDebugOverlay = 0xd1225ed3b137d1f1ull;
constexpr uint64_t kProgress = 0xec81a9e8252435edull;

TEST_F(GroupManagerFrames, TwoPanesThenAPopupOverThem) {
  ShowTwoPanes();
  graphics_test::ExpectFrame(gm_.Surface()->target(), "group_manager_two_panes", kTwoPanes);
  const uint32_t popup[2] = {1, kPopup};
  gm_.OpenPopup(popup);
  Settle();
  graphics_test::ExpectFrame(gm_.Surface()->target(), "group_manager_two_panes_popup", kTwoPanesUnderPopup);
  // Closed again, the page is as it was.
  gm_.ClosePopup(popup);
  Settle();
  graphics_test::ExpectFrame(gm_.Surface()->target(), "group_manager_two_panes_closed", kTwoPanes);
}

TEST_F(GroupManagerFrames, BatteryBannerByTheTestsFlags) {
  ShowTwoPanes();
  BlinkPhase(1);
  struct Case {
    uint8_t warning;
    uint8_t no_battery;
    const char* name;
    uint64_t golden;
  };
  const Case cases[] = {
      {1, 0, "group_manager_low_battery", kLowBattery},
      {1, 1, "group_manager_no_battery", kNoBattery},
      {0, 1, "group_manager_battery_fine", kTwoPanes},
  };
  for (const Case& c : cases) {
    Tests::Instance().lowBattery = c.warning;
    Tests::Instance().noBattery = c.no_battery;
    graphics_test::ExpectFrame(Frame(), c.name, c.golden);
  }
}

// EventGenerator ticks every 5 ms: the blink is on for 161 ticks and off for
// 81. A periodic timer mail every 100 ms asks for a level-0 redraw, whose
// 200 ms frame timer the test fires as EventGenerator would; every frame
// redraws both panes (which wipes a banner drawn before) and shows the
// banner exactly in blink phase 1.
TEST_F(GroupManagerFrames, TheBatteryBannerBlinksWithThePhase) {
  ShowTwoPanes();
  Tests::Instance().lowBattery = 1;
  BlinkPhase(0);
  uint32_t frames = gm_.FramesDrawn();
  int timer_started = -1;
  uint16_t tag = GroupManager::kNone;
  std::string seen;  // one letter a frame: B banner, - none
  for (int tick = 0; tick < 1200; ++tick) {  // 6 s
    clock_.Advance(5);
    EventGenerator::Instance().OnTick();
    if (tick % 20 == 0) gm_.Dispatch(PeriodicTimerMail(100));
    if (gm_.FrameTag() != tag) {
      tag = gm_.FrameTag();
      timer_started = tick;
    }
    if (tag != GroupManager::kNone && tick - timer_started == 40) gm_.Dispatch(TimerExpiredMail(tag));
    gm_.IdleStep();
    if (gm_.FramesDrawn() == frames) continue;
    frames = gm_.FramesDrawn();
    const bool banner = EventGenerator::Instance().BlinkPhase() == 1;
    seen += banner ? 'B' : '-';
    EXPECT_EQ(graphics_test::FrameHash(gm_.Surface()->target()), banner ? kLowBattery : kTwoPanes) << "tick " << tick;
  }
  // A frame every 300 ms (the timer's 200 ms from the next periodic mail);
  // the 1210 ms blink cycle shows the banner in three frames of four.
  EXPECT_EQ(seen, "-BBB-BBB-BBB-BBB-BBB");
}

TEST_F(GroupManagerFrames, DebugOverlayWithTraceLinesAndTaskTimes) {
  ShowTwoPanes();
  DebugTrace::Clear();
  for (int i = 0; i < 22; ++i) DbgPrintf("trace line %d", i);  // the newest 20 show
  // Task times: a snapshot of 300 ms for slot 3, 200 ms for slot 7 and
  // 501 ms for slot 0 ("IRQ", the one name without kernel tasks), taken as
  // the window passes a second.
  clock_.Advance(100000);
  Kernel::SampleTaskTime(1);
  clock_.Advance(300);
  Kernel::SampleTaskTime(3);
  clock_.Advance(200);
  Kernel::SampleTaskTime(7);
  clock_.Advance(501);
  Kernel::SampleTaskTime(0);
  GroupManager::SetDebugDisplay(1);
  graphics_test::ExpectFrame(Frame(), "group_manager_debug_overlay", kDebugOverlay);
  GroupManager::SetDebugDisplay(0);
  graphics_test::ExpectFrame(Frame(), "group_manager_debug_overlay_off", kTwoPanes);
  DebugTrace::Clear();
}

TEST_F(GroupManagerFrames, ProgressBannerOverThePage) {
  ShowTwoPanes();
  gm_.SetProgressText(String("Updating software"));
  gm_.ShowProgress(500, 0);
  graphics_test::ExpectFrame(Frame(), "group_manager_progress", kProgress);
}

}  // namespace
