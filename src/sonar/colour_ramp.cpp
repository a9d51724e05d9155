/*
 * Keeps one lookup table per depth zone that turns raw samples into display palette indices, and
 * loads the colours behind those indices into the display palette. The tables are built for one
 * gain level and rebuilt when a colouring asks for a level more than 5 away. Setting the gamma
 * only marks them stale, while setting the mode loads the palette and rebuilds at once. Colouring
 * walks a ring of samples in place, changing tables as it crosses the top and bottom positions.
 */
#include "sonar/colour_ramp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "foundation/rounding.h"
#include "graphics/display_api.h"

namespace {

// Entries of the three parts of modes 7 and 8, by zone.
struct PartSpan {
  int32_t part;
  int32_t lo;
  int32_t hi;
};
// The spans must agree with those LoadPalette fills, or a zone would show another part's colours.
constexpr PartSpan kZoneParts[3] = {{0, 188, 203}, {1, 220, 252}, {2, 204, 219}};

// The raw sample count whose white-line widths the sources give.
constexpr int32_t kFullHeight = 1920;

void WriteDisplayPalette(int32_t index, uint8_t red, uint8_t green, uint8_t blue) {
  SetPaletteEntry(&index, red, green, blue);
}

}  // namespace

// The division truncates: grayline 10 gives 256 - 51 = 205, 25 gives 128 and 50 gives 0, which
// SetGamma takes as 1.
uint16_t SonarGammaFromGrayline(int16_t grayline) { return static_cast<uint16_t>(256 - grayline * 256 / 50); }

void MakeRamp(uint8_t out[256], int32_t level, uint16_t gamma, int32_t lo, int32_t hi) {
  // With level 40, gamma 128 and the span 188..252 the step is 65 / 128, so sample 104 gives 188 +
  // 32 = 220, and sample 168 reaches 253, which the clamp holds at 252. Samples below the level
  // end at lo.
  const double step = static_cast<double>(hi - lo + 1) / std::max<uint16_t>(gamma, 1);
  for (int32_t s = 0; s < 256; ++s) {
    const double value = lo + std::trunc((s - level) * step);
    out[s] = static_cast<uint8_t>(std::clamp(value, static_cast<double>(lo), static_cast<double>(hi)));
  }
}

ColourRamp::ColourRamp(const ColourPalettes& palettes) : palettes_(palettes), write_palette_(WriteDisplayPalette) {}

void ColourRamp::SetGamma(uint16_t gamma) {
  double value = gamma == 0 ? 1 : gamma;
  // The added term is 0 at 128, so the curve has no jump there; 256 becomes 256 + 1024 = 1280.
  if (value > 128) value += RoundDoubleToInt((4.0 * value - 512.0) * 0.0078125 * value);
  gamma_ = static_cast<uint16_t>(std::min(value, 65535.0));
  // This lies more than 5 below every level from 0 up, so the next Colour call rebuilds even at
  // level 0.
  level_ = kRebuildLevel;
}

void ColourRamp::SetColourMode(int32_t mode) {
  mode_ = mode >= 0 && mode < kColourModes ? mode : 0;
  LoadPalette();
  Rebuild(level_);
}

// Entry k of a span takes source colour ((k - first) x 255) / divisor.
void ColourRamp::LoadPalette() {
  auto load = [this](const PaletteSource& source, int32_t first, int32_t last, int32_t divisor) {
    for (int32_t k = first; k <= last; ++k) {
      // Divisor 64 takes entry 252 to source colour 255; a 16-entry part with divisor 16 ends at
      // 15 x 255 / 16 = 239.
      const uint8_t* rgb = source.rgb[(k - first) * 255 / divisor];
      if (write_palette_) write_palette_(k, rgb[0], rgb[1], rgb[2]);
    }
  };
  if (IsThreePartMode(mode_)) {
    load(palettes_.Source(mode_, 0), 188, 203, 16);
    load(palettes_.Source(mode_, 2), 204, 219, 16);
    load(palettes_.Source(mode_, 1), 220, 252, 33);
    for (int32_t zone = 0; zone < 3; ++zone) widths_[zone] = palettes_.Source(mode_, zone).white_line_width;
    return;
  }
  const PaletteSource& source = palettes_.Source(mode_);
  load(source, kSonarPaletteFirst, kSonarPaletteLast, 64);
  std::fill(std::begin(widths_), std::end(widths_), source.white_line_width);
}

