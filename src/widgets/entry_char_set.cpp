#include "widgets/entry_char_set.h"

#include "foundation/localized_text.h"
#include "widgets/entry_segment.h"

namespace {

// The text alphabets (markup texts). Each begins with the blank, the empty
// character of a text position. The Czech "|2|" letters fall to font page 0
// by the markup rule.
constexpr const char* kAlphabets[LocalizedText::kLanguages] = {
    " abcdefghijklmnopqrstuvwxyz!#&*()-/'.,0123456789",
    " a\xE0\xE2" "bc\xE7" "de\xE9\xEA\xEB\xE8" "fgh\xEFi\xEEjklmno\xF4pqrstu\xF9\xFBvwxyz!#&*()-/'.,0123456789",
    " abcdefghijklmnopqrstuvwxyz\xDF\xE4\xF6\xFC!#&*()-/'.,0123456789",
    " a\xE1" "bcde\xE9" "fghi\xEDjklmn\xF1o\xF3pqrstu\xFA\xFCvwxyz!\xA1#&*()-/'.,0123456789",
    " a\xE0" "bcde\xE8\xE9" "fghi\xEC\xEE\xEDjklmno\xF2\xF3pqrstu\xF9\xFAvwxyz!#&*()-/'.,0123456789",
    " abcdefghijklmnopqrstuvwxyz\xE6\xF8\xE5!#&*()-/'.,0123456789",
    " abcdefghijklmnopqrstuvwxyz\xE5\xE4\xF6!#&*()-/'.,0123456789",
    // Russian: the small letters in alphabet order (yo after ye) on the
    // Cyrillic page, then the signs and digits of the other languages.
    " |1|\xE0\xE1\xE2\xE3\xE4\xE5\xB8\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8"
    "\xF9\xFA\xFB\xFC\xFD\xFE\xFF|0|!#&*()-/'.,0123456789",
    " a\xE1" "bc|2|c|0|d|2|d|0|e\xE9|2|e|0|fghi\xEDjklmn|2|n|0|o\xF3pqr|2|r|0|s|2|s|0|t|2|t|0|u\xFA|2|u|0|vwxy\xFDz|2|"
    "z|0|!#&*()-/'.,0123456789",
    " a\xE0\xE1\xE2\xE4" "bcde\xE8\xE9\xEA\xEB" "fghi\xEC\xED\xEE\xEFjklmno\xF2\xF3\xF4\xF6pqrstu\xF9\xFA\xFB\xFCvwxyz!#&*()-/'."
    ",0123456789",
    " abcdefghijklmnopqrstuvwxyz\xE5\xE4\xF6!#&*()-/'.,0123456789",
};

// The direction letters, as pairs (north, south), (west, east), (up, down),
// (right, left): the letters each language's position texts write.
struct DirectionSets {
  const char* north_south;
  const char* west_east;
  const char* up_down;
  const char* right_left;
};
constexpr DirectionSets kDirections[LocalizedText::kLanguages] = {
    {"NS", "WE", "UD", "RL"},
    {"NS", "OE", "UD", "DG"},
    {"NS", "WE", "UD", "RL"},
    {"NS", "WE", "UD", "DI"},
    {"NS", "WE", "UD", "RL"},
    {"NS", "V\xD8", "UD", "HV"},
    {"NS", "VO", "UN", "HV"},
    // Russian: sever, yug; zapad, vostok; verkh, niz; pravo, levo.
    {"|1|\xD1\xDE", "|1|\xC7\xC2", "|1|\xC2\xCD", "|1|\xCF\xCB"},
    {"SJ", "ZV", "UD", "PL"},
    {"NZ", "WO", "VN", "RL"},
    {"PE", "LI", "UD", "OV"},
};

// The sets every language shares; null for the language-dependent ones.
constexpr const char* kCommonSets[kEntryCharSets] = {
    "0123456789", " 0123456789", nullptr, "AP", nullptr, nullptr, "CF", "ABCDEFGHJKLMNOPQRSTUVWXYZ",
    "CDEFGHJKLMNPQRSTUVWX", "ABCDEFGHJKLMNPQRSTUVXYZ", "ABCDEFGHJKLMNPQRSTUV", nullptr, nullptr, "+-",
    "0123456789", " *",
};

const char* SetMarkup(int language, int set) {
  const DirectionSets& letters = kDirections[language];
  switch (set) {
    case kSegmentText: return kAlphabets[language];
    case kSegmentNorthSouth: return letters.north_south;
    case kSegmentWestEast: return letters.west_east;
    case kSegmentUpDown: return letters.up_down;
    case kSegmentRightLeft: return letters.right_left;
    default: return kCommonSets[set];
  }
}

struct Table {
  Table() {
    for (int language = 0; language < LocalizedText::kLanguages; ++language) {
      for (int set = 0; set < kEntryCharSets; ++set) sets[language][set] = String(SetMarkup(language, set));
    }
  }
  String sets[LocalizedText::kLanguages][kEntryCharSets];
  String none;
};

const Table& TheTable() {
  static const Table* table = new Table();  // built once, kept for the whole run
  return *table;
}

}  // namespace

void EntryCharSet::Build() { TheTable(); }

const String& EntryCharSet::Get(uint32_t language, uint32_t set) {
  const Table& table = TheTable();
  if (set >= kEntryCharSets) return table.none;
  if (language >= LocalizedText::kLanguages) language = kEnglish;
  return table.sets[language][set];
}
