// GroupManager driven by hand: mails dispatched one at a time, idle steps,
// timer mails injected, on the manual clock. Pages are recorder windows made
// through added page-factory rows; what each receives is read back as
// draw events ("41", "42", "43", "44") and notices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "foundation/stream_records.h"
#include "graphics/display_api.h"
#include "graphics/drawing_context.h"
#include "kernel/clock.h"
#include "pages/tests_server.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/group_manager_proxy.h"
#include "ui/key_server.h"
#include "ui/menu_server.h"
#include "ui/page_factory.h"
#include "ui/window.h"

namespace {

// Drives the manager by hand and checks, in order, what its windows were told. Recorder windows
// and the manager's key overrides append to one global log, so draws, notices and keys form a
// single sequence. The fixture installs recorder rows for groups 1 to 3 and empties the stored
// groups before each test, so a test stores its panes first and shows the page afterwards. Redraws
// and queued mails usually wait for an idle step, and time moves only when a test advances the
// clock.
std::vector<std::string> g_log;

// A page that logs its draw events and notices under its key's id. Ids
// 1..9 are focusable and selectable panes; 50..59 popups; 60 is opaque;
// 70 refuses to be made.
class Recorder : public Window {
 public:
  explicit Recorder(const PageArguments& a)
      : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language), id_(a.key[1]) {
    // Ids from 10 up, such as the 20 and 21 of the focus tests, are neither focusable nor
    // selectable.
    focusable = selectable = id_ < 10;
    opaque = id_ == 60;
    // The factory still returns an object for 70; the flag marks it as refused, so the manager can
    // find out only after making it.
    available = id_ != 70;
  }
  void Refresh() override {
    // The order decides: help wins over selection, and selection over focus. Below those, 41 is a
    // pane that is not current, 44 a current one without focus, 43 an active one drawn partially
    // and 42 an active one drawn in full. The current pane under a popup therefore logs 44 while
    // the popup logs 42.
    std::string event = help_shown ? (partial ? "46" : "45")
                        : selecting ? (blink_on ? "47" : "48")
                        : !current  ? "41"
                        : !active   ? "44"
                        : partial   ? "43"
                                    : "42";
    g_log.push_back(std::to_string(id_) + ":" + event);
  }
  void OnBecomeActive() override { g_log.push_back(std::to_string(id_) + ":50"); }
  void OnActivate() override { g_log.push_back(std::to_string(id_) + ":act"); }

 private:
  uint32_t id_;
};

// Serves all the added factory rows, so one class plays panes, popups and alarms and only the key
// tells them apart.
RefPtr<Window> MakeRecorder(const PageArguments& a) { return MakeRef<Recorder>(a); }

// Records the keys that reach the key seam.
class TestManager : public GroupManager {
 public:
  // The key overrides do not call the base class, so a key ends here once it leaves the queue.
  void OnKeyDown(uint32_t key) override { g_log.push_back("down " + std::to_string(key)); }
  void OnKeyUp(uint32_t key) override { g_log.push_back("up " + std::to_string(key)); }
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// This page stays empty even after the default layout is written, which the empty-page test relies
// on.
constexpr uint32_t kMode = 3;
constexpr uint32_t kPage = 4;

class GroupManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSystemClock(&clock_);
    // A row covers one group and a range of ids, here 1 to 99; removal names the group and the
    // first id.
    AddPageClass({1, 1, 99, false, false, MakeRecorder});
    AddPageClass({2, 1, 99, false, false, MakeRecorder});
    AddPageClass({3, 1, 99, false, false, MakeRecorder});
    DataStorage::ClearGroups();
    MenuServer::ClearRegistered();
    g_log.clear();
  }
  void TearDown() override {
    // The rows and the clock pointer outlive the test while the clock is a member of the fixture,
    // so both must be undone here.
    RemovePageClass(1, 1);
    RemovePageClass(2, 1);
    RemovePageClass(3, 1);
    SetSystemClock(nullptr);
  }
  // Only stores the pane; nothing is on screen until the page is shown. Panes are indexed from 0
  // in the order they are added, and that is the index the active window refers to. With the
  // default width of 240, panes at x 0 and 240 sit side by side.
  static void AddPane(uint32_t id, uint16_t x = 0, uint16_t w = 240) {
    const uint32_t key[2] = {1, id};
    const uint16_t position[2] = {x, 0};
    const uint16_t size[2] = {w, 480};
    const uint32_t options[4] = {0, 0, 79, 0};
    uint16_t index = 0;
    ASSERT_EQ(DataStorage::AddWindow(&kMode, &kPage, key, position, size, options, &index), 0);
  }
  void Show() {
    gm_.ShowPage(kMode, kPage);
    // An idle step returns false after handling a queued mail and true once none is left, even if
    // it drew a frame. Clearing the log afterwards keeps the activation and first draw out of
    // later expectations.
    while (!gm_.IdleStep()) {
    }
    g_log.clear();
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    // Swapping leaves the log empty, so the next check sees only what happened since this one.
    out.swap(g_log);
    return out;
  }
  // Lets a key be written inline where a pointer is wanted. The pointer keeps its values until the
  // eighth later call takes the same slot, so it suits immediate use and not keeping.
  static const uint32_t* Key(uint32_t group, uint32_t id) {
    static uint32_t keys[8][2];
    static int next = 0;
    uint32_t* k = keys[next++ % 8];
    k[0] = group;
    k[1] = id;
    return k;
  }

  ManualClock clock_{1000};
  TestManager gm_;
};

