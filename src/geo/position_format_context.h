#pragma once
// What the position formats and the coordinate conversions read of a drawing
// context: the user's format, datum, local grid and Loran-C chain, and the
// language of the direction letters.

#include <cstdint>

struct PositionFormatSettings;

struct PositionFormatContext {
  int32_t format_id = -1;
  uint32_t grid_row = 0;  // from GridIndexForFormat
  uint32_t datum = 0xFFFFFFFF;
  // Local grid origin (a MercatorPosition) and unit divisor; 0 = no grid.
  // The empty context holds an origin outside the Mercator range.
  int32_t local_origin_y = 0x40000000;
  int32_t local_origin_x = 39940651;
  int32_t local_divisor = 0;
  uint16_t loran_gri = 0;
  char secondary1 = 0;
  char secondary2 = 0;
  uint32_t language = 0;  // 0..10
};

// A context filled from the user's settings for the given language.
PositionFormatContext MakePositionFormatContext(const PositionFormatSettings& settings,
                                                uint32_t language);
