// Text turned by whole degrees. The placing flags move the origin in the
// text's own frame, as they move upright text on the screen. Glyph positions
// advance along the turned baseline in fixed point with 6 fractional bits;
// each glyph image is turned about its cell's corner and written column by
// column, every target pixel taking the image pixel it falls on, cut to the
// clip rectangle. Fonts with a turned glyph set use it near the diagonals, so
// that only a small turn of a well-drawn 45-degree glyph remains.

#include <algorithm>
#include <cstdint>

#include "foundation/trigonometry.h"
#include "graphics/font.h"
#include "graphics/text_draw.h"

namespace {

constexpr uint8_t kLineFeed = 10;
constexpr int kFraction = 6;  // bits after the point of pen positions
constexpr int64_t kOne = 1 << kFraction;

// Angle into -180..180.
int32_t Normalise(int32_t degrees) {
  degrees %= 360;
  if (degrees > 180) degrees -= 360;
  if (degrees < -180) degrees += 360;
  return degrees;
}

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

struct TurnedImage {
  const uint8_t* bits;
  int left;   // image corner from the anchor, in the image's own frame
  int top;
  int width;
  int rows;
  int pitch;
};

// An image turned by an angle (cos and sin in 16.16) about an anchor in
// 26.6 screen coordinates: a target pixel takes the image pixel its centre
// falls on.
void DrawTurnedImage(DrawingContext& context, int64_t anchor_x, int64_t anchor_y, const TurnedImage& image,
                     int32_t cos_a, int32_t sin_a, uint8_t colour) {
  // Bounding box of the turned image, from its four corners.
  int64_t min_x = INT64_MAX;
  int64_t min_y = INT64_MAX;
  int64_t max_x = INT64_MIN;
  int64_t max_y = INT64_MIN;
  for (int corner = 0; corner < 4; ++corner) {
    int64_t a = static_cast<int64_t>(image.left + ((corner & 1) ? image.width : 0)) << kFraction;
    int64_t b = static_cast<int64_t>(image.top + ((corner & 2) ? image.rows : 0)) << kFraction;
    int64_t x = anchor_x + ((a * cos_a - b * sin_a) >> 16);
    int64_t y = anchor_y + ((a * sin_a + b * cos_a) >> 16);
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
    min_y = std::min(min_y, y);
    max_y = std::max(max_y, y);
  }
  const Rect& clip = context.clip();
  int x1 = static_cast<int>(std::max<int64_t>(FloorDiv(min_x, kOne) - 1, clip.x1));
  int x2 = static_cast<int>(std::min<int64_t>(FloorDiv(max_x, kOne) + 1, clip.x2));
  int y1 = static_cast<int>(std::max<int64_t>(FloorDiv(min_y, kOne) - 1, clip.y1));
  int y2 = static_cast<int>(std::min<int64_t>(FloorDiv(max_y, kOne) + 1, clip.y2));
  const int bytes_per_row = image.pitch / 8;
  for (int x = x1; x <= x2; ++x) {
    int64_t dx = (static_cast<int64_t>(x) << kFraction) + kOne / 2 - anchor_x;
    for (int y = y1; y <= y2; ++y) {
      int64_t dy = (static_cast<int64_t>(y) << kFraction) + kOne / 2 - anchor_y;
      // Back into the image's frame: turned by minus the angle.
      int64_t a = (dx * cos_a + dy * sin_a) >> 16;
      int64_t b = (dy * cos_a - dx * sin_a) >> 16;
      int64_t i = FloorDiv(a, kOne) - image.left;
      int64_t j = FloorDiv(b, kOne) - image.top;
      if (i < 0 || j < 0 || i >= image.width || j >= image.rows) continue;
      if (image.bits[j * bytes_per_row + (i >> 3)] & (0x80 >> (i & 7))) context.PutPixel(x, y, colour);
    }
  }
}

TurnedImage UprightImage(const Glyph& g, int halo_width, bool halo) {
  const int bytes_per_row = g.pitch / 8;
  return TurnedImage{halo ? g.image + g.rows * bytes_per_row : g.image,
                     -halo_width,
                     halo ? g.top - halo_width : g.top,
                     g.width + 2 * halo_width,
                     halo ? g.rows + 2 * halo_width : g.rows,
                     g.pitch};
}

TurnedImage DiagonalImage(const Glyph& g, int halo_width, bool halo) {
  const int bytes_per_row = g.TurnedPitch() / 8;
  return TurnedImage{halo ? g.turned_image + g.turned_rows * bytes_per_row : g.turned_image,
                     g.turned_left,
                     halo ? g.turned_top - halo_width : g.turned_top,
                     g.turned_width,
                     halo ? g.turned_rows + 2 * halo_width : g.turned_rows,
                     g.TurnedPitch()};
}

}  // namespace

