/*
 * Turns the stored settings and a language into the context that formatting and parsing read, and
 * maps format ids 8 to 16 onto grid rows 0 to 8, so that id 12 gives row 4.
 */
#include "geo/position_format_context.h"

#include "geo/position_format_settings.h"

bool GridIndexForFormat(int32_t format_id, uint32_t& row) {
  if (format_id >= 8 && format_id <= 16) {
    row = static_cast<uint32_t>(format_id - 8);
    return true;
  }
  row = 0;
  return false;
}

PositionFormatContext MakePositionFormatContext(const PositionFormatSettings& settings,
                                                uint32_t language) {
  PositionFormatContext context;
  context.format_id = settings.format_id;
  // The result is dropped: an id without a grid also gives row 0, so grid_row alone does not tell
  // whether a grid is chosen.
  GridIndexForFormat(settings.format_id, context.grid_row);
  context.datum = static_cast<uint32_t>(settings.datum);
  context.local_origin_y = settings.local_origin_y;
  context.local_origin_x = settings.local_origin_x;
  context.local_divisor = settings.local_divisor;
  context.loran_gri = settings.loran_gri;
  context.secondary1 = settings.secondary1;
  context.secondary2 = settings.secondary2;
  context.language = language;
  return context;
}
