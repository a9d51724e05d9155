// Window-split resize mode: whether a page offers it and the border moves
// on stored pages, read back from the store with the rebuild mail.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "ui/group_manager.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Each stored-page test works on this group and page. The expected mail text "1 {2, 9}" spells out
// both values, so changing either one means changing those strings too.
constexpr uint32_t kGroup = 2;
constexpr uint32_t kPage = 9;

// One stored window: class id, x, y, w, h.
struct Pane {
  uint32_t id;
  uint16_t x, y, w, h;
};

// Turns a pane into text so that whole pages compare as string lists and a failure prints
// readably. {1000, 0, 0, 235, 480} becomes "1000 0,0 235x480", the form in which the later tests
// write their literals.
std::string Describe(const Pane& pane) {
  return std::to_string(pane.id) + " " + std::to_string(pane.x) + "," + std::to_string(pane.y) + " " +
         std::to_string(pane.w) + "x" + std::to_string(pane.h);
}

class SplitResizeTest : public ::testing::Test {
 protected:
  // The store is reached through static calls and is shared by the tests, so the groups are
  // emptied first. The current page must be set as well: Move names no page, and the window under
  // test works on the one selected here.
  void SetUp() override {
    DataStorage::ClearGroups();
    manager_.SetCurrent(kGroup, kPage);
  }

  // Replaces the whole page, so a case starts from exactly these panes and inherits nothing from
  // the case before. A failed ASSERT leaves only this helper, not the test that called it.
  void Store(const std::vector<Pane>& panes) {
    DataStorage::DeletePage(&kGroup, &kPage);
    for (const Pane& pane : panes) {
      const uint32_t key[2] = {0, pane.id};
      const uint16_t position[2] = {pane.x, pane.y};
      const uint16_t size[2] = {pane.w, pane.h};
      // The last option repeats the window's id as a tag. Stored compares the two, which shows
      // when a rewrite of the page has put options on another window.
      const uint32_t options[4] = {0, 0, 79, pane.id};
      uint16_t index = 0;
      ASSERT_EQ(DataStorage::AddWindow(&kGroup, &kPage, key, position, size, options, &index), 0);
    }
  }
  // Lists the panes in index order, so comparing the result also checks that a move leaves the
  // windows in their stored order.
  Strings Stored() const {
    Strings panes;
    uint16_t n = 0;
    DataStorage::GetWindowCount(&kGroup, &kPage, &n);
    for (int16_t i = 0; i < n; ++i) {
      uint32_t key[2], options[4];
      uint16_t position[2], size[2];
      DataStorage::GetWindow(&kGroup, &kPage, i, key, position, size, options);
      EXPECT_EQ(options[3], key[1]) << "the options go with their window";
      panes.push_back(Describe({key[1], position[0], position[1], size[0], size[1]}));
    }
    return panes;
  }
  // The window is made afresh at 240x480 whatever the page holds, so the differing results of the
  // cases come from the stored panes. The limit of 120 applies to both sides: 125 - 5 = 120 is
  // accepted, while a pane already at 120, or a first pane at 360 of 480, cannot go further.
  bool Move(int16_t delta, uint8_t horizontal_keys) {
    RefPtr<ui_test::TestWindow> pane = bench_.Make({0, 1000}, 0, 0, 240, 480);
    return pane->AdjustSplit(delta, 120, horizontal_keys);
  }

  ui_test::WindowBench bench_;
  GroupManager manager_;  // the page on show
};

