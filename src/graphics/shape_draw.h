#pragma once
// Triangles (optionally turned and scaled about a pivot), quadrilaterals,
// annular sectors and the four-way mirrored shape.

#include <cstdint>

#include "graphics/drawing_context.h"
#include "graphics/geometry.h"

// Modes of `DrawTriangle`.
enum TriangleMode : int32_t {
  kTriangleOutline = 0,          // the edges in the pen
  kTriangleThickOutline = 1,     // the edges two pixels wide
  kTriangleFilled = 2,           // filled in slot 5
  kTriangleFilledOutlined = 3,
  kTriangleFilledDoubleEdge = 4, // filled, outlined, and a second outline inside in slot 7
  kTriangleDoubleEdge = 5,       // only the inner outline in slot 7
};

// A triangle; with a scale other than 0 the points are offsets from the
// pivot, turned by `angle` degrees and multiplied by scale.
void DrawTriangle(DrawingContext& context, const Point points[3], int32_t mode, int32_t angle, int32_t scale,
                  Point pivot);

// The triangles (p1, p2, p3) and (p3, p4, p1) filled in a grey of the shade
// 0..100 (0 black, 100 white).
void FillQuad(DrawingContext& context, const Point points[4], int32_t shade);

// The ring sector between radii r1 and r2 from `start` to `end` degrees
// (clockwise from straight up; start above end wraps through 0), filled in
// slot 5. Equal angles draw the one radial line.
void FillAnnularSector(DrawingContext& context, int cx, int cy, int r1, int r2, int32_t start, int32_t end);

// A shape symmetric about (x, y), 2 x half_height rows: row i's profile bytes
// (leading 255s skipped, a 255 after them ending the row) colour the pixels
// x +- k of the rows y - half_height + i and y + half_height - 1 - i, k being
// the byte's place in the row; a byte p takes palette indices from `colours`
// (upper right p, lower right n/2 - p, lower left p + n/2, upper left n - p,
// each modulo n). Not clipped, but nothing is written outside the target.
void DrawMirroredShape(DrawingContext& context, int x, int y, const uint8_t* profile, int width, int half_height,
                       const uint8_t* colours, int colour_count);
