#pragma once
// The block copies beneath images, text and ring bitmaps. Pixels are named
// by nibble index from the start of their block (graphics/nibble.h): pixel
// (x, y) of a `Bitmap4` is 2 x stride x y + x, and a row pitch is the
// bitmap's even width. A glyph's 1-bit source is named by bit index (8 x
// byte + bit, most significant bit first).
//
// None of these clip: callers cut the rectangle first. A width or height of
// 0 does nothing.

#include <cstddef>
#include <cstdint>

#include "graphics/bitmap4.h"
#include "graphics/geometry.h"

// Copies nibbles with marks: a source grey of 1 leaves the target pixel, 2
// and 3 write `colour2` and `colour3` (a mark colour of 1 leaves it too);
// every other grey is copied.
void BlitTransparent4(uint8_t* target, size_t target_nibble, const uint8_t* source, size_t source_nibble, int width,
                      int height, size_t target_pitch, size_t source_pitch, uint8_t colour2, uint8_t colour3);

// Copies nibbles as they are, whole bytes where source and target share
// their nibble phase.
void BlitOpaque4(uint8_t* target, size_t target_nibble, const uint8_t* source, size_t source_nibble, int width,
                 int height, size_t target_pitch, size_t source_pitch);

// Every set bit of the source writes `colour`; a clear bit leaves the pixel.
void BlitGlyph(uint8_t* target, size_t target_nibble, const uint8_t* source, size_t source_bit, int width,
               int height, size_t target_pitch, size_t source_pitch, uint8_t colour);

struct RingPiece {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Cuts a rectangle on a wrap-around bitmap of ring_width x ring_height into
// the part inside the ring and the parts wrapped across the right edge (at x
// 0), across the bottom (at y 0) and across both, in that order; returns
// their count, 1 to 4. Positions are first taken modulo the ring's size, and
// a rectangle larger than the ring is cut to it.
int SplitRingRect(int x, int y, int width, int height, int ring_width, int ring_height, RingPiece pieces[4]);

// Nibble index of pixel (x, y) of a bitmap.
inline size_t NibbleOf(const Bitmap4& bitmap, int x, int y) {
  return static_cast<size_t>(bitmap.even_width()) * y + x;
}

// A block of w x h pixels to copy from (sx, sy) of a source to (tx, ty) of
// a target.
struct BlockCopy {
  int tx = 0;
  int ty = 0;
  int sx = 0;
  int sy = 0;
  int w = 0;
  int h = 0;
};

// Cuts the block so that its target part lies in `bounds` (inclusive) and its
// source part inside a source of source_w x source_h; false when nothing is
// left.
bool CutBlock(BlockCopy& block, const Rect& bounds, int source_w, int source_h);

// Copies a block that lies inside both bitmaps: opaque, or transparent with
// marks 2 and 3 replaced by colour2 and colour3 (see `BlitTransparent4`).
// Within one bitmap the copy is made as if through a copy of the source, so
// overlapping rectangles come out whole.
void CopyBlock(const Bitmap4& target, const Bitmap4& source, const BlockCopy& block, bool transparent,
               uint8_t colour2, uint8_t colour3);
