#pragma once
// Cutting a rectangle to bounds, for boxes drawn by widgets that are not
// clipped by the drawing context.

#include "graphics/geometry.h"

// Cuts `rect` to min..max (inclusive). When nothing is left (or the
// rectangle was empty to begin with) x2 is set to x1, or y2 to y1, and the
// result is false; otherwise true.
bool ClipRect(Rect* rect, Point min, Point max);

// The screen's bounds.
constexpr Point kScreenMin{0, 0};
constexpr Point kScreenMax{479, 479};
