#pragma once
// JPEG compression and decompression of 8-bit grey and RGB images through the
// JPEG library. Every block the library takes comes from the firmware heap
// (raw blocks), and a library error returns from the call that met it with a
// code and the library's own message; the program never ends inside the
// library.
//
// Pixels are rows top to bottom, left to right, one byte per component: grey
// (1 component) or R, G, B (3 components).

#include <cstddef>
#include <cstdint>

#include "foundation/ref_ptr.h"

enum JpegResult : int32_t {
  kJpegOk = 0,
  kJpegBadRequest = 1,  // arguments out of range (components, quality, null pixels)
  kJpegTooLarge = 2,    // the image could never fit in the heap
  kJpegNoMemory = 3,    // the heap ran out while the library worked
  kJpegBadData = 4,     // the library refused the data or warned about it
};

// Why a call failed, as the library (or the codec) words it.
struct JpegReason {
  static constexpr int kBytes = 200;
  char text[kBytes] = "";
};

struct JpegImage {
  RefPtr<uint8_t> pixels;  // width x height x components bytes
  int32_t width = 0;
  int32_t height = 0;
  int32_t components = 0;  // 1 grey, 3 RGB
};

// Compresses `pixels` (width x height x components bytes, components 1 or 3)
// at `quality` 1..100. On success `*jpeg` is an array block of the file's
// bytes (its `ArrayCount` is the length). On failure the result is non-zero,
// `*jpeg` is left null, and the reason is written to the debug trace and to
// `*reason` when given.
int32_t JpegEncode(const uint8_t* pixels, int32_t width, int32_t height, int32_t components, int32_t quality,
                   RefPtr<uint8_t>* jpeg, JpegReason* reason = nullptr);

// Decompresses `size` bytes of a JPEG file into `components` (1 or 3) per
// pixel, whatever the file holds (a colour file reads as grey, a grey one as
// RGB). A warning from the library (a cut or damaged file) fails the call as
// an error does. On failure `*image` is left empty.
int32_t JpegDecode(const uint8_t* bytes, size_t size, int32_t components, JpegImage* image,
                   JpegReason* reason = nullptr);

// Blocks the library holds from the heap now, and the most it held since the
// last reset (for tests: they prove that its memory comes from the heap and
// all goes back).
int32_t JpegLibraryBlocksLive();
int32_t JpegLibraryBlocksPeak();
void ResetJpegLibraryBlocksPeak();
