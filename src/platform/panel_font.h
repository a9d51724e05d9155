#pragma once
// A 5 x 7 capital-letter font for the labels the shell prints on its bezel
// and menu (the firmware's own fonts belong to the graphics library).

#include <cstdint>

namespace shell {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// Row bits of a character (bit 4 is the leftmost pixel); blank for
// characters the font lacks. Lower-case letters draw as capitals.
const uint8_t* PanelGlyph(char c);

}  // namespace shell
