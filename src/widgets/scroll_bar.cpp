/*
 * Maps the part of a range that is in view onto thumb pixels, and draws the bar from them. Each
 * setter stores its values and runs `Layout`, which derives `full`, `thumb_start` and `thumb_end`
 * for Draw. SetView fits the view to the range of that moment and SetRange leaves the view alone,
 * so the range has to be set first. Code that writes a field such as `arrow_size` directly must
 * call `Layout` itself.
 */
#include "widgets/scroll_bar.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "graphics/builtin_images.h"

namespace {

constexpr int32_t kTrackPattern = 0;

}  // namespace

ScrollBar::ScrollBar(Point pos, uint32_t size, const GraphicsPort& port, uint8_t vertical)
    : Widget(pos, size, port), vertical(vertical) {
  Layout();
}

void ScrollBar::SetRange(int32_t a, int32_t b) {
  range_min = std::min(a, b);
  range_max = std::max(a, b);
  Layout();
}

void ScrollBar::SetMinThumb(int16_t pixels) {
  min_thumb = pixels > 0 ? pixels : int16_t{1};
  Layout();
}

void ScrollBar::SetView(int32_t first, int32_t last) {
  // In 64 bits: a view far outside the range must not wrap while it moves.
  int64_t f = first;
  int64_t l = last;
  // In a range of 0..100 the view -10..30 becomes 0..40, and 90..130 becomes 60..100. A view
  // longer than the range ends at its maximum and starts before its minimum: 0..150 becomes
  // -50..100.
  if (f < range_min) {
    l += range_min - f;
    f = range_min;
  }
  if (l > range_max) {
    f += range_max - l;
    l = range_max;
  }
  view_first = static_cast<int32_t>(std::clamp<int64_t>(f, INT32_MIN, INT32_MAX));
  // A last position before the first becomes an empty view at the first.
  view_last = static_cast<int32_t>(std::clamp<int64_t>(std::max(l, f), INT32_MIN, INT32_MAX));
  Layout();
}

// One less than the track's pixels, because the thumb's box includes both its ends: a height of
// 100 with arrows of 19 leaves 62 pixels, so positions 0..61. Negative when the bar is shorter
// than its arrows, which Draw raises to 0.
int32_t ScrollBar::ThumbTravel() const { return (vertical ? height : width) - 2 * arrow_size - 1; }

void ScrollBar::Layout() {
  full = 0;
  const int32_t travel = ThumbTravel();
  if (travel <= min_thumb) {
    full = 1;
    thumb_start = thumb_end = 0;
    return;
  }
  if (range_max <= range_min) {
    thumb_start = thumb_end = 0;
  } else {
    // Positions are taken from the start of the range (every user starts it
    // at 0), in 64 bits so that no range wraps.
    const int64_t n = int64_t{range_max} - range_min + 1;
    // Both ends of the range count, hence the 1 added to `n` and to the view's end. With a travel
    // of 61 and a range of 0..199, the view 50..99 gives 15..30.
    thumb_start = static_cast<int16_t>((int64_t{view_first} - range_min) * travel / n);
    thumb_end = static_cast<int16_t>((int64_t{view_last} - range_min + 1) * travel / n);
  }
  if (thumb_end - thumb_start >= min_thumb) return;
  WidenThumb(travel);
}

// Widens a short thumb around its centre to `min_thumb` and moves it back
// onto the track.
void ScrollBar::WidenThumb(int32_t travel) {
  // The odd pixel goes to the start: 15..30 with a least length of 16 lacks one and becomes
  // 14..30.
  const int32_t d = min_thumb - (thumb_end - thumb_start);
  int32_t start = thumb_start - (d + 1) / 2;
  int32_t end = thumb_end + d / 2;
  if (start < 0) {
    if (end >= start + travel) {
      full = 1;
      end = travel;
    } else {
      // Slides the thumb to the start with its length kept: 0..5 widened to 16 is first -6..10,
      // then 0..16.
      end -= start;
      start = 0;
    }
  }
  if (end > travel) {
    if (travel - end < start) {
      start = start - end + travel;
      end = travel;
    } else {
      full = 1;
      start = 0;
    }
  }
  thumb_start = static_cast<int16_t>(start);
  thumb_end = static_cast<int16_t>(end);
}

void ScrollBar::Draw(uint8_t) {
  if (!visible || (full && !always_draw)) return;
  port.SetFillPattern(kTrackPattern);
  // A view reaching past the range leaves the thumb past the track's ends:
  // it is drawn cut to the track.
  const int32_t travel = std::max(ThumbTravel(), 0);
  const int32_t first = std::clamp<int32_t>(thumb_start, 0, travel);
  const int32_t last = std::clamp<int32_t>(thumb_end, first, travel);
  if (vertical) {
    DrawVertical(first, last);
  } else {
    DrawHorizontal(first, last);
  }
}

void ScrollBar::DrawVertical(int32_t first, int32_t last) {
  const int32_t thumb_style = highlighted ? kBoxRaisedThinFill11 : kBoxRaisedThin;
  // The track comes first and the thumb over it; the arrow boxes lie just outside the track and
  // cover neither.
  port.DrawBox(x1, y1 + arrow_size, x2, y2 - arrow_size, kBoxPattern);
  port.DrawBox(x1, y1 + arrow_size + first, x2, y1 + arrow_size + last, thumb_style);
  port.DrawBox(x1, y1, x2, y1 + arrow_size - 1, kBoxRaisedThin);
  port.DrawImage(x1 + width / 2 - 5, y1 + arrow_size / 2 - 3, kImageArrowUp, false, false);
  port.DrawBox(x1, y2 - arrow_size + 1, x2, y2, kBoxRaisedThin);
  port.DrawImage(x1 + width / 2 - 5, y2 - arrow_size / 2 - 2, kImageArrowDown, false, false);
}

void ScrollBar::DrawHorizontal(int32_t first, int32_t last) {
  const int32_t thumb_style = highlighted ? kBoxRaisedThinFill11 : kBoxRaisedThin;
  port.DrawBox(x1 + arrow_size, y1, x2 - arrow_size, y2, kBoxPattern);
  port.DrawBox(x1 + arrow_size + first, y1, x1 + arrow_size + last, y2, thumb_style);
  port.DrawBox(x1, y1, x1 + arrow_size - 1, y2, kBoxRaisedThin);
  port.DrawImage(x1 + arrow_size / 2 - 3, y1 + height / 2 - 5, kImageArrowLeft, false, false);
  port.DrawBox(x2 - arrow_size + 1, y1, x2, y2, kBoxRaisedThin);
  port.DrawImage(x2 - arrow_size / 2 - 2, y1 + height / 2 - 5, kImageArrowRight, false, false);
}
