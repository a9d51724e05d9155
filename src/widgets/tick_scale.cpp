#include "widgets/tick_scale.h"

#include <algorithm>

#include "graphics/box_draw.h"
#include "graphics/line_walk.h"

namespace {

constexpr int kInset = 4;
constexpr int kColumnPitch = 8;
constexpr int kColumnWidth = 6;
// Pairs of `TickScale::palette`, by zone (zone 1 last), then these two.
constexpr int kPairAboveLevel = 3;
constexpr int kPairNoZone = 4;
constexpr int32_t kFramePalette = 15;
constexpr int32_t kShadePalette = 8;
constexpr int32_t kDefaultFill = 6;

}  // namespace

TickScale::TickScale(Point pos, uint32_t size, const GraphicsPort& port) : Widget(pos, size, port) {
  const int16_t third = static_cast<int16_t>((max - min) / 3);
  zones[0] = {min, static_cast<int16_t>(min + third)};
  zones[1] = {static_cast<int16_t>(min + third), static_cast<int16_t>(min + 2 * third)};
  zones[2] = {static_cast<int16_t>(min + 2 * third), max};
}

void TickScale::SetRange(int16_t new_min, int16_t new_max) {
  min = new_min;
  max = new_max;
  range_ok = min <= max;
  level = std::min(level, max);
}

void TickScale::SetZones(const Zone (&new_zones)[kZones]) {
  std::copy(std::begin(new_zones), std::end(new_zones), zones);
  CheckZones();
}

void TickScale::CheckZones() {
  zones_ok = 1;
  for (int i = 0; i < kZones; ++i) {
    if (zones[i].low > zones[i].high) zones_ok = 0;
    if (i > 0 && zones[i - 1].high > zones[i].low) zones_ok = 0;
  }
}

void TickScale::SetLevel(int16_t new_level) { level = std::min(new_level, max); }

void TickScale::SetStyle(int32_t new_style) { style = new_style == 2 ? 2 : 1; }

int32_t TickScale::ValueAt(int32_t y) const { return (Bottom() - y) * (max - min) / Track() + min; }

int TickScale::ZoneOf(int32_t value) const {
  for (int i = 0; i < kZones; ++i) {
    if (zones[i].low != zones[i].high && zones[i].low < value && value <= zones[i].high) return i;
  }
  return -1;
}

// Above the level: the empty colour. At or below it: its zone's colour when
// that zone is lit, else the colour outside the zones. In the wedge only the
// level's own zone is lit; a column is lit by its own zone.
int TickScale::PairOf(int32_t value, bool lit_by_own_zone) const {
  if (value > level) return kPairAboveLevel;
  const int zone = ZoneOf(value);
  if (zone < 0 || (!lit_by_own_zone && ZoneOf(level) != zone)) return kPairNoZone;
  return kZones - 1 - zone;
}

void TickScale::Draw(uint8_t) {
  // A track of no rows has no values to show (and nothing to divide by).
  if (!visible || !range_ok || !zones_ok || Track() <= 0) return;
  if (style == 2) {
    DrawColumns();
  } else {
    DrawWedge();
  }
}

// Rows from x1 + 4 out to the wedge's slanted edge, the top row widest.
void TickScale::DrawWedge() {
  const int32_t left = x1 + kInset;
  const int32_t top = y1 + kInset;
  const int32_t tip_x = x1 + width / 2 + 1;
  WalkLine(x2 - 3, top, tip_x, Bottom(), [&](int x, int y) {
    const bool odd_row = ((y - y1) & 1) != 0;
    port.SetColourIndex(kSlotPen, palette[2 * PairOf(ValueAt(y), false) + (odd_row ? 0 : 1)]);
    port.DrawHLine(left, y, x);
  });
  port.SetColourIndex(kSlotPen, kFramePalette);
  port.DrawHLine(left, top, x2 - 3);
  port.DrawVLine(left, top, Bottom());
  port.SetColourIndex(kSlotPen, kShadePalette);
  port.DrawLine(x2 - 3, top, tip_x, Bottom(), kLinePlain, true, false);
  port.DrawHLine(left, Bottom(), tip_x);
}

// Columns 8 pixels apart whose heights grow evenly up to the whole track.
void TickScale::DrawColumns() {
  const int32_t columns = (width - 9) / kColumnPitch;
  port.SetColourIndex(kSlotPen, kFramePalette);
  for (int32_t i = 0; i < columns; ++i) {
    const int32_t x = x1 + kInset + i * kColumnPitch;
    const int32_t rows = Track() * (i + 1) / columns;
    const int32_t value = min + (max - min) * (i + 1) / columns;
    port.SetColourIndex(kSlotFill, palette[2 * PairOf(value, true) + 1]);
    port.DrawBox(x, Bottom() - rows + 1, x + kColumnWidth - 1, Bottom(), kBoxFilledFrame);
  }
  port.SetColour(kSlotFill, kDefaultFill);
}
