#pragma once
// Position texts in the 18 formats the user can choose: latitude and
// longitude in three styles, UTM, MGRS in two letterings, the local grid,
// Loran-C time differences, nine national grids and raw Mercator units.
// Each format lays a position out in up to three lines (or two, joined, for
// narrow places); a position a format cannot express shows the format's
// blank text. Texts read back into a position in every format but the local
// grid.

#include <cstdint>

#include "foundation/string.h"
#include "geo/lat_lon.h"
#include "geo/position_format_context.h"

enum PositionFormat : int32_t {
  kFormatDegrees = 0,
  kFormatDegreesMinutes = 1,
  kFormatDegreesMinutesSeconds = 2,
  kFormatUtm = 3,
  kFormatMgrs = 4,
  kFormatMgrsAlternative = 5,
  kFormatLocalGrid = 6,
  kFormatLoran = 7,
  kFormatBritishGrid = 8,
  kFormatIrishGrid = 9,
  kFormatFinnishGrid = 10,
  kFormatGermanGrid = 11,
  kFormatNewZealandGrid = 12,
  kFormatSwedishGrid = 13,
  kFormatSwissGrid = 14,
  kFormatTaiwanGrid = 15,
  kFormatGreekGrid = 16,
  kFormatMercator = 17,
  // Passed as the format id: use the context's format.
  kFormatOfContext = 18,
};
inline constexpr int32_t kPositionFormatCount = 18;

// Writes a WGS 84 position in `format_id` (or the context's format for 18),
// shifted into the context's datum first (Mercator units excepted). `fill`
// pads the degree fields. `northern` is set for positions at or north of
// the equator (in the context's datum). Returns 0, or 1 with the blank texts
// when the format cannot express the position, or 1 with empty lines for an
// unknown format.
int FormatPosition(const PositionFormatContext& context, const LatLon& position, String& line1,
                   String& line2, String& line3, uint8_t& northern, char fill, int32_t format_id);

// The context's format in two lines, blank fill; 0 or 1 as above.
int FormatPositionTwoLines(const PositionFormatContext& context, const LatLon& position,
                           String& line1, String& line2);

// The blank texts of the context's format (empty for an unknown format).
void FormatBlankPosition(const PositionFormatContext& context, String& line1, String& line2,
                         String& line3);
void FormatBlankPositionTwoLines(const PositionFormatContext& context, String& line1,
                                 String& line2);

// Reads the three-line layout of the context's format back into a WGS 84
// position. `northern` is the hemisphere of a UTM entry. Returns 0, or 1
// (with `out` untouched) for a text that does not read as a position. A
// local-grid entry only checks that a local grid is set up and leaves `out`
// as it is.
int ParsePosition(const PositionFormatContext& context, LatLon& out, const String& line1,
                  const String& line2, const String& line3, uint8_t northern);
