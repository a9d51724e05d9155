/*
 * Checks the text of a position in the display formats, in both directions: FormatPosition fills
 * up to three lines and a hemisphere flag, and ParsePosition turns them back into a latitude and
 * longitude. Both return 0 on success and 1 on refusal. A refused format call leaves blank or
 * empty lines, while a refused parse leaves the caller's position as it was. Context builds the
 * input from a format, a datum and a language. kTextCases drives both the exact-text test and the
 * read-back test, so a new row is checked both ways.
 */
#include "geo/position_format.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/localized_text.h"
#include "geo/grid_definition.h"
#include "geo/mercator_position.h"
#include "geo/position_format_settings.h"
#include "geo_test_util.h"

namespace {

// 8-bit view of a line for messages (page 1 characters shown as '?').
std::string Plain(const String& line) {
  std::string text;
  for (int i = 0; i < line.Length(); ++i) {
    const FontChar* c = line.At(i);
    text += c->page == 0 ? static_cast<char>(c->code) : '?';
  }
  return text;
}

// Starts from a context in the given datum and sets the fields that the texts depend on. The chain
// 9960 and the letters W and X are fixed here, which is why the Loran lines below begin with
// 9960WX.
PositionFormatContext Context(int32_t format, uint32_t datum, uint32_t language = kEnglish) {
  PositionFormatContext context = ContextInDatum(datum);
  context.format_id = format;
  // The result is ignored on purpose: for a format without a grid, such as 17, the call sets the
  // row to 0.
  GridIndexForFormat(format, context.grid_row);
  context.loran_gri = 9960;
  context.secondary1 = 'W';
  context.secondary2 = 'X';
  context.language = language;
  return context;
}

// One position per format with its exact text (markup, zero fill). Grid
// values come from PROJ 9.1.1 (cct) pipelines of +proj=molodensky into the
// context's datum and the grid's projection, UTM and MGRS from GeographicLib
// 2.1.2 GeoConvert, Loran-C from GeodSolve distances.
struct TextCase {
  int32_t format;
  uint32_t datum;
  double latitude, longitude;  // WGS 84
  const char* lines[3];
  // Follows from the rounding of the text. Whole metres are off by at most 0.5 on each axis, so by
  // 0.707 diagonally, hence 0.71. For formats 0 to 2 it is about one last digit of latitude:
  // 0.00001 degrees is 1.1 m, 0.001 minutes 1.85 m and 0.1 seconds 3.1 m.
  double tolerance;  // metres, for reading the text back
};

const TextCase kTextCases[] = {
    {0, 0, 51.4779, -0.0015, {"N  51.47790\xB0", "W 000.00150\xB0", ""}, 1.2},
    {1, 0, 51.4779, -0.0015, {"N  51\xB0" "28.674'", "W 000\xB0" "00.090'", ""}, 1.9},
    {2, 0, 51.4779, -0.0015, {"N  51\xB0" "28'40.4\"", "W 000\xB0" "00'05.4\"", ""}, 3.1},
    {3, 0, 51.4779, -0.0015, {"30", " 708213 E", "5707236 N"}, 0.71},
    {4, 0, 51.4779, -0.0015, {"30UYC", "08213", "07236"}, 0.71},
    {5, 0, 51.4779, -0.0015, {"30UYN", "08213", "07236"}, 0.71},
    {7, 0, 42.3601, -71.0589, {"9960WX", "14057.16", "25891.54"}, 5.0},
    {8, 132, 51.4779, -0.0015, {"TQ", "38881 E", "77337 N"}, 0.8},
    {9, 81, 53.3498, -6.2603, {"O", "15903 E", "34672 N"}, 0.8},
    {10, 0, 60.1699, 24.9384, {"3385735 E", "6674920 N", ""}, 0.71},
    {11, 142, 52.52, 13.405, {"4595474 E", "5821688 N", ""}, 0.8},
    {12, 68, -41.2865, 174.7762, {"2658759 E", "5989629 N", ""}, 0.8},
    {13, 158, 59.3293, 18.0686, {"1628825 E", "6580903 N", ""}, 0.8},
    {14, 44, 46.948, 7.4474, {"0600667 E", "0199657 N", ""}, 0.8},
    {15, 76, 25.033, 121.5654, {"0306228 E", "2769783 N", ""}, 0.8},
    {16, 2, 37.9838, 23.7275, {"0476070 E", "4204053 N", ""}, 0.71},
    {17, 0, 51.4779, -0.0015, {"  6683783", "     -166", ""}, 1.0},
};

}  // namespace

