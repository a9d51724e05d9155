/*
 * Checks a table of numbered groups that hold numbered pages, which in turn hold windows addressed
 * by slot. Adding a window or page creates the missing levels above it, and deletions and lookups
 * then work on the same numbers. Results come as codes: 0 for done, 2 for an absent record or no
 * room, others for numbers out of range or a full page, with outputs zeroed on failure. A byte
 * counter owned by the fixture is updated by the table and also limits what can be added.
 */
#include "services/layout_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LayoutTableTest : public ::testing::Test {
 protected:
  static LayoutWindow Window(uint32_t id) {
    LayoutWindow window;
    window.class_group = 0;
    window.class_id = id;
    // Derived from the id, so windows differ in more than their id.
    window.x = static_cast<uint16_t>(id * 3);
    window.w = 240;
    window.h = 480;
    return window;
  }
  // Walks the groups by position and asks for each one's position again, so the two directions
  // must agree. Starting at 0xFFFF makes an output that was left unwritten show up.
  std::vector<uint32_t> Groups() {
    std::vector<uint32_t> groups;
    for (uint32_t position = 0; position < layout.GroupCount(); ++position) {
      uint32_t group = 0;
      EXPECT_EQ(layout.GetGroupAt(position, &group), 0);
      uint16_t back = 0xFFFF;
      EXPECT_EQ(layout.GetGroupPosition(group, &back), 0);
      EXPECT_EQ(back, position) << "group " << group;
      groups.push_back(group);
    }
    return groups;
  }
  std::vector<uint32_t> Pages(uint32_t group) {
    std::vector<uint32_t> pages;
    for (uint32_t position = 0; position < layout.PageCount(group); ++position) {
      uint32_t page = 0;
      EXPECT_EQ(layout.GetPageAt(group, position, &page), 0);
      uint16_t back = 0xFFFF;
      EXPECT_EQ(layout.GetPagePosition(group, page, &back), 0);
      EXPECT_EQ(back, position) << "page " << page;
      pages.push_back(page);
    }
    return pages;
  }
  // Lists ids in slot order, which is not sorted and changes when a window is deleted.
  std::vector<uint32_t> WindowIds(uint32_t group, uint32_t page) {
    std::vector<uint32_t> ids;
    for (int32_t i = 0; i < layout.WindowCount(group, page); ++i) {
      LayoutWindow window;
      EXPECT_EQ(layout.GetWindow(group, page, i, &window), 0);
      ids.push_back(window.class_id);
    }
    return ids;
  }

  // Declared before the table so that it is initialised when the table is bound to it; members are
  // set up in the order they are declared.
  uint32_t used = 0;
  LayoutTable layout{used};
};

TEST_F(LayoutTableTest, GroupsAndPagesKeepAscendingOrderWithTheirPositions) {
  for (uint32_t group : {7u, 2u, 11u}) ASSERT_EQ(layout.SetGroup(group, String("G"), 1), 0);
  EXPECT_EQ(Groups(), (std::vector<uint32_t>{2, 7, 11}));
  layout.DeleteGroup(7);
  EXPECT_EQ(Groups(), (std::vector<uint32_t>{2, 11}));
  uint16_t position = 99;
  // A failed lookup also overwrites the output: the 99 becomes 0, so callers must look at the code
  // and not take 0 for the first position.
  EXPECT_EQ(layout.GetGroupPosition(7, &position), 2);
  EXPECT_EQ(position, 0);

  for (uint32_t page : {19u, 0u, 4u, 9u}) ASSERT_EQ(layout.SetPage(11, page, String("P"), 0), 0);
  EXPECT_EQ(Pages(11), (std::vector<uint32_t>{0, 4, 9, 19}));
  layout.DeletePage(11, 4);
  EXPECT_EQ(Pages(11), (std::vector<uint32_t>{0, 9, 19}));
  uint32_t page = 99;
  // Three pages are left after the deletion, at positions 0 to 2, so 3 is the first one past the
  // end.
  EXPECT_EQ(layout.GetPageAt(11, 3, &page), 2);
  EXPECT_EQ(layout.GetPageAt(5, 0, &page), 2);
  EXPECT_EQ(page, 0u);
}

