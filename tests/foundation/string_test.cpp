/*
 * A String is a run of FontChar values, each a page and a code, and these tests follow it from
 * markup parsing through copying, searching, editing and comparison. Chars builds the expected
 * characters, CharsOf reads the actual ones, and Markup turns a text back into its marker form.
 * Capacities and buffer pointers are checked as well, because they show when a buffer is reused,
 * grown or released. One test drains the heap and has to return its blocks before later tests can
 * build texts.
 */
#include "foundation/string.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "foundation/heap.h"
#include "text_helpers.h"

namespace {

std::vector<FontChar> Chars(std::initializer_list<std::pair<int, char>> pairs) {
  std::vector<FontChar> chars;
  // The cast to uint8_t turns a char that may be negative, such as 0xC0, back into its code from 0
  // to 255.
  for (auto [page, code] : pairs) chars.push_back(FontChar{uint8_t(page), uint8_t(code)});
  return chars;
}

TEST(StringMarkupTest, PageMarkersSwitchThePage) {
  struct Case {
    const char* text;
    std::vector<FontChar> chars;
  };
  // Markers for pages 5 and 9 select page 0. A bar that does not begin a complete marker stays as
  // text, so "a|1" has three characters, and in "||1|x" only the first bar survives.
  const Case cases[] = {
      {"A|1|B|0|C", Chars({{0, 'A'}, {1, 'B'}, {0, 'C'}})},
      {"|5|x", Chars({{0, 'x'}})},
      {"|1|x|9|y", Chars({{1, 'x'}, {0, 'y'}})},
      {"ab|", Chars({{0, 'a'}, {0, 'b'}, {0, '|'}})},
      {"a|1", Chars({{0, 'a'}, {0, '|'}, {0, '1'}})},
      {"|1|", {}},
      {"||1|x", Chars({{0, '|'}, {1, 'x'}})},
      {"|a|", Chars({{0, '|'}, {0, 'a'}, {0, '|'}})},
  };
  for (const Case& c : cases) EXPECT_EQ(CharsOf(String(c.text)), c.chars) << c.text;
}

TEST(StringMarkupTest, MarkupRoundTripsThroughTheTextForm) {
  String mixed;
  mixed += FontChar{1, 'B'};
  mixed += FontChar{1, 'C'};
  mixed += FontChar{0, 'D'};
  // Texts start on page 0, so a marker is written only where the page changes: one before B, none
  // before C.
  EXPECT_EQ(Markup(mixed), "|1|BC|0|D");

  // "Depth" in Russian in the Cyrillic page, then a Latin unit.
  const char* russian = "|1|\xC3\xEB\xF3\xE1\xE8\xED\xE0 |0|ft";
  String text(russian);
  // Seven letters, a space and two Latin letters make ten; markers take no room. The space at
  // index 7 comes before the |0| marker and so lies on page 1.
  EXPECT_EQ(text.Length(), 10);
  EXPECT_EQ(*text.At(0), (FontChar{1, 0xC3}));
  EXPECT_EQ(*text.At(8), (FontChar{0, 'f'}));
  EXPECT_EQ(Markup(text), russian);
  EXPECT_EQ(String(Markup(text).c_str()), text);
}

TEST(StringConstructionTest, CapacityAndLengthOfEachForm) {
  String empty;
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_EQ(empty.Capacity(), 0);
  EXPECT_EQ(empty.Chars(), nullptr);
  EXPECT_TRUE(String(static_cast<const char*>(nullptr)).IsEmpty());

  String markup("x|1|y");
  EXPECT_EQ(markup.Length(), 2);
  EXPECT_EQ(markup.Capacity(), 5) << "one character of room per byte";

  String one('q');
  EXPECT_EQ(one.Capacity(), 1);
  EXPECT_EQ(*one.At(0), Latin('q'));
  EXPECT_EQ(CharsOf(String(FontChar{1, 0xC0})), Chars({{1, char(0xC0)}}));
}

TEST(StringConstructionTest, GivenLengthKeepsInnerNulsAndDropsTrailingOnes) {
  // Trailing NULs shorten the length to 2 but the room for the given 4 characters stays. In the
  // next text the NUL is kept because a real character follows it.
  String padded("ab\0\0", 4);
  EXPECT_EQ(padded.Length(), 2);
  EXPECT_EQ(padded.Capacity(), 4);
  String inner("a\0b", 3);
  EXPECT_EQ(CharsOf(inner), Chars({{0, 'a'}, {0, 0}, {0, 'b'}}));
  EXPECT_TRUE(String("abc", 0).IsEmpty());
}

TEST(StringConstructionTest, CopiesOwnTheirBufferOfExactlyTheLength) {
  String original("hello");
  // The spare room shows that a copy is sized by the length, 5, and not by the capacity of its
  // source.
  original.Reserve(40);
  String copy(original);
  EXPECT_EQ(copy.Capacity(), 5);
  EXPECT_NE(copy.Chars(), original.Chars());
  // Writing through At changes the buffer in place, so a shared buffer would change the original
  // too.
  copy.At(0)->code = 'j';
  EXPECT_EQ(original, "hello");
  EXPECT_EQ(copy, "jello");
  EXPECT_EQ(String(String()).Chars(), nullptr);
}

TEST(StringConstructionTest, AssignmentReusesRoomAndReleasesOnEmpty) {
  String target("a long enough text");
  // Kept only to compare addresses; it must not be read after a later assignment has replaced the
  // buffer.
  const FontChar* buffer = target.Chars();
  String short_text("short");
  target = short_text;
  EXPECT_EQ(target.Chars(), buffer) << "fits: copied in place";
  EXPECT_EQ(target.Capacity(), 18);
  String longer("this one is longer than before");
  // 30 characters do not fit into the room for 18, so a new buffer of exactly 30 is taken.
  target = longer;
  EXPECT_EQ(target.Capacity(), longer.Length());
  target = String();
  EXPECT_EQ(target.Capacity(), 0);
  EXPECT_EQ(target.Chars(), nullptr);
  target = target;
  EXPECT_TRUE(target.IsEmpty());
}

TEST(StringSearchTest, FindsCharactersAndTexts) {
  // Indexes count characters, not markup bytes: a is 0, the dots are at 1, 3 and 5, and only the
  // one at 3 is on page 1.
  String text("a.b|1|.|0|c.d");
  EXPECT_EQ(text.Find(Latin('.')), 1);
  EXPECT_EQ(text.Find(Latin('.'), 2), 5) << "the page-1 dot at 3 is another character";
  EXPECT_EQ(text.Find(FontChar{1, '.'}), 3);
  // Occurrences are counted from 1.
  EXPECT_EQ(text.FindNth(Latin('.'), 2), 5);
  EXPECT_EQ(text.FindNth(Latin('.'), 3), -1);
  EXPECT_EQ(text.FindLastCode('.'), 5);
  EXPECT_EQ(String("x|1|.").FindLastCode('.'), 1) << "code on any page";
  EXPECT_EQ(text.Find(Latin('z')), -1);

  String haystack("abcabc");
  EXPECT_EQ(haystack.Find(String("bc")), 1);
  EXPECT_EQ(haystack.Find(String("bc"), 2), 4);
  EXPECT_EQ(haystack.Find(String("bc"), 5), -1);
  EXPECT_EQ(haystack.Find(String(), 3), 3) << "an empty needle matches at start";
  EXPECT_EQ(haystack.Find(String("abcabcd")), -1);
  EXPECT_EQ(haystack.CommonPrefixLength(String("abx")), 2);
  EXPECT_EQ(haystack.CommonPrefixLength(String("abc")), 3);
  EXPECT_EQ(haystack.CommonPrefixLength(String("|1|abc")), 0);
}

TEST(StringEditingTest, EraseSubstringAndInsertWithClampedPositions) {
  struct EraseCase {
    int from, to;
    const char* result;
  };
  // Both ends are inclusive, so 1 to 2 removes b and c. Ends outside the text are clamped when the
  // range overlaps it: -5 to 0 removes only a. A reversed range, or one wholly before or after the
  // text, removes nothing.
  const EraseCase erases[] = {{1, 2, "ade"},  {0, 4, ""},     {3, 1, "abcde"}, {-5, 0, "bcde"},
                              {3, 99, "abc"}, {9, 12, "abcde"}, {-3, -1, "abcde"}};
  for (const EraseCase& c : erases) {
    String text("abcde");
    text.Erase(c.from, c.to);
    EXPECT_EQ(text, c.result) << c.from << ".." << c.to;
  }

  String text("abcde");
  EXPECT_EQ(text.Substring(1, 3), "bcd");
  EXPECT_EQ(text.Substring(3, 1), "");
  EXPECT_EQ(text.Substring(-2, 1), "ab");
  EXPECT_EQ(text.Substring(3, 100), "de");
  EXPECT_EQ(text.Substring(7, 9), "");
  EXPECT_EQ(text.Substring(1, 3).Capacity(), 3);

  text.Insert(2, String("XY"));
  EXPECT_EQ(text, "abXYcde");
  // A position past the end appends, and a negative one, as in the next insert, means the start.
  text.Insert(100, Latin('!'));
  EXPECT_EQ(text, "abXYcde!");
  text.Insert(-4, FontChar{1, 'R'});
  EXPECT_EQ(Markup(text), "|1|R|0|abXYcde!");
  text.InsertRepeated(3, Latin('-'), 1);
  EXPECT_EQ(Markup(text), "|1|R|0|---abXYcde!");
  text.InsertRepeated(0, Latin('-'), 1);
  text.Insert(0, String());
  // 8 characters, 1 for the page-1 R and 3 dashes make 12; a repeat count of 0 and an empty text
  // add nothing.
  EXPECT_EQ(text.Length(), 12);
}

TEST(StringEditingTest, InsertingAndAppendingAStringIntoItself) {
  String text("ab");
  // The source is the very buffer being opened at index 1. Reading it after the tail has moved, or
  // after the old buffer is released, would give wrong characters.
  text.Insert(1, text);
  EXPECT_EQ(text, "aabb");
  text += text;
  EXPECT_EQ(text, "aabbaabb");
}

TEST(StringEditingTest, GrowthRulesKeepRepeatedAppendsLinear) {
  String text;
  std::vector<int> capacities;
  for (int i = 0; i < 6; ++i) {
    text += 'x';
    capacities.push_back(text.Capacity());
  }
  // A full buffer grows by half its length plus one, with the half rounded down: 0 to 1, 1 to 2, 2
  // to 4, 4 to 7. The repeated values are appends that still fitted.
  EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 7, 7}));
  text += String("abc");
  EXPECT_EQ(text.Capacity(), 6 + 3 + 3) << "old length + added + 3";
  // 9 + 4 = 13 characters exceed the room for 12.
  text.Insert(0, String("0123"));
  EXPECT_EQ(text.Capacity(), 13) << "inserts grow to exactly the new length";
  String sum = String("ab") + String("|1|cd");
  EXPECT_EQ(sum.Capacity(), 4);
  EXPECT_EQ(Markup(sum), "ab|1|cd");
}

