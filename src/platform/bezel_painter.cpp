/*
 * Paints the panel back to front into a caller's pixel buffer: desk colour, body, screen recess,
 * labelled keys, rocker, then logo. Later shapes cover earlier ones, so the order of the calls is
 * part of the picture. Shapes and text end in Canvas::Put, which clips to the image, while the
 * desk fill writes the buffer directly. The pressed flags run parallel to the layout's key rows,
 * and they change colours and label offsets but no key shapes.
 */
#include "platform/bezel_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/panel_font.h"

namespace shell {
namespace {

constexpr uint32_t kDesk = 0xFF1B1D20;
constexpr uint32_t kBezel = 0xFF2C3036;
constexpr uint32_t kBezelEdge = 0xFF474C54;
constexpr uint32_t kRecess = 0xFF0C0D0F;
constexpr uint32_t kKey = 0xFF4B525C;
constexpr uint32_t kKeyPressed = 0xFF30353C;
constexpr uint32_t kKeyEdge = 0xFF79818C;
constexpr uint32_t kLabel = 0xFFE8ECF0;
constexpr uint32_t kLabelPressed = 0xFFB5D7FF;
constexpr uint32_t kLogo = 0xFF9FB7CF;

struct Canvas {
  uint32_t* pixels;
  int pitch, width, height;

  // The pitch counts pixels, not bytes, since it indexes a uint32_t array. Points outside the
  // image are dropped, so shapes may overhang the edges.
  void Put(int x, int y, uint32_t colour) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * pitch + x] = colour;
  }
  // A filled rectangle with corners of radius r.
  void RoundRect(const bezel::Rect& r, int radius, uint32_t colour) {
    for (int y = 0; y < r.h; ++y) {
      for (int x = 0; x < r.w; ++x) {
        // dx and dy are 0 except in the corner zones, where they grow towards the edge. With
        // radius 12 the corner pixel has dx = dy = 11, and 121 + 121 exceeds 144, so it stays
        // unpainted.
        int dx = std::max({radius - x - 1, x - (r.w - radius), 0});
        int dy = std::max({radius - y - 1, y - (r.h - radius), 0});
        if (dx * dx + dy * dy <= radius * radius) Put(r.x + x, r.y + y, colour);
      }
    }
  }
  void Triangle(int cx, int cy, int size, int dx, int dy, uint32_t colour) {
    // A triangle pointing along (dx, dy), centred on (cx, cy).
    for (int i = 0; i < size; ++i) {
      // Rows run from the base to the tip, each one pixel shorter on both sides: size 14 starts 27
      // pixels wide and ends with 1. The direction must be a unit step along one axis, as (dy, dx)
      // serves as the step across.
      int half = size - 1 - i;
      for (int j = -half; j <= half; ++j) {
        int along = i - size / 2;
        Put(cx + dx * along + dy * j, cy + dy * along + dx * j, colour);
      }
    }
  }
};

