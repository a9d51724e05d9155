// Column lists: rows made of cells, one baseline for columns in different
// fonts, the selection and sideways scrolling, the blinking move markers,
// and lists without columns or with cells for columns they lack.

#include <gtest/gtest.h>

#include "graphics/builtin_images.h"
#include "graphics/font.h"
#include "widgets/column_list.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::kSentinel;
using widget_test::MakeWidget;
using widget_test::Pic;
using widget_test::WidgetCanvas;

// Each column is given by its kind, left edge, right edge and font size. The columns end at 170,
// inside the 196 pixels a list 200 wide has for them, so nothing scrolls sideways by default.
RefPtr<ColumnList> TwoColumns(WidgetCanvas& canvas, int width = 200, int height = 150) {
  RefPtr<ColumnList> list = MakeWidget<ColumnList>(canvas, 0, 0, width, height, uint8_t{0});
  list->AddColumn(kTextColumn, 0, 100, 12);
  list->AddColumn(kTextColumn, 100, 170, 12);
  return list;
}

// A grid of rows: entry k of column 0 is "Row k", of column 1 "k".
void AddRows(ColumnList& list, int rows) {
  for (int i = 0; i < rows; ++i) {
    String name("Row ");
    name.AppendInt(i);
    // The cell in column 0 has to come first, because it starts the row that the cell in column 1
    // then joins.
    list.AddTextCell(0, name, 1);
    list.AddTextCell(1, String(i), 1);
  }
}

TEST(ColumnList, ACellInColumnZeroStartsARow) {
  WidgetCanvas canvas(200, 150);
  RefPtr<ColumnList> list = TwoColumns(canvas);
  list->AddTextCell(0, String("A"), 1);
  list->AddTextCell(1, String("1"), 1);
  list->AddTextCell(0, String("B"), 1);
  list->AddTextCell(1, String("2"), 1);
  EXPECT_EQ(list->GetRowCount(), 2);
  list->AddTextCell(0, String("C"), 1);
  // The row count follows column 0, so it is 3 while column 1 holds only two cells. Drawing has to
  // allow for a column shorter than the list.
  EXPECT_EQ(list->GetRowCount(), 3);
  EXPECT_EQ(list->columns.At(1)->texts.Count(), 2);
  // Row 2 of column 1 has no cell: it draws nothing there.
  DrawClipped(*list, 1);
  const int row_top = 2 + 2 * list->row_height;
  const std::string blank(static_cast<size_t>(60), 'F');
  // Column 1 begins at x 102 with the border, so 104 to 163 lies inside it. Row 2 is not selected
  // and shows the plain background there.
  for (int y = row_top + 2; y < row_top + list->row_height - 2; ++y) {
    EXPECT_EQ(canvas.Rows(y, y).substr(104, 60), blank) << y;
  }
}

TEST(ColumnList, RowMetricsFollowTheLargestFont) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ColumnList> list = MakeWidget<ColumnList>(canvas, 0, 0, 200, 150, uint8_t{0});
  // Without columns there is no font to measure, so the row height is 0 and must not be divided
  // by.
  EXPECT_EQ(list->row_height, 0);
  list->AddColumn(kTextColumn, 0, 60, 9);
  const Font& f9 = *FontAt(9);
  const Font& f12 = *FontAt(12);
  EXPECT_EQ(list->row_height, f9.height - f9.descent + 4);
  EXPECT_EQ(list->header_height, list->row_height);
  list->AddColumn(kTextColumn, 60, 190, 12);
  // A larger font in a later column raises the height of all rows, while the header keeps the
  // height it took from font 9.
  EXPECT_EQ(list->row_height, f12.height - f12.descent + 4);
  EXPECT_EQ(list->header_height, f9.height - f9.descent + 4) << "taken with the first column";
  EXPECT_EQ(list->max_descent,
            std::max(f9.height - f9.descent - f9.size_class, f12.height - f12.descent - f12.size_class));
  // The sideways extent is the right edge of the furthest column, not the sum of widths.
  EXPECT_EQ(list->widest, 190);
}

