// The menu page and its rows over the default layout, opened, keyed and
// drawn by a GroupManager driven by hand; the mails to component 11 are
// captured, not handled (a test hands on those it needs).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "build_settings.h"
#include "foundation/settings_stream.h"
#include "graphics/sheet_fixture.h"
#include "kernel/clock.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "servers/alarms.h"
#include "sonar/sonar.h"
#include "sonar/sonar_chart_pane_records.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/group_manager_proxy.h"
#include "ui/menu_item_page.h"
#include "ui/menu_page.h"
#include "ui/menu_server.h"
#include "ui/message_box.h"
#include "ui/resize_mode.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using graphics_test::ExpectFrame;

constexpr uint32_t kSonar = 2;
// Group 1, id 0: the pair that TopMenu looks for in the top popup, and the {1, 0} in the texts of
// captured mails.
constexpr uint32_t kMenuPageKey[2] = {1, 0};
constexpr uint32_t kRecordItem = 26;
constexpr uint32_t kLanguageItem = 64;
// Added to a press event, this gives the release event of the same key.
constexpr uint32_t kRelease = 1;

class Manager : public GroupManager {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// Each character code is narrowed to one char, so the result is fit for comparing names whose
// codes fit in a byte, such as the English ones.
std::string Text(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

// Events go in through the manager or straight to a window, and the effects come out as texts from
// mails_.Take(). Take also empties the capture, so mails that a test does not take turn up in its
// next result.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { Boot("sonar_emulator"); }
  // The system clock points at clock_, a member of the fixture, so it is detached before the
  // fixture is destroyed.
  void TearDown() override { SetSystemClock(nullptr); }

  // Storage, the menu stack, the registrations and the alarms are static and outlive a fixture.
  // They are cleared before the manager hears of its two providers, so that nothing from an
  // earlier test gets into the layout it opens.
  void Boot(const char* model) {
    SetSystemClock(&clock_);
    product_identity_testing::UseBaseName(model);
    DataStorage::ClearGroups();
    DataStorage::DeleteItem(&kRecordItem);
    DataStorage::DeleteItem(&kLanguageItem);
    MenuServer::ClearRegistered();
    MenuServer::ClearStack();
    Alarms::ClearAll();
    GroupManager::SetTestMode(0);
    resizeMode = 0;
    gm_.Dispatch(ProviderNotice(kProviderChanged, kComponentKeyServer, {1, 1}, {1, 0}));
    gm_.Dispatch(ProviderNotice(kProviderChanged, kComponentMenuServer, {1, 1}, {1, 0}));
    // The capture holds mails back, so the request to reload the layout, "0", never reaches the
    // manager unless it is handed on here.
    for (const std::string& mail : mails_.Take()) {
      if (mail == "0") gm_.Dispatch(Mail(kComponentGroupManager, kGroupManagerReloadLayout));
    }
    // The key repeat requests of the pane that the layout opened.
    mails_.Take();
    // Cleared a second time now that the layout is open, so that a test starts with an empty
    // context list and registers the rows it wants.
    MenuServer::ClearRegistered();
  }

  // MenuServer pushes `menu` (its mail 2 handed to the manager): the menu
  // page on top, null when it closed itself.
  MenuPage* Push(uint32_t menu) {
    // PushMenu changes the server's stack, but its mail is captured, so the popup has to be opened
    // by hand. Both calls of Take drop the mails of the opening, which keeps them out of the next
    // Press or Tap.
    MenuServer::PushMenu(menu);
    mails_.Take();
    gm_.OpenPopup(kMenuPageKey);
    mails_.Take();
    return TopMenu();
  }
  MenuPage* TopMenu() {
    if (gm_.PopupCount() == 0) return nullptr;
    // Only the popup on top is looked at, and the cast below rests on its key being {1, 0}. Any
    // other popup on top gives null, even with a menu under it.
    const GroupManagerWindowSlot& top = gm_.Popup(gm_.PopupCount() - 1);
    if (top.group != 1 || top.id != 0 || !top.HasWindow()) return nullptr;
    return static_cast<MenuPage*>(top.handle->window.get());
  }
  MenuItemPage* RowOf(MenuPage* menu, int16_t index) { return static_cast<MenuItemPage*>(menu->Row(index)); }
  Strings RowNames(MenuPage* menu) {
    Strings names;
    for (int16_t i = 0; i < menu->RowCount(); ++i) names.push_back(Text(RowOf(menu, i)->Name()));
    return names;
  }
  // A row made alone, as the menu page makes one, and opened.
  RefPtr<PageHandle> MakeRow(uint32_t item) {
    // The row stands outside a menu page, so Send reaches it without the selection and routing
    // that Press goes through. Some items make no window; the handle then holds null and Item must
    // not be dereferenced.
    GroupManagerWindowSlot slot;
    slot.x = 3;
    slot.y = 3;
    slot.width = 316;
    slot.height = 25;
    RefPtr<PageHandle> handle = MakeRef<PageHandle>();
    const uint32_t key[2] = {4, item};
    gm_.CreatePage(&slot, handle, key, DataSourceKey{0xFFFFFFFF, 255, 79, 0});
    if (handle->window.get()) SonarLayout::Active().DispatchEvent(&handle->window, kEventOpen, 0, 0);
    return handle;
  }
  MenuItemPage* Item(const RefPtr<PageHandle>& row) { return static_cast<MenuItemPage*>(row->window.get()); }
  Strings Send(const RefPtr<PageHandle>& row, uint32_t event) {
    SonarLayout::Active().DispatchEvent(&row->window, event, 0, 0);
    return mails_.Take();
  }
  Strings Press(uint32_t event) {
    gm_.RouteEvent(event);
    return mails_.Take();
  }
  Strings Release(uint32_t event) { return Press(event + kRelease); }
  Strings Tap(uint32_t event) {
    // The mails of the press come first and those of the release after them, so front() is the
    // first mail of the whole tap.
    Strings mails = Press(event);
    for (const std::string& mail : Release(event)) mails.push_back(mail);
    return mails;
  }
  void Settle() {
    // Drawing is spread over idle steps, so this runs until IdleStep reports that it is done; a
    // frame compared earlier could be half drawn.
    while (!gm_.IdleStep()) {
    }
  }

  ManualClock clock_{1000};
  ui_test::GroupManagerMails mails_;
  Manager gm_;
};

// These are the twelve rows of a one-frequency product. With two frequencies there are thirteen,
// and "Transducer Type..." stands at index 7, where this list has "Sonar Simulator".
const Strings kMainMenuOneFrequency{
    "Screen...",      "Sounds...",  "Sonar Alarms...",  "Units of Measure...", "Set Keel Offset...",
    "Calibrate Water Speed...", "Reset Water Distance", "Sonar Simulator", "Reset Options", "Popup Help",
    "Set Language...", "Software Information..."};

TEST_F(MenuTest, RowsShowTheirNamesKindsAndBoxes) {
  EXPECT_EQ(Text(Item(MakeRow(8))->Name()), "Set Language...");
  EXPECT_EQ(Text(Item(MakeRow(4))->Name()), "Reset Options");
  EXPECT_EQ(Item(MakeRow(5))->Kind(), kMenuItemSubmenu);
  EXPECT_EQ(Item(MakeRow(4))->Box(), nullptr);
  for (uint32_t item : {6u, 1000u, 1008u, 1011u, 1013u}) {
    // The handle owns the window, so it is kept in a variable while the raw row pointer is in use.
    // In the one-line checks above, the temporary handle lives to the end of the statement.
    RefPtr<PageHandle> handle = MakeRow(item);
    MenuItemPage* row = Item(handle);
    ASSERT_NE(row->Box(), nullptr) << item;
    EXPECT_EQ(row->Box()->caption, row->Name()) << item;
  }
  // An empty slot and an id outside the catalogues make an empty row; the
  // transducer row on a one-frequency product and 2066 make none.
  EXPECT_TRUE(Item(MakeRow(7))->Name().IsEmpty());
  EXPECT_TRUE(Item(MakeRow(3000))->Name().IsEmpty());
  EXPECT_EQ(MakeRow(1018)->window.get(), nullptr);
  EXPECT_EQ(MakeRow(2066)->window.get(), nullptr);
  EXPECT_EQ(Text(Item(MakeRow(1005))->Help()),
            "Change the sonar chart scrolling speed,  depth range, or information displayed.");
}

TEST_F(MenuTest, AGreyedRowBeepsOncePerPressAndRunsNothing) {
  // The greyed state of row 17 goes with a page that has nothing to select, so that condition is
  // asserted first.
  ASSERT_EQ(gm_.CountSelectable(), 0) << "Full Sonar Chart";
  RefPtr<PageHandle> customize = MakeRow(17);
  ASSERT_EQ(Item(customize)->Greyed(), 1);
  // "13" is the beep. The second press comes without a release between, as from a held key, and
  // stays silent.
  EXPECT_EQ(Send(customize, kEventEnterPress), Strings{"13"});
  EXPECT_TRUE(Send(customize, kEventEnterPress).empty());
  EXPECT_TRUE(Send(customize, kEventEnterPress + kRelease).empty());
  EXPECT_EQ(Send(customize, kEventLeftPress), Strings{"13"});
  EXPECT_TRUE(Send(customize, kEventLeftPress + kRelease).empty());
  // RIGHT differs from ENT and LEFT: its press is silent and the beep comes with the release.
  EXPECT_TRUE(Send(customize, kEventRightPress).empty());
  EXPECT_EQ(Send(customize, kEventRightPress + kRelease), Strings{"13"});
  EXPECT_EQ(MenuServer::GetDepth(), 0);
}

TEST_F(MenuTest, StopChartTwiceRestoresTheRecordAndTheBox) {
  Sonar& sonar = Sonar::Instance();
  SonarChartSettings before;
  sonar.GetChartSettings(0, &before);
  RefPtr<PageHandle> row = MakeRow(1013);
  const uint8_t ticked = Item(row)->Box()->is_checked;
  // The tick is the inverse of the record: running 1 gives an empty box, running 0 a ticked one.
  EXPECT_EQ(ticked, before.running == 0);
  Send(row, kEventEnterPress);
  SonarChartSettings after;
  sonar.GetChartSettings(0, &after);
  EXPECT_EQ(after.running, before.running ? 0 : 1);
  EXPECT_NE(Item(row)->Box()->is_checked, ticked);
  // The release ends the first press; without it the next one would look like the key still being
  // held, which the greyed row above ignores.
  Send(row, kEventEnterPress + kRelease);
  Send(row, kEventEnterPress);
  sonar.GetChartSettings(0, &after);
  // The whole record is compared, so a toggle that disturbs some other field fails as well.
  EXPECT_EQ(after, before);
  EXPECT_EQ(Item(row)->Box()->is_checked, ticked);

  // A change behind the row is read again on event 42.
  after.running = after.running ? 0 : 1;
  sonar.SetChartSettings(0, after);
  Item(row)->NotifyDeviceDatabase(42);
  EXPECT_EQ(Item(row)->Box()->is_checked, after.running == 0);
}

// Item numbers in the order in which the storage reports changes. The list is global, so the test
// empties it before each press that it counts.
std::vector<uint32_t> g_marked;
void NoteMark(uint32_t item, uint32_t) { g_marked.push_back(item); }

TEST_F(MenuTest, AutoDepthRangeTouchesTheFeaturesOnlyWhenTheyDisagree) {
  Sonar& sonar = Sonar::Instance();
  SonarChartSettings chart;
  sonar.GetChartSettings(0, &chart);
  chart.autoRange = 0;
  sonar.SetChartSettings(0, chart);
  SonarFeatures features;
  sonar.GetFeatures(0, &features);
  // Switching auto range on wants byte 0 at 1, and switching it off wants bytes 2 and 3 at 0. With
  // all three at 1, the first press finds the features in agreement and leaves them alone, while
  // the second has to write them.
  features.bytes[0] = 1;
  features.bytes[2] = 1;
  features.bytes[3] = 1;
  sonar.SetFeatures(0, features);
  // Installed after the setup writes, so that these are not counted as the row's own.
  DataStorage::SetChangeObserver(&NoteMark);
  g_marked.clear();
  RefPtr<PageHandle> row = MakeRow(1011);
  Send(row, kEventEnterPress);
  sonar.GetChartSettings(0, &chart);
  EXPECT_EQ(chart.autoRange, 1);
  EXPECT_EQ(std::count(g_marked.begin(), g_marked.end(), 5u), 0) << "feature byte 0 was 1 already";
  EXPECT_EQ(std::count(g_marked.begin(), g_marked.end(), 7u), 1);

  g_marked.clear();
  Send(row, kEventEnterPress + kRelease);
  Send(row, kEventEnterPress);
  SonarFeatures now;
  sonar.GetFeatures(0, &now);
  EXPECT_EQ(now.bytes[2], 0);
  EXPECT_EQ(now.bytes[3], 0);
  EXPECT_EQ(now.bytes[0], 1);
  // Bytes 2 and 3 both go from 1 to 0, yet item 5 is marked once: the features are written as one
  // record.
  EXPECT_EQ(std::count(g_marked.begin(), g_marked.end(), 5u), 1);
  DataStorage::SetChangeObserver(nullptr);
}

TEST_F(MenuTest, SonarSimulatorWritesItsRecordWithChartAndPositionZero) {
  Sonar& sonar = Sonar::Instance();
  // Chart -1 and position 1 differ from the zeros expected later, so a row that left these two
  // fields alone would fail.
  sonar.SetSimulatorSettings(0, -1, 1);
  RefPtr<PageHandle> row = MakeRow(1000);
  EXPECT_EQ(Item(row)->Box()->is_checked, 0);
  // The second mail names the row by its window serial, which is not a fixed number, so the
  // expected text is built from the row itself.
  EXPECT_EQ(Send(row, kEventEnterPress), (Strings{"14", "23 #" + std::to_string(Item(row)->window_id.serial) +
                                                           " level 2"}));
  uint8_t on = 0, position = 9;
  // The 9s cannot pass for the expected zeros, so chart and position must really be filled in by
  // the read.
  int32_t chart = 9;
  sonar.GetSimulatorSettings(&on, &chart, &position);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(chart, 0);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(Item(row)->Box()->is_checked, 1);
  // The Sonar instance outlives the test, so the simulator is switched off again for those that
  // follow.
  sonar.SetSimulatorSettings(0, -1, 1);
}

TEST_F(MenuTest, DepthCursorTurnsTheCursorOnAndKeepsTheFirstRows) {
  const MailboxAddress owner{0, 0};
  SonarChartView view;
  // Each row number is different, so a value that is lost or swapped on the way shows up in the
  // comparison.
  view.firstRow[0] = 5;
  view.firstRow[1] = 17;
  view.firstRow[2] = 41;
  view.cursorRow = 33;
  SonarChartRecords::SaveViewSettings(owner, 0, &view);
  // Puts one menu on the stack; without it the depth would be 0 from the start and the last check
  // would prove nothing.
  MenuServer::PushMenu(1);
  mails_.Take();
  EXPECT_EQ(Send(MakeRow(1006), kEventEnterPress).front(), "14");
  SonarChartView after;
  SonarChartRecords::LoadViewSettings(owner, 0, &after);
  // The expected record is the saved one with only the cursor switched on, so 5, 17, 41 and 33
  // must all have survived.
  view.cursorShown = 1;
  EXPECT_EQ(after, view);
  EXPECT_EQ(MenuServer::GetDepth(), 0) << "the menus closed";
}

TEST_F(MenuTest, MenuOnAnEmptyListOpensTheMainMenuWithoutTheHint) {
  MenuPage* menu = Push(0);
  ASSERT_NE(menu, nullptr);
  // Menu 0 was pushed, but with no window registered it has no rows to offer, and the server ends
  // up on menu 1.
  EXPECT_EQ(MenuServer::MenuStackTop(), 1u);
  EXPECT_EQ(RowNames(menu), kMainMenuOneFrequency);
  // Twelve rows of 25 make 300, and the page adds 7 of its own. Thirteen rows give 13 * 25 + 7 =
  // 332, as the two-frequency test expects.
  EXPECT_EQ(menu->h, 307) << "12 rows";
  EXPECT_EQ(menu->x, 0);
  EXPECT_EQ(menu->y, 0);
  Settle();
  ExpectFrame(gm_.Surface()->target(), "menu_main", 0xcd84e7e51d3c6d35ull);
}

TEST_F(MenuTest, TheContextMenuOffersTheRegisteredRowsAndMenuSwitchesInPlace) {
  const uint32_t resize[2] = {4, 12};
  // The context menu takes its rows from the registered windows, so this must come before Push(0),
  // or the main menu would open as in the test above.
  MenuServer::RegisterWindow(resize, 210);
  MenuPage* menu = Push(0);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(RowNames(menu), Strings{"Resize Window..."});
  EXPECT_EQ(Text(menu->Hint()), "Press the MENU key again to access the main menu.");
  Settle();
  ExpectFrame(gm_.Surface()->target(), "menu_context_hint", 0x5bd86ded9d868988ull);
  EXPECT_TRUE(Tap(kEventMenuPress).front() == "11 level 2");
  // MENU exchanges the rows inside the open page, so the pointer from Push stays valid and is used
  // again for the checks below.
  EXPECT_EQ(TopMenu(), menu) << "the same popup";
  EXPECT_EQ(MenuServer::MenuStackTop(), 1u);
  EXPECT_EQ(RowNames(menu), kMainMenuOneFrequency);
  Tap(kEventMenuPress);
  EXPECT_EQ(MenuServer::MenuStackTop(), 0u);
  EXPECT_EQ(RowNames(menu), Strings{"Resize Window..."});
  // Still 1 after two switches: each one replaces the top of the stack and does not push another
  // menu.
  EXPECT_EQ(MenuServer::GetDepth(), 1);
}

// The layout is written once per run: a product of its own boots alone.
class TwoFrequencyMenuTest : public MenuTest {
 protected:
  void SetUp() override { Boot("SF420"); }
};

TEST_F(TwoFrequencyMenuTest, TheMainMenuHasThirteenRows) {
  MenuPage* menu = Push(1);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->RowCount(), 13);
  EXPECT_EQ(menu->h, 332);
  EXPECT_EQ(Text(RowOf(menu, 7)->Name()), "Transducer Type...");
}

