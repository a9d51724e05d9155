#pragma once
// A vertical slider: a knob on a track beside a striped wedge-shaped scale
// (wide at the top, narrowing to the track at the bottom). Up and Down
// change the value by the step, by up to five steps while they are held.
//
// Geometry in pixels, y growing downwards. The knob is 32 x 14; its top
// edge runs from 7 above the track's bottom (the least value) to the
// track's top (the greatest).

#include <cstdint>

#include "widgets/keyed_control.h"

class KnobSlider : public KeyedControl {
 public:
  KnobSlider(Point pos, uint32_t size, const GraphicsPort& port);

  WidgetKind GetKind() const override { return kKindKnobSlider; }
  void Draw(uint8_t active) override;
  bool OnKeyUp(uint8_t pressed) override;
  bool OnKeyDown(uint8_t pressed) override;
  // Keeps the value that `CancelEdit` goes back to.
  uint8_t SetEditing(uint8_t on) override;
  void CancelEdit() override;

  // The range; the value is not clamped to it. With max at or below min
  // the knob stays at the bottom.
  void SetRange(int16_t new_min, int16_t new_max);
  // The value change per key press before acceleration.
  void SetStep(uint16_t new_step);
  // Clamped to the range (to min when max is below min).
  void SetValue(int16_t new_value);
  int16_t GetValue() const { return value; }
  // The track from the widget's rectangle, then the knob.
  void UpdateGeometry();
  // The knob's top from the value, kept on the track.
  void UpdateKnob();

  int16_t min = 0;
  int16_t max = 10;
  int16_t value = 5;
  int16_t kept_value = 5;
  uint16_t step = 1;
  int16_t knob_top = 0;
  int16_t track_bottom = 0;
  int16_t track_length = 0;
  int16_t track_top = 0;
  int16_t track_x = 0;  // left edge of the 6-pixel track
  int16_t knob_x = 0;   // left edge of the knob
  int16_t lower_band_edge = 0;
  int16_t upper_band_edge = 0;
  uint16_t up_delta = 1;
  uint16_t up_presses = 0;
  uint16_t down_delta = 1;
  uint16_t down_presses = 0;

 private:
  // One row of the scale from x to the track and mirrored right of it.
  void DrawScaleRow(int32_t x, int32_t y);
  // Counts a press of a held key and widens its delta after four.
  void CountPress(uint16_t* presses, uint16_t* delta) const;
  // A press or release of Up or Down with that key's counter and delta.
  bool MoveValue(uint8_t pressed, uint16_t* presses, uint16_t* delta, bool up);
};
