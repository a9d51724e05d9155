#pragma once
// One option of several shown between a left and a right arrow button; Left
// and Right step through the options, from the last back to the first and
// the other way round. An option can be disabled: it is then drawn flat and
// grey, but can still be shown.

#include <cstdint>

#include "graphics/font.h"
#include "widgets/keyed_control.h"
#include "widgets/list_item_pages.h"

class OptionSelector : public KeyedControl {
 public:
  // `caption_shown`: the caption above the field.
  OptionSelector(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown);

  WidgetKind GetKind() const override { return kKindOptionSelector; }
  void Draw(uint8_t active) override;
  // The previous (Left) or next (Right) option, wrapping round; always used.
  bool OnKeyLeft(uint8_t pressed) override;
  bool OnKeyRight(uint8_t pressed) override;
  // Keeps the selection that `CancelEdit` goes back to.
  uint8_t SetEditing(uint8_t on) override;
  void CancelEdit() override;

  // Appends an option; the first one is selected. False when the heap is
  // exhausted (nothing is added).
  bool AddOption(const String& text, uint8_t enabled);
  void Clear();
  // Shows option `index`, kept within the options; nothing without options.
  void SetSelection(int32_t index);
  int32_t GetCount() const { return options.Count(); }
  // Fits the shown option into the field: the option font and text size.
  void Refit();

  ListItemPages options;
  int32_t selection = 0;
  int32_t kept_selection = 0;
  int32_t fitting_font = kDefaultWidgetFont;  // the option font is fitted from this one
  int32_t option_font = kDefaultWidgetFont;
  TextSize option_size;  // of the shown option in the option font
  uint8_t caption_shown;

 private:
  int32_t FieldTop() const { return caption_shown ? y1 + text_height + 4 : y1; }
  void DrawArrowButtons(int32_t field_top);
  void DrawOption(uint8_t active, int32_t field_top);
};
