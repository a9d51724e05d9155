/*
 * Loads a port's colour registers from tables of slot and colour pairs, in table order. The flat
 * set replaces four of the standard registers on the same port, so its user must put the standard
 * shadow set back before other widgets draw.
 */
#include "widgets/standard_colours.h"

#include <cstddef>

namespace {

struct SlotColour {
  int32_t slot;
  int32_t logical_colour;
};

// In this order; the pen (0) and registers 16 and 17 are left as they are.
constexpr SlotColour kStandardColours[] = {
    {7, 1}, {6, 2},  {9, 3},  {8, 4},   {5, 6},   {11, 10}, {10, 9},  {1, 7},
    {2, 5}, {3, 15}, {4, 16}, {12, 13}, {13, 14}, {14, 17}, {15, 18},
};

constexpr SlotColour kFlatShadowColours[] = {{3, 19}, {4, 0}, {14, 20}, {15, 21}};
// Has to repeat what `kStandardColours` gives these four registers, or going back from the flat
// set would change the look.
constexpr SlotColour kStandardShadowColours[] = {{3, 15}, {4, 16}, {14, 17}, {15, 18}};

template <size_t n>
void SetColours(GraphicsPort& port, const SlotColour (&colours)[n]) {
  for (const SlotColour& entry : colours) port.SetColour(entry.slot, entry.logical_colour);
}

}  // namespace

void SetStandardColours(GraphicsPort& port) {
  SetColours(port, kStandardColours);
  port.SetImageList(0);
}

void UseFlatShadowColours(GraphicsPort& port) { SetColours(port, kFlatShadowColours); }

void UseStandardShadowColours(GraphicsPort& port) { SetColours(port, kStandardShadowColours); }
