// Whole sheets compared by a hash of the 4-bit frame. On a mismatch the test
// writes the frame it got as a PNG beside the test program, so that a person
// can look at it; a new golden hash is taken only after looking.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/graphics_port.h"
#include "graphics/test_card.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"

namespace {

uint64_t FrameHash(const Bitmap4& frame) {
  uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
  const uint8_t* bytes = frame.pixels();
  for (uint32_t i = 0; i < frame.stride() * frame.height(); ++i) {
    hash ^= bytes[i];
    hash *= 0x100000001B3ull;
  }
  return hash;
}

void ExpectSheet(void (*draw)(GraphicsPort&), const char* name, uint64_t golden) {
  RegisterBuiltinImages();
  uint32_t size = PackSize(480, 480);
  int32_t kind = kSurfaceOwn;
  SurfaceHandle surface;
  ASSERT_EQ(CreateSurface(&size, 1, &kind, &surface), 0);
  GraphicsPort port;
  port.Attach(&surface);
  draw(port);
  uint64_t hash = FrameHash(surface->target());
  if (hash == golden) return;
  std::vector<uint32_t> argb(480 * 480);
  lcd::ExpandFrame(surface->target().pixels(), lcd::BuildPalette(10, 10, true), argb.data(), 480);
  std::string path = std::string(name) + "_actual.png";
  bool written = png_file::Write(path, argb.data(), 480, 480, 480);
  ADD_FAILURE() << name << ": frame hash 0x" << std::hex << hash << " differs from the golden 0x" << golden
                << (written ? "; the frame is in " + path : "; the frame could not be written");
}

TEST(TestSheets, LineStyles) { ExpectSheet(&DrawLineStyleSheet, "lines", 0x2d00a0d9ef431ba0ull); }
TEST(TestSheets, Polygons) { ExpectSheet(&DrawPolygonSheet, "polygons", 0x8efcdba9e22f8bd0ull); }
TEST(TestSheets, ImageListZero) { ExpectSheet(&DrawImageListSheet, "images", 0x19caa5b25f4a5fbfull); }
TEST(TestSheets, TestCard) { ExpectSheet(&DrawTestCard, "testcard", 0xe96350ca767d3c83ull); }

}  // namespace
