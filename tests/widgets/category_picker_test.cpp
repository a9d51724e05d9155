// Category pickers: the tree of entries and its lines, sorted inserts,
// expanding and collapsing, checking in single-check and limit modes, the
// held-key acceleration, the bars, and indexes that name no entry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/font.h"
#include "widgets/category_picker.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// Font 12 lines are 23 pixels: a picker 150 high without a caption shows
// six of them.
constexpr int kSixLines = 150;

// Height 150 gives the six visible lines that the scroll positions in the tests are worked out
// from. Most tests pass a canvas of 8 by 8, smaller than the picker, because they read its fields
// and never draw it.
RefPtr<CategoryPicker> PickerOf(WidgetCanvas& canvas, int height = kSixLines, int width = 200) {
  return MakeWidget<CategoryPicker>(canvas, 0, 0, width, height, uint8_t{0}, int32_t{8});
}

String Numbered(const char* text, int n) {
  String numbered(text);
  numbered.AppendInt(n);
  return numbered;
}

// AddItem takes the text, the parent's index, then flags for top level, placeholder, checked,
// expanded and sorted. A negative parent sets the top-level flag, so the same helper makes outer
// and nested categories. The index returned is what later calls pass as the parent.
int32_t Category(CategoryPicker& picker, const char* text, uint8_t expanded = 1, int32_t parent = -1) {
  return picker.AddItem(String(text), parent, parent < 0, 0, 0, expanded, 0);
}

// The top-level flag is 0 here, so the parent has to name an entry already in the tree; otherwise
// the new entry appears on no line.
int32_t Entry(CategoryPicker& picker, const char* text, int32_t parent, uint8_t checked = 0) {
  return picker.AddItem(String(text), parent, 0, 0, checked, 0, 0);
}

// The texts of the lines, top to bottom.
std::vector<std::string> Lines(const CategoryPicker& picker) {
  std::vector<std::string> lines;
  // Next(true) steps to the next visible line, going into expanded categories and passing over
  // what a collapsed one holds. The walk therefore gives the lines as shown, not all entries.
  for (const CategoryNode* node = picker.NodeAtLine(0); node; node = node->Next(true)) {
    // The pointer is kept in a local so that the characters stay alive until the string has copied
    // them.
    RefPtr<char> text = node->text.ToMarkupText();
    lines.emplace_back(text.get());
  }
  return lines;
}

using Texts = std::vector<std::string>;

// The height less the descent is 19 for font 12, and 4 more make 23. Of the 150 pixels 146 are
// left for lines, and 146 / 23 gives 6 whole ones.
TEST(CategoryPicker, LinesFollowTheListBoxRule) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const Font& f12 = *FontAt(12);
  EXPECT_EQ(picker->row_height, f12.height - f12.descent + 4);
  EXPECT_EQ(picker->row_height, 23);
  EXPECT_EQ(picker->VisibleRows(), 6);
  // Changing the font has to work out the line height again, since the row count and the scroll
  // positions depend on it.
  picker->SetItemFont(9);
  EXPECT_EQ(picker->row_height, FontAt(9)->height - FontAt(9)->descent + 4);
}

