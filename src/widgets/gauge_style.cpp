/*
 * Builds gauge styles from a table of default layouts, repairs their fields and moves them to and
 * from a stream. Styles built from a row and styles read from a stream both end in `Check`, so
 * either way the caller gets a drawable style or the empty one. The writer and the reader walk the
 * same fields in the same order with no tags between them, so a change to one needs the same
 * change in the other.
 */
#include "widgets/gauge_style.h"

#include <algorithm>

#include "foundation/stream.h"

// Band rows {low group j = 0, 1, 2}, {high group j = 0, 1, 2}; band j is
// drawn in colour 1, 3 or 4, so a band's colour names its place. The texts
// are the English words: gauge faces are not translated.
#define NO_BANDS {{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}

// The row number is the kind, which is also what the stream stores and what `kGaugeKindTachometer`
// refers to, so rows must keep their places. In the fuel row, letter set 1 puts E and F at the
// ends of the scale, and the low group has band 1 from 20 to 30 and band 2 from 30 to 40, drawn in
// colours 3 and 4.
const GaugeDefault kGaugeDefaults[kGaugeDefaultKinds] = {
    // caption, units, angles, range, minor / major, letter set, reverse, needle, face, bands,
    // transparent face, colour set, caption position, full dial
    {nullptr, nullptr, 230, 130, 0, 100, 2, 10, 0, 0, 0, 0, NO_BANDS, 0, 1, 1, 1},
    {nullptr, "mph", 230, 130, 0, 60, 2, 10, 0, 0, 0, 0, NO_BANDS, 0, 1, 1, 1},
    {nullptr, nullptr, 0, 360, 0, 12000, 200, 1000, 0, 0, 0, 0, NO_BANDS, 0, 1, 1, 1},
    {nullptr, nullptr, 0, 360, 0, 360, 5, 45, 0, 0, 4, 0, NO_BANDS, 100, 1, 1, 1},
    {"Voltage", nullptr, 280, 80, 10, 20, 1, 2, 0, 0, 0, 0,
     {{0, 1, 1}, {0, 1, 1}}, {{0, 11, 10}, {0, 18, 19}}, {{0, 12, 11}, {0, 19, 20}}, 0, 1, 1, 1},
    {"Depth", nullptr, 230, 130, 0, 100, 5, 10, 0, 0, 0, 0,
     {{0, 1, 1}, {0, 0, 0}}, {{0, 5, 0}, {0, 0, 0}}, {{0, 10, 5}, {0, 0, 0}}, 0, 1, 1, 1},
    {"RPM", nullptr, 230, 130, 0, 6000, 200, 1000, 0, 0, 0, 0,
     {{0, 1, 1}, {0, 0, 0}}, {{0, 4000, 5000}, {0, 0, 0}}, {{0, 5000, 6000}, {0, 0, 0}}, 0, 1, 1, 1},
    {"Fuel", nullptr, 280, 80, 0, 40, 5, 10, 1, 0, 0, 0,
     {{0, 1, 1}, {0, 0, 0}}, {{0, 20, 30}, {0, 0, 0}}, {{0, 30, 40}, {0, 0, 0}}, 0, 1, 1, 1},
    {"Pressure", "psi", 280, 80, 0, 20, 2, 4, 0, 0, 0, 0, NO_BANDS, 0, 1, 1, 1},
    {"Temp", nullptr, 230, 130, 0, 100, 5, 25, 0, 0, 0, 0, NO_BANDS, 0, 1, 1, 1},
    {nullptr, "gal/hr", 230, 130, 0, 100, 2, 10, 0, 0, 0, 0, NO_BANDS, 0, 1, 1, 1},
    {nullptr, nullptr, 0, 0, 0, 100, 1, 10, 0, 2, 0, 0, NO_BANDS, 0, 1, 1, 1},
    {nullptr, nullptr, 230, 130, 0, 100, 2, 10, 0, 1, 0, 0, NO_BANDS, 0, 1, 1, 1},
};

#undef NO_BANDS

// The kind is unsigned, so a negative number converted to it is refused by the same comparison as
// one that is too large. A caller's own table must have all 13 rows, since only the kind is
// checked against that count.
GaugeStyle GaugeStyle::CreateFromDefaults(uint32_t kind, const GaugeDefault* table) {
  GaugeStyle style;
  if (kind >= static_cast<uint32_t>(kGaugeDefaultKinds) || !table) return style;
  const GaugeDefault& row = table[kind];
  style.kind = kind;
  style.caption = String(row.caption);
  style.units = String(row.units);
  style.start_angle = row.start_angle;
  style.end_angle = row.end_angle;
  style.min_value = row.min_value;
  style.max_value = row.max_value;
  style.minor_step = row.minor_step;
  style.major_step = row.major_step;
  style.full_dial = row.full_dial;
  style.letter_set = row.letter_set;
  style.reverse = row.reverse;
  style.needle_style = row.needle_style;
  style.face_style = row.face_style;
  style.transparent_face = row.transparent_face;
  style.colour_set = row.colour_set;
  style.caption_position = row.caption_position;
  for (int g = 0; g < kGaugeBandGroups; ++g) {
    for (int j = 0; j < kGaugeBands; ++j) {
      style.band_on[g][j] = row.band_on[g][j];
      style.band_low[g][j] = row.band_low[g][j];
      style.band_high[g][j] = row.band_high[g][j];
    }
  }
  // A caller's table may hold values the dial cannot draw, so its rows are repaired as well.
  style.Check();
  return style;
}