// "E" in font 12 and in font 8 (whose glyph bodies start at other rows of
// their cells) end on the same row, on the selected row's weak band.
TEST(ColumnList, TwoFontsStandOnOneBaseline) {
  WidgetCanvas canvas(40, 27);
  // The list is just high enough for one row, 2 + 23 + 2 = 27, so the picture shows all of it.
  // Both letters end on pixel row 18: the large one begins on row 4, the small one on row 12.
  RefPtr<ColumnList> list = MakeWidget<ColumnList>(canvas, 0, 0, 40, 27, uint8_t{0});
  list->AddColumn(kTextColumn, 0, 18, 12);
  list->AddColumn(kTextColumn, 18, 36, 8);
  list->AddTextCell(0, String("E"), 1);
  list->AddTextCell(1, String("E"), 1);
  DrawClipped(*list, 1);
  EXPECT_EQ(canvas.Picture(), Pic(R"(
      444444444444444444444444444444444444444B
      4.....................................FB
      4.444444444444444444444444444444444444FB
      4.444444444444444444444444444444444444FB
      4.444444FFFFFFFFFFF4444444444444444444FB
      4.444444FFFFFFFFFFF4444444444444444444FB
      4.444444FFFF44444444444444444444444444FB
      4.444444FFFF44444444444444444444444444FB
      4.444444FFFF44444444444444444444444444FB
      4.444444FFFF44444444444444444444444444FB
      4.444444FFFFFFFFFF44444444444444444444FB
      4.444444FFFFFFFFFF44444444444444444444FB
      4.444444FFFF4444444444444FFFFF44444444FB
      4.444444FFFF4444444444444FF44444444444FB
      4.444444FFFF4444444444444FF44444444444FB
      4.444444FFFF4444444444444FFFFF44444444FB
      4.444444FFFF4444444444444FF44444444444FB
      4.444444FFFFFFFFFFF444444FF44444444444FB
      4.444444FFFFFFFFFFF444444FFFFF44444444FB
      4.444444444444444444444444444444444444FB
      4.444444444444444444444444444444444444FB
      4.444444444444444444444444444444444444FB
      4.444444444444444444444444444444444444FB
      4.444444444444444444444444444444444444FB
      4.444444444444444444444444444444444444FB
      4FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFB
      BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
    )"));
}

TEST(ColumnList, SelectIsKeptWithinTheRowsAndTheTopRowScrollsUp) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ColumnList> list = TwoColumns(canvas);
  AddRows(*list, 20);
  ASSERT_EQ(list->VisibleRows(), 6);
  // Rows beyond either end are held to the last or first one. Row 19 on the bottom of six rows
  // puts 19 - 5 = 14 at the top.
  list->Select(40, 0);
  EXPECT_EQ(list->selected, 19);
  EXPECT_EQ(list->first_visible, 14);
  list->Select(-3, 0);
  EXPECT_EQ(list->selected, 0);
  // Centred, the top row is 10 - 3 = 7, which the next call then selects again.
  list->Select(10, 1);
  EXPECT_EQ(list->first_visible, 7);
  // Row 7 is in view already, but on the top row. The list still scrolls by one so that the row
  // before it can be seen.
  list->Select(7, 0);
  EXPECT_EQ(list->first_visible, 6) << "the top row again: one row up";
}

TEST(ColumnList, KeysAccelerateAsInAListBox) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ColumnList> list = TwoColumns(canvas);
  AddRows(*list, 20);
  // The steps are 1 five times, then 2, 3, 4 and 5, which ends exactly on row 19, the last of the
  // 20.
  const int32_t expected[] = {1, 2, 3, 4, 5, 7, 10, 14, 19};
  for (int32_t want : expected) {
    EXPECT_FALSE(list->OnKeyDown(1));
    EXPECT_EQ(list->selected, want);
  }
  EXPECT_TRUE(list->OnKeyDown(1));
  // The release ends the acceleration, so Up moves a single row, from 19 to 18.
  EXPECT_FALSE(list->OnKeyDown(0));
  EXPECT_FALSE(list->OnKeyUp(1));
  EXPECT_EQ(list->selected, 18);
}

// Columns reaching to 300 pixels in a list 200 wide: Left and Right move
// them even while the bottom bar may not show.
TEST(ColumnList, SidewaysScrollWithoutTheBar) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ColumnList> list = MakeWidget<ColumnList>(canvas, 0, 0, 200, 150, uint8_t{0});
  list->AddColumn(kTextColumn, 0, 150, 12);
  list->AddColumn(kTextColumn, 150, 300, 12);
  list->SetScrollBarAllowed(0);
  AddRows(*list, 3);
  EXPECT_EQ(list->h_scroll.visible, 0);
  EXPECT_FALSE(list->OnKeyRight(1));
  EXPECT_EQ(list->h_offset, 20);
  // The offset grows by 20 up to 100, and the next step is cut to 104, which is 300 less the 196
  // pixels inside the borders. The press after that is left unused and ends the loop.
  while (!list->OnKeyRight(1)) {
  }
  EXPECT_EQ(list->h_offset, 300 - (200 - 4));
  EXPECT_FALSE(list->OnKeyLeft(1));
  EXPECT_EQ(list->h_offset, 300 - (200 - 4) - 20);

  list->SetScrollBarAllowed(1);
  // The bar is looked at after a new layout, with the columns still wider than the list.
  list->Relayout();
  EXPECT_EQ(list->h_scroll.visible, 1);
  RefPtr<ColumnList> narrow = TwoColumns(canvas);
  AddRows(*narrow, 3);
  // The columns end at 170 and 196 pixels are free, so the offset has nowhere to go and the key is
  // left unused.
  EXPECT_TRUE(narrow->OnKeyRight(1)) << "columns that fit: nothing to scroll";
}

