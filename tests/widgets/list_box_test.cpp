// List boxes: entries, selection and scrolling, the held-key acceleration,
// sideways scrolling of wide entries, and the calls that must not reach
// outside the entries.

#include <gtest/gtest.h>

#include <vector>

#include "graphics/font.h"
#include "widgets/list_box.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// Font 12 rows are 23 pixels: a list 150 high without a caption row shows
// six of them.
constexpr int kSixRows = 150;

// Builds a list of enabled entries named "Entry 0", "Entry 1" and so on, so a test can tell from a
// text which index it came from. The selection starts at entry 0.
RefPtr<ListBox> ListOf(WidgetCanvas& canvas, int count, int width = 200, int height = kSixRows) {
  RefPtr<ListBox> list = MakeWidget<ListBox>(canvas, 0, 0, width, height, uint8_t{0}, int32_t{8});
  for (int i = 0; i < count; ++i) {
    String text("Entry ");
    text.AppendInt(i);
    list->AddItem(text, 1);
  }
  return list;
}

// A row is the font's height without its descent, plus 4. With 23 pixels a row, the 146 inside the
// frame hold six whole rows and 8 pixels of a seventh, which VisibleRows leaves out.
TEST(ListBox, RowsFollowTheItemFont) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ListBox> list = ListOf(canvas, 20);
  const Font& f12 = *FontAt(12);
  EXPECT_EQ(list->row_height, f12.height - f12.descent + 4);
  EXPECT_EQ(list->VisibleRows(), 6);
  // The row height has to change with the font at once, since scrolling and the bars are worked
  // out from it.
  list->SetItemFont(9);
  EXPECT_EQ(list->row_height, FontAt(9)->height - FontAt(9)->descent + 4);
}

// With no entries the selection is still 0, an index that has no entry behind it. Reading the text
// therefore has to give an empty string, and both keys report that they were not used.
TEST(ListBox, AnEmptyListSelectsTheFirstEntryAndHasNoText) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ListBox> list = ListOf(canvas, 0);
  list->Select(4, 0);
  EXPECT_EQ(list->selected, 0);
  EXPECT_TRUE(list->GetSelectedText().IsEmpty());
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_TRUE(list->OnKeyDown(1)) << "nothing to move to";
  EXPECT_TRUE(list->OnKeyUp(1));
}

TEST(ListBox, EntriesAndTheirTexts) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ListBox> list = ListOf(canvas, 3);
  list->Select(1, 0);
  EXPECT_EQ(list->GetSelectedText(), String("Entry 1"));
  list->SetItemText(1, String("Changed"));
  EXPECT_EQ(list->GetSelectedText(), String("Changed"));
  // An index past the end appends one entry at the next free place: 7 in a list of three becomes
  // entry 3, with no gap filled in between.
  list->SetItemText(7, String("Appended"));
  EXPECT_EQ(list->GetCount(), 4);
  EXPECT_EQ(list->items.At(3)->text, String("Appended"));
  list->AddItem(String("Off"), 0);
  EXPECT_EQ(list->items.At(4)->enabled, 0);
  list->Clear();
  EXPECT_EQ(list->GetCount(), 0);
  // The widest width decides whether the horizontal bar shows, so clearing has to forget it
  // together with the entries.
  EXPECT_EQ(list->widest, 0);
}

// Entries reach past a page of the store and past its first page table.
TEST(ListBox, ManyEntriesKeepTheirPlaces) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ListBox> list = ListOf(canvas, 700);
  // The indices lie on both sides of 128 and 256, where an error in splitting an index into page
  // and place would show, and include the last entry.
  for (int i : {0, 127, 128, 255, 256, 511, 699}) {
    String want("Entry ");
    want.AppendInt(i);
    EXPECT_EQ(list->items.At(i)->text, want) << i;
  }
  // The first index past the end gives null, so a caller can tell it from an entry.
  EXPECT_EQ(list->items.At(700), nullptr);
}

