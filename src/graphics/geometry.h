#pragma once
// Points, rectangles and packed sizes as the drawing interface passes them.
// A size or a point often travels packed in one u32: x (width) in the low 16
// bits, y (height) in the high 16 bits.

#include <cstdint>

struct Point {
  int16_t x = 0;
  int16_t y = 0;
};

// Inclusive on all four sides.
struct Rect {
  int16_t x1 = 0;
  int16_t y1 = 0;
  int16_t x2 = 0;
  int16_t y2 = 0;
};

constexpr uint32_t PackSize(uint32_t width, uint32_t height) { return (width & 0xFFFF) | (height << 16); }
constexpr uint16_t SizeWidth(uint32_t size) { return static_cast<uint16_t>(size & 0xFFFF); }
constexpr uint16_t SizeHeight(uint32_t size) { return static_cast<uint16_t>(size >> 16); }
