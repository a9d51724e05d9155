#pragma once
// The start contents of the grey map (palette index -> grey 0..15) and of the
// four colour schemes (logical colour 0..99 -> palette index).

#include <cstdint>

constexpr int kPaletteSize = 256;
constexpr int kLogicalColours = 100;
constexpr int kColourSchemes = 4;
constexpr int kUserScheme = 3;

// Palette index of the transparent colour (logical colour 0 in every scheme).
constexpr uint8_t kTransparentPalette = 255;

// Logical colours with a fixed role.
enum LogicalColour : int {
  kColourTransparent = 0,
  kColourDefaultFill = 6,
  kColourDefaultText = 7,
  kColourCalloutFill = 11,
  kColourCalloutText = 12,
};

void FillInitialGreyMap(uint8_t (&grey_map)[kPaletteSize]);
void FillInitialSchemes(uint8_t (&schemes)[kColourSchemes][kLogicalColours]);
