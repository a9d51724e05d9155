/*
 * Checks the sort keys of single characters and the string orders built on them. CollationKey maps
 * a page and code to a number; Compare ignores case through equal keys and places accented letters
 * just after their base letter. CompareNatural also treats runs of digits as numbers. The
 * remaining tests step to neighbouring characters in key order and search a sorted list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/character_tables.h"
#include "foundation/string.h"
#include "text_helpers.h"

namespace {

TEST(CollationKeysTest, LatinPageKeysFollowTheTable) {
  struct Case {
    uint8_t code;
    uint16_t key;
  };
  // Base letters are 10 apart, which leaves room for accents: A is 470, A grave 472 and a with
  // diaeresis 476. N tilde has a full step of its own, 610, between N and O, and the letters 0xC6,
  // 0xF8 and 0xE5 follow Z. Codes without a place in the order get 32767 and sort last.
  const Case cases[] = {
      {0, 0},       {1, 32766},   {2, 1},       {6, 5},       {10, 10},     {13, 10},     {' ', 10},
      {'!', 20},    {'/', 160},   {':', 170},   {'@', 230},   {'[', 240},   {'`', 290},   {'{', 300},
      {'~', 330},   {0xA1, 340},  {0xB0, 350},  {0xBF, 360},  {'0', 370},   {'9', 460},   {'A', 470},
      {'n', 600},   {'O', 620},   {'z', 730},   {0xC0, 472},  {0xE4, 476},  {0xC7, 492},  {0xEB, 515},
      {0xCC, 552},  {0xF1, 610},  {0xD2, 622},  {0xF6, 626},  {0xDF, 662},  {0xD9, 682},  {0xFC, 685},
      {0xDD, 722},  {0xFF, 723},  {0xC6, 740},  {0xF8, 750},  {0xE5, 760},  {0xD0, 770},  {0xF0, 770},
      {0xDE, 32767}, {0xD7, 32767}, {7, 32767},  {0x7F, 32767}, {0xA2, 32767},
  };
  for (const Case& c : cases) EXPECT_EQ(CollationKey(FontChar{0, c.code}), c.key) << int(c.code);
}

TEST(CollationKeysTest, CyrillicLettersFollowTheRussianAlphabetAfterAllLatinLetters) {
  // A, Be, ..., Ie, Io, Zhe, ..., Ya in Windows-1251 codes.
  std::vector<uint8_t> alphabet;
  for (int code = 0xC0; code <= 0xC5; ++code) alphabet.push_back(static_cast<uint8_t>(code));
  // Io lies outside the contiguous range 0xC0 to 0xDF, so sorting by raw code would misplace it;
  // it belongs between 0xC5 and 0xC6.
  alphabet.push_back(0xA8);
  for (int code = 0xC6; code <= 0xDF; ++code) alphabet.push_back(static_cast<uint8_t>(code));
  ASSERT_EQ(alphabet.size(), 33u);
  // The first Cyrillic key is well above 770, the highest key of a Latin letter, so Russian words
  // follow all Latin ones.
  EXPECT_EQ(CollationKey(FontChar{1, alphabet[0]}), 1470);
  for (size_t i = 1; i < alphabet.size(); ++i) {
    EXPECT_LT(CollationKey(FontChar{1, alphabet[i - 1]}), CollationKey(FontChar{1, alphabet[i]})) << i;
  }
  for (uint8_t upper : alphabet) {
    // The NE check makes sure lowering really changed the code; otherwise the equal-key check
    // would compare a letter with itself.
    FontChar lower = ToLowerChar(FontChar{1, upper});
    EXPECT_NE(lower.code, upper);
    EXPECT_EQ(CollationKey(lower), CollationKey(FontChar{1, upper})) << int(upper);
  }
  // Ukrainian Ie sorts beside Ie; ASCII on page 1 sorts as on page 0.
  EXPECT_GT(CollationKey(FontChar{1, 0xAA}), CollationKey(FontChar{1, 0xC5}));
  EXPECT_LT(CollationKey(FontChar{1, 0xAA}), CollationKey(FontChar{1, 0xC6}));
  EXPECT_EQ(CollationKey(FontChar{1, 'k'}), CollationKey(FontChar{0, 'K'}));
  EXPECT_EQ(CollationKey(FontChar{2, 'a'}), kNoCollationKey);
}

TEST(StringCollationTest, CompareIgnoresCaseAndSortsAccentsBesideTheirLetter) {
  struct Case {
    const char* a;
    const char* b;
    int n;
    int order;
  };
  // The number limits how many characters are compared: abc and abd are equal over 2 and differ
  // over 3. When one text is the start of the other, the shorter comes first unless the limit is
  // reached before its end.
  const Case cases[] = {
      {"apple", "Apple", 100, 0},   {"n", "\xF1", 100, -1},   {"\xF1", "o", 100, -1},
      {"ab", "abc", 100, -1},       {"abc", "ab", 100, 1},    {"abc", "abd", 2, 0},
      {"abc", "abd", 3, -1},        {"ab", "abc", 2, 0},      {"", "", 5, 0},
      {"caf\xE9", "cafe", 100, 1},  {"caf\xE9", "caff", 100, -1}, {"a b", "ab", 100, -1},
      {"|1|\xE0", "z", 100, 1},     {"x", "y", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(String(c.a).Compare(String(c.b), c.n), c.order) << c.a << " vs " << c.b << " over " << c.n;
    // Swapping the operands must reverse the sign, which sorting depends on.
    EXPECT_EQ(String(c.b).Compare(String(c.a), c.n), -c.order) << c.b << " vs " << c.a << " over " << c.n;
  }
  String x("abc"), y("ABD");
  EXPECT_EQ(CollateCompare(x.Chars(), y.Chars(), 2), 0);
  EXPECT_EQ(CollateCompare(x.Chars(), y.Chars(), 3), -1);
}

TEST(StringCollationTest, AMixedListSortsIntoDictionaryOrder) {
  std::vector<std::string> texts = {
      "|1|\xDF\xEA\xEE\xF0\xFC",  // Russian "anchor", begins with Ya
      "Zebra", "\xC5ngstr\xF6m", "|1|\xC1\xF3\xE9", "zone", "\xC9t\xE9", "apple", "10 m", "Apple pie",
      "|1|\xE0\xE7", "Eta", "!alarm", "\xD1o", "Nz",
  };
  std::vector<String> strings;
  for (const std::string& text : texts) strings.emplace_back(text.c_str());
  std::stable_sort(strings.begin(), strings.end(),
                   [](const String& a, const String& b) { return a.Compare(b) < 0; });
  std::vector<std::string> sorted;
  for (const String& s : strings) sorted.push_back(Markup(s));
  // The first differing key decides, so Nz comes before a word starting with N tilde although z is
  // a late letter, and the word starting with 0xC5 follows zone.
  const std::vector<std::string> expected = {
      "!alarm", "10 m", "apple", "Apple pie", "Eta", "\xC9t\xE9", "Nz", "\xD1o", "Zebra", "zone",
      "\xC5ngstr\xF6m", "|1|\xE0\xE7", "|1|\xC1\xF3\xE9", "|1|\xDF\xEA\xEE\xF0\xFC",
  };
  EXPECT_EQ(sorted, expected);
}

TEST(StringCollationTest, NaturalOrderComparesDigitRunsByValue) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // Leading zeros do not count, so x007 equals x7, but having digits at all does, so x0 follows x.
  // In x against 1 the letter comes first, the reverse of the plain key order, where digits are
  // below letters. The last pair shows that a digit run may continue across a page change.
  const Case cases[] = {
      {"x9", "x10", -1},   {"x007", "x7", 0},   {"a", "ab", -1},      {"x10", "x9", 1},
      {"x0", "x", 1},      {"x000", "x0", 0},   {"1a", "1b", -1},     {"A2b", "a2B", 0},
      {"x19y", "x19z", -1}, {"v1.10", "v1.9", 1}, {"x", "1", -1},     {"x12", "x1|1|2", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(String(c.a).CompareNatural(String(c.b)), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(String(c.b).CompareNatural(String(c.a)), -c.order) << c.b << " vs " << c.a;
  }
}

TEST(StringCollationTest, NeighboursInTheCollationOrder) {
  // The step goes to the next higher key, so N, which shares its key with n, is passed over. Of
  // the two codes with key 610 the lower one, 0xD1, is returned.
  EXPECT_EQ(NextCollationChar(Latin('n')), (FontChar{0, 0xD1})) << "N tilde, key 610";
  EXPECT_EQ(NextCollationChar(FontChar{0, 0xF1}), Latin('O')) << "ties go to the lower code";
  EXPECT_EQ(PrevCollationChar(Latin('a')), Latin('9'));
  EXPECT_EQ(PrevCollationChar(Latin('O')), (FontChar{0, 0xD1}));
  EXPECT_EQ(PrevCollationChar(FontChar{1, 0xC0}), (FontChar{0, 0xD0})) << "Eth is the last Latin key";
  // With nothing below it, the character itself comes back, so a loop stepping downwards has to
  // check for an unchanged result.
  EXPECT_EQ(PrevCollationChar(FontChar{0, 0}), (FontChar{0, 0})) << "nothing below key 0";
}

TEST(StringCollationTest, PositionInASortedList) {
  std::vector<String> list = {String("alpha"), String("Bravo"), String("charlie"), String("delta")};
  auto entry = [&](int i) { return list[i]; };
  EXPECT_EQ(FindCollationPosition(String("a"), 4, entry), 0);
  // The result is the index of the first entry that does not sort before the text. An equal entry,
  // ignoring case, gives its own index, and zulu gives 4, one past the end, so check the result
  // before using it as an index.
  EXPECT_EQ(FindCollationPosition(String("bravo"), 4, entry), 1);
  EXPECT_EQ(FindCollationPosition(String("c"), 4, entry), 2);
  EXPECT_EQ(FindCollationPosition(String("zulu"), 4, entry), 4);
  EXPECT_EQ(FindCollationPosition(String("a"), 0, entry), 0);
}

}  // namespace
