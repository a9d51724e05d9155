#pragma once
// The drawing interface of pages, widgets and panes: a small facade bound to
// one surface that forwards each call to the surface's drawing context and
// does nothing while no surface is bound.
//
// Typical use: construct, `Attach`, draw, destroy (which lets the surface go).

#include <cstdint>

#include "graphics/drawing_context.h"
#include "graphics/geometry.h"
#include "graphics/surface_handle.h"

class Bitmap8;
class String;

// Numbers of the line styles of `GraphicsPort::DrawLine`.
enum LineStyle : int32_t {
  kLinePlain = 0,
  kLineThick2 = 1,        // the pixel and the next one across
  kLineThick3 = 2,        // one pixel either side
  kLineThick4 = 3,
  kLineDashed = 4,        // the pen pattern
  kLineDashed2 = 5,
  kLineDashed3 = 6,
  kLineDashedShadow = 7,  // dashed three wide with a plain line two pixels across
  kLineWide = 8,          // markerSize wide with round ends
  kLineTicked = 9,        // ticks across every 9th pixel
  kLineTicked2 = 10,      // two wide, ticks every 17th pixel
  kLineWideTicked = 11,   // wide, ticks every markerSize x 8 + 1 pixels
  kLineCrossBars = 12,    // dashed segments along the marker vector both ways
  kLineBarsRight = 13,
  kLineBarsLeft = 14,
  kLineWavy = 15,
  kLineArrows = 16,
  kLineFillRight = 17,    // each row filled from the line to the clip rectangle's right edge
  kLineFillLeft = 18,     // ... from its left edge to the line
};

class GraphicsPort {
 public:
  GraphicsPort() = default;
  // A copy is bound to the same surface.
  GraphicsPort(const GraphicsPort&) = default;
  GraphicsPort& operator=(const GraphicsPort&) = default;
  virtual ~GraphicsPort() = default;

  // Keeps a copy of the handle and binds its surface (an empty one unbinds).
  void Attach(const SurfaceHandle* handle);
  SurfaceHandle GetSurface() const { return surface_; }
  // The surface's size packed w | h << 16; {0, 0} and 2 when nothing is bound.
  int32_t GetSize(uint32_t* size) const;
  // The bound surface's context, for the primitives built on these.
  DrawingContext* context() const { return context_; }

  // Hands the surface to the panel as the next frame.
  void Present();
  // Makes the surface draw straight into the window's frame buffer.
  void AttachToWindow();

  // Colour register `slot` (0..17) takes the grey of a palette index or a
  // logical colour, resolved now: a later scheme change leaves it as it is.
  void SetColourIndex(int32_t slot, int32_t palette_index);
  void SetColour(int32_t slot, int32_t logical_colour);
  // Image list 0..99 for images and fill patterns.
  void SetImageList(int32_t list);
  // The rendered image of an entry of the current list as the fill pattern.
  void SetFillPattern(int32_t index);
  // A repeating dash pattern of `length` pixels (bit 0 first), or for a length
  // above 32 runs as long as `bits` has significant bits.
  void SetPenPattern(uint32_t bits, int32_t length);
  void SetMarkerSize(int32_t n);
  void SetMarkerPhase(int32_t n);
  void SetClipRect(const Rect* rect);
  // At most 10 states deep; further saves and restores below 0 are ignored.
  void SaveState();
  void RestoreState();

  void DrawPixel(int32_t x, int32_t y);
  // `clip`: cut to the clip rectangle; `cap`: no round ends on wide lines.
  void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style, bool clip, bool cap);
  void DrawVLineNoClip(int32_t x, int32_t y1, int32_t y2);
  void DrawHLineNoClip(int32_t x1, int32_t y, int32_t x2);
  void DrawVLine(int32_t x, int32_t y1, int32_t y2);
  void DrawHLine(int32_t x1, int32_t y, int32_t x2);
  // The pen over x1..split, the fill colour over split..x2.
  void DrawSplitHLine(int32_t x1, int32_t y, int32_t split, int32_t x2);

  // A polygon: BeginPolygon; per contour BeginContour, its vertices with the
  // first once more at the end, CloseContour; then FillPolygon.
  void BeginPolygon();
  void BeginContour(bool use_pattern);
  void AddPolygonVertex(int32_t x, int32_t y);
  void CloseContour();
  void FillPolygon();

  // Boxes, circles, arcs and triangles (graphics/box_draw.h, circle_draw.h,
  // shape_draw.h).
  void DrawBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style, int32_t spare = 0);
  // The same over a rectangle's four edges (the frames and highlights of widgets).
  void DrawRectBox(const Rect* rect, int32_t style, int32_t spare = 0);
  void DrawCircle(int32_t cx, int32_t cy, int32_t radius, int32_t style);
  void DrawEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t style);
  void DrawArc(int32_t cx, int32_t cy, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style);
  // A triangle of three points; see `TriangleMode`.
  void DrawPolygon(const Point points[3], int32_t mode, int32_t angle, int32_t scale, const Point* pivot,
                   int32_t spare = 0);
  void FillQuad(const Point points[4], int32_t shade);
  void FillAnnularSector(int32_t cx, int32_t cy, int32_t r1, int32_t r2, int32_t start, int32_t end);
  void DrawMirroredShape(int32_t x, int32_t y, const uint8_t* profile, int32_t width, int32_t half_height,
                         const uint8_t* colours, int32_t colour_count);

  // Fonts and text (graphics/text_draw.h, ring_draw.h).
  void SetFont(int32_t index);
  void DrawText(int32_t x, int32_t y, const String& text, uint32_t flags, int32_t angle = 0);
  void DrawTextWithSelection(const Point* position, const String& text, uint32_t flags, int32_t first,
                             int32_t last, int32_t spare1 = 0, int32_t spare2 = 0);
  void DrawRingText(const Point* position, const String& text);

  // Bitmaps, images and copies (graphics/image_draw.h, surface_blit.h,
  // ring_draw.h, scroll_zoom.h).
  void DrawBitmap4(int32_t x, int32_t y, const Bitmap4* bitmap, bool transparent, int32_t spare = 0);
  void DrawBitmap8(int32_t x, int32_t y, const Bitmap8* bitmap, bool transparent);
  void DrawImage(int32_t x, int32_t y, int32_t index, bool use_origin, bool outline);
  void DrawRingImage(const Point* position, int32_t index);
  void BlitSurface(const Point* size, const SurfaceHandle* source, const Point* source_pos, const Point* target_pos,
                   bool transparent);
  void CopyRingRect(const Point* target_pos, const Point* size, const SurfaceHandle* source,
                    const Point* source_pos, int32_t shift);
  void ScrollRect(const Point* corner1, const Point* corner2, const Point* delta);
  // Only the rows y1..y2 count; the x arguments and the spares are not used.
  void ZoomRows(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t spare1, int32_t spare2, int32_t num,
                int32_t den);

 private:
  SurfaceHandle surface_;
  DrawingContext* context_ = nullptr;
};
