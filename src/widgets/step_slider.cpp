/*
 * Shows a value as a thumb on a track of ticks and moves it by keys. `Layout` derives the step,
 * its pixels and the track's edges from the range and the width, and `PlaceThumb` builds on them,
 * so it runs second. Left and Right go one step, Up and Down jump to the least and the greatest
 * value, and each returns true when the value could not move.
 */
#include "widgets/step_slider.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "graphics/builtin_images.h"

namespace {

// Drawn ticks closer than this are thinned out.
constexpr int32_t kTickGap = 7;
constexpr int32_t kLargestStep = 32767;

}  // namespace

StepSlider::StepSlider(Point pos, uint32_t size, const GraphicsPort& port, uint8_t show_caption)
    : KeyedControl(pos, size, port), show_caption(show_caption) {
  // Without a caption its size counts as 0, so the track, which Draw places below the text height,
  // moves up.
  if (!show_caption) {
    text_width = 0;
    text_height = 0;
  }
  Layout();
  PlaceThumb();
}

void StepSlider::Layout() {
  const int32_t range = max_value - min_value;
  const int32_t available = std::max(width - thumb_width, 1);
  // The smallest step from the current one that gives every step a pixel;
  // a range below one step (or none) is one tick over the whole width.
  int32_t s = std::max<int32_t>(step, 1);
  int32_t ticks = 1;
  int32_t pixels = available;
  // A range of 1000 over 200 pixels raises a step of 1 to 5: 200 ticks of one pixel. The loop ends
  // because the largest step makes one tick and at least one pixel is available.
  for (;;) {
    ticks = s >= kLargestStep ? 1 : std::max(range / s, 1);
    pixels = available / ticks;
    if (pixels >= 1) break;
    ++s;
  }
  // The raised step replaces the one asked for: the keys move by it too, and a later `Layout`
  // starts from it, so a smaller range does not bring the old one back.
  step = static_cast<int16_t>(s);
  step_pixels = static_cast<int16_t>(pixels);
  int32_t spacing = pixels;
  // 40 ticks at 2 pixels become 20 at 4 and then 10 at 8, over the same 80 pixels. An odd count
  // stops the halving, as it would no longer end on the last tick.
  while (spacing < kTickGap && ticks % 2 == 0) {
    spacing *= 2;
    ticks /= 2;
  }
  tick_spacing = static_cast<int16_t>(spacing);
  track_left = static_cast<int16_t>(x1 + (width - 1) / 2 - spacing * ticks / 2 - 2);
  track_right = static_cast<int16_t>(track_left + spacing * ticks);
}

void StepSlider::PlaceThumb() {
  // Multiplied before dividing, so a value between steps lands between ticks: 25 above the
  // minimum, with steps of 10 at 4 pixels, gives 10. The 2 undoes the one taken off `track_left`.
  thumb_x = static_cast<int16_t>((value - min_value) * step_pixels / step - thumb_width / 2 + track_left + 2);
}

void StepSlider::SetValue(int16_t v) {
  value = v;
  PlaceThumb();
}

void StepSlider::SetStep(int16_t s) {
  step = s;
  Layout();
  PlaceThumb();
}

void StepSlider::SetRange(int16_t lo, int16_t hi) {
  min_value = lo;
  max_value = hi;
  Layout();
  PlaceThumb();
}

bool StepSlider::OnKeyLeft(uint8_t pressed) {
  if (!pressed) return false;
  // A step that would pass the minimum is refused, not shortened: at 3, with a minimum of 0 and
  // steps of 5, the value stays. Up still reaches the minimum.
  if (value < min_value + step) return true;
  SetValue(static_cast<int16_t>(value - step));
  return false;
}

bool StepSlider::OnKeyRight(uint8_t pressed) {
  if (!pressed) return false;
  if (value > max_value - step) return true;
  SetValue(static_cast<int16_t>(value + step));
  return false;
}

bool StepSlider::OnKeyDown(uint8_t pressed) {
  if (!pressed) return false;
  if (value == max_value) return true;
  SetValue(max_value);
  return false;
}

bool StepSlider::OnKeyUp(uint8_t pressed) {
  if (!pressed) return false;
  if (value == min_value) return true;
  SetValue(min_value);
  return false;
}

uint8_t StepSlider::SetEditing(uint8_t on) {
  saved_value = value;
  return KeyedControl::SetEditing(on);
}

void StepSlider::CancelEdit() {
  // Not done through SetEditing, which would overwrite `saved_value` before it is put back.
  editing = 0;
  SetValue(saved_value);
}

void StepSlider::Draw(uint8_t active) {
  if (!visible) return;
  const int32_t track_y = thumb_height / 2 + text_height + y1 + 3;
  // In a slider too low for its track the caption's text is left out as well, while its focus box
  // is still drawn.
  const bool track_shown = track_y + 2 < y2;
  if (show_caption) {
    const int32_t caption_x = x1 + (width - text_width) / 2;
    uint32_t flags = TextFlags();
    if (focused && focus_frame) {
      const FocusLook look = Look(active);
      port.DrawBox(caption_x - 2, y1, x1 + text_width + (width - text_width) / 2 + 1, y1 + text_height + 3,
                   look.box_style);
      flags |= look.text_flags;
    }
    if (track_shown) {
      port.SetFont(font);
      port.DrawText(caption_x, y1 + 2, caption, flags);
    }
  }
  if (!track_shown) return;
  port.DrawBox(x1, track_y - 3, x2, track_y + 2, kBoxTwoToneAcross);
  const bool moving = active && focused && editing;
  port.DrawImage(thumb_x, y1 + text_height + 4, moving ? kImageSliderThumbEditing : kImageSliderThumb, false, false);
  const int32_t tick_y = y2 - 3;
  // Still too close after thinning, as with 33 ticks at 3 pixels: only the ends and the middle are
  // marked.
  if (tick_spacing < kTickGap) {
    for (int32_t x : {int32_t{track_left}, track_left + (track_right - track_left) / 2, int32_t{track_right}}) {
      port.DrawImage(x, tick_y, kImageSliderTick, false, false);
    }
    return;
  }
  // `track_right` lies a whole number of spacings from `track_left`, so the last tick falls
  // exactly on it.
  for (int32_t x = track_left; x <= track_right; x += tick_spacing) {
    port.DrawImage(x, tick_y, kImageSliderTick, false, false);
  }
}