TEST_F(GroupManagerTest, AStoredPageIsBuiltInOrderWithItsStoredActiveIndex) {
  AddPane(1, 0);
  AddPane(2, 240);
  DataStorage::SetActiveWindow(&kMode, &kPage, 1);
  gm_.ShowPage(kMode, kPage);
  ASSERT_EQ(gm_.BaseCount(), 2);
  EXPECT_EQ(gm_.Base(0).id, 1u);
  EXPECT_EQ(gm_.Base(1).id, 2u);
  EXPECT_EQ(gm_.Base(1).x, 240);
  EXPECT_EQ(gm_.ActiveIndex(), 1);
  EXPECT_EQ(gm_.GetActiveWindowIndex(), 1);
  // Each pane is activated in order, then the active one is announced.
  EXPECT_EQ(Take(), (std::vector<std::string>{"1:act", "2:act", "2:50"}));
  // Showing the page left a level 2 request, which the next idle step draws without waiting for a
  // timer mail.
  EXPECT_EQ(gm_.PendingLevel(), 2);
  EXPECT_TRUE(gm_.IdleStep());
  EXPECT_EQ(Take(), (std::vector<std::string>{"1:41", "2:42"}));
  EXPECT_EQ(gm_.FramesDrawn(), 1u);
}

TEST_F(GroupManagerTest, WithoutAUsableActiveIndexTheFirstFocusablePaneIsStored) {
  AddPane(20);  // not focusable
  AddPane(2);
  // Index 7 is past the two stored panes. The search for a replacement skips id 20 at index 0 and
  // settles on index 1, which is also written back to storage.
  DataStorage::SetActiveWindow(&kMode, &kPage, 7);
  gm_.ShowPage(kMode, kPage);
  EXPECT_EQ(gm_.ActiveIndex(), 1);
  uint16_t stored = 0;
  ASSERT_EQ(DataStorage::GetActiveWindow(&kMode, &kPage, &stored), 0);
  EXPECT_EQ(stored, 1);
}

TEST_F(GroupManagerTest, AnEmptyPageAsksForOneRewriteAndGivesUp) {
  const uint32_t stray = 9;
  DataStorage::SetGroup(&stray, nullptr, 5);
  gm_.ShowPage(kMode, kPage);
  // The default layout was written from scratch: the stray group is gone.
  uint16_t position = 0;
  EXPECT_NE(DataStorage::GetGroupPosition(&stray, &position), 0);
  const uint32_t sonar = 2;
  EXPECT_EQ(DataStorage::GetGroupPosition(&sonar, &position), 0);
  // The default layout holds no window for this mode and page, so the second try comes up empty
  // too; stopping there keeps ShowPage from rewriting for ever.
  EXPECT_EQ(gm_.BaseCount(), 0);
  EXPECT_EQ(gm_.BuiltOnce(), 0);
}

