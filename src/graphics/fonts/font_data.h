#pragma once
// The glyph data of the fonts as tools/fontgen writes it (scripts/
// generate_fonts): one byte blob per font, read into `Font` records by
// graphics/font_table.cpp. All values little-endian.
//
// Bitmap font blob:
//   u8 format (1), u8 slot, u16 height, i8 line gap, spacing, descent, size
//   class, halo width, i8 diagonal metrics[4] {1 with turned glyphs, their
//   spacing, 0, 0}, u8 pages present (bit 0 page 0, bit 1 page 1); for each
//   page present a u8 glyph number per code (0 = no glyph), u16 glyph count
//   (glyph 0 included) and 24-byte glyph records {i16 width, rows, top,
//   pitch; u32 image offset; i16 turned left, turned top; u16 turned width,
//   turned rows; u32 turned image offset}; then the images. Offsets count
//   from the blob's start, 0 meaning no image.
//
// Chart-label glyph tables: the table of records (row bytes x height bytes
// of 4-bit pixels and one byte of advance per code) with every run of zero
// bytes packed as {0, count}.

#include <cstdint>

struct FontData {
  const unsigned char* bytes;
  uint32_t size;
};

constexpr int kFontDataSlots = 34;
constexpr int kChartLabelFonts = 12;

// Per slot of the font table, its data; null for an empty slot.
extern const FontData* const kFontDataBySlot[kFontDataSlots];
// In the order of the chart-label font descriptors.
extern const FontData kChartLabelGlyphs[kChartLabelFonts];