TEST(FormatPosition, OneExactTextPerFormat) {
  for (const TextCase& c : kTextCases) {
    String line1, line2, line3;
    // Neither 0 nor 1, so a flag that FormatPosition failed to set would show.
    uint8_t northern = 9;
    EXPECT_EQ(FormatPosition(Context(c.format, c.datum), Deg(c.latitude, c.longitude), line1,
                             line2, line3, northern, '0', kFormatOfContext),
              0)
        << "format " << c.format;
    // The comparison takes in blanks and fill, so a change of column width fails here even when
    // the digits are right.
    EXPECT_TRUE(line1 == c.lines[0]) << c.format << ": " << Plain(line1);
    EXPECT_TRUE(line2 == c.lines[1]) << c.format << ": " << Plain(line2);
    EXPECT_TRUE(line3 == c.lines[2]) << c.format << ": " << Plain(line3);
    EXPECT_EQ(northern, c.latitude >= 0.0 ? 1 : 0) << c.format;
  }
}

TEST(ParsePosition, ReadsBackEveryFormatButTheLocalGrid) {
  for (const TextCase& c : kTextCases) {
    PositionFormatContext context = Context(c.format, c.datum);
    LatLon p = Deg(c.latitude, c.longitude);
    String line1, line2, line3;
    uint8_t northern = 0;
    ASSERT_EQ(FormatPosition(context, p, line1, line2, line3, northern, '0', kFormatOfContext), 0);
    // The flag from FormatPosition has to be handed on with the lines, because a UTM text does not
    // tell the hemisphere: its N stands after southern northings too.
    LatLon back;
    ASSERT_EQ(ParsePosition(context, back, line1, line2, line3, northern), 0)
        << "format " << c.format;
    EXPECT_LT(MetresBetween(back, p), c.tolerance) << "format " << c.format;
  }
}

TEST(ParsePosition, RoundTripsAcrossHemispheresAndDatums) {
  const LatLon places[] = {Deg(-33.8688, 151.2093), Deg(40.7128, -74.006), Deg(-22.9068, -43.1729),
                           Deg(35.6762, 139.6503), Deg(0.0, 3.0)};
  for (uint32_t datum : {0u, 52u, 181u}) {
    // The format is passed explicitly here and the fill is a blank, so this also shows that
    // ParsePosition accepts numbers padded with blanks instead of zeros.
    for (int32_t format : {0, 1, 2, 3, 4, 5, 17}) {
      for (const LatLon& p : places) {
        PositionFormatContext context = Context(format, datum);
        String line1, line2, line3;
        uint8_t northern = 0;
        ASSERT_EQ(FormatPosition(context, p, line1, line2, line3, northern, ' ', format), 0);
        LatLon back;
        ASSERT_EQ(ParsePosition(context, back, line1, line2, line3, northern), 0)
            << format << " " << Plain(line1) << "|" << Plain(line2) << "|" << Plain(line3);
        // One limit for seven formats, set by the coarsest: a tenth of a second in format 2 is
        // about 3.1 m of latitude.
        EXPECT_LT(MetresBetween(back, p), 3.2) << format << " datum " << datum;
      }
    }
  }
}

