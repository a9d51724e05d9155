#include "sonar/colour_palettes.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct ColourStop {
  int32_t index;
  Rgb colour;
};

// Rounds a / b (b > 0) to the nearest integer, halves away from zero.
constexpr int32_t DivideRounded(int32_t a, int32_t b) { return a >= 0 ? (2 * a + b) / (2 * b) : -((b - 2 * a) / (2 * b)); }

// Straight lines between the stops; the first stop is at 0, the last at 255.
constexpr RgbTable Linear(std::initializer_list<ColourStop> stops) {
  RgbTable table{};
  const ColourStop* from = stops.begin();
  for (const ColourStop* to = from + 1; to != stops.end(); from = to++) {
    const int32_t span = to->index - from->index;
    for (int32_t s = from->index; s <= to->index; ++s) {
      for (int32_t c = 0; c < 3; ++c) {
        const int32_t rise = to->colour[c] - from->colour[c];
        table[s][c] = static_cast<uint8_t>(from->colour[c] + DivideRounded(rise * (s - from->index), span));
      }
    }
  }
  return table;
}

// Flat steps: each stop's colour holds up to the next stop.
constexpr RgbTable Steps(std::initializer_list<ColourStop> stops) {
  RgbTable table{};
  for (const ColourStop& stop : stops) {
    for (int32_t s = stop.index; s < 256; ++s) table[s] = stop.colour;
  }
  return table;
}

// Mode 0: grey, black rising to light grey.
constexpr RgbTable kMode0 = Linear({{0, {0, 0, 0}}, {128, {93, 93, 93}}, {255, {191, 191, 191}}});
// Mode 1: grey, white falling to black.
constexpr RgbTable kMode1 = Linear({{0, {255, 255, 255}}, {128, {127, 127, 127}}, {255, {0, 0, 0}}});
// Mode 2: light grey falling through a dark grey to black, then rising to
// light grey at the strongest echoes.
constexpr RgbTable kMode2 =
    Linear({{0, {223, 223, 223}}, {128, {63, 62, 62}}, {232, {0, 0, 0}}, {255, {207, 207, 207}}});
// Mode 3: black, blue, magenta, red, orange, yellow.
constexpr RgbTable kMode3 = Linear({{0, {0, 0, 0}},
                                    {64, {0, 0, 255}},
                                    {128, {159, 0, 99}},
                                    {176, {255, 0, 0}},
                                    {216, {255, 160, 0}},
                                    {255, {255, 255, 0}}});
// Mode 4: greens, from near black through green to yellow-green.
constexpr RgbTable kMode4 = Linear({{0, {15, 15, 15}}, {128, {0, 180, 0}}, {255, {128, 255, 0}}});
// Mode 5: five flat steps of about 51 values: black, blue, green, yellow, red.
constexpr RgbTable kMode5 = Steps(
    {{0, {0, 0, 0}}, {51, {0, 0, 255}}, {102, {0, 255, 0}}, {153, {255, 255, 0}}, {204, {255, 0, 0}}});
// Mode 7, each of its three parts: a grey ramp from black to light grey.
constexpr RgbTable kPart = Linear({{0, {0, 0, 0}}, {255, {239, 239, 239}}});

constexpr const RgbTable* kBuiltIn[6] = {&kMode0, &kMode1, &kMode2, &kMode3, &kMode4, &kMode5};

struct ModeLook {
  int16_t width;
  uint8_t white_line;
  uint8_t background;
};

// White-line width and colours of modes 0..5 and of mode 7's three parts.
constexpr ModeLook kLooks[6] = {{8, 0, 15}, {8, 15, 0}, {0, 15, 15}, {8, 0, 15}, {0, 15, 0}, {1, 0, 15}};
constexpr ModeLook kPartLooks[3] = {{8, 0, 15}, {8, 0, 15}, {8, 0, 0}};

PaletteSource MakeSource(const RgbTable& table, const ModeLook& look) {
  PaletteSource source;
  source.white_line_width = look.width;
  source.white_line_colour = look.white_line;
  source.background_colour = look.background;
  for (int32_t s = 0; s < 256; ++s) std::copy(table[s].begin(), table[s].end(), source.rgb[s]);
  return source;
}

}  // namespace

const RgbTable& BuiltInColourTable(int32_t mode) { return *kBuiltIn[mode >= 0 && mode < 6 ? mode : 0]; }

const RgbTable& BuiltInPartTable() { return kPart; }

ColourPalettes::ColourPalettes() {
  for (int32_t mode = 0; mode < 6; ++mode) single_[mode] = MakeSource(*kBuiltIn[mode], kLooks[mode]);
  single_[6] = single_[0];  // until a custom palette is applied
  for (int32_t part = 0; part < 3; ++part) {
    parts_[0][part] = MakeSource(kPart, kPartLooks[part]);
    parts_[1][part] = parts_[0][part];
  }
}

const PaletteSource& ColourPalettes::Source(int32_t mode, int32_t part) const {
  if (IsThreePartMode(mode)) return parts_[mode - 7][std::clamp(part, 0, 2)];
  return single_[mode >= 0 && mode < 7 ? mode : 0];
}

void ColourPalettes::ApplyCustomPalette1(const PaletteSource& custom) {
  if (custom.white_line_width >= 0) single_[6] = custom;
}

void ColourPalettes::ApplyCustomPalette2(const PaletteSource custom[3]) { std::copy_n(custom, 3, parts_[1]); }
