/*
 * Puts 4-bit bitmaps, 8-bit palette bitmaps and image-list entries onto a context's target. The
 * 4-bit paths build a block, cut it with CutBlock and hand the rest to CopyBlock; the 8-bit path
 * cuts to the target's bounds and writes pixel by pixel through the display's grey map. An
 * image-list draw first takes a reference to the rendered image under the display mutex, then
 * draws with the mutex free, outline before image so that the image ends up on top.
 */
#include "graphics/image_draw.h"

#include <algorithm>

#include "graphics/blit.h"
#include "graphics/display_manager.h"

namespace {

// Both indices are special only in a transparent draw; an opaque one sends them through the grey
// map like the rest.
constexpr uint8_t kTransparent8 = 255;
constexpr uint8_t kPen8 = 254;

Rect TargetBounds(const Bitmap4& target) {
  return Rect{0, 0, static_cast<int16_t>(target.width() - 1), static_cast<int16_t>(target.height() - 1)};
}

// The silhouette of an image (every pixel that is not grey 1) in one grey,
// cut to the clip rectangle.
void DrawSilhouette(DrawingContext& context, const Bitmap4& image, int x, int y, uint8_t grey) {
  // The clip's edges are inclusive: a pixel on x2 or y2 is still drawn.
  const Rect& clip = context.clip();
  for (int row = 0; row < image.height(); ++row) {
    int ty = y + row;
    if (ty < clip.y1 || ty > clip.y2) continue;
    for (int column = 0; column < image.width(); ++column) {
      int tx = x + column;
      if (tx < clip.x1 || tx > clip.x2 || image.PixelAt(column, row) == kGreyLeave) continue;
      context.PutPixel(tx, ty, grey);
    }
  }
}

}  // namespace

void DrawBitmap4(DrawingContext& context, int x, int y, const Bitmap4* bitmap, bool transparent) {
  if (!bitmap || !bitmap->pixels()) return;
  BlockCopy block{x, y, 0, 0, bitmap->width(), bitmap->height()};
  if (!CutBlock(block, context.clip(), bitmap->width(), bitmap->height())) return;
  CopyBlock(context.target(), *bitmap, block, transparent, kGreyLeave, kGreyLeave);
}

void DrawBitmap8(DrawingContext& context, int x, int y, const Bitmap8* bitmap, bool transparent) {
  if (!bitmap || !bitmap->pixels()) return;
  const Bitmap4& target = context.target();
  BlockCopy block{x, y, 0, 0, bitmap->width(), bitmap->height()};
  if (!CutBlock(block, TargetBounds(target), bitmap->width(), bitmap->height())) return;
  const uint8_t* grey_map = TheDisplay().current_grey_map;
  const uint8_t pen = context.colour(kSlotPen);
  for (int row = 0; row < block.h; ++row) {
    // Rows are packed at width bytes without padding; the cast makes the row offset a size_t
    // product.
    const uint8_t* source = bitmap->pixels() + static_cast<size_t>(block.sy + row) * bitmap->width() + block.sx;
    for (int column = 0; column < block.w; ++column) {
      uint8_t index = source[column];
      if (transparent && index == kTransparent8) continue;
      uint8_t grey = transparent && index == kPen8 ? pen : grey_map[index];
      context.PutPixel(block.tx + column, block.ty + row, grey);
    }
  }
}

bool ResolveImage(const DrawingContext& context, int32_t index, RefPtr<Bitmap4>* image, int* origin_x,
                  int* origin_y, uint8_t* state) {
  const ImageList* list = context.state().image_list;
  if (!list) return false;
  DisplayManager& display = TheDisplay();
  MutexGuard lock(display.mutex);
  const ImageEntry* entry = list->Resolve(index);
  // On failure the out parameters keep the caller's values.
  if (!entry || !entry->rendered) return false;
  *image = entry->rendered;
  *origin_x = entry->origin_x;
  *origin_y = entry->origin_y;
  *state = entry->state;
  return true;
}

void DrawImage(DrawingContext& context, int x, int y, int32_t index, bool use_origin, bool outline) {
  // This reference keeps the image alive after ResolveImage has released the mutex, even if the
  // entry is replaced meanwhile.
  RefPtr<Bitmap4> image;
  int origin_x = 0;
  int origin_y = 0;
  uint8_t state = 0;
  if (!ResolveImage(context, index, &image, &origin_x, &origin_y, &state) || !image->pixels()) return;
  // The origin lands on (x, y): with x 50 and origin_x 8, the left column goes to 42.
  if (use_origin) {
    x -= origin_x;
    y -= origin_y;
  }
  const uint8_t outline_grey = context.colour(kSlotImageOutline);
  // The offsets are the eight neighbours plus two pixels out along each axis; the silhouettes
  // overlap the image's own area, so they must come before the copy.
  if (outline && outline_grey != kGreyLeave) {
    static constexpr int kOffsets[12][2] = {{0, 1},  {0, -1}, {0, -2},  {0, 2},  {1, 0},  {1, 1},
                                            {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {2, 0}, {-2, 0}};
    for (const auto& offset : kOffsets) DrawSilhouette(context, *image, x + offset[0], y + offset[1], outline_grey);
  }
  BlockCopy block{x, y, 0, 0, image->width(), image->height()};
  if (!CutBlock(block, context.clip(), image->width(), image->height())) return;
  // Rendered images hold no marks; a mark would take the entry's state byte.
  CopyBlock(context.target(), *image, block, true, state, state);
}