TEST(ParsePosition, UtmJustSouthOfTheEquatorReadsBackAsZeroMetresNorth) {
  // 0.2 m south of the equator rounds to a northing of 0: the hemisphere
  // flag must follow the text, not the sign of the latitude.
  PositionFormatContext context = Context(3, 0);
  // A degree of latitude is roughly 111320 m, so the division turns metres into degrees.
  LatLon p = Deg(-0.2 / 111320.0, 3.0);
  String line1, line2, line3;
  uint8_t northern = 9;
  ASSERT_EQ(FormatPosition(context, p, line1, line2, line3, northern, '0', kFormatUtm), 0);
  EXPECT_TRUE(line3 == "0000000 N") << Plain(line3);
  EXPECT_EQ(northern, 1);
  LatLon back;
  ASSERT_EQ(ParsePosition(context, back, line1, line2, line3, northern), 0);
  EXPECT_LT(MetresBetween(back, p), 1.0);

  // A metre south is a southern northing, read back as such.
  p = Deg(-1.0 / 111320.0, 3.0);
  ASSERT_EQ(FormatPosition(context, p, line1, line2, line3, northern, '0', kFormatUtm), 0);
  // Southern northings count down from 10000000 at the equator, so one metre south gives 9999999.
  // The same digits with the flag at 1 would mean a place almost 10000 km north of the equator.
  EXPECT_TRUE(line3 == "9999999 N") << Plain(line3);
  EXPECT_EQ(northern, 0);
  ASSERT_EQ(ParsePosition(context, back, line1, line2, line3, northern), 0);
  EXPECT_LT(MetresBetween(back, p), 1.0);
}

TEST(FormatPosition, HemisphereLettersAndFill) {
  String line1, line2, line3;
  uint8_t northern;
  // Latitude 0 is north; longitude 0 is west.
  FormatPosition(Context(0, 0), Deg(0, 0), line1, line2, line3, northern, '0', 0);
  // The latitude has one digit less than the longitude and one blank more after its letter, which
  // keeps the decimal points in line.
  EXPECT_TRUE(line1 == "N  00.00000\xB0") << Plain(line1);
  EXPECT_TRUE(line2 == "W 000.00000\xB0") << Plain(line2);
  EXPECT_EQ(northern, 1);

  // The data boxes pass a blank fill.
  FormatPosition(Context(0, 0), Deg(5, 12.5), line1, line2, line3, northern, ' ', 0);
  // The fill takes the place of leading zeros and nothing else: 5 becomes a blank and 5, and 12.5
  // becomes a blank and 12.
  EXPECT_TRUE(line1 == "N   5.00000\xB0") << Plain(line1);
  EXPECT_TRUE(line2 == "E  12.50000\xB0") << Plain(line2);

  FormatPosition(Context(1, 0, kFrench), Deg(-45.5, -170.25), line1, line2, line3, northern, '0',
                 1);
  // The sign moves into the letter and the fraction into minutes: 0.5 degrees is 30.000 and 0.25
  // degrees is 15.000. French writes west as O.
  EXPECT_TRUE(line1 == "S  45\xB0" "30.000'") << Plain(line1);
  EXPECT_TRUE(line2 == "O 170\xB0" "15.000'") << Plain(line2);
  EXPECT_EQ(northern, 0);

  // Seconds carry into minutes and degrees when they round up.
  FormatPosition(Context(2, 0), Deg(10.0 - 0.01 / 3600.0, 20.0), line1, line2, line3, northern,
                 '0', 2);
  // The latitude is 9 degrees 59 minutes 59.99 seconds. One decimal makes that 60.0 seconds, which
  // must never be shown as such, so it moves up to 10 degrees 0 minutes.
  EXPECT_TRUE(line1 == "N  10\xB0" "00'00.0\"") << Plain(line1);
}

