/*
 * Draws a sheet through a port on a new 480 x 480 surface, hashes the packed pixel bytes and
 * compares the result with a stored value. The path runs from ExpectSheet through ExpectFrame to
 * FrameHash. Only a mismatch expands the frame to 32-bit colour and writes a picture.
 */
#include "sheet_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"

namespace graphics_test {

uint64_t FrameHash(const Bitmap4& frame) {
  uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
  const uint8_t* bytes = frame.pixels();
  // Takes stride times height bytes, so a 480 x 480 frame at two pixels a byte gives 240 * 480 =
  // 115200 steps.
  for (uint32_t i = 0; i < frame.stride() * frame.height(); ++i) {
    hash ^= bytes[i];
    hash *= 0x100000001B3ull;
  }
  return hash;
}

void ExpectFrame(const Bitmap4& frame, const char* name, uint64_t golden) {
  uint64_t hash = FrameHash(frame);
  if (hash == golden) return;
  std::vector<uint32_t> argb(480 * 480);
  lcd::ExpandFrame(frame.pixels(), lcd::BuildPalette(10, 10, true), argb.data(), 480);
  std::string path = std::string(name) + "_actual.png";
  bool written = png_file::Write(path, argb.data(), 480, 480, 480);
  ADD_FAILURE() << name << ": frame hash 0x" << std::hex << hash << " differs from the golden 0x" << golden
                << (written ? "; the frame is in " + path : "; the frame could not be written");
}

void ExpectSheet(void (*draw)(GraphicsPort&), const char* name, uint64_t golden) {
  RegisterBuiltinImages();
  uint32_t size = PackSize(480, 480);
  int32_t kind = kSurfaceOwn;
  SurfaceHandle surface;
  // A failed assertion returns here, before the empty handle could be dereferenced below.
  ASSERT_EQ(CreateSurface(&size, 1, &kind, &surface), 0);
  GraphicsPort port;
  port.Attach(&surface);
  draw(port);
  ExpectFrame(surface->target(), name, golden);
}

}  // namespace graphics_test
