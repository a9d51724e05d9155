/*
 * Backs a Stream with a heap block: the base class works on a raw pointer, while storage_ holds
 * the reference that keeps the block alive. The base is therefore always pointed elsewhere before
 * storage_ lets the old block go. Writes that lack room grow the buffer through Overflow and
 * Resize; stored records arrive through SetContents or the nested read.
 */
#include "foundation/settings_stream.h"

#include <algorithm>
#include <cstring>

SettingsStream::~SettingsStream() {
  SetBuffer(nullptr, 0);
  storage_ = nullptr;
}

bool SettingsStream::Underflow() {
  failed_ = 1;
  return false;
}

// True does not promise room, since Resize may find the heap full; MakeRoom in the base checks the
// size again.
bool SettingsStream::Overflow() {
  if (Size() == 0) {
    Resize(kFirstSize);
    return true;
  }
  if (Size() >= kLargestSize) return false;
  Resize(kLargestSize);
  return true;
}

void SettingsStream::Resize(int32_t n) {
  n = std::clamp<int32_t>(n, 0, INT16_MAX);
  if (n <= Size()) {
    SetSize(n);
    return;
  }
  RefPtr<uint8_t> grown = MakeRefArray<uint8_t>(n);
  if (!grown) return;  // the heap is full: the size stays, the write fails
  if (Size() > 0 && Data()) std::memcpy(grown.get(), Data(), Size());
  ReplaceBuffer(grown.get(), n);
  storage_ = std::move(grown);
}

void SettingsStream::SetContents(const uint8_t* bytes, int32_t n) {
  n = std::max<int32_t>(n, 0);
  Resize(n);
  // The size stays short when the allocation failed or n passed the clamp in Resize; copying would
  // then overrun the block.
  if (Size() < n) return;
  if (n > 0) std::memcpy(MutableData(), bytes, n);
  SetWritePosition(n);
}

void SettingsStream::Empty() {
  SetBuffer(nullptr, 0);
  storage_ = nullptr;
}

Stream& operator>>(Stream& stream, SettingsStream& nested) {
  int16_t count = 0;
  stream.ReadI16(count);
  nested.failed_ = 0;
  if (count < 1) {
    nested.Empty();
    return stream;
  }
  int32_t available = std::min<int32_t>(count, stream.BytesLeftToRead());
  // Sets the size and both positions to 0, so Resize allocates afresh and copies no old bytes.
  nested.Empty();
  if (available > 0) {
    nested.Resize(available);
    if (nested.Size() < available) return stream;
    std::memset(nested.MutableData(), 0, available);
    stream.ReadBytes(nested.MutableData(), available);
  }
  nested.SetWritePosition(available);
  // A count of 100 with 60 bytes left loads 60 and reports the shortfall to the outer stream.
  if (available < count) stream.Underflow();
  return stream;
}
