/*
 * Lays out rows of text and images under optional headers and draws them column by column. Each
 * column holds its own cells, and a cell's place in its column is its row, so cells line up by the
 * order they are added in. Adding a column reads its font and raises the row height that all
 * columns share, so columns come before cells. Relayout decides which bars show, and VisibleRows,
 * RowsArea and Draw read those flags. Draw paints the selection band before the cells, and the
 * markers and bars last.
 */
#include "widgets/column_list.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "graphics/builtin_images.h"
#include "graphics/callout.h"
#include "graphics/text_api.h"
#include "graphics/text_draw.h"
#include "widgets/standard_colours.h"

namespace {

constexpr int32_t kBarBand = ScrollBar::Thickness;
constexpr int32_t kHelpFont = 12;
constexpr int32_t kFrameFillColour = 5;
constexpr int32_t kDefaultFillColour = 6;
constexpr int32_t kHeaderLineColour = 4;
// The selection band is worked out within these before it is cut to the rows.
constexpr int32_t kBandLimitLow = -100;
constexpr int32_t kBandLimitHigh = 10000;

uint32_t Pack(int32_t x, int32_t y) { return PackSize(static_cast<uint32_t>(x), static_cast<uint32_t>(y)); }

}  // namespace

ColumnList::ColumnList(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_row)
    : RowList(pos, size, port, caption_row, SizeWidth(size) - 4) {
  Clear();
}

void ColumnList::Clear() {
  columns.Clear();
  ResetScrolling();
  // ReadFontMetrics only raises row_height and max_descent and takes header_height once, so they
  // start from 0 for the next set of columns.
  row_count = row_height = header_height = max_descent = 0;
  show_header = 0;
}

void ColumnList::ReadFontMetrics(ListColumn& column) {
  uint16_t cell = 0;
  uint16_t gap = 0;
  uint16_t body = 0;
  uint16_t halo = 0;
  GetFontMetrics(&column.font, &cell, &gap, &body, &halo);
  // A font with cell 20, gap 3 and body 12 gives offset 15, row height 21 and descent 5; a second
  // one with 14, 2 and 9 only adds offset 11. DrawTextColumn then starts them at y - 3 and y + 1,
  // and both bodies end at y + 12.
  column.text_offset = static_cast<uint16_t>(gap + body);
  row_height = std::max(row_height, cell - gap + 4);
  if (header_height == 0) header_height = row_height;
  max_descent = std::max(max_descent, cell - gap - body);
}

void ColumnList::AddColumn(uint32_t kind, uint16_t x_start, uint16_t x_end, int32_t column_font) {
  ListColumn* column = columns.Append();
  if (!column) return;
  column->kind = kind;
  column->x_start = x_start;
  column->x_end = x_end;
  column->font = column_font;
  ReadFontMetrics(*column);
  widest = std::max<int32_t>(widest, x_end);
}

void ColumnList::SetColumnHeader(int32_t column, const String& text) {
  ListColumn* target = columns.At(column);
  if (!target) return;
  target->header = text;
  const bool was_shown = show_header;
  show_header = 1;
  // Only the first header opens the band above the rows; later texts do not move anything.
  if (!was_shown) Relayout();
}

void ColumnList::AddTextCell(int32_t column, const String& text, uint8_t enabled) {
  ListColumn* target = columns.At(column);
  if (!target || !target->texts.Add(text, enabled)) return;
  // Of the columns, only column 0 adds to the number of rows. Cells added to another column beyond
  // that number are kept but not drawn until it catches up.
  if (column == 0) ++row_count;
  Relayout();
}

void ColumnList::AddImageCell(int32_t column, int32_t image_list, int32_t image) {
  ListColumn* target = columns.At(column);
  if (!target) return;
  ImageCell* cell = target->images.Append();
  if (!cell) return;
  cell->image = image;
  cell->list = image_list;
  if (column == 0) ++row_count;
  Relayout();
}

void ColumnList::SetColumnFont(int32_t column, int32_t column_font) {
  ListColumn* target = columns.At(column);
  if (!target) return;
  target->font = column_font;
  ReadFontMetrics(*target);
  Relayout();
}

void ColumnList::SetScrollBarAllowed(uint8_t allow) {
  allow_h_scroll = allow;
  if (!allow) h_scroll.visible = 0;
}

void ColumnList::SetAllowVScroll(uint8_t allow) {
  allow_v_scroll = allow;
  if (!allow) v_scroll.visible = 0;
  Relayout();
}

void ColumnList::SetFirstVisible(int32_t row) {
  first_visible = std::clamp(row, 0, std::max(row_count - VisibleRows(), 0));
  Relayout();
}

