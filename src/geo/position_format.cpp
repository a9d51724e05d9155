/*
 * Lays a position out as fixed-width text in the chosen format. FormatPosition shifts a copy of
 * the position into the context's datum, hands it to the helper for the format, and on failure
 * replaces whatever was written with the format's blank text. The helpers append to lines that
 * must start empty, which is why FormatPosition clears them first. The two-line functions reuse
 * the three-line result and fold its second and third lines together where the format has three.
 * Column positions matter: the blank texts and ParsePosition depend on the same layout.
 */
#include "geo/position_format.h"

#include <cmath>

#include "geo/datum.h"
#include "geo/direction_letters.h"
#include "geo/geo_math.h"
#include "geo/grid_definition.h"
#include "geo/grid_letters.h"
#include "geo/loran.h"
#include "geo/mercator_position.h"
#include "geo/mgrs.h"
#include "geo/position_format_settings.h"
#include "geo/utm.h"

namespace {

constexpr char kDegreeSign = '\xB0';
constexpr double kHundredThousandthsOfDegreePerRadian = 5729577.951308233;
constexpr double kThousandthsOfMinutePerRadian = 3437746.770784939;
constexpr double kTenthsOfSecondPerRadian = 2062648.0624709637;
// The largest value that fits the five digits and two decimals of a Loran line.
constexpr double kLargestTimeDifference = 99999.99;
constexpr double kUtmNorthernLimit = 84.0 * kRadiansPerDegree;
constexpr double kUtmSouthernLimit = -80.0 * kRadiansPerDegree;
constexpr int32_t kSquare = 100000;

void Append(String& line, const char* text) {
  for (; *text != 0; ++text) line += *text;
}

void AppendNumber(String& line, int32_t value, int width, char fill) {
  line.AppendIntPadded(value, static_cast<int16_t>(width), static_cast<uint8_t>(fill));
}

FontChar Letter(const PositionFormatContext& context, Direction direction) {
  return DirectionLetter(context.language, direction);
}

// The letter, then a blank-separated unit mark: " E" or " N".
void AppendUnitLetter(String& line, const PositionFormatContext& context, Direction direction) {
  line += ' ';
  line += Letter(context, direction);
}

void ClearLines(String& line1, String& line2, String& line3) {
  line1 = String();
  line2 = String();
  line3 = String();
}

// Replaces character `index` when the line has it.
void ReplaceAt(String& line, int index, FontChar c) {
  if (FontChar* at = line.At(index)) *at = c;
}

// The masks hold English letters as placeholders, and ReplaceAt then puts in those of the
// context's language. An unknown format leaves the three lines empty, because they are cleared
// first and the default case writes only for formats 10 to 16.
void BlankTexts(const PositionFormatContext& context, int32_t format, String& line1,
                String& line2, String& line3) {
  ClearLines(line1, line2, line3);
  switch (format) {
    case kFormatDegrees:
      line1 = String("N  --.-----\xB0");
      line2 = String("W ---.-----\xB0");
      break;
    case kFormatDegreesMinutes:
      // The hex escape ends at the hyphen; a hexadecimal digit right after \xB0 would be taken
      // into the escape.
      line1 = String("N  --\xB0--.---'");
      line2 = String("W ---\xB0--.---'");
      break;
    case kFormatDegreesMinutesSeconds:
      line1 = String("N  --\xB0--'--.-\"");
      line2 = String("W ---\xB0--'--.-\"");
      break;
    case kFormatUtm:
      line1 = String("--");
      line2 = String(" ------ E");
      line3 = String("------- N");
      ReplaceAt(line2, 8, Letter(context, kEast));
      ReplaceAt(line3, 8, Letter(context, kNorth));
      return;
    case kFormatMgrs:
    case kFormatMgrsAlternative:
      line1 = String("-----");
      line2 = String("-----");
      line3 = String("-----");
      return;
    case kFormatLocalGrid:
      line1 = String("U: ---.--");
      line2 = String("R: ---.--");
      ReplaceAt(line1, 0, Letter(context, kUp));
      ReplaceAt(line2, 0, Letter(context, kRight));
      return;
    case kFormatLoran:
      AppendNumber(line1, context.loran_gri, 4, '0');
      if (context.secondary1 != 0) line1 += context.secondary1;
      if (context.secondary2 != 0) line1 += context.secondary2;
      line2 = String("-----.--");
      line3 = String("-----.--");
      return;
    case kFormatBritishGrid:
    case kFormatIrishGrid:
      line1 = String(format == kFormatBritishGrid ? "--" : "-");
      line2 = String("----- E");
      line3 = String("----- N");
      ReplaceAt(line2, 6, Letter(context, kEast));
      ReplaceAt(line3, 6, Letter(context, kNorth));
      return;
    case kFormatMercator:
      line1 = String("---------");
      line2 = String("---------");
      return;
    default:
      if (format >= kFormatFinnishGrid && format <= kFormatGreekGrid) {
        line1 = String("------- E");
        line2 = String("------- N");
        ReplaceAt(line1, 8, Letter(context, kEast));
        ReplaceAt(line2, 8, Letter(context, kNorth));
      }
      return;
  }
  // Formats 0..2: the hemisphere letters.
  ReplaceAt(line1, 0, Letter(context, kNorth));
  ReplaceAt(line2, 0, Letter(context, kWest));
}

// One angle of formats 0..2. `degree_width` is 2 for latitudes, 3 for
// longitudes, and so is the gap after the letter (two blanks, or one).
void AppendAngle(String& line, int32_t format, double angle, int degree_width, char fill) {
  double magnitude = std::fabs(angle);
  switch (format) {
    case kFormatDegrees: {
      // Rounding the whole angle to the last shown digit before splitting it lets a carry run
      // through to the degrees.
      int32_t units = GeoRound(magnitude * kHundredThousandthsOfDegreePerRadian);
      AppendNumber(line, units / 100000, degree_width, fill);
      line += '.';
      AppendNumber(line, units % 100000, 5, '0');
      line += kDegreeSign;
      break;
    }
    case kFormatDegreesMinutes: {
      // 10 degrees 59.9996 minutes is 659999.6 thousandths, rounds to 660000 and splits into 11
      // degrees 00.000, not 10 degrees 60.000.
      int32_t units = GeoRound(magnitude * kThousandthsOfMinutePerRadian);
      AppendNumber(line, units / 60000, degree_width, fill);
      line += kDegreeSign;
      AppendNumber(line, units % 60000 / 1000, 2, '0');
      line += '.';
      AppendNumber(line, units % 1000, 3, '0');
      line += '\'';
      break;
    }
    default: {
      // A degree is 36000 tenths of a second and a minute 600: 45.5 degrees is 1638000 tenths,
      // giving 45, then 18000 / 600 = 30, then 00.0.
      int32_t units = GeoRound(magnitude * kTenthsOfSecondPerRadian);
      AppendNumber(line, units / 36000, degree_width, fill);
      line += kDegreeSign;
      AppendNumber(line, units % 36000 / 600, 2, '0');
      line += '\'';
      AppendNumber(line, units % 600 / 10, 2, '0');
      line += '.';
      AppendNumber(line, units % 10, 1, '0');
      line += '"';
      break;
    }
  }
}

bool FormatDegrees(const PositionFormatContext& context, int32_t format, const LatLon& p,
                   char fill, String& line1, String& line2) {
  // Zero latitude reads north but zero longitude reads west, since the longitude test is strict.
  // Both letters are chosen from the unrounded angle.
  line1 += Letter(context, p.latitude >= 0.0 ? kNorth : kSouth);
  // Two blanks here and one for the longitude put the last degree digit in column 4 of both lines,
  // where ReadAngle expects it.
  Append(line1, "  ");
  AppendAngle(line1, format, p.latitude, 2, fill);
  line2 += Letter(context, p.longitude > 0.0 ? kEast : kWest);
  line2 += ' ';
  AppendAngle(line2, format, p.longitude, 3, fill);
  return true;
}

// The hemisphere comes from the rounded northing: a point within half a
// metre south of the equator reads 0 m north, and must be read back so.
bool FormatUtm(const PositionFormatContext& context, const LatLon& p, String& line1,
               String& line2, String& line3, uint8_t& northern) {
  // 80 degrees south is allowed and 84 degrees north is not; a NaN latitude fails the negated test
  // too.
  if (!(p.latitude < kUtmNorthernLimit && p.latitude >= kUtmSouthernLimit)) return false;
  UtmResult utm;
  if (!UtmForward(context, p, utm)) return false;
  northern = utm.northern;
  AppendNumber(line1, utm.zone, 2, '0');
  line2 += ' ';
  AppendNumber(line2, utm.easting, 6, '0');
  AppendUnitLetter(line2, context, kEast);
  AppendNumber(line3, utm.northing, 7, '0');
  AppendUnitLetter(line3, context, kNorth);
  return true;
}

bool FormatMgrs(const PositionFormatContext& context, int32_t format, const LatLon& p,
                String& line1, String& line2, String& line3) {
  MgrsReference reference;
  if (!MgrsForward(context, p, format == kFormatMgrsAlternative, reference)) return false;
  AppendNumber(line1, reference.zone, 2, '0');
  line1 += reference.band;
  line1 += reference.column;
  line1 += reference.row;
  AppendNumber(line2, reference.easting, 5, '0');
  AppendNumber(line3, reference.northing, 5, '0');
  return true;
}

// Both time differences must lie from 0 to 99999.99, otherwise the position counts as not
// expressible. Zero padding to eight characters keeps the decimal point in place: 1234.5 becomes
// 01234.50.
bool FormatLoran(const PositionFormatContext& context, const LatLon& p, String& line1,
                 String& line2, String& line3) {
  LoranTimeDifferencePair td;
  if (!LoranTimeDifferences(context, p, td)) return false;
  for (double value : {td.td1, td.td2}) {
    if (!(value >= 0.0 && value <= kLargestTimeDifference)) return false;
  }
  AppendNumber(line1, context.loran_gri, 4, '0');
  line1 += context.secondary1;
  line1 += context.secondary2;
  line2 = String(td.td1, 2);
  line2.PadLeft(8, Latin('0'));
  line3 = String(td.td2, 2);
  line3.PadLeft(8, Latin('0'));
  return true;
}

// The British and Irish grids name a 100 km square by letters and print only the offset within it:
// an easting of 530123 prints as 30123, and the letters stand for the 500000. The other grids
// print whole coordinates in seven digits, so they need no third line.
bool FormatGrid(const PositionFormatContext& context, int32_t format, const LatLon& p,
                String& line1, String& line2, String& line3) {
  uint32_t row = 0;
  // The result can be ignored: FormatPosition sends only formats 8 to 16 here.
  GridIndexForFormat(format, row);
  GridCoordinates grid;
  if (!GridForward(context, row, p, grid)) return false;
  if (row == kBritishGrid || row == kIrishGrid) {
    char letters[2];
    if (row == kBritishGrid) {
      if (!BritishGridLetters(grid.easting, grid.northing, letters)) return false;
      line1 += letters[0];
      line1 += letters[1];
    } else {
      if (!IrishGridLetter(grid.easting, grid.northing, letters[0])) return false;
      line1 += letters[0];
    }
    AppendNumber(line2, grid.easting % kSquare, 5, '0');
    AppendUnitLetter(line2, context, kEast);
    AppendNumber(line3, grid.northing % kSquare, 5, '0');
    AppendUnitLetter(line3, context, kNorth);
    return true;
  }
  AppendNumber(line1, grid.easting, 7, '0');
  AppendUnitLetter(line1, context, kEast);
  AppendNumber(line2, grid.northing, 7, '0');
  AppendUnitLetter(line2, context, kNorth);
  return true;
}

// Right-aligned in `width` with blanks, the sign beside the digits; a longer
// number (the poles' y) is kept whole.
void AppendRightAligned(String& line, int32_t value, int width) {
  String number(static_cast<int>(value), false);
  if (number.Length() < width) line.InsertRepeated(width - number.Length(), Latin(' '), line.Length());
  line += number;
}

// Takes the WGS 84 position rather than the shifted one. y comes first, as latitude does in the
// degree formats.
bool FormatMercator(const LatLon& wgs84, String& line1, String& line2) {
  MercatorPosition mercator = LatLonToMercator(wgs84);
  AppendRightAligned(line1, mercator.y, 9);
  AppendRightAligned(line2, mercator.x, 9);
  return true;
}

// The blanks that put the third line under the second in the two-line form;
// -1 for formats whose two lines stand as they are.
int ThirdLineIndent(int32_t format) {
  // The indent is the width of the first line plus the joining blank: two letters and a blank make
  // 3 for the British grid, five characters and a blank make 6 for MGRS, six and a blank make 7
  // for Loran. UTM also gets 3, and the blank that leads its second line makes up for the easting
  // having one digit less than the northing.
  switch (format) {
    case kFormatUtm:
    case kFormatBritishGrid:
      return 3;
    case kFormatMgrs:
    case kFormatMgrsAlternative:
      return 6;
    case kFormatLoran:
      return 7;
    case kFormatIrishGrid:
      return 2;
    default:
      return -1;
  }
}

void JoinTwoLines(int32_t format, String& line1, String& line2, const String& line3) {
  int indent = ThirdLineIndent(format);
  if (indent < 0) return;
  line1 += ' ';
  line1 += line2;
  line2 = String();
  line2.InsertRepeated(indent, Latin(' '), 0);
  line2 += line3;
}

// kFormatOfContext is 18, so it is rejected when the context itself holds it; the -1 of an
// unfilled context is rejected too.
bool KnownFormat(int32_t format) { return format >= 0 && format < kPositionFormatCount; }

}  // namespace

