#pragma once
// What the list box and the column list share: rows of which one is
// selected, a vertical scroll bar at the right and a horizontal one at the
// bottom, an optional caption row, Up and Down moving the selection further
// while they are held, and Left and Right scrolling wide rows sideways.
//
// Held keys: the first five key-downs of Up or Down move one row each, the
// following ones 2, 3, 4 and then 5 rows; the key's release starts again at
// one. At the end of the list the key is not used (the window beeps).

#include <cstdint>

#include "widgets/keyed_control.h"
#include "widgets/scroll_bar.h"

// The rows and the edges of the part of a list that shows them.
struct RowArea {
  int32_t left, top, right, bottom;
};

class RowList : public KeyedControl {
 public:
  // Pixels a sideways key scrolls.
  static constexpr int32_t kSidewaysStep = 20;

  // The horizontal bar starts `h_bar_width` wide (a column list scrolls by
  // its width even while it is not allowed to show).
  RowList(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_row, int32_t h_bar_width);

  bool OnKeyDown(uint8_t pressed) override;
  bool OnKeyUp(uint8_t pressed) override;
  bool OnKeyLeft(uint8_t pressed) override;
  bool OnKeyRight(uint8_t pressed) override;
  // Keeps the selection that `CancelEdit` goes back to.
  uint8_t SetEditing(uint8_t on) override;
  void CancelEdit() override;
  void OnResize() override { Relayout(); }

  // Selects a row (kept within the rows) and scrolls it into view; with
  // `centre` onto the middle row where the ends allow.
  virtual void Select(int32_t index, uint8_t centre) = 0;
  // Shows, hides and places the scroll bars for the rows, widths and offsets.
  virtual void Relayout() = 0;
  virtual int32_t RowCount() const = 0;
  // Whole rows that fit (0 or more).
  virtual int32_t VisibleRows() const = 0;

  ScrollBar v_scroll;
  ScrollBar h_scroll;
  uint16_t down_repeats = 0;  // Down key-downs since its last release, up to 5
  uint16_t up_repeats = 0;
  int32_t key_step = 1;       // rows per key-down, 1..5
  int32_t first_visible = 0;  // the top row shown
  int32_t selected = 0;       // the selected row (pages read it)
  int32_t saved_selection = 0;
  int32_t h_offset = 0;  // sideways scroll in pixels
  int32_t widest = 0;    // the width the rows need
  int32_t row_height = 0;
  uint8_t caption_row;  // the caption has a row of its own above the rows
  uint8_t allow_v_scroll = 1;
  uint8_t allow_h_scroll = 1;

 protected:
  // Left and Right are not used while this holds.
  virtual bool SidewaysBlocked() const { return !h_scroll.visible; }
  int32_t CaptionRowHeight() const { return caption_row ? text_height + 4 : 0; }
  // Counters back to the start, offsets 0, both bars empty and hidden.
  void ResetScrolling();
  // The top row that puts `sel` on the middle of `rows` rows, or the list
  // scrolled to either end near them.
  int32_t CentredTop(int32_t sel, int32_t rows) const;
  // The bottom bar over `available_width` pixels, hidden when the rows fit.
  void LayoutHScroll(int32_t available_width);
  // The right bar from `top` over `available_height` pixels, for rows
  // `total` pixels high; hidden when they fit.
  void LayoutVScroll(int32_t top, int32_t available_height, int32_t total, int16_t min_thumb);
  // The caption row with its focus box; returns the top of the rows' frame.
  int32_t DrawCaptionRow(uint8_t active);
  // Strong only while the window is active and the list focused and edited.
  FocusLook SelectionLook(uint8_t active) const { return FocusLookFor(active && focused && editing); }
  // The shown bars, each clipped to itself, and the square between them.
  void DrawScrollBars(uint8_t active);

 private:
  void CountHeldKey(uint16_t* repeats);
  bool MoveSelection(int32_t step);
};