TEST(CategoryPicker, TheTreeGivesTheLines) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const int32_t engine = Category(*picker, "Engine");
  const int32_t tanks = Category(*picker, "Tanks", 0);
  EXPECT_EQ(engine, 0);
  EXPECT_EQ(tanks, 1);
  Entry(*picker, "RPM", engine);
  Entry(*picker, "Fuel", tanks);
  // Oil is added after Tanks and Fuel but lands inside Engine, behind RPM: an unsorted entry goes
  // to the end of its parent's children, not to the end of the list.
  const int32_t oil = Category(*picker, "Oil", 1, engine);
  Entry(*picker, "Pressure", oil);
  Entry(*picker, "Boost", engine);
  EXPECT_EQ(Lines(*picker), (Texts{"Engine", "RPM", "Oil", "Pressure", "Boost", "Tanks"}));
  // Seven entries give six lines, because Fuel lies in the collapsed Tanks.
  EXPECT_EQ(picker->line_count, 6);
  EXPECT_EQ(picker->entry_count, 7);
  EXPECT_EQ(picker->next_index, 7);
  uint16_t parent = 0;
  // Indexes follow the order of adding, so 5 is Pressure, whose parent is Oil with index 4.
  EXPECT_TRUE(picker->GetParentId(5, &parent));
  EXPECT_EQ(parent, oil);
  EXPECT_FALSE(picker->GetParentId(engine, &parent)) << "a top-level entry has no parent";
  // Only direct children count: RPM, Oil and Boost make 3, and Pressure inside Oil is left out.
  EXPECT_EQ(picker->CountChildren(engine, 1), 3);
  // Collapsing hides lines but does not change the count of children.
  EXPECT_EQ(picker->CountChildren(tanks, 1), 1);
  EXPECT_EQ(picker->CountChildren(2, 1), 0);
  // An entry under a collapsed category adds no line, even deeper down.
  Entry(*picker, "Temperature", oil);
  picker->OnKeyEnter(1);  // Engine collapses
  EXPECT_EQ(Lines(*picker), (Texts{"Engine", "Tanks"}));
  // Oil is still expanded itself, but its parent Engine is collapsed. Whether a new entry adds a
  // line depends on all its ancestors, not just on the nearest one.
  Entry(*picker, "Hidden", oil);
  EXPECT_EQ(picker->line_count, 2);
}

TEST(CategoryPicker, PlaceholdersAndTheirCount) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const int32_t group = Category(*picker, "Group");
  picker->AddItem(String("Kept"), group, 0, 0, 0, 0, 0);
  // The fourth argument marks the entry as a placeholder, and GetItemFlag reads it back.
  const int32_t marked = picker->AddItem(String("Marked"), group, 0, 1, 0, 0, 0);
  // With 1 as second argument CountChildren counts both children; with 0 it leaves out the marked
  // one.
  EXPECT_EQ(picker->CountChildren(group, 1), 2);
  EXPECT_EQ(picker->CountChildren(group, 0), 1);
  EXPECT_EQ(picker->GetItemFlag(marked), 1);
  EXPECT_EQ(picker->GetItemFlag(group), 0);
}

// Natural order compares the digits as a number. Character by character "Item 10" would come
// before "Item 2". The two orders of adding make the inserts go to the front, into the middle and
// to the end.
TEST(CategoryPicker, SortedInsertsGiveNaturalOrder) {
  for (const auto& order : {Texts{"Item 10", "Item 2", "Item 1"}, Texts{"Item 2", "Item 1", "Item 10"}}) {
    SCOPED_TRACE(order[0]);
    WidgetCanvas canvas(8, 8);
    RefPtr<CategoryPicker> picker = PickerOf(canvas, 300);
    const int32_t group = Category(*picker, "Items");
    for (const std::string& text : order) picker->AddItem(String(text.c_str()), group, 0, 0, 0, 0, 1);
    EXPECT_EQ(Lines(*picker), (Texts{"Items", "Item 1", "Item 2", "Item 10"}));
    // In sorted order "Item 0" would stand before "Item 1", so finding it last shows that the
    // final argument 0 appends.
    picker->AddItem(String("Item 0"), group, 0, 0, 0, 0, 0);
    EXPECT_EQ(Lines(*picker).back(), "Item 0") << "unsorted goes to the end";
  }
}

// Down held over 40 lines, then a release; the key is not used at the
// last line, Up likewise at line 0.
TEST(CategoryPicker, HeldKeysAccelerate) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  for (int i = 0; i < 40; ++i) picker->AddItem(Numbered("Line ", i), -1, 1, 0, 0, 0, 0);
  std::vector<int32_t> moves;
  int32_t before = picker->selected;
  for (int i = 0; i < 10; ++i) {
    // Key handlers return false when they used the key and true when they left it unused. Repeated
    // presses without a release count as one held key.
    EXPECT_FALSE(picker->OnKeyDown(1));
    moves.push_back(picker->selected - before);
    before = picker->selected;
  }
  EXPECT_EQ(moves, (std::vector<int32_t>{1, 1, 1, 1, 1, 2, 3, 4, 5, 5}));
  EXPECT_FALSE(picker->OnKeyDown(0));
  picker->OnKeyDown(1);
  EXPECT_EQ(picker->selected - before, 1) << "a release starts again at one line";
  picker->SelectLine(39, 0);
  EXPECT_TRUE(picker->OnKeyDown(1));
  EXPECT_EQ(picker->selected, 39);
  EXPECT_EQ(picker->first_visible, 34) << "the last line on the bottom row";
  picker->SelectLine(0, 0);
  EXPECT_TRUE(picker->OnKeyUp(1));
  EXPECT_EQ(picker->selected, 0);
  EXPECT_EQ(picker->first_visible, 0);
}

