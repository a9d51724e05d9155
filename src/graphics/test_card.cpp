/*
 * Draws fixed sheets of lines, polygons, images and text that exercise the drawing primitives.
 * Each sheet clears the surface first and then sets the grey of a slot before the primitives that
 * use it, since those settings stay in the port from one call to the next. Lines and polygons go
 * through the port, while image pixels and the grey bars are written straight to its context.
 * PresentTestCard supplies the surface: it creates one, attaches a port, runs the chosen draw
 * function and presents the result.
 */
#include "graphics/sheet_canvas.h"
#include "graphics/test_card.h"

#include "foundation/trigonometry.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/display_manager.h"
#include "graphics/text_sheets.h"

namespace {

// Side of the square sheet in pixels. Many coordinates below are literals that assume it, such as
// 475, which is 4 pixels in from the last column 479, so changing it alone does not rescale the
// drawings.
constexpr int kSize = 480;


// Adds one contour to the polygon opened by BeginPolygon; nothing is painted until FillPolygon.
// The first vertex is sent again at the end to close the outline, so the list must not be empty.
void Polygon(GraphicsPort& port, std::initializer_list<Point> vertices, bool pattern = false) {
  port.BeginContour(pattern);
  for (const Point& p : vertices) port.AddPolygonVertex(p.x, p.y);
  port.AddPolygonVertex(vertices.begin()->x, vertices.begin()->y);
  port.CloseContour();
}

// Copies a rendered image pixel by pixel, leaving its transparent pixels.
void PaintRendered(DrawingContext& context, const Bitmap4& image, int x0, int y0) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      uint8_t grey = image.PixelAt(x, y);
      // The bounds are tested against the whole target, so an image that runs past an edge loses
      // only the pixels outside.
      if (grey != kGreyLeave && context.target().Contains(x0 + x, y0 + y)) context.PutPixel(x0 + x, y0 + y, grey);
    }
  }
}

void PaintPaletteImage(DrawingContext& context, const BuiltinImage& image, int x0, int y0) {
  const uint8_t* grey_map = TheDisplay().current_grey_map;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Pixels are palette indices stored row after row without padding, so pixel (3, 2) of an
      // image 10 wide is element 23. The grey map turns the index into a grey, and the
      // transparency test applies to that mapped value.
      uint8_t grey = grey_map[image.pixels[y * image.width + x]];
      if (grey != kGreyLeave) context.PutPixel(x0 + x, y0 + y, grey);
    }
  }
}

}  // namespace

void DrawLineStyleSheet(GraphicsPort& port) {
  ClearSheet(port, 0);
  SetSheetGrey(port, kSlotPatternOff, 6);
  for (int style = 0; style < DrawingContext::kLineStyles; ++style) {
    // Cells are 120 x 96 pixels, four to a row: style 5 lands at left 120, top 96. The clip
    // rectangle set below keeps wide joints and markers from spilling into the neighbouring cell.
    int left = (style % 4) * 120;
    int top = (style / 4) * 96;
    Rect cell{static_cast<int16_t>(left + 2), static_cast<int16_t>(top + 2), static_cast<int16_t>(left + 117),
              static_cast<int16_t>(top + 93)};
    port.SetClipRect(&cell);
    // The pen is dim for the rule along the top of the cell and goes to 15 for the sample itself.
    SetSheetGrey(port, kSlotPen, 3);
    port.DrawHLine(cell.x1, cell.y1, cell.x2);
    SetSheetGrey(port, kSlotPen, 15);
    // Pattern, marker size and phase are set again for each style, so a cell does not depend on
    // what the previous one left behind.
    port.SetPenPattern(0x0F3F, 16);
    port.SetMarkerSize(6);
    port.SetMarkerPhase(0);
    // A zigzag with a steep, a shallow and a diagonal segment sharing joints.
    const Point zigzag[] = {{static_cast<int16_t>(left + 12), static_cast<int16_t>(top + 80)},
                            {static_cast<int16_t>(left + 30), static_cast<int16_t>(top + 14)},
                            {static_cast<int16_t>(left + 84), static_cast<int16_t>(top + 34)},
                            {static_cast<int16_t>(left + 106), static_cast<int16_t>(top + 78)}};
    // Four points give three segments, each starting at the point where the one before ended.
    for (int i = 0; i + 1 < 4; ++i) {
      port.DrawLine(zigzag[i].x, zigzag[i].y, zigzag[i + 1].x, zigzag[i + 1].y, style, true, false);
    }
  }
  // The last cell: wide lines at several angles, round-ended and capped.
  Rect last{362, 386, 477, 477};
  // The rectangle is column 3, row 4 of the same grid: 3 * 120 + 2 = 362 and 4 * 96 + 2 = 386. The
  // clip must be replaced here, because the one from the last style is still set.
  port.SetClipRect(&last);
  SetSheetGrey(port, kSlotPen, 9);
  port.SetMarkerSize(7);
  port.DrawLine(372, 400, 466, 400, kLineWide, true, false);
  port.DrawLine(372, 416, 466, 440, kLineWide, true, true);
  port.DrawLine(380, 466, 420, 426, kLineWide, true, false);
  port.DrawLine(440, 470, 452, 422, kLineWide, true, true);
}

