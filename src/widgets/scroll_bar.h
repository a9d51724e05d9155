#pragma once
// A scroll bar: a patterned track between two arrow boxes, with a thumb
// showing which part of a range is in view. Lists and text boxes own one or
// two; pages may show one of their own.

#include <cstdint>

#include "widgets/widget.h"

class ScrollBar : public Widget {
 public:
  // The thickness of the bars of every list and text box.
  static constexpr int16_t Thickness = 19;

  ScrollBar(Point pos, uint32_t size, const GraphicsPort& port, uint8_t vertical);

  WidgetKind GetKind() const override { return kKindScrollBar; }
  void Draw(uint8_t active) override;
  void OnResize() override { Layout(); }

  // The scrolled range, in either order.
  void SetRange(int32_t a, int32_t b);
  // The least thumb length in pixels; 0 or less keeps 1.
  void SetMinThumb(int16_t pixels);
  // The part of the range in view, moved into the range with its length kept.
  void SetView(int32_t first, int32_t last);
  // Works out `full` and the thumb from the range, the view and the track.
  void Layout();

  uint16_t arrow_size = 19;
  uint8_t vertical;
  uint8_t highlighted = 0;  // the thumb in the editing look (a text box being edited)
  int32_t range_min = 0;
  int32_t range_max = 100;
  int32_t view_first = 0;
  int32_t view_last = 0;
  int16_t min_thumb = 16;
  uint8_t full = 0;         // nothing to scroll, or the track too short: not drawn
  int16_t thumb_start = 0;  // thumb pixels from the start of the track
  int16_t thumb_end = 0;
  uint8_t always_draw = 0;  // drawn even when `full`

 private:
  // Track pixels from the first to the last thumb position.
  int32_t ThumbTravel() const;
  void WidenThumb(int32_t travel);
  void DrawVertical(int32_t first, int32_t last);
  void DrawHorizontal(int32_t first, int32_t last);
};
