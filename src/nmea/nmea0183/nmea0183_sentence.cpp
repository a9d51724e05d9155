/*
 * Checks, splits, classifies and closes NMEA 0183 sentences. Classification looks at the formatter
 * and, except for WII, requires a valid checksum first; GSV sentences are then split into fields
 * to find the message number. The splitter consumes its sentence from the front, so repeated calls
 * walk through the fields. No state is kept between calls.
 */
#include "nmea/nmea0183/nmea0183_sentence.h"


namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The index must lie within the string; callers check the length first. The unsigned result makes
// codes above 127 compare alike whether char is signed or not.
uint8_t CodeAt(const String& s, int index) { return s.At(index)->code; }

int FindCode(const String& s, char code, int start) {
  for (int i = start; i < s.Length(); ++i) {
    if (CodeAt(s, i) == static_cast<uint8_t>(code)) return i;
  }
  return -1;
}

bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Needs at least six characters: in "$GPRMC" the formatter is at 3..5.
bool FormatterIs(const String& s, const char* formatter) {
  for (int i = 0; i < 3; ++i) {
    if (CodeAt(s, 3 + i) != static_cast<uint8_t>(formatter[i])) return false;
  }
  return true;
}

// GSV message number n (field 2) of count (field 1): 3 + n - 1 for n 1..4
// not above the count.
int32_t ClassifyGsv(const String& sentence) {
  // Works on a copy, because the splitter cuts off what it has read. For "$GPGSV,3,2,..." the
  // count is 3 and the number 2, giving type 4.
  String rest = sentence;
  String count;
  String number;
  Nmea0183NextField(count, rest);
  Nmea0183NextField(number, rest);
  int32_t n = number.ToInt();
  if (n < 1 || n > 4 || n > count.ToInt()) return kNmeaUnknown;
  return kNmeaGsv1 + n - 1;
}

struct FormatterType {
  const char* formatter;
  int32_t type;
};

// WII and GSV are missing because the classifier handles them before it searches this table.
constexpr FormatterType kFormatters[] = {
    {"RMC", kNmeaRmc}, {"GGA", kNmeaGga}, {"GSA", kNmeaGsa}, {"WRE", kNmeaWre}, {"WPL", kNmeaWpl},
    {"WRT", kNmeaWrt}, {"RF1", kNmeaRf1}, {"DSC", kNmeaDsc}, {"DSE", kNmeaDse}, {"DSI", kNmeaDsi},
    {"DSR", kNmeaDsr},
};

}  // namespace

bool Nmea0183ChecksumOk(const String& sentence) {
  int length = sentence.Length();
  if (length < 1 || CodeAt(sentence, 0) != '$') return false;
  uint8_t checksum = 0;
  int at = 1;
  for (; at < length; ++at) {
    uint8_t c = CodeAt(sentence, at);
    if (c == '*' || c == '\r') break;
    checksum ^= c;
  }
  // Four characters must follow the '*': two hex digits, CR and LF. For "$AB*03\r\n" the XOR of
  // 0x41 and 0x42 is 0x03, so it passes.
  if (at >= length || CodeAt(sentence, at) != '*' || length - at - 1 < 4) return false;
  return CodeAt(sentence, at + 1) == static_cast<uint8_t>(kHexDigits[checksum >> 4]) &&
         CodeAt(sentence, at + 2) == static_cast<uint8_t>(kHexDigits[checksum & 0xF]) &&
         CodeAt(sentence, at + 3) == '\r' && CodeAt(sentence, at + 4) == '\n';
}

// The two arguments must be different strings, since the field is cleared before the sentence is
// read. After the last field the sentence starts at '*' or CR, and further calls find no comma and
// change nothing.
void Nmea0183NextField(String& field, String& sentence) {
  field = String();
  int comma = FindCode(sentence, ',', 0);
  if (comma < 0 || comma == sentence.Length() - 1) return;
  int end = FindCode(sentence, ',', comma + 1);
  if (end < 0) end = FindCode(sentence, '*', comma + 1);
  if (end < 0) end = FindCode(sentence, '\r', comma + 1);
  if (end < 0) return;
  // The end index is inclusive, so the delimiter stays as the start of the next field.
  field = sentence.Substring(comma + 1, end - 1);
  sentence.Erase(0, end - 1);
}

int32_t ClassifyNmea0183Sentence(const String& sentence) {
  if (sentence.Length() < 6) return kNmeaUnknown;
  // Comes before the checksum test, so a WII sentence is accepted whatever its checksum.
  if (FormatterIs(sentence, "WII")) return kNmeaWii;
  if (!Nmea0183ChecksumOk(sentence) || !IsLetter(CodeAt(sentence, 1)) || !IsLetter(CodeAt(sentence, 2)))
    return kNmeaUnknown;
  if (FormatterIs(sentence, "GSV")) return ClassifyGsv(sentence);
  for (const FormatterType& entry : kFormatters) {
    if (FormatterIs(sentence, entry.formatter)) return entry.type;
  }
  return kNmeaUnknown;
}

// Call it once, when the body is complete: a '*' already present would be included in the XOR,
// while Nmea0183ChecksumOk stops at the first one.
void AppendNmeaChecksumLine(String& sentence) {
  uint8_t checksum = 0;
  for (int i = 1; i < sentence.Length(); ++i) checksum ^= CodeAt(sentence, i);
  sentence += '*';
  sentence += kHexDigits[checksum >> 4];
  sentence += kHexDigits[checksum & 0xF];
  sentence += '\r';
  sentence += '\n';
}
