// Text boxes: rows of text and image runs, word wrap, the bars and when the
// box can be entered, scrolling by rows with the held-key acceleration and
// sideways by pixels, and the editing look of the bars.

#include <gtest/gtest.h>

#include <vector>

#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/text_api.h"
#include "widgets/text_box.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// Height in pixels of one text row in these tests; the expected content heights and vertical
// scroll steps are multiples of it, so a change of the box's font has to be followed here.
constexpr int kLine = 23;  // font 12
// 200 x 150 without a caption: 146 pixels of rows.
constexpr int kView = 146;

// Builds a box without a caption in which each row is one numbered run that ends its line, so the
// content height is rows * kLine. With 0 rows it returns an empty box for tests that add their own
// runs.
RefPtr<TextBox> BoxOf(WidgetCanvas& canvas, int rows, const char* text = "Row ") {
  RefPtr<TextBox> box = MakeWidget<TextBox>(canvas, 0, 0, 200, 150, uint8_t{0});
  for (int i = 0; i < rows; ++i) {
    String row(text);
    row.AppendInt(i);
    box->AddText(row, 1, 0);
  }
  return box;
}

// Long enough to wrap into more than three rows, and free of newlines, so each row end found in
// the box comes from the wrapping.
const char kLongText[] =
    "The transducer sends a short pulse of sound into the water and listens for its echoes; the time each "
    "echo takes to return gives the depth of what reflected it.";

TEST(TextBox, ATextThatFitsCannotBeEntered) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextBox> box = BoxOf(canvas, 3);
  EXPECT_EQ(box->line_height, kLine);
  EXPECT_EQ(box->content_height, 3 * kLine);
  EXPECT_EQ(box->v_scroll.visible, 0);
  EXPECT_EQ(box->h_scroll.visible, 0);
  EXPECT_EQ(box->enter_toggles_edit, 0);
  // The key methods return true when the key was not used. With no bar visible there is nowhere to
  // scroll, so the presses come back unused.
  EXPECT_TRUE(box->OnKeyDown(1));
  EXPECT_TRUE(box->OnKeyUp(1));
  EXPECT_TRUE(box->OnKeyLeft(1));
  EXPECT_TRUE(box->OnKeyRight(1));
  EXPECT_FALSE(box->OnKeyDown(0)) << "a release is used";
  EXPECT_FALSE(box->OnKeyLeft(0));
  // Four more rows bring the text to 7 * 23 = 161 pixels, past the 146 visible ones; that shows
  // the vertical bar and lets the box be entered.
  for (const char* text : {"Six", "rows", "fit;", "seven"}) box->AddText(String(text), 1, 0);
  EXPECT_EQ(box->content_height, 7 * kLine);
  EXPECT_EQ(box->v_scroll.visible, 1);
  EXPECT_EQ(box->enter_toggles_edit, 1);
  box->Reset();
  EXPECT_EQ(box->runs.Count(), 0);
  EXPECT_EQ(box->content_height, 0);
  EXPECT_EQ(box->line_height, kLine) << "never 0 after a reset";
  EXPECT_EQ(box->v_scroll.visible, 0);
  EXPECT_EQ(box->enter_toggles_edit, 0);
}

// Runs that do not end their row share it with the next run.
TEST(TextBox, RowsAndRuns) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextBox> box = BoxOf(canvas, 0);
  box->AddText(String("Depth"), 0, 0);
  box->AddText(String("12.5 m"), 1, 80);
  box->AddImage(0, kImageTreeBoxChecked, 0, 0);
  box->AddText(String("Alarm"), 1, 30);
  EXPECT_EQ(box->runs.Count(), 4);
  EXPECT_EQ(box->content_height, 2 * kLine);
  TextSize size;
  MeasureText(&box->text_font, String("12.5 m"), &size);
  // A run reaches as far as its x position plus its own width, and 8 pixels of margin are added;
  // the widest reach becomes the content width.
  EXPECT_EQ(box->content_width, size.width + 80 + 8);
  const int32_t list = 0;
  const int32_t index = kImageTreeBoxChecked;
  uint32_t image_size = 0;
  ASSERT_EQ(GetImageSize(&list, &index, &image_size), 0);
  // At x 190 the margin alone gives 198, more than the 196 pixels inside the frame, so the bottom
  // bar must show however narrow the image is.
  box->AddImage(0, kImageTreeBoxChecked, 1, 190);
  EXPECT_EQ(box->content_width, SizeWidth(image_size) + 190 + 8);
  EXPECT_EQ(box->h_scroll.visible, 1);
}

