#include "nmea/data/overlay_drawing.h"

#include <algorithm>

#include "nmea/data/overlay_box_array.h"

namespace {

constexpr int32_t kMargin = 5;        // from the pane's edges and between boxes
constexpr int32_t kMaxBoxes = 100;
constexpr int32_t kMaxOverlapTests = 100;
constexpr int32_t kScreenSize = 480;

struct Cursor {
  int32_t x;
  int32_t y;
};

struct Box {
  int32_t left, top, right, bottom;
};

bool IsTopCorner(int32_t corner) { return corner < 2; }
bool IsLeftCorner(int32_t corner) { return corner % 2 == 0; }

// The box's rectangle when it stands at (x, y), by its anchors.
Box RectAt(const OverlayBox& box, int32_t x, int32_t y) {
  int32_t left = box.right_anchored ? x - box.width : box.centred ? x - box.width / 2 : x;
  int32_t top = box.bottom_anchored ? y - box.height : box.centred ? y - box.height / 2 : y;
  return {left, top, left + box.width, top + box.height};
}

// Touching counts as overlapping.
bool Overlap(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Keeps a box the user placed on the screen: a gauge by its middle, a
// digital box by its edges.
void ClampToScreen(OverlayBox& box) {
  if (box.display_kind != kDigitalDisplay) {
    box.x = static_cast<int16_t>(std::clamp(box.x + box.width / 2, 0, kScreenSize) - box.width / 2);
    box.y = static_cast<int16_t>(std::clamp(box.y + box.height / 2, 0, kScreenSize) - box.height / 2);
    return;
  }
  Box r = RectAt(box, box.x, box.y);
  int32_t dx = r.left < 0 ? -r.left : r.right > kScreenSize ? kScreenSize - r.right : 0;
  int32_t dy = r.top < 0 ? -r.top : r.bottom > kScreenSize ? kScreenSize - r.bottom : 0;
  box.x = static_cast<int16_t>(box.x + dx);
  box.y = static_cast<int16_t>(box.y + dy);
}

class Layout {
 public:
  Layout(OverlayBoxArray& list, int32_t corner_count)
      : list_(list), corner_count_(std::max(corner_count, 1)), count_(std::min(list.Count(), kMaxBoxes)) {
    const Rect& pane = list.pane;
    cursors_[0] = {pane.x1 + kMargin, pane.y1 + kMargin};
    cursors_[1] = {pane.x2 - kMargin, pane.y1 + kMargin};
    cursors_[2] = {pane.x1 + kMargin, pane.y2 - kMargin};
    cursors_[3] = {pane.x2 - kMargin, pane.y2 - kMargin};
  }

  void Run() {
    for (int32_t i = 0; i < count_; ++i) {
      OverlayBox& box = list_.ElementAt(i);
      const int32_t corner = (i % corner_count_ + offset_) % 4;
      if (box.hide_when_missing && box.texts.missing && !box.needs_layout) continue;
      if (box.free_position) {
        ClampToScreen(box);
        continue;
      }
      if (box.display_kind == kDigitalDisplay) {
        // The box takes the anchors of the corner it is laid out in.
        box.corner = static_cast<int8_t>(corner);
        box.right_anchored = IsLeftCorner(corner) ? 0 : 1;
        box.bottom_anchored = IsTopCorner(corner) ? 0 : 1;
        box.centred = 0;
      }
      AvoidFreeBoxes(box, corner);
      Cursor& cursor = cursors_[corner];
      box.x = static_cast<int16_t>(cursor.x);
      box.y = static_cast<int16_t>(cursor.y);
      if (i + 1 < list_.Count()) Advance(box, list_.ElementAt(i + 1), corner);
    }
  }

 private:
  // The box whose index equals the corner: the first of the corner's
  // column, whose y starts every new column and whose width sets the step.
  const OverlayBox& ColumnHead(int32_t corner, const OverlayBox& fallback) const {
    return corner < list_.Count() ? list_.ElementAt(corner) : fallback;
  }

  // Starts a new column beside the one just filled.
  void NewColumn(int32_t corner, const OverlayBox& box) {
    const OverlayBox& head = ColumnHead(corner, box);
    Cursor& cursor = cursors_[corner];
    const int32_t step = head.width + kMargin;
    cursor.y = head.y;
    cursor.x = IsLeftCorner(corner) ? cursor.x + step : cursor.x - step;
  }

  // Moves the corner's cursor past every free box the box would touch there.
  void AvoidFreeBoxes(const OverlayBox& box, int32_t corner) {
    Cursor& cursor = cursors_[corner];
    const Rect& pane = list_.pane;
    for (int32_t j = 0; j < count_ && tests_left_ > 0; ++j) {
      const OverlayBox& other = list_.ElementAt(j);
      if (!other.free_position) continue;
      if (box.display_kind != kDigitalDisplay && other.display_kind != kDigitalDisplay) continue;
      --tests_left_;
      if (!Overlap(RectAt(box, cursor.x, cursor.y), RectAt(other, other.x, other.y))) continue;
      if (IsTopCorner(corner)) {
        cursor.y = other.y + other.height + kMargin;
        if (cursor.y + box.height > pane.y2) NewColumn(corner, box);
      } else {
        cursor.y = other.y - other.height - kMargin;
        if (cursor.y - box.height < pane.y1) NewColumn(corner, box);
      }
      j = -1;  // test every free box again from the new place
    }
  }

  // Moves the cursor below (top corners) or above (bottom corners) the box
  // just placed, or to a new column when the next box would not fit there.
  void Advance(const OverlayBox& box, const OverlayBox& next, int32_t corner) {
    Cursor& cursor = cursors_[corner];
    const Rect& pane = list_.pane;
    const int32_t step = box.height + kMargin;
    const bool fits = IsTopCorner(corner) ? cursor.y + step + next.height <= pane.y2
                                          : cursor.y - step - next.height >= pane.y1;
    if (!fits) {
      NewColumn(corner, box);
      // Later boxes go to the corner two further on.
      if (!IsLeftCorner(corner)) offset_ = 2;
    } else if (box.size_class != 0 && box.height >= 1) {
      cursor.y += IsTopCorner(corner) ? step : -step;
    }
  }

  OverlayBoxArray& list_;
  const int32_t corner_count_;
  const int32_t count_;
  Cursor cursors_[4];
  int32_t offset_ = 0;
  int32_t tests_left_ = kMaxOverlapTests;
};

}  // namespace

void LayoutOverlayBoxes(int32_t corner_count, OverlayContext*, OverlayBoxArray* list) {
  Layout(*list, corner_count).Run();
}
