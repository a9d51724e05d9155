/*
 * Keeps text entries and shows the run of them that starts at first_visible. Adding an entry,
 * selecting and scrolling end in Relayout, which works out which bars are needed and lays them
 * out. EntriesArea then takes the visible bars off the space that Draw and ShowHelp use. Row
 * positions and counts all rest on row_height, so a font must be set before anything is laid out.
 */
#include "widgets/list_box.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "graphics/callout.h"
#include "graphics/text_api.h"
#include "widgets/standard_colours.h"

namespace {

constexpr int32_t kBarBand = ScrollBar::Thickness;
constexpr int16_t kMinThumb = 25;
constexpr int32_t kHelpFont = 12;
constexpr int32_t kFrameFillColour = 5;
constexpr int32_t kDefaultFillColour = 6;
constexpr int32_t kHaloColour = 8;
constexpr int32_t kFocusTextColour = 9;

uint32_t Pack(int32_t x, int32_t y) { return PackSize(static_cast<uint32_t>(x), static_cast<uint32_t>(y)); }

}  // namespace

ListBox::ListBox(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_row, int32_t frame_style)
    : RowList(pos, size, port, caption_row, SizeWidth(size) - 2), frame_style(frame_style) {
  // Comes first because it sets row_height, the divisor in VisibleRows and Relayout.
  SetItemFont(kDefaultWidgetFont);
  Clear();
}

void ListBox::Clear() {
  items.Clear();
  ResetScrolling();
}

bool ListBox::AddItem(const String& text, uint32_t enabled) {
  if (items.Count() >= kMaxEntries || !items.Add(text, static_cast<uint8_t>(enabled != 0))) return false;
  TextSize size;
  MeasureText(&item_font, text, &size);
  // The 6 pixels are the 4 that DrawEntries leaves before the text and 2 after it.
  widest = std::max<int32_t>(widest, size.width + 6);
  Relayout();
  return true;
}

void ListBox::SetItemText(int32_t index, const String& text) {
  if (index < 0) return;
  if (ListItem* item = items.At(index)) {
    item->text = text;
  } else {
    AddItem(text, 1);
  }
}

String ListBox::GetSelectedText() const {
  const ListItem* item = items.At(selected);
  return item ? item->text : String();
}

// Widths already gathered in widest stay as measured in the earlier font, so choose the font
// before adding entries.
void ListBox::SetItemFont(int32_t new_font) {
  item_font = new_font;
  uint16_t cell = 0;
  uint16_t gap = 0;
  uint16_t body = 0;
  uint16_t halo = 0;
  GetFontMetrics(&item_font, &cell, &gap, &body, &halo);
  row_height = cell - gap + 4;
}

int32_t ListBox::VisibleRows() const {
  // Counts whole rows: 106 free pixels with rows of 23 give 4, though DrawEntries also shows part
  // of a fifth.
  const int32_t available = height - 4 - CaptionRowHeight() - (h_scroll.visible ? kBarBand : 0);
  return std::max(available / row_height, 0);
}

void ListBox::Select(int32_t index, uint8_t centre) {
  const int32_t count = items.Count();
  // In an empty list this gives 0, for which items.At returns null.
  const int32_t sel = std::clamp(index, 0, std::max(count - 1, 0));
  const int32_t rows = VisibleRows();
  if (count <= rows) {
    first_visible = 0;
    selected = sel;
    Relayout();
    return;
  }
  // Without centring, the list scrolls just when the selection leaves the view or reaches its
  // edge. With 5 rows from 10, selecting 9 makes 8 the top row, and selecting 15 makes it 11.
  int32_t top = first_visible;
  if (centre) {
    top = CentredTop(sel, rows);
  } else if (sel < first_visible) {
    top = sel < 1 ? 0 : sel - 1;  // one row of context above
  } else if (sel >= first_visible + rows - 1) {
    top = sel >= count - 1 ? count - rows : sel - rows + 1;  // on the bottom row
  }
  SetFirstVisible(top);
  selected = sel;
  Relayout();
}

void ListBox::SetFirstVisible(int32_t index) {
  const int32_t count = items.Count();
  const int32_t rows = VisibleRows();
  index = std::clamp(index, 0, std::max(count - 1, 0));
  // Keeps the last page full: with 10 entries and 4 rows, index 9 gives a top row of 6.
  first_visible = index + rows > count ? std::max(count - rows, 0) : index;
  Relayout();
}

