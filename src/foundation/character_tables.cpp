#include "foundation/character_tables.h"

#include <array>

namespace {

constexpr int kCodes = 256;
using CodeMap = std::array<uint8_t, 2 * kCodes>;
using KeyTable = std::array<uint16_t, 2 * kCodes>;

constexpr int Index(int page, int code) { return page * kCodes + code; }

// Upper/lower pairs of the Windows-1251 letters outside the two runs of 32
// (0xC0..0xDF upper, 0xE0..0xFF lower).
struct CasePair {
  uint8_t upper;
  uint8_t lower;
};
constexpr CasePair kCyrillicPairs[] = {
    {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
    {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
    {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
};

constexpr CodeMap BuildUpperMap() {
  CodeMap map{};
  for (int page = 0; page < 2; ++page) {
    for (int code = 0; code < kCodes; ++code) map[Index(page, code)] = static_cast<uint8_t>(code);
    for (int code = 'a'; code <= 'z'; ++code) map[Index(page, code)] = static_cast<uint8_t>(code - 32);
  }
  for (int code = 0xE0; code <= 0xFE; ++code) {
    if (code != 0xF7 && code != 0xFE) map[Index(0, code)] = static_cast<uint8_t>(code - 0x20);
  }
  map[Index(0, 0xFF)] = 'Y';
  for (int code = 0xE0; code <= 0xFF; ++code) map[Index(1, code)] = static_cast<uint8_t>(code - 0x20);
  for (CasePair pair : kCyrillicPairs) map[Index(1, pair.lower)] = pair.upper;
  return map;
}

constexpr CodeMap BuildLowerMap() {
  CodeMap map{};
  for (int page = 0; page < 2; ++page) {
    for (int code = 0; code < kCodes; ++code) map[Index(page, code)] = static_cast<uint8_t>(code);
    for (int code = 'A'; code <= 'Z'; ++code) map[Index(page, code)] = static_cast<uint8_t>(code + 32);
  }
  for (int code = 0xC0; code <= 0xDD; ++code) {
    if (code != 0xD7) map[Index(0, code)] = static_cast<uint8_t>(code + 0x20);
  }
  for (int code = 0xC0; code <= 0xDF; ++code) map[Index(1, code)] = static_cast<uint8_t>(code + 0x20);
  for (CasePair pair : kCyrillicPairs) map[Index(1, pair.upper)] = pair.lower;
  return map;
}

constexpr void SetBothCases(KeyTable& keys, int page, int upper, int lower, uint16_t key) {
  keys[Index(page, upper)] = key;
  keys[Index(page, lower)] = key;
}

// Keys of the ASCII half, shared by both pages.
constexpr void SetAsciiKeys(KeyTable& keys, int page) {
  keys[Index(page, 0)] = 0;
  keys[Index(page, 1)] = 32766;
  for (int code = 2; code <= 6; ++code) keys[Index(page, code)] = static_cast<uint16_t>(code - 1);
  for (int code : {10, 13, 32}) keys[Index(page, code)] = 10;
  for (int code = 33; code <= 47; ++code) keys[Index(page, code)] = static_cast<uint16_t>(20 + (code - 33) * 10);
  for (int code = 58; code <= 64; ++code) keys[Index(page, code)] = static_cast<uint16_t>(170 + (code - 58) * 10);
  for (int code = 91; code <= 96; ++code) keys[Index(page, code)] = static_cast<uint16_t>(240 + (code - 91) * 10);
  for (int code = 123; code <= 126; ++code) keys[Index(page, code)] = static_cast<uint16_t>(300 + (code - 123) * 10);
  for (int code = '0'; code <= '9'; ++code) keys[Index(page, code)] = static_cast<uint16_t>(370 + (code - '0') * 10);
  for (int letter = 0; letter < 26; ++letter) {
    // 'N' to 'O' leaves a gap of 20 for N with tilde (610).
    uint16_t key = static_cast<uint16_t>(letter < 14 ? 470 + letter * 10 : 620 + (letter - 14) * 10);
    SetBothCases(keys, page, 'A' + letter, 'a' + letter, key);
  }
  keys[Index(page, 0xB0)] = 350;  // degree sign, at the same code on both pages
}

constexpr void SetLatin1Keys(KeyTable& keys) {
  keys[Index(0, 0xA1)] = 340;
  keys[Index(0, 0xBF)] = 360;
  for (int i = 0; i < 5; ++i) SetBothCases(keys, 0, 0xC0 + i, 0xE0 + i, static_cast<uint16_t>(472 + i));
  SetBothCases(keys, 0, 0xC7, 0xE7, 492);
  for (int i = 0; i < 4; ++i) SetBothCases(keys, 0, 0xC8 + i, 0xE8 + i, static_cast<uint16_t>(512 + i));
  for (int i = 0; i < 4; ++i) SetBothCases(keys, 0, 0xCC + i, 0xEC + i, static_cast<uint16_t>(552 + i));
  SetBothCases(keys, 0, 0xD1, 0xF1, 610);
  for (int i = 0; i < 5; ++i) SetBothCases(keys, 0, 0xD2 + i, 0xF2 + i, static_cast<uint16_t>(622 + i));
  keys[Index(0, 0xDF)] = 662;
  for (int i = 0; i < 4; ++i) SetBothCases(keys, 0, 0xD9 + i, 0xF9 + i, static_cast<uint16_t>(682 + i));
  SetBothCases(keys, 0, 0xDD, 0xFD, 722);
  keys[Index(0, 0xFF)] = 723;
  SetBothCases(keys, 0, 0xC6, 0xE6, 740);
  SetBothCases(keys, 0, 0xD8, 0xF8, 750);
  SetBothCases(keys, 0, 0xC5, 0xE5, 760);
  SetBothCases(keys, 0, 0xD0, 0xF0, 770);
}

// Cyrillic letters in Windows-1251: the Russian alphabet takes keys 1470,
// 1480, ... in its own order (with Io after Ie); the letters of the other
// Cyrillic alphabets sit just after the Russian letter they are sorted with.
constexpr uint16_t kCyrillicFirstKey = 1470;
constexpr uint16_t RussianKey(int position) { return static_cast<uint16_t>(kCyrillicFirstKey + position * 10); }

constexpr void SetCyrillicKeys(KeyTable& keys) {
  // 0xC0..0xC5 are A..Ie (positions 0..5), Io is position 6, then 0xC6..0xDF.
  for (int i = 0; i < 32; ++i) {
    int position = i < 6 ? i : i + 1;
    SetBothCases(keys, 1, 0xC0 + i, 0xE0 + i, RussianKey(position));
  }
  SetBothCases(keys, 1, 0xA8, 0xB8, RussianKey(6));  // Io
  struct Beside {
    uint8_t upper, lower;
    int russian_position;
    int offset;
  };
  constexpr Beside kOthers[] = {
      {0xA5, 0xB4, 3, 3},   // Ghe with upturn after Ghe
      {0x81, 0x83, 3, 6},   // Gje
      {0x80, 0x90, 4, 5},   // Dje after De
      {0xAA, 0xBA, 5, 5},   // Ukrainian Ie after Ie
      {0xBD, 0xBE, 8, 5},   // Dze after Ze
      {0xB2, 0xB3, 9, 3},   // Byelorussian-Ukrainian I after I
      {0xAF, 0xBF, 9, 6},   // Yi
      {0xA3, 0xBC, 10, 5},  // Je after Short I
      {0x8D, 0x9D, 11, 5},  // Kje after Ka
      {0x8A, 0x9A, 12, 5},  // Lje after El
      {0x8C, 0x9C, 14, 5},  // Nje after En
      {0x8E, 0x9E, 19, 5},  // Tshe after Te
      {0xA1, 0xA2, 20, 5},  // Short U after U
      {0x8F, 0x9F, 24, 5},  // Dzhe after Che
  };
  for (Beside letter : kOthers) {
    SetBothCases(keys, 1, letter.upper, letter.lower,
                 static_cast<uint16_t>(RussianKey(letter.russian_position) + letter.offset));
  }
}

constexpr KeyTable BuildCollationKeys() {
  KeyTable keys{};
  keys.fill(kNoCollationKey);
  SetAsciiKeys(keys, 0);
  SetAsciiKeys(keys, 1);
  SetLatin1Keys(keys);
  SetCyrillicKeys(keys);
  return keys;
}

constexpr CodeMap kUpperMap = BuildUpperMap();
constexpr CodeMap kLowerMap = BuildLowerMap();
constexpr KeyTable kCollationKeys = BuildCollationKeys();

static_assert(kCollationKeys[Index(0, 'N')] == 600 && kCollationKeys[Index(0, 'O')] == 620);
static_assert(kCollationKeys[Index(1, 0xDF)] == RussianKey(32));  // Ya is the last Russian letter

int TableIndex(FontChar c) { return Index(c.page, c.code); }

}  // namespace

FontChar ToUpperChar(FontChar c) {
  if (c.page > 1) return c;
  return FontChar{c.page, kUpperMap[TableIndex(c)]};
}

FontChar ToLowerChar(FontChar c) {
  if (c.page > 1) return c;
  return FontChar{c.page, kLowerMap[TableIndex(c)]};
}

bool IsLetter(FontChar c) { return ToUpperChar(c) != ToLowerChar(c); }

uint16_t CollationKey(FontChar c) {
  if (c.page > 1) return kNoCollationKey;
  return kCollationKeys[TableIndex(c)];
}