// Wrapped to 200 - 19 - 9 pixels: every row but the last ends its line, and
// the rows make the text's height.
TEST(TextBox, WordWrap) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextBox> box = BoxOf(canvas, 0);
  // Without horizontal scrolling the text is wrapped instead, and the content width stays 0.
  box->SetHScrollAllowed(0);
  box->AddText(String(kLongText), 0, 0);
  const int32_t rows = box->runs.Count();
  ASSERT_GT(rows, 3);
  EXPECT_EQ(box->content_height, rows * kLine);
  EXPECT_EQ(box->content_width, 0);
  EXPECT_EQ(box->h_scroll.visible, 0);
  for (int32_t i = 0; i < rows; ++i) {
    SCOPED_TRACE(i);
    const TextRun& run = *box->runs.At(i);
    TextSize size;
    MeasureText(&box->text_font, run.text, &size);
    EXPECT_LE(size.width, 200 - 19 - 9);
    // The last row keeps the 0 passed to AddText, which is why the next text can continue on it.
    EXPECT_EQ(run.ends_line, i + 1 < rows ? 1 : 0);
    EXPECT_EQ(run.text.Find(FontChar{0, '\n'}), -1);
  }
  box->AddText(String("goes on"), 1, 0);
  EXPECT_EQ(box->content_height, rows * kLine) << "on the last wrapped row";
}

TEST(TextBox, HeldKeysAccelerate) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextBox> box = BoxOf(canvas, 200);
  // The full height shows that no bottom bar takes part of the view.
  ASSERT_EQ(box->view_height, kView);
  // Twelve single rows, then five presses of each step from 2 to 7 rows.
  std::vector<int32_t> rows(12, 1);
  // The 40 presses add up to 12 + 5 * (2 + 3 + 4 + 5 + 6) + 3 * 7 = 133 rows, well short of the
  // end of 200 rows, so no step is cut off there.
  for (int step = 2; step <= 6; ++step) rows.insert(rows.end(), 5, step);
  rows.insert(rows.end(), 3, 7);
  std::vector<int32_t> down;
  int32_t before = box->GetVScroll();
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_FALSE(box->OnKeyDown(1));
    down.push_back((box->GetVScroll() - before) / kLine);
    before = box->GetVScroll();
  }
  EXPECT_EQ(down, rows);
  // The release ends the hold; the Up presses are then expected to start again with single rows.
  EXPECT_FALSE(box->OnKeyDown(0));
  std::vector<int32_t> up;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_FALSE(box->OnKeyUp(1));
    up.push_back((before - box->GetVScroll()) / kLine);
    before = box->GetVScroll();
  }
  EXPECT_EQ(up, rows) << "a held Up accelerates like a held Down";
  EXPECT_EQ(box->GetVScroll(), 0);
  EXPECT_TRUE(box->OnKeyUp(1));
}

// Down stops exactly at the end; Up from there first aligns the rows.
TEST(TextBox, TheEndsOfTheText) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextBox> box = BoxOf(canvas, 10);
  // 230 - 146 = 84, not a multiple of 23: the fourth press would reach 92 and is cut to 84.
  const int32_t end = 10 * kLine - kView;
  std::vector<int32_t> offsets;
  while (!box->OnKeyDown(1)) offsets.push_back(box->GetVScroll());
  EXPECT_EQ(offsets, (std::vector<int32_t>{23, 46, 69, end}));
  EXPECT_EQ(box->v_scroll.view_first, end);
  box->OnKeyDown(0);
  EXPECT_FALSE(box->OnKeyUp(1));
  // 84 - 84 % 23 = 69, so the first press moves 15 pixels, and the next a whole row to 46.
  EXPECT_EQ(box->GetVScroll(), end - end % kLine);
  EXPECT_FALSE(box->OnKeyUp(1));
  EXPECT_EQ(box->GetVScroll(), end - end % kLine - kLine);
  box->SetVScroll(10);
  box->OnKeyUp(1);
  EXPECT_EQ(box->GetVScroll(), 0) << "less than a row left: to the top";
  box->SetVScroll(40);
  box->ResetScroll();
  EXPECT_EQ(box->GetVScroll(), 0);
}

