// NMEA 0183 sentence utilities: checksum check, field splitting,
// classification and closing a sentence.

#include "nmea/nmea0183/nmea0183_sentence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Narrows each character's code to one char, which is exact for the ASCII text used here.
std::string Plain(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

// The XOR of the characters between $ and * is 0x6A. This text is also the exact output expected
// when the same body is closed by AppendNmeaChecksumLine.
const char* const kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n";

struct ChecksumCase {
  // Becomes part of the test's name, so it must be unique in its suite and hold only characters
  // GoogleTest allows there.
  const char* name;
  const char* sentence;
  bool ok;
};

// Tests are listed by the case's name, not by a dump of its bytes.
void PrintTo(const ChecksumCase& c, std::ostream* out) { *out << c.name; }

class Nmea0183Checksum : public ::testing::TestWithParam<ChecksumCase> {};

TEST_P(Nmea0183Checksum, AcceptsOnlyUpperCaseHexFollowedByCrLf) {
  EXPECT_EQ(Nmea0183ChecksumOk(String(GetParam().sentence)), GetParam().ok);
}

// ShortValid shows the sum: the XOR over GPGGA,1 is 0x4B. OnlyCr and NoDollar carry that same
// correct sum, so the missing line feed and the wrong first character alone cause the refusal. The
// check ends at the CR LF, hence text after it does not matter.
INSTANTIATE_TEST_SUITE_P(
    Cases, Nmea0183Checksum,
    ::testing::Values(ChecksumCase{"Valid", kRmc, true},
                      ChecksumCase{"LowerCaseHex", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6a\r\n", false},
                      ChecksumCase{"WrongSum", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B\r\n", false},
                      ChecksumCase{"NoLineEnd", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", false},
                      ChecksumCase{"OnlyCr", "$GPGGA,1*4B\r", false},
                      ChecksumCase{"LineEndWithoutStar", "$GPGGA,1\r\n", false},
                      ChecksumCase{"NoDollar", "!GPGGA,1*4B\r\n", false},
                      ChecksumCase{"Empty", "", false},
                      ChecksumCase{"ShortValid", "$GPGGA,1*4B\r\n", true},
                      ChecksumCase{"TrailingTextAllowed", "$GPGGA,1*4B\r\nmore", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each call drops everything through the first comma, then moves the text up to the next comma,
// star or CR into the field. That closing delimiter stays in the sentence, because the next call
// needs it as its starting comma. From ",,ab*4B" the second call therefore takes an empty field
// and leaves ",ab*4B".
TEST(Nmea0183NextField, CutsFieldsOffTheFrontUpToTheirDelimiter) {
  String sentence("$GPGGA,1,,ab*4B\r\n");
  String field("old");
  std::vector<std::string> fields;
  std::vector<std::string> rests;
  for (int i = 0; i < 4; ++i) {
    Nmea0183NextField(field, sentence);
    fields.push_back(Plain(field));
    rests.push_back(Plain(sentence));
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"1", "", "ab", ""}));
  EXPECT_EQ(rests, (std::vector<std::string>{",,ab*4B\r\n", ",ab*4B\r\n", "*4B\r\n", "*4B\r\n"}));
}

TEST(Nmea0183NextField, EndsAtCrWithoutStarAndGivesNothingWithoutADelimiter) {
  String sentence("$X,last\r\n");
  String field;
  Nmea0183NextField(field, sentence);
  EXPECT_EQ(Plain(field), "last");
  EXPECT_EQ(Plain(sentence), "\r\n");

  // The field still holds "last" from the call above, so finding it empty afterwards shows that a
  // failed cut clears it.
  String open("$X,unterminated");
  Nmea0183NextField(field, open);
  EXPECT_TRUE(field.IsEmpty());
  EXPECT_EQ(Plain(open), "$X,unterminated");

  String trailing("$X,");
  Nmea0183NextField(field, trailing);
  EXPECT_TRUE(field.IsEmpty());
  EXPECT_EQ(Plain(trailing), "$X,");
}

struct ClassifyCase {
  const char* name;
  const char* sentence;
  int32_t type;
};

void PrintTo(const ClassifyCase& c, std::ostream* out) { *out << c.name; }

class Nmea0183Classify : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(Nmea0183Classify, GivesTheTypeOfTheFormatter) {
  EXPECT_EQ(ClassifyNmea0183Sentence(String(GetParam().sentence)), GetParam().type);
}

// In these GSV cases the type is 2 plus the message number: message 2 of 3 gives 4, message 4 of 4
// gives 6. Message 5, a number above the total, or a total that is not a number falls to 18, the
// result for unrecognised input. Those refused lines carry correct checksums, so the numbers alone
// decide; likewise $12RMC fails on its talker. WII gives 10 although its real sum is 4A, not 00.
INSTANTIATE_TEST_SUITE_P(
    Cases, Nmea0183Classify,
    ::testing::Values(ClassifyCase{"Rmc", kRmc, 0}, ClassifyCase{"Gga", "$GPGGA,1*4B\r\n", 1},
                      ClassifyCase{"Gsa", "$GPGSA,A*2F\r\n", 2}, ClassifyCase{"GsvOneOfThree", "$GPGSV,3,1,11*7B\r\n", 3},
                      ClassifyCase{"GsvTwoOfThree",
                                   "$GPGSV,3,2,11,14,25,170,00,16,57,208,39,18,67,296,40,19,40,246,00*74\r\n", 4},
                      ClassifyCase{"GsvFourOfFour", "$GPGSV,4,4,16*7E\r\n", 6},
                      ClassifyCase{"GsvFiveOfFive", "$GPGSV,5,5,20*7B\r\n", 18},
                      ClassifyCase{"GsvFourOfThree", "$GPGSV,3,4,11*7E\r\n", 18},
                      ClassifyCase{"GsvCountNotANumber", "$GPGSV,x,1,20*32\r\n", 18},
                      ClassifyCase{"Wre", "$IIWRE,1*5D\r\n", 7}, ClassifyCase{"Wpl", "$GPWPL,1*41\r\n", 8},
                      ClassifyCase{"Wrt", "$GPWRT,1*5B\r\n", 9}, ClassifyCase{"Rf1", "$PQRF1,1*39\r\n", 11},
                      ClassifyCase{"Dsc", "$CDDSC,1*4E\r\n", 12}, ClassifyCase{"Dse", "$CDDSE,1*48\r\n", 13},
                      ClassifyCase{"Dsi", "$CDDSI,1*44\r\n", 14}, ClassifyCase{"Dsr", "$CDDSR,1*5F\r\n", 15},
                      ClassifyCase{"WiiNeedsNoChecksum", "$IIWII,1*00\r\n", 10},
                      ClassifyCase{"Unknown", "$GPXTE,A*33\r\n", 18},
                      ClassifyCase{"TalkerNotLetters", "$12RMC,1*42\r\n", 18},
                      ClassifyCase{"RmcWithLowerCaseChecksum",
                                   "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6a\r\n", 18},
                      ClassifyCase{"FiveCharacters", "$GPRM", 18}),
    [](const auto& info) { return std::string(info.param.name); });

// The sum covers what follows the $, so a bare $ gives 00, and PQZTKEY,4 gives 0x40.
TEST(Nmea0183Append, ClosesWithStarHexAndCrLf) {
  String bare("$");
  AppendNmeaChecksumLine(bare);
  EXPECT_EQ(Plain(bare), "$*00\r\n");

  String key("$PQZTKEY,4");
  AppendNmeaChecksumLine(key);
  EXPECT_EQ(Plain(key), "$PQZTKEY,4*40\r\n");
  EXPECT_TRUE(Nmea0183ChecksumOk(key));

  String rmc("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
  AppendNmeaChecksumLine(rmc);
  EXPECT_EQ(Plain(rmc), kRmc);
}

}  // namespace
