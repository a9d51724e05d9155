#pragma once
// The text part of the display API: font metrics, measuring, wrapping and
// fitting text to a box. Font indices come by pointer; an index outside
// 0..33 or an empty slot of the font table answers zero sizes, an empty text
// and result 1. Results are 0 otherwise.

#include <cstdint>

#include "foundation/string.h"
#include "graphics/font.h"

// Height, descent, size class and halo width of a font.
int32_t GetFontMetrics(const int32_t* font, uint16_t* height, uint16_t* descent, uint16_t* size_class,
                       uint16_t* halo_width);
// Size of a text (an empty text is minus the spacing wide).
int32_t MeasureText(const int32_t* font, const String& text, TextSize* size);
// The text's size, and for characters first..last where they start (offset)
// and the box from there to the start of the character after last (span).
int32_t MeasureTextSpan(const int32_t* font, const String& text, int32_t first, int32_t last, TextSize* size,
                        TextSize* span, TextSize* offset);
// The text with line feeds put in to keep it within max_width, and its size.
int32_t WrapText(const int32_t* font, const String& text, int32_t max_width, String* out, TextSize* size);
// Wraps in the font and, while the result is higher than max_height, in the
// next smaller fonts of its family.
int32_t FitWrappedText(const int32_t* font, const String& text, int32_t max_width, int32_t max_height,
                       int32_t* out_font, String* out, TextSize* size);
// A font and a form of the text that fit the box: the text on one line in a
// font up to three sizes smaller when that fits the width, else wrapped in
// the font or a smaller one. Fonts 27 and up are used as given.
int32_t FitText(const int32_t* font, const String& text, int32_t max_width, int32_t max_height, int32_t* out_font,
                String* out, TextSize* size);
// The font of the family nearest above (or below) the wanted size class,
// then smaller while the text is wider than max_width. Returns the index
// reached, also stored in out_font; an invalid font is returned unchanged.
int32_t FitFontToWidth(const String& text, const int32_t* font, int32_t size_class, int32_t max_width,
                       int32_t* out_font);