void DrawTextRotated(DrawingContext& context, int x, int y, const String& text, uint32_t flags, int32_t angle,
                     uint8_t colour) {
  const Font* font = context.state().font;
  if (text.IsEmpty() || !font) return;
  colour = TextPassColour(context, flags, colour);
  if (colour == kGreyLeave) return;
  const bool halo = flags & kTextHalo;
  // Screen rows grow downwards: a counter-clockwise turn is a negative angle there.
  const int32_t turn = Normalise(-angle);
  const bool diagonal = font->HasTurnedGlyphs() && ((turn + 382) / 45) % 2 == 1;
  const int spacing = diagonal ? font->TurnedSpacing() : font->spacing;
  // The turned glyphs are drawn rising at 45 degrees; what remains is this turn.
  const int32_t image_turn = diagonal ? turn + 45 : turn;
  const int32_t cos_t = IntCosDeg(turn);
  const int32_t sin_t = IntSinDeg(turn);
  const int32_t cos_i = IntCosDeg(image_turn);
  const int32_t sin_i = IntSinDeg(image_turn);
  // The placing flags move the origin along and across the turned baseline.
  int along = 0;
  int across = 0;
  PlaceTextByFlags(*font, flags, font->MeasureText(text), &along, &across);
  const int64_t along_fixed = static_cast<int64_t>(along) << kFraction;
  const int64_t across_fixed = static_cast<int64_t>(across) << kFraction;
  int64_t line_x = (static_cast<int64_t>(x) << kFraction) + ((along_fixed * cos_t - across_fixed * sin_t) >> 16);
  int64_t line_y = (static_cast<int64_t>(y) << kFraction) + ((along_fixed * sin_t + across_fixed * cos_t) >> 16);
  int64_t pen_x = line_x;
  int64_t pen_y = line_y;
  for (int i = 0; i < text.Length(); ++i) {
    FontChar c = text.Chars()[i];
    if (c.code == kLineFeed) {
      // The next line starts one line pitch further along the turned "down".
      int64_t pitch = static_cast<int64_t>(font->LinePitch()) << kFraction;
      line_x -= (pitch * sin_t) >> 16;
      line_y += (pitch * cos_t) >> 16;
      pen_x = line_x;
      pen_y = line_y;
      continue;
    }
    const Glyph& g = font->GlyphOf(c);
    if (g.width < 0) continue;
    bool use_turned = diagonal && g.turned_image;
    if (use_turned || g.image) {
      TurnedImage image = use_turned ? DiagonalImage(g, font->halo_width, halo) : UprightImage(g, font->halo_width, halo);
      if (use_turned) {
        DrawTurnedImage(context, pen_x, pen_y, image, cos_i, sin_i, colour);
      } else {
        DrawTurnedImage(context, pen_x, pen_y, image, cos_t, sin_t, colour);
      }
    }
    int64_t advance = static_cast<int64_t>(g.width + spacing) << kFraction;
    pen_x += (advance * cos_t) >> 16;
    pen_y += (advance * sin_t) >> 16;
  }
}
