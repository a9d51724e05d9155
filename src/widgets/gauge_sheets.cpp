/*
 * Each sheet clears the port through `StartWidgetSheet`, then builds its widgets one at a time at
 * fixed coordinates and draws them straight away. Dials go through `MakeDial`, get their needles
 * from `SetValue` and are copied by `DrawAt`; bars go through `MakeBar` and `DrawClipped`. A
 * widget that cannot be made ends the sheet early, leaving whatever was drawn before it. The
 * sheets share only the port, whose colour slots are set just before the plain boxes that use
 * them.
 */
#include "widgets/gauge_sheets.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "widgets/gauge_element.h"
#include "widgets/progress_bar.h"
#include "widgets/sheet_widgets.h"

namespace {

// Four cells of 120 fill the 480 pixels across, and a dial of 116 leaves a margin of 2 on every
// side of its cell.
constexpr int kCell = 120;
constexpr int kDial = 116;
// Small bold figures: the widget's default font crowds a dial this small.
constexpr int32_t kDialFont = 9;
constexpr int32_t kLargeDialFont = 10;

// The font is chosen before `SetStyle`, because that call already prepares the dial with its
// labels and caption. The shorter side decides the size: the 140 pixel dials get the large font,
// those of 116, 110, 100 and 92 the small one. The result is null when the widget cannot be made,
// so callers test it.
RefPtr<GaugeElement> MakeDial(GraphicsPort& port, int w, int h, const GaugeStyle& style) {
  RefPtr<GaugeElement> dial = MakeRef<GaugeElement>(PackSize(w, h), port);
  if (!dial) return dial;
  dial->SetFont(std::min(w, h) >= 140 ? kLargeDialFont : kDialFont);
  dial->SetStyle(style);
  return dial;
}

// Share 0 is the minimum and 1 the maximum, so 0.55 of a 10 to 20 scale is 15.5. Shares above 1
// are let through, for `SetValue` to clamp. The subtraction is done in 32 bits, so the range must
// fit an int32.
float AtShare(const GaugeStyle& style, double share) {
  return static_cast<float>(style.min_value + (style.max_value - style.min_value) * share);
}

void DrawDefaultDials(GraphicsPort& port, double share) {
  StartWidgetSheet(port);
  for (uint32_t kind = 0; kind < kGaugeDefaultKinds; ++kind) {
    const GaugeStyle style = GaugeStyle::CreateFromDefaults(kind);
    RefPtr<GaugeElement> dial = MakeDial(port, kDial, kDial, style);
    if (!dial) return;
    // All three needles are set for every kind, though only the tachometer shows needles 1 and 2.
    // At share 1.2 on its 0 to 12000 scale they are given 14400, 7200 and 3600, so the first
    // stands at the maximum and the others stay apart.
    dial->SetValue(AtShare(style, share), 0);
    dial->SetValue(AtShare(style, share * 0.5), 1);
    dial->SetValue(AtShare(style, share * 0.25), 2);
    // Kinds run left to right in rows of four: kind 6 is in column 2 of row 1, at (242, 122).
    const Point at{static_cast<int16_t>(2 + kCell * (kind % 4)), static_cast<int16_t>(2 + kCell * (kind / 4))};
    dial->DrawAt(1, &at);
  }
}

// An arc-only dial at (x, y) with its drawn rectangle framed.
void DrawArcDial(GraphicsPort& port, int x, int y, int w, int h, GaugeStyle style, double share) {
  // The style is passed by value, so the caller's copy keeps its own `full_dial`.
  style.full_dial = 0;
  RefPtr<GaugeElement> dial = MakeDial(port, w, h, style);
  if (!dial) return;
  dial->SetValue(AtShare(style, share), 0);
  Rect drawn;
  dial->GetDrawnRect(&drawn);
  port.SetColour(kSlotPen, 2);
  // `DrawAt` moves the corner of the drawn rectangle to (x, y), so only its extent counts here.
  // With x = 8 and a rectangle from 20 to 100 the frame runs from 7 to 89, one pixel outside on
  // both sides.
  port.DrawBox(x - 1, y - 1, x + drawn.x2 - drawn.x1 + 1, y + drawn.y2 - drawn.y1 + 1, kBoxFrame);
  const Point at{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  dial->DrawAt(1, &at);
}

RefPtr<ProgressBar> MakeBar(GraphicsPort& port, int x, int y, int w, int h, uint32_t look, uint32_t orientation,
                            const char* caption, int32_t value) {
  RefPtr<ProgressBar> bar = Place<ProgressBar>(port, x, y, w, h);
  if (!bar) return bar;
  if (caption) Caption(*bar, caption);
  bar->SetBarStyle(look);
  bar->orientation = orientation;
  bar->well_colour = 3;  // light grey: the lower band is white
  // With limits at 50 and 80 the sheet's values 40, 65 and 90 fall below both, between them and
  // above both.
  bar->SetThreshold(0, 50);
  bar->SetThreshold(1, 80);
  bar->lower_band_on = 1;
  bar->upper_band_on = 1;
  bar->SetValue(value);
  return bar;
}

}  // namespace

void DrawGaugeSheetLow(GraphicsPort& port) { DrawDefaultDials(port, 0.1); }

void DrawGaugeSheetMiddle(GraphicsPort& port) { DrawDefaultDials(port, 0.55); }

void DrawGaugeSheetHigh(GraphicsPort& port) { DrawDefaultDials(port, 1.2); }

void DrawGaugeStyleSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  // Arc-only: a half arc on the right, a quarter, the voltmeter's top arc
  // and a counter-clockwise scale, each with its drawn rectangle framed.
  GaugeStyle half = GaugeStyle::CreateFromDefaults(0);
  half.start_angle = 0;
  half.end_angle = 180;
  half.caption = String("Half");
  // The arc takes the right half, so the caption goes into the empty left one.
  half.caption_position = 3;
  DrawArcDial(port, 8, 8, 110, 110, half, 0.3);
  GaugeStyle quarter = GaugeStyle::CreateFromDefaults(9);
  quarter.start_angle = 270;
  quarter.end_angle = 360;
  // Any position beyond 3 means the centre.
  quarter.caption_position = 4;
  DrawArcDial(port, 130, 8, 110, 110, quarter, 0.6);
  DrawArcDial(port, 250, 8, 110, 110, GaugeStyle::CreateFromDefaults(4), 0.8);
  GaugeStyle backwards = GaugeStyle::CreateFromDefaults(12);
  // Kind 12 is the layout with `reverse` 1. Doubling its major step from 10 leaves six labels, 0
  // to 100, instead of eleven on this small dial.
  backwards.major_step = 20;
  DrawArcDial(port, 370, 8, 100, 100, backwards, 0.4);

