/*
 * Turns a value between two limits into a percentage and paints it as a plain fill, a row of
 * blocks or a sliding thumb. SetValue stores both numbers: the painters take lengths and colours
 * from `percent` and use `value` only for the text. Draw works from the outside in, through
 * caption, frame and well, to `bar`, the rectangle in which the painters measure. Marks and limits
 * are only stored by their setters, so they show at the next Draw.
 */
#include "widgets/progress_bar.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "graphics/text_draw.h"
#include "widgets/rect_clip.h"

namespace {

constexpr int32_t kLowerBandColour = 11;
constexpr int32_t kUpperBandColour = 43;
constexpr int32_t kFrameFill = 6;
constexpr int32_t kValueTextColour = 7;
constexpr int32_t kValueHaloColour = 8;
constexpr uint32_t kValueTextFlags = kTextHalo | kTextCapMiddle | kTextCentreX;
constexpr int32_t kLedGap = 3;
constexpr int32_t kSliderTicks = 10;
constexpr int32_t kTickLength = 6;
constexpr int32_t kPlainThumb = 10;

}  // namespace

ProgressBar::ProgressBar(Point pos, uint32_t size, const GraphicsPort& port) : Widget(pos, size, port) {}

void ProgressBar::SetMin(int32_t v) { minimum = v >= maximum ? maximum - 1 : v; }

void ProgressBar::SetMax(int32_t v) { maximum = v <= minimum ? minimum + 1 : v; }

void ProgressBar::SetValue(int32_t v) {
  value = std::clamp(v, minimum, maximum);
  // Worked in double because the limits may lie further apart than an int32_t can hold. The
  // setters keep the maximum above the minimum, so the divisor is not 0. The cast cuts: 2 in 0..3
  // gives 66.
  const double share = (static_cast<double>(value) - minimum) / (static_cast<double>(maximum) - minimum);
  percent = static_cast<uint16_t>(share * 100.0);
}

// Each mark limits the other, so the order of calls counts. From the initial 100 and 100, lower 60
// and then upper 80 are stored as given; upper 80 first would become 101.
int32_t ProgressBar::SetThreshold(uint32_t which, int16_t mark) {
  if (which == 0) {
    lower_mark = mark >= upper_mark ? static_cast<int16_t>(upper_mark - 1) : mark;
    return lower_mark;
  }
  if (which == 1) {
    upper_mark = mark <= lower_mark ? static_cast<int16_t>(lower_mark + 1) : mark;
    return upper_mark;
  }
  return 0;
}

// A mark still belongs to the part below it: with marks 60 and 80 and both bands on, 60 has the
// bar's colour, 61 and 80 the lower band's, 81 the upper band's.
int32_t ProgressBar::BandColour(int32_t p) const {
  if (upper_band_on && p > upper_mark) return kUpperBandColour;
  if (lower_band_on && lower_mark < p && p <= upper_mark) return kLowerBandColour;
  return static_cast<int32_t>(bar_colour);
}

void ProgressBar::DrawAt(uint8_t active, const Point* pos) {
  if (!pos) return;
  const Rect clip{pos->x, pos->y, static_cast<int16_t>(pos->x + width), static_cast<int16_t>(pos->y + height)};
  // Draw sets its own clip only after the caption, so this is the one in force while the caption
  // is drawn.
  port.SetClipRect(&clip);
  SetRect(*pos, Point{static_cast<int16_t>(pos->x + width - 1), static_cast<int16_t>(pos->y + height - 1)});
  Draw(active);
}