TEST(StringEditingTest, PadLeftFillsOrCuts) {
  String text("42");
  text.PadLeft(5, Latin('0'));
  EXPECT_EQ(text, "00042");
  // Shortening keeps the leftmost characters, so the fillers stay and the digits 42 are lost.
  text.PadLeft(3, Latin('0'));
  EXPECT_EQ(text, "000");
  text.PadLeft(-1, Latin('0'));
  EXPECT_TRUE(text.IsEmpty());
}

TEST(StringEditingTest, ReserveKeepsTheTextAndReleasesAtZero) {
  String text("abcdef");
  text.Reserve(20);
  EXPECT_EQ(text.Capacity(), 20);
  EXPECT_EQ(text, "abcdef");
  // Less room than the length cuts the text to what fits.
  text.Reserve(3);
  EXPECT_EQ(text, "abc");
  text.Reserve(0);
  EXPECT_EQ(text.Chars(), nullptr);
  EXPECT_TRUE(text.IsEmpty());
  // Clearing a text whose buffer is already gone must leave it usable for the append that follows.
  text.Clear();
  text += 'z';
  EXPECT_EQ(text, "z");
}

TEST(StringEditingTest, GrowthPastTheLengthLimitIsRefused) {
  String text;
  text.InsertRepeated(String::kMaxLength, Latin('a'), 0);
  ASSERT_EQ(text.Length(), String::kMaxLength);
  // The text is now full, so this and the next three edits have to leave it as it is. The check of
  // the last character shows that the refused inserts did not shift or overwrite anything.
  text += 'b';
  text += String("cd");
  text.Insert(0, Latin('c'));
  text.InsertRepeated(2, Latin('c'), 5);
  EXPECT_EQ(text.Length(), String::kMaxLength);
  EXPECT_EQ(text.At(String::kMaxLength - 1)->code, 'a');
  EXPECT_EQ((text + String("x")).Length(), String::kMaxLength) << "a sum is cut at the limit";

  String short_text("ab");
  // The largest int plus the length of 2 overflows an int, so the count cannot simply be added to
  // the length before it is compared with the limit.
  for (int count : {40000, std::numeric_limits<int>::max()}) {
    short_text.InsertRepeated(count, Latin('-'), 1);
    EXPECT_EQ(short_text, String("ab")) << count << ": a repeat longer than any text is refused whole";
  }
}