TEST_F(SplitResizeTest, BorderMovesOnStoredPages) {
  struct Case {
    const char* name;
    std::vector<Pane> before;
    int16_t delta;
    uint8_t horizontal_keys;
    std::vector<Pane> after;  // empty: refused, the page unchanged
  };
  // The first pane grows by delta, and the second starts at the new border and takes the rest: 240
  // - 5 = 235, then 480 - 235 = 245. Where the keys run across the present split, two gauges are
  // turned: the side-by-side 3002 pair becomes 480 wide with heights 235 and 245. Charts keep
  // their direction and still move by delta.
  const Case cases[] = {
      {"LEFT from 240", {{1000, 0, 0, 240, 480}, {1001, 240, 0, 240, 480}}, -5, 1,
       {{1000, 0, 0, 235, 480}, {1001, 235, 0, 245, 480}}},
      {"LEFT from 125", {{1000, 0, 0, 125, 480}, {1001, 125, 0, 355, 480}}, -5, 1,
       {{1000, 0, 0, 120, 480}, {1001, 120, 0, 360, 480}}},
      {"LEFT at 120", {{1000, 0, 0, 120, 480}, {1001, 120, 0, 360, 480}}, -5, 1, {}},
      {"RIGHT from 355", {{1000, 0, 0, 355, 480}, {1001, 355, 0, 125, 480}}, 5, 1,
       {{1000, 0, 0, 360, 480}, {1001, 360, 0, 120, 480}}},
      {"RIGHT at 360", {{1000, 0, 0, 360, 480}, {1001, 360, 0, 120, 480}}, 5, 1, {}},
      {"gauges turned by UP", {{3002, 0, 0, 240, 480}, {3002, 240, 0, 240, 480}}, -5, 0,
       {{3002, 0, 0, 480, 235}, {3002, 0, 235, 480, 245}}},
      {"stacked gauges turned by RIGHT", {{3009, 0, 0, 480, 240}, {3008, 0, 240, 480, 240}}, 5, 1,
       {{3009, 0, 0, 245, 480}, {3008, 245, 0, 235, 480}}},
      {"charts are never turned", {{1000, 0, 0, 240, 480}, {1001, 240, 0, 240, 480}}, -5, 0,
       {{1000, 0, 0, 235, 480}, {1001, 235, 0, 245, 480}}},
      {"stacked charts, DOWN", {{3005, 0, 0, 480, 200}, {1004, 0, 200, 480, 280}}, 5, 0,
       {{3005, 0, 0, 480, 205}, {1004, 0, 205, 480, 275}}},
      {"custom gauges beside a chart, the uncounted gauge kept",
       {{2000, 0, 0, 10, 10}, {500, 0, 0, 240, 480}, {1001, 240, 0, 240, 480}}, 5, 1,
       {{2000, 0, 0, 10, 10}, {500, 0, 0, 245, 480}, {1001, 245, 0, 235, 480}}},
      {"three counted windows", {{1000, 0, 0, 160, 480}, {1001, 160, 0, 160, 480}, {1002, 320, 0, 160, 480}}, -5, 1,
       {}},
      {"a gauge of class 2000 is not counted", {{2000, 0, 0, 240, 480}, {1001, 240, 0, 240, 480}}, -5, 1, {}},
      {"one window", {{1000, 0, 0, 240, 480}}, -5, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.before);
    // Drops whatever is queued so far, so the Take after the move holds only the mails that the
    // move itself sent.
    bench_.mails.Take();
    const bool moved = Move(c.delta, c.horizontal_keys);
    Strings expected;
    // A refused move must leave the page as it was, so the panes stored before it are then the
    // expected ones.
    for (const Pane& pane : c.after.empty() ? c.before : c.after) expected.push_back(Describe(pane));
    EXPECT_EQ(moved, !c.after.empty());
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(bench_.mails.Take(), c.after.empty() ? Strings{} : Strings{"1 {2, 9}"});
  }
}

// The limit is on all stored windows, not just the counted ones. Two charts and nine 2000 gauges
// make eleven and are refused; with one gauge less the same two charts can be moved, so the gauges
// matter only by their number.
TEST_F(SplitResizeTest, MoreThanTenWindowsAreRefused) {
  std::vector<Pane> panes{{1000, 0, 0, 240, 480}, {1001, 240, 0, 240, 480}};
  for (int i = 0; i < 9; ++i) panes.push_back({2000, 0, 0, 10, 10});
  Store(panes);
  EXPECT_FALSE(Move(-5, 1));
  panes.pop_back();
  Store(panes);
  EXPECT_TRUE(Move(-5, 1)) << "ten";
}

