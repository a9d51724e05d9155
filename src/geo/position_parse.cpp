// Reading position texts back: the character ranges of each format's
// three-line layout, checked to exist before they are read, and numbers read
// with the bounded `String` conversions.

#include <cmath>

#include "geo/datum.h"
#include "geo/direction_letters.h"
#include "geo/geo_math.h"
#include "geo/grid_definition.h"
#include "geo/grid_letters.h"
#include "geo/local_grid.h"
#include "geo/loran.h"
#include "geo/mercator_position.h"
#include "geo/mgrs.h"
#include "geo/position_format.h"
#include "geo/position_format_settings.h"
#include "geo/utm.h"

namespace {


// Characters from..to (inclusive) of a line; false when the line is
// shorter.
bool Range(const String& line, int from, int to, String& out) {
  // `to` is inclusive, so reading columns 0 to 6 needs a length of at least 7.
  if (line.Length() <= to) return false;
  out = line.Substring(from, to);
  return true;
}

// Vouches only that the columns exist; callers check the range of the number themselves.
bool IntegerAt(const String& line, int from, int to, int32_t& out) {
  String part;
  if (!Range(line, from, to, part)) return false;
  out = part.ToInt();
  return true;
}

bool NumberAt(const String& line, int from, int to, double& out) {
  String part;
  if (!Range(line, from, to, part)) return false;
  out = part.ToDouble();
  return true;
}

// A page-0 character of the line, 0 when it has none there.
char LetterAt(const String& line, int index) {
  const FontChar* c = line.At(index);
  // A character from another page gives 0, so that its low code is not mistaken for a Latin
  // letter. The conditional binds last, which makes the whole "or" its condition.
  return c == nullptr || c->page != 0 ? 0 : static_cast<char>(c->code);
}

bool StartsWith(const String& line, FontChar c) {
  const FontChar* first = line.At(0);
  // Compares the whole FontChar rather than LetterAt's char, because the direction letter depends
  // on the language.
  return first != nullptr && *first == c;
}

// Degrees and minutes of one line of formats 0..2.
bool ReadAngle(int32_t format, const String& line, int degrees_from, int32_t& degrees,
               double& minutes) {
  // The degrees end in column 4 for both lines; they start at 3 for a latitude and at 2 for a
  // longitude, as AppendAngle pads them.
  if (!IntegerAt(line, degrees_from, 4, degrees)) return false;
  switch (format) {
    case kFormatDegrees: {
      double fraction;
      // Column 5 is the decimal point, so "45.50000" gives the fraction .50000 and 30 minutes.
      if (!NumberAt(line, 5, 10, fraction)) return false;
      minutes = fraction * 60.0;
      return true;
    }
    case kFormatDegreesMinutes:
      return NumberAt(line, 6, 11, minutes);
    default: {
      int32_t whole;
      double seconds;
      // Column 8 is the minute mark and is skipped: 30 minutes 15.0 seconds becomes 30.25 minutes.
      if (!IntegerAt(line, 6, 7, whole) || !NumberAt(line, 9, 12, seconds)) return false;
      minutes = whole + seconds / 60.0;
      return true;
    }
  }
}

bool ParseDegrees(const PositionFormatContext& context, int32_t format, const String& line1,
                  const String& line2, LatLon& out) {
  int32_t lat_degrees, lon_degrees;
  double lat_minutes, lon_minutes;
  if (!ReadAngle(format, line1, 3, lat_degrees, lat_minutes) ||
      !ReadAngle(format, line2, 2, lon_degrees, lon_minutes)) {
    return false;
  }
  // With degrees up to 89 and minutes under 60, a latitude stays below 90. A longitude may reach
  // exactly 180, which the test for zero minutes further down completes.
  if (lat_degrees < 0 || lat_degrees > 89 || lon_degrees < 0 || lon_degrees > 180) return false;
  for (double minutes : {lat_minutes, lon_minutes}) {
    // Written as a negated range so that a NaN is refused as well.
    if (!(minutes >= 0.0 && minutes < 60.0)) return false;
  }
  if (lon_degrees == 180 && lon_minutes > 0.0) return false;

  double latitude = (lat_degrees + lat_minutes / 60.0) * kRadiansPerDegree;
  double longitude = (lon_degrees + lon_minutes / 60.0) * kRadiansPerDegree;
  // Only the south and west letters of the context's language change the sign; another first
  // character leaves the angle positive.
  if (StartsWith(line1, DirectionLetter(context.language, kSouth))) latitude = -latitude;
  if (StartsWith(line2, DirectionLetter(context.language, kWest))) longitude = -longitude;
  out = LatLon{latitude, longitude};
  return true;
}

bool ParseUtm(const PositionFormatContext& context, const String& line1, const String& line2,
              const String& line3, uint8_t northern, LatLon& out) {
  int32_t zone = line1.ToInt();
  int32_t easting = line2.ToInt();
  int32_t northing;
  // The northing must fill columns 0 to 6, the seven digits FormatUtm writes.
  if (zone < 1 || zone > 60 || !IntegerAt(line3, 0, 6, northing)) return false;
  LatLon position;
  if (!UtmInverse(context, static_cast<uint16_t>(zone), easting, northing, northern, position)) {
    return false;
  }
  // An easting far enough from the central meridian lands in a neighbouring zone; such a text is
  // refused, because the position would be written back with another zone number.
  if (UtmZone(position) != zone) return false;
  out = position;
  return true;
}

// Columns 0 and 1 of the first line are the zone and 2 to 4 the letters, so it needs five
// characters. LetterAt gives 0 for a character outside page 0, and MgrsInverse decides whether the
// reference stands.
bool ParseMgrs(const PositionFormatContext& context, int32_t format, const String& line1,
               const String& line2, const String& line3, LatLon& out) {
  int32_t zone;
  if (!IntegerAt(line1, 0, 1, zone) || zone < 1 || zone > 60 || line1.Length() < 5) return false;
  MgrsReference reference;
  reference.zone = static_cast<uint16_t>(zone);
  reference.band = LetterAt(line1, 2);
  reference.column = LetterAt(line1, 3);
  reference.row = LetterAt(line1, 4);
  reference.easting = line2.ToInt();
  reference.northing = line3.ToInt();
  return MgrsInverse(context, reference, format == kFormatMgrsAlternative, out);
}

bool ParseLoran(const PositionFormatContext& context, const String& line2, const String& line3,
                LatLon& out) {
  return LoranInverse(context, line2.ToDouble(), line3.ToDouble(), out);
}

// Undoes the split made by FormatGrid: the letters give the corner of the 100 km square and the
// lines the offset within it, so 30123 with a corner at 500000 gives 530123. A row other than the
// British one is taken as Irish, which holds because ParsePosition calls this for those two only.
bool ParseLetteredGrid(const PositionFormatContext& context, uint32_t row, const String& line1,
                       const String& line2, const String& line3, LatLon& out) {
  int32_t easting = line2.ToInt();
  int32_t northing = line3.ToInt();
  int32_t add_east = 0, add_north = 0;
  if (row == kBritishGrid) {
    if (!BritishGridLetterOffsets(LetterAt(line1, 0), LetterAt(line1, 1), add_east, add_north)) {
      return false;
    }
  } else if (!IrishGridLetterOffset(LetterAt(line1, 0), add_east, add_north)) {
    return false;
  }
  return GridInverse(context, row, easting + add_east, northing + add_north, out);
}

bool ParseGrid(const PositionFormatContext& context, uint32_t row, const String& line1,
               const String& line2, LatLon& out) {
  int32_t easting, northing;
  if (!IntegerAt(line1, 0, 6, easting) || !IntegerAt(line2, 0, 6, northing)) return false;
  return GridInverse(context, row, easting, northing, out);
}

// The blanks that right-align a Mercator unit are cut first, so that its
// sign leads the text as the number reader wants it.
int32_t RightAlignedInteger(const String& line) {
  int first = 0;
  while (first < line.Length() && *line.At(first) == Latin(' ')) ++first;
  // Substring takes an inclusive end, as in Range, hence Length() - 1.
  return line.Substring(first, line.Length() - 1).ToInt();
}

bool ParseMercator(const String& line1, const String& line2, LatLon& out) {
  MercatorPosition mercator{RightAlignedInteger(line1), RightAlignedInteger(line2)};
  out = MercatorToLatLon(mercator);
  return true;
}

}  // namespace

