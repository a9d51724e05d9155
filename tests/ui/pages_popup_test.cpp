// The PAGES popup over the default layout (and a second mode the tests
// store), opened, keyed and drawn by a GroupManager driven by hand; the mails
// it sends to component 11 are captured, not handled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "graphics/sheet_fixture.h"
#include "kernel/clock.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "servers/alarms.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/menu_server.h"
#include "ui/mode_server.h"
#include "ui/pages_popup.h"
#include "ui/resize_mode.h"
#include "ui/window_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using graphics_test::ExpectFrame;

constexpr uint32_t kSonar = 2;
constexpr uint32_t kGauges = 4;  // the second mode the tests store
constexpr uint32_t kSolo = 5;    // a mode of one window
constexpr uint32_t kFullChart = 0;
constexpr uint32_t kCustomGauges = 7;
// Group and id, in the order the captured mails print them as {1, 1}.
constexpr uint32_t kPagesPopup[2] = {1, 1};
constexpr uint32_t kRecordItem = 26;
constexpr uint32_t kLanguageItem = 64;
// A key's release event is its press event plus this, which lets the helpers derive one from the
// other.
constexpr uint32_t kRelease = 1;

class Manager : public GroupManager {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

class PagesPopupTest : public ::testing::Test {
 protected:
  // The store, menus, alarms and resize flag are shared by the whole process, so they are reset
  // before the manager gets its first notice; leftovers would change the layout it writes or the
  // popups it opens.
  void SetUp() override {
    SetSystemClock(&clock_);
    product_identity_testing::UseBaseName("sonar_emulator");
    DataStorage::ClearGroups();
    DataStorage::DeleteItem(&kRecordItem);
    DataStorage::DeleteItem(&kLanguageItem);
    MenuServer::ClearRegistered();
    MenuServer::ClearStack();
    Alarms::ClearAll();
    GroupManager::SetTestMode(0);
    resizeMode = 0;
    // Start-up writes the default layout and shows its Sonar mode.
    gm_.Dispatch(ProviderNotice(kProviderChanged, kComponentKeyServer, {1, 1}, {1, 0}));
    // Captured mails reach nobody, so the reload request, which shows as "0", is handed back to
    // the manager by hand. Without that the new layout would not be shown.
    for (const std::string& mail : mails_.Take()) {
      if (mail == "0") gm_.Dispatch(Mail(kComponentGroupManager, kGroupManagerReloadLayout));
    }
    // The key repeat requests of the pane that the layout opened.
    mails_.Take();
  }
  // The clock is a member of the fixture, so the system must let go of its address before the
  // fixture is destroyed.
  void TearDown() override { SetSystemClock(nullptr); }

  // A mode of one-chart pages {id, name, value}, listed in ModeServer.
  void AddMode(uint32_t group, const char* name, uint16_t value, std::initializer_list<uint32_t> pages) {
    const String title(name);
    DataStorage::SetGroup(&group, &title, value);
    for (uint32_t page : pages) {
      const uint32_t key[2] = {0, 1002};
      const uint16_t at[2] = {0, 0}, size[2] = {480, 480};
      const uint32_t options[4] = {0, 0, 79, 0};
      uint16_t index = 0;
      DataStorage::AddWindow(&group, &page, key, at, size, options, &index);
      String page_name("Gauge page ");
      page_name.AppendInt(static_cast<int32_t>(page));
      // Values rise with the page id (page 0 gets 10, page 1 gets 11), so the order by value is
      // also the order by id.
      DataStorage::SetPage(&group, &page, &page_name, static_cast<uint16_t>(10 + page));
    }
    // The popup reads its modes from ModeServer, not from the store, so the new mode is missing
    // from it until this refill.
    gm_.FillModeServer();
  }
  void Show(uint32_t group, uint32_t page) {
    gm_.ShowPage(group, page);
    // Dropped so that the next Press or Open returns just the mails it caused itself.
    mails_.Take();
  }
  // Opens the popup; the mails of its opening are returned.
  Strings Open() {
    // Starts from no popups, so a second Open in one test gives a fresh popup rather than a stack
    // of two.
    gm_.CloseAllPopups();
    gm_.OpenPopup(kPagesPopup);
    return mails_.Take();
  }
  // Looks at the top of the stack and gives null if it is empty, if another popup is on top or if
  // the slot has no window. The key check is what makes the static_cast valid.
  PagesPopup* Popup() {
    if (gm_.PopupCount() == 0) return nullptr;
    const GroupManagerWindowSlot& top = gm_.Popup(gm_.PopupCount() - 1);
    if (top.group != 1 || top.id != 1 || !top.HasWindow()) return nullptr;
    return static_cast<PagesPopup*>(top.handle->window.get());
  }
  Strings Press(uint32_t event) {
    gm_.RouteEvent(event);
    return mails_.Take();
  }
  Strings Release(uint32_t event) { return Press(event + kRelease); }
  // Press mails come first and release mails after them, so an expected list also fixes which half
  // of the key stroke sent what.
  Strings Tap(uint32_t event) {
    Strings mails = Press(event);
    for (const std::string& mail : Release(event)) mails.push_back(mail);
    return mails;
  }
  // Runs idle steps until the manager reports nothing left to do, which includes drawing. Frames
  // and the popup's pane count are valid after this.
  void Settle() {
    while (!gm_.IdleStep()) {
    }
  }

