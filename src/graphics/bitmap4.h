#pragma once
// An image of 4 bits per pixel, two pixels a byte, exactly the layout of the
// panel's frame: rows of `stride` = (width + 1) / 2 bytes, the even pixel in
// the high nibble (graphics/nibble.h). A row of odd width leaves the low
// nibble of its last byte unused. Copies share the pixel block.

#include <cstddef>
#include <cstdint>

#include "foundation/ref_ptr.h"

// Where pixel (x, y) lives: byte index in the block and the nibble's shift.
struct NibbleLocation {
  uint32_t byte;
  uint8_t shift;  // 4 for the high nibble (even x), 0 for the low one
};

class Bitmap4 {
 public:
  Bitmap4() = default;
  // A new block of stride x height bytes (contents undefined).
  explicit Bitmap4(uint32_t size);
  // Wraps an existing block (a surface's buffer, the shared screen buffer, the
  // window's frame), which must hold stride x height bytes.
  Bitmap4(uint32_t size, RefPtr<uint8_t> block);

  // Stores the size; a new block when width and height are both above 0, else
  // no block. No block either when the heap is out.
  void Resize(uint32_t size);
  // Puts another block under the same size (the frame buffer of the window).
  void ReplaceBlock(RefPtr<uint8_t> block) { pixels_ = std::move(block); }

  uint32_t GetSize() const;
  uint16_t width() const { return width_; }
  uint16_t height() const { return height_; }
  uint32_t stride() const { return stride_; }
  uint32_t even_width() const { return even_width_; }
  uint8_t* pixels() const { return pixels_.get(); }
  uint8_t* end_of_pixels() const { return pixels_.get() + static_cast<size_t>(stride_) * height_; }
  const RefPtr<uint8_t>& block() const { return pixels_; }
  uint8_t* Row(int y) const { return pixels_.get() + static_cast<size_t>(stride_) * y; }

  NibbleLocation Locate(int x, int y) const;
  // Unchecked access to one pixel; callers keep (x, y) inside the bitmap.
  uint8_t PixelAt(int x, int y) const;
  void SetPixelAt(int x, int y, uint8_t grey);
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

 private:
  void SetSize(uint32_t size);

  RefPtr<uint8_t> pixels_;
  uint16_t width_ = 0;
  uint16_t height_ = 0;
  uint32_t stride_ = 0;
  uint32_t even_width_ = 0;
};