// A page takes 30 windows. Ids 100 to 129 land in slots 0 to 29, so the slot is id - 100; the next
// one gets code 5 and its index is set to 0.
TEST_F(LayoutTableTest, AddWindowCreatesGroupAndPageAndStopsAtThirty) {
  uint16_t index = 99;
  ASSERT_EQ(layout.AddWindow(3, 5, Window(100), &index), 0);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(Groups(), (std::vector<uint32_t>{3}));
  EXPECT_EQ(Pages(3), (std::vector<uint32_t>{5}));
  for (uint32_t id = 101; id < 130; ++id) {
    ASSERT_EQ(layout.AddWindow(3, 5, Window(id), &index), 0);
    EXPECT_EQ(index, id - 100);
  }
  EXPECT_EQ(layout.AddWindow(3, 5, Window(130), &index), 5);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(layout.WindowCount(3, 5), 30);
  // A fresh group and page carry no name and the value "not set".
  String name("x");
  uint16_t value = 0;
  ASSERT_EQ(layout.GetPage(3, 5, &name, &value), 0);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(value, LayoutTable::kNoValue);
}

// Slots stay dense because the last window fills the gap: 10, 11, 12 without slot 0 is 12, 11. A
// slot number kept from before a deletion may therefore mean another window.
TEST_F(LayoutTableTest, DeletingAWindowMovesTheLastIntoItsSlot) {
  uint16_t index = 0;
  for (uint32_t id : {10u, 11u, 12u}) ASSERT_EQ(layout.AddWindow(2, 0, Window(id), &index), 0);
  layout.DeleteWindow(2, 0, 0);
  EXPECT_EQ(WindowIds(2, 0), (std::vector<uint32_t>{12, 11}));
  // With two windows left, index 2 is the first invalid one.
  layout.DeleteWindow(2, 0, 2);   // past the end: nothing
  layout.DeleteWindow(2, 0, -1);
  EXPECT_EQ(WindowIds(2, 0), (std::vector<uint32_t>{12, 11}));
  layout.DeleteWindow(2, 0, 1);
  EXPECT_EQ(WindowIds(2, 0), (std::vector<uint32_t>{12}));
}

TEST_F(LayoutTableTest, QueriesOnAbsentRecordsGiveTwoAndZeroedOutputs) {
  uint16_t index = 0;
  ASSERT_EQ(layout.AddWindow(1, 1, Window(5), &index), 0);
  // Filled with other values first, so that the clearing can be seen.
  LayoutWindow window = Window(77);
  EXPECT_EQ(layout.GetWindow(1, 1, 1, &window), 2);
  EXPECT_EQ(window.class_id, 0u);
  EXPECT_EQ(window.x, 0);
  EXPECT_EQ(window.w, 0);
  // A cleared window is not zero throughout: the third option goes to 79.
  EXPECT_EQ(std::vector<uint32_t>(window.options, window.options + 4), (std::vector<uint32_t>{0, 0, 79, 0}));
  EXPECT_EQ(layout.GetWindow(1, 2, 0, &window), 2);
  EXPECT_EQ(layout.GetWindow(14, 1, 0, &window), 2);

  uint32_t value32 = 55;
  EXPECT_EQ(layout.GetGroupCurrentPage(1, &value32), 2) << "a new group has no current page";
  EXPECT_EQ(value32, 0u);
  uint16_t value16 = 55;
  EXPECT_EQ(layout.GetActiveWindow(1, 1, &value16), 2) << "a new page has no active window";
  EXPECT_EQ(value16, 0);
  String name("keep");
  EXPECT_EQ(layout.GetGroup(9, &name, &value16), 2);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(layout.PageCount(9), 0);
  EXPECT_EQ(layout.WindowCount(1, 19), 0);
  // Counts have no error code, so a group number far out of range simply counts 0.
  EXPECT_EQ(layout.WindowCount(200, 0), 0);
}

