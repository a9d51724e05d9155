/*
 * Draws text in the font held by the context's drawing state, so SetFont has to come first.
 * DrawText splits a request into passes for halo, shadow and glyphs and sends each one to the
 * upright or the rotated routine; later passes paint over earlier ones, so their order matters. An
 * upright pass picks its colour from the flags, moves the text block to its place and copies the
 * glyph images cut to the clip rectangle. The selection variant paints its box first and then goes
 * through DrawText.
 */
#include "graphics/text_draw.h"

#include <algorithm>

#include "foundation/debug_trace.h"
#include "graphics/blit.h"
#include "graphics/font.h"

namespace {

constexpr uint8_t kLineFeed = 10;

// Writes the part of a glyph image at (x, y) that lies in the clip rectangle.
void BlitClippedGlyph(DrawingContext& context, int x, int y, const uint8_t* bits, int width, int rows, int pitch,
                      uint8_t colour) {
  const Rect& clip = context.clip();
  int x1 = std::max(x, static_cast<int>(clip.x1));
  int y1 = std::max(y, static_cast<int>(clip.y1));
  // Clip edges are inclusive, hence the - 1 here and the + 1 in the sizes passed on below.
  int x2 = std::min(x + width - 1, static_cast<int>(clip.x2));
  int y2 = std::min(y + rows - 1, static_cast<int>(clip.y2));
  // This must come before the offsets, which are unsigned and assume a visible part of at least
  // one pixel.
  if (x1 > x2 || y1 > y2) return;
  const Bitmap4& target = context.target();
  // The target offset counts 4-bit pixels and the source offset counts single bits. The source
  // skips what was cut off at the top and left: a glyph at x = -3 with the clip starting at 0 is
  // read from its fourth column.
  size_t target_nibble = static_cast<size_t>(y1) * target.even_width() + x1;
  size_t source_bit = static_cast<size_t>(y1 - y) * pitch + (x1 - x);
  BlitGlyph(target.pixels(), target_nibble, bits, source_bit, x2 - x1 + 1, y2 - y1 + 1, target.even_width(), pitch,
            colour);
}

void DrawShadowed(DrawingContext& context, int x, int y, const String& text, uint32_t flags, int32_t angle,
                  uint8_t colour) {
  if (angle == 0) {
    DrawTextUpright(context, x, y, text, flags, colour);
  } else {
    DrawTextRotated(context, x, y, text, flags, angle, colour);
  }
}

}  // namespace

// The flags are independent, and each one set adds its own shift to the position.
void PlaceTextByFlags(const Font& font, uint32_t flags, TextSize size, int* x, int* y) {
  const int w = size.width;
  const int h = size.height;
  if (flags & kTextCentreX) *x -= w / 2;
  if (flags & kTextCentreY) *y -= h / 2;
  // The end is inclusive: a text 10 wide with its right end at 50 starts at 41 and covers columns
  // 41 to 50.
  if (flags & kTextRightEnd) *x += 1 - w;
  if (flags & kTextBottomEnd) *y += 1 - h;
  // The block's last row ends up height - size_class - descent rows below the given y, so with
  // several lines it is the last one that stands there. For height 20, class 12, descent 3 and a
  // single line, y = 100 becomes 86 and the rows are 86 to 105.
  if (flags & kTextBaseline) *y += font.height - font.size_class - font.descent - h + 1;
  if (flags & kTextCapMiddle) *y -= (font.size_class + 2 * font.descent - font.height + h) / 2;
  if (flags & kTextCapTop) *y -= font.descent;
}

void SetFont(DrawingContext& context, int32_t index) {
  if (index < 0 || index >= kFontSlots) return;
  const Font* font = FontAt(index);
  if (!font) {
    DbgPrintf("%i", static_cast<int>(index));
    return;
  }
  context.state().font = font;
}

uint8_t TextPassColour(const DrawingContext& context, uint32_t flags, uint8_t colour) {
  // The halo flag wins over the other colour flags, and the colour argument is then ignored.
  if (flags & kTextHalo) return context.colour(kSlotHalo);
  if (flags & kTextFlagColours) {
    static constexpr int kSlots[4] = {kSlotTextFlag10, kSlotTextFlag12, kSlotTextFlag14, kSlotTextFlag15};
    // The two flags form an index: alternate colour adds 1 and shadow adds 2, so both together
    // select the last slot.
    int choice = ((flags & kTextAltColour) ? 1 : 0) | ((flags & kTextShadow) ? 2 : 0);
    return context.colour(kSlots[choice]);
  }
  return colour;
}

