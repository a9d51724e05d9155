/*
 * Describes the chart-label fonts and unpacks their glyph tables on first request.
 * FillChartLabelFont checks the font number, copies the figures of its row and gets the glyphs
 * from Glyphs, which keeps each unpacked table for later calls. The font number indexes the rows,
 * the packed data and the kept tables alike, so the three must stay in the same order.
 */
#include "graphics/chart_label_fonts.h"

#include <cstring>
#include <memory>

#include "graphics/fonts/font_data.h"

namespace {

struct ChartLabelRow {
  const char* name;
  uint32_t width, height, record_size, row_bytes;
  uint8_t first, last;
  uint32_t extra;
};

// Rows follow the ChartLabelFont enum. A record is height x row_bytes + 1: for 12x21 that is 21 x
// 8 + 1 = 169.
const ChartLabelRow kRows[kChartLabelFontCount] = {
    {"ChartLabel03x05", 4, 6, 25, 4, 0, 255, 6},      {"ChartLabel06x09", 6, 9, 37, 4, 0, 255, 2},
    {"ChartLabel06x11", 6, 11, 45, 4, 0, 255, 2},     {"ChartLabel07x13", 7, 13, 53, 4, 0, 255, 3},
    {"ChartLabel09x15", 9, 15, 121, 8, 0, 255, 3},    {"ChartLabel10x18", 10, 18, 145, 8, 0, 127, 4},
    {"ChartLabel11x18", 11, 18, 145, 8, 0, 255, 4},   {"ChartLabel12x21", 12, 21, 169, 8, 32, 127, 7},
    {"ChartLabel18x31", 18, 31, 373, 12, 0, 255, 7},  {"ChartLabel19x25", 19, 25, 301, 12, 32, 127, 5},
    {"ChartLabel25x38", 25, 38, 609, 16, 0, 255, 8},  {"ChartLabel36x45", 36, 45, 901, 20, 32, 127, 13},
};
static_assert(kChartLabelFonts == kChartLabelFontCount);

// Unpacks a table whose zero runs are stored as {0, count}; a table that
// does not come out at its expected size is dropped.
std::unique_ptr<uint8_t[]> Unpack(const FontData& data, size_t size) {
  auto table = std::make_unique<uint8_t[]>(size);
  size_t at = 0;
  // The bytes 5, 0, 3, 7 unpack to 5, 0, 0, 0, 7. Reading goes on at at == size, so surplus data
  // pushes the count past the size and is noticed.
  for (uint32_t i = 0; i < data.size && at <= size; ++i) {
    uint8_t byte = data.bytes[i];
    if (byte != 0) {
      // The count rises even when the byte has no room, which makes the final size test fail.
      if (at < size) table[at] = byte;
      ++at;
      continue;
    }
    // A zero at the very end has no count after it and adds nothing.
    if (++i >= data.size) break;
    at += data.bytes[i];  // the table starts out zero
  }
  if (at != size) return nullptr;
  return table;
}

const uint8_t* Glyphs(int32_t font) {
  // The array is never deleted, so glyph pointers handed out in descriptors stay valid until the
  // program ends.
  static std::unique_ptr<uint8_t[]>* tables = new std::unique_ptr<uint8_t[]>[kChartLabelFontCount];
  std::unique_ptr<uint8_t[]>& table = tables[font];
  if (!table) {
    const ChartLabelRow& row = kRows[font];
    // The subtraction is done in int, so codes 0 to 255 give 256 records without wrapping; codes
    // 32 to 127 give 96.
    table = Unpack(kChartLabelGlyphs[font], static_cast<size_t>(row.last - row.first + 1) * row.record_size);
  }
  return table.get();
}

}  // namespace

int32_t FillChartLabelFont(int32_t font, ChartLabelFontDescriptor* descriptor) {
  if (!descriptor || font < 0 || font >= kChartLabelFontCount) return 1;
  const ChartLabelRow& row = kRows[font];
  std::memset(descriptor->name, 0, sizeof descriptor->name);
  // Copies at most 19 characters, leaving the last zero byte as terminator.
  std::strncpy(descriptor->name, row.name, sizeof descriptor->name - 1);
  descriptor->glyphs = Glyphs(font);
  descriptor->cell_width = row.width;
  descriptor->cell_height = row.height;
  descriptor->record_size = row.record_size;
  descriptor->row_bytes = row.row_bytes;
  descriptor->first_code = row.first;
  descriptor->last_code = row.last;
  descriptor->extra = row.extra;
  return 0;
}
