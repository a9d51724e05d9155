// The event dispatcher and the default keys: draw flags, the focus walk, ENT
// and EXIT with edit mode, the page keys, resize mode and key sequences.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "build_settings.h"
#include "graphics/sheet_fixture.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "ui/group_manager.h"
#include "ui/menu_server.h"
#include "ui/resize_mode.h"
#include "ui/window_fixture.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/label.h"
#include "widgets/push_button.h"
#include "widgets/radio_button.h"

namespace {

using Strings = std::vector<std::string>;
using ui_test::Key;
using ui_test::TestWindow;
using ui_test::WindowBench;

constexpr uint32_t kPress = 0;    // add to a key's press code
constexpr uint32_t kRelease = 1;  // ... for its release

// A window that notes the partial flag while it refreshes.
class PartialProbe : public TestWindow {
 public:
  using TestWindow::TestWindow;
  // Notes the flag before the base class draws. It has to be read here because it is 0 again once
  // the event has been handled.
  void Refresh() override {
    refreshes.push_back(partial);
    TestWindow::Refresh();
  }
  std::vector<uint8_t> refreshes;
};

class KeysTest : public ::testing::Test {
 protected:
  // These three are shared by the whole program, so a resize mode or a menu left by one test would
  // change how the next one handles its keys.
  void SetUp() override {
    resizeMode = 0;
    MenuServer::ClearStack();
    MenuServer::ClearRegistered();
  }

  RefPtr<TestWindow> Make(Key key) { return bench_.Make(key, 0, 0, 480, 480); }

  // n widgets of class W in a row, 60 pixels apart, in the window's slots.
  template <class W>
  W& Put(TestWindow& window, int index) {
    // Index 0 is placed at x 10, index 3 at 10 + 60 * 3 = 190. The widgets are 50 wide, so they do
    // not overlap.
    RefPtr<W> widget = MakeRef<W>(Point{static_cast<int16_t>(10 + 60 * index), 10}, PackSize(50, 20), *bench_.port);
    window.slots[index] = widget;
    window.widgets = window.slots;
    // The count only grows, so the widgets can be put in any order and a slot passed over stays
    // null but counted.
    if (window.widget_count <= index) window.widget_count = static_cast<int16_t>(index + 1);
    return *widget;
  }

  // A row of links: widget i's right neighbour is right[i] (left the reverse
  // is not set).
  static void LinkRight(TestWindow& window, std::initializer_list<int16_t> right) {
    // Rows begin as zeros, which would name widget 0 as a neighbour in each direction. Every
    // widget a test walks from therefore needs an entry in the list.
    window.UseNavigation();
    int16_t i = 0;
    for (int16_t next : right) window.SetNavigation(i++, -1, -1, -1, next);
  }

  void Tap(TestWindow& window, uint32_t press_code) {
    window.HandleEvent(press_code + kPress, 0, 0);
    window.HandleEvent(press_code + kRelease, 0, 0);
  }

  Strings Mails() { return bench_.mails.Take(); }

  // Page {2, 9} on show, stored as two windows of the classes `a` and `b`
  // side by side with the border at x 240.
  void ShowSplitPage(uint32_t a, uint32_t b) {
    // Without this, a second call in the same test would add two more windows to the stored page.
    DataStorage::DeletePage(&kSplitGroup, &kSplitPage);
    const uint32_t options[4] = {0, 0, 79, 0};
    const uint16_t size[2] = {240, 480};
    uint16_t index = 0;
    const uint32_t ids[2] = {a, b};
    for (uint16_t i = 0; i < 2; ++i) {
      const uint32_t key[2] = {0, ids[i]};
      // The first window starts at x 0 and the second at 240, each 240 wide, so together they fill
      // the screen.
      const uint16_t position[2] = {static_cast<uint16_t>(240 * i), 0};
      DataStorage::AddWindow(&kSplitGroup, &kSplitPage, key, position, size, options, &index);
    }
    // Makes the page the current one, which is how a resize key finds the windows it has to
    // change.
    manager_.SetCurrent(kSplitGroup, kSplitPage);
  }
  // Reads a window back from storage as position and size, for example "240,0 240x480" for the
  // second one before any move.
  std::string StoredWindow(int16_t index) const {
    uint32_t key[2], options[4];
    uint16_t position[2], size[2];
    DataStorage::GetWindow(&kSplitGroup, &kSplitPage, index, key, position, size, options);
    return std::to_string(position[0]) + "," + std::to_string(position[1]) + " " + std::to_string(size[0]) + "x" +
           std::to_string(size[1]);
  }

