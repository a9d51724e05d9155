#include "font_params.h"

#include <algorithm>
#include <initializer_list>

namespace fontgen {

namespace {

using Codes = std::vector<uint8_t>;

Codes Range(int first, int last) {
  Codes codes;
  for (int c = first; c <= last; ++c) codes.push_back(static_cast<uint8_t>(c));
  return codes;
}

Codes Of(const char* chars) {
  Codes codes;
  for (const char* p = chars; *p; ++p) codes.push_back(static_cast<uint8_t>(*p));
  return codes;
}

Codes Join(std::initializer_list<Codes> parts) {
  Codes all;
  for (const Codes& part : parts) all.insert(all.end(), part.begin(), part.end());
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  return all;
}

Codes Without(Codes codes, const Codes& removed) {
  std::erase_if(codes, [&](uint8_t c) { return std::find(removed.begin(), removed.end(), c) != removed.end(); });
  return codes;
}

const Codes kAscii = Range(0x20, 0x7E);

// Page 0 of the text fonts: ASCII, the Latin-1 letters the ten Latin-script
// languages write (the Icelandic letters and the two arithmetic signs of that
// block left out), the Spanish marks, the degree sign, plus-minus and the
// guillemets: 159 codes.
Codes Text159() {
  Codes letters = Without(Range(0xC0, 0xFF), {0xD0, 0xD7, 0xDE, 0xF0, 0xF7, 0xFE});
  return Join({kAscii, letters, {0xA1, 0xAB, 0xB0, 0xB1, 0xBB, 0xBF}});
}
// The chart fonts with a diagonal set add the multiplication and division
// signs and micro: 162 codes.
Codes Text162() { return Join({Text159(), {0xB5, 0xD7, 0xF7}}); }
// The two largest text fonts leave out the inverted exclamation mark and
// plus-minus: 157 codes.
Codes Text157() { return Without(Text159(), {0xA1, 0xB1}); }

// Page 1 (Windows-1251): the ASCII half the font has, the Cyrillic letters
// with Yo, and, in the text fonts, the signs that Russian texts share.
Codes Cyrillic(const Codes& ascii, bool text_signs) {
  Codes page = Join({ascii, Range(0xC0, 0xFF), {0xA8, 0xB8}});
  if (text_signs) page = Join({page, {0xAB, 0xB0, 0xB1, 0xB9, 0xBB}});
  return page;
}

// Font 24: blank, signs, digits and capitals (0x20..0x5F), the degree sign
// and the accented capitals of the Latin-script languages: 88 codes.
Codes Capitals88() {
  return Join({Range(0x20, 0x5F),
               {0xB0, 0xC0, 0xC1, 0xC2, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF, 0xD1,
                0xD3, 0xD4, 0xD6, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC}});
}

// The hand-drawn fonts: ASCII without the rarely used signs (88 codes); the
// capitals-only font also without '@' and the brackets (85 codes).
Codes Hand88() { return Without(kAscii, Of("`{|}~^\\")); }
Codes Hand85() { return Without(Hand88(), Of("@[]")); }

constexpr const char* kSans = "DejaVuSans.ttf";
constexpr const char* kSansBold = "DejaVuSans-Bold.ttf";
constexpr const char* kCondensed = "DejaVuSansCondensed.ttf";
constexpr const char* kCondensedBold = "DejaVuSansCondensed-Bold.ttf";

}  // namespace

std::vector<FontParams> BitmapFonts() {
  const Codes text159 = Text159();
  const Codes text162 = Text162();
  const Codes text157 = Text157();
  const Codes text_page1 = Cyrillic(kAscii, true);
  const Codes ascii96 = Join({kAscii, {0xB0}});
  const Codes ascii94 = Without(kAscii, Of("`"));
  // The entry font of number, position and time fields: ASCII without three
  // signs no field shows, with the degree sign of the position texts and the
  // Danish east letter: 94 codes.
  const Codes entry94 = Join({Without(kAscii, Of("`^~")), {0xB0, 0xD8}});
  const Codes clock = Of(" -./0123456789:");
  const Codes figures = Of("+,-./0123456789:");
  const Codes big_figures = Of("-.0123456789:");
  const Codes letters66 = Join({Of(" -.:"), Range('0', '9'), Range('A', 'Z'), Range('a', 'z')});
  const Source ft = Source::kFreeType;
  return {
      // index face source height gap spacing descent size diagonal page0 page1
      {2, kSans, ft, 11, 1, 1, 2, 7, true, text159, text_page1},
      {3, kSans, ft, 13, 1, 1, 3, 8, false, text159, text_page1},
      {4, kSans, ft, 16, 2, 2, 3, 10, false, text159, text_page1},
      {5, kSans, ft, 18, 2, 2, 3, 12, false, text159, text_page1},
      {8, kSansBold, ft, 12, 1, 1, 3, 7, false, text159, text_page1},
      {9, kSansBold, ft, 13, 1, 1, 3, 8, true, text159, text_page1},
      {10, kSansBold, ft, 16, 2, 1, 3, 10, true, text162, text_page1},
      {11, kSansBold, ft, 18, 2, 2, 3, 12, true, text162, text_page1},
      {12, kSansBold, ft, 23, 2, 2, 4, 15, false, text159, text_page1},
      {13, kSansBold, ft, 23, 2, 2, 4, 15, true, text159, text_page1},
      {14, kSansBold, ft, 29, 2, 2, 6, 18, false, text157, text_page1},
      {15, kSansBold, ft, 33, 2, 2, 6, 21, false, text157, text_page1},
      {18, kCondensedBold, ft, 13, 1, 1, 3, 8, false, ascii96, Cyrillic(ascii96, false)},
      {19, kCondensedBold, ft, 16, 2, 1, 3, 10, false, ascii96, Cyrillic(ascii96, false)},
      {20, kCondensedBold, ft, 18, 2, 2, 3, 12, false, kAscii, Cyrillic(kAscii, false)},
      {21, kCondensedBold, ft, 23, 2, 2, 4, 15, false, kAscii, Cyrillic(kAscii, false)},
      {22, kCondensedBold, ft, 22, 2, 2, 0, 22, false, clock, {}},
      {23, kCondensedBold, ft, 29, 2, 3, 0, 29, false, clock, {}},
      {24, kCondensedBold, ft, 38, 5, 2, 0, 35, false, Capitals88(), {}},
      {25, kCondensedBold, ft, 47, 5, 2, 0, 47, false, figures, {}},
      {26, kCondensedBold, ft, 70, 5, 3, 0, 70, false, big_figures, {}},
      {27, kCondensedBold, ft, 126, 5, 3, 0, 126, false, big_figures, {}},
      {29, kCondensed, ft, 23, 2, 2, 4, 15, false, entry94, Cyrillic(ascii94, false)},
      {31, nullptr, Source::kHandCaps, 5, 1, 1, 0, 5, false, Hand85(), {}},
      {32, nullptr, Source::kHand, 5, 1, 1, 0, 5, false, Hand88(), {}},
      {33, kCondensed, ft, 12, 1, 1, 3, 7, false, letters66, {}},
  };
}

std::vector<ChartLabelParams> ChartLabelFonts() {
  return {
      {"ChartLabel03x05", 4, 6, 4, 0, 255, 6},     {"ChartLabel06x09", 6, 9, 4, 0, 255, 2},
      {"ChartLabel06x11", 6, 11, 4, 0, 255, 2},    {"ChartLabel07x13", 7, 13, 4, 0, 255, 3},
      {"ChartLabel09x15", 9, 15, 8, 0, 255, 3},    {"ChartLabel10x18", 10, 18, 8, 0, 127, 4},
      {"ChartLabel11x18", 11, 18, 8, 0, 255, 4},   {"ChartLabel12x21", 12, 21, 8, 32, 127, 7},
      {"ChartLabel18x31", 18, 31, 12, 0, 255, 7},  {"ChartLabel19x25", 19, 25, 12, 32, 127, 5},
      {"ChartLabel25x38", 25, 38, 16, 0, 255, 8},  {"ChartLabel36x45", 36, 45, 20, 32, 127, 13},
  };
}

uint32_t UnicodeOf(int page, uint8_t code) {
  if (code < 0x80) return code;
  if (page == 0) return code >= 0xA0 ? code : 0;
  if (code >= 0xC0) return 0x0410 + (code - 0xC0);
  switch (code) {
    case 0xA8: return 0x0401;  // Yo
    case 0xB8: return 0x0451;  // yo
    case 0xB9: return 0x2116;  // numero sign
    case 0xA0: case 0xA4: case 0xA6: case 0xA7: case 0xA9: case 0xAB: case 0xAC: case 0xAD: case 0xAE:
    case 0xB0: case 0xB1: case 0xB5: case 0xB6: case 0xB7: case 0xBB:
      return code;  // the same sign as in Latin-1
    default: return 0;
  }
}

}  // namespace fontgen
