// The window's life: geometry, open and close with the event subscription,
// exit and dismiss, dialogs made from a parent, the service notice.

#include <gtest/gtest.h>

#include "foundation/text_helpers.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "sonar/sonar_chart_pane_records.h"
#include "servers/alarms.h"
#include "ui/menu_server.h"
#include "ui/message_box.h"
#include "ui/window_fixture.h"
#include "widgets/drop_down.h"
#include "widgets/group_box.h"
#include "widgets/push_button.h"

namespace {

using Strings = std::vector<std::string>;
using ui_test::Key;
using ui_test::TestWindow;
using ui_test::WindowBench;

// The wanted right and bottom are the last pixels inside the window, x + w - 1 and y + h - 1, not
// the first ones beyond it.
struct GeometryCase {
  int x, y, w, h;
  uint8_t centred;
  int16_t want_x, want_y, want_right, want_bottom;
  uint8_t want_opaque;
};

TEST(WindowGeometry, PositionEdgesAndOpaqueFlag) {
  WindowBench bench;
  // Centring halves what the window leaves of the screen and rounds down: (480 - 200) / 2 = 140
  // across and 379 / 2 = 189 down, so the edges are 339 and 289. At width 481 the remainder is -1,
  // which a shift keeps at -1 where a division would give 0. Opaque needs the full 480 x 480; one
  // row less clears it.
  const GeometryCase cases[] = {
      {0, 0, 200, 101, 1, 140, 189, 339, 289, 0},  // centred on the 480 x 480 screen
      {100, 50, 40, 30, 0, 100, 50, 139, 79, 0},
      {0, 0, 480, 480, 0, 0, 0, 479, 479, 1},
      {0, 0, 480, 479, 0, 0, 0, 479, 478, 0},
      {0, 0, 481, 21, 1, -1, 229, 479, 249, 0},  // wider than the screen: the shift keeps the sign
  };
  for (const GeometryCase& c : cases) {
    RefPtr<TestWindow> window = bench.Make({1, 5}, c.x, c.y, c.w, c.h, c.centred);
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    EXPECT_EQ(window->x, c.want_x);
    EXPECT_EQ(window->y, c.want_y);
    EXPECT_EQ(window->right, c.want_right);
    EXPECT_EQ(window->bottom, c.want_bottom);
    EXPECT_EQ(window->opaque, c.want_opaque);
    EXPECT_EQ(window->screen_width, 480);
    EXPECT_EQ(window->window_id, WindowId{}) << "no id before the factory registers it";
    EXPECT_EQ(window->title_font, 10u);
    EXPECT_EQ(window->available, 1);
    EXPECT_EQ(window->focusable, 0);
  }
}

// At namespace scope because the windows are given the array and a separate count, not a copy made
// here. The array has to outlast them.
constexpr uint32_t kEvents[] = {3, 9};

// Follows one window through opening, a notice and closing. Opening sends one repeat request for
// each of the four keys, subscribes the window and then activates it; closing undoes the
// subscription.
TEST(WindowOpen, NavigationAsksForArrowRepeatAndEventsSubscribe) {
  WindowBench bench;
  RefPtr<TestWindow> window = bench.Make({1, 42}, 0, 0, 100, 100);
  window->UseNavigation();
  // Ids and count must be in place before the open event, since that is when the window
  // subscribes.
  window->event_ids = kEvents;
  window->event_count = 2;
  window->HandleEvent(kEventOpen, 0, 0);
  EXPECT_EQ(bench.mails.Take(), (Strings{"15 {1, 42} key 0 on 1 200", "15 {1, 42} key 1 on 1 200",
                                          "15 {1, 42} key 2 on 1 200", "15 {1, 42} key 3 on 1 200"}));
  EXPECT_EQ(window->subscribed, 1);
  EXPECT_EQ(EventGenerator::Instance().EventSubscriberCount(), 1);
  EXPECT_EQ(window->TakeCalls(), Strings{"activate"});

  // 9 is among the window's ids, so the notice reaches it.
  window->NotifyDeviceDatabase(9);
  EXPECT_EQ(window->TakeCalls(), Strings{"notice 9"});

  // Closing also zeroes the event count, so a notice that still arrives finds no id to match.
  window->Close();
  EXPECT_EQ(window->subscribed, 0);
  EXPECT_EQ(window->event_count, 0);
  EXPECT_EQ(EventGenerator::Instance().EventSubscriberCount(), 0);
  window->NotifyDeviceDatabase(9);
  EXPECT_EQ(window->TakeCalls(), Strings{"close"}) << "no notice once closed";
}

TEST(WindowOpen, WithoutNavigationOrEventsNothingIsAskedFor) {
  WindowBench bench;
  RefPtr<TestWindow> window = bench.Make({0, 0}, 0, 0, 100, 100);
  window->HandleEvent(kEventOpen, 0, 0);
  EXPECT_TRUE(bench.mails.Take().empty());
  EXPECT_EQ(window->subscribed, 0);
  EXPECT_EQ(EventGenerator::Instance().EventSubscriberCount(), 0);
  // The window has no ids, so the notice is dropped and the recorded calls hold only the
  // activation.
  window->NotifyDeviceDatabase(1);
  EXPECT_EQ(window->TakeCalls(), Strings{"activate"});
}

// A lone focusable control goes straight into editing when the window opens; with a second one the
// user first has to choose. The group box takes no focus and so does not count.
TEST(WindowOpen, ASingleKeyedControlOpensEditingAndTwoFocusableDoNot) {
  WindowBench bench;
  for (bool second_control : {false, true}) {
    RefPtr<TestWindow> window = bench.Make({1, 5}, 0, 0, 200, 200);
    window->widgets = window->slots;
    // The count is 3 in both passes, although the first leaves the last slot unset. Opening
    // therefore has to pass over an empty slot.
    window->widget_count = 3;
    window->slots[0] = MakeRef<GroupBox>(Point{0, 0}, PackSize(200, 200), *bench.port);
    window->slots[1] = MakeRef<DropDown>(Point{10, 10}, PackSize(100, 20), *bench.port);
    if (second_control) window->slots[2] = MakeRef<PushButton>(Point{10, 40}, PackSize(60, 20), *bench.port);
    // An index into the slots: the drop-down, not the group box at 0.
    window->focus = 1;
    window->HandleEvent(kEventOpen, 0, 0);
    auto& drop_down = static_cast<DropDown&>(*window->slots[1]);
    EXPECT_EQ(drop_down.focused, 1);
    EXPECT_EQ(window->single_control, second_control ? 0 : 1);
    EXPECT_EQ(window->edit_mode, second_control ? 0 : 1);
    EXPECT_EQ(drop_down.editing, second_control ? 0 : 1);
  }
}

// The list has 45 places and does not keep its order. Removing the first of {0, 1, 2} moves 2 into
// its place and leaves {2, 1}, so code that walks the list must not rely on the order of
// subscription.
TEST(WindowSubscribers, RemovalMovesTheLastIntoTheHoleAndA46thIsIgnored) {
  WindowBench bench;
  EventGenerator& generator = EventGenerator::Instance();
  RefPtr<TestWindow> windows[46];
  for (auto& window : windows) window = bench.Make({1, 5}, 0, 0, 10, 10);
  for (int i = 0; i < 3; ++i) generator.AddEventSubscriber(windows[i].get());
  generator.RemoveEventSubscriber(windows[0].get());
  EXPECT_EQ(generator.EventSubscriberCount(), 2);
  EXPECT_EQ(generator.EventSubscriberAt(0), windows[2].get());
  EXPECT_EQ(generator.EventSubscriberAt(1), windows[1].get());
  generator.RemoveEventSubscriber(windows[0].get());
  EXPECT_EQ(generator.EventSubscriberCount(), 2) << "an absent window is ignored";

  // Windows 3 to 45 are 43 more, which with the two left makes exactly 45. The last one is
  // therefore at index 44.
  for (int i = 3; i < 46; ++i) generator.AddEventSubscriber(windows[i].get());
  EXPECT_EQ(generator.EventSubscriberCount(), 45);
  EXPECT_EQ(generator.EventSubscriberAt(44), windows[45].get());
  generator.AddEventSubscriber(windows[0].get());
  EXPECT_EQ(generator.EventSubscriberCount(), 45);
  for (int16_t i = 0; i < 45; ++i) EXPECT_NE(generator.EventSubscriberAt(i), windows[0].get()) << "the 46th is ignored";
  // The generator is a single shared instance, so the list is emptied for the tests that follow.
  // Window 0 is not in it, and removing it again does nothing.
  for (auto& window : windows) generator.RemoveEventSubscriber(window.get());
}

// The list must not hold a reference of its own. If it did, dropping the pointer here would not
// destroy the window, and the entry would stay.
TEST(WindowSubscribers, DestroyingASubscribedWindowLeavesTheList) {
  WindowBench bench;
  RefPtr<TestWindow> window = bench.Make({1, 5}, 0, 0, 10, 10);
  window->event_ids = kEvents;
  window->event_count = 1;
  window->HandleEvent(kEventOpen, 0, 0);
  ASSERT_EQ(EventGenerator::Instance().EventSubscriberCount(), 1);
  window = nullptr;
  EXPECT_EQ(EventGenerator::Instance().EventSubscriberCount(), 0);
}

// The first number of the key decides what Exit does: 0 sends the beep, 2 acknowledges the alarm,
// and 1 asks for the window to be closed.
TEST(WindowExit, PanesBeepTheAlarmPopupAcknowledgesOthersDismissOnce) {
  WindowBench bench;
  AlarmList& alarms = AlarmList::Instance();
  // Two alarms are added so that one is left after the acknowledgement; the kind that Head then
  // returns tells which of them went.
  alarms.Add(kAlarmShallow, 20, RefPtr<ToneSequence>(), 0, String("Shallow Alarm"), 1);
  alarms.Add(kAlarmDeep, 12, RefPtr<ToneSequence>(), 0, String("Deep Alarm"), 2);
  bench.Make({0, 1000}, 0, 0, 10, 10)->Exit();
  EXPECT_EQ(bench.mails.Take(), Strings{"13"});
  bench.Make({2, 0}, 0, 0, 10, 10)->Exit();
  EXPECT_TRUE(bench.mails.Take().empty()) << "the screen has not started: nothing is shown";
  uint32_t kind = 0;
  String text;
  ASSERT_TRUE(alarms.Head(&kind, &text));
  EXPECT_EQ(kind, kAlarmDeep) << "the shown kind was acknowledged";
  // Three attempts to leave, by two routes, share the dismissed flag. The first sets it and sends
  // the request, and the others find it set.
  RefPtr<TestWindow> page = bench.Make({1, 1005}, 0, 0, 10, 10);
  page->Exit();
  page->Exit();
  page->DismissLocked();
  EXPECT_EQ(bench.mails.Take(), Strings{"5 {1, 1005}"}) << "one close request";
  EXPECT_EQ(page->dismissed, 1);
}

TEST(WindowDialogs, ADialogIsRegisteredAndPushedWithItsHandle) {
  WindowBench bench;
  SonarLayout& layout = SonarLayout::Active();
  RefPtr<TestWindow> parent = bench.Make({1, 5}, 0, 0, 480, 480);
  // Reading the next serial does not use it up: the dialog gets this same number, and only its
  // registration moves the counter on by one.
  uint32_t serial = layout.NextSerial();
  RefPtr<TestWindow> dialog = MakeDialog<TestWindow>(RefPtr<Window>(parent), Key{1, 3}, false);
  ASSERT_TRUE(dialog);
  MailboxAddress owner = layout.Address();  // whoever started the layout last
  EXPECT_EQ(dialog->window_id, (WindowId{owner.slot, owner.generation, serial}));
  // The dialog takes over its parent's mutex and port, so both windows are guarded by one lock and
  // draw to the same place.
  EXPECT_EQ(dialog->mutex, &bench.mutex);
  EXPECT_EQ(dialog->port, bench.port);
  EXPECT_EQ(dialog->parent.get(), parent.get());
  EXPECT_EQ(bench.mails.Take(), Strings{"4 {1, 3} #" + std::to_string(serial) + " opaque 0 uses 1"});
  EXPECT_EQ(layout.NextSerial(), serial + 1);
}

// The last argument makes the dialog refuse. The caller still gets the window back, but it has no
// id and no serial is spent on it, so the returned reference is all that keeps it alive.
TEST(WindowDialogs, ARefusedDialogIsNotPushedAndGoesWithItsLastReference) {
  WindowBench bench;
  RefPtr<TestWindow> parent = bench.Make({1, 5}, 0, 0, 480, 480);
  uint32_t serial = SonarLayout::Active().NextSerial();
  // The counter is shared by the test windows, so it is zeroed before the one whose end is to be
  // counted.
  TestWindow::destroyed = 0;
  RefPtr<TestWindow> dialog = MakeDialog<TestWindow>(RefPtr<Window>(parent), Key{1, 3}, true);
  EXPECT_TRUE(bench.mails.Take().empty());
  EXPECT_EQ(SonarLayout::Active().NextSerial(), serial);
  EXPECT_EQ(dialog->window_id, WindowId{});
  dialog = nullptr;
  EXPECT_EQ(TestWindow::destroyed, 1);
}

// The test calls without holding the mutex, so the delivery has to take it and give it back
// itself. An owner left behind would block the next user of the shared lock.
TEST(WindowDialogs, ResultsAndDismissArriveUnderTheSharedMutex) {
  WindowBench bench;
  RefPtr<TestWindow> parent = bench.Make({1, 5}, 0, 0, 480, 480);
  parent->DeliverDialogResult(3);
  EXPECT_EQ(parent->TakeCalls(), Strings{"dialog 3"});
  EXPECT_EQ(bench.mutex.Owner(), nullptr) << "released again";
}

// The notice is a message box without buttons over the window that drew
// first after the codes came: EXIT closes it.
TEST(WindowServiceNotice, ShownOnceWithEveryCodeAndTheFirstFourReset) {
  WindowBench bench;
  ServiceNotice& notice = TheServiceNotice();
  RefPtr<TestWindow> window = bench.Make({0, 0}, 0, 0, 480, 480);
  window->HandleEvent(kEventDrawActive, 0, 0);
  EXPECT_TRUE(bench.mails.Take().empty()) << "no codes, no notice";

  // The zeros in the middle still appear in the text, one line each, so the list does not stop at
  // the first empty code. The fifth code is nonzero to show that the reset stops after four.
  const uint32_t codes[5] = {7, 0, 0, 0, 9};
  for (int i = 0; i < 5; ++i) notice.codes[i] = codes[i];
  window->HandleEvent(kEventDrawActive, 0, 0);
  std::vector<RefPtr<Window>> pushed;
  Strings mails = bench.mails.Take(&pushed);
  ASSERT_EQ(pushed.size(), 1u);
  // The queue hands over the pushed window as its base type. The reference taken here keeps the
  // box alive for the events sent to it below.
  RefPtr<MessageBox> box(static_cast<MessageBox*>(pushed[0].get()));
  EXPECT_EQ(mails, Strings{"4 {1, 3} #" + std::to_string(box->window_id.serial) + " opaque 0 uses 1"});
  EXPECT_EQ(Markup(box->title), "Yikes");
  EXPECT_EQ(Markup(box->Text()), "Please call customer service!\n7\n0\n0\n0\n9");
  EXPECT_EQ(box->Icon(), 69u);
  EXPECT_EQ(notice.codes[0], 0u);
  EXPECT_EQ(notice.codes[4], 9u);

  box->HandleEvent(kEventOpen, 0, 0);
  EXPECT_EQ(box->widget_count, 0) << "no buttons";
  bench.mails.Take();
  // Leaving takes two events, the press and the one numbered after it, and the pair gives a single
  // close request.
  box->HandleEvent(kEventExitPress, 0, 0);
  box->HandleEvent(kEventExitPress + 1, 0, 0);
  EXPECT_EQ(bench.mails.Take(), Strings{"5 {1, 3}"}) << "cancellable";
  EXPECT_TRUE(window->TakeCalls().empty()) << "no result";

  // A new code is set and the fifth was never cleared, so only the memory of having shown the
  // notice holds it back. That memory lasts for the process, and this test relies on no earlier
  // one having used it up.
  notice.codes[0] = 5;
  window->HandleEvent(kEventDrawActive, 0, 0);
  EXPECT_TRUE(bench.mails.Take().empty()) << "once per run";
}

// The menu stack's pushes and pops reach GroupManager as menu-page popups.
TEST(WindowUnused, DismissChainAndClearChartOptionCloseMenusAndPopups) {
  WindowBench bench;
  MenuServer::ClearStack();
  RefPtr<TestWindow> parent = bench.Make({1, 0}, 0, 0, 480, 480);
  RefPtr<TestWindow> dialog = MakeDialog<TestWindow>(RefPtr<Window>(parent), Key{1, 3}, false);
  parent->OpenMenu(6);
  EXPECT_EQ(MenuServer::MenuStackTop(), 6u);
  // Making the dialog and opening the menu have queued mails of their own, which must go before
  // the chain is checked.
  bench.mails.Take();
  dialog->DismissChain(0);
  EXPECT_EQ(bench.mails.Take(), (Strings{"5 {1, 3}", "5 {1, 0}", "5 {1, 0}"})) << "the dialog, its page, the menu";
  EXPECT_EQ(MenuServer::GetDepth(), 0);

  parent->OpenMenu(0);
  EXPECT_EQ(bench.mails.Take(), Strings{"2 {1, 0}"});
  EXPECT_EQ(MenuServer::MenuStackTop(), 0u);
}

TEST(WindowUnused, ClosingEveryPopupClearsTheZoneAlarmAdjustingFlag) {
  WindowBench bench;
  // Stored items and the menu stack are static and may hold something from an earlier test, so
  // both are reset before the options and the menu are set up.
  DataStorage::ResetItems();
  MenuServer::ClearStack();
  MenuServer::PushMenu(1);
  bench.mails.Take();
  ChartDisplayOptions adjusting;
  // The flag is added to the defaults. Getting exactly the default flags back shows that this bit
  // was cleared and the others were left alone.
  adjusting.flags |= kZoneAlarmAdjusting;
  SonarChartRecords::SaveDisplayOptions(kNoMailbox, 0, &adjusting);
  bench.Make({1, 1012}, 0, 0, 100, 100)->ClearChartOptionAndCloseAll();
  ChartDisplayOptions stored;
  SonarChartRecords::LoadDisplayOptions(kNoMailbox, 0, &stored);
  EXPECT_EQ(stored.flags, ChartDisplayOptions().flags);
  // The open menu is popped first, which sends its own close mail, and the request to close
  // everything follows.
  EXPECT_EQ(bench.mails.Take(), (Strings{"5 {1, 0}", "6"}));
}

}  // namespace
