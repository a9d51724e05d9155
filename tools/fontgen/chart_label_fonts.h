#pragma once
// The chart-label fonts: fixed cells of 4-bit pixels.

#include <string>

#include "hand_glyphs.h"
#include "rasteriser.h"

namespace fontgen {

bool WriteChartLabelFonts(Rasteriser& rasteriser, const HandGlyphs& hand, const std::string& folder);

}  // namespace fontgen