void ProgressBar::Draw(uint8_t) {
  if (!visible) return;
  caption_space = 0;
  if (!caption.IsEmpty()) {
    port.SetFont(font);
    if (text_width > static_cast<int32_t>(width)) {
      width = static_cast<uint16_t>(text_width);
      x2 = static_cast<int16_t>(x1 + width - 1);
    }
    uint32_t flags = caption_below ? (kTextBaseline | kTextCentreX) : (kTextCapTop | kTextCentreX);
    if (outline_caption) flags |= kTextHalo;
    if (!enabled) flags |= kDisabledTextFlag;
    if (caption_below) {
      port.DrawText(x2 - width / 2, y2, caption, flags);
    } else {
      port.DrawText(x1 + width / 2, y1, caption, flags);
    }
    caption_space = static_cast<int16_t>(text_height + 2);
  }
  Rect area{x1, y1, x2, y2};
  if (caption_below) {
    area.y2 = static_cast<int16_t>(area.y2 - caption_space);
  } else {
    area.y1 = static_cast<int16_t>(area.y1 + caption_space);
  }
  Rect clip{x1, y1, static_cast<int16_t>(x2 - 1), static_cast<int16_t>(y2 - 1)};
  ClipRect(&clip, kScreenMin, kScreenMax);
  port.SetClipRect(&clip);

  port.SetColour(kSlotFill, kFrameFill);
  // Frame, well and bar are inset by 2, 7 and 9 pixels: an area from x 0 to 99 has them at 2..97,
  // 7..92 and 9..90.
  Rect frame{static_cast<int16_t>(area.x1 + 2), static_cast<int16_t>(area.y1 + 2), static_cast<int16_t>(area.x2 - 2),
             static_cast<int16_t>(area.y2 - 2)};
  if (ClipRect(&frame, kScreenMin, kScreenMax)) port.DrawRectBox(&frame, kBoxRaised);
  port.SetColour(kSlotFill, static_cast<int32_t>(well_colour));
  Rect well{static_cast<int16_t>(area.x1 + 7), static_cast<int16_t>(area.y1 + 7), static_cast<int16_t>(area.x2 - 7),
            static_cast<int16_t>(area.y2 - 7)};
  if (ClipRect(&well, kScreenMin, kScreenMax)) port.DrawRectBox(&well, kBoxSunken);
  // Not cut to the screen, unlike frame and well, because the painters scale percentages by its
  // full length.
  bar = Rect{static_cast<int16_t>(area.x1 + 9), static_cast<int16_t>(area.y1 + 9), static_cast<int16_t>(area.x2 - 9),
             static_cast<int16_t>(area.y2 - 9)};

  switch (bar_style) {
    case kFillBar:
      PaintFill();
      break;
    case kLedBar:
      PaintLeds();
      break;
    case kSliderBar:
      PaintSlider();
      break;
    default:
      break;
  }
  port.SetColour(kSlotFill, kFrameFill);
  port.SetColour(kSlotHalo, kValueHaloColour);
}

int32_t ProgressBar::Length() const { return Direction() == kLeftToRight ? bar.x2 - bar.x1 : bar.y2 - bar.y1; }

int32_t ProgressBar::FilledLength() const {
  return percent > 100 ? Length() : Length() * static_cast<int32_t>(percent) / 100;
}

void ProgressBar::FillBox(int32_t bx1, int32_t by1, int32_t bx2, int32_t by2, int32_t colour) {
  // Plain casts would wrap, 40000 to -25536 for example, and move an edge to the opposite side.
  auto edge = [](int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); };
  Rect box{edge(bx1), edge(by1), edge(bx2), edge(by2)};
  if (!ClipRect(&box, kScreenMin, kScreenMax)) return;
  port.SetColour(kSlotFill, colour);
  port.DrawRectBox(&box, kBoxFill);
}

void ProgressBar::FillStretch(int32_t a, int32_t b, int32_t colour) {
  switch (Direction()) {
    case kBottomToTop:
      // Offsets grow upwards while y grows downwards, so the far end b gives the top: with bar.y2
      // at 90, the stretch 0 to 40 runs from y 50 to 90.
      FillBox(bar.x1, bar.y2 - b, bar.x2, bar.y2 - a, colour);
      break;
    case kTopToBottom:
      FillBox(bar.x1, bar.y1 + a, bar.x2, bar.y1 + b, colour);
      break;
    default:
      FillBox(bar.x1 + a, bar.y1, bar.x1 + b, bar.y2, colour);
      break;
  }
}

void ProgressBar::DrawValueText(int32_t x, int32_t y) {
  if (!ShowsValueText()) return;
  // Writes the value, not the percentage: 50 in 0..200 fills a quarter of the bar but reads 50 and
  // the unit.
  String text(static_cast<int>(value), false);
  text.Insert(text.Length(), unit_text);
  port.SetFont(font);
  port.SetColour(kSlotText, kValueTextColour);
  port.SetColour(kSlotHalo, kValueHaloColour);
  port.DrawText(x, y, text, kValueTextFlags);
}

// The bar's colour up to the first band drawn, the bands above their marks.
void ProgressBar::PaintFill() {
  const int32_t length = Length();
  const int32_t filled = FilledLength();
  const int32_t lower_px = length * lower_mark / 100;
  const int32_t upper_px = length * upper_mark / 100;
  const bool upper = upper_band_on && percent > upper_mark;
  const bool lower = lower_band_on && percent > lower_mark;
  // With length 200, percent 90, marks 60 and 80 and both bands on, the upper band runs from 160
  // to 180, the lower from 120 to 160 and the bar's colour from 0 to 120. A band that is off
  // leaves its stretch to the colour below it.
  if (upper) FillStretch(upper_px, filled, kUpperBandColour);
  if (lower) FillStretch(lower_px, upper ? upper_px : filled, kLowerBandColour);
  FillStretch(0, lower ? lower_px : upper ? upper_px : filled, static_cast<int32_t>(bar_colour));
  DrawValueText(bar.x1 + (bar.x2 - bar.x1) / 2, bar.y1 + (bar.y2 - bar.y1) / 2);
}

