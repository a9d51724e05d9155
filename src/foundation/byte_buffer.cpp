/*
 * Copies byte blocks into counted storage, compares them and moves them through a stream.
 * Construction and reading set the length only once a block is held, so that a length above 0 goes
 * with bytes that can be dereferenced, while an empty buffer may hold no block.
 */
#include "foundation/byte_buffer.h"

#include <algorithm>
#include <cstring>

#include "foundation/stream.h"

ByteBuffer::ByteBuffer(const uint8_t* source, uint32_t count) {
  if (count == 0) return;
  bytes = MakeRefArray<uint8_t>(count);
  if (!bytes) return;
  std::memcpy(bytes.get(), source, count);
  length = count;
}

bool ByteBuffer::operator==(const ByteBuffer& other) const {
  if (length != other.length) return false;
  return length == 0 || std::memcmp(bytes.get(), other.bytes.get(), length) == 0;
}

Stream& WriteByteBuffer(Stream& stream, const ByteBuffer& buffer) {
  stream.WriteU32(buffer.length);
  if (buffer.length > 0) stream.WriteBytes(buffer.bytes.get(), static_cast<int32_t>(buffer.length));
  return stream;
}

Stream& ReadByteBuffer(Stream& stream, ByteBuffer& buffer) {
  uint32_t announced = 0;
  int32_t before = stream.ReadPosition();
  stream.ReadU32(announced);
  // An unmoved position is taken as no length read, and the buffer then keeps its old contents.
  if (stream.ReadPosition() == before) return stream;
  uint32_t count = std::min<uint32_t>(announced, static_cast<uint32_t>(stream.BytesLeftToRead()));
  buffer = ByteBuffer();
  if (count > 0) {
    RefPtr<uint8_t> block = MakeRefArray<uint8_t>(count);
    if (block) {
      std::memset(block.get(), 0, count);
      stream.ReadBytes(block.get(), static_cast<int32_t>(count));
      buffer.bytes = std::move(block);
      buffer.length = count;
    } else {
      // Reading in pieces moves past the bytes without the heap; 600 bytes take steps of 256, 256
      // and 88.
      uint8_t skipped[256];
      for (uint32_t left = count; left > 0;) {
        uint32_t step = std::min<uint32_t>(left, sizeof(skipped));
        stream.ReadBytes(skipped, static_cast<int32_t>(step));
        left -= step;
      }
    }
  }
  if (count < announced) stream.Underflow();
  return stream;
}
