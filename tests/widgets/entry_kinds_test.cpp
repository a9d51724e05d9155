// The entry-field kinds: number ranges and their clamping, the position
// format lines against their published tables, the character sets of every
// language, the glyphs the entry fonts need, and position texts that read
// back after passing through the fields.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/localized_text.h"
#include "geo/direction_letters.h"
#include "geo/geo_test_util.h"
#include "geo/position_format.h"
#include "geo/position_format_settings.h"
#include "graphics/font.h"
#include "widgets/entry_char_set.h"
#include "widgets/number_edit.h"
#include "widgets/position_entry.h"
#include "widgets/time_entry.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::MakeWidget;
using widget_test::WidgetCanvas;

// Loads values and texts into number, position and time fields and compares their segments, edit
// texts and display texts with literal tables; it also checks the character sets and glyphs those
// fields depend on. Number and position formats become lists of segments, and a text is then held
// against them: the edit text keeps its zeros, while the display text shows leading ones as the
// segment's fill. Plain makes both readable in a failure message, with '_' for code 0 and '?' for
// a character off page 0. The shared sets and format lines are built first wherever a test reads
// them directly.
std::string Plain(const String& text) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) {
    const FontChar c = *text.At(i);
    out += c.code == 0 ? '_' : c.page == 0 ? static_cast<char>(c.code) : '?';
  }
  return out;
}

// The range has to come before any value, because a value is padded to the width of the range in
// force when it is set, and a later SetRange does not pad it again.
RefPtr<NumberEdit> Number(WidgetCanvas& canvas, int32_t min, int32_t max, uint16_t decimals, uint8_t is_signed) {
  RefPtr<NumberEdit> edit = MakeWidget<NumberEdit>(canvas, 0, 0, 200, 50, uint8_t{1});
  edit->SetRange(min, max, decimals, is_signed);
  return edit;
}

// One value and the two texts it must give. The value is a double so that one column can hold
// whole numbers, fractions, infinity and NaN; with as_float false it is cast to int32_t and so has
// to fit one.
struct NumberCase {
  int32_t min, max;
  uint16_t decimals;
  uint8_t is_signed;
  bool as_float;
  double value;
  const char* edit;     // '_' for code 0
  const char* display;
};

// The range gives the width: 0..9999 takes four digits, so 42 is "0042" to edit and "__42" to
// show. With -10000..5 the '-' counts as a position, giving six digits behind the sign: "-020000".
// The smallest int32_t has too many digits for a sign and four positions, and its text is cut to
// "-2147". With decimals the upper bound includes them, so 1500 in 0..999 becomes 999.99 and not
// 999.00. NaN takes the minimum.
const NumberCase kNumberCases[] = {
    {0, 9999, 0, 0, false, 42, "0042", "__42"},
    {0, 9999, 0, 0, false, 12000, "9999", "9999"},
    {10, 99, 0, 0, false, 3, "10", "10"},
    // Signed: a magnitude below the minimum takes the minimum with the
    // value's sign (0 counts as positive); nothing else bounds it below.
    {5, 50, 0, 1, false, -3, "-05", "-_5"},
    {5, 50, 0, 1, false, 0, "+05", "+_5"},
    {-10000, 5, 0, 1, false, -20000, "-020000", "-_20000"},
    {0, 9999, 0, 1, false, std::numeric_limits<int32_t>::min(), "-2147", "-2147"},
    // Unsigned with a negative minimum: the '-' stays in front of the zeros.
    {-50, 50, 0, 0, false, -7, "-07", "-07"},
    {0, 9, 1, 1, true, -2.5, "-2.5", "-2.5"},
    {0, 999, 2, 0, true, 1500, "999.99", "999.99"},
    {0, 999, 2, 0, true, 5.5, "005.50", "__5.50"},
    {0, 999, 2, 1, true, -1e30, "-999.99", "-999.99"},
    {0, 999, 2, 0, true, std::numeric_limits<double>::infinity(), "999.99", "999.99"},
    {3, 999, 2, 0, true, std::nan(""), "003.00", "__3.00"},
    {3, 999, 2, 0, true, 1.25, "003.00", "__3.00"},
};