TEST_F(MenuTest, TheSelectionWraps) {
  MenuPage* menu = Push(1);
  EXPECT_EQ(menu->Current(), 0);
  Tap(kEventUpPress);
  // UP from row 0 lands on 11, the last of the twelve rows, and DOWN from there leads back to 0.
  EXPECT_EQ(menu->Current(), 11);
  Tap(kEventDownPress);
  EXPECT_EQ(menu->Current(), 0);
}

TEST_F(MenuTest, ThroughThePageARowActsOncePerKey) {
  // "Screen..." opens page {1, 5}: on the release of ENT and RIGHT, on the
  // press of LEFT.
  Push(1);
  EXPECT_TRUE(Press(kEventEnterPress).empty());
  // The mail that would open page {1, 5} is only captured, so the menu stays on top and the same
  // row can be tried again with RIGHT and LEFT.
  EXPECT_EQ(Release(kEventEnterPress), (Strings{"2 {1, 5}", "23 #" + std::to_string(RowOf(TopMenu(), 0)->window_id.serial) + " level 2"}));
  EXPECT_TRUE(Press(kEventRightPress).empty());
  EXPECT_EQ(Release(kEventRightPress).front(), "2 {1, 5}");
  EXPECT_EQ(Press(kEventLeftPress).front(), "2 {1, 5}");
  EXPECT_TRUE(Release(kEventLeftPress).empty());
}

