#pragma once
// The segments an entry field's text is divided into: each a run of
// character positions whose kind names the set of characters they may hold
// (see entry_char_set.h), or a fixed literal that is never stepped and that
// the cursor jumps over.

#include <cstdint>

#include "foundation/string.h"

// The kind number is also the number of its character set. There is no
// kind 16.
enum EntrySegmentKind : uint32_t {
  kSegmentDigits = 0,         // "0123456789"
  kSegmentDigitsOrBlank = 1,  // " 0123456789"
  kSegmentText = 2,           // the language's text alphabet, blank first
  kSegmentAmPm = 3,           // "AP"
  kSegmentNorthSouth = 4,     // the language's letters for north and south
  kSegmentWestEast = 5,       // ... for west and east
  kSegmentPairCF = 6,         // "CF"
  kSegmentGridSquare = 7,     // letters of a lettered grid square
  kSegmentZoneLetter = 8,     // first letter after a grid zone number
  kSegmentSquareColumn = 9,   // second letter after a grid zone number
  kSegmentSquareRow = 10,     // third letter after a grid zone number
  kSegmentUpDown = 11,        // the language's letters for up and down
  kSegmentRightLeft = 12,     // ... for right and left
  kSegmentSign = 13,          // "+-"
  kSegmentDigit = 14,         // "0123456789"
  kSegmentBlankOrStar = 15,   // " *"
  kSegmentLiteral = 17,       // fixed characters
};

// Kinds 0..15 have a character set.
constexpr int kEntryCharSets = 16;

// A static table record, copied into a field by `EntryField::SetSegments`.
struct EntrySegment {
  uint32_t kind;   // EntrySegmentKind
  uint32_t width;  // character positions; only the low 16 bits count
  int32_t min;     // number segments: the value a reset loads
  int32_t max;     // number segments: the largest value (not enforced); text: the maximum length
  // A FontChar {page, code} in the low two bytes (page first). Number
  // segments: the character shown in place of leading zeros; literals: the
  // character the literal stands for (recorded only).
  uint32_t fill;

  int Width() const { return static_cast<int>(width & 0xFFFF); }
  FontChar Fill() const {
    return FontChar{static_cast<uint8_t>(fill & 0xFF), static_cast<uint8_t>((fill >> 8) & 0xFF)};
  }
  // Kinds without a character set (17, and the unused 16 and above) are
  // literals.
  bool IsLiteral() const { return kind >= kEntryCharSets; }
  bool IsNumber() const { return kind == kSegmentDigits || kind == kSegmentDigitsOrBlank; }
};

constexpr uint32_t SegmentFill(FontChar c) { return static_cast<uint32_t>(c.page) | static_cast<uint32_t>(c.code) << 8; }
constexpr uint32_t SegmentFill(char c) { return SegmentFill(Latin(c)); }