TEST(NumberEdit, ValuesAreClampedAndPadded) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " value " << c.value);
    WidgetCanvas canvas(8, 8);
    RefPtr<NumberEdit> edit = Number(canvas, c.min, c.max, c.decimals, c.is_signed);
    if (c.as_float) {
      // The narrowing keeps what the rows need: -2.5, 5.5 and 1.25 are exact in a float, and
      // infinity and NaN stay what they are.
      edit->SetFloatValue(static_cast<float>(c.value));
    } else {
      edit->SetValue(static_cast<int32_t>(c.value));
    }
    EXPECT_EQ(Plain(edit->edit_text), c.edit);
    EXPECT_EQ(Plain(edit->GetDisplayText()), c.display);
  }
}

TEST(NumberEdit, ReadsBackWithItsSign) {
  WidgetCanvas canvas(8, 8);
  RefPtr<NumberEdit> edit = Number(canvas, 0, 9, 1, 1);
  edit->SetFloatValue(-2.5f);
  EXPECT_FLOAT_EQ(edit->GetFloat(), -2.5f);
  edit = Number(canvas, -10000, 5, 0, 1);
  // Below the minimum of -10000, yet it reads back unchanged: in a signed field the minimum only
  // raises magnitudes that are too small.
  edit->SetValue(-20000);
  EXPECT_EQ(edit->GetInt(), -20000);
  edit = Number(canvas, 0, 9999, 0, 0);
  EXPECT_EQ(edit->GetKind(), kKindNumberEdit);
  edit->SetValue(42);
  EXPECT_EQ(edit->GetInt(), 42);
}

TEST(NumberEdit, RangeBuildsTheSegments) {
  WidgetCanvas canvas(8, 8);
  RefPtr<NumberEdit> edit = MakeWidget<NumberEdit>(canvas, 0, 0, 200, 50, uint8_t{1});
  // The default: 0..9999 in four digits.
  ASSERT_EQ(edit->segment_count, 1);
  // Nothing has called SetRange yet, so this is what the constructor leaves. The fill is code 0,
  // the blank as wide as '0', which keeps shown digits in their columns.
  EXPECT_EQ(edit->segments[0].kind, kSegmentDigits);
  EXPECT_EQ(edit->segments[0].Width(), 4);
  EXPECT_EQ(edit->segments[0].Fill(), (FontChar{0, 0}));
  // Signed with decimals: sign, digits (a '-' counts), point, decimals.
  edit->SetRange(-10000, 5, 3, 1);
  ASSERT_EQ(edit->segment_count, 4);
  EXPECT_EQ(edit->segments[0].kind, kSegmentSign);
  // The longer of the two bounds sets the width: "-10000" has six characters, "5" has one. The
  // three decimals then run to 10^3 - 1 = 999 and fill with '0', since a zero there is part of the
  // value.
  EXPECT_EQ(edit->segments[1].Width(), 6);
  EXPECT_EQ(edit->segments[2].kind, kSegmentLiteral);
  EXPECT_EQ(edit->segments[3].Width(), 3);
  EXPECT_EQ(edit->segments[3].max, 999);
  EXPECT_EQ(edit->segments[3].Fill(), Latin('0'));
  // Decimals beyond 9 would overflow 10^decimals - 1.
  edit->SetRange(0, 9, 12, 0);
  // 12 is cut to 9, and 10^9 - 1 = 999999999 still fits an int32_t. Without a sign segment the
  // decimals are at index 2 instead of 3.
  EXPECT_EQ(edit->Decimals(), 9);
  EXPECT_EQ(edit->segments[2].max, 999999999);
  // Setting a range leaves the text.
  edit->SetRange(0, 99, 0, 0);
  edit->SetValue(7);
  edit->SetRange(0, 9999, 0, 0);
  // Still the two digits of the 0..99 range, although the field now has four positions.
  EXPECT_EQ(Plain(edit->edit_text), "07");
}

