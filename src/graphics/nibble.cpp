/*
 * Writes the unpaired end pixels first, leaving memset whole bytes: pixels 3..8 become nibbles 3
 * and 8 plus bytes 2 and 3.
 */
#include "graphics/nibble.h"

#include <cstring>

void FillNibbleRun(uint8_t* row, int x1, int x2, uint8_t grey) {
  if (x1 & 1) {
    SetNibble(row, static_cast<size_t>(x1), grey);
    ++x1;
  }
  if (x1 > x2) return;
  if (!(x2 & 1)) {
    SetNibble(row, static_cast<size_t>(x2), grey);
    --x2;
  }
  if (x1 > x2) return;
  std::memset(row + x1 / 2, GreyPair(grey), static_cast<size_t>((x2 - x1 + 1) / 2));
}
