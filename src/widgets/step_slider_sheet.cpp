/*
 * Draws one fixed set of sample sliders and value boxes twice, side by side; the two columns
 * differ only in the active flag passed to the drawing. Each sample is placed, filled through the
 * widget's setters and drawn before the next one is made. A running y stacks the samples, so a new
 * sample or height shifts what follows it in both columns.
 */
#include "widgets/step_slider_sheet.h"

#include "widgets/sheet_widgets.h"
#include "widgets/step_slider.h"
#include "widgets/value_box.h"

namespace {

constexpr int kColumnX[2] = {8, 248};
constexpr uint8_t kColumnActive[2] = {1, 0};
constexpr int kColumnWidth = 224;
constexpr int kSliderHeight = 48;
constexpr int kGap = 6;

struct SliderSample {
  const char* caption;  // null: no caption
  int16_t min, max, step, value;
  uint8_t focused, editing;
};

// 0..1024 by 102: every tick; 0..20 by 1: ticks thinned to every second;
// 0..999: the step rises to 5 and the odd count of 199 one-pixel steps
// shows only three ticks.
constexpr SliderSample kSliders[] = {
    {"Gain 0..1024, at 0", 0, 1024, 102, 0, 1, 1},
    {"Range 0..20, at 20", 0, 20, 1, 20, 1, 0},
    {"Fine 0..999, middle", 0, 999, 1, 500, 0, 0},
    {"Offset -300..300", -300, 300, 1, -120, 0, 0},
    {nullptr, 0, 15, 1, 9, 0, 0},
};

struct ValueBoxSample {
  const char* caption;  // null: no caption row
  int32_t min, max, step, value;
  uint8_t angle_mode, up_held, down_held, focused, editing;
};

// The heading range is reversed, 300 to 60: with angle mode on it is the sector through 360, which
// holds 358.
constexpr ValueBoxSample kValueBoxes[] = {
    {"Depth alarm", 0, 500, 5, 35, 0, 1, 0, 1, 1},
    {"Heading sector", 300, 60, 5, 358, 1, 0, 1, 1, 0},
    {nullptr, 0, 10, 1, 7, 0, 0, 0, 0, 0},
};

}  // namespace

void DrawSliderAndValueBoxSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  for (int column = 0; column < 2; ++column) {
    const int x = kColumnX[column];
    // Five sliders of 54 pixels, two boxes of 62 and one of 38, gaps included, bring y from 4 to
    // 436.
    int y = 4;
    for (const SliderSample& s : kSliders) {
      RefPtr<StepSlider> slider =
          Place<StepSlider>(port, x, y, kColumnWidth, kSliderHeight, static_cast<uint8_t>(s.caption != nullptr));
      // A failed placement ends the whole sheet and leaves what was drawn so far.
      if (!slider) return;
      if (s.caption) Caption(*slider, s.caption);
      slider->SetRange(s.min, s.max);
      slider->SetStep(s.step);
      slider->SetValue(s.value);
      slider->focused = s.focused;
      // Comes after SetValue, because entering edit mode keeps the current value for CancelEdit.
      slider->SetEditing(s.editing);
      DrawClipped(*slider, kColumnActive[column]);
      y += kSliderHeight + kGap;
    }
    for (const ValueBoxSample& v : kValueBoxes) {
      const int height = v.caption ? 56 : 32;
      RefPtr<ValueBox> box = Place<ValueBox>(port, x, y, kColumnWidth / 2, height, static_cast<uint8_t>(v.caption != nullptr));
      // The display is a separate object that can be null, and it is used directly below.
      if (!box || !box->display) return;
      if (v.caption) Caption(*box, v.caption);
      box->SetRange(v.min, v.max, 1);
      box->SetStep(v.step);
      box->SetAngleMode(v.angle_mode);
      box->SetValue(v.value);
      box->up_held = v.up_held;
      box->down_held = v.down_held;
      box->focused = v.focused;
      box->SetEditing(v.editing);
      // The page's part: the value copied into the display.
      box->display->SetRange(0, 999, 0, 0);
      box->display->SetValue(box->GetValue());
      DrawClipped(*box, kColumnActive[column]);
      y += height + kGap;
    }
  }
}
