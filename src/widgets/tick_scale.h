#pragma once
// A vertical level scale: a wedge (style 1) or a row of rising columns
// (style 2) filled up to the current level, the part in the level's zone
// lit in the zone's colour.

#include <cstdint>

#include "widgets/widget.h"

class TickScale : public Widget {
 public:
  struct Zone {
    int16_t low;  // the zone holds values above low, up to high
    int16_t high;
  };
  static constexpr int kZones = 3;

  TickScale(Point pos, uint32_t size, const GraphicsPort& port);

  WidgetKind GetKind() const override { return kKindTickScale; }
  void Draw(uint8_t active) override;

  // Each setter checks what it set: `range_ok` (min <= max) and `zones_ok`
  // (each zone low <= high, the zones rising); the scale draws only while
  // both hold. The level is kept at most max.
  void SetRange(int16_t new_min, int16_t new_max);
  void SetZones(const Zone (&new_zones)[kZones]);
  void SetLevel(int16_t new_level);
  // 1 (wedge) or 2 (columns); anything else is 1.
  void SetStyle(int32_t new_style);

  int16_t min = 0;
  int16_t max = 10;
  Zone zones[kZones];  // rising: zone 1 first
  int16_t level = 5;
  int32_t style = 1;
  // Palette indices as pairs {odd rows, even rows}: zone 3, zone 2, zone 1,
  // above the level, outside the level's zone.
  uint8_t palette[10] = {0x00, 0x0F, 0x00, 0x07, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08};
  uint8_t range_ok = 1;
  uint8_t zones_ok = 1;

 private:
  // Pixel rows the scale's values stand on, from the bottom up.
  int32_t Track() const { return height - 8; }
  int32_t Bottom() const { return y2 - 4; }
  // Value of a row of the track.
  int32_t ValueAt(int32_t y) const;
  // The zone (0..2) holding a value, -1 for none.
  int ZoneOf(int32_t value) const;
  // Palette pair of a part of the scale showing `value`.
  int PairOf(int32_t value, bool lit_by_own_zone) const;
  void DrawWedge();
  void DrawColumns();
  void CheckZones();
};
