#pragma once
// The texts of one shown value, as gauges and data boxes keep and copy them:
// the value, its unit and its caption, each with the size and font it was
// measured in, and how the value is to be shown.

#include <cstdint>

#include "foundation/string.h"

struct GaugeText {
  String text;
  uint16_t width = 0;   // measured by the drawing code
  uint16_t height = 0;
  uint32_t font = 0;
};

// Kinds of value text, which choose the value's font.
enum GaugeTextKind : uint32_t {
  kNumberText = 0,
  kPositionText = 2,
  kTimeText = 3,  // hours and durations
};

struct GaugeTextSet {
  GaugeText value;
  GaugeText unit;
  GaugeText caption;
  uint32_t text_kind = kNumberText;
  uint8_t value_shown = 1;  // cleared when the value is missing
  uint8_t scrolling = 0;    // a value wider than its box slides to and fro
  uint8_t missing = 0;      // the value was not valid
};