// The segment records in the notation of the published tables: digits
// d(width;min..max;fill), literals lit(width,recorded), letter sets
// s<set>(width) with their fill when one is recorded.
std::string Describe(const PositionLine& line) {
  // A line without segments gives an empty text, which is how the table writes a line that its
  // format does not use. A two-digit segment from 0 to 89 filled with a blank gives "d(2;0..89;'
  // ')", so a wrong width, bound or fill shows up in the text of the failure.
  std::string out;
  auto fill = [](const EntrySegment& s) { return std::string("'") + static_cast<char>(s.Fill().code) + "'"; };
  for (uint16_t i = 0; i < line.count; ++i) {
    const EntrySegment& s = line.segments[i];
    if (!out.empty()) out += ' ';
    if (s.kind == kSegmentDigits) {
      out += "d(" + std::to_string(s.Width()) + ";" + std::to_string(s.min) + ".." + std::to_string(s.max) + ";" +
             fill(s) + ")";
    } else if (s.kind == kSegmentLiteral) {
      out += "lit(" + std::to_string(s.Width()) + "," + fill(s) + ")";
    } else {
      out += "s" + std::to_string(s.kind) + "(" + std::to_string(s.Width()) + (s.fill ? ";" + fill(s) : "") + ")";
    }
  }
  return out;
}

// Transcribed from the position format tables.
const char* const kFormatLines[kPositionFormats][kPositionLines] = {
    {"s4(1) lit(2,' ') d(2;0..89;' ') lit(1,'.') d(5;0..99999;'0') lit(1,'!')",
     "s5(1) lit(1,' ') d(3;0..180;' ') lit(1,'.') d(5;0..99999;'0') lit(1,'!')", ""},
    {"s4(1) lit(2,' ') d(2;0..89;' ') lit(1,'!') d(2;0..59;'0') lit(1,'.') d(3;0..999;'0') lit(1,''')",
     "s5(1) lit(1,' ') d(3;0..180;' ') lit(1,'!') d(2;0..59;'0') lit(1,'.') d(3;0..999;'0') lit(1,''')", ""},
    {"s4(1) lit(2,' ') d(2;0..89;' ') lit(1,'!') d(2;0..59;'0') lit(1,''') d(2;0..59;'0') lit(1,'.') "
     "d(1;0..9;'0') lit(1,'\"')",
     "s5(1) lit(1,' ') d(3;0..180;' ') lit(1,'!') d(2;0..59;'0') lit(1,''') d(2;0..59;'0') lit(1,'.') "
     "d(1;0..9;'0') lit(1,'\"')",
     ""},
    {"d(2;1..60;' ')", "lit(1,' ') d(6;0..999999;'0') lit(2,' ')", "d(7;0..9999999;'0') lit(2,' ')"},
    {"d(2;0..69;'0') s8(1;' ') s9(1;' ') s10(1;' ')", "d(5;0..99999;'0')", "d(5;0..99999;'0')"},
    {"d(2;0..69;'0') s8(1;' ') s9(1;' ') s10(1;' ')", "d(5;0..99999;'0')", "d(5;0..99999;'0')"},
    {"s11(1) lit(2,':') d(3;0..999;' ') lit(1,'.') d(2;0..99;'0') lit(1,'\"')",
     "s12(1) lit(2,':') d(3;0..999;' ') lit(1,'.') d(2;0..99;'0') lit(1,'\"')", ""},
    {"lit(6,' ')", "d(5;0..99999;'0') lit(1,'.') d(2;0..99;'0')", "d(5;0..99999;'0') lit(1,'.') d(2;0..99;'0')"},
    {"s7(2;'A')", "d(5;0..700000;'0') lit(2,' ')", "d(5;0..1200000;'0') lit(2,' ')"},
    {"s7(1;'A')", "d(5;0..500000;'0') lit(2,' ')", "d(5;0..500000;'0') lit(2,' ')"},
    {"d(7;2000000..5000000;'0') lit(2,' ')", "d(7;5000000..9000000;'0') lit(2,' ')", ""},
    {"d(7;0..9999999;'0') lit(2,' ')", "d(7;4000000..8000000;'0') lit(2,' ')", ""},
    {"d(7;1000000..3999999;'0') lit(2,' ')", "d(7;4000000..7999999;'0') lit(2,' ')", ""},
    {"d(7;0..3000000;'0') lit(2,' ')", "d(7;5000000..9000000;'0') lit(2,' ')", ""},
    {"d(7;0..999999;'0') lit(2,' ')", "d(7;0..999999;'0') lit(2,' ')", ""},
    {"d(7;0..500000;'0') lit(2,' ')", "d(7;0..9000000;'0') lit(2,' ')", ""},
    {"d(7;0..1000000;'0') lit(2,' ')", "d(7;3000000..5000000;'0') lit(2,' ')", ""},
    {"s13(1;'+') d(8;0..69999999;'0')", "s13(1;'+') d(8;0..19999999;'0')", ""},
};

