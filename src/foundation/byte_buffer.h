#pragma once
// A counted copy of a byte array, and its stream form (u32 length, bytes).

#include <cstdint>

#include "foundation/ref_ptr.h"

class Stream;

struct ByteBuffer {
  ByteBuffer() = default;
  // Copies `length` bytes into a new block (empty when the heap is full).
  ByteBuffer(const uint8_t* bytes, uint32_t length);

  bool operator==(const ByteBuffer& other) const;

  uint32_t length = 0;
  RefPtr<uint8_t> bytes;
};

Stream& WriteByteBuffer(Stream& stream, const ByteBuffer& buffer);
// The stored length is cut to the bytes the stream still holds (the stream
// then underflows) and the block is zero-filled before the bytes are read,
// so a hostile length never reads or allocates past the record. When no
// block can be had the buffer is left empty and the bytes are skipped.
Stream& ReadByteBuffer(Stream& stream, ByteBuffer& buffer);
