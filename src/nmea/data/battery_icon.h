#pragma once
// The battery symbol of the voltage gauges: a battery lying (terminal on the
// left) or standing (terminal on top), filled by its charge, 7.60 V empty and
// 12.60 V full.

#include <cstdint>

#include "graphics/geometry.h"

class GraphicsPort;

// Draws the battery in the box top_left..bottom_right (inclusive) for a
// voltage in hundredths of a volt: lying when the box is at least as wide as
// high. Below 7.60 V the body is empty; above 12.60 V it is full and the
// terminal is filled. Sets colour slots 0 and 5 (slot 5 back to the standard
// fill afterwards) and the font.
void DrawBatteryIcon(GraphicsPort& port, uint32_t centivolts, Point top_left, Point bottom_right);
