/*
 * Encodes 32-bit pixels as an RGB PNG in memory, with libpng appending its output to a byte vector
 * through a write callback. Write saves those same bytes to a file.
 */
#include "platform/png_file.h"

#include <png.h>

#include <cstdio>

namespace png_file {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

}  // namespace

std::vector<uint8_t> Encode(const uint32_t* pixels, int width, int height, int pitch) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return out;
  png_infop info = png_create_info_struct(png);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  // libpng reports an error by jumping back here. The vectors are built before this point, so a
  // jump passes over no constructor.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, &AppendBytes, &NoFlush);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The top byte is dropped: 0xFF112233 becomes the bytes 11, 22, 33.
      uint32_t p = pixels[y * pitch + x];
      row[x * 3] = static_cast<uint8_t>(p >> 16);
      row[x * 3 + 1] = static_cast<uint8_t>(p >> 8);
      row[x * 3 + 2] = static_cast<uint8_t>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

bool Write(const std::string& path, const uint32_t* pixels, int width, int height, int pitch) {
  std::vector<uint8_t> bytes = Encode(pixels, width, height, pitch);
  if (bytes.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first in the expression so that the file is closed even after a short write.
  return std::fclose(file) == 0 && ok;
}

}  // namespace png_file
