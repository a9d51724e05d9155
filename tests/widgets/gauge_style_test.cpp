// Gauge styles: the default layouts, the stream form byte by byte, and what
// the reader makes of records the dial cannot draw.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/settings_stream.h"
#include "widgets/gauge_style.h"

namespace {

// The checks do not stop at the first difference, so one run lists every field that was lost. A
// field added to GaugeStyle must be added here too, or the copy and round-trip tests will not
// notice when it goes missing.
void ExpectSameStyle(const GaugeStyle& a, const GaugeStyle& b) {
  EXPECT_EQ(a.kind, b.kind);
  EXPECT_EQ(a.caption.Compare(b.caption), 0);
  EXPECT_EQ(a.units.Compare(b.units), 0);
  EXPECT_EQ(a.start_angle, b.start_angle);
  EXPECT_EQ(a.end_angle, b.end_angle);
  EXPECT_EQ(a.min_value, b.min_value);
  EXPECT_EQ(a.max_value, b.max_value);
  EXPECT_EQ(a.minor_step, b.minor_step);
  EXPECT_EQ(a.major_step, b.major_step);
  EXPECT_EQ(a.full_dial, b.full_dial);
  EXPECT_EQ(a.letter_set, b.letter_set);
  EXPECT_EQ(a.reverse, b.reverse);
  EXPECT_EQ(a.needle_style, b.needle_style);
  EXPECT_EQ(a.face_style, b.face_style);
  EXPECT_EQ(a.transparent_face, b.transparent_face);
  EXPECT_EQ(a.colour_set, b.colour_set);
  EXPECT_EQ(a.caption_position, b.caption_position);
  for (int g = 0; g < kGaugeBandGroups; ++g) {
    for (int j = 0; j < kGaugeBands; ++j) {
      // Group and band are printed without a gap: "12" in a failure means group 1, band 2.
      EXPECT_EQ(a.band_on[g][j], b.band_on[g][j]) << g << j;
      EXPECT_EQ(a.band_low[g][j], b.band_low[g][j]) << g << j;
      EXPECT_EQ(a.band_high[g][j], b.band_high[g][j]) << g << j;
    }
  }
}

std::vector<uint8_t> Written(const GaugeStyle& style) {
  SettingsStream stream;
  WriteGaugeStyle(stream, style);
  // The bytes are copied out because the stream that holds them ends with this function.
  return std::vector<uint8_t>(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

// Reads one style from the bytes and, if asked, reports how many were left over, which is how the
// tests see whether the reader took exactly one record.
GaugeStyle ReadBack(const std::vector<uint8_t>& bytes, int32_t* bytes_left = nullptr) {
  SettingsStream stream;
  stream.SetContents(bytes.data(), static_cast<int32_t>(bytes.size()));
  // Starting from a filled style, with a range of 0..100, makes visible any field the reader
  // should have set or cleared but left as it was.
  GaugeStyle style = GaugeStyle::CreateFromDefaults(0);
  ReadGaugeStyle(stream, style);
  if (bytes_left) *bytes_left = stream.BytesLeftToRead();
  return style;
}

void Append(std::vector<uint8_t>& bytes, std::initializer_list<int> more) {
  for (int b : more) bytes.push_back(static_cast<uint8_t>(b));
}

// Lowest byte first: 280 is 0x118 and becomes 18 01 00 00.
void AppendU32(std::vector<uint8_t>& bytes, uint32_t v) {
  Append(bytes, {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF),
                 static_cast<int>(v >> 24)});
}

// Layouts exist for the kinds 0 to 12. Any other number, whether just past them or far off, gives
// the same empty style, so callers can test IsEmpty instead of checking the kind first.
TEST(GaugeStyle, EmptyStyleIsKind15WithNothingSet) {
  const GaugeStyle empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.kind, 15u);
  EXPECT_TRUE(empty.caption.IsEmpty());
  EXPECT_TRUE(empty.units.IsEmpty());
  for (uint32_t kind : {13u, 14u, 15u, 99u}) EXPECT_TRUE(GaugeStyle::CreateFromDefaults(kind).IsEmpty()) << kind;
}

TEST(GaugeStyle, DefaultLayouts) {
  struct Row {
    uint32_t kind;
    const char* caption;
    const char* units;
    int32_t start, end, min, max, minor, major;
  };
  const Row rows[] = {
      {0, "", "", 230, 130, 0, 100, 2, 10},        {1, "", "mph", 230, 130, 0, 60, 2, 10},
      {2, "", "", 0, 360, 0, 12000, 200, 1000},    {3, "", "", 0, 360, 0, 360, 5, 45},
      {4, "Voltage", "", 280, 80, 10, 20, 1, 2},   {5, "Depth", "", 230, 130, 0, 100, 5, 10},
      {6, "RPM", "", 230, 130, 0, 6000, 200, 1000}, {7, "Fuel", "", 280, 80, 0, 40, 5, 10},
      {8, "Pressure", "psi", 280, 80, 0, 20, 2, 4}, {9, "Temp", "", 230, 130, 0, 100, 5, 25},
      {10, "", "gal/hr", 230, 130, 0, 100, 2, 10}, {11, "", "", 0, 0, 0, 100, 1, 10},
      {12, "", "", 230, 130, 0, 100, 2, 10},
  };
  // The columns hold what varies from kind to kind. The remaining fields have one common value
  // with few exceptions, written into the checks below: kind 3 has its own needle and a
  // transparency of 100, kind 7 its letters, and kinds 11 and 12 their direction.
  for (const Row& row : rows) {
    const GaugeStyle style = GaugeStyle::CreateFromDefaults(row.kind);
    EXPECT_EQ(style.kind, row.kind);
    EXPECT_EQ(style.caption.Compare(String(row.caption)), 0) << row.kind;
    EXPECT_EQ(style.units.Compare(String(row.units)), 0) << row.kind;
    EXPECT_EQ(style.start_angle, row.start) << row.kind;
    EXPECT_EQ(style.end_angle, row.end) << row.kind;
    EXPECT_EQ(style.min_value, row.min) << row.kind;
    EXPECT_EQ(style.max_value, row.max) << row.kind;
    EXPECT_EQ(style.minor_step, row.minor) << row.kind;
    EXPECT_EQ(style.major_step, row.major) << row.kind;
    EXPECT_EQ(style.full_dial, 1) << row.kind;
    EXPECT_EQ(style.colour_set, 1) << row.kind;
    EXPECT_EQ(style.caption_position, 1) << row.kind;
    EXPECT_EQ(style.needle_style, row.kind == 3 ? 4 : 0) << row.kind;
    EXPECT_EQ(style.transparent_face, row.kind == 3 ? 100 : 0) << row.kind;
    EXPECT_EQ(style.letter_set, row.kind == 7 ? 1 : 0) << row.kind;
    EXPECT_EQ(style.reverse, row.kind == 11 ? 2 : row.kind == 12 ? 1 : 0) << row.kind;
    EXPECT_EQ(style.face_style, 0) << row.kind;
  }
}

// A band's colour names its place: colour 3 is j 1, colour 4 is j 2; the fuel
// gauge's bands, whose group the layout leaves open, are low bands.
TEST(GaugeStyle, DefaultBandsSitByTheirColour) {
  struct Band {
    uint32_t kind;
    int g, j;
    int32_t low, high;
  };
  // Only the kinds 4 to 7 have bands, and none uses place 0. On the voltmeter place 2 is the outer
  // band at both ends, 10..11 and 19..20, with place 1 next to it on the inside.
  const Band bands[] = {
      {4, 0, 1, 11, 12}, {4, 0, 2, 10, 11}, {4, 1, 1, 18, 19},       {4, 1, 2, 19, 20},
      {5, 0, 1, 5, 10},  {5, 0, 2, 0, 5},   {6, 0, 1, 4000, 5000},   {6, 0, 2, 5000, 6000},
      {7, 0, 1, 20, 30}, {7, 0, 2, 30, 40},
  };
  for (uint32_t kind = 0; kind < kGaugeDefaultKinds; ++kind) {
    const GaugeStyle style = GaugeStyle::CreateFromDefaults(kind);
    for (int g = 0; g < kGaugeBandGroups; ++g) {
      for (int j = 0; j < kGaugeBands; ++j) {
        // Still null after the search means the layout has no such band, which must then be off
        // with both limits 0. The test therefore catches a band too many as well as one missing.
        const Band* expected = nullptr;
        for (const Band& band : bands) {
          if (band.kind == kind && band.g == g && band.j == j) expected = &band;
        }
        EXPECT_EQ(style.band_on[g][j], expected ? 1 : 0) << kind << g << j;
        EXPECT_EQ(style.band_low[g][j], expected ? expected->low : 0) << kind << g << j;
        EXPECT_EQ(style.band_high[g][j], expected ? expected->high : 0) << kind << g << j;
      }
    }
  }
}

TEST(GaugeStyle, CopyKeepsEveryField) {
  GaugeStyle voltmeter = GaugeStyle::CreateFromDefaults(4);
  GaugeStyle copy;
  // Assigns over an existing style, so this tests the assignment operator and not the copy
  // constructor.
  copy = voltmeter;
  ExpectSameStyle(copy, voltmeter);
  // Changing the original afterwards shows that the copy's caption does not follow it.
  voltmeter.caption = String("Other");
  EXPECT_EQ(copy.caption.Compare(String("Voltage")), 0);
}

TEST(GaugeStyle, EveryDefaultKindReadsBackEqual) {
  for (uint32_t kind = 0; kind < kGaugeDefaultKinds; ++kind) {
    const GaugeStyle style = GaugeStyle::CreateFromDefaults(kind);
    // Starts at -1, a count that cannot be mistaken for the expected 0 if ReadBack did not fill it
    // in.
    int32_t left = -1;
    const GaugeStyle read = ReadBack(Written(style), &left);
    ExpectSameStyle(read, style);
    EXPECT_EQ(left, 0) << kind;
  }
}

// A round trip cannot notice a change made to the writer and the reader alike, but such a change
// would make stored settings unreadable. The bytes spelled out here pin the format itself: this
// record is 110 bytes long, 54 of them for the bands.
TEST(GaugeStyle, VoltmeterBytesAsTheFormatLaysThemOut) {
  std::vector<uint8_t> bytes;
  Append(bytes, {0x04, 0x00});                                      // kind
  Append(bytes, {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});  // face, transparent, colour set, needle
  // A string is its length in 32 bits followed by the characters, with no closing zero; an empty
  // one is the length alone.
  Append(bytes, {0x07, 0x00, 0x00, 0x00, 'V', 'o', 'l', 't', 'a', 'g', 'e'});
  Append(bytes, {0x00, 0x00, 0x00, 0x00});  // no units
  // In order: start and end angle, minimum and maximum, minor and major step, each in 32 bits.
  for (uint32_t v : {280u, 80u, 10u, 20u, 1u, 2u}) AppendU32(bytes, v);
  Append(bytes, {0x00, 0x00, 0x00, 0x00, 0x01, 0x00});  // letter set, reverse, caption position
  Append(bytes, {0x01});                                // full dial
  // Each triple is the on flag, the low limit and the high limit. Bands that are off are written
  // too, so the block always has the same length.
  const int32_t bands[2][3][3] = {{{0, 0, 0}, {1, 11, 12}, {1, 10, 11}}, {{0, 0, 0}, {1, 18, 19}, {1, 19, 20}}};
  for (const auto& group : bands) {
    for (const auto& band : group) {
      // The flag takes one byte and each limit four, so a band is 9 bytes and the six bands are
      // 54.
      Append(bytes, {band[0]});
      AppendU32(bytes, static_cast<uint32_t>(band[1]));
      AppendU32(bytes, static_cast<uint32_t>(band[2]));
    }
  }
  EXPECT_EQ(Written(GaugeStyle::CreateFromDefaults(4)), bytes);
  ExpectSameStyle(ReadBack(bytes), GaugeStyle::CreateFromDefaults(4));
}

TEST(GaugeStyle, Kind15IsTheKindAloneAndReadsAsTheEmptyStyle) {
  EXPECT_EQ(Written(GaugeStyle()), (std::vector<uint8_t>{0x0F, 0x00}));
  int32_t left = 0;
  // The two bytes after the kind stand for whatever the settings hold next. ReadBack begins with a
  // maximum of 100, so the 0 below shows that the reader really emptied the style.
  const GaugeStyle read = ReadBack({0x0F, 0x00, 0xAA, 0xBB}, &left);
  EXPECT_TRUE(read.IsEmpty());
  EXPECT_TRUE(read.caption.IsEmpty());
  EXPECT_EQ(read.max_value, 0);
  EXPECT_EQ(left, 2) << "nothing after the kind belongs to the style";
}

// These fields are 32 bits wide in memory but 16 in the stream. -2 travels as FE FF and has to
// come back as -2, not as 65534.
TEST(GaugeStyle, SixteenBitItemsReadBackSignExtended) {
  GaugeStyle style = GaugeStyle::CreateFromDefaults(0);
  style.reverse = -2;
  style.caption_position = -1;
  // The low half of 0x1FFFF is 0xFFFF, which reads back as -1: a value beyond 16 bits is not kept.
  style.transparent_face = 0x1FFFF;  // only the low 16 bits travel
  const GaugeStyle read = ReadBack(Written(style));
  EXPECT_EQ(read.reverse, -2);
  EXPECT_EQ(read.caption_position, -1);
  EXPECT_EQ(read.transparent_face, -1);
}

// Styles come from the settings file and the user's setup: what the dial
// cannot draw is brought into range when read, and a record of an unknown
// kind is read whole so that the stream stays in step.
TEST(GaugeStyle, ReaderChecksHostileRecords) {
  struct Case {
    const char* name;
    void (*spoil)(GaugeStyle&);
    void (*expect)(const GaugeStyle&);
  };
  // Letter sets and needle styles out of range fall back to 0, but a bad colour set becomes 1,
  // while 0 stays a valid colour set. Steps below 1 become 1, which keeps a walk along the scale
  // moving forward.
  const Case cases[] = {
      {"kind 13", [](GaugeStyle& s) { s.kind = 13; }, [](const GaugeStyle& s) { EXPECT_TRUE(s.IsEmpty()); }},
      {"kind 14", [](GaugeStyle& s) { s.kind = 14; }, [](const GaugeStyle& s) { EXPECT_TRUE(s.IsEmpty()); }},
      {"kind 99", [](GaugeStyle& s) { s.kind = 99; }, [](const GaugeStyle& s) { EXPECT_TRUE(s.IsEmpty()); }},
      {"kind -1", [](GaugeStyle& s) { s.kind = 0xFFFFFFFF; },
       [](const GaugeStyle& s) { EXPECT_TRUE(s.IsEmpty()); }},
      {"letter set 9", [](GaugeStyle& s) { s.letter_set = 9; },
       [](const GaugeStyle& s) { EXPECT_EQ(s.letter_set, 0); }},
      {"letter set -1", [](GaugeStyle& s) { s.letter_set = -1; },
       [](const GaugeStyle& s) { EXPECT_EQ(s.letter_set, 0); }},
      {"needle style 7", [](GaugeStyle& s) { s.needle_style = 7; },
       [](const GaugeStyle& s) { EXPECT_EQ(s.needle_style, 0); }},
      {"colour set 5", [](GaugeStyle& s) { s.colour_set = 5; },
       [](const GaugeStyle& s) { EXPECT_EQ(s.colour_set, 1); }},
      {"colour set 0", [](GaugeStyle& s) { s.colour_set = 0; },
       [](const GaugeStyle& s) { EXPECT_EQ(s.colour_set, 0); }},
      {"minor step -1", [](GaugeStyle& s) { s.minor_step = -1; },
       [](const GaugeStyle& s) { EXPECT_EQ(s.minor_step, 1); }},
      {"major step 0", [](GaugeStyle& s) { s.major_step = 0; },
       [](const GaugeStyle& s) { EXPECT_EQ(s.major_step, 1); }},
      {"range 0..2^31-1 with step 1",
       [](GaugeStyle& s) {
         s.max_value = INT32_MAX;
         s.minor_step = 1;
       },
       // At most 720 ticks: (2^31 - 1) / step + 1 <= 720.
       [](const GaugeStyle& s) {
         // The two checks together allow a single step, the smallest that meets the limit: 2982617
         // gives 719 + 1 = 720 ticks, and one less gives 720 + 1 = 721.
         EXPECT_LE(INT32_MAX / s.minor_step + 1, 720);
         EXPECT_GT(INT32_MAX / (s.minor_step - 1) + 1, 720);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The voltmeter has a caption and bands, so even a record of an unknown kind carries a full
    // body that the reader has to get past.
    GaugeStyle style = GaugeStyle::CreateFromDefaults(4);
    c.spoil(style);
    std::vector<uint8_t> bytes = Written(style);
    // One foreign byte after the record. Exactly this byte must be left: more would mean that the
    // reader stopped early, none that it ran on into the next item.
    Append(bytes, {0x5A});
    int32_t left = 0;
    const GaugeStyle read = ReadBack(bytes, &left);
    c.expect(read);
    EXPECT_EQ(left, 1) << "the whole record read";
  }
}

// A cut record reads nothing past its end and leaves the settings stream
// failed, so that its owner falls back to its defaults.
TEST(GaugeStyle, CutRecordFailsTheStream) {
  std::vector<uint8_t> bytes = Written(GaugeStyle::CreateFromDefaults(8));
  // The cuts fall in different items: 1 splits the kind, 3 the 16-bit item after it, 20 the
  // caption, whose eight letters fill bytes 14 to 21, and the last takes one byte from the final
  // band limit.
  for (size_t n : {size_t{1}, size_t{3}, size_t{20}, bytes.size() - 1}) {
    SettingsStream stream;
    stream.SetContents(bytes.data(), static_cast<int32_t>(n));
    GaugeStyle style;
    ReadGaugeStyle(stream, style);
    // Only the failure is checked, not the style: after a cut its fields may be partly filled and
    // are not to be used.
    EXPECT_TRUE(stream.Failed()) << n;
  }
}

TEST(GaugeStyle, LetterTable) {
  const char* expected[] = {"    ", "E  F", "C  H", "D  U", "NESW", "    "};
  // expected is indexed by the set number, so a new letter set needs its row here as well.
  for (int32_t set = 0; set < GaugeStyle::kLetterSets; ++set) {
    // The length of 4 is given explicitly, so the comparison covers the blanks and does not depend
    // on a closing zero.
    EXPECT_EQ(std::string(GaugeLetters(set), 4), expected[set]) << set;
  }
  // A set outside the table yields four blanks, so a caller can read four characters whatever
  // number it passes.
  EXPECT_EQ(std::string(GaugeLetters(9), 4), "    ");
}

}  // namespace
