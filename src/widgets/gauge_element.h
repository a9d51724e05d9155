#pragma once
// A dial gauge: the face, bands, ticks, labels and caption of a
// `GaugeStyle` prepared once on a surface of its own, copied to the screen
// with one to three needles on top by each `DrawAt`. Gauge panes and data
// overlays own one and place it themselves; `Draw` does nothing.
//
// The dial surface is as large as the widget and transparent (grey 1) where
// nothing is drawn. An arc-only gauge (`full_dial` 0) covers only the
// rectangle of `GetDrawnRect`, and `DrawAt` puts that rectangle's corner on
// the point it is given.

#include <cstdint>

#include "graphics/geometry.h"
#include "graphics/graphics_port.h"
#include "graphics/surface_handle.h"
#include "widgets/gauge_style.h"
#include "widgets/widget.h"

class GaugeElement : public Widget {
 public:
  static constexpr int kNeedles = 3;

  // A widget at (0, 0) of the packed size; no surface and the empty style.
  GaugeElement(uint32_t size, const GraphicsPort& port);

  WidgetKind GetKind() const override { return kKindGaugeElement; }

  // Checks the style (`GaugeStyle::Check`) and prepares the dial on a new
  // surface of the widget's size; the previous surface is let go first.
  // When no surface can be had the dial draws nothing.
  void SetStyle(const GaugeStyle& new_style);
  void GetStyle(GaugeStyle& out) const { out = style; }
  // Needle 0..2 points at the value, clamped to the range (NaN is the
  // minimum); other needles are not changed.
  void SetValue(float value, uint8_t needle);
  // The widget rectangle for a round dial; for an arc-only one the
  // rectangle the arc, the hub and the caption cover (surface pixels).
  void GetDrawnRect(Rect* out) const;
  // When visible: the dial copied so that its drawn corner lands on `pos`,
  // then the needles (2, 1, 0 for the tachometer, else 0) unless the face
  // is digital.
  void DrawAt(uint8_t active, const Point* pos);

  // The angle (0..359) at which a value stands on the scale; a value outside
  // the range stands at its end, and an empty range at the start angle.
  int32_t AngleOf(double value) const;
  // Degrees the scale sweeps (0..2^32: angles are any i32).
  int64_t Sweep() const;
  // The scale passes through angle `a` (0, 90, 180 or 270).
  bool OnScale(int32_t a) const;
  // The label of a major tick at value v: the number (in thousands when
  // `thousands`), or with a letter set the letter standing for v (empty
  // where the set has a blank or none).
  String LabelOf(int64_t v) const;
  bool HasSurface() const { return static_cast<bool>(dial_surface); }

  SurfaceHandle dial_surface;
  GraphicsPort dial_port;
  int32_t sweep_mode = 0;  // (start < end ? 2 : 0) + (reverse ? 1 : 0)
  GaugeStyle style;

  // Logical colours of the parts, from the colour set.
  struct Colours {
    int32_t face_outline, face_fill, inner_face, needle_fill, needle_outline;
    int32_t minor_tick, major_tick, text, text_background, digital_text;
  } colours = {};

  int32_t hub_radius = 0;
  int32_t radius = 0;
  int32_t ring93 = 0;
  int32_t ring83 = 0;
  int32_t major_inner = 0;
  int32_t label_radius = 0;
  int32_t caption_radius = 0;
  float needle_value[kNeedles] = {};
  uint8_t needle_valid[kNeedles] = {};
  int16_t drawn_x = 0, drawn_y = 0;  // top-left of the area the dial covers
  int16_t centre_x = 0, centre_y = 0;
  int16_t dial_width = 0, dial_height = 0;
  int16_t screen_x = 0, screen_y = 0;  // where it was last drawn
  int16_t caption_x = 0, caption_y = 0;
  int16_t caption_block_width = 0, caption_block_height = 0;
  int16_t line_height = 0;  // of the caption block's lines
  uint8_t thousands = 0;

 private:
  void ChooseColours();
  void LayOutGeometry();
  void LayOutCaption();
  // Outer radius of the tick and band ring.
  int32_t OuterRadius() const { return style.full_dial ? ring93 : radius; }
  void DrawFace();
  void DrawScale();
  void DrawCaption(uint32_t flags);
  void DrawBands();
  void DrawTicks(uint32_t flags);
  void DrawNeedle(int needle, Point centre);
};