// This canvas covers the whole 200 by 150 picker because the test ends by drawing it. Every press
// has to cope with there being no selected node.
TEST(CategoryPicker, WithoutLinesNothingMoves) {
  WidgetCanvas canvas(210, 160);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  EXPECT_TRUE(picker->OnKeyDown(1));
  EXPECT_TRUE(picker->OnKeyUp(1));
  EXPECT_TRUE(picker->OnKeyLeft(1));
  EXPECT_TRUE(picker->OnKeyRight(1));
  picker->OnKeyEnter(1);
  EXPECT_EQ(picker->selected, 0);
  // 0 is also the index of the first entry added, so this answer alone does not tell an empty
  // picker from one with that entry selected.
  EXPECT_EQ(picker->GetSelectedId(), 0u);
  EXPECT_FALSE(picker->WantsEnter());
  DrawClipped(*picker, 1);
}

TEST(CategoryPicker, SelectingScrollsTheLineIntoView) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  // With 20 lines and six rows the top line can be at most 14.
  for (int i = 0; i < 20; ++i) picker->AddItem(Numbered("Line ", i), -1, 1, 0, 0, 0, 0);
  struct Case {
    int32_t line;
    uint8_t centre;
    int32_t top;
  };
  // From the top: 8 lands on the bottom row; back above the view with one
  // line of context; centred where the ends allow.
  for (const Case c : {Case{8, 0, 3}, Case{2, 0, 1}, Case{0, 0, 0}, Case{10, 1, 7}, Case{1, 1, 0}, Case{18, 1, 14},
                       Case{19, 0, 14}}) {
    picker->SelectLine(c.line, c.centre);
    EXPECT_EQ(picker->selected, c.line);
    EXPECT_EQ(picker->first_visible, c.top) << c.line;
  }
  picker->SelectLine(99, 0);
  EXPECT_EQ(picker->selected, 19) << "kept within the lines";
}

TEST(CategoryPicker, LeftAndRightCollapseAndExpand) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const int32_t engine = Category(*picker, "Engine", 0);
  Entry(*picker, "RPM", engine);
  const int32_t boost = Entry(*picker, "Boost", engine);
  Category(*picker, "Tanks", 0);
  EXPECT_TRUE(picker->WantsEnter()) << "on a category line";
  EXPECT_FALSE(picker->OnKeyRight(1));
  EXPECT_TRUE(picker->IsSelectedExpanded());
  EXPECT_EQ(picker->line_count, 4);
  picker->SelectLine(2, 0);
  EXPECT_EQ(picker->GetSelectedId(), static_cast<uint32_t>(boost));
  EXPECT_FALSE(picker->WantsEnter()) << "on an entry line";
  EXPECT_TRUE(picker->OnKeyRight(1)) << "an entry does not expand";
  EXPECT_FALSE(picker->OnKeyLeft(1)) << "collapses the entry's category";
  EXPECT_EQ(picker->selected, 0);
  EXPECT_EQ(picker->GetSelectedId(), static_cast<uint32_t>(engine));
  EXPECT_FALSE(picker->IsSelectedExpanded());
  EXPECT_EQ(picker->line_count, 2);
  EXPECT_TRUE(picker->OnKeyLeft(1)) << "a collapsed top-level category";
  // Releases return false even where the same press was just left unused.
  EXPECT_FALSE(picker->OnKeyRight(0));
  EXPECT_FALSE(picker->OnKeyLeft(0));
}

