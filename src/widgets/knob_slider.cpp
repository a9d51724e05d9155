/*
 * Turns a value within a range into the height of a knob, and presses of Up and Down into value
 * changes. UpdateGeometry derives the track, the band edges and the knob from the widget's
 * rectangle, so it must run again when that rectangle changes; UpdateKnob is enough when just the
 * value has moved. Both keys go through MoveValue, with a counter and a delta per key. Draw works
 * from the stored positions.
 */
#include "widgets/knob_slider.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "graphics/line_walk.h"

namespace {

constexpr int32_t kTrackWidth = 6;
constexpr int32_t kKnobWidth = 32;
constexpr int32_t kKnobHeight = 14;
// The knob's top lies this far above the value's point on the track.
constexpr int32_t kKnobHalf = 7;
constexpr uint16_t kSinglePresses = 4;
constexpr int32_t kLargestSteps = 5;
// The stripes of the scale, two rows of every four, by band from the top.
constexpr int32_t kTopBandColour = 90;
constexpr int32_t kMiddleBandColour = 92;
constexpr int32_t kBottomBandColour = 94;
constexpr int32_t kStripePeriod = 4;
constexpr int32_t kStripeRows = 2;

}  // namespace

KnobSlider::KnobSlider(Point pos, uint32_t size, const GraphicsPort& port) : KeyedControl(pos, size, port) {
  UpdateGeometry();
}

void KnobSlider::UpdateGeometry() {
  // y2 - 2 for an even height, y2 - 3 for an odd one.
  track_bottom = static_cast<int16_t>(y2 - 3 + (height % 2 == 0 ? 1 : 0));
  track_length = static_cast<int16_t>(height - 6);
  track_top = static_cast<int16_t>(track_bottom - track_length);
  track_x = static_cast<int16_t>(x1 + (width - kTrackWidth) / 2);
  knob_x = static_cast<int16_t>(x1 + (width - kKnobWidth) / 2);
  // The bands split height - 6 into thirds: for a height of 96 they change at y1 + 30 and y1 + 60.
  lower_band_edge = static_cast<int16_t>(y1 + 2 * (height - 6) / 3);
  upper_band_edge = static_cast<int16_t>(y1 + (height - 6) / 3);
  UpdateKnob();
}

void KnobSlider::UpdateKnob() {
  const int32_t lowest = track_bottom - kKnobHalf;
  int32_t top = lowest;
  // With track_length 94 and the range 0 to 10, value 5 lifts the knob by 5 * 87 / 10 = 43 pixels,
  // and value 10 by 87, which is exactly track_top. The test also keeps an empty range from
  // dividing by zero.
  if (max > min) top = lowest - (value - min) * (track_length - kKnobHalf) / (max - min);
  // A value outside the range would put the knob off the track.
  knob_top = static_cast<int16_t>(std::max<int32_t>(std::min(top, lowest), std::min<int32_t>(track_top, lowest)));
}

void KnobSlider::SetRange(int16_t new_min, int16_t new_max) {
  min = new_min;
  max = new_max;
  UpdateGeometry();
}

void KnobSlider::SetStep(uint16_t new_step) {
  step = up_delta = down_delta = new_step;
  UpdateGeometry();
}

void KnobSlider::SetValue(int16_t new_value) {
  // std::clamp needs min <= max, so a reversed range is dealt with before the call.
  value = max < min ? min : std::clamp(new_value, min, max);
  UpdateKnob();
}

uint8_t KnobSlider::SetEditing(uint8_t on) {
  // Kept on leaving as well as on entering, so a later CancelEdit returns to the value last
  // accepted.
  kept_value = value;
  return KeyedControl::SetEditing(on);
}

void KnobSlider::CancelEdit() {
  // The flag is cleared directly because SetEditing would overwrite kept_value with the value
  // being abandoned.
  editing = 0;
  SetValue(kept_value);
}

// Runs before the delta is used, so with a step of 1 the first four presses move by 1, the fifth
// by 2, and the eighth and later ones by 5.
void KnobSlider::CountPress(uint16_t* presses, uint16_t* delta) const {
  if (*presses < kSinglePresses) {
    ++*presses;
  } else if (*delta < kLargestSteps * step) {
    ++*delta;
  }
}

bool KnobSlider::OnKeyUp(uint8_t pressed) { return MoveValue(pressed, &up_presses, &up_delta, true); }

bool KnobSlider::OnKeyDown(uint8_t pressed) { return MoveValue(pressed, &down_presses, &down_delta, false); }

bool KnobSlider::MoveValue(uint8_t pressed, uint16_t* presses, uint16_t* delta, bool up) {
  if (!pressed) {
    *delta = step;
    *presses = 0;
    return false;
  }
  CountPress(presses, delta);
  // A delta that would overshoot lands on the end instead: from 9 with a maximum of 10 and a delta
  // of 3 the value becomes 10 and the key counts as used. The next press finds the value already
  // there and returns true.
  const int16_t end = up ? max : min;
  const bool within = up ? value <= max - *delta : min + *delta <= value;
  const bool not_used = !within && value == end;
  value = within ? static_cast<int16_t>(up ? value + *delta : value - *delta) : end;
  UpdateKnob();
  return not_used;
}

void KnobSlider::Draw(uint8_t active) {
  if (!visible) return;
  // The walked line is the wedge's slanted left edge, and each point on it starts a scale row. The
  // track and then the knob are drawn over the scale.
  WalkLine(x1, y1 + 3, track_x - 1, y2 - 3, [this](int x, int y) { DrawScaleRow(x, y); });
  port.DrawBox(track_x, y1, track_x + kTrackWidth - 1, y2, kBoxTwoToneDown);
  port.DrawBox(knob_x, knob_top, knob_x + kKnobWidth - 1, knob_top + kKnobHeight - 1,
               focused ? kBoxRaisedFill11 : kBoxRaised);
}

void KnobSlider::DrawScaleRow(int32_t x, int32_t y) {
  const int32_t stripe_row = (y - y1) % kStripePeriod;
  if (stripe_row >= kStripeRows) return;
  int32_t colour = kBottomBandColour;
  if (y < upper_band_edge) {
    colour = kTopBandColour;
  } else if (y < lower_band_edge) {
    colour = kMiddleBandColour;
  }
  port.SetColour(kSlotPen, colour + stripe_row);
  port.DrawHLineNoClip(x, y, track_x - 1);
  // Mirrors the left row's length: with x = 10 and track_x = 40 the left part covers 10 to 39 and
  // the right part 46 to 75, 30 pixels each.
  port.DrawHLineNoClip(track_x + kTrackWidth, y, 2 * track_x - x + 5);
}
