#pragma once
// An image of one byte per pixel (a palette index or a logical colour, by
// use), rows top to bottom without padding. Copies share the pixel block;
// built-in images point at constant data, which is never counted or freed.

#include <cstdint>

#include "foundation/ref_ptr.h"

class Bitmap8 {
 public:
  Bitmap8() = default;
  // Shares `pixels`, which holds width x height bytes (size packed w | h << 16).
  Bitmap8(uint32_t size, RefPtr<uint8_t> pixels);
  // Wraps constant built-in pixels.
  Bitmap8(uint32_t size, const uint8_t* builtin_pixels);

  // No block, size 0 x 0.
  void InitEmpty();
  // Stores the size; a new block of width x height bytes (contents undefined)
  // when both are above 0, else no block. No block either when the heap is out.
  void Resize(uint32_t size);

  uint32_t GetSize() const;
  uint16_t width() const { return width_; }
  uint16_t height() const { return height_; }
  uint8_t* pixels() const { return pixels_.get(); }
  const RefPtr<uint8_t>& block() const { return pixels_; }

 private:
  RefPtr<uint8_t> pixels_;
  uint16_t width_ = 0;
  uint16_t height_ = 0;
};