TEST_F(GroupManagerTest, KeysAreDroppedWithoutBaseWindowsAndTimersAreQueued) {
  gm_.Dispatch(KeyMail(kKeyDownMail, 0, 3));
  gm_.Dispatch(KeyMail(kKeyUpMail, 0, 3));
  gm_.Dispatch(TimerExpiredMail(77));
  EXPECT_EQ(gm_.QueuedCount(), 1);
  // Ids 25 and 26 and the pointer mail do nothing.
  gm_.Dispatch(Mail(kComponentGroupManager, 25));
  gm_.Dispatch(Mail(kComponentGroupManager, 26));
  gm_.Dispatch(PointerMail(0, 1, 5, 5));
  EXPECT_EQ(gm_.QueuedCount(), 1);
  // The first step takes the queued timer mail and so returns false; the second finds nothing to
  // do.
  EXPECT_FALSE(gm_.IdleStep());
  EXPECT_TRUE(gm_.IdleStep());
  EXPECT_TRUE(Take().empty());
}

TEST_F(GroupManagerTest, QueuedKeysReachTheSeamOnePerIdleStepWithTheRedrawBetween) {
  AddPane(1);
  Show();
  gm_.Dispatch(KeyMail(kKeyDownMail, 0, 6));
  gm_.Dispatch(KeyMail(kKeyUpMail, 0, 6));
  gm_.Dispatch(RequestRedrawMail(2));
  EXPECT_EQ(gm_.QueuedCount(), 2);
  // Level 2 does not wait for the queue: the step draws first, then hands over one key and leaves
  // the key-up for the next step.
  EXPECT_FALSE(gm_.IdleStep());
  EXPECT_EQ(Take(), (std::vector<std::string>{"1:43", "down 6"}));
  gm_.Dispatch(RequestRedrawMail(1));
  // Level 1 waits while a key is queued.
  EXPECT_FALSE(gm_.IdleStep());
  EXPECT_EQ(Take(), (std::vector<std::string>{"up 6"}));
  EXPECT_TRUE(gm_.IdleStep());
  EXPECT_EQ(Take(), (std::vector<std::string>{"1:43"}));
}

TEST_F(GroupManagerTest, LevelZeroDrawsOnItsTimerMailAndABurstGivesOneFrame) {
  AddPane(1);
  AddPane(2, 240);
  Show();
  const uint32_t frames = gm_.FramesDrawn();
  // The first request takes the counter's present value as its tag. The 99 that follow find a
  // redraw pending and keep it, so one timer mail answers all 100.
  const uint16_t tag = gm_.FrameCounter();
  for (int i = 0; i < 100; ++i) gm_.Dispatch(RequestRedrawMail(0));
  EXPECT_EQ(gm_.FrameTag(), tag);
  EXPECT_TRUE(gm_.IdleStep());
  EXPECT_EQ(gm_.FramesDrawn(), frames);
  gm_.Dispatch(TimerExpiredMail(tag));
  // Dispatch only queued the timer mail; the frame is drawn when this step takes it, hence the
  // false result.
  EXPECT_FALSE(gm_.IdleStep());
  EXPECT_EQ(gm_.FramesDrawn(), frames + 1);
  EXPECT_EQ(gm_.RedrawPending(), 0);
  // A stale tag draws nothing.
  gm_.Dispatch(TimerExpiredMail(tag));
  EXPECT_FALSE(gm_.IdleStep());
  EXPECT_EQ(gm_.FramesDrawn(), frames + 1);
}

TEST_F(GroupManagerTest, LevelOneWithTwoPopupsBecomesLevelZero) {
  AddPane(1);
  Show();
  gm_.OpenPopup(Key(1, 50));
  gm_.OpenPopup(Key(1, 51));
  // Works off the redraw that opening the popups asked for, so the level read below belongs to the
  // new request alone.
  gm_.IdleStep();
  gm_.RequestRedraw(1);
  EXPECT_EQ(gm_.PendingLevel(), 0);
}