// Left on an entry of a category scrolled above the view brings the
// category's line to the top.
TEST(CategoryPicker, CollapsingFromBelowTheViewSelectsTheCategory) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  Category(*picker, "First");
  const int32_t group = Category(*picker, "Group");
  for (int i = 0; i < 15; ++i) Entry(*picker, "Entry", group);
  Category(*picker, "Last");
  Category(*picker, "After");
  for (int i = 0; i < 12; ++i) picker->AddItem(String("More"), -1, 1, 0, 0, 0, 0);
  picker->SelectLine(14, 0);
  ASSERT_GT(picker->first_visible, 1);
  picker->OnKeyLeft(1);
  EXPECT_EQ(picker->selected, 1);
  EXPECT_EQ(picker->first_visible, 1);
}

// A list that comes to fit hides its bar; when it was scrolled, line 0 is
// selected.
TEST(CategoryPicker, AListThatFitsHidesTheBar) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const int32_t group = Category(*picker, "Group");
  for (int i = 0; i < 9; ++i) Entry(*picker, "Entry", group);
  EXPECT_EQ(picker->v_scroll.visible, 1);
  // The thumb is never made smaller than one line, however long the list grows.
  EXPECT_EQ(picker->v_scroll.min_thumb, picker->row_height);
  EXPECT_EQ(picker->v_scroll.x2, picker->x2 - 2);
  picker->SelectLine(9, 0);
  // Ten lines with the last on the bottom row: 9 - 5 = 4.
  ASSERT_EQ(picker->first_visible, 4);
  picker->SelectLine(0, 0);
  picker->OnKeyEnter(1);  // collapses the group, which is on line 0
  EXPECT_EQ(picker->v_scroll.visible, 0);
  picker->OnKeyEnter(1);
  picker->SelectLine(6, 0);
  picker->SetSelection(3);
  ASSERT_EQ(picker->first_visible, 3);
  // Six lines leave a part line in 146 pixels, which counts as a line more.
  for (int16_t index : {9, 8, 7, 6}) picker->RemoveItem(index);
  // Six lines take 138 of the 146 pixels, and the bar still shows. It goes only at five lines.
  EXPECT_EQ(picker->v_scroll.visible, 1);
  picker->RemoveItem(5);
  EXPECT_EQ(picker->line_count, 5);
  EXPECT_EQ(picker->v_scroll.visible, 0);
  EXPECT_EQ(picker->first_visible, 0);
  EXPECT_EQ(picker->selected, 0) << "line 0 selected";
}

TEST(CategoryPicker, RemovingVisibleAndHiddenEntries) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const int32_t open = Category(*picker, "Open");
  const int32_t shown = Entry(*picker, "Shown", open);
  const int32_t closed = Category(*picker, "Closed", 0);
  const int32_t hidden = Entry(*picker, "Hidden", closed);
  ASSERT_EQ(picker->line_count, 3);
  // Hidden lies in a collapsed category, so removing it lowers the entry count and leaves the line
  // count alone. Removing Shown lowers both.
  picker->RemoveItem(static_cast<int16_t>(hidden));
  EXPECT_EQ(picker->line_count, 3);
  EXPECT_EQ(picker->entry_count, 3);
  EXPECT_EQ(picker->CountChildren(closed, 1), 0);
  picker->RemoveItem(static_cast<int16_t>(shown));
  EXPECT_EQ(picker->line_count, 2);
  EXPECT_EQ(picker->entry_count, 2);
  EXPECT_EQ(Lines(*picker), (Texts{"Open", "Closed"}));
  // Removing the same index again has to change nothing; a second decrement would put the counts
  // out of step with the tree.
  picker->RemoveItem(static_cast<int16_t>(shown));
  EXPECT_EQ(picker->entry_count, 2) << "an entry removed once is unknown";
  EXPECT_EQ(picker->next_index, 4) << "indexes are not given again";
}

TEST(CategoryPicker, RevealExpandsEveryAncestor) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const int32_t outer = Category(*picker, "Outer", 0);
  const int32_t inner = Category(*picker, "Inner", 0, outer);
  Entry(*picker, "Before", inner);
  const int32_t deep = Entry(*picker, "Deep", inner);
  ASSERT_EQ(picker->line_count, 1);
  picker->RevealItem(static_cast<int16_t>(deep), 0);
  EXPECT_EQ(picker->line_count, 4);
  EXPECT_EQ(picker->selected, 3);
  EXPECT_EQ(picker->GetSelectedId(), static_cast<uint32_t>(deep));
}