TEST(PositionEntry, EveryFormatLineMatchesItsTable) {
  BuildEntryFieldTables();
  for (uint32_t format = 0; format < kPositionFormats; ++format) {
    for (uint16_t line = 0; line < kPositionLines; ++line) {
      const PositionLine* got = PositionFormatLine(format, line);
      // An unused line is still a record, with a count of 0; a null pointer is kept for numbers
      // outside the table. The assertion stops the test before the pointer is followed.
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(Describe(*got), kFormatLines[format][line]) << "format " << format << " line " << line;
    }
  }
  // The first numbers past the end: formats run from 0 to 17 and lines from 0 to 2.
  EXPECT_EQ(PositionFormatLine(18, 0), nullptr);
  EXPECT_EQ(PositionFormatLine(0, 3), nullptr);
}

TEST(PositionEntry, LinesCaptionAndHideThemselves) {
  WidgetCanvas canvas(8, 8);
  BuildEntryFieldTables();
  RefPtr<PositionEntry> entry = MakeWidget<PositionEntry>(canvas, 0, 0, 300, 60, uint8_t{1});
  EXPECT_EQ(entry->format, 1u);
  EXPECT_EQ(entry->GetKind(), kKindPositionEntry);
  EXPECT_EQ(entry->caption, String("Latitude"));
  entry->SetFormat(0);
  entry->SetLine(2);
  EXPECT_EQ(entry->visible, 0) << "format 0 has no third line";
  EXPECT_EQ(entry->segment_count, 0);
  // The line is still 2 from before, and format 3 has a third line, so changing the format alone
  // brings the field back with that line's caption.
  entry->SetFormat(3);
  EXPECT_EQ(entry->visible, 1);
  EXPECT_EQ(entry->caption, String("Northing"));
  entry->SetLanguage(kDanish);
  entry->SetFormat(0);
  entry->SetLine(1);
  EXPECT_EQ(entry->caption, String("L\xE6ngdegrad"));
  // The language alone must renew the caption; no SetFormat or SetLine follows to do it.
  entry->SetLanguage(kRussian);
  EXPECT_EQ(entry->caption, String("|1|\xC4\xEE\xEB\xE3\xEE\xF2\xE0"));
  // Numbers outside their ranges are refused.
  entry->SetFormat(18);
  entry->SetLine(3);
  entry->SetLanguage(11);
  EXPECT_EQ(entry->format, 0u);
  EXPECT_EQ(entry->line, 1);
  EXPECT_EQ(entry->language, static_cast<uint32_t>(kRussian));
  EXPECT_EQ(entry->segment_count, 6);
}