TEST(StringEditingTest, ExhaustedHeapGivesEmptyStrings) {
  // Take the heap down to less than a short text needs.
  std::vector<void*> blocks;
  // Each size is taken until Alloc returns null, then halved down to 16 bytes, so that no gap of
  // that size or more remains.
  for (uint32_t size = 1u << 20; size >= 16; size /= 2) {
    while (void* block = Heap::Alloc(size)) blocks.push_back(block);
  }
  EXPECT_TRUE(String("a text that needs a block").IsEmpty());
  // Later tests need the heap again, so the blocks go back before this one ends.
  for (void* block : blocks) Heap::Free(block);
}

TEST(StringCaseTest, CaseMapsOfBothPages) {
  struct Case {
    const char* text;
    const char* upper;
    const char* lower;
  };
  // The page decides the mapping: 0xFF becomes a plain Y on page 0 but 0xDF on page 1, while 0xDF
  // on page 0 stays as it is. Latin thorn, 0xFE and 0xDE, is left alone in both directions.
  const Case cases[] = {
      {"abc XYZ 09", "ABC XYZ 09", "abc xyz 09"},
      // Latin-1: e acute, y diaeresis to plain Y, sharp s and division sign stay.
      {"\xE9\xFF\xDF\xF7\xFE", "\xC9Y\xDF\xF7\xFE", "\xE9\xFF\xDF\xF7\xFE"},
      {"\xC0\xD7\xDE", "\xC0\xD7\xDE", "\xE0\xD7\xDE"},
      // Cyrillic: a, ya, io and Ukrainian i; ASCII on page 1 too.
      {"|1|\xE0\xFF\xB8\xB3z", "|1|\xC0\xDF\xA8\xB2Z", "|1|\xE0\xFF\xB8\xB3z"},
      {"|1|\xC0\xDF\xA8\xB2Z", "|1|\xC0\xDF\xA8\xB2Z", "|1|\xE0\xFF\xB8\xB3z"},
  };
  for (const Case& c : cases) {
    String upper(c.text);
    upper.ToUpper();
    EXPECT_EQ(Markup(upper), c.upper) << c.text;
    String lower(c.text);
    lower.ToLower();
    EXPECT_EQ(Markup(lower), c.lower) << c.text;
  }
}