// Single-check mode: checking an entry unchecks the one checked before; the
// count stays. The status text follows each check and uncheck.
TEST(CategoryPicker, SingleCheckMode) {
  // Single-check is the mode a picker starts in, as no setter is called here.
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const int32_t group = Category(*picker, "Group");
  Entry(*picker, "Alpha", group);
  Entry(*picker, "Beta", group);
  picker->SelectLine(1, 0);
  picker->OnKeyEnter(1);
  EXPECT_TRUE(picker->IsSelectedChecked());
  EXPECT_EQ(picker->status_text, String("Alpha"));
  picker->SelectLine(2, 0);
  picker->OnKeyEnter(1);
  EXPECT_TRUE(picker->IsSelectedChecked());
  EXPECT_EQ(picker->GetCheckedText(), String("Beta"));
  picker->SelectLine(1, 0);
  EXPECT_FALSE(picker->IsSelectedChecked()) << "the entry checked before is unchecked";
  // In this mode Enter does not touch checked_count, so it is still 0 although Beta is checked.
  // Code that needs to know whether something is checked cannot go by the count.
  EXPECT_EQ(picker->checked_count, 0);
  picker->SelectLine(2, 0);
  // Enter on the checked entry itself unchecks it, leaving nothing checked and the status text
  // empty.
  picker->OnKeyEnter(1);
  EXPECT_FALSE(picker->IsSelectedChecked());
  EXPECT_TRUE(picker->status_text.IsEmpty());
}

// Limit mode with a maximum of 2: a third entry cannot be checked while two
// are; unchecking one makes room again.
TEST(CategoryPicker, LimitMode) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const uint32_t limit = 1;
  const uint16_t maximum = 2;
  picker->SetLimitChecked(&limit);
  picker->SetMaxChecked(&maximum);
  const int32_t group = Category(*picker, "Group");
  for (const char* text : {"Alpha", "Beta", "Gamma"}) Entry(*picker, text, group);
  struct Step {
    int32_t line;
    bool checked;
    uint16_t count;
    const char* status;
  };
  // Each step works on what the earlier ones left. Alpha and Beta fill the maximum of 2, so Gamma
  // is refused and the count stays 2; unchecking Alpha brings it to 1, and then Gamma is taken.
  const Step steps[] = {{1, true, 1, "Alpha"}, {2, true, 2, "Beta"}, {3, false, 2, ""},
                        {1, false, 1, ""},     {3, true, 2, "Gamma"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.line);
    // A marker text shows that the refused check and the uncheck really empty the status text, and
    // do not just leave it as it was.
    picker->status_text = String("before");
    picker->SelectLine(s.line, 0);
    picker->OnKeyEnter(1);
    picker->OnKeyEnter(0);
    EXPECT_EQ(picker->IsSelectedChecked(), s.checked);
    EXPECT_EQ(picker->checked_count, s.count);
    EXPECT_EQ(picker->status_text, String(s.status));
  }
  // Beta is checked as well, but only the selected entry's text is given.
  EXPECT_EQ(picker->GetCheckedText(), String("Gamma")) << "the selected entry's text in limit mode";
}

// If the release acted too, one key stroke would toggle twice and end where it began, for
// categories and entries alike.
TEST(CategoryPicker, OnlyThePressActs) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const int32_t group = Category(*picker, "Group");
  Entry(*picker, "Alpha", group);
  picker->OnKeyEnter(0);
  EXPECT_TRUE(picker->IsSelectedExpanded());
  picker->SelectLine(1, 0);
  picker->OnKeyEnter(0);
  EXPECT_FALSE(picker->IsSelectedChecked());
  picker->OnKeyEnter(1);
  picker->OnKeyEnter(0);
  EXPECT_TRUE(picker->IsSelectedChecked());
}

