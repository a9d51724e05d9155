#pragma once
// NMEA 0183 sentences held in a `String`: the checksum check, the field
// splitter and the classifier for received sentences, and the closing of an
// outgoing one with "*hh" and CR LF. Characters are compared by their code.

#include <cstdint>

#include "foundation/string.h"

// Sentence types of `ClassifyNmea0183Sentence`.
enum Nmea0183SentenceType : int32_t {
  kNmeaRmc = 0,
  kNmeaGga = 1,
  kNmeaGsa = 2,
  kNmeaGsv1 = 3,  // 3..6: GSV messages 1..4
  kNmeaWre = 7,
  kNmeaWpl = 8,
  kNmeaWrt = 9,
  kNmeaWii = 10,
  kNmeaRf1 = 11,
  kNmeaDsc = 12,
  kNmeaDse = 13,
  kNmeaDsi = 14,
  kNmeaDsr = 15,
  kNmeaUnknown = 18,
};

// True for "$...*hh\r\n" whose hh (upper-case hex) is the XOR of the
// characters between "$" and "*".
bool Nmea0183ChecksumOk(const String& sentence);

// Cuts the next comma-separated field off the front: `field` gets the text
// after the first ',' up to the next ',', '*' or CR, and the sentence then
// starts with that delimiter. Without such a field, `field` is empty and the
// sentence stays as it was.
void Nmea0183NextField(String& field, String& sentence);

// The sentence type 0..18 by its formatter (characters 3..5).
int32_t ClassifyNmea0183Sentence(const String& sentence);

// Appends "*", the XOR of the characters after the leading "$" as two
// upper-case hex digits, and CR LF.
void AppendNmeaChecksumLine(String& sentence);
