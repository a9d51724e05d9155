#include "widgets/standard_colours.h"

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

}  // namespace

void SetStandardColours(GraphicsPort& port) {
  for (const SlotColour& entry : kStandardColours) port.SetColour(entry.slot, entry.logical_colour);
  port.SetImageList(0);
}
