// The custom gauges pane on the window tests' screen: which overlay list it
// loads for the current page, the MENU entries it registers, its redraw
// requests, and where it lays the boxes.

#include "sonar/custom_gauges_pane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text_helpers.h"
#include "nmea/data/overlay_lists.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "sonar/pane_fixture.h"
#include "ui/menu_server.h"

namespace {

constexpr uint32_t kSonarGroup = 2;
constexpr uint32_t kCustomGaugesPage = 7;
constexpr DeviceKey kSonarDevice{0, 0};

// Corners are inclusive: a 240 by 480 pane at the origin reads "0,0 239,479".
std::string Text(const Rect& r) {
  return std::to_string(r.x1) + "," + std::to_string(r.y1) + " " + std::to_string(r.x2) + "," + std::to_string(r.y2);
}

class CustomGaugesPaneTest : public pane_test::PaneFixture {
 protected:
  // The menu registry is static, so rows left by an earlier test would otherwise turn up in
  // MenuRows.
  void SetUp() override {
    MenuServer::ClearRegistered();
    ShowPage(kSonarGroup, kCustomGaugesPage);
  }
  // Stores the page record, makes its group the current one and then makes the page current in
  // that group. The pane picks its overlay list from this stored state, so a test calls it before
  // Pane().
  static void ShowPage(uint32_t group, uint32_t page) {
    const String name("page");
    DataStorage::SetPage(&group, &page, &name, 0);
    DataStorage::SetCurrentGroup(&group);
    DataStorage::SetGroupCurrentPage(&group, &page);
  }
  // Open hands back the base class. The cast holds because the factory given to it is the one that
  // makes a CustomGaugesPane.
  RefPtr<CustomGaugesPane> Pane(int x = 0, int y = 0, int w = 240, int h = 480) {
    RefPtr<Window> pane = Open(&MakeCustomGaugesPane, kCustomGaugesPaneId, x, y, w, h);
    return RefPtr<CustomGaugesPane>(static_cast<CustomGaugesPane*>(pane.get()));
  }
  // The registered MENU rows as "{group, id} priority".
  static std::vector<std::string> MenuRows() {
    std::vector<std::string> rows;
    RefPtr<MenuEntry> row;
    // A null previous entry asks for the first row, and each row found is then passed back to get
    // the next. The walk ends when the row comes back null.
    for (MenuServer::NextEntry(&row, nullptr); row; MenuServer::NextEntry(&row, row)) {
      rows.push_back("{" + std::to_string(row->group) + ", " + std::to_string(row->id) + "} " +
                     std::to_string(row->priority));
    }
    return rows;
  }
  // Gives every box the same placement and size, so boxes of a stored list can be told apart only
  // by their data id and their position in the list.
  static void StoreList(int32_t list_number, const std::vector<uint32_t>& items) {
    OverlayBoxArray list;
    for (uint32_t item : items) list.Append(OverlayBox(DataSourceKey{kSonarDevice, item, 0}, 2, 0, 0, 1, 1, 0));
    SaveOverlayLayout(list_number, &list);
  }
};

TEST_F(CustomGaugesPaneTest, TheMenuOffersOverlayDataAndOnABusModelNmea2000) {
  struct Case {
    const char* model;
    std::vector<std::string> rows;
  } const cases[] = {{"SF400", {"{4, 11} 200"}}, {"SF420", {"{4, 11} 200", "{4, 25} 201"}}};
  for (const Case& c : cases) {
    product_identity_testing::UseBaseName(c.model);
    // Without this the second model's rows would be mixed with those the first model registered.
    MenuServer::ClearRegistered();
    RefPtr<CustomGaugesPane> pane = Pane(0, 0, 240, 480);
    pane->HandleEvent(kEventAnnounceActive, 0, 0);
    EXPECT_EQ(MenuRows(), c.rows) << c.model;
    EXPECT_EQ(CurrentOverlayList(), &pane->Boxes()) << "the list the overlay page edits";
    EXPECT_EQ(Text(pane->Boxes().pane), "0,0 239,479") << "over the whole pane";
  }
  // The base name is shared by the whole test program, so it is put back for the tests that run
  // later.
  product_identity_testing::UseBaseName("sonar_emulator");
}

TEST_F(CustomGaugesPaneTest, ThePaneLoadsTheListOfItsPageOrItsDefault) {
  // The ids are out of numeric order on purpose of the comparison below: a pane that sorted its
  // boxes would fail it.
  StoreList(11, {13, 12, 14});
  struct Case {
    uint32_t group, page;
    std::vector<uint32_t> items;
  } const cases[] = {
      {kSonarGroup, kCustomGaugesPage, {13, 12, 14}},  // list 11, stored
      {kSonarGroup, 0, {10}},                          // list 0, nothing stored: the default
      {kSonarGroup, 2, {11, 10}},                      // list 2, the default
  };
  for (const Case& c : cases) {
    ShowPage(c.group, c.page);
    RefPtr<CustomGaugesPane> pane = Pane();
    std::vector<uint32_t> items;
    for (int32_t i = 0; i < pane->Boxes().Count(); ++i) items.push_back(pane->Boxes().ElementAt(i).key.data_id);
    EXPECT_EQ(items, c.items) << c.group << "/" << c.page;
  }
}

TEST_F(CustomGaugesPaneTest, TheListIsLoadedAgainOnEverySettingsNotice) {
  RefPtr<CustomGaugesPane> pane = Pane();
  EXPECT_EQ(pane->Boxes().Count(), 0) << "list 11 has no default boxes";
  pane->HandleEvent(kEventAnnounceActive, 0, 0);
  // Saving alone does not touch the open pane's copy of the list; the settings event below makes
  // it load the list again.
  StoreList(11, {13});  // the overlay page stored an edit
  pane->HandleEvent(kEventSettingsChanged, 0, 0);
  ASSERT_EQ(pane->Boxes().Count(), 1);
  EXPECT_EQ(CurrentOverlayList(), &pane->Boxes());
  // The list belongs to the pane, so the current-list pointer has to be cleared along with it, or
  // it would point into a destroyed object.
  pane = nullptr;
  EXPECT_EQ(CurrentOverlayList(), nullptr) << "a closed pane's list is no longer the current one";
}

TEST_F(CustomGaugesPaneTest, TheBlinkAndTheIdleEventEachAskOneRedrawOfThePane) {
  RefPtr<CustomGaugesPane> pane = Pane();
  // Take empties the mailbox, so mails posted while the pane was opened do not count below.
  bench_.mails.Take();
  const std::string invalidate = "23 #" + std::to_string(pane->window_id.serial) + " level 2";
  // The notice is called directly, past the generator, so the mailbox holds only the pane's own
  // request.
  for (uint32_t event : {1u, 41u}) {
    pane->OnDeviceDatabaseNotice(event);
    EXPECT_EQ(bench_.mails.Take(), (std::vector<std::string>{invalidate})) << event;
  }
  // Raised: the pane's own request and the generator's redraw of its owner.
  EventGenerator::Instance().RaiseEvent(41);
  EXPECT_EQ(bench_.mails.Take(), (std::vector<std::string>{invalidate, "11 level 0"}));
  EventGenerator::Instance().RaiseEvent(5);
  EXPECT_TRUE(bench_.mails.Take().empty()) << "not an event of its list";
}

TEST_F(CustomGaugesPaneTest, TheBoxesStandUnderTheTitleBar) {
  StoreList(11, {10, 14});
  Depth(23.5f);
  Temperatures(15.0f, 1);
  // The pane spans x 240 to 479. Its box area is expected to start 2 further right, at 242, and 21
  // down, while it reaches the pane's right and bottom edges.
  RefPtr<CustomGaugesPane> pane = Pane(240, 0, 240, 480);
  // The box positions and widths below are read after a draw, with a depth and a temperature
  // already given for the boxes to show.
  pane->Draw();
  EXPECT_EQ(Markup(pane->title), "Custom Gauges");
  EXPECT_EQ(Text(pane->Boxes().pane), "242,21 479,479");
  ASSERT_EQ(pane->Boxes().Count(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    const OverlayBox& box = pane->Boxes().ElementAt(i);
    EXPECT_GT(box.width, 0) << i;
    EXPECT_GE(box.x, 242) << i;
    EXPECT_GE(box.y, 21) << i;
  }
  EXPECT_EQ(pane->Boxes().ElementAt(1).x, pane->Boxes().ElementAt(0).x) << "one column";
  EXPECT_GT(Greys(242, 24, 479, 479).size(), 2u) << "the boxes are drawn";
}

}  // namespace