void DrawPolygonSheet(GraphicsPort& port) {
  ClearSheet(port, 2);
  SetSheetGrey(port, kSlotFill, 13);
  // The four contours belong to one fill. That is what lets the inner rectangle act as a hole in
  // the outer one; filled separately, it would be painted in the same grey and vanish.
  port.BeginPolygon();
  Polygon(port, {{20, 20}, {140, 40}, {60, 140}});
  Polygon(port, {{240, 10}, {275, 120}, {180, 50}, {300, 50}, {205, 120}});  // self-intersecting star
  Polygon(port, {{330, 20}, {470, 20}, {470, 140}, {330, 140}});
  Polygon(port, {{360, 50}, {440, 50}, {440, 110}, {360, 110}});  // hole
  port.FillPolygon();

  SetSheetGrey(port, kSlotFill, 8);
  port.BeginPolygon();
  Polygon(port, {{-60, 170}, {150, 160}, {170, 300}, {40, 250}, {-100, 330}});  // past the left edge
  Polygon(port, {{200, 170}, {230, 300}, {260, 180}, {290, 300}, {320, 170}, {290, 230}, {260, 160}, {230, 230}});
  Polygon(port, {{360, 160}, {560, 200}, {420, 320}, {520, 600}});  // past the right and bottom edges
  port.FillPolygon();

  int32_t list = 0;
  uint32_t size = 0;
  int32_t index = kImageFillDots;
  // The size is not used; the call only tells whether the pattern image can be found. If it
  // cannot, this shape is left out and the rest of the sheet is still drawn.
  if (GetImageSize(&list, &index, &size) == 0) {
    port.SetImageList(0);
    port.SetFillPattern(kImageFillDots);
    port.BeginPolygon();
    Polygon(port, {{20, 350}, {220, 340}, {240, 470}, {120, 420}, {10, 470}}, true);
    port.FillPolygon();
  }
  SetSheetGrey(port, kSlotFill, 15);
  port.BeginPolygon();
  Polygon(port, {{300, 350}, {301, 351}, {300, 352}});  // tiny
  Polygon(port, {{320, 340}, {470, 345}, {330, 360}});  // thin sliver
  Polygon(port, {{320, 380}, {470, 470}, {320, 470}, {470, 380}});  // bow tie
  port.FillPolygon();
}

void DrawImageListSheet(GraphicsPort& port) {
  ClearSheet(port, 6);
  const ImageList& list = TheDisplay().lists[0];
  int x = 8;
  int y = 8;
  int row_height = 0;
  for (const BuiltinImage& image : ListZeroImages()) {
    const ImageEntry* entry = list.Resolve(image.list_index);
    // An entry that cannot be resolved or has no rendered bitmap takes no space, so the images
    // after it move up.
    if (!entry || !entry->rendered) continue;
    const Bitmap4& rendered = *entry->rendered;
    // Starts a new row when the image and an 8 pixel margin would pass the right edge: at x = 400
    // a width of 80 gives 488 > 480. The next row begins below the tallest image of the finished
    // one, which is why row_height restarts at 0.
    if (x + rendered.width() + 8 > kSize) {
      x = 8;
      y += row_height + 8;
      row_height = 0;
    }
    PaintRendered(*port.context(), rendered, x, y);
    x += rendered.width() + 8;
    if (rendered.height() > row_height) row_height = rendered.height();
  }
  // Fill patterns tiled over a larger area, and the fish symbols.
  y += row_height + 16;
  for (int32_t pattern : {kImageFillChecker, kImageFillDots}) {
    const ImageEntry* entry = list.Resolve(pattern);
    if (!entry || !entry->rendered) continue;
    for (int ty = 0; ty < 48; ty += entry->rendered->height()) {
      for (int tx = 0; tx < 96; tx += entry->rendered->width()) {
        // The index itself sets the column, so patterns with consecutive indices stand 112 pixels
        // apart: 96 for the tiled area and 16 for the gap. Whole tiles are painted, so a tile size
        // that does not divide 96 or 48 runs over the area's edge.
        PaintRendered(*port.context(), *entry->rendered, 8 + (pattern * 112) + tx, y + ty);
      }
    }
  }
  // 48 rows of tiles and a gap of 16.
  y += 64;
  x = 8;
  for (const BuiltinImage& fish : FishImages()) {
    // The fish are drawn from their palette pixels and not from an image list entry, so they need
    // the grey map but no rendered bitmap.
    PaintPaletteImage(*port.context(), fish, x, y);
    x += fish.width + 12;
  }
}

