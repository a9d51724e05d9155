// libFuzzer target for the JPEG codec (built by tools/fuzz_jpeg.sh, not by
// CMake). Each input is decoded as grey and as RGB; an image that decodes is
// encoded again and decoded once more, which must give the same size. Every
// library block must be back on the heap after each call.
//
// The JPEG library itself is not instrumented, so coverage guides only the
// codec's side: the variety of the seeds matters.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/jpeg_codec.h"

namespace {

volatile uint32_t g_sink = 0;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz_jpeg: %s\n", what);
  std::abort();
}

void ReadEveryPixel(const JpegImage& image) {
  size_t count = static_cast<size_t>(image.width) * image.height * image.components;
  Check(image.pixels.ArrayCount() == static_cast<int32_t>(count), "image block of the wrong size");
  uint32_t sum = 0;
  for (size_t i = 0; i < count; ++i) sum += image.pixels.get()[i];
  g_sink += sum;
}

void EncodeAgain(const JpegImage& image) {
  RefPtr<uint8_t> jpeg;
  int32_t result = JpegEncode(image.pixels.get(), image.width, image.height, image.components, 75, &jpeg);
  Check(JpegLibraryBlocksLive() == 0, "library blocks left after an encode");
  if (result == kJpegNoMemory) return;  // a large image and its copy may not fit the heap together
  Check(result == kJpegOk && jpeg, "a decoded image does not encode");
  JpegImage again;
  result = JpegDecode(jpeg.get(), static_cast<size_t>(jpeg.ArrayCount()), image.components, &again);
  Check(JpegLibraryBlocksLive() == 0, "library blocks left after a decode");
  if (result == kJpegNoMemory) return;
  Check(result == kJpegOk, "our own file does not decode");
  Check(again.width == image.width && again.height == image.height, "the size changed on the way round");
  ReadEveryPixel(again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (int32_t components : {1, 3}) {
    JpegImage image;
    int32_t result = JpegDecode(data, size, components, &image);
    Check(JpegLibraryBlocksLive() == 0, "library blocks left after a decode");
    if (result != kJpegOk) {
      Check(!image.pixels && image.width == 0, "a failed decode handed out an image");
      continue;
    }
    Check(image.width > 0 && image.height > 0 && image.components == components, "odd image");
    ReadEveryPixel(image);
    EncodeAgain(image);
  }
  return 0;
}