TEST_F(GroupManagerTest, TheFrameCounterWrapsAfter65534) {
  uint16_t last = 0;
  // NextFrame returns the value before advancing: the first call gives 0 and the 65535th gives
  // 65534, after which the counter is back at 0. The value 65535 is not handed out.
  for (int i = 0; i < 65535; ++i) last = gm_.NextFrame();
  EXPECT_EQ(last, 65534);
  EXPECT_EQ(gm_.FrameCounter(), 0);
}

TEST_F(GroupManagerTest, TheIdleScreenIsRepaintedAfter500ms) {
  AddPane(1);
  Show();
  const uint32_t frames = gm_.FramesDrawn();
  // The interval counts from the frame Show drew at 1000, so 1499 is still too early and 1500 is
  // due.
  clock_.Advance(499);
  EXPECT_TRUE(gm_.IdleStep());
  EXPECT_EQ(gm_.FramesDrawn(), frames);
  clock_.Advance(1);
  EXPECT_TRUE(gm_.IdleStep());
  EXPECT_EQ(gm_.FramesDrawn(), frames + 1);
}

// Popup(0) is the bottom of the stack. An alarm, here group 2, stays on top: 50 is opened later
// but lands at index 0 and the alarm moves to 1. A second alarm takes the first one's place
// instead of stacking on it.
TEST_F(GroupManagerTest, PopupsStackWithTheAlarmRules) {
  AddPane(1);
  Show();
  gm_.OpenPopup(Key(2, 1));   // alarm
  gm_.OpenPopup(Key(1, 50));  // goes under it
  ASSERT_EQ(gm_.PopupCount(), 2);
  EXPECT_EQ(gm_.Popup(0).id, 50u);
  EXPECT_EQ(gm_.Popup(1).group, 2u);
  gm_.OpenPopup(Key(2, 2));  // replaces the alarm popup
  ASSERT_EQ(gm_.PopupCount(), 2);
  EXPECT_EQ(gm_.Popup(1).id, 2u);
  // A popup whose page cannot be made is removed again.
  gm_.OpenPopup(Key(1, 70));
  EXPECT_EQ(gm_.PopupCount(), 2);
  gm_.ClosePopup(Key(2, 2));
  EXPECT_EQ(gm_.PopupCount(), 1);
  // Closing a key that is not open leaves the stack alone.
  gm_.ClosePopup(Key(9, 9));
  EXPECT_EQ(gm_.PopupCount(), 1);
}

TEST_F(GroupManagerTest, TheSixteenthPopupIsRefusedWithARedraw) {
  AddPane(1);
  Show();
  // Ids 50 to 54 come round three times, so popups with equal keys stack as separate entries.
  for (uint32_t i = 0; i < 15; ++i) gm_.OpenPopup(Key(1, 50 + i % 5));
  ASSERT_EQ(gm_.PopupCount(), 15);
  // Draws off the requests left by opening, so the level 2 request seen below can only come from
  // the refused popup.
  while (!gm_.IdleStep()) {
  }
  gm_.IdleStep();
  EXPECT_EQ(gm_.RedrawPending(), 0);
  gm_.OpenPopup(Key(1, 50));
  EXPECT_EQ(gm_.PopupCount(), 15);
  EXPECT_EQ(gm_.PendingLevel(), 2);
  EXPECT_EQ(gm_.RedrawPending(), 1);
}

TEST_F(GroupManagerTest, CloseAllPopupsAsksForNoRedrawAndModeSixRefusesTwoKeys) {
  AddPane(1);
  Show();
  gm_.OpenPopup(Key(1, 50));
  // Opening asked for a redraw; without this step it would still be pending and hide whether
  // closing adds one.
  gm_.IdleStep();
  gm_.CloseAllPopups();
  EXPECT_EQ(gm_.PopupCount(), 0);
  EXPECT_EQ(gm_.RedrawPending(), 0);
  gm_.SetCurrent(6, 0);
  // With a recorder registered for this key, the refusal must come from mode 6 and not from a page
  // that cannot be made.
  AddPageClass({1, 13, 13, false, false, MakeRecorder});
  gm_.OpenPopup(Key(1, 13));
  EXPECT_EQ(gm_.PopupCount(), 0);
  RemovePageClass(1, 13);
}

