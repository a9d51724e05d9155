/*
 * Moves bytes between callers and one buffer that the stream does not own. When a typed read or a
 * write does not fit, the concrete class gets one chance to help through Underflow or Overflow,
 * and the bounds are then checked again whatever it answered. Values and writes are therefore
 * transferred whole or not at all, while ReadBytes may deliver a part.
 */
#include "foundation/stream.h"

#include <algorithm>

int Stream::SetBuffer(uint8_t* data, int32_t size) {
  data_ = data;
  size_ = std::max<int32_t>(size, 0);
  read_position_ = 0;
  write_position_ = 0;
  write_failed_ = false;
  return 0;
}

void Stream::ReplaceBuffer(uint8_t* data, int32_t size) {
  if (size_ == 0) {
    read_position_ = 0;
    write_position_ = 0;
  }
  data_ = data;
  size_ = std::max<int32_t>(size, 0);
}

Stream& Stream::ReadBool(bool& value) {
  uint8_t byte = value ? 1 : 0;
  int32_t before = read_position_;
  ReadU8(byte);
  // An unmoved position is the only sign that the read failed.
  if (read_position_ != before) value = byte != 0;
  return *this;
}

Stream& Stream::ReadBytes(void* dst, int32_t n) {
  auto* out = static_cast<uint8_t*>(dst);
  while (n > 0) {
    if (read_position_ >= size_ && !Underflow()) break;
    int32_t available = std::min(n, size_ - read_position_);
    // Ends the loop when Underflow reports success but supplied no bytes.
    if (available <= 0) break;
    std::memcpy(out, data_ + read_position_, available);
    read_position_ += available;
    out += available;
    n -= available;
  }
  return *this;
}

Stream& Stream::WriteBytes(const void* src, int32_t n) {
  if (n <= 0 || !MakeRoom(n)) return *this;
  std::memcpy(data_ + write_position_, src, n);
  write_position_ += n;
  return *this;
}

bool Stream::HasBytesToRead(int32_t k) {
  if (read_position_ + k <= size_ && data_) return true;
  return Underflow() && data_ && read_position_ + k <= size_;
}

bool Stream::MakeRoom(int32_t k) {
  if (write_failed_) return false;
  if (write_position_ + k <= size_ && data_) return true;
  if (Overflow() && data_ && write_position_ + k <= size_) return true;
  // Stays set until SetBuffer; ReplaceBuffer does not clear it.
  write_failed_ = true;
  return false;
}
