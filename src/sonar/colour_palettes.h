#pragma once
// The palettes of the nine sonar colour modes: a palette source per mode
// (three parts for modes 7 and 8), built in for modes 0..5 and 7, and the
// two custom palettes (settings items 73 and 74) for modes 6 and 8.

#include <array>
#include <cstdint>

// One palette: 256 colours by sample value, and the white line (the first
// samples of each echo) and background (samples below the gain threshold).
struct PaletteSource {
  int16_t white_line_width = 0;   // samples; -1 in a custom palette: not defined
  uint8_t white_line_colour = 0;  // palette index
  uint32_t background_colour = 0; // palette index (low byte)
  uint8_t rgb[256][3] = {};
};

constexpr int32_t kColourModes = 9;
// Modes whose palette comes in three parts (zone 0, zone 1, zone 2 order of
// the parts: 0, 1, 2).
constexpr bool IsThreePartMode(int32_t mode) { return mode == 7 || mode == 8; }

using Rgb = std::array<uint8_t, 3>;
using RgbTable = std::array<Rgb, 256>;

// The built-in colour tables: modes 0..5, and the part table of mode 7.
const RgbTable& BuiltInColourTable(int32_t mode);
const RgbTable& BuiltInPartTable();

class ColourPalettes {
 public:
  ColourPalettes();

  // The source of a mode (part 0..2 for modes 7 and 8; part is ignored
  // otherwise). An unknown mode gives mode 0's.
  const PaletteSource& Source(int32_t mode, int32_t part = 0) const;

  // Custom palette 1 (item 73) becomes mode 6's source unless its width is
  // negative (not defined); custom palette set 2 (item 74) becomes mode 8's.
  void ApplyCustomPalette1(const PaletteSource& custom);
  void ApplyCustomPalette2(const PaletteSource custom[3]);

 private:
  PaletteSource single_[7];  // modes 0..6
  PaletteSource parts_[2][3];  // modes 7 and 8
};