void GaugeStyle::Check() {
  // This also catches kind 15, so an empty style loses any other fields set on it. Nothing of an
  // unknown kind is kept, not even its texts.
  if (kind >= static_cast<uint32_t>(kGaugeDefaultKinds)) {
    *this = GaugeStyle();
    return;
  }
  // Out-of-range choices fall back to 0 instead of the nearest valid one: needle style 7 becomes
  // 0, not 4. Angles, the range and the caption position are left alone.
  if (letter_set < 0 || letter_set >= kLetterSets) letter_set = 0;
  if (needle_style < 0 || needle_style >= kNeedleStyles) needle_style = 0;
  if (colour_set != 0) colour_set = 1;
  major_step = std::max(major_step, 1);
  minor_step = std::max(minor_step, 1);
  // A step of 1 over a range of 2^31 would draw two thousand million ticks.
  const int64_t range = static_cast<int64_t>(max_value) - min_value;
  if (range > 0) {
    // For a range of 12000 this is 12000 / 720 + 1 = 17, so a minor step of 1 becomes 17 and gives
    // 706 ticks, while the default 200 stays. Even the widest range gives 5965233, so the cast
    // back to 32 bits loses nothing. The major step is not raised with it.
    const int64_t least = range / kMostTicks + 1;  // range / least < kMostTicks
    minor_step = static_cast<int32_t>(std::max<int64_t>(minor_step, least));
  }
}

// Fields are written as they stand, without `Check`; the reader does the repairing.
Stream& WriteGaugeStyle(Stream& stream, const GaugeStyle& style) {
  WriteEnum16(stream, style.kind);
  // An empty style is its kind alone, and the reader stops at the same place.
  if (style.kind == kGaugeKindNone) return stream;
  WriteEnum16(stream, style.face_style);
  WriteEnum16(stream, style.transparent_face);
  WriteEnum16(stream, style.colour_set);
  WriteEnum16(stream, style.needle_style);
  stream << style.caption << style.units;
  // The order of this list is the order in the stream, and the reader's list of pointers must
  // match it.
  for (int32_t v : {style.start_angle, style.end_angle, style.min_value, style.max_value, style.minor_step,
                    style.major_step}) {
    stream.WriteI32(v);
  }
  WriteEnum16(stream, style.letter_set);
  WriteEnum16(stream, style.reverse);
  WriteEnum16(stream, style.caption_position);
  stream.WriteBool(style.full_dial != 0);
  for (int g = 0; g < kGaugeBandGroups; ++g) {
    for (int j = 0; j < kGaugeBands; ++j) {
      stream.WriteBool(style.band_on[g][j] != 0);
      stream.WriteI32(style.band_low[g][j]);
      stream.WriteI32(style.band_high[g][j]);
    }
  }
  return stream;
}

Stream& ReadGaugeStyle(Stream& stream, GaugeStyle& style) {
  // The record is gathered in a local style, so the caller's style is replaced only once, by a
  // checked one.
  GaugeStyle read;
  // Starting from the empty kind means that a read which leaves the variable untouched gives the
  // empty style.
  int32_t kind = static_cast<int32_t>(kGaugeKindNone);
  ReadEnum16(stream, kind);
  if (kind == static_cast<int32_t>(kGaugeKindNone)) {
    style = GaugeStyle();
    return stream;
  }
  // Only kind 15 has the short form. An unknown kind such as 14 is still read to its end, so that
  // the stream stands at the next item, and `Check` then empties the style.
  read.kind = static_cast<uint32_t>(kind);
  // Sign extension turns a stored 65535 into -1, one reason why `Check` tests for negative numbers
  // too.
  ReadEnum16(stream, read.face_style);
  ReadEnum16(stream, read.transparent_face);
  ReadEnum16(stream, read.colour_set);
  ReadEnum16(stream, read.needle_style);
  stream >> read.caption >> read.units;
  for (int32_t* v : {&read.start_angle, &read.end_angle, &read.min_value, &read.max_value, &read.minor_step,
                     &read.major_step}) {
    stream.ReadI32(*v);
  }
  ReadEnum16(stream, read.letter_set);
  ReadEnum16(stream, read.reverse);
  ReadEnum16(stream, read.caption_position);
  bool flag = false;
  stream.ReadBool(flag);
  read.full_dial = flag ? 1 : 0;
  for (int g = 0; g < kGaugeBandGroups; ++g) {
    for (int j = 0; j < kGaugeBands; ++j) {
      // Cleared for each band, so that a read which sets nothing leaves the band off instead of
      // repeating the one before.
      flag = false;
      stream.ReadBool(flag);
      read.band_on[g][j] = flag ? 1 : 0;
      stream.ReadI32(read.band_low[g][j]);
      stream.ReadI32(read.band_high[g][j]);
    }
  }
  read.Check();
  style = read;
  return stream;
}

// The sets lie end to end, four characters each, so set 1 starts at offset 4 with "E  F" and set 4
// at 16 with "NESW". Sets 0 and 5 are all blanks, and a number out of range gets set 0. The result
// points into static storage, so it stays valid, but callers must read exactly four characters.
const char* GaugeLetters(int32_t letter_set) {
  static constexpr char kLetters[] = "    E  FC  HD  UNESW    ";
  if (letter_set < 0 || letter_set >= GaugeStyle::kLetterSets) letter_set = 0;
  return kLetters + 4 * letter_set;
}
