/*
 * Steps a number with Up and Down and draws the two buttons beside a separate display. A press
 * marks its button as held, takes a step size from HeldStep and goes to the plain or the compass
 * stepping; a release clears the held state and the acceleration. The step methods return true
 * when the value could not move. The value is not copied into the display here; the owner does
 * that.
 */
#include "widgets/value_box.h"

#include "graphics/box_draw.h"
#include "graphics/shape_draw.h"
#include "graphics/text_api.h"

namespace {

constexpr int32_t kButtonWidth = 17;  // the button column x1 .. x1 + 16
constexpr int32_t kDisplayOffset = 21;
constexpr int32_t kCaptionFont = 12;
constexpr int32_t kButtonFillColour = 7;
constexpr int32_t kDefaultFillColour = 6;
constexpr int64_t kFullCircle = 360;

Point At(int32_t x, int32_t y) { return Point{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

}  // namespace

ValueBox::ValueBox(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_row)
    : KeyedControl(pos, size, port), caption_row(caption_row) {
  int32_t top = y1;
  if (caption_row) {
    TextSize caption_size;
    MeasureText(&kCaptionFont, caption, &caption_size);
    top += caption_size.height;
  }
  // Starts 21 pixels in, clear of the 17-pixel button column, and below the caption's measured
  // height.
  display = MakeRef<NumberEdit>(At(x1 + kDisplayOffset, top),
                                PackSize(static_cast<uint32_t>(x2 - x1 - kDisplayOffset),
                                         static_cast<uint32_t>(y2 - top + 1)),
                                port, uint8_t{0});
}

// A reversed range changes the stepping only together with angle_mode. The current value is not
// clamped to the new ends.
void ValueBox::SetRange(int32_t lo, int32_t hi, uint8_t wrap_around) {
  min_value = lo;
  max_value = hi;
  reversed = lo > hi ? 1 : 0;
  wrap = wrap_around;
}

uint8_t ValueBox::SetEditing(uint8_t on) {
  // Saved on leaving edit mode as well as on entering, so CancelEdit goes back to the value at the
  // last SetEditing call.
  saved_value = value;
  return KeyedControl::SetEditing(on);
}

void ValueBox::CancelEdit() {
  editing = 0;
  value = saved_value;
}

// Once repeats has reached kPlainRepeats, each further press adds one to accel, up to kMaxAccel.
// Step 5 with accel 2 moves by 7.
int64_t ValueBox::HeldStep(uint16_t& repeats) {
  if (repeats < kPlainRepeats) {
    ++repeats;
  } else if (accel < kMaxAccel) {
    ++accel;
  }
  return int64_t{step} + accel;
}

bool ValueBox::OnKeyDown(uint8_t pressed) {
  if (!pressed) {
    down_held = 0;
    down_repeats = 0;
    accel = 0;
    return false;
  }
  down_held = 1;
  const int64_t d = HeldStep(down_repeats);
  return reversed && angle_mode ? CompassDown(d) : StepDown(d);
}

bool ValueBox::OnKeyUp(uint8_t pressed) {
  if (!pressed) {
    up_held = 0;
    up_repeats = 0;
    accel = 0;
    return false;
  }
  up_held = 1;
  const int64_t d = HeldStep(up_repeats);
  return reversed && angle_mode ? CompassUp(d) : StepUp(d);
}

// In 64 bits: the ends plus or minus a step may pass the i32 limits.
bool ValueBox::StepDown(int64_t d) {
  // A step that would pass the minimum stops on it first, and only the next press wraps. In 0..500
  // with step 5, 3 goes to 0 and then to 500, or returns true without wrap.
  if (value >= min_value + d) {
    value = static_cast<int32_t>(value - d);
  } else if (value > min_value) {
    value = min_value;
  } else if (wrap) {
    value = max_value;
  } else {
    return true;
  }
  return false;
}

bool ValueBox::StepUp(int64_t d) {
  if (value <= max_value - d) {
    value = static_cast<int32_t>(value + d);
  } else if (value < max_value) {
    value = max_value;
  } else if (wrap) {
    value = min_value;
  } else {
    return true;
  }
  return false;
}

// The range runs from the minimum up through 360 and on from 0 to the
// maximum; the value does not stop at the ends.
bool ValueBox::CompassDown(int64_t d) {
  // For the sector 300 to 60 and a step of 5: 20 goes to 15, 3 passes zero to 358, 358 goes to
  // 353, and 302, less than a step above the minimum, jumps to 60 or returns true without wrap.
  if (value <= max_value && value >= d) {
    value = static_cast<int32_t>(value - d);
  } else if (value < d) {
    value = static_cast<int32_t>(value - d + kFullCircle);
  } else if (value < min_value + d || value > kFullCircle) {
    if (!wrap) return true;
    value = max_value;
  } else {
    value = static_cast<int32_t>(value - d);
  }
  return false;
}

bool ValueBox::CompassUp(int64_t d) {
  // The same sector upwards: 358 goes to 3, and 57 jumps to 300 or returns true without wrap. 355
  // gives 360, not 0, so both can occur as values.
  if (value >= min_value && value <= kFullCircle - d) {
    value = static_cast<int32_t>(value + d);
  } else if (value > kFullCircle - d) {
    value = static_cast<int32_t>(value + d - kFullCircle);
  } else if (value > max_value - d || value < 0) {
    if (!wrap) return true;
    value = min_value;
  } else {
    value = static_cast<int32_t>(value + d);
  }
  return false;
}

void ValueBox::DrawButton(int32_t top, int32_t bottom, bool held, int32_t apex_y, int32_t base_y) {
  port.DrawBox(x1, top, x1 + kButtonWidth - 1, bottom, held ? kBoxSunkenEmpty : kBoxRaisedEmpty);
  port.SetColour(kSlotFill, kButtonFillColour);
  // The tip is at x1 + 8, midway between the base corners at x1 + 4 and x1 + 12. A tip above the
  // base points up, one below it points down.
  const Point triangle[3] = {At((x1 + x1 + kButtonWidth - 1) / 2, apex_y), At(x1 + 4, base_y), At(x1 + 12, base_y)};
  port.DrawPolygon(triangle, kTriangleFilled, 0, 0, nullptr);
  port.SetColour(kSlotFill, kDefaultFillColour);
}

void ValueBox::Draw(uint8_t active) {
  if (!visible) return;
  int32_t top = y1;
  if (caption_row) {
    top = y1 + text_height + 3;
    uint32_t flags = TextFlags();
    if (focused && focus_frame) {
      const FocusLook look = Look(active);
      port.DrawBox(x1, y1, x2, top, look.box_style);
      flags |= look.text_flags;
    }
    port.SetFont(font);
    port.DrawText(x1 + 2, y1 + 2, caption, flags);
  }
  const int32_t buttons_top = caption_row ? top + 2 : y1;
  // Both buttons include this row, so their frames share one line.
  const int32_t middle = (buttons_top + y2) / 2;
  DrawButton(buttons_top, middle, up_held, buttons_top + 4, middle - 4);
  DrawButton(middle, y2, down_held, y2 - 4, middle + 4);
  if (display) display->Draw(0);
}
