#pragma once
// A horizontal track with tick marks and a thumb: in edit mode Left and
// Right move the value by one step, Down jumps to the maximum and Up to the
// minimum. The layout raises the step until every step has at least one
// pixel, and thins the drawn ticks to at least 7 pixels apart where the
// tick count allows it.

#include <cstdint>

#include "widgets/keyed_control.h"

class StepSlider : public KeyedControl {
 public:
  // `show_caption` 0: no caption, and the track starts at the top.
  StepSlider(Point pos, uint32_t size, const GraphicsPort& port, uint8_t show_caption);

  WidgetKind GetKind() const override { return kKindStepSlider; }
  void Draw(uint8_t active) override;
  void OnResize() override { Layout(); }

  bool OnKeyLeft(uint8_t pressed) override;
  bool OnKeyRight(uint8_t pressed) override;
  // Down: to the maximum; Up: to the minimum.
  bool OnKeyDown(uint8_t pressed) override;
  bool OnKeyUp(uint8_t pressed) override;
  // Keeps the value that `CancelEdit` goes back to.
  uint8_t SetEditing(uint8_t on) override;
  void CancelEdit() override;

  int16_t GetValue() const { return value; }
  // Not clamped to the range.
  void SetValue(int16_t v);
  void SetStep(int16_t s);
  // The value is not clamped.
  void SetRange(int16_t lo, int16_t hi);

  // Spreads the range over the width: the step (at least 1), the pixels per
  // step, the spacing of the drawn ticks and the track's ends. A range that
  // is empty, reversed or below one step takes one tick over the width.
  void Layout();
  // The thumb's left x for the value.
  void PlaceThumb();

  uint8_t show_caption;
  int16_t thumb_width = 11;
  int16_t thumb_height = 19;
  int16_t min_value = 0;
  int16_t max_value = 10;
  int16_t value = 5;
  int16_t saved_value = 5;
  int16_t step = 1;
  int16_t thumb_x = 0;
  int16_t track_left = 0;    // x of the first tick
  int16_t tick_spacing = 0;  // pixels between drawn ticks
  int16_t step_pixels = 0;
  int16_t track_right = 0;   // x of the last tick
};