// A negative `by` shrinks the rect about the same centre: {693, 255, 95, 84} by -4 gives {697,
// 259, 87, 76}.
bezel::Rect Inflate(const bezel::Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

void PaintKey(Canvas& canvas, const bezel::KeyButton& key, bool pressed) {
  bezel::Rect outer = Inflate(key.rect, -4);
  canvas.RoundRect(outer, 12, kKeyEdge);
  // The face is 2 pixels smaller on each side, which leaves the edge colour as a rim; the radius
  // drops by the same 2 to keep the rim even.
  canvas.RoundRect(Inflate(outer, -2), 10, pressed ? kKeyPressed : kKey);
  int scale = TextWidth(key.label, 3) <= outer.w - 12 ? 3 : 2;
  int x = key.rect.x + (key.rect.w - TextWidth(key.label, scale)) / 2 + (pressed ? 1 : 0);
  int y = key.rect.y + (key.rect.h - kGlyphHeight * scale) / 2 + (pressed ? 1 : 0);
  PaintText(key.label, x, y, scale, pressed ? kLabelPressed : kLabel, canvas.pixels, canvas.pitch, canvas.width,
            canvas.height);
}

// The four arrow keys overlap: they are drawn as one rocker with an arrow in
// each direction, the pressed direction lit.
void PaintRocker(Canvas& canvas, std::span<const bezel::KeyButton> keys, const bool* pressed) {
  const bezel::KeyButton* up = nullptr;
  const bezel::KeyButton* left = nullptr;
  for (const auto& key : keys) {
    if (key.code == bezel::kKeyUp) up = &key;
    if (key.code == bezel::kKeyLeft) left = &key;
  }
  if (!up || !left) return;
  // The pad takes its corner and width from the up key and its height from the left key, so these
  // two must share their top left corner. In layout A this gives {693, 64, 191, 134}.
  bezel::Rect pad = {up->rect.x, up->rect.y, up->rect.w, left->rect.h};
  canvas.RoundRect(Inflate(pad, -2), 40, kKeyEdge);
  canvas.RoundRect(Inflate(pad, -4), 38, kKey);
  for (size_t i = 0; i < keys.size(); ++i) {
    const bezel::KeyButton& key = keys[i];
    int dx = 0, dy = 0;
    switch (key.code) {
      case bezel::kKeyUp: dy = -1; break;
      case bezel::kKeyDown: dy = 1; break;
      case bezel::kKeyLeft: dx = -1; break;
      case bezel::kKeyRight: dx = 1; break;
      // Leaves the switch and goes on with the next row, so `i` still matches `pressed`.
      default: continue;
    }
    int cx = key.rect.x + key.rect.w / 2;
    int cy = key.rect.y + key.rect.h / 2;
    canvas.Triangle(cx, cy, 14, dx, dy, pressed[i] ? kLabelPressed : kLabel);
  }
  int cx = pad.x + pad.w / 2, cy = pad.y + pad.h / 2;
  // A radius of half the side turns the square into a disc.
  canvas.RoundRect({cx - 14, cy - 14, 28, 28}, 14, kKeyPressed);
}

}  // namespace

int TextWidth(const char* text, int scale) {
  int n = static_cast<int>(std::strlen(text));
  // The gap after the last glyph is not counted, which keeps centred text centred. Empty text is
  // handled apart, as the formula would give -scale.
  return n == 0 ? 0 : n * (kGlyphWidth + 1) * scale - scale;
}

void PaintText(const char* text, int x, int y, int scale, uint32_t colour, uint32_t* pixels, int pitch, int width,
               int height) {
  Canvas canvas{pixels, pitch, width, height};
  for (const char* c = text; *c; ++c, x += (kGlyphWidth + 1) * scale) {
    const uint8_t* rows = PanelGlyph(*c);
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int col = 0; col < kGlyphWidth; ++col) {
        // Bit 0x10 is the leftmost column of a glyph row.
        if (!(rows[row] & (0x10 >> col))) continue;
        for (int sy = 0; sy < scale; ++sy) {
          for (int sx = 0; sx < scale; ++sx) canvas.Put(x + col * scale + sx, y + row * scale + sy, colour);
        }
      }
    }
  }
}

void PaintBezel(const bezel::Layout& layout, const bool* pressed, const char* logo_text, uint32_t* pixels,
                int pitch) {
  Canvas canvas{pixels, pitch, layout.width, layout.height};
  // The desk colour stays visible only outside the body's rounded corners. Pixels between the
  // width and the pitch are left alone.
  for (int y = 0; y < layout.height; ++y) std::fill_n(pixels + y * pitch, layout.width, kDesk);
  bezel::Rect body = {0, 0, layout.width, layout.height};
  canvas.RoundRect(body, 48, kBezelEdge);
  canvas.RoundRect(Inflate(body, -3), 45, kBezel);
  canvas.RoundRect(Inflate(layout.screen, 14), 10, kRecess);
  for (size_t i = 0; i < layout.keys.size(); ++i) {
    const auto& key = layout.keys[i];
    // Relies on the arrows having the lowest codes, 0 to 3; PaintRocker draws them together
    // afterwards.
    if (key.code <= bezel::kKeyRight) continue;
    PaintKey(canvas, key, pressed[i]);
  }
  PaintRocker(canvas, layout.keys, pressed);
  int scale = TextWidth(logo_text, 4) <= layout.logo.w - 8 ? 4 : 3;
  PaintText(logo_text, layout.logo.x + (layout.logo.w - TextWidth(logo_text, scale)) / 2,
            layout.logo.y + (layout.logo.h - kGlyphHeight * scale) / 2, scale, kLogo, pixels, pitch, layout.width,
            layout.height);
}

}  // namespace shell
