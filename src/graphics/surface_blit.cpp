#include "graphics/surface_blit.h"

#include <algorithm>

#include "graphics/blit.h"

namespace {

int Wrap(int v, int size) {
  v %= size;
  return v < 0 ? v + size : v;
}

// The blit mutex is the last of its kind to be destroyed: it outlives every
// surface.
Mutex* const kBlitMutex = new Mutex();

// Fills the part of the target rectangle whose source lies outside the
// source bitmap and shrinks the rectangle to the covered part: the columns
// first over the whole height, then the rows over what remains.
void FillUncovered(DrawingContext& context, BlockCopy& b, int source_w, int source_h) {
  const uint8_t fill = context.colour(kSlotFill);
  auto fill_rect = [&](int x1, int y1, int x2, int y2) {
    if (x1 <= x2 && y1 <= y2) context.FillRect(x1, y1, x2, y2, fill);
  };
  if (b.sx < 0) {
    int n = std::min(-b.sx, b.w);
    fill_rect(b.tx, b.ty, b.tx + n - 1, b.ty + b.h - 1);
    b.tx += n;
    b.w -= n;
    b.sx = 0;
  }
  if (b.sx + b.w > source_w) {
    int covered = std::max(0, source_w - b.sx);
    fill_rect(b.tx + covered, b.ty, b.tx + b.w - 1, b.ty + b.h - 1);
    b.w = covered;
  }
  if (b.sy < 0) {
    int n = std::min(-b.sy, b.h);
    fill_rect(b.tx, b.ty, b.tx + b.w - 1, b.ty + n - 1);
    b.ty += n;
    b.h -= n;
    b.sy = 0;
  }
  if (b.sy + b.h > source_h) {
    int covered = std::max(0, source_h - b.sy);
    fill_rect(b.tx, b.ty + covered, b.tx + b.w - 1, b.ty + b.h - 1);
    b.h = covered;
  }
}

// One piece of the source ring, `offset` pixels into the source rectangle,
// copied to the target ring at target (x, y) plus the offset (its rows
// divided by the step).
void CopyRingPiece(const Bitmap4& target, int tx, int ty, const Bitmap4& source, const RingPiece& piece,
                   int offset_x, int offset_y, int shift) {
  const int step = 1 << shift;
  // The source rows read are those step apart from the rectangle's top.
  int first = (offset_y + step - 1) >> shift;
  int end = (offset_y + piece.height + step - 1) >> shift;
  int rows = end - first;
  if (rows <= 0 || piece.width <= 0) return;
  int source_row = piece.y + (first << shift) - offset_y;
  RingPiece pieces[4];
  int n = SplitRingRect(tx + offset_x, ty + first, piece.width, rows, target.width(), target.height(), pieces);
  for (int i = 0; i < n; ++i) {
    const RingPiece& p = pieces[i];
    if (p.width <= 0 || p.height <= 0) continue;
    // Where this target piece starts within the piece being copied.
    int dx = Wrap(p.x - (tx + offset_x), target.width());
    int dy = Wrap(p.y - (ty + first), target.height());
    size_t source_nibble = NibbleOf(source, piece.x + dx, source_row + (dy << shift));
    BlitOpaque4(target.pixels(), NibbleOf(target, p.x, p.y), source.pixels(), source_nibble, p.width, p.height,
                target.even_width(), static_cast<size_t>(source.even_width()) << shift);
  }
}

}  // namespace

Mutex& BlitMutex() { return *kBlitMutex; }

void BlitSurface(DrawingContext& context, Point size, const SurfaceHandle* source, Point source_pos, Point target_pos,
                 bool transparent) {
  if (!source || !source->get()) return;
  MutexGuard lock(BlitMutex());
  const Bitmap4& from = (*source)->target();
  BlockCopy block{target_pos.x, target_pos.y, std::max<int>(source_pos.x, -size.x),
                  std::max<int>(source_pos.y, -size.y), size.x, size.y};
  if (block.w <= 0 || block.h <= 0 || !from.pixels()) return;
  FillUncovered(context, block, from.width(), from.height());
  if (!CutBlock(block, context.clip(), from.width(), from.height())) return;
  CopyBlock(context.target(), from, block, transparent, context.colour(kSlotPen), context.colour(kSlotFill));
}

void CopyRingRect(DrawingContext& context, Point target_pos, Point size, const SurfaceHandle* source,
                  Point source_pos, int shift) {
  if (size.x < 1 || size.y < 1 || !source || !source->get() || shift < 0 || shift > 15) return;
  MutexGuard lock(BlitMutex());
  const Bitmap4& target = context.target();
  const Bitmap4& from = (*source)->target();
  if (!target.pixels() || !from.pixels()) return;
  int tx = Wrap(target_pos.x, target.width());
  int ty = Wrap(target_pos.y, target.height());
  int sx = Wrap(source_pos.x, from.width());
  int sy = Wrap(source_pos.y, from.height());
  RingPiece pieces[4];
  int n = SplitRingRect(sx, sy, size.x, size.y << shift, from.width(), from.height(), pieces);
  for (int i = 0; i < n; ++i) {
    int offset_x = Wrap(pieces[i].x - sx, from.width());
    int offset_y = Wrap(pieces[i].y - sy, from.height());
    CopyRingPiece(target, tx, ty, from, pieces[i], offset_x, offset_y, shift);
  }
}
