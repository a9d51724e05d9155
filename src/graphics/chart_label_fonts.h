#pragma once
// The chart-label fonts: twelve fixed-cell fonts of 4-bit glyphs (each row
// padded to whole 32-bit words, one byte of advance after each glyph, 0 for
// a code without one) for labels on charts. Nothing draws with them at
// present; they are described here for the chart code.

#include <cstdint>

struct ChartLabelFontDescriptor {
  char name[20];            // at most 19 characters, always terminated
  const uint8_t* glyphs;    // records for codes first..last
  uint32_t cell_width;
  uint32_t cell_height;
  uint32_t record_size;     // row_bytes x cell_height + 1
  uint32_t row_bytes;
  uint8_t first_code;
  uint8_t last_code;
  uint32_t extra;           // the table's last figure, kept as given
};

enum ChartLabelFont : int32_t {
  kChartLabel03x05 = 0,
  kChartLabel06x09,
  kChartLabel06x11,
  kChartLabel07x13,
  kChartLabel09x15,
  kChartLabel10x18,
  kChartLabel11x18,
  kChartLabel12x21,
  kChartLabel18x31,
  kChartLabel19x25,
  kChartLabel25x38,
  kChartLabel36x45,
  kChartLabelFontCount,
};

// Fills the descriptor of a chart-label font: 0, or 1 for a null
// descriptor or a font outside the twelve.
int32_t FillChartLabelFont(int32_t font, ChartLabelFontDescriptor* descriptor);