int32_t ListBox::TotalHeight() const {
  const bool needs_h_bar = allow_h_scroll && width - 4 < widest;
  return items.Count() * row_height + 4 + (needs_h_bar ? kBarBand : 0);
}

void ListBox::SetAllowVScroll(uint8_t allow) {
  allow_v_scroll = allow;
  if (!allow) v_scroll.visible = 0;
  Relayout();
}

void ListBox::SetAllowHScroll(uint8_t allow) {
  allow_h_scroll = allow;
  if (!allow) h_scroll.visible = 0;
  Relayout();
}

void ListBox::Relayout() {
  const int32_t rows_height = items.Count() * row_height;
  const int32_t height_left = height - 4 - CaptionRowHeight();
  bool need_v = height_left < rows_height;
  const bool need_h = allow_h_scroll && width - 4 - (need_v ? kBarBand : 0) < widest;
  // A horizontal bar takes height, so the vertical need is tested again. Four rows of 23 need 92
  // pixels: they fit in 100, but not once a bar thicker than 8 is taken off.
  need_v = height_left - (need_h ? kBarBand : 0) < rows_height;
  LayoutHScroll(width - 4 - (need_v ? kBarBand : 0));
  const int32_t available = height_left - (need_h ? kBarBand : 0);
  // A partly shown row at the bottom needs one extra row of range. With 100 pixels, rows of 23 and
  // 10 entries, the last top row is 6, at offset 138. Ten rows would allow 230 - 100 = 130, while
  // eleven allow 153.
  const int32_t total = (items.Count() + (available % row_height != 0 ? 1 : 0)) * row_height;
  LayoutVScroll(y1 + CaptionRowHeight(), available, total, kMinThumb);
}

RowArea ListBox::EntriesArea() const {
  return RowArea{x1 + 2, y1 + CaptionRowHeight(), x2 - 2 - (v_scroll.visible ? kBarBand : 0),
                 y2 - 2 - (h_scroll.visible ? kBarBand : 0)};
}

void ListBox::Draw(uint8_t active) {
  if (visible) {
    const int32_t rows_top = DrawCaptionRow(active);
    port.SetColour(kSlotFill, kFrameFillColour);
    port.DrawBox(x1, rows_top, x2, y2, frame_style);
    port.SetColour(kSlotFill, kDefaultFillColour);
    UseFlatShadowColours(port);
    DrawEntries(EntriesArea(), SelectionLook(active));
    DrawScrollBars(active);
    UseStandardShadowColours(port);
  }
  // Set for a hidden list too, so these two slots end with the same colours whether or not
  // anything was drawn.
  port.SetColour(kSlotHalo, kHaloColour);
  port.SetColour(kSlotTextFlag10, kFocusTextColour);
}

void ListBox::DrawEntries(const RowArea& area, const FocusLook& look) {
  port.SetFont(item_font);
  int32_t text_y = area.top + 4;
  // Testing the text's top rather than the row's end lets a last row show in part; its rectangle
  // is cut at area.bottom.
  for (int32_t i = first_visible; i < items.Count() && text_y < area.bottom; ++i, text_y += row_height) {
    const ListItem& item = *items.At(i);
    const int32_t row_top = text_y - 2;
    const Rect row{static_cast<int16_t>(area.left), static_cast<int16_t>(std::max(row_top, area.top + 2)),
                   static_cast<int16_t>(area.right),
                   static_cast<int16_t>(std::min(row_top + row_height - 1, area.bottom))};
    if (row.x1 > row.x2 || row.y1 > row.y2) break;  // no room: nothing of the row shows
    // Clipping to the row is what cuts off text shifted left by h_offset or running past the right
    // edge.
    port.SetClipRect(&row);
    uint32_t flags = kWidgetTextFlags | (item.enabled ? 0 : kDisabledTextFlag);
    if (i == selected) {
      port.DrawRectBox(&row, look.box_style);
      flags |= look.text_flags;
    }
    port.DrawText(area.left + 4 - h_offset, text_y, item.text, flags);
  }
}

void ListBox::ShowHelp() {
  const RowArea area = EntriesArea();
  // The same row top as in DrawEntries, where it is text_y - 2, so the callout lines up with the
  // drawn selection.
  const int32_t row_top = area.top + 2 + (selected - first_visible) * row_height;
  DrawTextBox(port, help_text, Pack(area.left, row_top),
              Pack(area.right, std::min(row_top + row_height - 1, area.bottom)), kHelpFont);
}
