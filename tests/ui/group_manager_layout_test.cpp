// GroupManager's start-up and rebuild from the stored default layout, the
// test modes, the layout language, the PAGES lists and window selection,
// driven by hand on the manual clock with the mails to component 11
// captured. The chart panes are the labelled stand-ins of the page factory;
// the gauges are drawn with no live data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "foundation/stream_records.h"
#include "graphics/display_api.h"
#include "graphics/display_settings.h"
#include "graphics/sheet_fixture.h"
#include "kernel/clock.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "servers/alarms.h"
#include "text/sonar_layout_texts.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/group_manager_proxy.h"
#include "ui/menu_server.h"
#include "ui/mode_server.h"
#include "ui/sonar_layout.h"
#include "ui/window.h"
#include "ui/window_fixture.h"

namespace {

constexpr uint32_t kSonar = 2;
constexpr uint32_t kDigitalData = 3;
constexpr uint32_t kCustomGauges = 7;
constexpr uint32_t kRecordItem = 26;
constexpr uint32_t kLanguageItem = 64;

class Manager : public GroupManager {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

std::string Text(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

class LayoutBootTest : public ::testing::Test {
 protected:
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
  }
  void TearDown() override {
    GroupManager::SetTestMode(0);
    SetSystemClock(nullptr);
  }
  // A server's ready notice, then the rebuild mail it caused (if any).
  std::vector<std::string> Ready(uint32_t component) {
    gm_.Dispatch(ProviderNotice(kProviderChanged, component, {1, 1}, {1, 0}));
    return DeliverMails();
  }
  // Hands the captured rebuild mails to the manager; returns all captured
  // but the key repeat requests of the chart panes that a rebuild opens.
  std::vector<std::string> DeliverMails() {
    std::vector<std::string> sent;
    for (const std::string& mail : mails_.Take()) {
      if (mail == "0") gm_.Dispatch(Mail(kComponentGroupManager, kGroupManagerReloadLayout));
      if (mail.rfind("15 {0, 100", 0) == 0 || mail == "16") continue;
      sent.push_back(mail);
    }
    return sent;
  }
  void Settle() {
    while (!gm_.IdleStep()) {
    }
  }
  std::vector<std::string> BaseKeys() const {
    std::vector<std::string> keys;
    for (int i = 0; i < gm_.BaseCount(); ++i) {
      const GroupManagerWindowSlot& s = gm_.Base(i);
      keys.push_back(std::to_string(s.id) + "@" + std::to_string(s.x) + "," + std::to_string(s.y));
    }
    return keys;
  }
  void ShowStored(uint32_t page) {
    DataStorage::SetGroupCurrentPage(&kSonar, &page);
    gm_.ShowPage(kSonar, page);
  }
  const GroupManagerWindowSlot* TopPopup() const {
    return gm_.PopupCount() ? &gm_.Popup(gm_.PopupCount() - 1) : nullptr;
  }
  uint16_t StoredActive(uint32_t page) const {
    uint16_t index = 0xFFFF;
    DataStorage::GetActiveWindow(&kSonar, &page, &index);
    return index;
  }

  ManualClock clock_{1000};
  ui_test::GroupManagerMails mails_;
  Manager gm_;
};

TEST_F(LayoutBootTest, TheFirstReadyNoticeWritesTheLayoutAndTheRebuildShowsTheStoredPage) {
  EXPECT_EQ(Ready(kComponentKeyServer), (std::vector<std::string>{"0"}));
  // Written: the Sonar mode is the current group, page 0 its first page.
  uint32_t group = 0;
  ASSERT_EQ(DataStorage::GetCurrentGroup(&group), 0);
  EXPECT_EQ(group, kSonar);
  EXPECT_EQ(BaseKeys(), (std::vector<std::string>{"1001@0,0"}));
  EXPECT_EQ(gm_.BuiltOnce(), 1);
  EXPECT_EQ(gm_.Started(), 1);
  // ModeServer lists the Sonar mode with its five pages, not the menus or
  // the test groups.
  const ModeServer& modes = ModeServer::Instance();
  ASSERT_EQ(modes.ModeCount(), 1);
  EXPECT_EQ(Text(modes.Head()->name), "Sonar");
  EXPECT_EQ(modes.Head()->window_count, 5);

  // Later notices write nothing and do not rebuild.
  DataStorage::ClearGroups();
  EXPECT_TRUE(Ready(kComponentDataStorage).empty());
  EXPECT_TRUE(Ready(kComponentModeServer).empty());
  uint16_t groups = 0;
  DataStorage::GetGroupCount(&groups);
  EXPECT_EQ(groups, 0);
}

TEST_F(LayoutBootTest, ACustomisedLayoutBootsUnchanged) {
  SonarLayoutWrite(0);
  // Another current page, a moved border and another active pane.
  const uint32_t page = kCustomGauges;
  DataStorage::SetGroupCurrentPage(&kSonar, &page);
  const uint32_t gauges[2] = {0, 500}, chart[2] = {0, 1001};
  const uint16_t left[2] = {0, 0}, left_size[2] = {300, 480}, right[2] = {300, 0}, right_size[2] = {180, 480};
  const uint32_t options[4] = {0, 0, 79, 0};
  uint16_t index = 0;
  DataStorage::DeletePage(&kSonar, &page);
  DataStorage::AddWindow(&kSonar, &page, gauges, left, left_size, options, &index);
  DataStorage::AddWindow(&kSonar, &page, chart, right, right_size, options, &index);
  const String title("Sonar With Custom Gauges");
  DataStorage::SetPage(&kSonar, &page, &title, 60);
  DataStorage::SetActiveWindow(&kSonar, &page, 1);

  Ready(kComponentKeyServer);
  EXPECT_EQ(BaseKeys(), (std::vector<std::string>{"500@0,0", "1001@300,0"}));
  EXPECT_EQ(gm_.Base(0).width, 300);
  EXPECT_EQ(gm_.ActiveIndex(), 1);
  EXPECT_EQ(StoredActive(page), 1);
}

TEST_F(LayoutBootTest, TestModes) {
  struct Case {
    uint8_t mode;
    std::string shown;
    uint32_t popup_id;  // 0: none
  };
  const Case cases[] = {{1, "1@0,0", 0}, {2, "1001@0,0", 15}, {3, "1001@0,0", 1015}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    DisplaySettings dim;
    dim.backlight = 3;
    SaveDisplaySettings(&dim);
    GroupManager::SetTestMode(c.mode);
    Manager gm;
    SonarLayoutWrite(1);
    gm.Dispatch(Mail(kComponentGroupManager, kGroupManagerReloadLayout));
    ASSERT_EQ(gm.BaseCount(), 1);
    EXPECT_EQ(std::to_string(gm.Base(0).id) + "@0,0", c.shown);
    EXPECT_EQ(gm.Started(), 0);
    if (c.popup_id) {
      ASSERT_EQ(gm.PopupCount(), 1);
      EXPECT_EQ(gm.Popup(0).group, 1u);
      EXPECT_EQ(gm.Popup(0).id, c.popup_id);
    } else {
      EXPECT_EQ(gm.PopupCount(), 0);
      DisplaySettings now;
      LoadDisplaySettings(&now);
      EXPECT_EQ(now.backlight, 10);
      EXPECT_EQ(now.reserved1, 0);
    }
    // The stored current group and page stay those of the Sonar mode.
    uint32_t group = 0, page = 99;
    DataStorage::GetCurrentGroup(&group);
    DataStorage::GetGroupCurrentPage(&group, &page);
    EXPECT_EQ(group, kSonar);
    EXPECT_EQ(page, 0u);
    mails_.Take();
  }
}

TEST_F(LayoutBootTest, TheLanguageRewritesTheLayoutAndRebuilds) {
  Ready(kComponentKeyServer);
  MenuServer::PushMenu(1);
  mails_.Take();
  gm_.SetLayoutSet(1);
  EXPECT_EQ(MenuServer::GetDepth(), 0) << "the menus are closed";
  EXPECT_EQ(DeliverMails(), (std::vector<std::string>{"5 {1, 0}", "0"}));
  EXPECT_EQ(gm_.Language(), 1u);
  EXPECT_EQ(Text(ModeServer::Instance().Head()->name), "Sondeur");
  EXPECT_EQ(Text(ModeServer::Instance().Head()->head->name), "Sondeur Plein Ecran");
  uint32_t stored = 0;
  GroupManagerProxy::GetLayoutSet(&stored);
  EXPECT_EQ(stored, 1u);

  gm_.SetLayoutSet(0);
  EXPECT_EQ(DeliverMails(), (std::vector<std::string>{"0"}));
  EXPECT_EQ(Text(ModeServer::Instance().Head()->name), "Sonar");

  // The same language, and one that does not exist, do nothing.
  MenuServer::PushMenu(1);
  mails_.Take();
  for (uint32_t language : {0u, 11u, 0xFFFFFFFFu}) {
    gm_.Dispatch(SetLayoutSetMail(language));
    EXPECT_TRUE(mails_.Take().empty()) << language;
  }
  EXPECT_EQ(MenuServer::GetDepth(), 1);
  GroupManagerProxy::GetLayoutSet(&stored);
  EXPECT_EQ(stored, 0u);
}

// Russian stores the mode's and the pages' names on the Cyrillic page, and
// the PAGES popup lists them as stored.
TEST_F(LayoutBootTest, RussianNamesTheModeAndPagesOnTheCyrillicPage) {
  Ready(kComponentKeyServer);
  constexpr int kRussianLayout = 7;
  gm_.SetLayoutSet(kRussianLayout);
  DeliverMails();
  auto on_page_one = [](const String& text) {
    for (int i = 0; i < text.Length(); ++i) {
      if (text.At(i)->page != 1) return false;
    }
    return text.Length() > 0;
  };
  String stored;
  uint16_t value = 0;
  DataStorage::GetGroup(&kSonar, &stored, &value);
  EXPECT_EQ(Text(stored), Text(kSonarModeTitle.Text(kRussianLayout)));
  EXPECT_TRUE(on_page_one(stored));
  const ModeRecord* mode = ModeServer::Instance().Head().get();
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(Text(mode->name), Text(stored));
  // The default product: one frequency, so no split-frequency page.
  std::vector<std::string> listed, expected;
  for (const ModeWindowRecord* page = mode->head.get(); page; page = page->next.get()) {
    listed.push_back(Text(page->name));
    EXPECT_TRUE(on_page_one(page->name)) << Text(page->name);
  }
  for (const LocalizedText* title : {&kFullSonarChartTitle, &kSplitZoomChartTitle, &kDigitalDataTitle,
                                     &kFlasherTitle, &kCustomGaugesTitle}) {
    expected.push_back(Text(title->Text(kRussianLayout)));
  }
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(listed.back(), "Sonar With Custom Gauges");
  gm_.SetLayoutSet(0);
  DeliverMails();
}

TEST_F(LayoutBootTest, FindNeighbourStaysInTheColumnOrRow) {
  // Gauges (selectable) at A(0,0) B(0,100) C(0,200) D(100,100) E(100,100)
  // F(200,0), and the depth gauge (not selectable) at G(0,300).
  const uint32_t page = 9;
  const std::pair<uint16_t, uint16_t> places[] = {{0, 0}, {0, 100}, {0, 200}, {100, 100}, {100, 100}, {200, 0}, {0, 300}};
  for (const auto& [x, y] : places) {
    const uint32_t key[2] = {0, y == 300 ? 2001u : 2000u};
    const uint16_t position[2] = {x, y}, size[2] = {100, 100};
    const uint32_t options[4] = {0, 0, 13, 0};
    uint16_t index = 0;
    DataStorage::AddWindow(&kSonar, &page, key, position, size, options, &index);
  }
  gm_.ShowPage(kSonar, page);
  struct Case {
    uint16_t from;
    int16_t dx, dy;
    int16_t expected;
    int beeps;
  };
  const Case cases[] = {
      {1, 0, 1, 2, 0},   // down: nearest in the column
      {1, 0, -1, 0, 0},  // up
      {1, 1, 0, 3, 0},   // right: the first of two equals
      {1, -1, 0, 1, 1},  // left edge: stays, beeps
      {0, 1, 0, 5, 0},   // right along the top row
      {3, 0, -1, 3, 1},  // up from D: nothing in its column
      {2, 0, 1, 2, 1},   // down from C: the depth gauge is not eligible
  };
  for (const Case& c : cases) {
    gm_.SelectWindow(gm_.Base(c.from).x, gm_.Base(c.from).y);
    ASSERT_EQ(gm_.ActiveIndex(), c.from);
    gm_.beeps = 0;
    EXPECT_EQ(gm_.FindNeighbour(c.dx, c.dy), c.expected) << c.from << " " << c.dx << "," << c.dy;
    EXPECT_EQ(gm_.beeps, c.beeps) << c.from << " " << c.dx << "," << c.dy;
  }
}

TEST_F(LayoutBootTest, SelectWindowWithOneOrNoSelectablePaneOpensTheDataViewerAtOnce) {
  Ready(kComponentKeyServer);
  for (uint32_t page : {0u, 9u}) {
    if (page == 9) {
      // One gauge beside a chart.
      const uint32_t gauge[2] = {0, 2000}, chart[2] = {0, 1001};
      const uint16_t at[2] = {0, 0}, size[2] = {100, 480}, chart_at[2] = {100, 0}, chart_size[2] = {380, 480};
      const uint32_t options[4] = {0, 0, 13, 0};
      uint16_t index = 0;
      DataStorage::AddWindow(&kSonar, &page, gauge, at, size, options, &index);
      DataStorage::AddWindow(&kSonar, &page, chart, chart_at, chart_size, options, &index);
    }
    ShowStored(page);
    gm_.Dispatch(SelectWindowMail(0, 0));
    EXPECT_EQ(gm_.Selecting(), 0) << page;
    const GroupManagerWindowSlot* top = TopPopup();
    ASSERT_NE(top, nullptr) << page;
    EXPECT_EQ(top->group, 1u);
    EXPECT_EQ(top->id, 29u);
    EXPECT_EQ(top->options, DataSourceKey::Empty());
    gm_.CloseAllPopups();
  }
}

// Leaving the Data Viewer closes it, shows the page and selects the rewritten
// window again: with one selectable gauge that must not open the viewer once
// more, or the viewer could never be left.
TEST_F(LayoutBootTest, LeavingTheDataViewerWithOneSelectablePaneShowsThePage) {
  Ready(kComponentKeyServer);
  uint32_t page = 9;
  const uint32_t gauge[2] = {0, 2000}, chart[2] = {0, 1001};
  const uint16_t at[2] = {0, 0}, size[2] = {100, 480}, chart_at[2] = {100, 0}, chart_size[2] = {380, 480};
  const uint32_t options[4] = {0, 0, 13, 0};
  uint16_t index = 0;
  DataStorage::AddWindow(&kSonar, &page, gauge, at, size, options, &index);
  DataStorage::AddWindow(&kSonar, &page, chart, chart_at, chart_size, options, &index);
  ShowStored(page);
  gm_.Dispatch(SelectWindowMail(0, 0));
  ASSERT_NE(TopPopup(), nullptr);
  ASSERT_EQ(TopPopup()->id, 29u);

  const uint32_t viewer[2] = {1, 29};
  gm_.Dispatch(ClosePopupMail(viewer));
  gm_.Dispatch(ShowPageMail(kSonar, page));
  gm_.Dispatch(SelectWindowMail(0, 0, 1));
  EXPECT_EQ(gm_.PopupCount(), 0) << "the viewer opened again";
  EXPECT_EQ(gm_.Selecting(), 0);
  EXPECT_EQ(gm_.Base(gm_.ActiveIndex()).id, 2000u);
  EXPECT_EQ(StoredActive(page), gm_.ActiveIndex());

  // With two gauges to pick from, the selection goes on as the menu's does.
  ShowStored(kDigitalData);
  gm_.Dispatch(SelectWindowMail(0, 140, 1));
  EXPECT_EQ(gm_.Selecting(), 1);
  EXPECT_EQ(gm_.ActiveIndex(), 1);
  EXPECT_TRUE(gm_.SelectionEvent(kEventEnterPress + 1));
  ASSERT_NE(TopPopup(), nullptr);
  EXPECT_EQ(TopPopup()->id, 29u);
}

TEST_F(LayoutBootTest, OnDigitalDataTheArrowsPickAGaugeForTheDataViewer) {
  Ready(kComponentKeyServer);
  ShowStored(kDigitalData);
  const uint16_t chart = gm_.ActiveIndex();
  EXPECT_EQ(gm_.Base(chart).id, 1000u) << "the one focusable pane";
  gm_.Dispatch(SelectWindowMail(0, 140));
  EXPECT_EQ(gm_.Selecting(), 1);
  EXPECT_EQ(gm_.ActiveIndex(), 1);
  EXPECT_TRUE(gm_.SelectionEvent(kEventDownPress));
  EXPECT_EQ(gm_.ActiveIndex(), 2);
  EXPECT_TRUE(gm_.SelectionEvent(kEventMenuPress));
  EXPECT_EQ(gm_.beeps, 1);
  EXPECT_TRUE(gm_.SelectionEvent(kEventDownPress + 1));  // a release that does nothing
  EXPECT_TRUE(gm_.SelectionEvent(kEventEnterPress + 1));
  EXPECT_EQ(gm_.Selecting(), 0);
  EXPECT_EQ(StoredActive(kDigitalData), 2);
  ASSERT_NE(TopPopup(), nullptr);
  EXPECT_EQ(TopPopup()->id, 29u);

  // EXIT restores the pane that was active.
  gm_.CloseAllPopups();
  gm_.Dispatch(SelectWindowMail(0, 140));
  EXPECT_TRUE(gm_.SelectionEvent(kEventUpPress));
  EXPECT_EQ(gm_.ActiveIndex(), 1) << "the depth gauge is not eligible";
  EXPECT_TRUE(gm_.SelectionEvent(kEventExitPress + 1));
  EXPECT_EQ(gm_.Selecting(), 0);
  EXPECT_EQ(gm_.PopupCount(), 0);
  EXPECT_EQ(gm_.ActiveIndex(), chart);
  EXPECT_EQ(StoredActive(kDigitalData), chart);
}

TEST_F(LayoutBootTest, StartWindowSelectMovesTheFocusAndStoresItOnEnter) {
  Ready(kComponentKeyServer);
  gm_.Dispatch(ProviderNotice(kProviderChanged, kComponentMenuServer, {1, 1}, {1, 0}));
  ShowStored(kCustomGauges);
  ASSERT_EQ(gm_.ActiveIndex(), 0);
  gm_.Dispatch(Mail(kComponentGroupManager, kGroupManagerStartWindowSelect));
  ASSERT_EQ(gm_.Selecting(), 1);
  EXPECT_EQ(gm_.BlinkPhase(), 1);
  const uint32_t stale[2] = {9, 9};
  MenuServer::RegisterWindow(stale, 1);
  EXPECT_TRUE(gm_.SelectionEvent(kEventRightPress));
  EXPECT_EQ(gm_.ActiveIndex(), 1);
  // Restart cleared the rows; the pane now active, the chart, offers its
  // own rows and the resize row.
  ASSERT_EQ(MenuServer::RegisteredCount(), 14);
  bool resize = false, stale_row = false;
  RefPtr<MenuEntry> row;
  for (MenuServer::NextEntry(&row, nullptr); row; MenuServer::NextEntry(&row, row)) {
    resize |= row->id == 12u;
    stale_row |= row->group == 9u;
  }
  EXPECT_TRUE(resize);
  EXPECT_FALSE(stale_row);
  EXPECT_EQ(StoredActive(kCustomGauges), 0) << "not stored before ENT";

  // A popup opened meanwhile gets the events.
  const uint32_t sonar_test[2] = {1, 1015};
  gm_.OpenPopup(sonar_test);
  EXPECT_FALSE(gm_.SelectionEvent(kEventLeftPress));
  EXPECT_EQ(gm_.ActiveIndex(), 1);
  gm_.CloseAllPopups();

  EXPECT_TRUE(gm_.SelectionEvent(kEventEnterPress + 1));
  EXPECT_EQ(gm_.Selecting(), 0);
  EXPECT_EQ(StoredActive(kCustomGauges), 1);
  EXPECT_FALSE(gm_.SelectionEvent(kEventLeftPress)) << "selection is over";
}

TEST_F(LayoutBootTest, RestartOffersCustomizeOnPagesWithSelectableGauges) {
  struct Case {
    uint32_t page;
    bool record_a;
    bool registered;
  };
  const Case cases[] = {{kDigitalData, false, true}, {0, false, false}, {kDigitalData, true, false}};
  Ready(kComponentKeyServer);
  gm_.Dispatch(ProviderNotice(kProviderChanged, kComponentMenuServer, {1, 1}, {1, 0}));
  for (const Case& c : cases) {
    SonarLayoutSettings record;
    record.a = c.record_a;
    SonarLayout::Active().SaveSettings(&record);
    ShowStored(c.page);
    bool found = false;
    RefPtr<MenuEntry> row;
    for (MenuServer::NextEntry(&row, nullptr); row; MenuServer::NextEntry(&row, row)) {
      found |= row->group == 4 && row->id == 17 && row->priority == 32767;
    }
    EXPECT_EQ(found, c.registered) << c.page << " " << c.record_a;
  }
}

// The frame of the manager's surface against a golden hash; the PNG of a
// mismatch is written beside the test program.
void ExpectFrame(const GroupManager& gm, const char* name, uint64_t golden) {
  ASSERT_TRUE(gm.Surface().get());
  const Bitmap4& frame = gm.Surface()->target();
  const uint64_t hash = graphics_test::FrameHash(frame);
  if (hash == golden) return;
  std::vector<uint32_t> argb(480 * 480);
  lcd::ExpandFrame(frame.pixels(), lcd::BuildPalette(10, 10, true), argb.data(), 480);
  const std::string path = std::string(name) + "_actual.png";
  const bool written = png_file::Write(path, argb.data(), 480, 480, 480);
  ADD_FAILURE() << name << ": frame hash 0x" << std::hex << hash << " differs from the golden 0x" << golden
                << (written ? "; the frame is in " + path : "; the frame could not be written");
}

TEST(GroupManagerBuild, AReleaseBuildShowsNoDebugOverlay) { EXPECT_EQ(GroupManager::BuildFlag(), 0); }

TEST_F(LayoutBootTest, GoldenFrames) {
  Ready(kComponentKeyServer);
  Settle();
  ExpectFrame(gm_, "layout_full_sonar_chart", 0xe6e04e44523a41a0ull);
  ShowStored(kDigitalData);
  Settle();
  ExpectFrame(gm_, "layout_digital_data", 0xa24d60b58c394cf4ull);
  gm_.Dispatch(SelectWindowMail(0, 208));
  Settle();
  ExpectFrame(gm_, "layout_digital_data_select_on", 0xa24d60b58c394cf4ull);
  gm_.Dispatch(TimerExpiredMail(gm_.BlinkTag()));
  Settle();
  EXPECT_EQ(gm_.BlinkPhase(), 0);
  ExpectFrame(gm_, "layout_digital_data_select_off", 0xfa5973782db89c6bull);
}

}  // namespace
