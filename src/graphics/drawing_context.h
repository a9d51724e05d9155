#pragma once
// A surface: a `Bitmap4` target and all the drawing state that the raster
// primitives read (clip rectangle, 18 colour registers, font, pen pattern,
// markers, fill pattern, image list), a polygon edge buffer and a stack of
// saved states. Pages never touch a context directly; they draw through a
// `GraphicsPort` bound to a `SurfaceHandle`.
//
// One task draws a surface at a time: drawing takes no lock.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "graphics/bitmap4.h"
#include "graphics/geometry.h"
#include "graphics/image_list.h"
#include "graphics/pen_pattern.h"

struct Font;
struct LineState;

// The colour registers of a surface, each a grey 0..15 resolved when set.
enum ColourSlot : int {
  kSlotPen = 0,         // pixels, lines, frames, outlines; mark 2 of transparent blits
  kSlotText = 1,
  kSlotHalo = 2,        // text outline
  kSlotShadowText = 3,  // text in shadow mode
  kSlotShadow = 4,
  kSlotFill = 5,        // fills, polygons, box interiors; mark 3 of transparent blits
  kSlotBevel6 = 6,      // 6..9: bevel and frame shades of boxes; 7 also the inner line of triangles
  kSlotBevel7 = 7,
  kSlotBevel8 = 8,
  kSlotBevel9 = 9,
  kSlotTextFlag10 = 10,  // 10, 12, 14, 15: text colours chosen by text flags
  kSlotBoxFill11 = 11,   // 11, 13: box fills of some styles, selection highlight
  kSlotTextFlag12 = 12,
  kSlotBoxFill13 = 13,
  kSlotTextFlag14 = 14,
  kSlotTextFlag15 = 15,
  kSlotImageOutline = 16,
  kSlotPatternOff = 17,  // the "off" bits of the pen pattern
};
constexpr int kColourSlots = 18;

// A register holding grey 1 leaves the pixel as it is where the primitive
// says so (the pattern's "off" pixels, blit marks, the text halo).
constexpr uint8_t kGreyLeave = 1;

// The kind argument of `CreateSurface`.
enum SurfaceKind : int32_t {
  kSurfaceOwn = 0,
  kSurfaceHardware = 1,  // a buffer the display hardware supplies: the emulator has none
  kSurfaceShared = 3,    // the shared screen buffer
  kSurfaceWindow = 4,    // the window's frame buffer itself
};

enum PolygonMode : int32_t { kPolygonSolid = 0, kPolygonPattern = 1, kPolygonNone = 2 };

// The part of the drawing state that `SaveState` and `RestoreState` carry.
struct DrawingState {
  const Font* font = nullptr;  // none: text draws nothing
  PenPattern pen;
  int32_t marker_counter = 0;  // pixels left until the next marker
  Rect clip;
  RefPtr<Bitmap4> fill_pattern;
  int32_t polygon_mode = kPolygonNone;
  uint8_t colours[kColourSlots] = {};
  int32_t marker_size = 0;
  ImageList* image_list = nullptr;
};

class DrawingContext : public CountedObject {
 public:
  static constexpr int kSaveDepth = 10;
  static constexpr int kLineStyles = 19;

  // Pixels by kind (see `SurfaceKind`); the shared buffers are made by the
  // first context ever built. Check `Usable` afterwards.
  DrawingContext(uint32_t size, uint8_t edge_buffer, int32_t kind);
  ~DrawingContext() override;

  // Bytes a surface counts against the budget: the shared buffer's size for
  // kind 3, else the pixels plus, with an edge buffer, its flags.
  static uint32_t BytesNeeded(uint32_t size, uint8_t edge_buffer, int32_t kind);

  // The context got its pixels and, when asked for, its edge buffer.
  bool Usable() const;
  const Bitmap4& target() const { return target_; }
  uint32_t accounted_bytes() const { return accounted_bytes_; }
  DrawingState& state() { return state_; }
  const DrawingState& state() const { return state_; }
  uint8_t colour(int slot) const { return state_.colours[slot]; }
  const Rect& clip() const { return state_.clip; }
  int32_t save_depth() const { return save_depth_; }

  // State.
  void SetColourIndex(int32_t slot, int32_t palette_index);
  void SetColour(int32_t slot, int32_t logical_colour);
  // Corners put in order and cut to the target.
  void SetClipRect(const Rect& rect);
  void SaveState();
  void RestoreState();
  void SetPenPattern(uint32_t bits, int32_t length);
  void SetMarkerSize(int32_t n) { state_.marker_size = n; }
  void SetMarkerPhase(int32_t n) { state_.marker_counter = 4 * n; }
  void SetImageList(int32_t list);
  void SetFillPattern(int32_t index);