TEST_F(MenuTest, SubmenusStandBesideTheirRowAndLeftPopsThem) {
  // A stored main menu whose fourth row opens the sonar setup menu.
  const uint32_t main_menu = 1;
  // Menu 1 is deleted under both groups, so that the rows added below under group 0 are the only
  // ones stored for it.
  DataStorage::DeletePage(&kSonar, &main_menu);
  const uint32_t group = 0;
  DataStorage::DeletePage(&group, &main_menu);
  const uint16_t origin[2] = {0, 0};
  const uint32_t options[4] = {0, 0, 79, 0};
  // Item 1019 is the fourth entry, index 3, which the three DOWN taps below select.
  for (uint32_t item : {2u, 3u, 1017u, 1019u, 4u}) {
    const uint32_t key[2] = {4, item};
    uint16_t index = 0;
    DataStorage::AddWindow(&group, &main_menu, key, origin, origin, options, &index);
  }
  MenuPage* parent = Push(1);
  for (int i = 0; i < 3; ++i) Tap(kEventDownPress);
  Settle();  // the parent drawn with its fourth row selected
  EXPECT_EQ(Release(kEventEnterPress).front(), "2 {1, 0}") << "the submenu pushed";
  // The row has pushed its submenu already, and Push adds another entry while it opens the page by
  // hand. The depth is therefore 3 below: the main menu, the row's push and this one. LEFT takes
  // one off.
  MenuPage* submenu = Push(6) ;
  ASSERT_NE(submenu, nullptr);
  ASSERT_NE(submenu, parent);
  EXPECT_EQ(submenu->x, 160);
  // Three rows of 25 lie above the fourth, 3 * 25 = 75, so the submenu starts level with the row
  // that opened it.
  EXPECT_EQ(submenu->y, parent->y + 75);
  EXPECT_EQ(MenuServer::GetDepth(), 3);
  EXPECT_EQ(Press(kEventLeftPress), Strings{"5 {1, 0}"}) << "LEFT pops the submenu";
  EXPECT_EQ(MenuServer::GetDepth(), 2);

  // LEFT in a top-level menu goes to the row: Popup Help toggles.
  MenuServer::ClearStack();
  // The server's stack and the manager's popups are separate. Both are emptied, or old windows
  // would remain over a stack that no longer knows them.
  gm_.CloseAllPopups();
  MenuPage* main = Push(1);
  ASSERT_NE(main, nullptr);
  while (Text(RowOf(main, main->Current())->Name()) != "Screen...") Tap(kEventDownPress);
  // No menu lies below this one, so LEFT is not used up by popping: it reaches the selected row,
  // "Screen...", which opens its page on the press.
  EXPECT_EQ(Press(kEventLeftPress).front(), "2 {1, 5}");
}

