// Window-split resize mode: the border between the two windows of the page
// on show moved by the arrow keys, the page stored and rebuilt, and the
// blinking arrows the active pane draws at its border.

#include "graphics/drawing_context.h"
#include "graphics/shape_draw.h"
#include "services/data_storage.h"
#include "ui/group_manager.h"
#include "ui/group_manager_proxy.h"
#include "ui/window.h"

namespace {

constexpr int16_t kScreenSide = 480;
constexpr uint16_t kMinWindows = 2;
constexpr uint16_t kMaxWindows = 10;
// The page the layout tables give a movable split without two windows.
constexpr uint32_t kSplitMode = 3;
constexpr uint32_t kSplitWindow = 3;
constexpr uint32_t kSplitWindowWithoutCross = 4;
constexpr int32_t kArrowOffset = 7;

enum class SplitClass { kOther, kGauge, kChart };

SplitClass ClassOf(uint32_t class_id) {
  switch (class_id) {
    case 3002:
    case 3003:
    case 3008:
    case 3009:
    case 500:  // the custom gauges
      return SplitClass::kGauge;
    case 3005:
      return SplitClass::kChart;
    default:
      return class_id >= 1000 && class_id <= 1006 ? SplitClass::kChart : SplitClass::kOther;
  }
}

// The two counted windows of a page, their bounds and arrangement.
struct Split {
  int counted = 0;
  bool chart = false;
  int m = 0;  // the window at the smallest x or y
  int k = 0;  // the window at the largest right or bottom edge
  int32_t min_x = kScreenSide, min_y = kScreenSide;
  int32_t max_right = 0, max_bottom = 0;

  int32_t Width() const { return max_right - min_x + 1; }
  int32_t Height() const { return max_bottom - min_y + 1; }
};

Split Measure(const LayoutWindow* windows, uint16_t n) {
  Split split;
  for (int i = 0; i < n; ++i) {
    const LayoutWindow& window = windows[i];
    const SplitClass kind = ClassOf(window.class_id);
    if (kind == SplitClass::kOther) continue;
    ++split.counted;
    split.chart |= kind == SplitClass::kChart;
    if (window.x < split.min_x) {
      split.min_x = window.x;
      split.m = i;
    }
    if (window.y < split.min_y) {
      split.min_y = window.y;
      split.m = i;
    }
    const int32_t right = window.x + window.w - 1;
    const int32_t bottom = window.y + window.h - 1;
    if (right > split.max_right) {
      split.max_right = right;
      split.k = i;
    }
    if (bottom > split.max_bottom) {
      split.max_bottom = bottom;
      split.k = i;
    }
  }
  return split;
}

bool SideBySide(const LayoutWindow* windows, const Split& split) {
  return windows[split.m].x + windows[split.m].w < split.max_right;
}

// Turns a pair of gauge windows into the other arrangement: window m keeps
// its corner with its sides scaled across, window k takes the rest.
void Turn(LayoutWindow* windows, const Split& split, bool into_side_by_side) {
  LayoutWindow& m = windows[split.m];
  LayoutWindow& k = windows[split.k];
  const int32_t width = split.Width();
  const int32_t height = split.Height();
  const int32_t turned_w = m.h * width / height;
  const int32_t turned_h = m.w * height / width;
  m.w = static_cast<uint16_t>(turned_w);
  m.h = static_cast<uint16_t>(turned_h);
  if (into_side_by_side) {
    k.x = static_cast<uint16_t>(turned_w);
    k.y = 0;
    k.w = static_cast<uint16_t>(width - turned_w);
    k.h = static_cast<uint16_t>(turned_h);
  } else {
    k.x = 0;
    k.y = static_cast<uint16_t>(turned_h);
    k.w = static_cast<uint16_t>(turned_w);
    k.h = static_cast<uint16_t>(height - turned_h);
  }
}

// Moves the border of one axis: `start`, `size` of m and `k_start`, `k_size`
// of k; false when it stands at its limit in the direction of `delta`.
bool MoveBorder(uint16_t& m_size, uint16_t& k_start, uint16_t& k_size, int32_t border, int32_t low, int32_t high,
                int16_t delta, int16_t minimum) {
  if ((border <= low + minimum && delta < 0) || (border >= high - minimum && delta > 0)) return false;
  k_start = static_cast<uint16_t>(k_start + delta);
  m_size = static_cast<uint16_t>(m_size + delta);
  k_size = static_cast<uint16_t>(k_size - delta);
  return true;
}

}  // namespace

bool Window::CanAdjustSplit() {
  if (w >= kScreenSide && h >= kScreenSide) return false;
  GroupManager& manager = GroupManager::Running();
  uint32_t mode = manager.CurrentMode();
  uint32_t window = manager.CurrentWindow();
  if (mode == kSplitMode && window == kSplitWindow) return true;
  uint16_t count = 0;
  DataStorage::GetWindowCount(&mode, &window, &count);
  return count == 2;
}