TEST(FormatPosition, BlankTextsCarryTheLanguageLetters) {
  struct BlankCase {
    int32_t format;
    uint32_t language;
    const char* lines[3];
  };
  // Hyphens stand for the digits, so a blank line is as wide as a filled one. What comes from the
  // context stays: the letters of the language, and in format 7 the chain with its secondaries. In
  // the Russian rows |1| and |0| are markup that switches the font page for one letter and back
  // again.
  const BlankCase cases[] = {
      {0, kEnglish, {"N  --.-----\xB0", "W ---.-----\xB0", ""}},
      {0, kRussian, {"|1|\xD1|0|  --.-----\xB0", "|1|\xC7|0| ---.-----\xB0", ""}},
      {1, kFinnish, {"P  --\xB0--.---'", "L ---\xB0--.---'", ""}},
      {2, kCzech, {"S  --\xB0--'--.-\"", "Z ---\xB0--'--.-\"", ""}},
      {3, kDanish, {"--", " ------ \xD8", "------- N"}},
      {4, kEnglish, {"-----", "-----", "-----"}},
      {6, kSpanish, {"U: ---.--", "D: ---.--", ""}},
      {6, kDutch, {"V: ---.--", "R: ---.--", ""}},
      {7, kEnglish, {"9960WX", "-----.--", "-----.--"}},
      {8, kSwedish, {"--", "----- O", "----- N"}},
      {9, kDutch, {"-", "----- O", "----- N"}},
      {14, kCzech, {"------- V", "------- S", ""}},
      {17, kEnglish, {"---------", "---------", ""}},
  };
  for (const BlankCase& c : cases) {
    String line1, line2, line3;
    FormatBlankPosition(Context(c.format, 0, c.language), line1, line2, line3);
    EXPECT_TRUE(line1 == c.lines[0]) << c.format << ": " << Plain(line1);
    EXPECT_TRUE(line2 == c.lines[1]) << c.format << ": " << Plain(line2);
    EXPECT_TRUE(line3 == c.lines[2]) << c.format << ": " << Plain(line3);
  }
}

TEST(FormatPosition, APositionAFormatCannotShowGetsTheBlankText) {
  String line1, line2, line3;
  uint8_t northern;
  // UTM stops short of 84 degrees in text.
  EXPECT_EQ(FormatPosition(Context(3, 0), Deg(84.5, 10), line1, line2, line3, northern, '0', 3),
            1);
  // A refused position still fills the lines, so nothing from an earlier call stays in them.
  EXPECT_TRUE(line1 == "--");
  EXPECT_TRUE(line2 == " ------ E");
  EXPECT_TRUE(line3 == "------- N");
  // The text stops below 84.0 itself, while the MGRS call that follows accepts the same latitude.
  EXPECT_EQ(FormatPosition(Context(3, 0), Deg(84.0, 10), line1, line2, line3, northern, '0', 3),
            1);
  // MGRS keeps band X up to 84 degrees.
  EXPECT_EQ(FormatPosition(Context(4, 0), Deg(84.0, 10), line1, line2, line3, northern, '0', 4),
            0);
  EXPECT_EQ(FormatPosition(Context(4, 0), Deg(-80.5, 10), line1, line2, line3, northern, '0', 4),
            1);
  EXPECT_TRUE(line1 == "-----");

  // Outside the British grid.
  EXPECT_EQ(
      FormatPosition(Context(8, 132), Deg(40.7, -74.0), line1, line2, line3, northern, '0', 8), 1);
  EXPECT_TRUE(line2 == "----- E");
  // The New Zealand grid in the northern hemisphere.
  EXPECT_EQ(
      FormatPosition(Context(12, 68), Deg(51.5, 0.0), line1, line2, line3, northern, '0', 12), 1);
  EXPECT_TRUE(line1 == "------- E");

  // A chain that is not in the table.
  PositionFormatContext loran = Context(7, 0);
  loran.loran_gri = 1234;
  EXPECT_EQ(FormatPosition(loran, Deg(42.36, -71.06), line1, line2, line3, northern, '0', 7), 1);
  // The first line is built from the context, not from the position, so it shows the unknown chain
  // number while the two readings are blank.
  EXPECT_TRUE(line1 == "1234WX");
  EXPECT_TRUE(line2 == "-----.--");

  // The empty context before set-up, and unknown format ids.
  PositionFormatContext empty;
  EXPECT_EQ(FormatPosition(empty, Deg(10, 10), line1, line2, line3, northern, '0', 18), 1);
  EXPECT_TRUE(line1.IsEmpty() && line2.IsEmpty() && line3.IsEmpty());
  // The format argument wins over the one in the context: with 19 the lines come out empty, not as
  // the text of format 1. An unknown id has no blank text of its own.
  EXPECT_EQ(FormatPosition(Context(1, 0), Deg(10, 10), line1, line2, line3, northern, '0', 19),
            1);
  EXPECT_EQ(FormatPosition(Context(1, 0), Deg(10, 10), line1, line2, line3, northern, '0', -2),
            1);
  EXPECT_TRUE(line1.IsEmpty());
  // A datum outside the table shows blanks, except Mercator units.
  EXPECT_EQ(FormatPosition(Context(1, 500), Deg(10, 10), line1, line2, line3, northern, '0', 1),
            1);
  EXPECT_TRUE(line1 == "N  --\xB0--.---'");
  // Mercator units are taken straight from the WGS 84 position, so no datum has to be looked up.
  EXPECT_EQ(FormatPosition(Context(17, 500), Deg(10, 10), line1, line2, line3, northern, '0', 17),
            0);
}