TEST(TextBox, LeftAndRightMoveThreePixelsToTheEnds) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextBox> box = BoxOf(canvas, 0);
  box->AddText(String("A row rather wider than the box is"), 1, 0);
  ASSERT_EQ(box->h_scroll.visible, 1);
  ASSERT_EQ(box->v_scroll.visible, 0);
  const int32_t end = box->content_width - box->h_scroll.width;
  std::vector<int32_t> offsets;
  while (!box->OnKeyRight(1)) offsets.push_back(box->h_offset);
  ASSERT_GE(offsets.size(), 2u);
  // The last offset is left out because the step to the end may be shorter than 3 pixels.
  for (size_t i = 0; i + 1 < offsets.size(); ++i) EXPECT_EQ(offsets[i], 3 * static_cast<int32_t>(i + 1));
  EXPECT_EQ(offsets.back(), end);
  EXPECT_EQ(box->h_scroll.view_first, end);
  offsets.clear();
  while (!box->OnKeyLeft(1)) offsets.push_back(box->h_offset);
  // Unlike Up, Left does not align first: it goes back a full 3 pixels from wherever the end lies.
  EXPECT_EQ(offsets.front(), end - 3);
  EXPECT_EQ(offsets.back(), 0);
  EXPECT_FALSE(box->OnKeyLeft(0));
}

TEST(TextBox, BothBarsAndTheTextArea) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextBox> box = BoxOf(canvas, 10, "A row rather wider than the box is, number ");
  ASSERT_EQ(box->v_scroll.visible, 1);
  ASSERT_EQ(box->h_scroll.visible, 1);
  EXPECT_EQ(box->view_height, kView - 19);
  // The bar is 19 pixels wide, from x2 - 20 to x2 - 2 inclusive, which leaves the 2 pixels of the
  // frame free.
  EXPECT_EQ(box->v_scroll.x1, box->x2 - 20);
  EXPECT_EQ(box->v_scroll.y1, box->y1 + 2);
  EXPECT_EQ(box->v_scroll.height, kView - 19);
  EXPECT_EQ(box->v_scroll.min_thumb, kLine);
  EXPECT_EQ(box->h_scroll.width, 200 - 4 - 19);
  EXPECT_EQ(box->h_scroll.y2, box->y2 - 2);
  Rect area;
  box->GetTextArea(&area);
  EXPECT_EQ(area.x1, box->x1 + 2);
  EXPECT_EQ(area.y1, box->y1 + 2);
  EXPECT_EQ(area.x2, box->v_scroll.x1 - 1);
  EXPECT_EQ(area.y2, box->h_scroll.y1 - 1);
  box->SetVScrollAllowed(0);
  EXPECT_EQ(box->v_scroll.visible, 0);
  EXPECT_EQ(box->h_scroll.width, 200 - 4) << "the bottom bar takes the freed band";
  // The ten rows are still higher than the view, but with the vertical bar not allowed Down is
  // returned unused.
  EXPECT_TRUE(box->OnKeyDown(1));
}

// A row that only fits beside a hidden vertical bar brings the bottom bar
// once the vertical bar shows.
TEST(TextBox, TheVerticalBarCanBringTheHorizontalOne) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextBox> box = BoxOf(canvas, 0);
  String row;
  TextSize size;
  // Grows the row to the most m's that fit in 196 pixels with the margin. Beside a vertical bar
  // 177 remain, so the row is too wide there as long as one m is narrower than the bar.
  while (true) {
    String longer = row + String("m");
    MeasureText(&box->text_font, longer, &size);
    if (size.width + 8 > 196) break;
    row = longer;
  }
  box->AddText(row, 1, 0);
  EXPECT_EQ(box->h_scroll.visible, 0);
  // Seven rows in all, 161 pixels against 146, which brings the vertical bar.
  for (int i = 0; i < 6; ++i) box->AddText(String("Row"), 1, 0);
  EXPECT_EQ(box->v_scroll.visible, 1);
  EXPECT_EQ(box->h_scroll.visible, 1);
}

TEST(TextBox, TheCaptionTakesItsRowAboveTheBox) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextBox> box = MakeWidget<TextBox>(canvas, 0, 0, 200, 150, uint8_t{1});
  box->SetCaption(String("Notes"));
  for (int i = 0; i < 10; ++i) box->AddText(String("Row"), 1, 0);
  // Without a caption the bar starts at y1 + 2; the caption pushes it down by its text height and
  // 4 more pixels, and the view loses the same amount.
  EXPECT_EQ(box->v_scroll.y1, box->y1 + box->text_height + 6);
  EXPECT_EQ(box->view_height, kView - box->text_height - 4);
}

TEST(TextBox, EditingHighlightsBothBars) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TextBox> box = BoxOf(canvas, 10);
  EXPECT_EQ(box->SetEditing(1), 1);
  EXPECT_EQ(box->v_scroll.highlighted, 1);
  // The flag is set on the horizontal bar too, although these short rows do not make it visible.
  EXPECT_EQ(box->h_scroll.highlighted, 1);
  box->CancelEdit();
  EXPECT_EQ(box->editing, 0);
  EXPECT_EQ(box->v_scroll.highlighted, 0);
  EXPECT_EQ(box->h_scroll.highlighted, 0);
}

}  // namespace