void DrawTextUpright(DrawingContext& context, int x, int y, const String& text, uint32_t flags, uint8_t colour) {
  const Font* font = context.state().font;
  if (text.IsEmpty() || !font) return;
  colour = TextPassColour(context, flags, colour);
  if (colour == kGreyLeave) return;
  const bool halo = flags & kTextHalo;
  const int hw = font->halo_width;
  const TextSize size = font->MeasureText(text);
  // Glyph and halo images both carry halo_width extra columns on each side, so x moves back in
  // either pass. Only halo images have extra rows above, so y moves in the halo pass alone.
  // Without this difference outline and glyphs would not line up.
  int ox = x - hw;
  int oy = halo ? y - hw : y;
  PlaceTextByFlags(*font, flags, size, &ox, &oy);
  const Rect& clip = context.clip();
  int block_bottom = oy + size.height + (halo ? 2 * hw : 0) - 1;
  // Skips the whole text when its block, margins included, lies outside the clip rectangle.
  if (ox > clip.x2 || oy > clip.y2 || ox + size.width + 2 * hw - 1 < clip.x1 || block_bottom < clip.y1) return;
  int pen = ox;
  int line_y = oy;
  for (int i = 0; i < text.Length(); ++i) {
    FontChar c = text.Chars()[i];
    if (c.code == kLineFeed) {
      pen = ox;
      line_y += font->LinePitch();
      if (line_y > clip.y2) return;
      continue;
    }
    const Glyph& g = font->GlyphOf(c);
    // A negative width means that nothing is drawn and the pen stays put, without even the
    // spacing. A glyph of width 0 or more but without an image still moves the pen.
    if (g.width < 0) continue;
    if (g.image) {
      const int bytes_per_row = g.pitch / 8;
      // The halo image is stored directly behind the glyph's own rows: with 12 rows and a pitch of
      // 16 bits it starts 24 bytes further on.
      const uint8_t* bits = halo ? g.image + g.rows * bytes_per_row : g.image;
      int rows = halo ? g.rows + 2 * hw : g.rows;
      BlitClippedGlyph(context, pen, line_y + g.top, bits, g.width + 2 * hw, rows, g.pitch, colour);
    }
    pen += g.width + font->spacing;
  }
}

void DrawText(DrawingContext& context, int x, int y, const String& text, uint32_t flags, int32_t angle) {
  const bool halo = flags & kTextHalo;
  const bool halo_shown = halo && context.colour(kSlotHalo) != kGreyLeave;
  // The halo flag has to go for the glyph passes, because TextPassColour would otherwise give them
  // the halo colour again.
  const uint32_t plain = flags & ~kTextHalo;
  if ((flags & kTextShadow) && !(flags & kTextFlagColours)) {
    if (halo_shown) {
      // Both halos are drawn before the shadow and the text, so that no outline covers a glyph.
      // The colour 0 passed here has no effect, as the halo flag selects the slot.
      DrawShadowed(context, x + 1, y + 1, text, flags, angle, 0);
      DrawShadowed(context, x, y, text, flags, angle, 0);
    }
    DrawShadowed(context, x + 1, y + 1, text, plain, angle, context.colour(kSlotShadow));
    DrawShadowed(context, x, y, text, plain, angle, context.colour(kSlotShadowText));
    return;
  }
  if (halo_shown) DrawShadowed(context, x, y, text, flags, angle, 0);
  // The text slot applies only without kTextFlagColours; with that flag the pass replaces it by
  // the slot the flags select.
  DrawShadowed(context, x, y, text, plain, angle, context.colour(kSlotText));
}

void DrawTextWithSelection(DrawingContext& context, int x, int y, const String& text, uint32_t flags, int first,
                           int last) {
  const Font* font = context.state().font;
  if (text.IsEmpty() || !font) return;
  TextSize size = font->MeasureText(text);
  TextSize offset;
  TextSize span;
  font->MeasureSpan(text, first, last, &offset, &span);
  if (flags & kTextCentreX) x -= size.width / 2;
  if (flags & kTextCentreY) y -= size.height / 2;
  uint8_t highlight = context.colour((flags & kTextAltColour) ? kSlotBoxFill13 : kSlotBoxFill11);
  int left = x + offset.width;
  int top = y + offset.height;
  // The box is painted before the text so that the glyphs stay visible on it. A span without a
  // positive width gets no box.
  if (span.width > 0) {
    for (int row = top; row < top + span.height; ++row) {
      context.DrawHLineColour(left, row, left + span.width - 1, highlight);
    }
  }
  // The centring was already applied to x and y above, so its flags are removed to keep the text
  // from moving twice.
  DrawText(context, x, y, text, flags & ~(kTextCentreX | kTextCentreY), 0);
}
