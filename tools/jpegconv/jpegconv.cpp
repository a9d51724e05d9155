// Shows the JPEG codec at work:
//   jpegconv in.jpg out.png             decodes a JPEG file and writes it as PNG
//   jpegconv --card out.jpg [quality]   writes the start card (lamp on, as
//                                       gfx_testcard's testcard.png) as JPEG
// The quality is 1..100 (default 90).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/graphics_port.h"
#include "platform/file_io.h"
#include "platform/jpeg_codec.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"
#include "widgets/widget_sheet.h"

namespace {

// Turns a JPEG file into a PNG, or the drawn start card into a JPEG. main picks the direction from
// the arguments; JpegToPng and CardToJpeg each do the whole job and return the exit status, 1 for
// a failure of the work, while this function gives 2 for a wrong call. Between codec and panel
// code the pixels change form: the codec works with R, G, B bytes, the PNG writer and the panel
// with 32-bit ARGB words.
int Usage() {
  std::fprintf(stderr, "usage: jpegconv in.jpg out.png\n       jpegconv --card out.jpg [quality 1..100]\n");
  return 2;
}

// The close is part of the result, since buffered bytes may reach the disk only then. It stands
// first in the condition so that the file is closed even after a short write.
bool WriteFile(const std::string& path, const uint8_t* bytes, size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes, 1, size, file) == size;
  return std::fclose(file) == 0 && ok;
}

int JpegToPng(const std::string& in, const std::string& out) {
  std::vector<uint8_t> bytes;
  if (!os::ReadWholeFile(in, &bytes)) {
    std::fprintf(stderr, "jpegconv: cannot read %s: %s\n", in.c_str(), os::LastFileError().c_str());
    return 1;
  }
  JpegImage image;
  JpegReason reason;
  if (JpegDecode(bytes.data(), bytes.size(), 3, &image, &reason) != kJpegOk) {
    std::fprintf(stderr, "jpegconv: %s: %s\n", in.c_str(), reason.text);
    return 1;
  }
  // Widening the width first makes the multiplication run in size_t instead of int.
  std::vector<uint32_t> argb(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint8_t* rgb = image.pixels.get() + i * 3;
    // Alpha is set to opaque, as JPEG carries none: bytes 0x12, 0x34, 0x56 become 0xFF123456.
    argb[i] = 0xFF000000u | uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
  }
  if (!png_file::Write(out, argb.data(), image.width, image.height, image.width)) {
    std::fprintf(stderr, "jpegconv: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

// The start card as R, G, B bytes, in the colours of the panel with its lamp on.
bool DrawCard(std::vector<uint8_t>* rgb) {
  RegisterBuiltinImages();
  uint32_t size = PackSize(lcd::kWidth, lcd::kHeight);
  int32_t kind = kSurfaceOwn;
  SurfaceHandle surface;
  if (CreateSurface(&size, 1, &kind, &surface) != 0) return false;
  GraphicsPort port;
  port.Attach(&surface);
  DrawStartCard(port);
  std::vector<uint32_t> argb(lcd::kWidth * lcd::kHeight);
  lcd::ExpandFrame(surface->target().pixels(), lcd::BuildPalette(10, 10, true), argb.data(), lcd::kWidth);
  rgb->clear();
  for (uint32_t pixel : argb) {
    // Drops the alpha and keeps the low byte of each shift: 0xFF123456 gives 0x12, 0x34, 0x56, the
    // order JpegEncode is given with 3 components.
    rgb->insert(rgb->end(), {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                             static_cast<uint8_t>(pixel)});
  }
  return true;
}

int CardToJpeg(const std::string& out, int quality) {
  std::vector<uint8_t> rgb;
  if (!DrawCard(&rgb)) {
    std::fprintf(stderr, "jpegconv: no surface for the card\n");
    return 1;
  }
  RefPtr<uint8_t> jpeg;
  JpegReason reason;
  if (JpegEncode(rgb.data(), lcd::kWidth, lcd::kHeight, 3, quality, &jpeg, &reason) != kJpegOk) {
    std::fprintf(stderr, "jpegconv: %s\n", reason.text);
    return 1;
  }
  if (!WriteFile(out, jpeg.get(), static_cast<size_t>(jpeg.ArrayCount()))) {
    std::fprintf(stderr, "jpegconv: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args.size() <= 3 && args[0] == "--card") {
    int quality = 90;
    if (args.size() == 3) {
      char* end = nullptr;
      long value = std::strtol(args[2].c_str(), &end, 10);
      // An empty text parses as 0 and an overflow as the largest or smallest long, so the range
      // test catches both; *end catches trailing characters such as "90x".
      if (*end != '\0' || value < 1 || value > 100) return Usage();
      quality = static_cast<int>(value);
    }
    return CardToJpeg(args[1], quality);
  }
  // rfind with position 0 can match only at the start, so this tests for a leading "--" and keeps
  // a mistyped option from being opened as a file.
  if (args.size() == 2 && args[0].rfind("--", 0) != 0) return JpegToPng(args[0], args[1]);
  return Usage();
}
