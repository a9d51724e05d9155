#pragma once
// Bitmaps and image-list images drawn onto a surface.

#include <cstdint>

#include "graphics/bitmap4.h"
#include "graphics/bitmap8.h"
#include "graphics/drawing_context.h"

// A 4-bit bitmap at (x, y), cut to the clip rectangle: copied as it is, or
// transparently, where greys 1, 2 and 3 all leave the target pixel.
void DrawBitmap4(DrawingContext& context, int x, int y, const Bitmap4* bitmap, bool transparent);

// An 8-bit bitmap of palette indices at (x, y), each written as the grey the
// grey map gives it; transparently, 255 leaves the pixel and 254 takes the
// pen. The clip rectangle is not used, but nothing is written outside the
// target.
void DrawBitmap8(DrawingContext& context, int x, int y, const Bitmap8* bitmap, bool transparent);

// An entry of the current image list (an index from 10000 is an alias id) at
// (x, y), less the entry's origin when asked, grey 1 transparent, cut to the
// clip rectangle; with `outline`, its silhouette in slot 16 first around it.
void DrawImage(DrawingContext& context, int x, int y, int32_t index, bool use_origin, bool outline);

// The rendered image and state of an entry of the current image list, taken
// under the display mutex; false without a list, entry or rendered image.
bool ResolveImage(const DrawingContext& context, int32_t index, RefPtr<Bitmap4>* image, int* origin_x,
                  int* origin_y, uint8_t* state);