  // Declared before the manager, as are the mails, so both exist when it is built and outlive it
  // when the fixture goes.
  ManualClock clock_{1000};
  ui_test::GroupManagerMails mails_;
  Manager gm_;
};

TEST_F(PagesPopupTest, OpeningEndsResizeModeAndAsksForTheArrowRepeats) {
  resizeMode = 1;
  EXPECT_EQ(Open(), (Strings{"15 {1, 1} key 0 on 1 200", "15 {1, 1} key 1 on 1 200", "15 {1, 1} key 2 on 1 200",
                             "15 {1, 1} key 3 on 1 200"}));
  EXPECT_EQ(resizeMode, 0);
  ASSERT_NE(Popup(), nullptr);
}

TEST_F(PagesPopupTest, GeometryForOneAndTwoModes) {
  const ModeServer& modes = ModeServer::Instance();
  Open();
  PagesPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(modes.ModeCount(), 1);
  const int16_t width = modes.PopupWidth();
  EXPECT_EQ(popup->w, width);
  // Centred on the 480 wide screen, while the top edge stays at 119 whatever the height.
  EXPECT_EQ(popup->x, (480 - width) / 2);
  EXPECT_EQ(popup->y, 119);
  // Each page takes 25 and the rest of the popup 46, so five pages give 125 + 46 = 171, and the
  // bottom row is 119 + 171 - 1 = 289.
  EXPECT_EQ(popup->h, 5 * 25 + 46) << "the Sonar mode's five pages";
  EXPECT_EQ(popup->bottom, 119 + 171 - 1);
  EXPECT_EQ(popup->CurrentWindowRecord()->window_id, kFullChart);

  // A wide second mode of two pages: the tabs set the width, each mode's
  // list the height.
  AddMode(kGauges, "Gauges Of A Long Name", 20, {0, 1});
  Open();
  popup = Popup();
  ASSERT_EQ(modes.ModeCount(), 2);
  // These two conditions make the width check below mean something: the tabs must be wider than
  // the lists, and still fit on the screen.
  ASSERT_GT(modes.TotalTabWidth(), modes.WidestList());
  ASSERT_LT(modes.TotalTabWidth(), 480);
  EXPECT_EQ(popup->w, modes.PopupWidth());
  EXPECT_EQ(popup->w, modes.TotalTabWidth());
  EXPECT_EQ(popup->x, (480 - popup->w) / 2);
  // The popup opens on the Sonar mode again, so the height is still that of five pages although
  // the other mode has two.
  EXPECT_EQ(popup->h, 171);
  Press(kEventRightPress);
  EXPECT_EQ(popup->CurrentModeRecord()->mode_id, kGauges);
  // The height follows the selected mode: 2 * 25 + 46 = 96, which moves the bottom up to 214.
  EXPECT_EQ(popup->h, 2 * 25 + 46);
  EXPECT_EQ(popup->bottom, 119 + 96 - 1);
}

TEST_F(PagesPopupTest, LeftAndRightWrapAroundTheModesAtTheirStoredPages) {
  AddMode(kGauges, "Gauges", 20, {0, 1});
  Show(kGauges, 1);
  const uint32_t page = kCustomGauges;
  // Gives the mode that is not showing a stored page other than its first, so a switch that
  // ignored the stored page would send {2, 0} and fail.
  DataStorage::SetGroupCurrentPage(&kSonar, &page);
  Open();
  EXPECT_EQ(Popup()->CurrentModeRecord()->mode_id, kGauges) << "the stored current group";
  EXPECT_EQ(Popup()->CurrentWindowRecord()->window_id, 1u);
  EXPECT_EQ(Press(kEventRightPress), Strings{"1 {2, 7}"}) << "the last mode goes to the first";
  // The move happens on the press; the release must not send a second page request.
  EXPECT_TRUE(Release(kEventRightPress).empty());
  EXPECT_EQ(Tap(kEventLeftPress), Strings{"1 {4, 1}"}) << "the first goes to the last";
  EXPECT_EQ(Tap(kEventLeftPress), Strings{"1 {2, 7}"});
  EXPECT_EQ(gm_.PopupCount(), 1);
}

TEST_F(PagesPopupTest, UpAndDownWrapAroundTheWindowsOfTheMode) {
  Show(kSonar, kCustomGauges);
  Open();
  const ModeRecord* sonar = Popup()->CurrentModeRecord();
  // The wrap checks start from the end of the list, so the test stops here if page 7 is not the
  // tail.
  ASSERT_EQ(sonar->tail->window_id, kCustomGauges) << "the last page by value";
  EXPECT_EQ(Tap(kEventDownPress), Strings{"1 {2, 0}"});
  EXPECT_EQ(Tap(kEventUpPress), Strings{"1 {2, 7}"});
  // The neighbour's id is read from the list itself, so this step does not depend on which pages
  // the product has. The record is used before AddMode refills the server.
  EXPECT_EQ(Tap(kEventUpPress), Strings{"1 {2, " + std::to_string(sonar->tail->prev->window_id) + "}"});

  AddMode(kSolo, "Solo", 30, {4});
  Show(kSolo, 4);
  Open();
  EXPECT_EQ(Tap(kEventUpPress), Strings{"13"}) << "one window: a beep";
  EXPECT_EQ(Tap(kEventDownPress), Strings{"13"});
}

TEST_F(PagesPopupTest, EnterAndExitCloseOnTheRelease) {
  for (uint32_t key : {kEventEnterPress, kEventExitPress}) {
    SCOPED_TRACE(key);
    // The close mail is captured and not carried out, so the popup of the previous key is still
    // up; Open replaces it.
    Open();
    EXPECT_TRUE(Press(key).empty());
    EXPECT_EQ(Release(key), Strings{"5 {1, 1}"});
  }
}

TEST_F(PagesPopupTest, PagesMovesTheFocusOnlyOnAPageOfSeveralPanesCountedAtTheLastDraw) {
  Show(kSonar, kFullChart);
  Open();
  Settle();
  // The Full Sonar Chart page has a single pane, so there is no other pane to move the focus to
  // and the key beeps.
  EXPECT_EQ(Popup()->SeveralPanes(), 0);
  EXPECT_EQ(Tap(kEventPagesPress), Strings{"13"});
  EXPECT_NE(Popup(), nullptr) << "the popup stays";

  Show(kSonar, kCustomGauges);
  Open();
  // The same page answers differently before and after Settle: a new popup has counted no panes
  // until it is drawn.
  EXPECT_EQ(Tap(kEventPagesPress), Strings{"13"}) << "not drawn yet";
  Settle();
  EXPECT_EQ(Popup()->SeveralPanes(), 1);
  EXPECT_TRUE(Press(kEventPagesPress).empty());
  // The close request has to go out before the focus request.
  EXPECT_EQ(Release(kEventPagesPress), (Strings{"5 {1, 1}", "22"}));
}

TEST_F(PagesPopupTest, MenuClosesThePopupThenOpensTheContextMenu) {
  Open();
  EXPECT_TRUE(Press(kEventMenuPress).empty());
  EXPECT_EQ(Release(kEventMenuPress), (Strings{"5 {1, 1}", "2 {1, 0}"}));
}

TEST_F(PagesPopupTest, TheHiddenSequenceOpensSonarDebug) {
  // Turns a key code from the build settings into a key event: 10 is zoom in, 9 is zoom out and
  // anything else the spare key. The test therefore follows whatever sequence is configured.
  auto type = [this](uint32_t key_code) {
    return Tap(key_code == 10 ? kEventZoomInPress : key_code == 9 ? kEventZoomOutPress : kEventExtra2Press);
  };
  const uint32_t* keys = build_settings::kPagesPopupHiddenKeys;
  Open();
  EXPECT_EQ(type(keys[0]), Strings{"13"});
  EXPECT_EQ(type(keys[1]), Strings{"13"});
  // The third key beeps like the others, then the popup asks to be closed before the next one is
  // opened.
  EXPECT_EQ(type(keys[2]), (Strings{"13", "5 {1, 1}", "2 {1, 1014}"}));

  // A wrong key starts it over; the spare key matches no key.
  Open();
  EXPECT_EQ(type(keys[0]), Strings{"13"});
  // Picks whichever of the two zoom codes is not the expected second key: 9 if that key is 10,
  // otherwise 10.
  EXPECT_EQ(type(keys[1] == 10 ? 9 : 10), Strings{"13"});
  EXPECT_EQ(type(keys[2]), Strings{"13"});
  EXPECT_EQ(type(keys[0]), Strings{"13"});
  EXPECT_EQ(Tap(kEventExtra2Press), Strings{"13"});
  // The spare key broke the sequence after its first key, so the right second and third keys now
  // give beeps and nothing else.
  EXPECT_EQ(type(keys[1]), Strings{"13"});
  EXPECT_EQ(type(keys[2]), Strings{"13"});
  for (int i = 0; i < 3; ++i) type(keys[i]);
  // The requests to close and open were captured, so the manager still holds just the one popup.
  EXPECT_EQ(gm_.PopupCount(), 1);

  // A held key beeps once.
  Open();
  EXPECT_EQ(Press(kEventZoomInPress), Strings{"13"});
  // A second press without a release between them is a repeat and stays silent.
  EXPECT_TRUE(Press(kEventZoomInPress).empty());
}

TEST_F(PagesPopupTest, NoModesOrAModeWithoutWindowsOpensAndOnlyBeeps) {
  ModeServer& modes = ModeServer::Instance();
  modes.ModeClear();
  Open();
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->CurrentModeRecord(), nullptr);
  for (uint32_t key : {kEventUpPress, kEventDownPress, kEventLeftPress, kEventRightPress}) {
    // One beep for the whole tap, so the release adds nothing.
    EXPECT_EQ(Tap(key), Strings{"13"}) << key;
  }
  // No frame is compared; drawing with no mode selected just has to come to an end.
  Settle();

