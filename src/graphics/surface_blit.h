#pragma once
// Copies from one surface to another: a rectangle (the part outside the
// source filled in the fill colour), and the wrap-around copy with which the
// sonar chart shows its ring history, compressed by powers of two. Both hold
// the blit mutex, so that two tasks do not copy out of the same surfaces at
// once.

#include <cstdint>

#include "graphics/drawing_context.h"
#include "graphics/geometry.h"
#include "graphics/surface_handle.h"
#include "kernel/mutex.h"

Mutex& BlitMutex();

// Copies a size.x x size.y rectangle from `source` at source_pos to the
// context at target_pos. Where the rectangle reaches outside the source the
// target is filled in the fill colour; the rest is cut to the clip rectangle
// and copied opaque, or transparently with marks 2 -> pen, 3 -> fill.
void BlitSurface(DrawingContext& context, Point size, const SurfaceHandle* source, Point source_pos, Point target_pos,
                 bool transparent);

// Copies size.x x size.y pixels from the ring `source` at source_pos to the
// ring of the context at target_pos, reading every (1 << shift)-th source row
// (a source rectangle size.y << shift rows high). Positions are taken modulo
// each ring's size; the clip rectangle is not used.
void CopyRingRect(DrawingContext& context, Point target_pos, Point size, const SurfaceHandle* source,
                  Point source_pos, int shift);
