/*
 * Shows the selected list entry in a sunken box under the caption and, while editing, draws the
 * owned list over the screen below or above it. The list holds the entries and the selection; the
 * drop-down adds the saved selection for cancelling. Adding an entry or resizing lays the list out
 * again, as its place depends on its height and on the room left.
 */
#include "widgets/drop_down.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "graphics/builtin_images.h"
#include "graphics/text_draw.h"

namespace {

constexpr int32_t kListFrame = kBoxDoubleFrame;
constexpr int32_t kValueFillColour = 5;
constexpr int32_t kDefaultFillColour = 6;
// Until the list is laid out: 10 rows of pixels below the box.
constexpr uint32_t kFirstListHeight = 10;

Point At(int32_t x, int32_t y) { return Point{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

}  // namespace

DropDown::DropDown(Point pos, uint32_t size, const GraphicsPort& port)
    : KeyedControl(pos, size, port),
      list(At(pos.x, pos.y + SizeHeight(size) - 1), PackSize(SizeWidth(size), kFirstListHeight), port, 0, kListFrame) {
  caption_above = 1;
  // The list only shows while the drop-down is edited: it always draws as
  // the edited widget.
  list.editing = 1;
  list.focused = 1;
  list.SetItemFont(value_font);
}

void DropDown::AddItem(const String& text) {
  list.AddItem(text, 1);
  LayoutList();
}

uint8_t DropDown::SetEditing(uint8_t on) {
  saved_selection = GetSelection();
  return KeyedControl::SetEditing(on);
}

void DropDown::CancelEdit() {
  // Editing ends here without SetEditing, which would overwrite saved_selection with the choice
  // being dropped.
  editing = 0;
  list.Select(saved_selection, 1);
}

void DropDown::SetValueFont(int32_t new_font) {
  value_font = new_font;
  list.SetItemFont(new_font);
}

void DropDown::SetHelpText(const String& text) {
  KeyedControl::SetHelpText(text);
  list.SetHelpText(text);
}

void DropDown::ShowHelp() {
  if (editing) {
    list.ShowHelp();
  } else {
    KeyedControl::ShowHelp();
  }
}

// The list opens below if it fits, else above if it fits there, else below, cut to the room left.
// With many entries 16 pixels high, wanted is 5 * 16 + 4 = 84; on a screen 240 high with y1 150
// and y2 190 there is room for 49 below and 149 above, so the list spans 66 to 149.
void DropDown::LayoutList() {
  uint32_t screen = 0;
  port.GetSize(&screen);
  const int32_t room_below = SizeHeight(screen) - y2 - 1;
  const int32_t room_above = y1 - 1;
  const int32_t wanted = std::min(list.TotalHeight(), kOpenRows * list.row_height + 4);
  int32_t top = y2;
  int32_t list_height = wanted;
  if (room_below > wanted) {
    // below, whole
  } else if (room_above <= wanted) {
    list_height = std::max(room_below, 0);  // below, cut
  } else {
    top = y1 - wanted;
  }
  list.SetRect(At(x1, top), At(x2, top + list_height - 1));
}

void DropDown::Draw(uint8_t active) {
  if (!visible) return;
  const int32_t value_top = ValueTop();
  const int32_t value_y = value_top + (y2 - value_top) / 2;
  DrawCaptionBox(active, value_top - 1, kBoxFill);
  const Rect inside{static_cast<int16_t>(x1 + 2), static_cast<int16_t>(value_top + 2), static_cast<int16_t>(x2 - 2),
                    static_cast<int16_t>(y2 - 2)};
  port.SetClipRect(&inside);
  port.SetColour(kSlotFill, kValueFillColour);
  port.DrawBox(x1, value_top, x2, y2, kBoxSunken);
  port.SetColour(kSlotFill, kDefaultFillColour);
  port.SetFont(value_font);
  port.DrawText(x1 + 4, value_y, GetSelectedText(), kTextCentreY | (enabled ? 0 : kDisabledTextFlag));
  // Drawn after the text, so the arrow button covers the end of a long value.
  port.DrawBox(x2 - 20, value_top + 2, x2 - 2, y2 - 2, kBoxRaisedThin);
  port.DrawImage(x2 - 16, value_y - 3, kImageArrowDown, false, false);
  // The open list lies outside the drop-down's own rectangle.
  if (editing) DrawClipped(list, active);
}
