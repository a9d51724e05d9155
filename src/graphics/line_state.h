#pragma once
// What one line walk hands to its per-pixel routine.

#include <cstdint>

struct LineState {
  int32_t style = 0;
  // Marker orientation: 0 mostly vertical, 2 mostly horizontal, 1 diagonal
  // with dx and dy of the same sign, 3 diagonal of opposite signs.
  int32_t orientation = 0;
  bool has_last = false;  // a previous pixel was handled by a styled routine
  int32_t last_x = -1;
  int32_t last_y = -1;
  bool steep = false;        // abs(dy) > abs(dx): "across" is x, else y
  bool first_point = false;  // marker styles: the first pixel gets no marker
  int32_t marker_dx = 0;     // marker vector of styles 12 to 16
  int32_t marker_dy = 0;
  bool bounded = false;      // the walk may leave the target: check every pixel
  bool last_step_on = false; // result of the last pen-pattern step
  bool stepped = false;      // the walk took at least one pen-pattern step
  bool cap = false;
};

// The line style of the base line and of the ticks of marker styles 9, 10 and
// 11: plain, two pixels thick, wide.
inline int32_t MarkerBaseStyle(int32_t marker_style) {
  return marker_style == 9 ? 0 : (marker_style == 10 ? 1 : 8);
}