// Groups from 15 up give 3 and pages from 20 up give 4. Setting the current page or active window
// gives 1 instead, whether the record is absent or the number too large.
TEST_F(LayoutTableTest, OutOfRangeNumbersGiveTheirCodes) {
  uint16_t index = 9;
  const String name("N");
  EXPECT_EQ(layout.SetGroup(15, name, 0), 3);
  EXPECT_EQ(layout.SetPage(15, 0, name, 0), 3);
  EXPECT_EQ(layout.SetPage(0, 20, name, 0), 4);
  EXPECT_EQ(layout.AddWindow(15, 0, Window(1), &index), 3);
  // Group 0 is valid but the page is not, and the count below shows that the page number is
  // checked before the group is made.
  EXPECT_EQ(layout.AddWindow(0, 20, Window(1), &index), 4);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(layout.SetGroupCurrentPage(4, 1), 1) << "absent group";
  EXPECT_EQ(layout.SetGroupCurrentPage(15, 1), 1);
  EXPECT_EQ(layout.SetActiveWindow(4, 0, 1), 1) << "absent page";
  EXPECT_EQ(layout.GroupCount(), 0) << "nothing was created on the way";
}

TEST_F(LayoutTableTest, CurrentGroupPageAndActiveWindowKeepAnyValue) {
  uint32_t group = 99;
  EXPECT_EQ(layout.GetCurrentGroup(&group), 2);
  EXPECT_EQ(group, 0u);
  // Accepted although group 12 does not exist yet; the number is stored unchecked.
  layout.SetCurrentGroup(12);
  EXPECT_EQ(layout.GetCurrentGroup(&group), 0);
  EXPECT_EQ(group, 12u);
  // Setting a page makes its group too, which the current page call below needs.
  ASSERT_EQ(layout.SetPage(12, 3, String(), 0), 0);
  EXPECT_EQ(layout.SetGroupCurrentPage(12, 3), 0);
  // The page has no windows, yet slot 4 is kept as the active one.
  EXPECT_EQ(layout.SetActiveWindow(12, 3, 4), 0);
  uint32_t page = 0;
  uint16_t active = 0;
  EXPECT_EQ(layout.GetGroupCurrentPage(12, &page), 0);
  EXPECT_EQ(page, 3u);
  EXPECT_EQ(layout.GetActiveWindow(12, 3, &active), 0);
  EXPECT_EQ(active, 4);
  // Clearing the groups also forgets the current group.
  layout.ClearGroups();
  EXPECT_EQ(layout.GetCurrentGroup(&group), 2);
  EXPECT_EQ(layout.GroupCount(), 0);
}

// A group costs 68 bytes, a page 160, a window 40, each name its length on top. Renaming "Sonar"
// to "Fish" takes 73 to 72.
TEST_F(LayoutTableTest, UsedBytesCountRecordsAndNames) {
  ASSERT_EQ(layout.SetGroup(0, String("Sonar"), 1), 0);
  EXPECT_EQ(used, 68u + 5);
  ASSERT_EQ(layout.SetGroup(0, String("Fish"), 1), 0);
  EXPECT_EQ(used, 68u + 4) << "a rename counts the difference";
  ASSERT_EQ(layout.SetPage(0, 1, String("Chart"), 1), 0);
  uint16_t index = 0;
  ASSERT_EQ(layout.AddWindow(0, 1, Window(1), &index), 0);
  ASSERT_EQ(layout.AddWindow(0, 1, Window(2), &index), 0);
  // 72 for the group, 165 for the page with its name and 80 for two windows make 317.
  EXPECT_EQ(used, 68u + 4 + 160 + 5 + 2 * 40);
  layout.DeletePage(0, 1);
  // The page's 160 bytes are written as four windows of 40, so 5 + 240 = 245 come off and the 72
  // of the group remain.
  EXPECT_EQ(used, 68u + 4 + 160 + 5 + 2 * 40 - (5 + 40 * (2 + 4)));
}