// Successive key-downs move 1, 1, 1, 1, 1, 2, 3, 4, 5 rows; at either end
// the key is not used; a release starts again at one row.
TEST(ListBox, HeldKeysAccelerate) {
  WidgetCanvas canvas(8, 8);
  // Twenty entries fit the sequence exactly: five single rows and then 2, 3, 4 and 5 add up to 19,
  // so a run from one end lands on the other without being cut.
  RefPtr<ListBox> list = ListOf(canvas, 20);
  struct Press {
    bool down;
    int32_t selected;
    bool not_used;
  };
  const std::vector<Press> held_down = {{true, 1, false},  {true, 2, false},  {true, 3, false}, {true, 4, false},
                                        {true, 5, false},  {true, 7, false},  {true, 10, false}, {true, 14, false},
                                        {true, 19, false}, {true, 19, true}};
  const std::vector<Press> held_up = {{false, 18, false}, {false, 17, false}, {false, 16, false}, {false, 15, false},
                                      {false, 14, false}, {false, 12, false}, {false, 9, false},  {false, 5, false},
                                      {false, 0, false},  {false, 0, true}};
  for (const auto* presses : {&held_down, &held_up}) {
    int n = 0;
    for (const Press& press : *presses) {
      SCOPED_TRACE(testing::Message() << (press.down ? "Down" : "Up") << " press " << ++n);
      const bool not_used = press.down ? list->OnKeyDown(1) : list->OnKeyUp(1);
      EXPECT_EQ(list->selected, press.selected);
      EXPECT_EQ(not_used, press.not_used);
    }
    // The release also ends the acceleration, so the Up run and the presses after it begin at one
    // row again.
    EXPECT_FALSE(presses == &held_down ? list->OnKeyDown(0) : list->OnKeyUp(0)) << "a release is used";
  }
  // Seven presses from entry 0 give 5 + 2 + 3 = 10. Without the release that follows, the next
  // press would move four rows, to 14.
  for (int i = 0; i < 7; ++i) list->OnKeyDown(1);
  ASSERT_EQ(list->selected, 10);
  list->OnKeyDown(0);
  list->OnKeyDown(1);
  EXPECT_EQ(list->selected, 11) << "one row again after the release";
}

TEST(ListBox, ScrollingKeepsTheSelectionInView) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ListBox> list = ListOf(canvas, 20);
  // The second argument asks for the entry to be centred: with six rows the top becomes 10 - 3 =
  // 7, and entries 7 to 12 show.
  list->Select(10, 1);
  EXPECT_EQ(list->first_visible, 7) << "on the middle row";
  // The presses go to 9, 8, 7 and 6. Entry 6 lies above the top of 7, so the view moves up to 5
  // and leaves one row showing above the selection.
  for (int i = 0; i < 4; ++i) list->OnKeyUp(1);
  EXPECT_EQ(list->selected, 6);
  EXPECT_EQ(list->first_visible, 5) << "past the top: on the second row";
  list->OnKeyUp(0);
  list->Select(12, 0);
  // Entry 13 goes on the bottom row, which makes the top 13 - 5 = 8. Downwards no further row is
  // kept in view, unlike upwards.
  list->OnKeyDown(1);
  EXPECT_EQ(list->selected, 13);
  EXPECT_EQ(list->first_visible, 8) << "past the bottom: on the bottom row";
  list->Select(1, 0);
  list->Select(0, 0);
  EXPECT_EQ(list->first_visible, 0) << "entry 0 on the first row";

  struct Centred {
    int32_t index;
    int32_t top;
  };
  // Centring stops at both ends: entry 1 would give -2 and becomes 0, and entry 19 would give 16
  // and becomes 20 - 6 = 14, the last top that fills all six rows.
  for (const Centred& c : {Centred{10, 7}, Centred{3, 0}, Centred{1, 0}, Centred{17, 14}, Centred{19, 14}}) {
    list->Select(c.index, 1);
    EXPECT_EQ(list->first_visible, c.top) << c.index;
  }
}

TEST(ListBox, SetFirstVisibleStaysWithinTheEntries) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ListBox> list = ListOf(canvas, 20);
  list->SetFirstVisible(4);
  EXPECT_EQ(list->first_visible, 4);
  // The limit is the same 20 - 6 = 14, so the view cannot run past the last entry and leave empty
  // rows below it.
  list->SetFirstVisible(18);
  EXPECT_EQ(list->first_visible, 14);
  list->SetFirstVisible(-3);
  EXPECT_EQ(list->first_visible, 0);
}

// The bar's range counts a part row left at the bottom as one more row:
// six rows in 146 pixels already bring the bar (with nothing to scroll).
TEST(ListBox, TheVerticalBarShowsWhenTheRowsFillTheList) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ListBox> list = ListOf(canvas, 5);
  EXPECT_EQ(list->v_scroll.visible, 0);
  list->AddItem(String("Sixth"), 1);
  EXPECT_EQ(list->v_scroll.visible, 1);
  // Six rows and the part row make 7 * 23 = 161, more than the 146 inside, while five entries make
  // 115 and need no bar.
  EXPECT_EQ(list->v_scroll.range_max, 7 * 23);
  EXPECT_EQ(list->v_scroll.x2, list->x2 - 2);
  EXPECT_EQ(list->v_scroll.min_thumb, 25);
  // Forbidding the bar hides it at once, although the entries would still call for it.
  list->SetAllowVScroll(0);
  EXPECT_EQ(list->v_scroll.visible, 0);
}

