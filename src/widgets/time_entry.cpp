/*
 * Describes each time format as a constant table of digit, literal and AM/PM segments and loads
 * the chosen table into the general entry field. The tables last as long as the program, so the
 * returned pointers stay valid.
 */
#include "widgets/time_entry.h"

#include <iterator>

namespace {

constexpr EntrySegment Digits(int32_t min, int32_t max) {
  return EntrySegment{kSegmentDigits, 2, min, max, SegmentFill('0')};
}
constexpr EntrySegment Lit(char c) { return EntrySegment{kSegmentLiteral, 1, 0, 0, SegmentFill(c)}; }

constexpr EntrySegment k24Hours[] = {Digits(0, 23), Lit(':'), Digits(0, 59), Lit(':'), Digits(0, 59)};
// The user's choice is the single letter before the fixed M, with A as its fill.
constexpr EntrySegment k12Hours[] = {Digits(0, 12), Lit(':'), Digits(0, 59), Lit(':'), Digits(0, 59), Lit(' '),
                                     EntrySegment{kSegmentAmPm, 1, 0, 0, SegmentFill('A')}, Lit('M')};
constexpr EntrySegment k99Hours[] = {Digits(0, 99), Lit(':'), Digits(0, 59), Lit(':'), Digits(0, 59)};

struct TimeFormat {
  const EntrySegment* segments;
  uint16_t count;
};
// Indexed by the format number, so the order of the rows is part of the interface.
constexpr TimeFormat kTimeFormatTable[kTimeFormats] = {
    {k24Hours, std::size(k24Hours)},
    {k12Hours, std::size(k12Hours)},
    {k99Hours, std::size(k99Hours)},
};

}  // namespace

const EntrySegment* TimeFormatSegments(uint32_t format, uint16_t* count) {
  // A refused format leaves the count untouched; callers must test the pointer first.
  if (format >= kTimeFormats) return nullptr;
  *count = kTimeFormatTable[format].count;
  return kTimeFormatTable[format].segments;
}

TimeEntry::TimeEntry(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_shown)
    : EntryField(pos, size, port, caption_shown) {
  SetFormat(0);
}

void TimeEntry::SetFormat(uint32_t new_format) {
  uint16_t count = 0;
  const EntrySegment* segs = TimeFormatSegments(new_format, &count);
  // Returns before format changes, so it keeps matching the loaded segments.
  if (!segs) return;
  format = new_format;
  SetSegments(segs, static_cast<int16_t>(count));
}