TEST(TimeEntry, FormatsAndTheirTexts) {
  WidgetCanvas canvas(8, 8);
  RefPtr<TimeEntry> time = MakeWidget<TimeEntry>(canvas, 0, 0, 300, 60, uint8_t{1});
  EXPECT_EQ(time->segment_count, 5);
  time->SetText(String("07:05:09"));
  EXPECT_EQ(Plain(time->GetDisplayText()), "07:05:09") << "time digits fill with '0'";
  time->SetFormat(1);
  // Hours, minutes, seconds and the two colons make five segments; this format has three more, for
  // the part that holds AM or PM.
  EXPECT_EQ(time->segment_count, 8);
  time->SetFormat(3);
  EXPECT_EQ(time->format, 1u) << "refused";
  EXPECT_EQ(time->segment_count, 8);
  time->SetFormat(2);
  // Format 2 takes hours up to 99. Up on the first 9 wraps to 0 and changes nothing else, so the
  // text becomes 09:59:59 with no carry into another digit.
  time->SetText(String("99:59:59"));
  time->SetEditing(1);
  time->OnKeyUp(1);
  time->SetEditing(0);
  EXPECT_EQ(Plain(time->GetText()), "09:59:59");
}

TEST(EntryCharSet, DirectionSetsAreEachLanguagesLetters) {
  EntryCharSet::Build();
  for (uint32_t language = 0; language < LocalizedText::kLanguages; ++language) {
    SCOPED_TRACE(language);
    // The order matters as well as the letters, because keys step through a set by index: north
    // comes before south, and west before east.
    auto pair = [&](Direction a, Direction b) {
      String letters(DirectionLetter(language, a));
      letters += DirectionLetter(language, b);
      return letters;
    };
    EXPECT_EQ(EntryCharSet::Get(language, kSegmentNorthSouth), pair(kNorth, kSouth));
    EXPECT_EQ(EntryCharSet::Get(language, kSegmentWestEast), pair(kWest, kEast));
    EXPECT_EQ(EntryCharSet::Get(language, kSegmentUpDown), pair(kUp, kDown));
    EXPECT_EQ(EntryCharSet::Get(language, kSegmentRightLeft), pair(kRight, kLeft));
    // These sets must not depend on the language. The ones left out are the text alphabet and the
    // four direction sets checked above.
    for (uint32_t set : {0u, 1u, 3u, 6u, 7u, 8u, 9u, 10u, 13u, 14u, 15u}) {
      EXPECT_EQ(EntryCharSet::Get(language, set), EntryCharSet::Get(kEnglish, set)) << set;
    }
    EXPECT_EQ(*EntryCharSet::Get(language, kSegmentText).At(0), Latin(' ')) << "the alphabet starts blank";
  }
  EXPECT_EQ(EntryCharSet::Get(kEnglish, kSegmentText), String(" abcdefghijklmnopqrstuvwxyz!#&*()-/'.,0123456789"));
  EXPECT_EQ(EntryCharSet::Get(kEnglish, 9), String("ABCDEFGHJKLMNPQRSTUVXYZ"));
  EXPECT_EQ(EntryCharSet::Get(kDanish, kSegmentWestEast), String("V\xD8"));
  // Russian: the small letters on the Cyrillic page, the signs on page 0.
  const String& russian = EntryCharSet::Get(kRussian, kSegmentText);
  // A blank, 33 letters and 21 signs: the 11 marks and 10 digits that also end the English set.
  // The letters therefore take indexes 1 to 33, and '!' is at 34.
  EXPECT_EQ(russian.Length(), 1 + 33 + 21);
  EXPECT_EQ(*russian.At(1), (FontChar{1, 0xE0}));
  EXPECT_EQ(*russian.At(34), Latin('!'));
  // Numbers out of range are answered, not refused: an unknown set is empty, and an unknown
  // language gets the English letters.
  EXPECT_TRUE(EntryCharSet::Get(kEnglish, 16).IsEmpty());
  EXPECT_EQ(EntryCharSet::Get(42, kSegmentWestEast), String("WE"));
}