TEST(FormatPosition, MercatorUnitsIgnoreTheDatum) {
  String in_wgs84[3], in_osgb[3];
  uint8_t northern;
  LatLon p = Deg(51.4779, -0.0015);
  FormatPosition(Context(17, 0), p, in_wgs84[0], in_wgs84[1], in_wgs84[2], northern, '0', 17);
  FormatPosition(Context(17, 132), p, in_osgb[0], in_osgb[1], in_osgb[2], northern, '0', 17);
  EXPECT_TRUE(in_wgs84[0] == in_osgb[0]);
  EXPECT_TRUE(in_wgs84[1] == in_osgb[1]);
  // And they read back without a datum shift.
  LatLon back;
  // The context names datum 132, yet the position must come back within a metre. A shift applied
  // while reading, but not while writing, would break this.
  ASSERT_EQ(ParsePosition(Context(17, 132), back, in_osgb[0], in_osgb[1], String(), 1), 0);
  EXPECT_LT(MetresBetween(back, p), 1.0);
}

TEST(FormatPositionTwoLines, JoinsTheThirdLineUnderTheSecond) {
  struct JoinCase {
    int32_t format;
    uint32_t datum;
    double latitude, longitude;
    const char* lines[2];
  };
  // The second line is the third one, indented by the length of the first plus one: 3 blanks under
  // TQ, 6 under 30UYC, 7 under 9960WX. Where the third line is empty, as in formats 0 and 14, the
  // two lines pass unchanged. The fill is blank here, yet 0600667 keeps its zero, which belongs to
  // the grid number. Format 6 gives two empty lines and still returns 0.
  const JoinCase cases[] = {
      {0, 0, 51.4779, -0.0015, {"N  51.47790\xB0", "W   0.00150\xB0"}},
      {3, 0, 51.4779, -0.0015, {"30  708213 E", "   5707236 N"}},
      {4, 0, 51.4779, -0.0015, {"30UYC 08213", "      07236"}},
      {7, 0, 42.3601, -71.0589, {"9960WX 14057.16", "       25891.54"}},
      {8, 132, 51.4779, -0.0015, {"TQ 38881 E", "   77337 N"}},
      {9, 81, 53.3498, -6.2603, {"O 15903 E", "  34672 N"}},
      {14, 44, 46.948, 7.4474, {"0600667 E", "0199657 N"}},
      {6, 0, 10.0, 10.0, {"", ""}},
  };
  for (const JoinCase& c : cases) {
    String line1, line2;
    EXPECT_EQ(FormatPositionTwoLines(Context(c.format, c.datum), Deg(c.latitude, c.longitude),
                                     line1, line2),
              0);
    EXPECT_TRUE(line1 == c.lines[0]) << c.format << ": " << Plain(line1);
    EXPECT_TRUE(line2 == c.lines[1]) << c.format << ": " << Plain(line2);
  }

  String line1, line2;
  FormatBlankPositionTwoLines(Context(3, 0), line1, line2);
  EXPECT_TRUE(line1 == "--  ------ E") << Plain(line1);
  EXPECT_TRUE(line2 == "   ------- N") << Plain(line2);
  FormatBlankPositionTwoLines(Context(7, 0), line1, line2);
  EXPECT_TRUE(line1 == "9960WX -----.--") << Plain(line1);
  EXPECT_TRUE(line2 == "       -----.--") << Plain(line2);
  // 85 degrees is beyond the UTM limit, so the joined blank text comes back together with the 1.
  EXPECT_EQ(FormatPositionTwoLines(Context(3, 0), Deg(85, 0), line1, line2), 1);
  EXPECT_TRUE(line1 == "--  ------ E") << Plain(line1);
}

