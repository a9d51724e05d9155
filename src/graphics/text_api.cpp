/*
 * Offers the measuring, wrapping and fitting of text by font index, with result codes in place of
 * font objects. A function first looks the index up with FontAt and answers a missing font with
 * empty outputs, except for FitFontToWidth, which hands the index back. The fitting functions step
 * through a family with SmallerFont until the text fits or a negative index ends the family. They
 * then report the font they reached, even if the text is still too large for the box.
 */
#include "graphics/text_api.h"

namespace {

// Fonts from this slot on are used as they are by `FitText`.
constexpr int32_t kFirstUnfittedFont = 27;

// The font is used without a null check, so callers must have verified the index first.
int TextWidth(int32_t font, const String& text) { return FontAt(font)->MeasureText(text).width; }

// Sets the outputs for an invalid font; a null pointer means that the caller has no such output.
void Clear(int32_t* out_font, String* out, TextSize* size, int32_t font) {
  if (out_font) *out_font = font;
  if (out) *out = String();
  if (size) *size = TextSize{};
}

}  // namespace

int32_t GetFontMetrics(const int32_t* font, uint16_t* height, uint16_t* descent, uint16_t* size_class,
                       uint16_t* halo_width) {
  const Font* f = FontAt(*font);
  *height = f ? f->height : 0;
  *descent = f ? static_cast<uint16_t>(f->descent) : 0;
  *size_class = f ? static_cast<uint16_t>(f->size_class) : 0;
  *halo_width = f ? static_cast<uint16_t>(f->halo_width) : 0;
  return f ? 0 : 1;
}

int32_t MeasureText(const int32_t* font, const String& text, TextSize* size) {
  const Font* f = FontAt(*font);
  *size = f ? f->MeasureText(text) : TextSize{};
  return f ? 0 : 1;
}

int32_t MeasureTextSpan(const int32_t* font, const String& text, int32_t first, int32_t last, TextSize* size,
                        TextSize* span, TextSize* offset) {
  const Font* f = FontAt(*font);
  if (!f) {
    *size = *span = *offset = TextSize{};
    return 1;
  }
  *size = f->MeasureText(text);
  // MeasureSpan takes the offset before the span, the reverse of this function's own parameter
  // order.
  f->MeasureSpan(text, first, last, offset, span);
  return 0;
}

int32_t WrapText(const int32_t* font, const String& text, int32_t max_width, String* out, TextSize* size) {
  const Font* f = FontAt(*font);
  if (!f) {
    Clear(nullptr, out, size, 0);
    return 1;
  }
  *out = f->WrapText(text, max_width, size);
  return 0;
}

int32_t FitWrappedText(const int32_t* font, const String& text, int32_t max_width, int32_t max_height,
                       int32_t* out_font, String* out, TextSize* size) {
  int32_t f = *font;
  if (!FontAt(f)) {
    Clear(out_font, out, size, f);
    return 1;
  }
  *out = FontAt(f)->WrapText(text, max_width, size);
  // Each step wraps the original text again, because a smaller font breaks lines in other places.
  // Only the height is tested, and the result is 0 even when the smallest font is still too high.
  while (size->height > max_height && SmallerFont(f) >= 0) {
    f = SmallerFont(f);
    *out = FontAt(f)->WrapText(text, max_width, size);
  }
  *out_font = f;
  return 0;
}

int32_t FitText(const int32_t* font, const String& text, int32_t max_width, int32_t max_height, int32_t* out_font,
                String* out, TextSize* size) {
  int32_t f = *font;
  if (!FontAt(f)) {
    Clear(out_font, out, size, f);
    return 1;
  }
  *out_font = f;
  *out = text;
  *size = FontAt(f)->MeasureText(text);
  // These fonts return the whole text on one line, even if it is wider than the box.
  if (f >= kFirstUnfittedFont) return 0;
  // One line, a smaller font while the text is at most three times too wide.
  while (size->width > max_width && size->width <= 3 * max_width && SmallerFont(f) >= 0) {
    // With a max_width of 100, a text 300 wide is tried in smaller fonts, while one 301 wide goes
    // straight to wrapping.
    f = SmallerFont(f);
    *size = FontAt(f)->MeasureText(text);
  }
  // A single line is accepted on its width alone; max_height matters only for the wrapped form.
  if (size->width <= max_width) {
    *out_font = f;
    return 0;
  }
  // Wrapped, from the given font down.
  f = *font;
  *out = FontAt(f)->WrapText(text, max_width, size);
  // Wrapping can still leave a line too wide, since a line holds at least one character, so the
  // width is tested along with the height.
  while ((size->width > max_width || size->height > max_height) && SmallerFont(f) >= 0) {
    f = SmallerFont(f);
    *out = FontAt(f)->WrapText(text, max_width, size);
  }
  *out_font = f;
  return 0;
}

int32_t FitFontToWidth(const String& text, const int32_t* font, int32_t size_class, int32_t max_width,
                       int32_t* out_font) {
  int32_t f = *font;
  if (!FontAt(f)) {
    if (out_font) *out_font = f;
    return f;
  }
  // Both loops also step past a font of exactly the wanted class. In a family with classes 10, 14
  // and 18 and 14 wanted, a start at 18 ends at 10, while a start at 10 or 14 ends at 18.
  if (FontAt(f)->size_class > size_class) {
    // Down to the first font below the wanted class, or the family's smallest.
    while (FontAt(f)->size_class >= size_class && SmallerFont(f) >= 0) f = SmallerFont(f);
  } else {
    // Up to the first font above the wanted class, or the family's largest.
    while (FontAt(f)->size_class <= size_class && LargerFont(f) >= 0) f = LargerFont(f);
  }
  while (TextWidth(f, text) > max_width && SmallerFont(f) >= 0) f = SmallerFont(f);
  // The text may still be wider than max_width here if the family has no smaller font.
  if (out_font) *out_font = f;
  return f;
}