  const uint32_t empty = 9;
  const String name("Empty");
  // Added straight to the server without the store, which gives a mode with an empty window list.
  // Its height is 0 * 25 + 46.
  modes.ModeAdd(&empty, &name, 10);
  Open();
  EXPECT_EQ(Popup()->CurrentWindowRecord(), nullptr);
  EXPECT_EQ(Popup()->h, 46);
  EXPECT_EQ(Tap(kEventDownPress), Strings{"13"});
  // With one mode Right wraps back to that same mode; unlike the case of no modes, a second mail
  // follows the beep.
  EXPECT_EQ(Tap(kEventRightPress), (Strings{"13", "11 level 2"}));
  Settle();
}

TEST_F(PagesPopupTest, GoldenFrames) {
  AddMode(kGauges, "Gauges", 20, {0, 1});
  Show(kSonar, kCustomGauges);
  Open();
  // The frame is compared once the drawing has finished, otherwise a partly drawn surface would be
  // checked.
  Settle();
  ExpectFrame(gm_.Surface()->target(), "pages_popup_two_modes", 0x725972ef3de656b1ull);
  // Another popup over it (Chart Speed) takes the keys: the popup is drawn
  // as covered.
  const uint32_t chart_speed[2] = {1, 1006};
  gm_.OpenPopup(chart_speed);
  Settle();
  ExpectFrame(gm_.Surface()->target(), "pages_popup_covered", 0xe76b81e0de00c6d2ull);
}

