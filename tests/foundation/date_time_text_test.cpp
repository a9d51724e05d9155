/*
 * Checks how a DateTime turns into text and back, and how it is laid out in a settings stream.
 * FormatTime is compared with fixed strings for the two clock modes and for durations, ParseTime
 * with accepted and refused texts, and then the output of the first is fed to the second. The
 * stream tests fix the byte order and field order, so a change there would make stored data
 * unreadable.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/date_time.h"
#include "foundation/settings_stream.h"
#include "foundation/string.h"

namespace {

// Keeps the default date, 1 January 2000.
DateTime TimeOfDay(int hour, int minute, int second) {
  DateTime time;
  time.hour = static_cast<uint16_t>(hour);
  time.minute = static_cast<uint16_t>(minute);
  time.second = static_cast<uint16_t>(second);
  return time;
}

// The reference is held in a local so that the characters stay alive while they are copied. A null
// result becomes a visible marker, so a failed conversion shows up as a mismatch instead of a
// crash.
std::string Markup(const String& text) {
  RefPtr<char> markup = text.ToMarkupText();
  return markup ? std::string(markup.get()) : std::string("<null>");
}

TEST(FormatTimeTest, TwelveAndTwentyFourHourClocks) {
  struct Case {
    DateTime time;
    uint32_t mode;
    // Affects only a one-digit hour: 0 adds nothing, another character is put in front. Minutes
    // and seconds have two digits in either case.
    uint8_t fill;
    bool seconds;
    const char* expected;
  } cases[] = {
      {TimeOfDay(13, 5, 9), kClock12Hour, 0, true, "1:05:09 PM"},
      {TimeOfDay(0, 30, 0), kClock12Hour, 0, false, "12:30 AM"},
      {TimeOfDay(12, 0, 0), kClock12Hour, 0, false, "12:00 PM"},
      {TimeOfDay(11, 59, 59), kClock12Hour, '0', true, "11:59:59 AM"},
      {TimeOfDay(9, 7, 3), kClock12Hour, '0', false, "09:07 AM"},
      {TimeOfDay(0, 30, 0), kClock24Hour, '0', false, "00:30"},
      {TimeOfDay(0, 30, 0), kClock24Hour, 0, false, "0:30"},
      {TimeOfDay(7, 5, 0), kClock24Hour, ' ', false, " 7:05"},
      {TimeOfDay(23, 59, 59), kClock24Hour, 0, true, "23:59:59"},
      {TimeOfDay(13, 5, 9), kClock24Hour, 0, true, "13:05:09"},
  };
  for (const Case& c : cases) {
    // Old content proves that FormatTime replaces the string and does not append to it.
    String out("stale");
    c.time.FormatTime(&out, c.mode, c.fill, c.seconds);
    EXPECT_EQ(Markup(out), c.expected);
  }
}

TEST(FormatTimeTest, DurationsInWholeHoursAndTheNinetyNineCap) {
  // Whole days count as 24 hours each: 93900 s is 2 January 02:05 as a date and 26:05 as a
  // duration. From 100 hours on, every part shows 99, not just the hours.
  struct Case {
    int32_t seconds;
    bool show_seconds;
    uint8_t fill;
    const char* expected;
  } cases[] = {
      {0, false, 0, "0:00"},
      {0, true, '0', "00:00:00"},
      {50 * 3600 + 61, true, 0, "50:01:01"},
      {26 * 3600 + 5 * 60, false, 0, "26:05"},
      {99 * 3600 + 59 * 60 + 59, true, 0, "99:59:59"},
      {100 * 3600, false, 0, "99:99"},
      {100 * 3600, true, 0, "99:99:99"},
      {40 * 86400, true, 0, "99:99:99"},
  };
  for (const Case& c : cases) {
    String out;
    DateTime(c.seconds).FormatTime(&out, kClockDuration, c.fill, c.show_seconds);
    EXPECT_EQ(Markup(out), c.expected) << c.seconds;
  }
}

TEST(ParseTimeTest, ReadsBothClocksAndRefusesBadOrShortText) {
  // On the 12-hour clock the hour must be 1 to 12, with 12 AM read as 0 and 12 PM as 12. The
  // seconds are required, and so is the AM or PM in that mode.
  struct Case {
    const char* text;
    uint32_t mode;
    bool ok;
    int hour, minute, second;
  } cases[] = {
      {"13:05:09", kClock24Hour, true, 13, 5, 9},
      {"00:00:00", kClock24Hour, true, 0, 0, 0},
      {"23:59:59", kClock24Hour, true, 23, 59, 59},
      {"01:05:09 PM", kClock12Hour, true, 13, 5, 9},
      {"01:05:09 AM", kClock12Hour, true, 1, 5, 9},
      {"12:30:00 AM", kClock12Hour, true, 0, 30, 0},
      {"12:30:00 PM", kClock12Hour, true, 12, 30, 0},
      {"00:30:00 AM", kClock12Hour, false, 0, 0, 0},
      {"13:30:00 PM", kClock12Hour, false, 0, 0, 0},
      {"24:00:00", kClock24Hour, false, 0, 0, 0},
      {"23:60:00", kClock24Hour, false, 0, 0, 0},
      {"23:59:60", kClock24Hour, false, 0, 0, 0},
      {"12:30", kClock24Hour, false, 0, 0, 0},
      {"01:05:09", kClock12Hour, false, 0, 0, 0},
      {"", kClock24Hour, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // This is 29 November 2003, 21:33:09. A start other than the default date shows both that
    // success resets the date and that failure changes nothing.
    DateTime out(123456789);
    DateTime before = out;
    String text(c.text);
    ASSERT_EQ(ParseTime(&out, &text, c.mode), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(out.hour, c.hour) << c.text;
      EXPECT_EQ(out.minute, c.minute) << c.text;
      EXPECT_EQ(out.second, c.second) << c.text;
      EXPECT_EQ(DateToSeconds(&out), c.hour * 3600 + c.minute * 60 + c.second) << "dated 1 January 2000";
    } else {
      EXPECT_EQ(DateToSeconds(&out), DateToSeconds(&before)) << c.text << " leaves the date alone";
    }
  }
}

TEST(ParseTimeTest, ReadsWhatFormatTimeWrites) {
  for (uint32_t mode : {kClock24Hour, kClock12Hour}) {
    // A step of one hour and seven seconds visits each hour from 0 to 23 once, each with different
    // seconds; the last value is 82961, or 23:02:41.
    for (int32_t seconds = 0; seconds < 86400; seconds += 3607) {
      DateTime time(seconds);
      String text;
      // The '0' fill keeps the hour at two digits, the form used by the texts in the parse test
      // above.
      time.FormatTime(&text, mode, '0', true);
      DateTime parsed;
      ASSERT_TRUE(ParseTime(&parsed, &text, mode)) << Markup(text);
      EXPECT_EQ(DateToSeconds(&parsed), seconds) << Markup(text);
    }
  }
}

TEST(DateTimeStreamTest, SixLittleEndianWordsInFieldOrder) {
  DateTime date;
  date.second = 7;
  // 258 is no real minute. It gives the word two different non-zero bytes, so swapped bytes would
  // be noticed, and shows that the stream does not check ranges.
  date.minute = 0x102;
  date.hour = 13;
  date.day = 29;
  date.month = 2;
  date.year = 2004;
  SettingsStream stream;
  stream << date;
  ASSERT_EQ(stream.ByteCount(), 12);
  const uint8_t expected[12] = {7, 0, 2, 1, 13, 0, 29, 0, 2, 0, 0xD4, 0x07};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(stream.Bytes()[i], expected[i]) << i;

  // Starts from another time so that the read has to overwrite the fields.
  DateTime back(5);
  stream >> back;
  EXPECT_EQ(DateToSeconds(&back), DateToSeconds(&date));
  EXPECT_FALSE(stream.Failed());
}

TEST(DateTimeStreamTest, SecondsClockReadsTwoWords) {
  const uint8_t bytes[4] = {0x10, 0x27, 0xF4, 0x01};  // 10000 s, 500 ms
  SettingsStream stream;
  stream.SetContents(bytes, 4);
  SecondsClock clock;
  // Seconds come first, then milliseconds, each as a 16-bit word with the low byte first: 0x2710
  // and 0x01F4.
  stream >> clock;
  EXPECT_EQ(clock.Get(), 10000u);
  EXPECT_EQ(clock.Milliseconds(), 500);
}

}  // namespace