TEST_F(MenuTest, AStoredMenuRowOfAnotherClassIsSkippedWithoutAGap) {
  const uint32_t group = 0, menu = 6;
  DataStorage::DeletePage(&group, &menu);
  const uint16_t origin[2] = {0, 0};
  const uint32_t options[4] = {0, 0, 79, 0};
  for (uint32_t id : {1001u, 2u, 1002u}) {
    // Item 2 gets group 0 in place of the rows' group 4. It stands between two valid rows, so a
    // gap left for it would show.
    const uint32_t key[2] = {id == 2 ? 0u : 4u, id};
    uint16_t index = 0;
    DataStorage::AddWindow(&group, &menu, key, origin, origin, options, &index);
  }
  MenuPage* page = Push(6);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(RowNames(page), (Strings{"Set Keel Offset...", "Calibrate Water Speed..."}));
  // One row height of 25 separates the two shown rows, although a skipped entry is stored between
  // them.
  EXPECT_EQ(RowOf(page, 1)->y, RowOf(page, 0)->y + 25);
}

TEST_F(MenuTest, AnEmptyMenuClosesItself) {
  MenuServer::PushMenu(2);  // no stored rows in the default layout
  mails_.Take();
  // Opened without Push, which would throw away the very mails that are checked next.
  gm_.OpenPopup(kMenuPageKey);
  const Strings mails = mails_.Take();
  EXPECT_NE(std::find(mails.begin(), mails.end(), "5 {1, 0}"), mails.end());
  EXPECT_EQ(MenuServer::GetDepth(), 0);
  // The request to close is captured, not handled, so the empty page is still on top and can be
  // asked for its rows, although the server's stack is already down to 0.
  EXPECT_EQ(TopMenu()->RowCount(), 0);
}