TEST_F(GroupManagerTest, DrawingPanesUnderPopups) {
  AddPane(1);
  AddPane(2, 240);
  Show();
  gm_.OpenPopup(Key(1, 50));
  gm_.IdleStep();
  // The active pane is drawn without focus under the popup, which is drawn
  // as the active one.
  EXPECT_EQ(Take(), (std::vector<std::string>{"50:act", "2:41", "1:44", "50:42"}));
  gm_.OpenPopup(Key(1, 60));  // opaque
  gm_.IdleStep();
  // An opaque popup covers everything below, so neither the panes nor popup 50 is drawn, and the
  // panes are marked hidden.
  EXPECT_EQ(Take(), (std::vector<std::string>{"60:act", "60:42"}));
  EXPECT_TRUE(gm_.Base(0).handle->window->hidden);
}

TEST_F(GroupManagerTest, InvalidatingTheTopPopupDrawsItAloneAtOnce) {
  AddPane(1);
  Show();
  gm_.OpenPopup(Key(1, 50));
  gm_.OpenPopup(Key(1, 51));
  gm_.IdleStep();
  Take();
  const uint32_t frames = gm_.FramesDrawn();
  // The frame is drawn inside this call, with no idle step. The window is named by its handle's id
  // and not by its page key.
  gm_.InvalidateWindow(gm_.Popup(1).handle->id, 2);
  EXPECT_EQ(gm_.FramesDrawn(), frames + 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"51:42"}));
  EXPECT_EQ(gm_.PendingLevel(), 0);
}

TEST_F(GroupManagerTest, APopupWithoutAWindowIsRemovedWhileDrawing) {
  AddPane(1);
  Show();
  // An empty handle must not leave a popup behind.
  gm_.OpenPopupWindow(Key(1, 50), CountedPtr<Window>(RefPtr<Window>()), WindowId(), 0);
  EXPECT_EQ(gm_.PopupCount(), 0);
  gm_.OpenPopup(Key(1, 50));
  // Popup gives a const slot, so the cast is needed to take the window away from an open popup.
  // The next draw then finds the empty slot and removes it.
  const_cast<GroupManagerWindowSlot&>(gm_.Popup(0)).handle->window = CountedPtr<Window>(RefPtr<Window>());
  gm_.IdleStep();
  EXPECT_EQ(gm_.PopupCount(), 0);
}

TEST_F(GroupManagerTest, CycleActiveWindowWithTwoOneAndNoFocusablePanes) {
  struct Case {
    std::vector<uint32_t> panes;
    uint16_t active_after;
    int beeps;
  };
  // With panes 1 and 2 the focus moves from index 0 to 1 silently. With only pane 1 focusable it
  // stays at 0 and beeps, and with none focusable there is no active index and it beeps as well.
  const Case cases[] = {{{1, 2}, 1, 0}, {{1, 20}, 0, 1}, {{20, 21}, GroupManager::kNone, 1}};
  for (const Case& c : cases) {
    DataStorage::ClearGroups();
    // A fresh manager for each case starts the beep count and the menu server state over.
    TestManager gm;
    uint16_t x = 0;
    for (uint32_t id : c.panes) AddPane(id, x += 100);
    gm.ShowPage(kMode, kPage);
    gm.CycleActiveWindow();
    EXPECT_EQ(gm.ActiveIndex(), c.active_after);
    EXPECT_EQ(gm.beeps, c.beeps);
  }
}