// The page is read whole and written back in one rewrite of its windows, so
// that a store that refuses leaves it as it was.
bool Window::AdjustSplit(int16_t delta, int16_t minimum, uint8_t horizontal_keys) {
  GroupManager& manager = GroupManager::Running();
  uint32_t mode = manager.CurrentMode();
  uint32_t page = manager.CurrentWindow();
  uint16_t n = 0;
  DataStorage::GetWindowCount(&mode, &page, &n);
  if (n < kMinWindows || n > kMaxWindows) return false;
  LayoutWindow windows[kMaxWindows];
  for (uint16_t i = 0; i < n; ++i) {
    uint32_t key[2];
    uint16_t position[2];
    uint16_t size[2];
    uint32_t options[4];
    if (DataStorage::GetWindow(&mode, &page, static_cast<int16_t>(i), key, position, size, options) != 0) return false;
    LayoutWindow& window = windows[i];
    window.class_group = key[0];
    window.class_id = key[1];
    window.x = position[0];
    window.y = position[1];
    window.w = size[0];
    window.h = size[1];
    for (int j = 0; j < 4; ++j) window.options[j] = options[j];
  }
  Split split = Measure(windows, n);
  if (split.counted != 2) return false;
  bool side_by_side = SideBySide(windows, split);
  if (!split.chart && side_by_side != (horizontal_keys != 0)) {
    Turn(windows, split, !side_by_side);
    side_by_side = SideBySide(windows, split);
  }
  LayoutWindow& m = windows[split.m];
  LayoutWindow& k = windows[split.k];
  const bool moved = side_by_side ? MoveBorder(m.w, k.x, k.w, m.x + m.w, split.min_x, split.max_right, delta, minimum)
                                  : MoveBorder(m.h, k.y, k.h, m.y + m.h, split.min_y, split.max_bottom, delta, minimum);
  if (!moved) return false;
  if (DataStorage::ReplaceWindows(&mode, &page, windows, n) != 0) return false;
  DataStorage::MarkPageChanged(&mode, &page);
  GroupManagerProxy().ShowPage(mode, page);
  return true;
}

void Window::DrawSplitArrows(uint8_t blink_phase) {
  if (!active || !blink_phase || !port) return;
  GraphicsPort& out = *port;
  const Rect screen{0, 0, kScreenSide - 1, kScreenSide - 1};
  out.SetClipRect(&screen);
  out.SetColourIndex(kSlotFill, 0);
  out.SetColourIndex(kSlotPen, 0);
  out.SetColourIndex(kSlotBevel7, 15);
  // A vertical border at the pane's left edge, or its right edge at x 0.
  int32_t px = x > 0 ? x : right;
  int32_t py = y + h / 2;
  int32_t ax = 2, ay = 0;
  int32_t a1 = -90, a2 = 90;
  if (w == kScreenSide) {
    px = x + kScreenSide / 2;
    py = y > 0 ? y : bottom;
    ax = 0;
    ay = 2;
    a1 = 0;
    a2 = 180;
  }
  GroupManager& manager = GroupManager::Running();
  if (manager.CurrentMode() == kSplitMode && manager.CurrentWindow() != kSplitWindowWithoutCross) {
    DrawArrowHead(Point{static_cast<int16_t>(px + kArrowOffset * ay), static_cast<int16_t>(py - kArrowOffset * ax)},
                  static_cast<int16_t>(a1 + 90));
    DrawArrowHead(Point{static_cast<int16_t>(px - kArrowOffset * ay), static_cast<int16_t>(py + kArrowOffset * ax)},
                  static_cast<int16_t>(a2 + 90));
  }
  DrawArrowHead(Point{static_cast<int16_t>(px - kArrowOffset * ax), static_cast<int16_t>(py - kArrowOffset * ay)},
                static_cast<int16_t>(a1));
  DrawArrowHead(Point{static_cast<int16_t>(px + kArrowOffset * ax), static_cast<int16_t>(py + kArrowOffset * ay)},
                static_cast<int16_t>(a2));
  out.SetColour(kSlotFill, 6);
  out.SetColour(kSlotText, 7);
}

void Window::DrawArrowHead(Point point, int16_t angle) {
  if (!port) return;
  const Point left[3] = {{0, -8}, {7, 7}, {0, 4}};
  const Point right_half[3] = {{0, 4}, {-7, 7}, {0, -8}};
  for (int32_t mode : {kTriangleDoubleEdge, kTriangleFilledOutlined}) {
    port->DrawPolygon(left, mode, angle, 1, &point);
    port->DrawPolygon(right_half, mode, angle, 1, &point);
  }
}
