/*
 * Writes an image held as one byte per pixel to an uncompressed BMP file of 1, 2, 4 or 8 bits per
 * pixel. WriteBmpFile checks its arguments, then builds the whole file in one byte vector:
 * headers, palette, packed rows. The disk is touched only after that, so rejected arguments leave
 * a file already at the path as it was.
 */
#include "foundation/bmp_writer.h"

#include <cstdio>
#include <vector>

#include "kernel/task.h"

namespace {

constexpr uint32_t kHeadersBytes = 14 + 40;

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

std::vector<uint8_t> Headers(int32_t width, uint32_t height, uint32_t bits, uint32_t image_bytes,
                             uint32_t palette_entries) {
  std::vector<uint8_t> out;
  // With 16 palette entries the pixels start at 64 + 54 = 118.
  uint32_t pixel_offset = palette_entries * 4 + kHeadersBytes;
  out.push_back('B');
  out.push_back('M');
  PutU32(out, image_bytes + pixel_offset);
  PutU16(out, 0);
  PutU16(out, 0);
  PutU32(out, pixel_offset);
  PutU32(out, 40);
  PutU32(out, static_cast<uint32_t>(width));
  PutU32(out, height);  // positive: rows bottom-up
  PutU16(out, 1);
  PutU16(out, bits);
  PutU32(out, 0);
  PutU32(out, image_bytes);
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, palette_entries);
  PutU32(out, palette_entries);
  return out;
}

// One source row packed most significant bits first and padded to whole
// 32-bit words.
void PackRow(std::vector<uint8_t>& out, const uint8_t* row, int32_t width, uint32_t bits, uint32_t row_bytes) {
  size_t start = out.size();
  uint32_t mask = (1u << bits) - 1;
  uint32_t accumulator = 0;
  uint32_t collected = 0;
  for (int32_t x = 0; x < width; ++x) {
    accumulator = (accumulator << bits) | (row[x] & mask);
    collected += bits;
    // Testing for exactly 8 works because WriteBmpFile admits only depths that divide 8.
    if (collected == 8) {
      out.push_back(static_cast<uint8_t>(accumulator));
      accumulator = 0;
      collected = 0;
    }
  }
  // Leftover pixels move to the high end of their byte: five 2-bit pixels fill one byte, and the
  // fifth is shifted left by 6.
  if (collected > 0) out.push_back(static_cast<uint8_t>(accumulator << (8 - collected)));
  out.resize(start + row_bytes, 0);
}

}  // namespace

int WriteBmpFile(const char* path, const uint8_t* pixels, int32_t width, uint32_t height, uint32_t bits_per_pixel,
                 uint32_t palette_entries, const uint8_t* palette) {
  if (bits_per_pixel == 24) return 24;
  bool packs_into_bytes = bits_per_pixel == 1 || bits_per_pixel == 2 || bits_per_pixel == 4 || bits_per_pixel == 8;
  if (!packs_into_bytes || width < 0 || (palette_entries > 0 && !palette)) return -1;
  if (width > 0 && height > 0 && !pixels) return -1;

  uint32_t row_words = (static_cast<uint32_t>(width) * bits_per_pixel + 31) / 32;
  uint32_t row_bytes = row_words * 4;
  uint32_t image_bytes = row_bytes * height;
  std::vector<uint8_t> file = Headers(width, height, bits_per_pixel, image_bytes, palette_entries);
  for (uint32_t i = 0; i < palette_entries; ++i) {
    // Source entries are four bytes apart; the fourth is replaced by 0.
    file.insert(file.end(), palette + i * 4, palette + i * 4 + 3);
    file.push_back(0);
  }
  // Testing before the decrement lets the unsigned counter stop after row 0 and skips height 0.
  for (uint32_t y = height; y-- > 0;) {
    PackRow(file, pixels + static_cast<size_t>(y) * width, width, bits_per_pixel, row_bytes);
  }

  OsWaitScope file_io;
  std::FILE* out = std::fopen(path, "wb");
  if (!out) return -1;
  bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  // Closes even after a short write; flushing buffered bytes can fail here, so both results count.
  bool closed = std::fclose(out) == 0;
  return written && closed ? 0 : -1;
}
