#pragma once
// Binary streams: settings, layout records and data records are written and
// read as little-endian values through a `Stream`. A stream has separate read
// and write positions over one buffer; what happens when a read runs out of
// bytes or a write out of room is decided by the concrete class.
//
// A read past the end leaves the target unchanged and the position where it
// was. A write that finds no room even after `Overflow` marks the stream
// failed; a failed stream ignores every further write, so it never holds a
// mixture of old and new bytes, and the settings store refuses to keep it.

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Values are copied as they lie in memory, which is the stored byte order.
static_assert(std::endian::native == std::endian::little);

class StreamBase {
 public:
  virtual ~StreamBase() = default;
};

class Stream : public StreamBase {
 public:
  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  // A read found too few bytes: true when the buffer now holds more.
  virtual bool Underflow() = 0;
  // A write found no room: true when the buffer was enlarged.
  virtual bool Overflow() = 0;

  // Reads from or writes into an outside buffer of `size` bytes; both
  // positions 0 and the write failure cleared. Returns 0.
  int SetBuffer(uint8_t* data, int32_t size);
  // Uses a new buffer of `size` bytes; the positions are reset only when the
  // stream had no size before.
  void ReplaceBuffer(uint8_t* data, int32_t size);

  Stream& ReadU8(uint8_t& value) { return ReadValue(value); }
  Stream& ReadI8(int8_t& value) { return ReadValue(value); }
  // One byte; any value but 0 is true.
  Stream& ReadBool(bool& value);
  Stream& ReadU16(uint16_t& value) { return ReadValue(value); }
  Stream& ReadI16(int16_t& value) { return ReadValue(value); }
  Stream& ReadU32(uint32_t& value) { return ReadValue(value); }
  Stream& ReadI32(int32_t& value) { return ReadValue(value); }
  Stream& ReadF32(float& value) { return ReadValue(value); }
  Stream& ReadF64(double& value) { return ReadValue(value); }
  // Up to n bytes; bytes the stream cannot supply keep what dst held.
  Stream& ReadBytes(void* dst, int32_t n);

  Stream& WriteU8(uint8_t value) { return WriteValue(value); }
  Stream& WriteI8(int8_t value) { return WriteValue(value); }
  // One byte, 0 or 1.
  Stream& WriteBool(bool value) { return WriteValue(static_cast<uint8_t>(value ? 1 : 0)); }
  Stream& WriteU16(uint16_t value) { return WriteValue(value); }
  Stream& WriteI16(int16_t value) { return WriteValue(value); }
  Stream& WriteU32(uint32_t value) { return WriteValue(value); }
  Stream& WriteI32(int32_t value) { return WriteValue(value); }
  Stream& WriteF32(float value) { return WriteValue(value); }
  Stream& WriteF64(double value) { return WriteValue(value); }
  // The unit's long double is an 8-byte IEEE double as well.
  Stream& WriteLongDouble(long double value) { return WriteValue(static_cast<double>(value)); }
  Stream& WriteBytes(const void* src, int32_t n);

  int32_t ReadPosition() const { return read_position_; }
  int32_t WritePosition() const { return write_position_; }
  int32_t Size() const { return size_; }
  // Bytes between the read position and the end of the buffer.
  int32_t BytesLeftToRead() const { return size_ > read_position_ ? size_ - read_position_ : 0; }
  const uint8_t* Data() const { return data_; }
  // A write found no room; further writes are ignored.
  bool WriteFailed() const { return write_failed_; }

 protected:
  uint8_t* MutableData() { return data_; }
  void SetWritePosition(int32_t position) { write_position_ = position; }
  void SetSize(int32_t size) { size_ = size; }

 private:
  template <class T>
  Stream& ReadValue(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (!HasBytesToRead(sizeof(T))) return *this;
    std::memcpy(&value, data_ + read_position_, sizeof(T));
    read_position_ += sizeof(T);
    return *this;
  }
  template <class T>
  Stream& WriteValue(const T& value) {
    return WriteBytes(&value, sizeof(T));
  }
  // True when k bytes can be read at the read position (after Underflow).
  bool HasBytesToRead(int32_t k);
  // True when k bytes fit at the write position (after Overflow).
  bool MakeRoom(int32_t k);

  int32_t read_position_ = 0;
  int32_t write_position_ = 0;
  int32_t size_ = 0;
  uint8_t* data_ = nullptr;
  bool write_failed_ = false;
};

// A u16 read into a wider variable or enumeration, sign-extended: the bytes
// FE FF give -2. The variable keeps its value when the stream runs out.
template <class T>
Stream& ReadEnum16(Stream& stream, T& value) {
  int16_t raw = 0;
  int32_t before = stream.ReadPosition();
  stream.ReadI16(raw);
  if (stream.ReadPosition() != before) value = static_cast<T>(raw);
  return stream;
}

// The low 16 bits of a wider variable or enumeration.
template <class T>
Stream& WriteEnum16(Stream& stream, T value) {
  return stream.WriteU16(static_cast<uint16_t>(static_cast<int32_t>(value)));
}