  // The five needle shapes.
  for (int32_t shape = 0; shape < GaugeStyle::kNeedleStyles; ++shape) {
    GaugeStyle style = GaugeStyle::CreateFromDefaults(0);
    style.needle_style = shape;
    style.caption = String("Needle ");
    style.caption.AppendInt(shape);
    RefPtr<GaugeElement> dial = MakeDial(port, 92, 92, style);
    if (!dial) return;
    dial->SetValue(AtShare(style, 0.3), 0);
    // Five dials of 92 with gaps of 3 end at x = 475, inside the sheet. The cast is needed because
    // braces refuse to narrow an int that is not constant.
    const Point at{static_cast<int16_t>(4 + 95 * shape), 170};
    dial->DrawAt(1, &at);
  }

  // A digital face, colour set 0, and a transparent face over a pattern.
  GaugeStyle digital = GaugeStyle::CreateFromDefaults(8);
  digital.face_style = 1;
  RefPtr<GaugeElement> digital_dial = MakeDial(port, 140, 140, digital);
  GaugeStyle dark = GaugeStyle::CreateFromDefaults(5);
  dark.colour_set = 0;
  RefPtr<GaugeElement> dark_dial = MakeDial(port, 140, 140, dark);
  RefPtr<GaugeElement> compass = MakeDial(port, 140, 140, GaugeStyle::CreateFromDefaults(3));
  // All three are checked before the first is drawn, so the bottom row is either complete or
  // absent.
  if (!digital_dial || !dark_dial || !compass) return;
  const Point digital_at{8, 300};
  digital_dial->DrawAt(1, &digital_at);
  dark_dial->SetValue(AtShare(dark, 0.7), 0);
  const Point dark_at{170, 300};
  dark_dial->DrawAt(1, &dark_at);
  port.SetColour(kSlotFill, 4);
  // The stripes must be down before the compass is copied over them, or nothing would show through
  // its transparent face. They are 10 pixels high, 20 apart and as wide as the dial.
  for (int y = 300; y < 440; y += 20) port.DrawBox(330, y, 469, y + 9, kBoxFill);
  // This scale runs 0 to 360 from straight up, so the value is also the angle.
  compass->SetValue(135, 0);
  const Point compass_at{330, 300};
  compass->DrawAt(1, &compass_at);
}

void DrawProgressBarSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  const char* looks[3] = {"Fill", "LED", "Slider"};
  const int32_t values[3] = {90, 65, 40};
  for (uint32_t look = 0; look < 3; ++look) {
    const int y = 8 + 62 * static_cast<int>(look);
    RefPtr<ProgressBar> across = MakeBar(port, 8, y, 220, 56, look, ProgressBar::kLeftToRight, looks[look],
                                         values[look]);
    // The values are taken in reverse order, so the first row shows 90 beside 40 and the last 40
    // beside 90.
    RefPtr<ProgressBar> plain = MakeBar(port, 240, y, 232, 40, look, ProgressBar::kLeftToRight, nullptr,
                                        values[2 - look]);
    if (!across || !plain) return;
    DrawClipped(*across, 1);
    DrawClipped(*plain, 1);
    for (uint32_t up = 0; up < 2; ++up) {
      // `up` counts the two tall bars of a look: 0 grows upwards, 1 grows downwards and has its
      // caption below.
      const uint32_t orientation = up == 0 ? ProgressBar::kBottomToTop : ProgressBar::kTopToBottom;
      const int x = 8 + 160 * static_cast<int>(look) + 78 * static_cast<int>(up);
      RefPtr<ProgressBar> tall = MakeBar(port, x, 200, 72, 272, look, orientation, looks[look], values[look]);
      if (!tall) return;
      tall->caption_below = up;
      DrawClipped(*tall, 1);
    }
  }
}