TEST_F(LayoutTableTest, TheCeilingRefusesNewRecordsButKeepsAGroupMadeOnTheWay) {
  // Leaves room for 100 bytes: the new group takes 68, and the 32 left are too few for a page of
  // 160. The call fails with 2, but the group stays and stays counted.
  used = LayoutTable::kUsedBytesCeiling - 100;
  uint16_t index = 7;
  EXPECT_EQ(layout.AddWindow(4, 2, Window(1), &index), 2) << "group fits, page does not";
  EXPECT_EQ(Groups(), (std::vector<uint32_t>{4}));
  EXPECT_EQ(layout.PageCount(4), 0);
  EXPECT_EQ(used, LayoutTable::kUsedBytesCeiling - 100 + 68);
  // The 41 characters do not fit in 32 bytes. A refused change touches nothing, so the value 0
  // passed with it is not stored either.
  EXPECT_EQ(layout.SetGroup(4, String("a name too long for the room that is left"), 0), 2);
  String name("x");
  uint16_t value = 0;
  ASSERT_EQ(layout.GetGroup(4, &name, &value), 0);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(value, LayoutTable::kNoValue);
}

// Replacing swaps the window records in place and is all or nothing: another count or an absent
// page gives 2 and leaves the old windows. The page's name, value and active slot carry on, as
// does the order of its neighbours.
TEST_F(LayoutTableTest, ReplacingWindowsKeepsThePageAndNeedsTheSameCount) {
  uint16_t index = 0;
  for (uint32_t id : {1000u, 1001u}) ASSERT_EQ(layout.AddWindow(2, 7, Window(id), &index), 0);
  ASSERT_EQ(layout.AddWindow(2, 3, Window(500), &index), 0);
  ASSERT_EQ(layout.SetPage(2, 7, String("Split"), 33), 0);
  ASSERT_EQ(layout.SetActiveWindow(2, 7, 1), 0);
  // At the ceiling nothing can be added, but a rewrite adds nothing.
  used = LayoutTable::kUsedBytesCeiling;
  // The second window gets its own position and width, to show that whole records are copied and
  // not just ids.
  LayoutWindow moved[2] = {Window(3002), Window(3003)};
  moved[1].x = 235;
  moved[1].w = 245;
  EXPECT_EQ(layout.ReplaceWindows(2, 7, moved, 1), 2) << "another count";
  EXPECT_EQ(layout.ReplaceWindows(2, 8, moved, 2), 2) << "an absent page";
  EXPECT_EQ(WindowIds(2, 7), (std::vector<uint32_t>{1000, 1001}));
  ASSERT_EQ(layout.ReplaceWindows(2, 7, moved, 2), 0);
  EXPECT_EQ(used, LayoutTable::kUsedBytesCeiling);
  EXPECT_EQ(WindowIds(2, 7), (std::vector<uint32_t>{3002, 3003}));
  LayoutWindow second;
  ASSERT_EQ(layout.GetWindow(2, 7, 1, &second), 0);
  EXPECT_EQ(second.x, 235);
  EXPECT_EQ(second.w, 245);
  String name;
  uint16_t value = 0, active = 0;
  ASSERT_EQ(layout.GetPage(2, 7, &name, &value), 0);
  EXPECT_EQ(name, String("Split"));
  EXPECT_EQ(value, 33);
  ASSERT_EQ(layout.GetActiveWindow(2, 7, &active), 0);
  EXPECT_EQ(active, 1);
  EXPECT_EQ(Pages(2), (std::vector<uint32_t>{3, 7}));
}

}  // namespace