TEST_F(MenuTest, TheMainMenuWithHelpShown) {
  Push(1);
  Tap(kEventDownPress);
  gm_.Dispatch(Mail(kComponentGroupManager, kGroupManagerRedraw));
  Settle();
  // The flag is set by hand and the help event sent after Settle, so the help is drawn over a
  // finished page.
  TopMenu()->help_shown = 1;
  SonarLayout::Active().DispatchEvent(&gm_.Popup(gm_.PopupCount() - 1).handle->window, kEventDrawHelp, 0, 0);
  ExpectFrame(gm_.Surface()->target(), "menu_main_help", 0x06d760ee2738f0afull);
}

// Every item 0..150 holds a marker first; Reset Options deletes the reset
// items, then language 0 and the layout are written again.
TEST_F(MenuTest, ResetOptionsAsksFirstAndDeletesOnlyTheResetItems) {
  const uint8_t marker[3] = {0xA5, 0x5A, 0xC3};
  auto mark = [&] {
    for (uint32_t item = 0; item <= 150; ++item) {
      SettingsStream stream;
      stream.SetContents(marker, 3);
      DataStorage::WriteField(&item, 24, &stream);
    }
  };
  // False when the item is gone, is shorter than the marker or holds other bytes. An item that the
  // reset deletes and then writes afresh therefore counts as not kept.
  auto marked = [&](uint32_t item) {
    SettingsStream stream;
    if (DataStorage::ReadField(&item, 24, &stream) != 0 || stream.ByteCount() < 3) return false;
    return stream.Bytes()[0] == marker[0] && stream.Bytes()[2] == marker[2];
  };
  mark();
  MenuServer::PushMenu(1);
  mails_.Take();
  RefPtr<PageHandle> row = MakeRow(4);
  // Take also hands out the windows carried by the captured mails. These references keep the box
  // alive while the raw pointer below is used.
  std::vector<RefPtr<Window>> pushed;
  SonarLayout::Active().DispatchEvent(&row->window, kEventEnterPress, 0, 0);
  mails_.Take(&pushed);
  ASSERT_EQ(pushed.size(), 1u);
  auto* box = static_cast<MessageBox*>(pushed[0].get());
  EXPECT_EQ(Text(box->title), "Warning");
  // "No", and EXIT, change nothing.
  Item(row)->DeliverDialogResult(2);
  Item(row)->DeliverDialogResult(0);
  for (uint32_t item = 0; item <= 150; ++item) EXPECT_TRUE(marked(item)) << item;
  EXPECT_EQ(MenuServer::GetDepth(), 1);

  // Result 1 is the "Yes" answer, the only one of the three that runs the reset and closes the
  // menus.
  Item(row)->DeliverDialogResult(1);
  const std::vector<uint32_t> kept{0, 25, 33, 34, 35, 36, 85, 86, 96, 102, 150};
  for (uint32_t item = 0; item <= 150; ++item) {
    // From 112 on every item keeps its marker, so the list decides only for the items below that.
    const bool keeps = std::find(kept.begin(), kept.end(), item) != kept.end() || item >= 112;
    EXPECT_EQ(marked(item), keeps) << item;
  }
  uint32_t language = 9;
  GroupManagerProxy::GetLayoutSet(&language);
  EXPECT_EQ(language, 0u);
  SonarLayoutSettings record;
  SonarLayout::LoadSettings(&record);
  EXPECT_EQ(record.a, 0);
  const Strings mails = mails_.Take();
  EXPECT_EQ(MenuServer::GetDepth(), 0);
  EXPECT_NE(std::find(mails.begin(), mails.end(), "20"), mails.end());
  EXPECT_NE(std::find(mails.begin(), mails.end(), "14"), mails.end());
  // "0" is the request to reload the layout, which Boot hands on. It has to be the last mail,
  // behind "20" and "14".
  EXPECT_EQ(mails.back(), "0");
}

