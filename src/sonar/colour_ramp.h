#pragma once
// The colour ramp of one sonar channel: turns the samples of a ping into
// palette indices before the column is painted. Samples below the gain
// threshold take a background colour, echoes a colour from a ramp whose slope
// the grayline sets, the first samples of each echo the white-line colour;
// the three depth zones (surface clutter, water, below the bottom) each have
// a table. The colour mode picks one of nine palettes and loads it into
// entries 188..252 of the display palette; both channels' ramps share the
// mode and so those entries. Belongs to the Sonar object; not locked.

#include <cstdint>
#include <functional>

#include "sonar/colour_palettes.h"

// The display palette entries that the sonar palettes fill.
constexpr int32_t kSonarPaletteFirst = 188;
constexpr int32_t kSonarPaletteLast = 252;

// The gamma for a grayline setting (0..50): 256 - trunc(grayline x 256 / 50).
uint16_t SonarGammaFromGrayline(int16_t grayline);

// out[s] = lo + trunc((s - level) x (hi - lo + 1) / gamma), kept within lo..hi,
// for every sample value s. A gamma of 0 counts as 1.
void MakeRamp(uint8_t out[256], int32_t level, uint16_t gamma, int32_t lo, int32_t hi);

class ColourRamp {
 public:
  // Entries of a zone table after the 256 sample colours.
  static constexpr int32_t kWhiteLineEntry = 256;
  static constexpr int32_t kBackgroundEntry = 257;
  static constexpr int32_t kRebuildLevel = -6;

  // Writes one display palette entry; the display API's by default.
  using PaletteWriter = std::function<void(int32_t index, uint8_t red, uint8_t green, uint8_t blue)>;

  // Level kRebuildLevel, mode 0, gamma 0; the palettes outlive the ramp.
  explicit ColourRamp(const ColourPalettes& palettes);

  void SetPaletteWriter(PaletteWriter writer) { write_palette_ = std::move(writer); }

  // 0 counts as 1; above 128 the gamma grows by round((4g - 512) x g / 128).
  // The tables are rebuilt at the next colouring.
  void SetGamma(uint16_t gamma);
  // Loads the mode's palette into entries 188..252, takes its white-line
  // widths and rebuilds the tables at the current level.
  void SetColourMode(int32_t mode);
  // The three zone tables for a gain threshold.
  void Rebuild(int32_t level);

  // Colours count positions of a ring of height positions, stride bytes
  // apart, in place from position start (negative: counted from the ring's
  // end), wrapping at height. Top and bottom index count from start; zone 0
  // lies above the top, 1 down to the bottom, 2 below it. Blank water gives
  // the positions above the bottom the water background. Scaled widths shrink
  // the white line by height / 1920. A white line counts as in progress at the
  // start unless allowed at start. The out count is the samples at or above
  // the colour threshold, or 0 when zone 1's background equals its white line.
  void Colour(uint8_t* samples, int32_t stride, int32_t start, int32_t count, int32_t level, int32_t top,
              int32_t bottom, uint8_t blank_water, int32_t colour_threshold, int32_t height, uint8_t scale_widths,
              uint8_t white_line_at_start, uint32_t* out_count);
  // A plain column of count samples: stride 1, start 0, height count, a white
  // line allowed at the start.
  void ColourColumn(uint8_t* samples, int32_t level, int32_t top, int32_t bottom, uint8_t blank_water,
                    int32_t colour_threshold, int32_t count, uint8_t scale_widths, uint32_t* out_count);

  int32_t ColourMode() const { return mode_; }
  uint16_t Gamma() const { return gamma_; }
  int32_t Level() const { return level_; }
  const uint8_t* ZoneTable(int32_t zone) const { return zones_[zone % 3]; }
  int16_t ZoneWidth(int32_t zone) const { return widths_[zone % 3]; }
  // TV: the samples at or above the colour threshold in the last colouring.
  uint32_t LastColourCount() const { return last_count_; }

 private:
  void LoadPalette();
  void MakeZone(int32_t zone, int32_t lo, int32_t hi, const PaletteSource& source);

  const ColourPalettes& palettes_;
  PaletteWriter write_palette_;
  int32_t mode_ = 0;
  uint16_t gamma_ = 0;
  int32_t level_ = kRebuildLevel;
  uint8_t zones_[3][258] = {};
  // Signed: a custom palette's -1 (not defined) draws no white line.
  int16_t widths_[3] = {};
  uint32_t last_count_ = 0;
};