void ColourRamp::MakeZone(int32_t zone, int32_t lo, int32_t hi, const PaletteSource& source) {
  MakeRamp(zones_[zone], level_, gamma_, lo, hi);
  // Both colours are palette indices as they stand, not offsets into the span, so they may lie
  // outside lo..hi, as mode 0's 0 and 15 do.
  zones_[zone][kWhiteLineEntry] = source.white_line_colour;
  zones_[zone][kBackgroundEntry] = static_cast<uint8_t>(source.background_colour);
}

void ColourRamp::Rebuild(int32_t level) {
  level_ = level;
  if (IsThreePartMode(mode_)) {
    for (int32_t zone = 0; zone < 3; ++zone) {
      const PartSpan& span = kZoneParts[zone];
      MakeZone(zone, span.lo, span.hi, palettes_.Source(mode_, span.part));
    }
    return;
  }
  MakeZone(0, kSonarPaletteFirst, kSonarPaletteLast, palettes_.Source(mode_));
  // One-palette modes fill all three tables alike, so Colour can change zones without asking for
  // the mode.
  std::copy_n(zones_[0], 258, zones_[1]);
  std::copy_n(zones_[0], 258, zones_[2]);
}

void ColourRamp::Colour(uint8_t* samples, int32_t stride, int32_t start, int32_t count, int32_t level, int32_t top,
                        int32_t bottom, uint8_t blank_water, int32_t colour_threshold, int32_t height,
                        uint8_t scale_widths, uint8_t white_line_at_start, uint32_t* out_count) {
  if (std::abs(level - level_) > 5) Rebuild(level);
  *out_count = 0;
  last_count_ = 0;
  if (height <= 0 || count <= 0) return;
  start %= height;
  if (start < 0) start += height;
  auto sample_at = [&](int32_t p) -> uint8_t& { return samples[((start + p) % height) * stride]; };

  const int32_t b = std::clamp(bottom, 0, height);
  int32_t zone = top < 0 ? 1 : 0;
  int32_t width = widths_[zone];
  // Width 8 at height 480 becomes 2, and an existing line never shrinks below 1. A scaled width
  // comes from the starting zone and holds for the whole column.
  if (scale_widths && width >= 1) width = std::max(1, width * height / kFullHeight);

  int32_t p = 0;
  if (b > 0 && blank_water) {
    zone = 1;
    for (const int32_t blank = std::min(b, count); p < blank; ++p) sample_at(p) = zones_[1][kBackgroundEntry];
  }

  uint32_t counted = 0;
  bool white_line = !white_line_at_start;  // in progress until a sample below the level ends it
  int32_t white_left = 0;                  // white samples still to come in the line
  for (; p < count; ++p) {
    if (p == top || p == b) {
      // When top and bottom coincide there is no water zone, so one step leads from 0 to 2; the
      // cap covers blank water, which has already set zone 1.
      zone = std::min(zone + (top == b ? 2 : 1), 2);
      if (!scale_widths) width = widths_[zone];
    }
    uint8_t& sample = sample_at(p);
    const uint8_t* table = zones_[zone];
    // This must come before the sample is overwritten with its palette index. Blanked positions
    // are not counted.
    if (sample >= colour_threshold) ++counted;
    if (sample < level) {
      sample = table[kBackgroundEntry];
      white_line = false;
    } else if (!white_line && width > 0) {
      // With width 3, this sample and the next two turn white, then ramp colours follow until a
      // sample below the level allows a new line.
      white_line = true;
      white_left = width - 1;
      sample = table[kWhiteLineEntry];
    } else if (white_line && white_left > 0) {
      --white_left;
      sample = table[kWhiteLineEntry];
    } else {
      sample = table[sample];
    }
  }
  last_count_ = counted;
  *out_count = zones_[1][kWhiteLineEntry] == zones_[1][kBackgroundEntry] ? 0 : counted;
}

void ColourRamp::ColourColumn(uint8_t* samples, int32_t level, int32_t top, int32_t bottom, uint8_t blank_water,
                              int32_t colour_threshold, int32_t count, uint8_t scale_widths, uint32_t* out_count) {
  Colour(samples, 1, 0, count, level, top, bottom, blank_water, colour_threshold, count,
         scale_widths, 1, out_count);
}
