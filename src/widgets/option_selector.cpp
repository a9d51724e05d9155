/*
 * Shows one option of a list between two arrow buttons and steps through the list by key. Apart
 * from Clear, every change of the shown option goes through SetSelection, which clamps the index
 * and calls Refit; Refit stores the font and text size that DrawOption later uses without
 * measuring again. While editing, the keys change the live selection: SetEditing keeps a copy and
 * CancelEdit puts it back. Draw paints from the outside in, the option last, under a clip
 * rectangle of its own.
 */
#include "widgets/option_selector.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "graphics/builtin_images.h"
#include "graphics/text_api.h"
#include "widgets/standard_colours.h"

namespace {

constexpr int32_t kFieldFillColour = 5;
constexpr int32_t kDefaultFillColour = 6;
constexpr int32_t kDividerColour = 6;
// The field less both arrow buttons and the gaps beside the text.
constexpr int32_t kButtonsWidth = 27;
// A fitted option may wrap onto no second row.
constexpr int32_t kFitHeight = 2;

}  // namespace

OptionSelector::OptionSelector(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown)
    : KeyedControl(pos, size, port), caption_shown(caption_shown) {}

bool OptionSelector::AddOption(const String& text, uint8_t enabled) {
  if (!options.Add(text, enabled)) return false;
  if (options.Count() == 1) SetSelection(0);
  return true;
}

// The font and size of the last option stay behind until the next AddOption, which brings the
// count to 1 and so refits.
void OptionSelector::Clear() {
  options.Clear();
  selection = 0;
}

void OptionSelector::SetSelection(int32_t index) {
  if (options.Count() == 0) return;
  selection = std::clamp(index, 0, options.Count() - 1);
  Refit();
}

void OptionSelector::Refit() {
  const ListItem* option = options.At(selection);
  if (!option) return;
  String fitted;
  // Each fit starts from fitting_font, not from the font found last, so a long option does not
  // leave the next short one small.
  FitText(&fitting_font, option->text, width - kButtonsWidth, kFitHeight, &option_font, &fitted, &option_size);
  TextSize span;
  TextSize offset;
  MeasureTextSpan(&option_font, option->text, 0, option->text.Length() - 1, &option_size, &span, &offset);
}

bool OptionSelector::OnKeyLeft(uint8_t pressed) {
  const int32_t count = options.Count();
  // The wrap is worked out first, since SetSelection would clamp -1 to 0. With 4 options, Left on
  // 0 goes to 3.
  if (pressed && count > 0) SetSelection(selection == 0 ? count - 1 : selection - 1);
  return false;
}

bool OptionSelector::OnKeyRight(uint8_t pressed) {
  const int32_t count = options.Count();
  if (pressed && count > 0) SetSelection(selection + 1 >= count ? 0 : selection + 1);
  return false;
}

uint8_t OptionSelector::SetEditing(uint8_t on) {
  kept_selection = selection;
  return KeyedControl::SetEditing(on);
}

void OptionSelector::CancelEdit() {
  // Clears the flag directly: SetEditing would overwrite kept_selection with the selection being
  // dropped.
  editing = 0;
  SetSelection(kept_selection);
}

void OptionSelector::Draw(uint8_t active) {
  if (!visible) return;
  const int32_t field_top = FieldTop();
  if (caption_shown) DrawCaptionBox(active, field_top - 1, kBoxNone);
  port.SetColour(kSlotFill, kFieldFillColour);
  port.DrawBox(x1, field_top, x2, y2, kBoxSunken);
  port.SetColour(kSlotFill, kDefaultFillColour);
  DrawArrowButtons(field_top);
  DrawOption(active, field_top);
}

void OptionSelector::DrawArrowButtons(int32_t field_top) {
  port.DrawBox(x1 + 2, field_top + 2, x1 + 13, y2 - 2, kBoxRaisedThin);
  port.DrawBox(x2 - 13, field_top + 2, x2 - 2, y2 - 2, kBoxRaisedThin);
  port.SetColour(kSlotPen, kDividerColour);
  port.DrawVLine(x2 - 14, field_top + 2, y2 - 2);
  const int32_t arrow_y = field_top + (y2 - field_top) / 2 - 5;
  port.DrawImage(x1 + 5, arrow_y, kImageArrowLeft, false, false);
  port.DrawImage(x2 - 10, arrow_y, kImageArrowRight, false, false);
}

void OptionSelector::DrawOption(uint8_t active, int32_t field_top) {
  const ListItem* option = options.At(selection);
  if (!option) return;
  port.SetFont(option_font);
  const Rect inside{static_cast<int16_t>(x1 + 14), static_cast<int16_t>(field_top + 2), static_cast<int16_t>(x2 - 15),
                    static_cast<int16_t>(y2 - 2)};
  port.SetClipRect(&inside);
  const Point at{static_cast<int16_t>(x1 + 16),
                 static_cast<int16_t>(field_top + (y2 - field_top) / 2 - (option_size.height - 1) / 2)};
  uint32_t flags = kWidgetTextFlags;
  if (!option->enabled) {
    flags |= kDisabledTextFlag;
    // These colours stay in the port, so the same test at the end must put the standard ones back.
    UseFlatShadowColours(port);
  }
  if (editing) {
    // The highlight spans the field's inner height, not only the text's
    // (boxes are not clipped: it stops at the field's inner edge).
    const FocusLook look = FocusLookFor(active && focused);
    const int32_t right = std::min<int32_t>(at.x + option_size.width - 1, inside.x2);
    // A text of width 0 puts the right edge at at.x - 1, and no box is drawn.
    if (right >= at.x) port.DrawBox(at.x, inside.y1, right, inside.y2, look.box_style);
    port.DrawTextWithSelection(&at, option->text, flags | look.text_flags, 0, option->text.Length() - 1);
  } else {
    port.DrawText(at.x, at.y, option->text, flags);
  }
  if (!option->enabled) UseStandardShadowColours(port);
}
