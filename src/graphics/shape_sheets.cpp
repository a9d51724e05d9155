#include "graphics/sheet_canvas.h"
#include "graphics/shape_sheets.h"

#include "foundation/string.h"
#include "graphics/box_draw.h"
#include "graphics/shape_draw.h"
#include "graphics/text_draw.h"

namespace {

constexpr int kSize = 480;


void ShapeColours(GraphicsPort& port) {
  SetSheetGrey(port, kSlotPen, 15);
  SetSheetGrey(port, kSlotText, 15);
  SetSheetGrey(port, kSlotFill, 9);
  SetSheetGrey(port, kSlotBevel6, 3);
  SetSheetGrey(port, kSlotBevel7, 12);
  SetSheetGrey(port, kSlotBevel8, 5);
  SetSheetGrey(port, kSlotBevel9, 14);
  SetSheetGrey(port, kSlotBoxFill11, 7);
  SetSheetGrey(port, kSlotBoxFill13, 11);
}

void Label(GraphicsPort& port, int x, int y, int number) {
  port.SetFont(3);
  port.DrawText(x, y, String(number), 0);
}

}  // namespace

void DrawBoxSheet(GraphicsPort& port) {
  ClearSheet(port, 1);
  ShapeColours(port);
  for (int style = 0; style <= 26; ++style) {
    int column = style % 6;
    int row = style / 6;
    int x = 8 + column * 78;
    int y = 6 + row * 94;
    Label(port, x, y, style);
    port.DrawBox(x + 22, y + 2, x + 33, y + 9, style);    // small
    port.DrawBox(x, y + 18, x + 70, y + 86, style);       // larger
  }
  // Out of range styles fill; a box too low for its style draws nothing; a
  // box reaching past the surface draws only what lies inside.
  Label(port, 8 + 3 * 78, 6 + 4 * 94, 40);
  port.DrawBox(8 + 3 * 78, 24 + 4 * 94, 8 + 3 * 78 + 70, 92 + 4 * 94, 40);
  port.DrawBox(8 + 4 * 78, 24 + 4 * 94, 8 + 4 * 78 + 70, 26 + 4 * 94, kBoxRaised);
  port.DrawBox(8 + 5 * 78, 24 + 4 * 94, kSize + 40, kSize + 40, kBoxFivePixelFrame);
}

void DrawCircleSheet(GraphicsPort& port) {
  ClearSheet(port, 1);
  ShapeColours(port);
  port.SetPenPattern(0x3, 4);
  // Each in a cell of its own: styles 6 and 7 fill what of the clip
  // rectangle lies outside the shape.
  Rect whole{0, 0, kSize - 1, kSize - 1};
  for (int style = 0; style < 8; ++style) {
    int cx = 30 + style * 58;
    Label(port, cx - 4, 2, style);
    Rect upper{static_cast<int16_t>(cx - 27), 16, static_cast<int16_t>(cx + 27), 70};
    port.SetClipRect(&upper);
    port.DrawCircle(cx, 42, 22, style);
    Rect lower{static_cast<int16_t>(cx - 27), 76, static_cast<int16_t>(cx + 27), 122};
    port.SetClipRect(&lower);
    port.DrawEllipse(cx, 100, 25, 14, style);
    port.SetClipRect(&whole);
  }
  // A circle cut by the clip rectangle.
  Rect cut{10, 130, 150, 230};
  port.SetClipRect(&cut);
  port.DrawCircle(60, 200, 50, 5);
  port.SetClipRect(&whole);
  // A circle too large to walk, its visible part as arcs.
  port.DrawCircle(310, 700, 520, 2);
  // Arcs: a quarter, three quarters thick, a whole circle, a tiny one.
  port.DrawArc(220, 180, 260, 180, 220, 220, 0);
  port.DrawArc(330, 180, 330, 140, 290, 180, 1);
  port.DrawArc(430, 180, 460, 180, 470, 180, 0);
  port.DrawArc(470, 140, 471, 140, 470, 139, 0);
  // Annular sectors: across straight up, a half ring, a wedge from the centre.
  port.FillAnnularSector(60, 300, 20, 45, 330, 30);
  port.FillAnnularSector(170, 300, 30, 45, 90, 270);
  port.FillAnnularSector(280, 300, 0, 45, 200, 340);
  port.FillAnnularSector(380, 300, 10, 45, 45, 45);
  // Triangles in the six modes, turned about their pivots.
  const Point triangle[3] = {{0, -24}, {20, 16}, {-20, 16}};
  for (int mode = 0; mode < 6; ++mode) {
    Point pivot{static_cast<int16_t>(40 + mode * 78), 400};
    port.DrawPolygon(triangle, mode, mode * 25, 1, &pivot);
  }
  const Point quad[4] = {{20, 440}, {120, 430}, {140, 476}, {10, 470}};
  port.FillQuad(quad, 60);
  // The mirrored shape: a diamond in four colours.
  static const uint8_t kProfile[] = {255, 255, 255, 255, 255, 0,   255, 255, 255, 255, 1,   1,   1,   255,
                                     255, 255, 2,   2,   2,   2,   2,   255, 255, 3,   3,   3,   3,   3,
                                     3,   3,   255, 3,   3,   3,   3,   3,   3,   3,   3,   3,   255};
  static const uint8_t kColours[] = {16 + 15, 16 + 12, 16 + 8, 16 + 4};
  port.DrawMirroredShape(330, 452, kProfile, 12, 5, kColours, 4);
}