// In Russian: the mode's tab and page names from the Russian layout, and the
// hint under the list on a page of several panes.
TEST_F(PagesPopupTest, TheRussianPopupWithItsHint) {
  // The same hand-fed reload as in SetUp: the language change asks for a new layout by mail, and
  // nobody else would deliver it.
  auto use_language = [this](uint32_t language) {
    gm_.SetLayoutSet(language);
    for (const std::string& mail : mails_.Take()) {
      if (mail == "0") gm_.Dispatch(Mail(kComponentGroupManager, kGroupManagerReloadLayout));
    }
  };
  use_language(7);
  Show(kSonar, kCustomGauges);
  Open();
  Settle();
  // The hint depends on the page having several panes, so this stops the test before a frame
  // without it is compared.
  ASSERT_EQ(Popup()->SeveralPanes(), 1);
  ExpectFrame(gm_.Surface()->target(), "pages_popup_hint_russian", 0x2b65198a563978ceull);
  gm_.CloseAllPopups();
  // Puts the first language back so that later tests do not start from the Russian one.
  use_language(0);
}

// The same start-up, for the resize mode's arrows on "Sonar With Custom
// Gauges".
using SplitResizeFrames = PagesPopupTest;

TEST_F(SplitResizeFrames, TheArrowsBlinkOnTheActivePane) {
  EventGenerator& events = EventGenerator::Instance();
  resizeMode = 1;
  for (uint8_t phase : {1, 0}) {
    SCOPED_TRACE(int(phase));
    // The event generator is shared and may be in either phase from earlier use, so it is toggled
    // just when it differs from the phase wanted.
    if (events.BlinkPhase() != phase) events.ToggleBlink();
    // Showing the page again after the phase change makes it draw anew, so the arrows are taken in
    // the current phase.
    Show(kSonar, kCustomGauges);
    Settle();
    ExpectFrame(gm_.Surface()->target(), phase ? "resize_arrows_on" : "resize_arrows_off",
                phase ? 0x7d25d9be6aa65515ull : 0xeb44759c7af39399ull);
  }
}

}  // namespace
