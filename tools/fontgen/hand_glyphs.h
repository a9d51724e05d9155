#pragma once
// The hand-drawn 5-pixel glyphs (small_font.txt).

#include <cstdint>
#include <map>
#include <string>

#include "ink_bitmap.h"

namespace fontgen {

struct HandGlyphs {
  std::map<uint8_t, InkBitmap> regular;
  std::map<uint8_t, InkBitmap> narrow;  // three-column forms of the wide glyphs
};

// Reads the glyph file; exits with a message on a malformed glyph. Glyphs
// stand on the baseline (top 5), start at the pen position and advance by
// their width.
HandGlyphs ReadHandGlyphs(const std::string& path);

}  // namespace fontgen