// Parses into a local position in the context's datum, shifts that to WGS 84 and only then assigns
// `out`, so a text refused at either step leaves the caller's value alone. The local grid and
// Mercator units return early because they do not use the datum.
int ParsePosition(const PositionFormatContext& context, LatLon& out, const String& line1,
                  const String& line2, const String& line3, uint8_t northern) {
  int32_t format = context.format_id;
  if (format == kFormatLocalGrid) return LocalGridIsSetUp(context) ? 0 : 1;
  // Mercator units are WGS 84 whatever the datum, as they are written.
  if (format == kFormatMercator) return ParseMercator(line1, line2, out) ? 0 : 1;
  if (DatumAt(context.datum) == nullptr) return 1;

  LatLon position;
  bool ok = false;
  uint32_t row = 0;
  switch (format) {
    case kFormatDegrees:
    case kFormatDegreesMinutes:
    case kFormatDegreesMinutesSeconds:
      ok = ParseDegrees(context, format, line1, line2, position);
      break;
    case kFormatUtm:
      ok = ParseUtm(context, line1, line2, line3, northern, position);
      break;
    case kFormatMgrs:
    case kFormatMgrsAlternative:
      ok = ParseMgrs(context, format, line1, line2, line3, position);
      break;
    case kFormatLoran:
      ok = ParseLoran(context, line2, line3, position);
      break;
    case kFormatBritishGrid:
    case kFormatIrishGrid:
      GridIndexForFormat(format, row);
      ok = ParseLetteredGrid(context, row, line1, line2, line3, position);
      break;
    default:
      // Formats 10 to 16 arrive here with a grid row. An unknown id gets false from
      // GridIndexForFormat, so `ok` stays false and the text is refused.
      if (GridIndexForFormat(format, row)) ok = ParseGrid(context, row, line1, line2, position);
      break;
  }
  // The order matters: the shift runs only on a position that a parser has filled in.
  if (!ok || !ShiftToWgs84(context.datum, position)) return 1;
  out = position;
  return 0;
}
