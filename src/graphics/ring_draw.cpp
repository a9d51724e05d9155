/*
 * Draws on a ring by cutting each rectangle at the ring's edges and copying the pieces one by one.
 * Both entry points first bring the position into the ring with Wrap. SplitRingRect then gives the
 * pieces in ring coordinates, and a piece's wrapped distance from the start tells which part of
 * the glyph or image belongs there. Text takes one RingTextPass per colour, which hands its glyphs
 * to RingGlyph.
 */
#include "graphics/ring_draw.h"

#include "graphics/blit.h"
#include "graphics/font.h"
#include "graphics/image_draw.h"

namespace {

// The % operator keeps the sign of v, so -3 in a size of 480 gives -3 and needs the size added to
// become 477.
int Wrap(int v, int size) {
  v %= size;
  return v < 0 ? v + size : v;
}

// A glyph image (width x rows, `pitch` bits a row) written at (x, y) of the ring.
void RingGlyph(const Bitmap4& ring, int x, int y, const uint8_t* bits, int width, int rows, int pitch,
               uint8_t colour) {
  RingPiece pieces[4];
  int n = SplitRingRect(x, y, width, rows, ring.width(), ring.height(), pieces);
  int wx = Wrap(x, ring.width());
  int wy = Wrap(y, ring.height());
  for (int i = 0; i < n; ++i) {
    const RingPiece& p = pieces[i];
    if (p.width <= 0 || p.height <= 0) continue;
    // In a ring 480 wide, a glyph at 470 continues at 0: 0 - 470 wraps to 10, the glyph column
    // where that piece starts.
    int dx = Wrap(p.x - wx, ring.width());
    int dy = Wrap(p.y - wy, ring.height());
    BlitGlyph(ring.pixels(), NibbleOf(ring, p.x, p.y), bits, static_cast<size_t>(dy) * pitch + dx, p.width,
              p.height, ring.even_width(), pitch, colour);
  }
}

void RingTextPass(DrawingContext& context, int x, int y, const String& text, bool halo, uint8_t colour) {
  const Font& font = *context.state().font;
  const Bitmap4& ring = context.target();
  const int hw = font.halo_width;
  for (int i = 0; i < text.Length(); ++i) {
    const Glyph& g = font.GlyphOf(text.Chars()[i]);
    if (g.width < 0) continue;
    if (g.image) {
      // The halo image follows the glyph's own rows in memory. Both are 2 * hw columns wider than
      // the glyph, but only the halo has the extra rows, hence the different top.
      const uint8_t* bits = halo ? g.image + g.rows * (g.pitch / 8) : g.image;
      int rows = halo ? g.rows + 2 * hw : g.rows;
      int top = halo ? y + g.top - hw : y + g.top;
      RingGlyph(ring, x - hw, top, bits, g.width + 2 * hw, rows, g.pitch, colour);
    }
    // A glyph without an image, such as a blank, still moves the position on; one with a negative
    // width does not.
    x = Wrap(x + g.width + font.spacing, ring.width());
  }
}

}  // namespace

void DrawRingText(DrawingContext& context, Point position, const String& text) {
  const Bitmap4& ring = context.target();
  if (!context.state().font || text.IsEmpty() || !ring.pixels()) return;
  int x = Wrap(position.x, ring.width());
  int y = Wrap(position.y, ring.height());
  // The halo pass covers the whole text first, so that no halo overwrites a neighbouring glyph.
  if (context.colour(kSlotHalo) != kGreyLeave) RingTextPass(context, x, y, text, true, context.colour(kSlotHalo));
  if (context.colour(kSlotText) != kGreyLeave) RingTextPass(context, x, y, text, false, context.colour(kSlotText));
}

void DrawRingImage(DrawingContext& context, Point position, int32_t index) {
  const Bitmap4& ring = context.target();
  RefPtr<Bitmap4> image;
  // ResolveImage fills these in, but the image's top left corner goes to the position itself.
  int origin_x = 0;
  int origin_y = 0;
  uint8_t state = 0;
  if (!ring.pixels() || !ResolveImage(context, index, &image, &origin_x, &origin_y, &state) || !image->pixels()) {
    return;
  }
  int x = Wrap(position.x, ring.width());
  int y = Wrap(position.y, ring.height());
  RingPiece pieces[4];
  int n = SplitRingRect(x, y, image->width(), image->height(), ring.width(), ring.height(), pieces);
  for (int i = 0; i < n; ++i) {
    const RingPiece& p = pieces[i];
    if (p.width <= 0 || p.height <= 0) continue;
    BlockCopy block{p.x, p.y, Wrap(p.x - x, ring.width()), Wrap(p.y - y, ring.height()), p.width, p.height};
    CopyBlock(ring, *image, block, true, context.colour(kSlotPen), context.colour(kSlotFill));
  }
}