// Five rows fit exactly; a wide fifth entry brings the horizontal bar,
// which takes 19 rows, so the vertical bar shows too.
TEST(ListBox, AWideEntryBringsBothBars) {
  WidgetCanvas canvas(8, 8);
  // The frame takes 4 pixels, so 115 are left, exactly five rows, and there is no part row to
  // bring the vertical bar early.
  RefPtr<ListBox> list = ListOf(canvas, 4, 160, 5 * 23 + 4);
  ASSERT_EQ(list->v_scroll.visible, 0);
  list->SetItemText(2, String("A text far wider than the list"));
  EXPECT_EQ(list->h_scroll.visible, 0) << "a replaced text is not measured again";
  list->AddItem(String("A text far wider than the list"), 1);
  EXPECT_EQ(list->h_scroll.visible, 1);
  EXPECT_EQ(list->v_scroll.visible, 1);
  // The bars take room from each other: the horizontal one leaves 115 - 19 = 96 rows, too few for
  // five entries, and the vertical one then leaves it 160 - 4 - 19 = 137 columns.
  EXPECT_EQ(list->v_scroll.height, 5 * 23 - 19);
  EXPECT_EQ(list->h_scroll.width, 160 - 4 - 19);
  EXPECT_EQ(list->h_scroll.y2, list->y2 - 2);
}

TEST(ListBox, LeftAndRightScrollTwentyPixelsToTheEnds) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ListBox> list = ListOf(canvas, 3, 120);
  EXPECT_TRUE(list->OnKeyRight(1)) << "nothing to scroll";
  EXPECT_FALSE(list->OnKeyRight(0));
  list->AddItem(String("A text far wider than the list"), 1);
  ASSERT_EQ(list->h_scroll.visible, 1);
  // The furthest offset puts the right end of the widest entry at the right edge of the view.
  const int32_t end = list->widest - list->h_scroll.width;
  std::vector<int32_t> offsets;
  while (!list->OnKeyRight(1)) offsets.push_back(list->h_offset);
  ASSERT_GE(offsets.size(), 2u);
  // All steps but the last are full ones of 20. If the end were 50, the offsets would be 20, 40
  // and 50. The size check above makes sure at least one full step is compared.
  for (size_t i = 0; i + 1 < offsets.size(); ++i) EXPECT_EQ(offsets[i], 20 * static_cast<int32_t>(i + 1));
  EXPECT_EQ(offsets.back(), end) << "the last step ends exactly at the end";
  EXPECT_EQ(list->h_scroll.view_first, end);
  // The loop ends when a press is no longer used, which also shows that Left reports the end
  // instead of accepting presses forever.
  while (!list->OnKeyLeft(1)) {
  }
  EXPECT_EQ(list->h_offset, 0);
}

TEST(ListBox, EditingAndCancelling) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ListBox> list = ListOf(canvas, 20);
  // Entry 3 is what the cancel has to bring back after two presses have moved to 5. The second
  // edit starts from there and is left normally, which keeps entry 4.
  list->Select(3, 0);
  list->SetEditing(1);
  list->OnKeyDown(1);
  list->OnKeyDown(1);
  list->CancelEdit();
  EXPECT_EQ(list->editing, 0);
  EXPECT_EQ(list->selected, 3);
  list->SetEditing(1);
  list->OnKeyDown(1);
  list->SetEditing(0);
  EXPECT_EQ(list->selected, 4) << "leaving edit mode keeps the selection";
}

// Indices outside the entries are limited when selecting. In SetItemText a negative one is
// ignored, while one past the end appends. Drawing and the help have no expectation of their own;
// they only have to run through.
TEST(ListBox, HostileCalls) {
  WidgetCanvas canvas(220, 160);
  RefPtr<ListBox> list = ListOf(canvas, 3);
  list->Select(1000, 0);
  EXPECT_EQ(list->selected, 2);
  EXPECT_EQ(list->GetSelectedText(), String("Entry 2"));
  list->Select(-5, 1);
  EXPECT_EQ(list->selected, 0);
  list->SetItemText(-1, String("Before"));
  EXPECT_EQ(list->GetCount(), 3);
  EXPECT_EQ(list->items.At(0)->text, String("Entry 0"));
  DrawClipped(*list, 1);
  list->ShowHelp();
}

TEST(ListBox, RefusesAnEntryPastTheLargestIndex) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ListBox> list = MakeWidget<ListBox>(canvas, 0, 0, 200, 150, uint8_t{0}, int32_t{8});
  String text("x");
  // ASSERT_TRUE stops at the first refusal, so a failure is not reported thousands of times.
  for (int i = 0; i < ListBox::kMaxEntries; ++i) ASSERT_TRUE(list->AddItem(text, 1));
  EXPECT_FALSE(list->AddItem(text, 1));
  EXPECT_EQ(list->GetCount(), 32767);
  // Past the end this call would append, so it has to respect the same limit as AddItem.
  list->SetItemText(40000, text);
  EXPECT_EQ(list->GetCount(), 32767);
  // 40000 does not fit a signed 16-bit number and would turn into -25536 there; ending on the last
  // entry shows the index is compared before it could be narrowed.
  list->Select(40000, 1);
  EXPECT_EQ(list->selected, 32766);
}

}  // namespace