void DrawTestCard(GraphicsPort& port) {
  ClearSheet(port, 0);
  // The 16 greys as bars across the middle.
  for (int grey = 0; grey < 16; ++grey) {
    // Bars 30 pixels wide fill the sheet exactly: grey 0 covers columns 0 to 29 and grey 15 covers
    // 450 to 479.
    port.context()->FillRect(grey * 30, 180, grey * 30 + 29, 299, static_cast<uint8_t>(grey));
  }
  SetSheetGrey(port, kSlotPen, 15);
  port.DrawLine(0, 0, kSize - 1, 0, 0, false, false);
  port.DrawLine(0, kSize - 1, kSize - 1, kSize - 1, 0, false, false);
  port.DrawLine(0, 0, 0, kSize - 1, 0, false, false);
  port.DrawLine(kSize - 1, 0, kSize - 1, kSize - 1, 0, false, false);
  // Fans of plain lines in the four corners.
  for (int angle = 0; angle <= 90; angle += 6) {
    // The shift removes a scale of 65536 from the sine and cosine, which leaves end points about
    // 150 pixels from the corner. The same dx and dy serve all four corners, subtracted where the
    // fan opens to the left or upwards. Steps of 6 degrees from 0 to 90 make 16 lines per corner.
    int dx = IntCosDeg(angle) * 150 >> 16;
    int dy = IntSinDeg(angle) * 150 >> 16;
    port.DrawLine(4, 4, 4 + dx, 4 + dy, 0, true, false);
    port.DrawLine(475, 4, 475 - dx, 4 + dy, 0, true, false);
    port.DrawLine(4, 475, 4 + dx, 475 - dy, 0, true, false);
    port.DrawLine(475, 475, 475 - dx, 475 - dy, 0, true, false);
  }
  // A wide ring of round wide lines and a filled star in the middle.
  SetSheetGrey(port, kSlotPen, 11);
  port.SetMarkerSize(7);
  // Twelve chords follow an ellipse around (240, 100) with radii 110 and 70. Each end point is
  // computed at angle + 30 exactly as the next start point is, so the joints coincide; the last
  // chord asks for 360 degrees.
  for (int angle = 0; angle < 360; angle += 30) {
    int x1 = 240 + (IntCosDeg(angle) * 110 >> 16);
    int y1 = 100 + (IntSinDeg(angle) * 70 >> 16);
    int x2 = 240 + (IntCosDeg(angle + 30) * 110 >> 16);
    int y2 = 100 + (IntSinDeg(angle + 30) * 70 >> 16);
    port.DrawLine(x1, y1, x2, y2, 8, true, false);
  }
  SetSheetGrey(port, kSlotFill, 13);
  port.BeginPolygon();
  Polygon(port, {{240, 45}, {270, 150}, {180, 85}, {300, 85}, {210, 150}});
  port.FillPolygon();
  // Dashed and marked lines under the bars.
  SetSheetGrey(port, kSlotPatternOff, 4);
  port.SetPenPattern(0x0F, 8);
  port.DrawLine(40, 330, 440, 330, 4, true, false);
  port.SetMarkerPhase(0);
  port.DrawLine(40, 360, 440, 360, 10, true, false);
  port.SetMarkerSize(8);
  port.DrawLine(40, 400, 440, 420, 8, true, false);
  // Text, boxes and a callout.
  DrawTestCardText(port);
}

void PresentTestCard(void (*draw)(GraphicsPort&)) {
  uint32_t size = PackSize(kSize, kSize);
  int32_t kind = kSurfaceHardware;
  SurfaceHandle screen;
  // If the surface cannot be created, for example because the budget is used up, the function
  // returns without drawing or presenting anything.
  if (CreateSurface(&size, 1, &kind, &screen) != 0) return;
  GraphicsPort port;
  // The port must be attached before draw runs, because the sheets also reach through
  // port.context() to the surface.
  port.Attach(&screen);
  draw(port);
  port.Present();
}
