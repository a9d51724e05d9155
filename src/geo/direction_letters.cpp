#include "geo/direction_letters.h"

#include "foundation/localized_text.h"

namespace {

constexpr FontChar L(char c) { return Latin(c); }
// A Latin-1 letter above 127.
constexpr FontChar L1(uint8_t code) { return FontChar{0, code}; }
// A Cyrillic letter of font page 1 (Windows-1251 layout).
constexpr FontChar Cy(uint8_t code) { return FontChar{1, code}; }

// N S E W U D L R, per language.
constexpr FontChar kLetters[LocalizedText::kLanguages][8] = {
    {L('N'), L('S'), L('E'), L('W'), L('U'), L('D'), L('L'), L('R')},  // English
    {L('N'), L('S'), L('E'), L('O'), L('U'), L('D'), L('G'), L('D')},  // French
    {L('N'), L('S'), L('E'), L('W'), L('U'), L('D'), L('L'), L('R')},  // German
    {L('N'), L('S'), L('E'), L('W'), L('U'), L('D'), L('I'), L('D')},  // Spanish
    {L('N'), L('S'), L('E'), L('W'), L('U'), L('D'), L('L'), L('R')},  // Italian
    {L('N'), L('S'), L1(0xD8), L('V'), L('U'), L('D'), L('V'), L('H')},  // Danish
    {L('N'), L('S'), L('O'), L('V'), L('U'), L('N'), L('V'), L('H')},  // Swedish
    // Russian: sever, yug, vostok, zapad, verkh, niz, levo, pravo.
    {Cy(0xD1), Cy(0xDE), Cy(0xC2), Cy(0xC7), Cy(0xC2), Cy(0xCD), Cy(0xCB), Cy(0xCF)},
    {L('S'), L('J'), L('V'), L('Z'), L('U'), L('D'), L('L'), L('P')},  // Czech
    {L('N'), L('Z'), L('O'), L('W'), L('V'), L('N'), L('L'), L('R')},  // Dutch
    {L('P'), L('E'), L('I'), L('L'), L('U'), L('D'), L('V'), L('O')},  // Finnish
};

}  // namespace

FontChar DirectionLetter(uint32_t language, Direction direction) {
  if (language >= LocalizedText::kLanguages) language = kEnglish;
  return kLetters[language][direction & 7];
}