TEST_F(GroupManagerTest, RestartRegistersTheCustomizeRowOnlyWhenAllThreeHold) {
  struct Case {
    uint8_t record_a;
    bool selectable;
    bool menu_server;
    bool registered;
  };
  const Case cases[] = {{0, true, true, true}, {1, true, true, false}, {0, false, true, false}, {0, true, false, false}};
  for (const Case& c : cases) {
    DataStorage::ClearGroups();
    SettingsStream stream;
    SonarLayoutSettings record{};
    record.a = c.record_a;
    stream << record;
    const uint32_t item = 26;
    DataStorage::WriteField(&item, 0, &stream);
    AddPane(c.selectable ? 1 : 20);
    TestManager gm;
    // The manager learns from this notice that the menu server is up, so it must come before
    // Restart.
    if (c.menu_server) gm.Dispatch(ProviderNotice(kProviderChanged, kComponentMenuServer, {1, 1}, {1, 0}));
    gm.ShowPage(kMode, kPage);
    // Drops the rows that showing the page may have registered, so those found later come from
    // Restart. The stale row shares group 4 with the wanted one and differs by id; it must vanish
    // even in the cases that register nothing.
    MenuServer::ClearRegistered();
    const uint32_t stale[2] = {4, 5};
    MenuServer::RegisterWindow(stale, 1);
    gm.Restart();
    bool found = false;
    RefPtr<MenuEntry> row;
    for (MenuServer::NextEntry(&row, nullptr); row; MenuServer::NextEntry(&row, row)) {
      EXPECT_NE(row->id, 5u) << "the list is cleared first";
      found |= row->group == 4 && row->id == 17 && row->priority == 32767;
    }
    EXPECT_EQ(found, c.registered) << int(c.record_a) << c.selectable << c.menu_server;
  }
  const uint32_t item = 26;
  // SetUp empties the groups but not the items, so the record would otherwise carry over into
  // later tests.
  DataStorage::DeleteItem(&item);
}

TEST_F(GroupManagerTest, SetupColoursSetsItsFifteenPairs) {
  gm_.SetupColours();
  ASSERT_TRUE(gm_.Port());
  DrawingContext* context = gm_.Port()->context();
  ASSERT_NE(context, nullptr);
  const int32_t pairs[15][2] = {{7, 1}, {6, 2},  {9, 3},   {8, 4},   {5, 6},   {11, 10}, {10, 9}, {1, 7},
                                {2, 5}, {3, 15}, {4, 16}, {12, 13}, {13, 14}, {14, 17}, {15, 18}};
  uint8_t actual[15];
  for (int i = 0; i < 15; ++i) actual[i] = context->colour(pairs[i][0]);
  // Each logical colour resolved through the spare register 17.
  for (int i = 0; i < 15; ++i) {
    // For the pair {7, 1}, register 7 must hold what register 17 holds once logical colour 1 is
    // set there. No expected device value has to be written down, and 17 is free to overwrite
    // because no pair sets it.
    gm_.Port()->SetColour(17, pairs[i][1]);
    EXPECT_EQ(actual[i], context->colour(17)) << pairs[i][0];
  }
}

TEST(GroupManagerSettings, StoredSettingsAndTheirDefaults) {
  const uint32_t help_item = 44, layout_item = 64;
  DataStorage::DeleteItem(&help_item);
  DataStorage::DeleteItem(&layout_item);
  uint8_t help = 0;
  GroupManagerProxy::GetPopupHelp(&help);
  EXPECT_EQ(help, 1);
  uint16_t fields = 0;
  DataStorage::GetItemFieldCount(&help_item, &fields);
  // Reading the missing item stored its default, so the item now exists with one field.
  EXPECT_EQ(fields, 1);
  // 11 and -1 lie outside the accepted languages and read as 0, while 3 is kept. The second read
  // must agree with the first. The output starts at 99 so that a getter that leaves it untouched
  // fails.
  for (int32_t stored : {11, -1, 3}) {
    SettingsStream stream;
    WriteEnum16(stream, stored);
    DataStorage::WriteField(&layout_item, 0, &stream);
    uint32_t language = 99;
    GroupManagerProxy::GetLayoutSet(&language);
    const uint32_t expected = stored == 3 ? 3 : 0;
    EXPECT_EQ(language, expected) << stored;
    uint32_t again = 99;
    GroupManagerProxy::GetLayoutSet(&again);
    EXPECT_EQ(again, expected);
  }
  DataStorage::DeleteItem(&layout_item);
  uint32_t language = 99;
  GroupManagerProxy::GetLayoutSet(&language);
  EXPECT_EQ(language, 0u);
  DataStorage::DeleteItem(&help_item);
  DataStorage::DeleteItem(&layout_item);
}

}  // namespace