// Drawn, drawn, hidden, hidden, drawn: the markers change every second
// redraw. The lower marker stands on the row below the selected one.
TEST(ColumnList, MoveMarkersBlink) {
  WidgetCanvas plain(200, 150);
  // A list with the same rows and selection but no markers gives the pixels to compare with, so
  // the test does not depend on how a marker looks.
  RefPtr<ColumnList> reference = TwoColumns(plain);
  AddRows(*reference, 4);
  reference->Select(2, 0);
  DrawClipped(*reference, 1);
  // With row 2 selected the lower marker is on row 3: 2 + 2 + 3 * 23 = 73. The strip compared is
  // eight pixels high.
  const int marker_y = 2 + 2 + 3 * reference->row_height;
  const std::string without = plain.Rows(marker_y, marker_y + 7);

  WidgetCanvas canvas(200, 150);
  RefPtr<ColumnList> list = TwoColumns(canvas);
  AddRows(*list, 4);
  list->Select(2, 0);
  const uint8_t on = 1;
  list->SetMoveMarkers(&on);
  int n = 0;
  for (bool shown : {true, true, false, false, true}) {
    // Every redraw moves the blinking on, so each pass has to draw exactly once for the sequence
    // to hold.
    DrawClipped(*list, 1);
    EXPECT_EQ(canvas.Rows(marker_y, marker_y + 7) != without, shown) << "redraw " << ++n;
  }
}

TEST(ColumnList, HeaderRowTakesItsHeight) {
  WidgetCanvas canvas(8, 8);
  RefPtr<ColumnList> list = TwoColumns(canvas);
  AddRows(*list, 20);
  const int32_t rows = list->VisibleRows();
  // Giving a column a header text is what turns the header row on.
  list->SetColumnHeader(0, String("Data"));
  EXPECT_EQ(list->show_header, 1);
  // The header and its line below take room from the rows: (150 - 5 - 23 - 1) / 23 gives 5, where
  // six rows were visible before.
  EXPECT_EQ(list->VisibleRows(), (150 - 5 - list->header_height - 1) / list->row_height);
  EXPECT_LT(list->VisibleRows(), rows);
  // The side bar starts below the header, at 23 + 1 + 2 = 26, so it runs beside the rows only.
  EXPECT_EQ(list->v_scroll.y1, list->header_height + 1 + 2);
}

TEST(ColumnList, HostileCalls) {
  WidgetCanvas canvas(200, 150);
  // A list that never had a column has no row, no row height and no font. Keys, editing, drawing,
  // help and clearing all have to cope with that.
  RefPtr<ColumnList> empty = MakeWidget<ColumnList>(canvas, 0, 0, 200, 150, uint8_t{0});
  empty->SetEditing(1);
  empty->OnKeyDown(1);
  empty->CancelEdit();
  EXPECT_EQ(empty->VisibleRows(), 0);
  EXPECT_EQ(empty->v_scroll.visible, 0);
  DrawClipped(*empty, 1);
  empty->ShowHelp();
  empty->Clear();
  DrawClipped(*empty, 0);

  RefPtr<ColumnList> list = TwoColumns(canvas);
  AddRows(*list, 2);
  // There are just columns 0 and 1. Calls for column 7 or -1 have to change nothing: no row is
  // added and no header row appears.
  list->AddTextCell(7, String("x"), 1);
  list->AddImageCell(7, 0, kImageTickMark);
  list->SetColumnHeader(7, String("x"));
  list->SetColumnFont(-1, 3);
  EXPECT_EQ(list->GetRowCount(), 2);
  EXPECT_EQ(list->show_header, 0);
  // Rows 2 to 4 now exist without any cells, and one of them is selected when the list is drawn.
  list->SetRowCount(5);
  list->Select(4, 1);
  DrawClipped(*list, 1);
  // A negative count is taken as 0, and the selection goes from row 4 back to 0, as it may not
  // point past the rows.
  list->SetRowCount(-2);
  EXPECT_EQ(list->GetRowCount(), 0);
  EXPECT_EQ(list->selected, 0);
  DrawClipped(*list, 1);
}

TEST(ColumnList, ImageCellsAreCentredInTheirColumn) {
  WidgetCanvas canvas(200, 60);
  RefPtr<ColumnList> list = MakeWidget<ColumnList>(canvas, 0, 0, 200, 60, uint8_t{0});
  list->AddColumn(kImageColumn, 0, 40, 12);
  list->AddColumn(kTextColumn, 40, 190, 12);
  list->AddImageCell(0, 0, kImageTickMark);
  list->AddTextCell(1, String("Depth"), 1);
  list->Select(0, 0);
  DrawClipped(*list, 0);
  // The image is centred on x = (2 + 42) / 2 and on the middle of row 0.
  const Bitmap4& pixels = canvas.context().target();
  bool found = false;
  // The pixel at the column's centre is compared with the one at x 3 in the same pixel row, near
  // the left edge, where only the row's background shows. This works whatever colour the selected
  // row has, and one differing pixel row is enough.
  for (int y = 4; y < 4 + list->row_height && !found; ++y) found = pixels.PixelAt(22, y) != pixels.PixelAt(3, y);
  EXPECT_TRUE(found);
}

}  // namespace