// Every character of a text has a glyph in the font; the missing ones
// listed.
std::string Missing(int32_t font, const String& text) {
  std::string missing;
  for (int i = 0; i < text.Length(); ++i) {
    const FontChar c = *text.At(i);
    // Page and code are written as numbers, such as {1,224} for code 0xE0 on page 1, because the
    // missing character may not be printable. An empty result means that nothing is missing.
    if (!FontAt(font)->HasGlyph(c)) missing += "{" + std::to_string(c.page) + "," + std::to_string(c.code) + "}";
  }
  return missing;
}

TEST(EntryFonts, HoldEveryCharacterTheFieldsShow) {
  EntryCharSet::Build();
  for (uint32_t language = 0; language < LocalizedText::kLanguages; ++language) {
    SCOPED_TRACE(language);
    String alphabet = EntryCharSet::Get(language, kSegmentText);
    String capitals = alphabet;
    // ToUpper changes the text in place, so it works on a copy. Text fields use font 12 and can
    // show either case, so both are looked up there; the other sets are looked up in the larger
    // entry font.
    capitals.ToUpper();
    EXPECT_EQ(Missing(12, alphabet + capitals), "");
    for (uint32_t set : {0u, 1u, 3u, 4u, 5u, 7u, 8u, 9u, 10u, 11u, 12u, 13u}) {
      EXPECT_EQ(Missing(EntryField::kEntryFont, EntryCharSet::Get(language, set)), "") << "set " << set;
    }
    // The position texts in every format, both hemispheres, both fills.
    for (int32_t format = 0; format < kPositionFormatCount; ++format) {
      PositionFormatContext context = ContextInDatum(0);
      context.format_id = format;
      GridIndexForFormat(format, context.grid_row);
      context.loran_gri = 9960;
      context.secondary1 = 'W';
      context.secondary2 = 'X';
      context.language = language;
      // One point is north and west, the other south and east, so each language's four compass
      // letters come up.
      for (const LatLon& p : {Deg(51.4779, -0.0015), Deg(-33.8688, 151.2093)}) {
        for (char fill : {'0', ' '}) {
          String lines[3];
          uint8_t northern = 0;
          // The result is not checked, because only the glyphs count here. A line left empty has
          // no characters and passes.
          FormatPosition(context, p, lines[0], lines[1], lines[2], northern, fill, kFormatOfContext);
          for (const String& line : lines) EXPECT_EQ(Missing(EntryField::kEntryFont, line), "") << format;
        }
      }
      String blank[3];
      FormatBlankPosition(context, blank[0], blank[1], blank[2]);
      for (const String& line : blank) EXPECT_EQ(Missing(EntryField::kEntryFont, line), "") << format;
    }
  }
  EXPECT_EQ(Missing(EntryField::kEntryFont, String("23:59:59 12:00:00 AM PM 99:00:00 +-.0123456789")), "");
}

TEST(EntryFonts, CodeZeroIsABlankAsWideAsZero) {
  for (int32_t font : {12, EntryField::kEntryFont, 2, 23}) {
    const Font& f = *FontAt(font);
    EXPECT_EQ(f.Advance(FontChar{0, 0}), f.Advance(Latin('0'))) << font;
    // No image but a full advance: the code draws nothing and still moves the pen on by one digit.
    EXPECT_EQ(f.GlyphOf(FontChar{0, 0}).image, nullptr) << font;
  }
  WidgetCanvas canvas(60, 30);
  canvas.port.SetFont(EntryField::kEntryFont);
  String filled("42");
  filled.Insert(0, FontChar{0, 0});
  canvas.port.DrawText(2, 2, filled, 0);
  WidgetCanvas plain(60, 30);
  plain.port.SetFont(EntryField::kEntryFont);
  // The same "42" without the leading code 0, started one digit further right. Equal pictures mean
  // that the fill took exactly one column and drew nothing in it.
  plain.port.DrawText(2 + FontAt(EntryField::kEntryFont)->Advance(Latin('0')), 2, String("42"), 0);
  EXPECT_EQ(canvas.Picture(), plain.Picture()) << "the digits keep their columns";
}