int FormatPosition(const PositionFormatContext& context, const LatLon& position, String& line1,
                   String& line2, String& line3, uint8_t& northern, char fill, int32_t format_id) {
  int32_t format = format_id == kFormatOfContext ? context.format_id : format_id;
  ClearLines(line1, line2, line3);
  if (!KnownFormat(format)) return 1;

  LatLon shifted = position;
  // A failed shift is only remembered here, because the Mercator and local grid branches do not
  // depend on it.
  bool in_datum = ShiftFromWgs84(context.datum, shifted);
  northern = shifted.latitude >= 0.0 ? 1 : 0;

  bool ok = false;
  if (format == kFormatMercator) {
    ok = FormatMercator(position, line1, line2);
  } else if (format == kFormatLocalGrid) {
    ok = true;
  } else if (in_datum) {
    switch (format) {
      case kFormatDegrees:
      case kFormatDegreesMinutes:
      case kFormatDegreesMinutesSeconds:
        ok = FormatDegrees(context, format, shifted, fill, line1, line2);
        break;
      case kFormatUtm:
        ok = FormatUtm(context, shifted, line1, line2, line3, northern);
        break;
      case kFormatMgrs:
      case kFormatMgrsAlternative:
        ok = FormatMgrs(context, format, shifted, line1, line2, line3);
        break;
      case kFormatLoran:
        ok = FormatLoran(context, shifted, line1, line2, line3);
        break;
      default:
        ok = FormatGrid(context, format, shifted, line1, line2, line3);
        break;
    }
  }
  if (ok) return 0;
  // A helper may have failed after writing part of a line; BlankTexts clears the lines before it
  // fills them.
  BlankTexts(context, format, line1, line2, line3);
  return 1;
}

int FormatPositionTwoLines(const PositionFormatContext& context, const LatLon& position,
                           String& line1, String& line2) {
  String line3;
  uint8_t northern = 0;
  int result = FormatPosition(context, position, line1, line2, line3, northern, ' ',
                              kFormatOfContext);
  // Runs after a failure too, since the blank texts share the layout of the real ones. An unknown
  // format has indent -1, so its lines stay empty.
  JoinTwoLines(context.format_id, line1, line2, line3);
  return result;
}

void FormatBlankPosition(const PositionFormatContext& context, String& line1, String& line2,
                         String& line3) {
  BlankTexts(context, context.format_id, line1, line2, line3);
}

void FormatBlankPositionTwoLines(const PositionFormatContext& context, String& line1,
                                 String& line2) {
  String line3;
  BlankTexts(context, context.format_id, line1, line2, line3);
  JoinTwoLines(context.format_id, line1, line2, line3);
}