TEST_F(MenuTest, SoftwareInformationShowsNameAndVersionAndHidesAPage) {
  MenuServer::PushMenu(1);
  mails_.Take();
  RefPtr<PageHandle> row = MakeRow(1);
  std::vector<RefPtr<Window>> pushed;
  SonarLayout::Active().DispatchEvent(&row->window, kEventEnterPress, 0, 0);
  mails_.Take(&pushed);
  ASSERT_EQ(pushed.size(), 1u);
  auto* box = static_cast<MessageBox*>(pushed[0].get());
  EXPECT_EQ(Text(box->title), "Software Information");
  EXPECT_EQ(Text(box->Text()), "sonar_emulator\nVersion 1.6.0\nBuild: PC-Win32");
  EXPECT_EQ(box->Icon(), 70u);
  // The first hidden key list typed on the box opens {1, 7}.
  for (const uint32_t* key = build_settings::kHiddenPageKeys1; *key != build_settings::kKeySequenceEnd; ++key) {
    box->FeedKeySequence(*key);
  }
  EXPECT_EQ(mails_.Take(), Strings{"2 {1, 7}"});
}

// The two boxes of the main menu's rows, opened through the page over it.
TEST_F(MenuTest, TheBoxesOfTheMainMenuOverIt) {
  struct Case {
    const char* row;
    const char* title;
    const char* frame;
    uint64_t golden;
  };
  // Each row text must match a name in the main menu exactly: the search below taps DOWN until it
  // finds it, and the selection wraps, so nothing else ends the loop.
  const Case cases[] = {
      {"Reset Options", "Warning", "menu_reset_options_question", 0x8fefabf1641fd98ull},
      {"Software Information...", "Software Information", "menu_software_information", 0x1f8bd1a9fc798edeull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    MenuServer::ClearStack();
    gm_.CloseAllPopups();
    MenuPage* menu = Push(1);
    ASSERT_NE(menu, nullptr);
    while (Text(RowOf(menu, menu->Current())->Name()) != c.row) Tap(kEventDownPress);
    Press(kEventEnterPress);
    // Routed directly and not through Release, whose Take would swallow the window and the opening
    // mail needed below.
    gm_.RouteEvent(kEventEnterPress + kRelease);
    std::vector<RefPtr<Window>> pushed;
    std::vector<RefPtr<Mail>> openings;
    mails_.Take(&pushed, &openings);
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(Text(static_cast<MessageBox*>(pushed[0].get())->title), c.title);
    // The mail that opens the box was captured, so it is handed to the manager here; until then
    // only the menu is on the surface.
    gm_.Dispatch(*openings[0]);
    mails_.Take();
    Settle();
    ExpectFrame(gm_.Surface()->target(), c.frame, c.golden);
    EXPECT_EQ(MenuServer::GetDepth(), 1) << "the menu stays under the box";
  }
}

// The main menu and the Reset Options question in every other language,
// and the context menu with its hint in the two with the longest words; the
// layout of the language is written first, as the language page does.
class LanguageMenuTest : public MenuTest {
 protected:
  void UseLanguage(uint32_t language) {
    // The reload request is captured as in Boot and has to be handed on. The clearing follows it,
    // so that a test starts without registrations or popups from the change of layout.
    gm_.SetLayoutSet(language);
    for (const std::string& mail : mails_.Take()) {
      if (mail == "0") gm_.Dispatch(Mail(kComponentGroupManager, kGroupManagerReloadLayout));
    }
    MenuServer::ClearRegistered();
    MenuServer::ClearStack();
    gm_.CloseAllPopups();
  }
  void TearDown() override {
    // The stored layout outlives the fixture, so language 0 is put back for the tests that follow,
    // and this happens while the manager still has the fixture's clock.
    UseLanguage(0);
    MenuTest::TearDown();
  }
};

TEST_F(LanguageMenuTest, TheMainMenuAndTheResetQuestion) {
  struct Case {
    uint32_t language;
    const char* menu_frame;
    uint64_t menu;
    const char* question_frame;
    uint64_t question;
  };
  const Case cases[] = {
      {1, "menu_main_french", 0x9291be0d2a5f3ce2ull, "menu_reset_options_question_french", 0xe6081394eab4037ull},
      {2, "menu_main_german", 0xf54d751f99bf0569ull, "menu_reset_options_question_german", 0x114be6f5db3b9d17ull},
      {3, "menu_main_spanish", 0xf3c8bad1fda07413ull, "menu_reset_options_question_spanish", 0x91a65b3113086340ull},
      {4, "menu_main_italian", 0xedd6a72215fb7f88ull, "menu_reset_options_question_italian", 0x2a4b37ee69b73344ull},
      {5, "menu_main_danish", 0x391890c0f9fa4d84ull, "menu_reset_options_question_danish", 0x4472ff26eacffadcull},
      {6, "menu_main_swedish", 0x53541d450e60f0dbull, "menu_reset_options_question_swedish", 0x536e26574397f164ull},
      {7, "menu_main_russian", 0x21cd424794cd7d25ull, "menu_reset_options_question_russian", 0xf8ce2a7ecd7b0614ull},
      {8, "menu_main_czech", 0xafcb50f917e17f31ull, "menu_reset_options_question_czech", 0x5f90841e3a5ac3e7ull},
      {9, "menu_main_dutch", 0xa34324ff726e5936ull, "menu_reset_options_question_dutch", 0x4d13b8b961d688a8ull},
      {10, "menu_main_finnish", 0x2533cacda11dd2c1ull, "menu_reset_options_question_finnish", 0x815a054105683ed2ull},
  };
  // The index of "Reset Options" in kMainMenuOneFrequency. Names change with the language, so the
  // row is reached by its position; the assertion of twelve rows guards that count.
  constexpr int kResetOptionsRow = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu_frame);
    UseLanguage(c.language);
    MenuPage* menu = Push(1);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->RowCount(), 12);
    Settle();
    ExpectFrame(gm_.Surface()->target(), c.menu_frame, c.menu);
    for (int i = 0; i < kResetOptionsRow; ++i) Tap(kEventDownPress);
    Press(kEventEnterPress);
    gm_.RouteEvent(kEventEnterPress + kRelease);
    std::vector<RefPtr<Mail>> openings;
    // Only the opening mail is needed here, so null stands in place of the list of windows.
    mails_.Take(nullptr, &openings);
    ASSERT_EQ(openings.size(), 1u);
    gm_.Dispatch(*openings[0]);
    mails_.Take();
    Settle();
    ExpectFrame(gm_.Surface()->target(), c.question_frame, c.question);
  }
}

TEST_F(LanguageMenuTest, TheContextMenuWithItsHint) {
  struct Case {
    uint32_t language;
    const char* frame;
    uint64_t golden;
  } cases[] = {{2, "menu_context_hint_german", 0x8c3bf10bf0c53815ull}, {10, "menu_context_hint_finnish", 0x468a6578e9aeb7bfull}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    UseLanguage(c.language);
    const uint32_t resize[2] = {4, 12};
    // UseLanguage clears the registrations, so the row is registered again in each round, after
    // the change of language and before Push(0).
    MenuServer::RegisterWindow(resize, 210);
    ASSERT_NE(Push(0), nullptr);
    Settle();
    ExpectFrame(gm_.Surface()->target(), c.frame, c.golden);
  }
}

}  // namespace