  // Hand-off to the panel (480 x 480 surfaces only).
  void Present();
  bool AttachToFrameBuffer();

  // Pixels and runs. "NoClip" runs ignore the clip rectangle but stay inside
  // the target.
  void PutPixel(int x, int y, uint8_t grey) { target_.SetPixelAt(x, y, grey); }
  void PutPenPixel(int x, int y) { PutPixel(x, y, state_.colours[kSlotPen]); }
  void DrawPixel(int x, int y);
  void DrawHLineNoClip(int x1, int y, int x2);
  void DrawVLineNoClip(int x, int y1, int y2);
  void DrawHLine(int x1, int y, int x2) { DrawHLineColour(x1, y, x2, state_.colours[kSlotPen]); }
  void DrawVLine(int x, int y1, int y2) { DrawVLineColour(x, y1, y2, state_.colours[kSlotPen]); }
  void DrawHLineColour(int x1, int y, int x2, uint8_t grey);
  void DrawVLineColour(int x, int y1, int y2, uint8_t grey);
  // Cut to the target's bounds, not the clip rectangle.
  void FillRect(int x1, int y1, int x2, int y2, uint8_t grey);
  void DrawSplitHLine(int x1, int y, int split, int x2);

  // Lines in the 19 styles of `LineStyle`.
  void DrawLine(int x1, int y1, int x2, int y2, int32_t style, bool clip, bool cap);
  // Cuts a segment to the clip rectangle; false when nothing of it is drawn
  // (also for a segment lying on an edge of the rectangle).
  bool ClipLine(int* x1, int* y1, int* x2, int* y2) const;
  // A filled disk of radius r in the given grey, clipped (the midpoint walk
  // of the filled circle).
  void FillDisk(int cx, int cy, int r, uint8_t grey);

  // Polygons filled even-odd through the edge buffer.
  void BeginPolygon();
  void BeginContour(bool use_pattern);
  void AddPolygonVertex(int x, int y);
  void CloseContour();
  void FillPolygon();

 private:
  struct Contour {
    bool has_last = false;
    int last_x = 0;
    int last_y = 0;
    int16_t last_dir = 0;
    int16_t first_dir = 0;
    int first_x = 0;
    int first_y = 0;
  };

  bool TakeSharedBuffers();
  bool AllocateEdgeBuffer();
  void ClipRunToTarget(int* x1, int* x2) const;

  // Line drawing (line_drawing.cpp, line_markers.cpp, wide_line.cpp).
  void WalkStyledLine(LineState& line, int x1, int y1, int x2, int y2);
  void WalkPlainLine(const LineState& line, int x1, int y1, int x2, int y2);
  void VisitStyledPixel(LineState& line, int x, int y);
  void FillBeyondEnds(int style, int x1, int y1, int x2, int y2);
  void PlotLinePixel(const LineState& line, int x, int y, uint8_t grey);
  void PlotInClip(int x, int y, uint8_t grey);
  void PlotAcross(const LineState& line, int x, int y, int offset, uint8_t grey);
  void PlotThick(const LineState& line, int x, int y, int thickness_style, uint8_t grey);
  int PatternGrey(LineState& line);
  void DrawMarkerTick(const LineState& line, int x, int y);
  void DrawMarkerSegment(LineState& line, int x, int y);
  void DrawWave(LineState& line, int x, int y);
  void DrawArrowDot(LineState& line, int x, int y);
  void DrawLineInGrey(int x1, int y1, int x2, int y2, int32_t style, uint8_t grey);
  void ComputeMarkerVector(LineState& line, int dx, int dy, int style);
  void DrawWideLine(int x1, int y1, int x2, int y2, bool cap);
  void FillBand(int x1, int y1, int x2, int y2, Point offset, bool steep);

  // Polygon edges (polygon_fill.cpp).
  void FlagEdgePixel(int x, int y);
  void WalkPolygonEdge(int x0, int y0, int x1, int y1);
  void DrawPolygonRun(int x1, int x2, int y, bool include_end);
  void FillPolygonRowSolid(int y);
  void FillPolygonRowPattern(int y);

  Bitmap4 target_;
  uint32_t accounted_bytes_ = 0;
  uint32_t shared_bytes_ = 0;  // bytes of the shared screen buffer held
  uint8_t has_edge_buffer_ = 0;
  RefPtr<uint32_t> edge_buffer_;
  uint32_t edge_words_per_row_ = 0;
  int32_t poly_min_y_ = 0;
  int32_t poly_max_y_ = -1;
  Contour contour_;
  DrawingState state_;
  int32_t save_depth_ = 0;
  RefPtr<DrawingState> save_stack_[kSaveDepth];
};
