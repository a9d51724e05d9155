#pragma once
// A value between a minimum and a maximum shown as a bar in a bevelled well,
// with an optional caption above or below and, inside the bar, the value and
// a unit text. Three looks (a plain fill, a row of LED blocks, a thumb on a
// tick track), three directions, and two warning bands: above `lower_mark`
// the bar turns logical colour 11, above `upper_mark` colour 43.
//
// A passive widget: pages build it from a descriptor, the progress banner
// and the data overlays' bar gauges make it directly and set its fields.

#include <cstdint>

#include "foundation/string.h"
#include "graphics/geometry.h"
#include "widgets/widget.h"

class ProgressBar : public Widget {
 public:
  enum BarStyle : uint32_t { kFillBar = 0, kLedBar = 1, kSliderBar = 2 };
  enum Orientation : uint32_t { kLeftToRight = 0, kBottomToTop = 1, kTopToBottom = 2 };

  ProgressBar(Point pos, uint32_t size, const GraphicsPort& port);

  WidgetKind GetKind() const override { return kKindProgressBar; }
  // The caption, the frame and the well, and the bar in its look. A caption
  // wider than the bar widens the widget for good. Leaves the clip rectangle
  // set to the widget.
  void Draw(uint8_t active) override;
  // Moves the bar to `pos` (same size), clips to it and draws it.
  void DrawAt(uint8_t active, const Point* pos);

  // Any other style draws the frame and no bar.
  void SetBarStyle(uint32_t new_style) { bar_style = new_style; }
  // The limits stay apart: a minimum at or above the maximum becomes
  // maximum - 1, a maximum at or below the minimum minimum + 1. They do not
  // move the value: set the limits first.
  void SetMin(int32_t v);
  void SetMax(int32_t v);
  // Clamped to the limits; sets `percent` (truncated).
  void SetValue(int32_t v);
  // Mark 0 (lower) or 1 (upper) in percent, kept apart from the other one;
  // returns the mark stored (0 for another `which`, which stores nothing).
  int32_t SetThreshold(uint32_t which, int16_t mark);

  // The colour of a part of the bar at p percent, by the bands.
  int32_t BandColour(int32_t p) const;

  Rect bar;                    // where the bar is painted; set by every Draw
  int16_t caption_space = 0;   // rows the caption takes; set by every Draw
  uint8_t lower_band_on = 0;   // colour 11 above lower_mark, up to upper_mark
  uint8_t upper_band_on = 0;   // colour 43 above upper_mark
  int16_t lower_mark = 100;
  int16_t upper_mark = 100;
  uint16_t percent = 0;
  int32_t value = 0;
  int32_t minimum = 0;
  int32_t maximum = 100;
  uint32_t bar_style = kFillBar;
  uint32_t caption_below = 0;  // non-zero: the caption under the bar
  String unit_text{"%"};
  uint8_t show_value = 1;      // the value text (only with a caption)
  uint8_t outline_caption = 0;
  uint32_t orientation = kLeftToRight;  // any other value is left to right
  uint32_t bar_colour = 10;
  uint32_t well_colour = 1;
  int16_t led_count = 20;

 private:
  int32_t Length() const;
  int32_t FilledLength() const;
  bool ShowsValueText() const { return show_value && !caption.IsEmpty(); }
  // A box of style 0 in a logical colour, cut to the screen.
  void FillBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour);
  // The stretch from offset a to b along the bar's direction.
  void FillStretch(int32_t a, int32_t b, int32_t colour);
  void PaintFill();
  void PaintLeds();
  void PaintSlider();
  void DrawValueText(int32_t x, int32_t y);
  uint32_t Direction() const { return orientation <= kTopToBottom ? orientation : kLeftToRight; }
};
