/*
 * Keeps a list of runs and draws the part of it that the two offsets select. Adding runs grows the
 * content size; Relayout then turns that size and the offsets into the bars' visibility and places
 * and into view_height, which the key handlers and Draw read. A new method that changes content or
 * offsets must therefore call Relayout too. The key handlers return true for a press that moved
 * nothing and false for a release.
 */
#include "widgets/text_box.h"

#include <algorithm>
#include <utility>

#include "graphics/box_draw.h"
#include "graphics/display_api.h"
#include "graphics/text_api.h"
#include "widgets/line_height.h"

namespace {

constexpr int32_t kBarBand = ScrollBar::Thickness;
constexpr int32_t kFrameFillColour = 5;
constexpr int32_t kDefaultFillColour = 6;
// Room right of the widest row, and right of wrapped text.
constexpr int32_t kWidthGap = 8;
constexpr int32_t kWrapGap = 9;
constexpr uint8_t kLineFeed = 10;
// The first 12 presses move one row each and the 13th widens the step to two. The counter then
// goes back to 8, so the step widens again at presses 18, 23, 28, 33 and 38, where it reaches 7.
constexpr uint16_t kSinglePresses = 12;
// Presses counted again at each wider step: five presses per step.
constexpr uint16_t kPressesAfterWidening = 8;
constexpr uint16_t kLargestStep = 7;
constexpr int32_t kSidewaysStep = 3;

Point At(int32_t x, int32_t y) { return Point{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

TextRun TextRunOf(int32_t font, const String& text, uint8_t ends_line, uint16_t x) {
  TextRun run;
  run.font = font;
  run.x = x;
  run.ends_line = ends_line;
  run.is_text = 1;
  run.text = text;
  return run;
}

}  // namespace

TextBox::TextBox(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown)
    : KeyedControl(pos, size, port),
      v_scroll(At(x2 - 2, y1 + 2), PackSize(0, static_cast<uint32_t>(height - 4)), port, 1),
      h_scroll(At(x1 + 2, y2 - 2), PackSize(static_cast<uint32_t>(width - 4), 0), port, 0),
      caption_shown(caption_shown) {
  for (ScrollBar* bar : {&v_scroll, &h_scroll}) {
    bar->SetRange(0, 0);
    bar->SetView(0, 0);
    bar->visible = 0;
  }
  Reset();
}

void TextBox::Reset() {
  runs.Clear();
  v_offset = h_offset = content_width = content_height = 0;
  text_font = kDefaultWidgetFont;
  line_height = LineHeightOf(text_font);
  allow_v_scroll = allow_h_scroll = 1;
  down_presses = up_presses = 0;
  key_step = 1;
  Relayout();
}

bool TextBox::AppendRun(TextRun run) {
  // With no runs yet the index is -1, and the null result counts as the start of a row.
  const TextRun* previous = runs.At(runs.Count() - 1);
  const bool starts_row = !previous || previous->ends_line;
  TextRun* slot = runs.Append();
  if (!slot) return false;
  *slot = std::move(run);
  // Only a run that starts a row adds height; one that continues a row shares the height already
  // counted.
  if (starts_row) content_height += line_height;
  return true;
}

bool TextBox::AddText(const String& text, uint8_t ends_line, uint16_t x) {
  bool added = true;
  if (allow_h_scroll) {
    added = AppendRun(TextRunOf(text_font, text, ends_line, x));
    TextSize size;
    MeasureText(&text_font, text, &size);
    // A run's x counts from the row's start, not from the run before it, so its own right edge is
    // enough and widths are not summed.
    if (added) content_width = std::max(content_width, size.width + x + kWidthGap);
  } else {
    // The right bar's band is kept free as soon as that bar is allowed, even while it is hidden,
    // so text wrapped now still fits when the bar appears later. Relayout does not wrap again.
    const int32_t available = width - x - (allow_v_scroll ? kBarBand : 0) - kWrapGap;
    String wrapped;
    TextSize size;
    WrapText(&text_font, text, available, &wrapped, &size);
    // Every wrapped row ends its line; the last piece ends it as asked.
    int32_t start = 0;
    // Runs one past the last character to pick up the piece after the last line feed. For "ab", a
    // line feed and "cd", i = 2 adds characters 0 to 1 and i = 5 adds 3 to 4. A failed append ends
    // the loop, but pieces already added stay.
    for (int32_t i = 0; i <= wrapped.Length() && added; ++i) {
      const bool at_end = i == wrapped.Length();
      if (!at_end && wrapped.At(i)->code != kLineFeed) continue;
      added = AppendRun(TextRunOf(text_font, wrapped.Substring(start, i - 1), at_end ? ends_line : 1, x));
      start = i + 1;
    }
  }
  Relayout();
  return added;
}

// The row advances by line_height whatever the image's height; only the image's width enters the
// layout.
bool TextBox::AddImage(int32_t list, int32_t index, uint8_t ends_line, uint16_t x) {
  TextRun run;
  run.x = x;
  run.ends_line = ends_line;
  run.image_list = list;
  run.image_index = index;
  const bool added = AppendRun(std::move(run));
  if (added && allow_h_scroll) {
    uint32_t size = 0;
    GetImageSize(&list, &index, &size);
    content_width = std::max<int32_t>(content_width, SizeWidth(size) + x + kWidthGap);
  }
  Relayout();
  return added;
}

void TextBox::SetVScroll(uint16_t offset) {
  v_offset = offset;
  if (v_scroll.visible) Relayout();
}

void TextBox::ResetScroll() {
  v_offset = h_offset = 0;
  Relayout();
}

// Reads the edges of the bars that show, so the result is current only after Relayout has placed
// them.
void TextBox::GetTextArea(Rect* out) const {
  *out = Rect{static_cast<int16_t>(x1 + 2), static_cast<int16_t>(TextTop() + 2),
              static_cast<int16_t>(v_scroll.visible ? v_scroll.x1 - 1 : x2 - 2),
              static_cast<int16_t>(h_scroll.visible ? h_scroll.y1 - 1 : y2 - 2)};
}

void TextBox::SetVScrollAllowed(uint8_t allow) {
  allow_v_scroll = allow;
  Relayout();
}

void TextBox::SetHScrollAllowed(uint8_t allow) {
  allow_h_scroll = allow;
  Relayout();
}

void TextBox::Relayout() {
  const int32_t inner_height = height - 4 - (TextTop() - y1);
  const int32_t inner_width = width - 4;
  // The bottom bar shows for wide rows, or for rows that become too wide
  // once the right bar takes its band.
  const bool h_shows = allow_h_scroll && (content_width > inner_width ||
                                          (content_height > inner_height && content_width > inner_width - kBarBand));
  // The two bars depend on each other: the bottom bar takes a band from the rows' height, so rows
  // that would just fit without it can need the right bar as well.
  LayoutVScroll(content_height > inner_height - (h_shows ? kBarBand : 0));
  enter_toggles_edit = static_cast<uint8_t>(v_scroll.visible || h_scroll.visible);
}

void TextBox::LayoutHScroll() {
  const int32_t bar_width = width - 4 - (v_scroll.visible ? kBarBand : 0);
  if (!allow_h_scroll || bar_width >= content_width) {
    h_scroll.visible = 0;
    return;
  }
  h_scroll.SetRect(At(x1 + 2, y2 - 20), At(x1 + 1 + bar_width, y2 - 2));
  h_scroll.SetRange(0, content_width);
  h_scroll.SetView(h_offset, h_offset + bar_width);
  h_scroll.visible = 1;
}

// The order matters: the bottom bar's width depends on whether the right bar shows, and
// view_height depends on whether the bottom bar shows. view_height is set even when the right bar
// stays hidden.
void TextBox::LayoutVScroll(bool needed) {
  v_scroll.visible = static_cast<uint8_t>(allow_v_scroll && needed);
  LayoutHScroll();
  const int32_t top = TextTop() + 2;
  view_height = y2 - 1 - top - (h_scroll.visible ? kBarBand : 0);
  if (!v_scroll.visible) return;
  v_scroll.SetRect(At(x2 - 20, top), At(x2 - 2, top + view_height - 1));
  v_scroll.SetMinThumb(static_cast<int16_t>(line_height));
  v_scroll.SetRange(0, content_height);
  v_scroll.SetView(v_offset, v_offset + view_height);
}

void TextBox::CountPress(uint16_t* presses) {
  if (*presses < kSinglePresses) {
    ++*presses;
  } else if (key_step < kLargestStep) {
    ++key_step;
    *presses = kPressesAfterWidening;
  }
}

bool TextBox::OnKeyDown(uint8_t pressed) { return ScrollRows(pressed, &down_presses, true); }

bool TextBox::OnKeyUp(uint8_t pressed) { return ScrollRows(pressed, &up_presses, false); }

bool TextBox::ScrollRows(uint8_t pressed, uint16_t* presses, bool down) {
  if (!pressed || !v_scroll.visible) {
    *presses = 0;
    // Both keys share key_step but count their presses separately, so releasing either one brings
    // the step back to a single row.
    key_step = 1;
    return pressed != 0;
  }
  CountPress(presses);
  const int32_t move = line_height * key_step;
  // The last offset need not be a whole number of rows. With content 100, view 45 and rows of 12,
  // end is 55: Down from 48 stops at 55, a further Down returns true, and Up first goes back 55 %
  // 12 = 7 pixels to 48, whatever the step.
  const int32_t end = content_height - view_height;
  bool not_used = false;
  if (down) {
    if (v_offset + view_height + move < content_height) {
      v_offset += move;
    } else {
      not_used = v_offset == end;
      v_offset = end;
    }
  } else if (v_offset <= move) {
    not_used = v_offset == 0;
    v_offset = 0;
  } else if (v_offset == end && end % line_height != 0) {
    v_offset -= end % line_height;  // from the very end onto whole rows
  } else {
    v_offset -= move;
  }
  Relayout();
  return not_used;
}

bool TextBox::OnKeyLeft(uint8_t pressed) {
  if (!pressed) return false;
  if (!h_scroll.visible || h_offset == 0) return true;
  h_offset = std::max(h_offset - kSidewaysStep, 0);
  Relayout();
  return false;
}

bool TextBox::OnKeyRight(uint8_t pressed) {
  if (!pressed) return false;
  if (!h_scroll.visible) return true;
  // With content 300 wide and a bar of 200, end is 100: from 96 the presses give 99 and then 100,
  // and the next one returns true.
  const int32_t end = content_width - h_scroll.width;
  if (h_offset + h_scroll.width + kSidewaysStep < content_width) {
    h_offset += kSidewaysStep;
  } else if (h_offset != end) {
    h_offset = end;
  } else {
    return true;
  }
  Relayout();
  return false;
}

uint8_t TextBox::SetEditing(uint8_t on) {
  v_scroll.highlighted = h_scroll.highlighted = on;
  return KeyedControl::SetEditing(on);
}

// Ends editing but leaves the offsets where the user scrolled them; no earlier position is kept.
void TextBox::CancelEdit() {
  editing = v_scroll.highlighted = h_scroll.highlighted = 0;
}

void TextBox::Draw(uint8_t active) {
  if (!visible) return;
  const int32_t top = TextTop();
  if (caption_shown) DrawCaptionBox(active, top - 1, kBoxNone);
  port.SetColour(kSlotFill, kFrameFillColour);
  port.DrawBox(x1, top, x2, y2, kBoxSunken);
  port.SetColour(kSlotFill, kDefaultFillColour);
  Rect area;
  GetTextArea(&area);
  port.SetClipRect(&area);
  // Rows scrolled off the top get a y above the area and are cut by the clip rectangle, as are
  // rows that are only partly in view. The loop ends at the first row that starts below the area.
  int32_t row_y = area.y1 - v_offset;
  for (int32_t i = 0; i < runs.Count() && row_y <= area.y2; ++i) {
    const TextRun& run = *runs.At(i);
    const int32_t x = area.x1 + run.x - h_offset + 2;
    if (run.is_text) {
      port.SetFont(run.font);
      port.DrawText(x, row_y + 2, run.text, kWidgetTextFlags);
    } else {
      port.SetImageList(run.image_list);
      port.DrawImage(x, row_y + 2, run.image_index, false, false);
    }
    if (run.ends_line) row_y += line_height;
  }
  port.SetImageList(0);
  if (v_scroll.visible) DrawClipped(v_scroll, active);
  if (h_scroll.visible) DrawClipped(h_scroll, active);
  // Fills the corner where the two bars meet, which neither of them covers.
  if (v_scroll.visible && h_scroll.visible) port.DrawBox(v_scroll.x1, h_scroll.y1, v_scroll.x2, h_scroll.y2, kBoxFill);
}
