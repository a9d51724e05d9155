#pragma once
// The root of every widget: its rectangle on the screen, the port it draws
// through, its caption fitted into the box, its font and its state flags.
//
// Widgets are owned through `RefPtr<Widget>` (a window's widget array holds
// one reference) and destroyed through the virtual destructor. The window
// clips each widget to its own rectangle before calling `Draw`.
//
// Fields are public as a page and the window framework read and set them
// (`focused`, `enabled`, `visible`); the geometry, the caption and the font
// change only through `SetRect`, `SetCaption` and `SetFont`, which keep the
// sizes that go with them.

#include <cstdint>

#include "foundation/string.h"
#include "graphics/geometry.h"
#include "graphics/graphics_port.h"
#include "widgets/widget_kind.h"

// Text flags every widget text carries, and the flag of a disabled widget.
constexpr uint32_t kWidgetTextFlags = 0x800;
constexpr uint32_t kDisabledTextFlag = 0x20;

constexpr int32_t kDefaultWidgetFont = 12;

class Widget {
 public:
  // `size` packed w | h << 16; the port is copied (the copy draws on the
  // same surface with the same drawing state).
  Widget(Point pos, uint32_t size, const GraphicsPort& port);
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget() = default;

  virtual WidgetKind GetKind() const = 0;
  // Draws the widget; `active` is the window's active flag.
  virtual void Draw(uint8_t active) {}
  // Copies the four edges into `out` and returns it.
  virtual Rect* GetRect(Rect* out) const;
  // Called by `SetRect` after the edges changed.
  virtual void OnResize() {}

  // A new font: its metrics are read and a caption measured again; the
  // current font again changes nothing.
  void SetFont(int32_t new_font);
  // Fits the text into the box (possibly wrapped, possibly in a smaller
  // font, which the widget then takes) and keeps the fitted text.
  void SetCaption(const String& text);
  void SetRect(Point top_left, Point bottom_right);

  // 0x800, with 0x20 when disabled.
  uint32_t TextFlags() const { return kWidgetTextFlags | (enabled ? 0 : kDisabledTextFlag); }

  int16_t x1, y1, x2, y2;  // inclusive screen edges
  uint16_t width, height;
  GraphicsPort port;
  String caption;
  int32_t font = -1;
  int16_t body_height = 0;  // height of the font's glyph body
  int16_t top_gap = 0;      // rows of the font above the glyph body
  // Size of the fitted caption, the height less `top_gap`. Signed: an empty
  // text measures minus one spacing, and must not turn into a wide caption.
  int16_t text_width = 0;
  int16_t text_height = 0;
  uint8_t enabled = 1;    // a disabled widget draws its text shadowed; the window ignores ENT on it
  uint8_t visible = 1;    // an invisible widget draws nothing and never takes the focus
  uint8_t focusable = 0;  // the window may move the focus onto it
  uint8_t keyed = 0;      // the window hands it arrow keys and edit-mode requests
  uint8_t framed = 0;     // a button: the caption sits inside a 2-pixel frame

 protected:
  // Narrows the box the caption is fitted into (keyed controls).
  virtual void LimitCaptionBox(int32_t* max_width, int32_t* max_height) const {}

 private:
  void ReadFontMetrics();
  void MeasureCaption();
};

// Draws a widget as its window does: clipped to its own rectangle.
void DrawClipped(Widget& widget, uint8_t active);