// Blocks with 3-pixel gaps along the full length, as many lit as the value
// fills, each in the band colour of its own place.
void ProgressBar::PaintLeds() {
  const int32_t length = Length();
  // No blocks without a count to divide by, or on a bar too short for a step.
  if (led_count >= 1 && length > 0) {
    // There is one gap fewer than blocks, so a gap is added to the length before it is shared out.
    // Length 200 and 20 blocks give size 7 and step 10; at 50 percent 100 / 10 = 10 are lit. A
    // step filled only in part stays dark.
    const int32_t size = (length + kLedGap - kLedGap * led_count) / led_count;
    const int32_t step = size + kLedGap;
    const int32_t lit = step >= 1 ? FilledLength() / step : 0;
    for (int32_t i = 0; i < lit; ++i) {
      switch (Direction()) {
        case kBottomToTop: {
          // q is the block's edge nearest the start, and its place picks the colour: with length
          // 200 and step 10, block i = 12 starts at 123, which counts as 61 percent.
          const int32_t q = bar.y2 - kLedGap - i * step;
          FillBox(bar.x1 + kLedGap, q - size, bar.x2 - kLedGap, q, BandColour((bar.y2 - q) * 100 / length));
          break;
        }
        case kTopToBottom: {
          const int32_t q = bar.y1 + kLedGap + i * step;
          FillBox(bar.x1 + kLedGap, q, bar.x2 - kLedGap, q + size, BandColour((q - bar.y1) * 100 / length));
          break;
        }
        default: {
          const int32_t q = bar.x1 + kLedGap + i * step;
          FillBox(q, bar.y1 + kLedGap, q + size, bar.y2 - kLedGap, BandColour((q - bar.x1) * 100 / length));
          break;
        }
      }
    }
  }
  DrawValueText(bar.x1 + (bar.x2 - bar.x1) / 2, bar.y1 + (bar.y2 - bar.y1) / 2);
}

// Ten ticks along both long edges and a raised thumb that travels the bar.
void ProgressBar::PaintSlider() {
  const int32_t length = Length();
  if (ShowsValueText()) port.SetFont(font);
  const int32_t thumb = ShowsValueText() ? text_height + 6 : kPlainThumb;
  const int32_t half = thumb / 2;
  // The thumb's own size is taken off the length, which keeps it inside the bar at both ends.
  // Length 200 and thumb 10 give a travel of 190 at 100 percent, so the thumb covers 190 to 200.
  const int32_t travel = percent > 100 ? length - thumb : (length - thumb) * static_cast<int32_t>(percent) / 100;
  const bool across = Direction() == kLeftToRight;
  const int32_t cx = across ? bar.x1 + half + travel : bar.x1 + (bar.x2 - bar.x1) / 2;
  int32_t cy = bar.y1 + (bar.y2 - bar.y1) / 2;
  if (Direction() == kBottomToTop) cy = bar.y2 - half - travel;
  if (Direction() == kTopToBottom) cy = bar.y1 + half + travel;

  port.SetColour(kSlotPen, static_cast<int32_t>(bar_colour));
  // Ten ticks make eleven spaces, so the 11 must follow kSliderTicks. Length 200 puts them 18
  // apart, from 18 to 180.
  const int32_t spacing = length / 11;
  for (int32_t k = 1; k <= kSliderTicks; ++k) {
    if (across) {
      const int32_t x = bar.x1 + k * spacing;
      port.DrawVLine(x, bar.y1 + 1, bar.y1 + kTickLength);
      port.DrawVLine(x, bar.y2 - kTickLength, bar.y2 - 1);
    } else {
      const int32_t y = bar.y2 - k * spacing;
      port.DrawHLine(bar.x1 + 1, y, bar.x1 + kTickLength);
      port.DrawHLine(bar.x2 - kTickLength, y, bar.x2 - 1);
    }
  }
  Rect box = across ? Rect{static_cast<int16_t>(cx - half), bar.y1, static_cast<int16_t>(cx + half), bar.y2}
                    : Rect{bar.x1, static_cast<int16_t>(cy - half), bar.x2, static_cast<int16_t>(cy + half)};
  // The whole thumb takes the colour of the current percentage. It is painted after the ticks, so
  // it covers those it stands on.
  port.SetColour(kSlotFill, BandColour(percent));
  if (ClipRect(&box, kScreenMin, kScreenMax)) port.DrawRectBox(&box, kBoxRaised);
  DrawValueText(cx, cy);
}
