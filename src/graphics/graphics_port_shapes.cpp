// The GraphicsPort members of shapes, text, images and copies: each forwards
// to the bound surface and does nothing while none is bound.

#include "graphics/box_draw.h"
#include "graphics/circle_draw.h"
#include "graphics/graphics_port.h"
#include "graphics/image_draw.h"
#include "graphics/ring_draw.h"
#include "graphics/scroll_zoom.h"
#include "graphics/shape_draw.h"
#include "graphics/surface_blit.h"
#include "graphics/text_draw.h"

// The leading :: is needed: inside the class the plain name finds the member, which hides the free
// function of the same name. The same holds for the other calls here. The unnamed last argument is
// dropped.
void GraphicsPort::DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style, int32_t) {
  if (context_) ::DrawBox(*context_, x1, y1, x2, y2, style);
}

// Goes through the member DrawBox, which tests for a bound surface, so only the rectangle is
// tested here. The four edges pass unchanged, with no conversion to a width or height.
void GraphicsPort::DrawRectBox(const Rect* rect, int32_t style, int32_t spare) {
  if (rect) DrawBox(rect->x1, rect->y1, rect->x2, rect->y2, style, spare);
}

void GraphicsPort::DrawCircle(int32_t cx, int32_t cy, int32_t radius, int32_t style) {
  if (context_) ::DrawCircle(*context_, cx, cy, radius, style);
}

void GraphicsPort::DrawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t style) {
  if (context_) ::DrawEllipse(*context_, cx, cy, rx, ry, style);
}

void GraphicsPort::DrawArc(int32_t cx, int32_t cy, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style) {
  if (context_) ::DrawArc(*context_, cx, cy, x1, y1, x2, y2, style);
}

void GraphicsPort::DrawPolygon(const Point points[3], int32_t mode, int32_t angle, int32_t scale, const Point* pivot,
                               int32_t) {
  // An array parameter is really a pointer, so null can be tested but the three points can't be
  // counted; the caller must supply them all. A null pivot becomes the point 0, 0.
  if (context_ && points) ::DrawTriangle(*context_, points, mode, angle, scale, pivot ? *pivot : Point{});
}

void GraphicsPort::FillQuad(const Point points[4], int32_t shade) {
  // As with the triangle, the length in the declaration isn't enforced: the caller has to provide
  // four points.
  if (context_ && points) ::FillQuad(*context_, points, shade);
}

void GraphicsPort::FillAnnularSector(int32_t cx, int32_t cy, int32_t r1, int32_t r2, int32_t start, int32_t end) {
  if (context_) ::FillAnnularSector(*context_, cx, cy, r1, r2, start, end);
}

void GraphicsPort::DrawMirroredShape(int32_t x, int32_t y, const uint8_t* profile, int32_t width,
                                     int32_t half_height, const uint8_t* colours, int32_t colour_count) {
  // The profile and colour pointers go on untested, together with the sizes that describe them.
  if (context_) ::DrawMirroredShape(*context_, x, y, profile, width, half_height, colours, colour_count);
}

void GraphicsPort::SetFont(int32_t index) {
  // The port keeps no font number of its own; the choice is made on the context, which the text
  // calls below also receive.
  if (context_) ::SetFont(*context_, index);
}

void GraphicsPort::DrawText(int32_t x, int32_t y, const String& text, uint32_t flags, int32_t angle) {
  if (context_) ::DrawText(*context_, x, y, text, flags, angle);
}

void GraphicsPort::DrawTextWithSelection(const Point* position, const String& text, uint32_t flags, int32_t first,
                                         int32_t last, int32_t, int32_t) {
  // The position is tested because it is taken apart into x and y here. The two spare arguments
  // end here; first and last follow the flags.
  if (context_ && position) ::DrawTextWithSelection(*context_, position->x, position->y, text, flags, first, last);
}

void GraphicsPort::DrawRingText(const Point* position, const String& text) {
  if (context_ && position) ::DrawRingText(*context_, *position, text);
}

void GraphicsPort::DrawBitmap4(int32_t x, int32_t y, const Bitmap4* bitmap, bool transparent, int32_t) {
  // The bitmap pointer is forwarded as it came, null included; only the binding is tested here.
  if (context_) ::DrawBitmap4(*context_, x, y, bitmap, transparent);
}

void GraphicsPort::DrawBitmap8(int32_t x, int32_t y, const Bitmap8* bitmap, bool transparent) {
  if (context_) ::DrawBitmap8(*context_, x, y, bitmap, transparent);
}

void GraphicsPort::DrawImage(int32_t x, int32_t y, int32_t index, bool use_origin, bool outline) {
  if (context_) ::DrawImage(*context_, x, y, index, use_origin, outline);
}

void GraphicsPort::DrawRingImage(const Point* position, int32_t index) {
  if (context_ && position) ::DrawRingImage(*context_, *position, index);
}

void GraphicsPort::BlitSurface(const Point* size, const SurfaceHandle* source, const Point* source_pos,
                               const Point* target_pos, bool transparent) {
  // The three points are tested because the call dereferences them. The source handle is passed on
  // as a pointer, so a null one reaches the free function.
  if (context_ && size && source_pos && target_pos) {
    ::BlitSurface(*context_, *size, source, *source_pos, *target_pos, transparent);
  }
}

void GraphicsPort::CopyRingRect(const Point* target_pos, const Point* size, const SurfaceHandle* source,
                                const Point* source_pos, int32_t shift) {
  // The target comes first here and the size second, while BlitSurface starts with the size and
  // ends with the target. All are Point pointers, so the compiler won't notice a swap.
  if (context_ && target_pos && size && source_pos) {
    ::CopyRingRect(*context_, *target_pos, *size, source, *source_pos, shift);
  }
}

void GraphicsPort::ScrollRect(const Point* corner1, const Point* corner2, const Point* delta) {
  // One missing point drops the whole call; no default is put in for it, unlike the pivot of
  // DrawPolygon.
  if (context_ && corner1 && corner2 && delta) ::ScrollRect(*context_, *corner1, *corner2, *delta);
}

void GraphicsPort::ZoomRows(int32_t, int32_t y1, int32_t, int32_t y2, int32_t, int32_t, int32_t num, int32_t den) {
  // Four of the eight arguments go on: ZoomRows(5, 10, 90, 50, 0, 0, 3, 2) passes rows 10 and 50
  // with num 3 and den 2.
  if (context_) ::ZoomRows(*context_, y1, y2, num, den);
}