TEST(ParsePosition, DegreesAndMinutesAreChecked) {
  struct ReadCase {
    const char* line1;
    const char* line2;
    int result;
  };
  // The limits differ by axis. A longitude of exactly 180 is accepted and a thousandth of a minute
  // more is not, while a latitude must stay below 90. Minutes must be at least 0 and less than 60,
  // so 45 degrees 60.000 is refused rather than carried to 46.
  const ReadCase cases[] = {
      {"N  45\xB0" "00.000'", "W 180\xB0" "00.000'", 0},
      {"N  45\xB0" "00.000'", "W 180\xB0" "00.001'", 1},
      {"N  89\xB0" "59.999'", "E 179\xB0" "59.999'", 0},
      {"N  90\xB0" "00.000'", "E 010\xB0" "00.000'", 1},
      {"N  45\xB0" "60.000'", "E 010\xB0" "00.000'", 1},
      {"N  45\xB0" "-1.000'", "E 010\xB0" "00.000'", 1},
      {"N  45\xB0" "00.00", "E 010\xB0" "00.000'", 1},  // line cut short
      {"", "", 1},
  };
  for (const ReadCase& c : cases) {
    // A position that none of these texts spells, so a write on refusal would show.
    LatLon out = Deg(1, 2);
    EXPECT_EQ(ParsePosition(Context(1, 0), out, String(c.line1), String(c.line2), String(), 1),
              c.result)
        << c.line1 << " " << c.line2;
    if (c.result != 0) {
      EXPECT_EQ(out, Deg(1, 2));
    }
  }

  LatLon out;
  ASSERT_EQ(ParsePosition(Context(1, 0), out, String("S  45\xB0" "30.000'"),
                          String("W 180\xB0" "00.000'"), String(), 0),
            0);
  EXPECT_NEAR(out.latitude * kDegreesPerRadian, -45.5, 1e-9);
  // 180 degrees west stays -180 and is not turned into +180.
  EXPECT_NEAR(out.longitude * kDegreesPerRadian, -180.0, 1e-9);

  // The west letter of the language makes the longitude negative; a letter
  // of another language does not.
  ASSERT_EQ(ParsePosition(Context(0, 0, kFrench), out, String("N  10.50000\xB0"),
                          String("O 020.25000\xB0"), String(), 1),
            0);
  EXPECT_NEAR(out.longitude * kDegreesPerRadian, -20.25, 1e-9);
  ASSERT_EQ(ParsePosition(Context(0, 0, kFrench), out, String("N  10.50000\xB0"),
                          String("W 020.25000\xB0"), String(), 1),
            0);
  EXPECT_NEAR(out.longitude * kDegreesPerRadian, 20.25, 1e-9);

  ASSERT_EQ(ParsePosition(Context(2, 0), out, String("N  10\xB0" "20'30.5\""),
                          String("E 020\xB0" "10'15.0\""), String(), 1),
            0);
  EXPECT_NEAR(out.latitude * kDegreesPerRadian, 10.0 + 20.0 / 60.0 + 30.5 / 3600.0, 1e-9);
  EXPECT_NEAR(out.longitude * kDegreesPerRadian, 20.0 + 10.0 / 60.0 + 15.0 / 3600.0, 1e-9);
}

