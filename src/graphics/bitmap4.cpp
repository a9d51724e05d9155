/*
 * Keeps the size fields of a 4-bit image in step with each other: both constructors and Resize go
 * through SetSize, so the stride is ready before a block is allocated from it.
 */
#include "graphics/bitmap4.h"

#include "graphics/geometry.h"
#include "graphics/nibble.h"

Bitmap4::Bitmap4(uint32_t size) { Resize(size); }

Bitmap4::Bitmap4(uint32_t size, RefPtr<uint8_t> block) : pixels_(std::move(block)) { SetSize(size); }

void Bitmap4::SetSize(uint32_t size) {
  width_ = SizeWidth(size);
  height_ = SizeHeight(size);
  // A width of 5 gives 3 bytes a row and an even width of 6, the row pitch in nibbles.
  stride_ = (width_ + 1u) / 2u;
  even_width_ = 2 * stride_;
}

void Bitmap4::Resize(uint32_t size) {
  SetSize(size);
  if (width_ && height_) {
    pixels_ = MakeRefArray<uint8_t>(stride_ * height_);
  } else {
    pixels_ = nullptr;
  }
}

uint32_t Bitmap4::GetSize() const { return PackSize(width_, height_); }

NibbleLocation Bitmap4::Locate(int x, int y) const {
  return {static_cast<uint32_t>(stride_ * y + x / 2), static_cast<uint8_t>((x & 1) ? 0 : 4)};
}

uint8_t Bitmap4::PixelAt(int x, int y) const { return GetNibble(Row(y), static_cast<size_t>(x)); }

void Bitmap4::SetPixelAt(int x, int y, uint8_t grey) { SetNibble(Row(y), static_cast<size_t>(x), grey); }