void ColumnList::SetRowCount(int32_t rows) {
  row_count = std::max(rows, 0);
  selected = std::clamp(selected, 0, std::max(row_count - 1, 0));
  first_visible = std::clamp(first_visible, 0, std::max(row_count - 1, 0));
  Relayout();
}

int32_t ColumnList::RowsHeight() const {
  return height - 4 - CaptionRowHeight() - HeaderBand() - (h_scroll.visible ? kBarBand : 0);
}

// Without columns there is no row height, and no row shows.
int32_t ColumnList::VisibleRows() const {
  if (row_height <= 0) return 0;
  // As one pixel is taken off first, 100 pixels with 20-pixel rows give 4 rows and 101 give 5.
  return std::max((RowsHeight() - 1) / row_height, 0);
}

void ColumnList::Select(int32_t index, uint8_t centre) {
  const int32_t sel = std::clamp(index, 0, std::max(row_count - 1, 0));
  const int32_t rows = VisibleRows();
  int32_t top = first_visible;
  if (rows >= row_count) {
    top = 0;
  } else if (centre) {
    top = CentredTop(sel, rows);
  } else if (sel > first_visible) {
    // With 20 rows, 5 visible and row 4 on top, row 8 scrolls nothing, row 9 puts row 5 on top and
    // row 4 itself puts row 3 there.
    if (sel >= first_visible + rows - 1) top = sel >= row_count - 1 ? row_count - rows : sel - rows + 1;
  } else {
    top = sel < 1 ? 0 : sel - 1;  // selecting the top row scrolls one row up
  }
  first_visible = std::clamp(top, 0, std::max(row_count - 1, 0));
  selected = sel;
  Relayout();
}

void ColumnList::Relayout() {
  const int32_t rows_height = row_height * row_count;
  const int32_t height_left = height - 4 - (show_header ? header_height : 0);
  bool need_v = allow_v_scroll && height_left < rows_height;
  const bool need_h = width - 4 - (need_v ? kBarBand : 0) < widest;
  // The horizontal bar lowers the room for rows, so need_v is tested again once need_h is known.
  need_v = allow_v_scroll && height_left - (need_h ? kBarBand : 0) < rows_height;
  LayoutHScroll(width - 4 - (need_v ? kBarBand : 0));
  // No column has set a row height yet; the remainder below would divide by zero.
  if (row_height <= 0) {
    v_scroll.visible = 0;
    return;
  }
  const int32_t available = height - 4 - CaptionRowHeight() - HeaderBand() - (need_h && allow_h_scroll ? kBarBand : 0);
  const int32_t total = (row_count + (available % row_height != 0 ? 1 : 0)) * row_height;
  LayoutVScroll(y1 + CaptionRowHeight() + HeaderBand(), available, total, static_cast<int16_t>(row_height));
}

RowArea ColumnList::RowsArea(int32_t frame_top) const {
  return RowArea{x1 + 2, frame_top + 2 + HeaderBand(), x2 - 2 - (v_scroll.visible ? kBarBand : 0),
                 y2 - 2 - (h_scroll.visible ? kBarBand : 0)};
}

bool ColumnList::ClipCell(int32_t column_x, int32_t column_end, int32_t top, int32_t bottom, const RowArea& area) {
  // The top is not cut to the area, because DrawHeader clips a strip above it. Edges are
  // inclusive, so equal ones still leave one pixel; an empty cell returns false and leaves the
  // port's clip as it was.
  const Rect clip{static_cast<int16_t>(std::max(column_x, area.left)), static_cast<int16_t>(top),
                  static_cast<int16_t>(std::min(column_end, area.right)),
                  static_cast<int16_t>(std::min(bottom, area.bottom))};
  if (clip.x1 > clip.x2 || clip.y1 > clip.y2) return false;
  port.SetClipRect(&clip);
  return true;
}

