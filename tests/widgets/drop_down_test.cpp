// Drop-downs: where the open list goes, editing and cancelling, and the
// open list drawn outside the drop-down's own rectangle.

#include <gtest/gtest.h>

#include "widgets/drop_down.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// Drives a drop-down through its selection, editing, drawing and help calls, and compares the
// list's rectangle, the selection and the box of drawn pixels with worked numbers. Each test
// starts from DropDownOf, which places a 150 by 50 drop-down at x 10 and fills it with numbered
// rows, so a row's text also tells its index.
RefPtr<DropDown> DropDownOf(WidgetCanvas& canvas, int y, int count) {
  RefPtr<DropDown> drop = MakeWidget<DropDown>(canvas, 10, y, 150, 50);
  drop->SetCaption(String("Units"));
  for (int i = 0; i < count; ++i) {
    String text("Choice ");
    text.AppendInt(i);
    drop->AddItem(text);
  }
  return drop;
}

// Five rows of font 12 and the frame: 5 x 23 + 4.
constexpr int kFiveRows = 119;

TEST(DropDown, TheListOpensBelowAboveOrCutBelow) {
  struct Case {
    const char* what;
    int canvas_height;
    int y;
    int count;
    int list_top;
    int list_height;
  };
  // The drop-down is 50 high, so at y 100 its last pixel row is 149, and the list's top edge
  // shares it. At y 400 five rows would run past 480, so the list starts at 400 - 119 = 281. At y
  // 60 on a canvas 200 high, 119 fits on neither side, and the list keeps 90 below.
  const Case cases[] = {
      {"room below", 480, 100, 8, 149, kFiveRows},
      {"three entries", 480, 100, 3, 149, 3 * 23 + 4},
      {"near the bottom: above", 480, 400, 8, 400 - kFiveRows, kFiveRows},
      {"no room either way: below, cut", 200, 60, 8, 109, 200 - 109 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetCanvas canvas(200, c.canvas_height);
    RefPtr<DropDown> drop = DropDownOf(canvas, c.y, c.count);
    // Nothing here starts editing: the list already has its rectangle while it is closed.
    EXPECT_EQ(drop->list.y1, c.list_top);
    EXPECT_EQ(drop->list.height, c.list_height);
    EXPECT_EQ(drop->list.x1, drop->x1);
    EXPECT_EQ(drop->list.width, drop->width);
  }
}

TEST(DropDown, KeysGoToTheListAndExitKeepsTheSelection) {
  WidgetCanvas canvas(200, 480);
  RefPtr<DropDown> drop = DropDownOf(canvas, 100, 8);
  drop->Select(2);
  drop->SetEditing(1);
  // False means that the key was used; the 0 in the next call lets it go.
  EXPECT_FALSE(drop->OnKeyDown(1));
  drop->OnKeyDown(0);
  EXPECT_EQ(drop->GetSelection(), 3);
  drop->SetEditing(0);
  EXPECT_EQ(drop->GetSelection(), 3) << "EXIT keeps what was chosen";
  EXPECT_EQ(drop->GetSelectedText(), String("Choice 3"));
  // This edit starts at 3, so CancelEdit must bring back 3, whatever the two presses chose.
  drop->SetEditing(1);
  drop->OnKeyDown(1);
  drop->OnKeyDown(1);
  drop->CancelEdit();
  EXPECT_EQ(drop->editing, 0);
  EXPECT_EQ(drop->GetSelection(), 3) << "cancelling goes back";
}

TEST(DropDown, TheOpenListIsDrawnOutsideItsRectangle) {
  WidgetCanvas canvas(200, 300);
  RefPtr<DropDown> drop = DropDownOf(canvas, 20, 8);
  drop->focused = 1;
  DrawClipped(*drop, 1);
  EXPECT_EQ(canvas.DrawnBox().y2, drop->y2) << "closed: the drop-down alone";
  drop->SetEditing(1);
  DrawClipped(*drop, 1);
  const Rect drawn = canvas.DrawnBox();
  EXPECT_EQ(drawn.y2, drop->list.y2) << "open: the list's frame and rows below it";
  EXPECT_EQ(drawn.x1, drop->x1);
  EXPECT_EQ(drawn.x2, drop->x2);
}

TEST(DropDown, HelpOfTheOpenList) {
  WidgetCanvas canvas(480, 480);
  RefPtr<DropDown> drop = DropDownOf(canvas, 100, 8);
  drop->SetHelpText(String("Pick one"));
  drop->ShowHelp();
  const Rect closed = canvas.DrawnBox();
  EXPECT_LT(closed.y2, drop->y1) << "above the drop-down";
  // A second canvas keeps the first help out of this box.
  WidgetCanvas open_canvas(480, 480);
  RefPtr<DropDown> open = DropDownOf(open_canvas, 100, 8);
  open->SetHelpText(String("Pick one"));
  open->Select(3);
  open->SetEditing(1);
  open->ShowHelp();
  EXPECT_GT(open_canvas.DrawnBox().y2, open->y2) << "beside the selected row of the open list";
}

TEST(DropDown, ValueFontSetsTheListsRows) {
  WidgetCanvas canvas(200, 480);
  RefPtr<DropDown> drop = DropDownOf(canvas, 100, 8);
  drop->SetValueFont(9);
  EXPECT_EQ(drop->value_font, 9);
  EXPECT_EQ(drop->list.item_font, 9);
  // 23 is the row height in font 12, so a smaller one shows that the rows were measured again.
  EXPECT_LT(drop->list.row_height, 23);
}

}  // namespace