TEST(CategoryPicker, EntriesAddedCheckedAreCounted) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const int32_t group = Category(*picker, "Group");
  // Adding does not apply the single-check rule: Alpha and Beta are both checked, and both are
  // counted.
  Entry(*picker, "Alpha", group, 1);
  Entry(*picker, "Beta", group, 1);
  Entry(*picker, "Gamma", group, 0);
  EXPECT_EQ(picker->checked_count, 2);
  // Single-check mode remembers the last one added checked: checking
  // another entry unchecks it.
  picker->SelectLine(3, 0);
  picker->OnKeyEnter(1);
  EXPECT_TRUE(picker->IsSelectedChecked());
  picker->SelectLine(2, 0);
  EXPECT_FALSE(picker->IsSelectedChecked());
  picker->SelectLine(1, 0);
  EXPECT_TRUE(picker->IsSelectedChecked()) << "not the one before it";
  // An entry whose parent is not found is counted but shows nowhere.
  picker->AddItem(String("Lost"), 77, 0, 0, 1, 0, 0);
  EXPECT_EQ(picker->entry_count, 5);
  // Lost raises the count from 2 to 3. Checking Gamma and unchecking Beta in between did not
  // change it.
  EXPECT_EQ(picker->checked_count, 3);
  EXPECT_EQ(picker->line_count, 4);
  // Lost was given index 4, but a search of the tree does not find it.
  EXPECT_EQ(picker->FindByIndex(4), nullptr);
  picker->Clear();
  EXPECT_EQ(picker->entry_count, 0);
  EXPECT_EQ(picker->checked_count, 0);
  // Clear starts the indexes at 0 again, unlike removing entries one by one, so indexes held from
  // before it must not be used.
  EXPECT_EQ(picker->next_index, 0);
  EXPECT_EQ(picker->line_count, 0);
}

TEST(CategoryPicker, UnknownIndexesAnswerNothing) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  const int32_t group = Category(*picker, "Group");
  Entry(*picker, "Alpha", group);
  uint16_t parent = 7;
  // A negative index, the first one not yet given out, and one far beyond.
  for (int16_t index : {int16_t{-1}, int16_t{2}, int16_t{900}}) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(picker->GetParentId(index, &parent));
    // On failure the output is left as the caller set it, so the result has to be checked before
    // the value is used.
    EXPECT_EQ(parent, 7);
    EXPECT_EQ(picker->CountChildren(index, 1), 0);
    EXPECT_EQ(picker->GetItemFlag(index), 0);
    picker->RemoveItem(index);
    picker->RevealItem(index, 1);
    picker->AppendToItemText(index, String("x"));
    EXPECT_EQ(picker->entry_count, 2);
    EXPECT_EQ(picker->line_count, 2);
  }
  picker->AppendToItemText(1, String(" and more"));
  EXPECT_EQ(Lines(*picker)[1], "Alpha and more");
}

TEST(CategoryPicker, SidewaysScrollOfWideTexts) {
  WidgetCanvas canvas(8, 8);
  // Only 120 wide, so that the second text is wider than the room for it while the first one fits.
  RefPtr<CategoryPicker> picker = PickerOf(canvas, kSixLines, 120);
  picker->AddItem(String("Short"), -1, 1, 0, 0, 0, 0);
  EXPECT_EQ(picker->h_scroll.visible, 0);
  EXPECT_TRUE(picker->OnKeyRight(1));
  picker->AddItem(String("A text far wider than the picker"), -1, 1, 0, 0, 0, 0);
  ASSERT_EQ(picker->h_scroll.visible, 1);
  EXPECT_EQ(picker->VisibleRows(), 5) << "the bar's band is kept free";
  EXPECT_FALSE(picker->OnKeyRight(1));
  EXPECT_EQ(picker->h_offset, 20);
  // Each press moves 20 pixels until the key is left unused, which ends the loop. The last step is
  // cut short so that the offset stops exactly at the widest text less the bar's width.
  while (!picker->OnKeyRight(1)) {
  }
  EXPECT_EQ(picker->h_offset, picker->widest - picker->h_scroll.width);
  EXPECT_FALSE(picker->OnKeyLeft(1));
  EXPECT_EQ(picker->h_offset, picker->widest - picker->h_scroll.width - 20);
  picker->SetHScrollAllowed(0);
  EXPECT_EQ(picker->h_scroll.visible, 0);
  // Without the bar the keys do not scroll sideways either. A column list differs here: its keys
  // go on working.
  EXPECT_TRUE(picker->OnKeyLeft(1));
}

