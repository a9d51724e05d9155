#include "graphics/colour_schemes.h"

namespace {

// One character per logical colour 0..99: '0', '7', '8', 'F' name palette
// indices 0, 7, 8 and 15; 'T' is the transparent palette index 255.
constexpr const char* kSchemeRows[kColourSchemes] = {
    "TF078F70FF" "0F0F88F877" "870F780FF0" "70780007FF" "08000000F7"
    "07FF700FF0" "00F070F000" "00F00700F0" "F8F0807000" "0000000000",  // Normal
    "T7078FF0FF" "0F0F88T877" "870F780FF0" "7078000FFF" "08000000F7"
    "07FF700FF0" "00F070F000" "00F00700F0" "F8F0807000" "0000000000",  // High Contrast
    "TF07800F00" "F0FF88T778" "870F780FFF" "8F87FFF00F" "08000000F7"
    "07FF700FF0" "00F070F000" "00FFF7F700" "F8FF7F700F" "FFFFFF0000",  // Night Viewing
    "TF078F70FF" "0F0F88F877" "870F780FF0" "70780007FF" "08000000F7"
    "07FF700FF0" "00F070F000" "00070F0F8F" "0807000000" "0000000000",  // User
};

uint8_t PaletteOfCode(char code) {
  switch (code) {
    case 'T':
      return kTransparentPalette;
    case 'F':
      return 15;
    default:
      return static_cast<uint8_t>(code - '0');
  }
}

}  // namespace

void FillInitialGreyMap(uint8_t (&grey_map)[kPaletteSize]) {
  for (uint8_t& grey : grey_map) grey = 0;
  grey_map[7] = 11;
  grey_map[8] = 4;
  grey_map[15] = 15;
  for (int i = 0; i < 16; ++i) grey_map[16 + i] = static_cast<uint8_t>(i);
  // The marks of 4-bit images: transparent, pen and fill (see Bitmap4 blits).
  grey_map[253] = 3;
  grey_map[254] = 2;
  grey_map[255] = 1;
}

void FillInitialSchemes(uint8_t (&schemes)[kColourSchemes][kLogicalColours]) {
  for (int s = 0; s < kColourSchemes; ++s) {
    for (int c = 0; c < kLogicalColours; ++c) schemes[s][c] = PaletteOfCode(kSchemeRows[s][c]);
  }
}