void ColumnList::Draw(uint8_t active) {
  if (!visible) return;
  const int32_t frame_top = DrawCaptionRow(active);
  const FocusLook look = SelectionLook(active);
  port.SetColour(kSlotFill, kFrameFillColour);
  port.DrawBox(x1, frame_top, x2, y2, kBoxSunken);
  port.SetColour(kSlotFill, kDefaultFillColour);
  const RowArea area = RowsArea(frame_top);
  if (show_header) {
    const int32_t header_top = frame_top + 2;
    port.DrawBox(x1 + 2, header_top, x2 - 2, header_top + header_height - 1, kBoxFill);
    port.SetColour(kSlotPen, kHeaderLineColour);
    port.DrawLine(x1 + 2, header_top + header_height, x2 - 2, header_top + header_height, kLinePlain, true, false);
  }
  const int32_t band = std::clamp(row_height * (selected - first_visible) + area.top, kBandLimitLow, kBandLimitHigh);
  if (band <= area.bottom && band + row_height - 1 >= area.top) {
    // One box across all columns, drawn before the cells so that their texts land on it, and cut
    // where the row is only partly in view.
    port.DrawBox(area.left, std::max(band, area.top), area.right, std::min(band + row_height - 1, area.bottom),
                 look.box_style);
  }
  UseFlatShadowColours(port);
  int32_t marker_y = 0;
  for (int32_t i = 0; i < columns.Count(); ++i) {
    const ListColumn& column = *columns.At(i);
    const int32_t column_x = area.left + column.x_start - h_offset;
    // The last column reaches to the right edge whatever its x_end is.
    const int32_t column_end = i == columns.Count() - 1 ? area.right : area.left + column.x_end - h_offset;
    if (show_header) DrawHeader(column, column_x, column_end, area);
    if (column.kind == kImageColumn) {
      DrawImageColumn(column, column_x, column_end, area);
    } else {
      const int32_t y = DrawTextColumn(column, column_x, column_end, area, look);
      // 0 means the selected row was not reached, so an earlier column's position is kept; image
      // columns give none.
      if (y) marker_y = y;
    }
  }
  Rect whole;
  // The cells leave the clip on the last one drawn, and image columns select their own list; both
  // are set back before the markers and bars.
  port.SetClipRect(GetRect(&whole));
  port.SetImageList(0);
  if (move_markers) DrawMoveMarkers(marker_y);
  UseStandardShadowColours(port);
  DrawScrollBars(active);
}

void ColumnList::DrawHeader(const ListColumn& column, int32_t column_x, int32_t column_end, const RowArea& area) {
  if (!ClipCell(column_x, column_end, area.top - header_height, area.top - 1, area)) return;
  port.SetFont(font);
  port.DrawText(column_x + 4, area.top - 3, column.header, kTextBottomEnd);
}

int32_t ColumnList::DrawTextColumn(const ListColumn& column, int32_t column_x, int32_t column_end, const RowArea& area,
                                   const FocusLook& look) {
  int32_t selected_y = 0;
  port.SetFont(column.font);
  int32_t y = area.top + 2;
  for (int32_t row = first_visible; row < row_count && y < area.bottom + 2; ++row, y += row_height) {
    // Noted before the cell is looked up, so a blank cell in the selected row still places the
    // markers.
    if (row == selected) selected_y = y;
    const ListItem* cell = column.texts.At(row);
    if (!cell || !ClipCell(column_x, column_end, y - 2, y - 3 + row_height, area)) continue;
    const uint32_t flags = (row == selected ? look.text_flags : 0) | (cell->enabled ? 0 : kDisabledTextFlag);
    // Every column's glyph bodies end on the same row, whatever its font.
    port.DrawText(column_x + 4, y + row_height - 4 - max_descent - column.text_offset, cell->text, flags);
  }
  return selected_y;
}

void ColumnList::DrawImageColumn(const ListColumn& column, int32_t column_x, int32_t column_end, const RowArea& area) {
  const int32_t half = row_height / 2;
  // Centres step so that rows cover the same pixels as in text columns: height 21 gives half 10,
  // and the first row runs from area.top to area.top + 20.
  int32_t centre = area.top + half;
  for (int32_t row = first_visible; row < row_count && centre < area.bottom + half; ++row, centre += row_height) {
    const ImageCell* cell = column.images.At(row);
    if (!cell || !ClipCell(column_x, column_end, centre - half, centre - half + row_height - 1, area)) continue;
    port.SetImageList(cell->list);
    port.DrawImage((column_x + column_end) / 2, centre, cell->image, true, false);
  }
}

// The markers blink: shown on two redraws, hidden on the next two.
void ColumnList::DrawMoveMarkers(int32_t marker_y) {
  if (marker_phase) {
    const int32_t x = (x1 + x2) / 2 - 7;
    port.DrawImage(x, marker_y - 12, kImageMarkerUp, false, false);
    port.DrawImage(x, marker_y + row_height, kImageMarkerDown, false, false);
  }
  if (marker_countdown == 0) {
    marker_phase = !marker_phase;
    // A countdown of 1 lets one more redraw pass before the next flip, which makes two redraws in
    // each phase.
    marker_countdown = 1;
  } else {
    --marker_countdown;
  }
}

void ColumnList::ShowHelp() {
  const RowArea area = RowsArea(y1 + CaptionRowHeight());
  const int32_t row_top = area.top + (selected - first_visible) * row_height;
  // Nothing opens when the selected row lies below the rows in view.
  if (row_top > area.bottom) return;
  DrawTextBox(port, help_text, Pack(area.left, row_top), Pack(area.right, std::min(row_top + row_height, area.bottom)),
              kHelpFont);
}