// Position texts loaded into the fields and read back parse to the same
// position: the fields keep letters, blanks and literals as loaded.
TEST(PositionEntry, PositionTextsReadBackThroughTheFields) {
  WidgetCanvas canvas(8, 8);
  BuildEntryFieldTables();
  // Each format is paired with a datum number and a point to write in it, so that FormatPosition
  // can return 0; a new row needs all three to suit each other.
  struct Place {
    int32_t format;
    uint32_t datum;
    LatLon position;
  };
  const Place places[] = {
      {0, 0, Deg(51.4779, -0.0015)},  {1, 0, Deg(-45.5, -170.25)},    {2, 0, Deg(10.0, 20.0)},
      {3, 0, Deg(-33.8688, 151.2093)}, {4, 0, Deg(51.4779, -0.0015)}, {5, 0, Deg(40.7128, -74.006)},
      {7, 0, Deg(42.3601, -71.0589)},  {8, 132, Deg(51.4779, -0.0015)}, {9, 81, Deg(53.3498, -6.2603)},
      {10, 0, Deg(60.1699, 24.9384)},  {11, 142, Deg(52.52, 13.405)}, {12, 68, Deg(-41.2865, 174.7762)},
      {13, 158, Deg(59.3293, 18.0686)}, {14, 44, Deg(46.948, 7.4474)}, {15, 76, Deg(25.033, 121.5654)},
      {16, 2, Deg(37.9838, 23.7275)},  {17, 0, Deg(51.4779, -0.0015)},
  };
  // The three languages cover plain Latin letters, a letter beyond ASCII (the Danish east) and
  // letters on the Cyrillic page.
  for (uint32_t language : {kEnglish, kDanish, kRussian}) {
    for (const Place& place : places) {
      SCOPED_TRACE(testing::Message() << "format " << place.format << " language " << language);
      PositionFormatContext context = ContextInDatum(place.datum);
      context.format_id = place.format;
      GridIndexForFormat(place.format, context.grid_row);
      context.loran_gri = 9960;
      context.secondary1 = 'W';
      context.secondary2 = 'X';
      context.language = language;
      String lines[3];
      uint8_t northern = 0;
      // The fill is '0' because the texts go in as edit texts, which keep their leading zeros.
      // Anything but 0 ends the test here, since the lines would not be worth reading back.
      ASSERT_EQ(FormatPosition(context, place.position, lines[0], lines[1], lines[2], northern, '0',
                               kFormatOfContext),
                0);
      String back[3];
      // All three lines pass through a field of their own, including those a format does not use,
      // where the field is hidden and has no segments.
      for (uint16_t line = 0; line < kPositionLines; ++line) {
        RefPtr<PositionEntry> entry = MakeWidget<PositionEntry>(canvas, 0, 0, 300, 60, uint8_t{1});
        entry->SetLanguage(language);
        entry->SetFormat(static_cast<uint32_t>(place.format));
        entry->SetLine(line);
        // The text comes last, once language, format and line have settled which segments and
        // letters it is held against.
        entry->SetText(lines[line]);
        back[line] = entry->GetText();
        EXPECT_EQ(back[line], lines[line]) << "line " << line << ": " << Plain(back[line]);
      }
      LatLon read;
      // The UTM lines hold digits only, so the hemisphere travels beside them in northern, from
      // FormatPosition to here.
      ASSERT_EQ(ParsePosition(context, read, back[0], back[1], back[2], northern), 0);
      // The texts are rounded to their last digit, so the point cannot come back exactly: a tenth
      // of a second of latitude, the last digit in format 2, is about 3 metres.
      EXPECT_LT(MetresBetween(read, place.position), 6.0);
    }
  }
}

}  // namespace
