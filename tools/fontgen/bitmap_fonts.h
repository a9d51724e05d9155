#pragma once
// The bitmap fonts of the font table: one source file of glyph data per font
// and the table that names them.

#include <string>

#include "hand_glyphs.h"
#include "rasteriser.h"

namespace fontgen {

bool WriteBitmapFonts(Rasteriser& rasteriser, const HandGlyphs& hand, const std::string& folder);

}  // namespace fontgen