TEST(ParsePosition, GridTextsAreChecked) {
  LatLon out = Deg(1, 2);
  struct GridRead {
    int32_t format;
    uint32_t datum;
    const char* lines[3];
  };
  // Why some of these fail: 100000 E in zone 32 lies 400 km west of its meridian at 9 degrees,
  // about 5 degrees of longitude at latitude 45, so near 4 degrees east and in zone 31. Zone 30
  // takes its columns from S to Z, so A does not belong. In TZ the T begins at 500 km and Z adds
  // 400, which puts the easting at 999999 m, past the 700 km limit.
  const GridRead refused[] = {
      {3, 0, {"61", " 500000 E", "5000000 N"}},  // zone
      {3, 0, {"00", " 500000 E", "5000000 N"}},
      {3, 0, {"32", " 500000 E", "50000"}},       // northing cut short
      {3, 0, {"32", " 100000 E", "5000000 N"}},   // falls into zone 31
      {4, 0, {"30U", "08213", "07236"}},         // letters missing
      {4, 0, {"30UAC", "08213", "07236"}},       // column not of zone 30
      {8, 132, {"IQ", "38881 E", "77337 N"}},    // no I in the matrix
      {8, 132, {"TZ", "99999 E", "99999 N"}},    // beyond 700 km east
      {9, 81, {"", "15903 E", "34672 N"}},
      {11, 142, {"4595474 E", "58216", ""}},      // northing cut short
      {14, 44, {"1000000 E", "0199657 N", ""}},  // outside the range
  };
  for (const GridRead& c : refused) {
    EXPECT_EQ(ParsePosition(Context(c.format, c.datum), out, String(c.lines[0]), String(c.lines[1]),
                            String(c.lines[2]), 1),
              1)
        << c.format << " " << c.lines[0];
  }
  // A good text in a datum outside the table.
  EXPECT_EQ(ParsePosition(Context(4, 500), out, String("30UYC"), String("08213"),
                          String("07236"), 1),
            1);
  // out is never reset between the refused reads, so this one check covers them all.
  EXPECT_EQ(out, Deg(1, 2));

  // The hemisphere of a UTM entry is the caller's.
  ASSERT_EQ(ParsePosition(Context(3, 0), out, String("56"), String(" 334369 E"),
                          String("6250948 N"), 0),
            0);
  EXPECT_LT(MetresBetween(out, Deg(-33.8688, 151.2093)), 0.71);

  // Unknown formats read nothing.
  EXPECT_EQ(ParsePosition(Context(18, 0), out, String("1"), String("2"), String("3"), 1), 1);
  EXPECT_EQ(ParsePosition(PositionFormatContext(), out, String("1"), String("2"), String("3"), 1),
            1);
}

// For format 6 a return of 0 means that the entry is acceptable, not that a position was produced.
// A caller must not take the output as new, because it still holds the old value.
TEST(ParsePosition, TheLocalGridIsOnlyChecked) {
  PositionFormatContext context = Context(6, 0);
  context.local_divisor = 1;
  context.local_origin_y = 1000;
  context.local_origin_x = -2000;
  LatLon out = Deg(12, 34);
  EXPECT_EQ(ParsePosition(context, out, String("U: 1.00"), String("R: 2.00"), String(), 1), 0);
  EXPECT_EQ(out, Deg(12, 34));
  // A divisor of 0, which a default-constructed context also holds, makes the same text fail.
  context.local_divisor = 0;
  EXPECT_EQ(ParsePosition(context, out, String("U: 1.00"), String("R: 2.00"), String(), 1), 1);
  context.local_divisor = 1;
  // This is the x origin of a default-constructed context. It is refused even though the divisor
  // is valid again.
  context.local_origin_x = 39940651;
  EXPECT_EQ(ParsePosition(context, out, String("U: 1.00"), String("R: 2.00"), String(), 1), 1);
}
