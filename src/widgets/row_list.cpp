/*
 * Holds the selection, the sideways offset and the bars of a list, while derived classes supply
 * the row count, `Select` and `Relayout`. A key press changes the step or the offset and then goes
 * through one of those two; the layout helpers here turn the offsets into bar positions. Key
 * handlers return true when the key was not used.
 */
#include "widgets/row_list.h"

#include <algorithm>

#include "graphics/box_draw.h"

namespace {

constexpr uint16_t kSingleSteps = 5;
constexpr int32_t kLargestStep = 5;

Point At(int32_t x, int32_t y) { return Point{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

}  // namespace

RowList::RowList(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_row, int32_t h_bar_width)
    : KeyedControl(pos, size, port),
      v_scroll(At(x2 - 2, y1 + 2), PackSize(0, static_cast<uint32_t>(height - 4)), port, 1),
      h_scroll(At(x1 + 2, y2 - 2), PackSize(static_cast<uint32_t>(h_bar_width), 0), port, 0),
      caption_row(caption_row) {
  v_scroll.visible = 0;
  h_scroll.visible = 0;
}

// The sixth press in a row makes the step 2, the ninth and later ones 5. Up and Down share
// `key_step` but count apart, so releasing one resets the step and leaves the other's count
// standing.
void RowList::CountHeldKey(uint16_t* repeats) {
  if (*repeats < kSingleSteps) {
    ++*repeats;
  } else if (key_step < kLargestStep) {
    ++key_step;
  }
}

// Moves the selection `step` rows, stopping at either end; not used when it
// already stood at the end it moves to (an empty list has no other).
bool RowList::MoveSelection(int32_t step) {
  const int32_t last = RowCount() - 1;
  // Tested before the move: a step of 5 from two rows above the end counts as used and lands on
  // the last row.
  const bool not_used = step > 0 ? selected >= last : selected <= 0;
  // Without rows `last` is -1; the upper bound is raised to 0 because clamp needs its bounds in
  // order.
  Select(std::clamp(selected + step, 0, std::max(last, 0)), 0);
  return not_used;
}

bool RowList::OnKeyDown(uint8_t pressed) {
  if (!pressed) {
    down_repeats = 0;
    key_step = 1;
    return false;
  }
  CountHeldKey(&down_repeats);
  return MoveSelection(key_step);
}

bool RowList::OnKeyUp(uint8_t pressed) {
  if (!pressed) {
    up_repeats = 0;
    key_step = 1;
    return false;
  }
  CountHeldKey(&up_repeats);
  return MoveSelection(-key_step);
}

bool RowList::OnKeyLeft(uint8_t pressed) {
  if (!pressed) return false;
  if (SidewaysBlocked()) return true;
  bool not_used = false;
  // An offset of 20 or less goes straight to 0, so it cannot turn negative.
  if (h_offset > kSidewaysStep) {
    h_offset -= kSidewaysStep;
  } else if (h_offset == 0) {
    not_used = true;
  } else {
    h_offset = 0;
  }
  Relayout();
  return not_used;
}

bool RowList::OnKeyRight(uint8_t pressed) {
  if (!pressed) return false;
  if (SidewaysBlocked()) return true;
  const int32_t shown = h_scroll.width;
  bool not_used = false;
  // With 100 pixels shown of 150, presses give 20, 40 and then 50, where the rows' right end is in
  // view; the next press is not used.
  if (shown + h_offset + kSidewaysStep < widest) {
    h_offset += kSidewaysStep;
  } else if (h_offset >= widest - shown) {
    not_used = true;
  } else {
    h_offset = widest - shown;
  }
  Relayout();
  return not_used;
}

uint8_t RowList::SetEditing(uint8_t on) {
  saved_selection = selected;
  return KeyedControl::SetEditing(on);
}

void RowList::CancelEdit() {
  // Cleared directly: this class's SetEditing would overwrite `saved_selection` with the selection
  // being given up.
  editing = 0;
  Select(saved_selection, 1);
}

void RowList::ResetScrolling() {
  selected = first_visible = h_offset = widest = 0;
  down_repeats = up_repeats = 0;
  key_step = 1;
  for (ScrollBar* bar : {&v_scroll, &h_scroll}) {
    bar->SetRange(0, 0);
    bar->SetView(0, 0);
    bar->visible = 0;
  }
}

// With 20 rows in the list and 5 fitting, row 1 gives top 0, row 10 gives 8 and row 18 gives 15.
// Takes the list to have at least `rows` rows.
int32_t RowList::CentredTop(int32_t sel, int32_t rows) const {
  if (sel < rows / 2) return 0;
  if (sel > RowCount() - (rows + 1) / 2) return RowCount() - rows;
  return sel - rows / 2;
}

void RowList::LayoutHScroll(int32_t available_width) {
  if (available_width >= widest) {
    h_scroll.visible = 0;
    return;
  }
  // Placed even while not allowed to show: Left and Right scroll by its width.
  h_scroll.SetRect(At(x1 + 2, y2 - 20), At(x1 + 1 + available_width, y2 - 2));
  h_scroll.SetRange(0, widest);
  h_scroll.SetView(h_offset, h_offset + available_width);
  h_scroll.visible = allow_h_scroll;
}

void RowList::LayoutVScroll(int32_t top, int32_t available_height, int32_t total, int16_t min_thumb) {
  if (!allow_v_scroll || available_height >= total) {
    v_scroll.visible = 0;
    return;
  }
  v_scroll.SetRect(At(x2 - 20, top + 2), At(x2 - 2, top + 1 + available_height));
  v_scroll.SetMinThumb(min_thumb);
  // Range and view are in pixels, not rows: top row 4 at 20 pixels a row with 100 available is the
  // view 80..180. The range goes first, since SetView fits the view to the range it finds.
  v_scroll.SetRange(0, total);
  v_scroll.SetView(first_visible * row_height, first_visible * row_height + available_height);
  v_scroll.visible = 1;
}

int32_t RowList::DrawCaptionRow(uint8_t active) {
  if (!caption_row) return y1;
  const int32_t rows_top = y1 + CaptionRowHeight();
  DrawCaptionBox(active, rows_top - 1, kBoxNone);
  return rows_top;
}

void RowList::DrawScrollBars(uint8_t active) {
  if (v_scroll.visible) DrawClipped(v_scroll, active);
  if (h_scroll.visible) DrawClipped(h_scroll, active);
  if (v_scroll.visible && h_scroll.visible) {
    port.DrawBox(v_scroll.x1, h_scroll.y1, v_scroll.x2, h_scroll.y2, kBoxFill);
  }
}