TEST(StringCaseTest, CapitaliseStartsEveryWordButNotAfterAnApostrophe) {
  // Letters inside a word are lowered as well, so hELLO becomes Hello. A hyphen or a digit makes
  // the next letter a start, hence Wide-World and 2Nd.
  String text("hELLO wide-world don't 2nd |1|\xEC\xEE\xF0\xE5");
  text.Capitalise();
  EXPECT_EQ(Markup(text), "Hello Wide-World Don't 2Nd |1|\xCC\xEE\xF0\xE5");
}

TEST(StringWordsTest, WordsSplitAtBlanksAndDotsButNotInsideQuotes) {
  // Words are numbered from 1. The two leading blanks produce no empty word, quotes stay part of
  // their word, and a number outside the range gives an empty text.
  String text("  first second.third \"quoted text\" last");
  EXPECT_EQ(text.Word(1), "first");
  EXPECT_EQ(text.Word(2), "second");
  EXPECT_EQ(text.Word(3), "third");
  EXPECT_EQ(text.Word(4), "\"quoted text\"");
  EXPECT_EQ(text.Word(5), "last");
  EXPECT_EQ(text.Word(6), "");
  EXPECT_EQ(text.Word(0), "");
  EXPECT_EQ(String("").Word(1), "");
}

TEST(StringMiscTest, ReplaceAndChecksumsOverPageAndCodeBytes) {
  String text("a-b-c");
  text.Replace(Latin('-'), FontChar{1, '+'});
  EXPECT_EQ(Markup(text), "a|1|+|0|b|1|+|0|c");
  String ab("AB");
  EXPECT_EQ(ab.ByteSum16(), 'A' + 'B');
  // The page byte is part of the sum, so the same letter on page 1 adds one more than on page 0.
  String cyr("|1|A");
  EXPECT_EQ(cyr.ByteSum16(), 1 + 'A');
  // CRC-16/ARC of the bytes 00 41 00 42.
  const uint8_t bytes[] = {0, 'A', 0, 'B'};
  uint16_t crc = 0;
  // A plain bit-by-bit calculation, low bit first, serves as the reference. The page byte of each
  // character goes in before its code.
  for (uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  EXPECT_EQ(ab.Crc16(), crc);
}

TEST(StringCompareTest, EqualityAndPlainOrder) {
  EXPECT_EQ(String("abc"), String("abc"));
  EXPECT_NE(String("abc"), String("|1|abc"));
  EXPECT_NE(String("abc"), String("abcd"));
  EXPECT_TRUE(String("abc") == "abc");
  EXPECT_TRUE("abc" == String("abc"));
  EXPECT_LT(String("abc"), String("abd"));
  EXPECT_LT(String("ab"), String("abc"));
  // z has the higher code, yet it sorts first because page 0 is below page 1.
  EXPECT_LT(String("z"), String("|1|a")) << "page first";
  EXPECT_GT(String("b"), String("a"));
  EXPECT_LE(String("a"), String("a"));
  EXPECT_GE(String("a"), String(""));
}

}  // namespace