// The neighbours 3 and 12 give page 9 a place that can be lost: alone in the group it would be at
// position 0 whatever the move did.
TEST_F(SplitResizeTest, AMoveKeepsThePagesNameValueActiveWindowAndPlace) {
  const uint32_t before = 3, after = 12;
  for (uint32_t page : {before, after}) {
    const uint32_t key[2] = {0, 1000};
    const uint16_t at[2] = {0, 0}, size[2] = {480, 480};
    const uint32_t options[4] = {0, 0, 79, 0};
    uint16_t index = 0;
    DataStorage::AddWindow(&kGroup, &page, key, at, size, options, &index);
  }
  Store({{500, 0, 0, 240, 480}, {1001, 240, 0, 240, 480}});
  const String name("Sonar With Custom Gauges");
  // The value 60 and the active window 1 differ from the zeros that the locals below start with,
  // so a value lost in the move cannot pass as kept.
  DataStorage::SetPage(&kGroup, &kPage, &name, 60);
  DataStorage::SetActiveWindow(&kGroup, &kPage, 1);
  ASSERT_TRUE(Move(-5, 1));
  String stored_name;
  uint16_t value = 0, active = 0, position = 0;
  DataStorage::GetPage(&kGroup, &kPage, &stored_name, &value);
  DataStorage::GetActiveWindow(&kGroup, &kPage, &active);
  DataStorage::GetPagePosition(&kGroup, &kPage, &position);
  EXPECT_EQ(stored_name, name);
  EXPECT_EQ(value, 60);
  EXPECT_EQ(active, 1);
  EXPECT_EQ(position, 1) << "between pages 3 and 12";
  EXPECT_EQ(Stored(), (Strings{"500 0,0 235x480", "1001 235,0 245x480"}));
}

// Settings items may fill the store up to a ceiling above the layout's own:
// a page deleted and added again would then lose its panes.
TEST_F(SplitResizeTest, AFullStoreStillTakesTheMove) {
  Store({{1000, 0, 0, 240, 480}, {1001, 240, 0, 240, 480}});
  std::vector<uint8_t> block(4000, 0x5A);
  std::vector<uint32_t> written;
  const uint32_t probe_page = 19;
  const uint32_t key[2] = {0, 1000};
  const uint16_t at[2] = {0, 0}, size[2] = {480, 480};
  const uint32_t options[4] = {0, 0, 79, 0};
  uint16_t index = 0;
  bool refused = false;
  // Fills the store one 4000-byte field at a time and, after each write, tries to add a window on
  // page 19. A probe that succeeds is deleted again so that it takes up no room. The loop ends at
  // the first refusal, which leaves the store just too full for a new window.
  for (uint32_t item = 150; item < 200 && !refused; ++item) {
    for (uint32_t field = 0; field < 25 && !refused; ++field) {
      SettingsStream stream;
      stream.SetContents(block.data(), static_cast<int32_t>(block.size()));
      // An item has up to 25 fields but is noted only at its first, so the cleanup deletes it
      // once.
      if (DataStorage::WriteField(&item, field, &stream) == 0 && field == 0) written.push_back(item);
      refused = DataStorage::AddWindow(&kGroup, &probe_page, key, at, size, options, &index) != 0;
      if (!refused) DataStorage::DeletePage(&kGroup, &probe_page);
    }
  }
  // Without a refusal the store still had room, and the move below would prove nothing.
  ASSERT_TRUE(refused) << "the layout never refused";
  bench_.mails.Take();

  EXPECT_TRUE(Move(-5, 1));
  EXPECT_EQ(Stored(), (Strings{"1000 0,0 235x480", "1001 235,0 245x480"}));
  EXPECT_EQ(bench_.mails.Take(), Strings{"1 {2, 9}"});
  // The items lie outside the page under test and would go on filling the store for later tests.
  for (uint32_t item : written) DataStorage::DeleteItem(&item);
}

TEST_F(SplitResizeTest, CanAdjustSplitOnTheDefaultPages) {
  product_identity_testing::UseBaseName("sonar_emulator");
  // SetUp has emptied the groups, so the default pages must be written before one of them can be
  // selected.
  SonarLayoutWrite(1);
  struct Case {
    uint32_t page;
    int16_t w, h;
    bool offered;
  };
  // Page 7 appears twice to show that the window's own size can withdraw the offer. The other two
  // windows are narrower than the screen, so there the refusal comes from the page.
  const Case cases[] = {
      {7, 480, 480, false},  // a full-screen pane never
      {7, 240, 480, true},   // "Sonar With Custom Gauges"
      {3, 350, 480, false},  // "Digital Data": more than two windows
      {0, 240, 480, false},  // "Full Sonar Chart": one window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    manager_.SetCurrent(kGroup, c.page);
    RefPtr<ui_test::TestWindow> pane = bench_.Make({0, 1001}, 0, 0, c.w, c.h);
    EXPECT_EQ(pane->CanAdjustSplit(), c.offered);
  }
  // The layout tables' page 3 of mode 3 is always offered.
  manager_.SetCurrent(3, 3);
  // The same page number was refused above under group 2, so the answer depends on the group as
  // well.
  EXPECT_TRUE(bench_.Make({0, 1001}, 0, 0, 240, 480)->CanAdjustSplit());
}

}  // namespace
