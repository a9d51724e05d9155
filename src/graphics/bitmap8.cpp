/*
 * Manages the size and shared block of a byte-per-pixel image, dropping the block when either
 * dimension is 0.
 */
#include "graphics/bitmap8.h"

#include "graphics/geometry.h"

Bitmap8::Bitmap8(uint32_t size, RefPtr<uint8_t> pixels)
    : pixels_(std::move(pixels)), width_(SizeWidth(size)), height_(SizeHeight(size)) {}

Bitmap8::Bitmap8(uint32_t size, const uint8_t* builtin_pixels)
    : Bitmap8(size, RefPtr<uint8_t>(const_cast<uint8_t*>(builtin_pixels))) {}

void Bitmap8::InitEmpty() {
  pixels_ = nullptr;
  width_ = 0;
  height_ = 0;
}

void Bitmap8::Resize(uint32_t size) {
  width_ = SizeWidth(size);
  height_ = SizeHeight(size);
  if (width_ && height_) {
    // The cast keeps the product unsigned; 65535 x 65535 would overflow a 32-bit int.
    pixels_ = MakeRefArray<uint8_t>(static_cast<uint32_t>(width_) * height_);
  } else {
    pixels_ = nullptr;
  }
}

uint32_t Bitmap8::GetSize() const { return PackSize(width_, height_); }
