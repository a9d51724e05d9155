#pragma once
// The text type of the firmware: a value of 2-byte characters {font page,
// code}. The fonts have two glyph pages of 256 codes: page 0 a Latin-1 set,
// page 1 the Cyrillic set (Windows-1251 layout). Text constants are 8-bit
// strings in which "|d|" switches the page (see `ConvertMarkupText`).
//
// Every String owns its buffer (a counted heap block); copying allocates a
// new one. Lengths and capacities are i16, so a text holds at most 32767
// characters; growth beyond that is refused and the text stays as it was.
// When the heap has no block, a conversion or copy gives an empty string.

#include <compare>
#include <cstdint>
#include <functional>

#include "foundation/ref_ptr.h"

struct FontChar {
  uint8_t page = 0;
  uint8_t code = 0;
  friend constexpr bool operator==(FontChar, FontChar) = default;
};
static_assert(sizeof(FontChar) == 2);

// A page-0 character.
constexpr FontChar Latin(char c) { return FontChar{0, static_cast<uint8_t>(c)}; }

class String {
 public:
  static constexpr int32_t kMaxLength = 32767;

  String() = default;
  String(FontChar c);
  String(char c);
  // From 8-bit markup text. With length -1 the text runs to its NUL (null
  // gives an empty string); with a length exactly that many bytes are
  // converted and trailing code-0 characters are dropped.
  String(const char* text, int32_t length = -1);
  // Decimal form, with ',' between groups of three digits when `thousands`.
  String(short value, bool thousands = false);
  String(int value, bool thousands = false);
  // Fixed-point form with `decimals` digits after the point, halves rounded
  // away from zero; a negative value keeps its '-' even when it rounds to 0.
  String(float value, int decimals);
  String(double value, int decimals);
  String(const String& other);
  String(String&& other) noexcept;
  ~String() = default;

  String& operator=(const String& other);
  String& operator=(String&& other) noexcept;

  // Character i, or null outside 0..Length()-1.
  FontChar* At(int index);
  const FontChar* At(int index) const;
  // The characters (null when there is no buffer).
  const FontChar* Chars() const { return chars_.get(); }
  int16_t Length() const { return length_; }
  int16_t Capacity() const { return capacity_; }
  bool IsEmpty() const { return length_ == 0; }
  // Length 0; the buffer is kept.
  void Clear() { length_ = 0; }

  // Searches give a character index, -1 when not found.
  int Find(FontChar c, int start = 0) const;
  // First match at or after start; an empty needle matches at start.
  int Find(const String& needle, int start = 0) const;
  // The n-th occurrence of c, n counted from 1.
  int FindNth(FontChar c, int n) const;
  // Last index whose code is `code`, on any page.
  int FindLastCode(uint8_t code) const;
  int CommonPrefixLength(const String& other) const;

  // Editing. Positions are clamped into the string: an index past the end
  // means the end, a negative index the start.
  // Removes from..to inclusive; to < from removes nothing.
  void Erase(int from, int to);
  // A copy of from..to inclusive; to < from gives an empty string.
  String Substring(int from, int to) const;
  // Inserts s (or c, or count copies of c) before index.
  void Insert(int index, const String& s);
  void Insert(int index, FontChar c);
  void InsertRepeated(int count, FontChar c, int index);
  // Right-aligns in `width`: a shorter text is filled on the left, a longer
  // one is cut to its first `width` characters.
  void PadLeft(int width, FontChar fill);
  // Makes the capacity exactly n (the text is cut when longer); 0 releases
  // the buffer. When no block is available the old buffer stays and the
  // capacity becomes the length.
  void Reserve(int n);
  // Appends the decimal form; returns the number of characters added.
  int AppendInt(int32_t value);
  // Appends the decimal form right-aligned in width; a '-' stays in front of
  // the fill characters.
  void AppendIntPadded(int32_t value, int16_t width, uint8_t fill);
  void Replace(FontChar from, FontChar to);
  void ToUpper();
  void ToLower();
  // Upper-cases the first letter of every word, lower-cases the rest.
  void Capitalise();
  // The n-th word (from 1), separated by white space or '.'; text between
  // double quotes does not separate. Empty when there is no such word.
  String Word(int n) const;

