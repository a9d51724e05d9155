#pragma once
// A list whose rows are split into columns, each with its own font, a
// header and either text or image cells. A row is the n-th cell of every
// column: a cell added to column 0 starts a new row, and a column with
// fewer cells draws nothing on the rows it lacks. The glyph bodies of all
// text columns of a row stand on one line. Blinking markers above and below
// the selected row can show that the row is being moved.

#include <cstdint>

#include "widgets/list_item_pages.h"
#include "widgets/paged_array.h"
#include "widgets/row_list.h"

struct ImageCell {
  int32_t image = 0;
  int32_t list = 0;  // the image list
};

enum ColumnKind : uint32_t { kTextColumn = 0, kImageColumn = 1 };

struct ListColumn {
  String header;
  uint16_t x_start = 0;  // pixels from the left edge of the rows
  uint16_t x_end = 0;
  uint32_t kind = kTextColumn;
  int32_t font = 0;
  uint16_t text_offset = 0;  // the font's rows above the glyph body and the body
  ListItemPages texts;
  PagedArray<ImageCell, 128> images;
};

class ColumnList : public RowList {
 public:
  ColumnList(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_row);

  WidgetKind GetKind() const override { return kKindColumnList; }
  void Draw(uint8_t active) override;
  // The help callout beside the selected row, when it is shown.
  void ShowHelp() override;

  // No columns, no cells, no rows.
  void Clear();
  // A column from `x_start` to `x_end` of `kind` in `font`; the row height
  // grows to the font's. Nothing is laid out.
  void AddColumn(uint32_t kind, uint16_t x_start, uint16_t x_end, int32_t column_font);
  // Column headers show once one is set. A column that does not exist
  // changes nothing, here and in the cell operations.
  void SetColumnHeader(int32_t column, const String& text);
  void AddTextCell(int32_t column, const String& text, uint8_t enabled);
  void AddImageCell(int32_t column, int32_t image_list, int32_t image);
  // A column's font; the row height grows to it as when the column was added.
  void SetColumnFont(int32_t column, int32_t column_font);
  void Select(int32_t index, uint8_t centre) override;
  void SetMoveMarkers(const uint8_t* on) { move_markers = *on; }
  // Whether the horizontal bar may show; without it Left and Right still
  // scroll the columns.
  void SetScrollBarAllowed(uint8_t allow);
  void SetAllowVScroll(uint8_t allow);
  // Scrolls so that `row` is the top row, as far as the rows reach.
  void SetFirstVisible(int32_t row);
  // Rows beyond the cells show empty; the selection stays within the rows.
  void SetRowCount(int32_t rows);
  int32_t GetRowCount() const { return row_count; }

  void Relayout() override;
  int32_t RowCount() const override { return row_count; }
  int32_t VisibleRows() const override;

  PagedArray<ListColumn, 8> columns;
  int32_t row_count = 0;
  int32_t header_height = 0;
  int32_t max_descent = 0;  // the most rows any column font has below the glyph body
  uint8_t show_header = 0;
  uint8_t move_markers = 0;
  uint8_t marker_phase = 1;       // the markers show while 1
  uint32_t marker_countdown = 1;  // redraws left until the phase flips

 protected:
  // Left and Right are refused only while the bar may show but does not.
  bool SidewaysBlocked() const override { return allow_h_scroll && !h_scroll.visible; }

 private:
  // Height left for the rows, and the top of the frame.
  int32_t RowsHeight() const;
  int32_t HeaderBand() const { return show_header ? header_height + 1 : 0; }
  void ReadFontMetrics(ListColumn& column);
  // The rows' part of the list, below the header and beside the bars.
  RowArea RowsArea(int32_t frame_top) const;
  void DrawHeader(const ListColumn& column, int32_t column_x, int32_t column_end, const RowArea& area);
  // Returns the y of the selected row when it was drawn.
  int32_t DrawTextColumn(const ListColumn& column, int32_t column_x, int32_t column_end, const RowArea& area,
                         const FocusLook& look);
  void DrawImageColumn(const ListColumn& column, int32_t column_x, int32_t column_end, const RowArea& area);
  void DrawMoveMarkers(int32_t marker_y);
  // Clips to the part of a column between two rows; false when none shows.
  bool ClipCell(int32_t column_x, int32_t column_end, int32_t top, int32_t bottom, const RowArea& area);
};