  static constexpr uint32_t kSplitGroup = 2;
  static constexpr uint32_t kSplitPage = 9;
  WindowBench bench_;
  GroupManager manager_;  // the page on show
};

TEST_F(KeysTest, DrawEventsSetTheFlagsAndRefresh) {
  struct Case {
    uint32_t event;
    uint8_t active, current, help, selecting, blink, partial_during;
  };
  // Events 43 and 46 set the same flags as 42 and 45 but refresh with partial set. 47 and 48
  // differ only in the blink.
  const Case cases[] = {
      {41, 0, 0, 0, 0, 0, 0}, {42, 1, 1, 0, 0, 0, 0}, {43, 1, 1, 0, 0, 0, 1}, {44, 0, 1, 0, 0, 0, 0},
      {45, 1, 1, 1, 0, 0, 0}, {46, 1, 1, 1, 0, 0, 1}, {47, 1, 1, 0, 1, 1, 0}, {48, 1, 1, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    RefPtr<PartialProbe> window =
        MakeRef<PartialProbe>(ui_test::Key{1, 5}, 0, 0, 100, 100, 0, &bench_.mutex, bench_.port);
    // Starts hidden, so the check below proves that each draw event shows the window again.
    window->hidden = 1;
    window->HandleEvent(c.event, 0, 0);
    // Comparing the whole list also proves that there was exactly one refresh.
    EXPECT_EQ(window->refreshes, std::vector<uint8_t>{c.partial_during});
    EXPECT_EQ(window->partial, 0);
    EXPECT_EQ(window->hidden, 0);
    EXPECT_EQ(window->active, c.active);
    EXPECT_EQ(window->current, c.current);
    EXPECT_EQ(window->help_shown, c.help);
    EXPECT_EQ(window->selecting, c.selecting);
    EXPECT_EQ(window->blink_on, c.blink);
  }
}

TEST_F(KeysTest, HideIgnoredEventsAndSettingsChanges) {
  RefPtr<PartialProbe> window = MakeRef<PartialProbe>(ui_test::Key{1, 5}, 0, 0, 100, 100, 0, &bench_.mutex, bench_.port);
  window->HandleEvent(42, 0, 0);
  window->HandleEvent(49, 0, 0);
  EXPECT_EQ(window->hidden, 1);
  EXPECT_EQ(window->refreshes.size(), 1u) << "hiding draws nothing";
  // The window is hidden and active at this point, so an event that was wrongly handled would show
  // up as a changed flag, a refresh, a call or a mail.
  for (uint32_t event : {29u, 30u, 35u, 40u, 52u, 60u, 1000u}) window->HandleEvent(event, 0, 0);
  EXPECT_EQ(window->hidden, 1);
  EXPECT_EQ(window->active, 1);
  EXPECT_EQ(window->refreshes.size(), 1u);
  EXPECT_TRUE(window->TakeCalls().empty());
  EXPECT_TRUE(Mails().empty());
  // Event 51 calls the same slot as an activation, even while the window is hidden.
  window->HandleEvent(51, 0, 0);
  EXPECT_EQ(window->TakeCalls(), Strings{"activate"});
}

TEST_F(KeysTest, AnnouncedWindowOffersTheResizeRowOnlyWhenTheSplitCanMove) {
  ShowSplitPage(1000, 1001);
  RefPtr<TestWindow> full = Make({0, 1000});
  full->HandleEvent(kEventAnnounceActive, 0, 0);
  EXPECT_EQ(full->TakeCalls(), Strings{"become active"});
  EXPECT_EQ(MenuServer::RegisteredCount(), 0) << "a full-screen pane";
  // The stored page is the same as for the full window above, so the difference lies in the
  // window's own size: half the screen leaves a border that can move.
  RefPtr<TestWindow> half = bench_.Make({0, 1001}, 240, 0, 240, 480);
  half->HandleEvent(kEventAnnounceActive, 0, 0);
  ASSERT_EQ(MenuServer::RegisteredCount(), 1);
  RefPtr<MenuEntry> row;
  MenuServer::NextEntry(&row, nullptr);
  EXPECT_EQ(row->group, 4u);
  EXPECT_EQ(row->id, 12u);
  EXPECT_EQ(row->priority, 210);
}

TEST_F(KeysTest, WithoutNavigationAnArrowBeepsOncePerPress) {
  RefPtr<TestWindow> window = Make({1, 5});
  window->HandleEvent(kEventUpPress, 0, 0);
  window->HandleEvent(kEventDownPress, 0, 0);
  window->HandleEvent(kEventLeftPress, 0, 0);
  // Three presses of different arrows give one beep, because they share a latch that the first one
  // sets. The release further down clears it, so the next press beeps again.
  EXPECT_EQ(Mails(), Strings{"13"});
  window->HandleEvent(kEventLeftPress + kRelease, 0, 0);
  window->HandleEvent(kEventRightPress, 0, 0);
  EXPECT_EQ(Mails(), Strings{"13"});
}

TEST_F(KeysTest, FocusWalksPastInvisibleWidgets) {
  RefPtr<TestWindow> window = Make({1, 5});
  for (int i = 0; i < 3; ++i) Put<CheckBox>(*window, i);
  // Widget 1 is invisible, so one press has to go from 0 through 1 to 2.
  LinkRight(*window, {1, 2, -1});
  window->slots[1]->visible = 0;
  auto& first = static_cast<Control&>(*window->slots[0]);
  auto& third = static_cast<Control&>(*window->slots[2]);
  first.focused = 1;
  window->HandleEvent(kEventRightPress, 0, 0);
  EXPECT_EQ(window->focus, 2);
  EXPECT_EQ(first.focused, 0);
  EXPECT_EQ(third.focused, 1);
  // The walk asks for a single redraw, however many widgets it passes.
  EXPECT_EQ(Mails(), Strings{"23 #0 level 2"});
  window->HandleEvent(kEventRightPress, 0, 0);
  EXPECT_EQ(Mails(), Strings{"13"}) << "no right neighbour: one beep";
  EXPECT_EQ(window->focus, 2);
}

TEST_F(KeysTest, FocusWalkEndings) {
  struct Case {
    const char* name;
    std::initializer_list<int16_t> right;  // right neighbours of widgets 0..3
    std::initializer_list<int> invisible;
    Strings mails;
  };
  // The walk has to end for any table. In the loop 0, 1, 2, 3, 1 it never meets a visible widget
  // and must give up with a beep. In 1, 2, 0 it comes back to where it began, which is no failure
  // and stays silent. Neighbour 9 is beyond the four widgets and counts as none.
  const Case cases[] = {
      // A step onto an invisible widget clears the latch: each press beeps.
      {"invisible, then no neighbour", {1, -1, -1, -1}, {1}, {"13", "13"}},
      {"a link to itself", {0, -1, -1, -1}, {}, {"13"}},
      {"an invisible widget linked to itself", {1, 1, -1, -1}, {1}, {"13", "13"}},
      {"a loop of invisible widgets", {1, 2, 3, 1}, {1, 2, 3}, {"13", "13"}},
      {"back to the start", {1, 2, 0, -1}, {1, 2}, {}},
      {"a neighbour outside the table", {9, -1, -1, -1}, {}, {"13"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RefPtr<TestWindow> window = Make({1, 5});
    for (int i = 0; i < 4; ++i) Put<CheckBox>(*window, i);
    LinkRight(*window, c.right);
    for (int i : c.invisible) window->slots[i]->visible = 0;
    window->HandleEvent(kEventRightPress, 0, 0);
    // There is no release between the presses, so a second beep can only come from a latch that
    // the walk has cleared.
    window->HandleEvent(kEventRightPress, 0, 0);
    EXPECT_EQ(window->focus, 0);
    EXPECT_EQ(Mails(), c.mails) << "two presses, one beep each at most";
  }
}

TEST_F(KeysTest, AFocusNamingNoWidgetActsAsWithoutNavigation) {
  // -1 is below the range, 1 names the empty slot and 7 lies beyond the count of 2. All three must
  // act alike.
  for (int16_t focus : {-1, 1, 7}) {
    SCOPED_TRACE(focus);
    RefPtr<TestWindow> window = Make({1, 5});
    Put<CheckBox>(*window, 0);
    window->widget_count = 2;  // slot 1 stays null, as after a failed allocation
    LinkRight(*window, {1, -1});
    window->focus = focus;
    window->HandleEvent(kEventRightPress, 0, 0);
    EXPECT_EQ(Mails(), Strings{"13"});
    window->HandleEvent(kEventRightPress + kRelease, 0, 0);
    // ENT finds no control to press, so the press and the release together give a single beep.
    Tap(*window, kEventEnterPress);
    EXPECT_EQ(Mails(), Strings{"13"});
    Tap(*window, kEventExitPress);
    EXPECT_EQ(Mails(), Strings{"5 {1, 5}"}) << "EXIT dismisses";
    EXPECT_TRUE(window->TakeCalls().empty());
  }
}

TEST_F(KeysTest, LeavingAHeldPushButtonLetsItGo) {
  RefPtr<TestWindow> window = Make({1, 5});
  auto& button = Put<PushButton>(*window, 0);
  Put<CheckBox>(*window, 1);
  LinkRight(*window, {1, -1});
  // The button is held while the focus moves on, so its own release will never reach it. The move
  // itself has to let it go, otherwise it would stay drawn as pressed.
  window->HandleEvent(kEventEnterPress, 0, 0);
  EXPECT_EQ(button.pressed, 1);
  window->HandleEvent(kEventRightPress, 0, 0);
  EXPECT_EQ(button.pressed, 0);
  window->HandleEvent(kEventEnterPress + kRelease, 0, 0);
  EXPECT_EQ(window->TakeCalls(), Strings{"action 1"}) << "the release reaches the check box, no button";
}

TEST_F(KeysTest, EditModeArrowsGoToTheControl) {
  RefPtr<TestWindow> window = Make({1, 5});
  auto& drop_down = Put<DropDown>(*window, 0);
  drop_down.AddItem(String("one"));
  drop_down.AddItem(String("two"));
  LinkRight(*window, {-1});
  // Edit mode is kept in two places, the window's flag and the control's own state, and both have
  // to be set when a test skips the ENT key.
  window->edit_mode = 1;
  drop_down.SetEditing(1);
  // Drops whatever the setup has sent, so the next check sees only the key's mails.
  Mails();
  // The widget has no neighbour below, so outside edit mode this press would beep. Here the
  // control takes it, reports an action and is redrawn.
  window->HandleEvent(kEventDownPress, 0, 0);
  EXPECT_EQ(window->TakeCalls(), Strings{"action 0"});
  EXPECT_EQ(Mails(), Strings{"23 #0 level 2"});
  window->HandleEvent(kEventDownPress + kRelease, 0, 0);
  EXPECT_TRUE(window->TakeCalls().empty());
  EXPECT_TRUE(Mails().empty());
}

TEST_F(KeysTest, PushButtonReleaseCallsOnButton) {
  RefPtr<TestWindow> window = Make({1, 5});
  auto& button = Put<PushButton>(*window, 0);
  LinkRight(*window, {-1});
  button.focused = 1;
  window->HandleEvent(kEventEnterPress, 0, 0);
  EXPECT_EQ(button.pressed, 1);
  window->HandleEvent(kEventEnterPress + kRelease, 0, 0);
  EXPECT_EQ(window->TakeCalls(), Strings{"button 0"});
  EXPECT_EQ(button.pressed, 0);
  EXPECT_EQ(button.focused, 1);
  // One redraw shows the button going down, the other shows it coming up.
  EXPECT_EQ(Mails(), (Strings{"23 #0 level 2", "23 #0 level 2"}));
}

TEST_F(KeysTest, EveryRadioGroupMemberGetsEnterAndIsReportedOnTheRelease) {
  RefPtr<TestWindow> window = Make({1, 5});
  for (int i = 0; i < 4; ++i) Put<RadioButton>(*window, i);
  // Widgets 0, 2 and 3 share group 2, and widget 1 is in group 3. ENT on widget 2 must reach its
  // whole group and leave widget 1 out.
  const int16_t groups[4] = {2, 3, 2, 2};
  for (int i = 0; i < 4; ++i) static_cast<Control&>(*window->slots[i]).radio_group = groups[i];
  LinkRight(*window, {-1, -1, -1, -1});
  window->focus = 2;
  static_cast<Control&>(*window->slots[2]).focused = 1;
  window->HandleEvent(kEventEnterPress, 0, 0);
  EXPECT_TRUE(window->TakeCalls().empty());
  window->HandleEvent(kEventEnterPress + kRelease, 0, 0);
  // Reported in slot order, not with the focused button first. All the members are named because
  // one of them may have lost its selection.
  EXPECT_EQ(window->TakeCalls(), (Strings{"action 0", "action 2", "action 3"}));
  EXPECT_EQ(static_cast<RadioButton&>(*window->slots[2]).selected, 1);
  EXPECT_EQ(static_cast<RadioButton&>(*window->slots[0]).selected, 0);
}

TEST_F(KeysTest, EnterOnAKeyedControlTogglesEditMode) {
  RefPtr<TestWindow> window = Make({1, 5});
  auto& drop_down = Put<DropDown>(*window, 0);
  Put<CheckBox>(*window, 1);
  LinkRight(*window, {1, -1});
  window->HandleEvent(kEventEnterPress, 0, 0);
  EXPECT_EQ(Mails(), Strings{"23 #0 level 2"});
  // The press only redraws. It is the release that switches edit mode, in the window and in the
  // control together.
  window->HandleEvent(kEventEnterPress + kRelease, 0, 0);
  EXPECT_EQ(window->edit_mode, 1);
  EXPECT_EQ(drop_down.editing, 1);
  EXPECT_EQ(Mails(), Strings{"23 #0 level 2"});
  Tap(*window, kEventEnterPress);
  EXPECT_EQ(window->edit_mode, 0);
  EXPECT_EQ(window->TakeCalls(), Strings{"action 0"});
  // The press asks for one redraw of the window. The release that ends editing asks for a general
  // redraw at level 2 and another one of the window.
  EXPECT_EQ(Mails(), (Strings{"23 #0 level 2", "11 level 2", "23 #0 level 2"}));

  drop_down.enter_toggles_edit = 0;
  // Only the release is sent. A control that does not let ENT start editing answers it with a beep
  // but is still redrawn.
  window->HandleEvent(kEventEnterPress + kRelease, 0, 0);
  EXPECT_EQ(Mails(), (Strings{"13", "23 #0 level 2"}));
  drop_down.enabled = 0;
  Tap(*window, kEventEnterPress);
  EXPECT_EQ(Mails(), Strings{"13"}) << "a disabled control: a beep on the release only";
}

TEST_F(KeysTest, AnEditedControlWithEnterToWindowSendsItsReleaseToTheWindow) {
  RefPtr<TestWindow> window = Make({1, 29});
  auto& picker = Put<DropDown>(*window, 0);
  LinkRight(*window, {-1});
  picker.enter_to_window = 1;
  Tap(*window, kEventEnterPress);
  EXPECT_EQ(window->edit_mode, 1) << "outside edit mode ENT still starts editing";
  EXPECT_TRUE(window->TakeCalls().empty());
  // In edit mode the release goes to the window's own slot instead of ending the edit, so both the
  // mode and the control stay as they are.
  Tap(*window, kEventEnterPress);
  EXPECT_EQ(window->TakeCalls(), Strings{"edit enter 0"});
  EXPECT_EQ(window->edit_mode, 1);
}

TEST_F(KeysTest, ASingleEditableControlDialogClosesWhenEditingEnds) {
  for (uint32_t key : {kEventEnterPress, kEventExitPress}) {
    SCOPED_TRACE(key);
    RefPtr<TestWindow> window = Make({1, 3});
    Put<DropDown>(*window, 0);
    LinkRight(*window, {-1});
    // The window has no table, so opening keeps the drop down put there by hand. As it is the only
    // control, the window goes straight into edit mode.
    window->HandleEvent(kEventOpen, 0, 0);
    ASSERT_EQ(window->edit_mode, 1);
    // Drops what the opening recorded and sent, so that only the key's effects are checked.
    window->TakeCalls();
    Mails();
    Tap(*window, key);
    EXPECT_EQ(window->edit_mode, 0);
    EXPECT_EQ(static_cast<KeyedControl&>(*window->slots[0]).editing, 0);
    EXPECT_EQ(window->TakeCalls(), Strings{"action 0"});
    Strings mails = Mails();
    // The redraw mails vary with the key, so the test only looks for the closing mail among them.
    EXPECT_NE(std::find(mails.begin(), mails.end(), "5 {1, 3}"), mails.end()) << "closed through Exit";
  }
}

TEST_F(KeysTest, ExitOutsideEditModeExits) {
  RefPtr<TestWindow> pane = Make({0, 1000});
  pane->HandleEvent(kEventExitPress, 0, 0);
  EXPECT_TRUE(Mails().empty()) << "nothing on the press";
  pane->HandleEvent(kEventExitPress + kRelease, 0, 0);
  // A pane belongs to the page itself and cannot be dismissed, so EXIT beeps. A window in group 1
  // would send a mail 5 instead.
  EXPECT_EQ(Mails(), Strings{"13"});
}

TEST_F(KeysTest, PageKeysOnPanesPagesPopupAndOtherWindows) {
  struct Case {
    ui_test::Key key;
    uint32_t event;
    Strings mails;
    uint32_t top;  // the menu stack's top afterwards
  };
  // MENU opens the context menu 0: the menu page {1, 0} is asked for.
  const Case cases[] = {
      {{0, 1000}, kEventPagesPress, {"2 {1, 1}"}, MenuServer::kNoMenu},
      {{0, 1000}, kEventMenuPress, {"2 {1, 0}"}, 0},
      {{0, 1000}, kEventWaypointPress, {"2 {1, 1010}"}, MenuServer::kNoMenu},
      {{1, 1}, kEventMenuPress, {"5 {1, 1}", "2 {1, 0}"}, 0},
      {{1, 1}, kEventPagesPress, {"13"}, MenuServer::kNoMenu},
      {{1, 1}, kEventWaypointPress, {"13"}, MenuServer::kNoMenu},
      {{1, 5}, kEventPagesPress, {"13"}, MenuServer::kNoMenu},
      {{1, 5}, kEventMenuPress, {"13"}, MenuServer::kNoMenu},
      {{1, 5}, kEventWaypointPress, {"13"}, MenuServer::kNoMenu},
      {{2, 0}, kEventMenuPress, {"13"}, MenuServer::kNoMenu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key.group) + "/" + std::to_string(c.key.id) + " event " + std::to_string(c.event));
    // MENU leaves an entry on the stack, which would otherwise still be its top in the next case.
    MenuServer::ClearStack();
    RefPtr<TestWindow> window = Make(c.key);
    window->HandleEvent(c.event, 0, 0);
    EXPECT_TRUE(Mails().empty()) << "nothing on the press";
    window->HandleEvent(c.event + kRelease, 0, 0);
    EXPECT_EQ(Mails(), c.mails);
    EXPECT_EQ(MenuServer::MenuStackTop(), c.top);
  }
}

TEST_F(KeysTest, ZoomBeepsOncePerPressAndTheSpareKeysBeepOnTheirEdge) {
  RefPtr<TestWindow> window = Make({0, 1000});
  window->HandleEvent(kEventZoomInPress, 0, 0);
  // Both zoom keys share one latch, so pressing the second while the first is held stays silent.
  // The release of either one clears it.
  window->HandleEvent(kEventZoomOutPress, 0, 0);
  EXPECT_EQ(Mails(), Strings{"13"});
  window->HandleEvent(kEventZoomOutPress + kRelease, 0, 0);
  window->HandleEvent(kEventZoomOutPress, 0, 0);
  EXPECT_EQ(Mails(), Strings{"13"});
  // The zoom key pressed before has not been released, so its latch is still set. The chord beeps
  // all the same.
  window->HandleEvent(kEventZoomChordPress, 0, 0);
  EXPECT_EQ(Mails(), Strings{"13"}) << "the chord beeps on its press";
  window->HandleEvent(kEventZoomChordPress + kRelease, 0, 0);
  window->HandleEvent(kEventExtra2Press, 0, 0);
  EXPECT_TRUE(Mails().empty());
  window->HandleEvent(kEventExtra2Press + kRelease, 0, 0);
  EXPECT_EQ(Mails(), Strings{"13"}) << "the spare key beeps on its release";
  Tap(*window, kEventPowerPress);
  EXPECT_TRUE(Mails().empty());
}

TEST_F(KeysTest, ResizeModeTurnsArrowsIntoBorderMoves) {
  // Two gauge windows side by side: UP and DOWN move a border across (the
  // pair turned first), LEFT and RIGHT the border between them, by 5.
  struct Case {
    uint32_t key;
    std::string first, second;
  };
  // The border starts at 240 and moves by 5, to 235 or 245. For UP and DOWN the pair is first
  // stacked with the border at y 240, so UP leaves 235 lines above it and 480 - 235 = 245 below.
  const Case cases[] = {
      {kEventUpPress, "0,0 480x235", "0,235 480x245"},
      {kEventDownPress, "0,0 480x245", "0,245 480x235"},
      {kEventLeftPress, "0,0 235x480", "235,0 245x480"},
      {kEventRightPress, "0,0 245x480", "245,0 235x480"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Stored again for each case, because the case before has moved the border.
    ShowSplitPage(3002, 3002);
    RefPtr<TestWindow> pane = bench_.Make({0, 3002}, 0, 0, 240, 480);
    resizeMode = 1;
    Tap(*pane, c.key);
    EXPECT_EQ(StoredWindow(0), c.first);
    EXPECT_EQ(StoredWindow(1), c.second);
    // One mail asks for the changed page to be shown again.
    EXPECT_EQ(Mails(), Strings{"1 {2, 9}"});
    EXPECT_TRUE(pane->TakeCalls().empty()) << "the window's own arrows are not called";
  }

  // At the limit each refused press beeps once, until a release.
  ShowSplitPage(1000, 1001);
  RefPtr<TestWindow> pane = bench_.Make({0, 1000}, 0, 0, 240, 480);
  resizeMode = 1;
  // 24 steps of 5 take the border from 240 down to 120, the narrowest the left window can get. One
  // more press is refused.
  for (int i = 0; i < 24; ++i) Tap(*pane, kEventLeftPress);
  EXPECT_EQ(StoredWindow(0), "0,0 120x480");
  // Drops the mails of the 24 accepted moves.
  Mails();
  pane->HandleEvent(kEventLeftPress, 0, 0);
  pane->HandleEvent(kEventLeftPress, 0, 0);
  EXPECT_EQ(Mails(), Strings{"13"});
  pane->HandleEvent(kEventLeftPress + kRelease, 0, 0);
  pane->HandleEvent(kEventLeftPress, 0, 0);
  EXPECT_EQ(Mails(), Strings{"13"});
}

TEST_F(KeysTest, ResizeModeEndsWithTheEnterOrExitReleaseAndWithPagesOrMenu) {
  for (uint32_t key : {kEventEnterPress, kEventExitPress}) {
    RefPtr<TestWindow> pane = Make({0, 1000});
    resizeMode = 1;
    // If the press ended the mode, the release that follows would act as an ordinary ENT or EXIT
    // on the window.
    pane->HandleEvent(key, 0, 0);
    EXPECT_EQ(resizeMode, 1) << "the press is ignored";
    pane->HandleEvent(key + kRelease, 0, 0);
    EXPECT_EQ(resizeMode, 0);
    EXPECT_TRUE(Mails().empty()) << "the release only ends the mode";
  }
  for (uint32_t key : {kEventPagesPress, kEventMenuPress}) {
    RefPtr<TestWindow> pane = Make({0, 1000});
    resizeMode = 1;
    // These two keys end the mode on the press already, unlike ENT and EXIT.
    pane->HandleEvent(key, 0, 0);
    EXPECT_EQ(resizeMode, 0);
  }
}

TEST_F(KeysTest, APaneInResizeModeDrawsTheArrowsAtTheBlinkPhase) {
  ShowSplitPage(1000, 1001);
  auto drawn = [this](Key key, uint32_t event) {
    const Bitmap4& frame = bench_.canvas.surface->target();
    // Each byte holds two pixels of 4 bits, so 0x66 sets them all to colour 6. Without this the
    // pixels left by the drawing before would get into the hash.
    std::memset(frame.pixels(), 0x66, frame.stride() * frame.height());
    RefPtr<TestWindow> window = bench_.Make(key, 240, 0, 240, 480);
    window->HandleEvent(event, 0, 0);
    return graphics_test::FrameHash(bench_.canvas.surface->target());
  };
  EventGenerator& events = EventGenerator::Instance();
  // The phase depends on earlier tests, so it is set to on here, as the arrows appear only in that
  // phase.
  if (events.BlinkPhase() == 0) events.ToggleBlink();
  // Drawn while resize mode is still 0. The comparisons below are made against this frame without
  // arrows.
  const uint64_t plain = drawn({0, 1001}, kEventDrawActive);
  resizeMode = 1;
  // Each of the three checks after this one takes away a single condition, first the active state,
  // then the pane, then the blink, and must give the plain frame again.
  EXPECT_NE(drawn({0, 1001}, kEventDrawActive), plain) << "active, blink on: the arrows";
  EXPECT_EQ(drawn({0, 1001}, kEventDrawCovered), plain) << "not active";
  EXPECT_EQ(drawn({1, 5}, kEventDrawActive), plain) << "only panes";
  events.ToggleBlink();
  EXPECT_EQ(drawn({0, 1001}, kEventDrawActive), plain) << "blink off";
}

TEST_F(KeysTest, KeySequences) {
  constexpr uint32_t kKeyNotInTheLists = 12;  // WPT
  const uint32_t* first = build_settings::kHiddenPageKeys1;
  const uint32_t* second = build_settings::kHiddenPageKeys2;
  auto type = [](TestWindow& box, const uint32_t* keys) {
    // The end mark closes the list and is not itself fed to the window.
    for (; *keys != build_settings::kKeySequenceEnd; ++keys) box.FeedKeySequence(*keys);
  };
  RefPtr<TestWindow> box = Make({1, 3});

  // The pair is the row for the entered number and the position within its key list. Typing the
  // whole list opens the page and takes the position back to 0.
  box->key_sequence = {KeySequenceRowFor(1), 0};
  type(*box, first);
  EXPECT_EQ(Mails(), Strings{"2 {1, 7}"});
  EXPECT_EQ(box->key_sequence.position, 0);

  // A wrong key starts over, and is not taken as the first key again.
  box->FeedKeySequence(first[0]);
  box->FeedKeySequence(first[1]);
  box->FeedKeySequence(kKeyNotInTheLists);
  EXPECT_EQ(box->key_sequence.position, 0);
  // The first two keys were forgotten with the wrong one, so the rest of the list must not
  // complete the sequence.
  type(*box, first + 2);
  EXPECT_TRUE(Mails().empty());
  // The rest of the list may have left the position part of the way in. A key that is in neither
  // list brings it back to 0 before the full sequence is typed.
  box->FeedKeySequence(kKeyNotInTheLists);
  type(*box, first);
  EXPECT_EQ(Mails(), Strings{"2 {1, 7}"});

  box->key_sequence = {KeySequenceRowFor(1001), 0};
  type(*box, second);
  EXPECT_EQ(Mails(), Strings{"2 {1, 1014}"});

  // This number has a row, so its keys are followed and the position goes back to 0 at the end,
  // but no page is opened.
  box->key_sequence = {KeySequenceRowFor(2036), 0};
  type(*box, first);
  EXPECT_TRUE(Mails().empty()) << "row 0 opens nothing";
  EXPECT_EQ(box->key_sequence.position, 0);

  EXPECT_EQ(KeySequenceRowFor(5), -1);
  // A number without a row gives -1, and feeding keys with that row must do nothing.
  box->key_sequence = {KeySequenceRowFor(5), 0};
  type(*box, first);
  EXPECT_TRUE(Mails().empty());
}

}  // namespace