TEST(CategoryPicker, CancellingAnEditRestoresTheLine) {
  WidgetCanvas canvas(8, 8);
  RefPtr<CategoryPicker> picker = PickerOf(canvas);
  for (int i = 0; i < 10; ++i) picker->AddItem(Numbered("Line ", i), -1, 1, 0, 0, 0, 0);
  picker->SelectLine(3, 0);
  // Editing keeps the line selected at its start, 3. Down moves to 4, and cancelling goes back.
  picker->SetEditing(1);
  picker->OnKeyDown(1);
  picker->CancelEdit();
  EXPECT_EQ(picker->selected, 3);
  // The content height covers all ten lines, not just the six in view.
  EXPECT_EQ(picker->ContentHeight(), 10 * 23 + 4);
}

// The help callout hangs at the selected line's row: two lines further
// down, it is two line heights lower.
TEST(CategoryPicker, HelpIsShownAtTheSelectedLine) {
  int32_t bottoms[2];
  for (int i = 0; i < 2; ++i) {
    // Each pass has a fresh canvas, so the drawn box holds one callout only. The picker itself is
    // never drawn, and at y 300 it leaves room for the callout above the row.
    WidgetCanvas canvas(480, 480);
    RefPtr<CategoryPicker> picker = MakeWidget<CategoryPicker>(canvas, 40, 300, 200, 150, uint8_t{0}, int32_t{8});
    for (int n = 0; n < 10; ++n) picker->AddItem(Numbered("Line ", n), -1, 1, 0, 0, 0, 0);
    picker->SetHelpText(String("Checked entries are shown on the page."));
    picker->SelectLine(7, 0);
    picker->SelectLine(3 + 2 * i, 0);
    ASSERT_EQ(picker->first_visible, 2);
    picker->ShowHelp();
    const Rect box = canvas.DrawnBox();
    ASSERT_LE(box.x1, box.x2) << "a callout is drawn";
    EXPECT_LT(box.y2, 300 + 2 + (picker->selected - 2) * 23) << "above the row";
    bottoms[i] = box.y2;
  }
  EXPECT_EQ(bottoms[1] - bottoms[0], 2 * 23);
}

TEST(CategoryNodeList, LinksStayConsistent) {
  CategoryNodeList list;
  // The array keeps its own references, so nodes can still be read after they leave the list.
  RefPtr<CategoryNode> nodes[4];
  for (int i = 0; i < 4; ++i) {
    nodes[i] = MakeRef<CategoryNode>();
    nodes[i]->index = static_cast<uint32_t>(i);
  }
  list.Append(nodes[0]);
  list.Append(nodes[2]);
  // Starting from 0, 2, this insert lands in the middle and the next one at the head, which gives
  // 3, 0, 1, 2.
  list.InsertBefore(nodes[2].get(), nodes[1]);
  list.InsertBefore(nodes[0].get(), nodes[3]);
  // Walks the list by next and then from last by previous, putting each node of the second walk in
  // front, so both orders match if every link is right. The count has to agree as well.
  auto order = [&list]() {
    std::vector<uint32_t> forward;
    std::vector<uint32_t> backward;
    for (const CategoryNode* n = list.First(); n; n = n->next.get()) forward.push_back(n->index);
    for (const CategoryNode* n = list.last; n; n = n->previous) backward.insert(backward.begin(), n->index);
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.size(), list.count);
    return forward;
  };
  EXPECT_EQ(order(), (std::vector<uint32_t>{3, 0, 1, 2}));
  // Removes the head, then the tail, and later the last two nodes, so each end of the list and the
  // step to empty are covered.
  list.Remove(nodes[3].get());
  list.Remove(nodes[2].get());
  EXPECT_EQ(order(), (std::vector<uint32_t>{0, 1}));
  // A removed node must not keep a pointer to its old neighbour, which may be freed before it.
  EXPECT_EQ(nodes[2]->previous, nullptr);
  list.Remove(nodes[0].get());
  list.Remove(nodes[1].get());
  EXPECT_EQ(order(), std::vector<uint32_t>{});
  EXPECT_EQ(list.last, nullptr);
}

}  // namespace