  String operator+(const String& other) const;
  String& operator+=(const String& other);
  String& operator+=(FontChar c);
  String& operator+=(char c);

  // Same length and the same characters (page and code).
  bool operator==(const String& other) const;
  // Against markup text, converted as by the constructor.
  bool operator==(const char* text) const;
  // Plain order of (page, code) pairs; a prefix is less.
  std::strong_ordering operator<=>(const String& other) const;

  // Collation order over at most n characters: -1, 0 or 1. Letters compare
  // without regard to case and accents sort beside their base letter.
  int Compare(const String& other, int n = kMaxLength) const;
  // Collation order with runs of digits compared by value ("x9" < "x10").
  int CompareNatural(const String& other) const;

  // Leading blanks, signs and ',' are allowed; the scan ends at the first
  // other character. A leading '-' negates. Saturates at the i32 limits.
  int32_t ToInt() const;
  // As ToInt with one '.'; an empty string gives 0.
  double ToDouble() const;
  double AsDouble() const { return ToDouble(); }

  // Checksums over the characters as bytes (page, code, page, code, ...).
  uint16_t Crc16() const;
  uint16_t ByteSum16() const;

  // The 8-bit markup form, NUL-terminated (null when the heap is full).
  RefPtr<char> ToMarkupText() const;

 private:
  // Makes room for `needed` characters; when they do not fit, the buffer is
  // moved to a new one of `grown_capacity` (at least `needed`). False when
  // the length limit or the heap refuses.
  bool EnsureRoom(int32_t needed, int32_t grown_capacity);
  // Moves the text into a new buffer of exactly n characters (cut to n).
  bool Reallocate(int32_t n);
  // Opens room for count characters before index; null when refused.
  FontChar* OpenGap(int index, int32_t count);
  void ConvertMarkup(const char* text, int32_t bytes, bool drop_trailing_zeros);
  // Page-0 text of n plain bytes in a buffer of `capacity` characters.
  void SetLatinText(const char* text, int32_t n, int32_t capacity);
  void AppendLatin(const char* text, int32_t n);

  RefPtr<FontChar> chars_;
  int16_t length_ = 0;
  int16_t capacity_ = 0;
};

// Converts n bytes of markup text into out (room for n characters); returns
// the number of characters written. "|d|" with a digit d selects page d for
// 0 and 1 and page 0 for any other digit; a '|' in the last two bytes is an
// ordinary character.
int32_t ConvertMarkupText(FontChar* out, const char* text, int32_t n);

// Compares n characters of a and b by collation key: -1, 0 or 1.
int CollateCompare(const FontChar* a, const FontChar* b, int n);

// The value clamped and its decimals reduced so that it fits widths 3 to 6
// (for example 1234.5 in width 3 gives "999"); other widths format as is.
String FormatDoubleToWidth(double value, int16_t width, int16_t decimals);
// Decimal form right-aligned in width with the fill code on the left; a
// longer number is cut to its first `width` characters.
String FormatIntToWidth(int32_t value, int16_t width, uint8_t fill);
inline String FormatPaddedInt(int32_t value, int16_t width, uint8_t fill) {
  return FormatIntToWidth(value, width, fill);
}
// A byte count for people: above 1048576 in mega units, above 1024 in kilo
// units, then the unit text ("2.5" + "MB").
String FormatByteSize(int64_t count, const String& mega, const String& kilo, const String& units);

// The character of pages 0..1 whose collation key is the nearest above
// (below) that of c; c itself when there is none.
FontChar NextCollationChar(FontChar c);
FontChar PrevCollationChar(FontChar c);

// In a list of `count` texts sorted by collation, the index of the first
// entry that is not less than `key` (count when every entry is less).
// `entry(i)` gives the i-th text.
int FindCollationPosition(const String& key, int count, const std::function<String(int)>& entry);

class Stream;
// Stream form: u32 byte count (at most 1024) and the markup bytes.
Stream& operator<<(Stream& stream, const String& text);
// Any count outside 1..1024 leaves the text empty and reads nothing more.
Stream& operator>>(Stream& stream, String& text);
