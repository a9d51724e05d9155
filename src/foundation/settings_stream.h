#pragma once
// The in-memory stream with which a settings record travels to and from the
// settings store: an owner writes its record into one and hands it to
// `DataStorage::WriteField`, or has `DataStorage::ReadField` fill it and
// reads the record back, falling back to its defaults when `Failed()`.
//
// It grows 0 -> 256 -> 4096 bytes while written; a record that would pass
// 4096 bytes marks the stream `WriteFailed()` and is never stored.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/stream.h"

class SettingsStream : public Stream {
 public:
  static constexpr int32_t kFirstSize = 256;
  static constexpr int32_t kLargestSize = 4096;

  SettingsStream() = default;
  ~SettingsStream() override;

  // Sets the read failure and refuses: the record has no more bytes.
  bool Underflow() override;
  // Grows 0 -> 256 -> 4096; refuses from 4096 on.
  bool Overflow() override;

  // A size not above the current one only shortens the stream; a larger one
  // moves the bytes into a new block of n bytes.
  void Resize(int32_t n);
  // The stored bytes of a record, ready to be read from position 0.
  void SetContents(const uint8_t* bytes, int32_t n);

  // A read ran past the stored bytes.
  bool Failed() const { return failed_ != 0; }
  // The record written so far.
  const uint8_t* Bytes() const { return Data(); }
  int32_t ByteCount() const { return WritePosition(); }

  // A nested record: i16 count, then the bytes. A count beyond the bytes the
  // outer stream still holds is cut to them (and the outer stream underflows).
  friend Stream& operator>>(Stream& stream, SettingsStream& nested);

 private:
  void Empty();

  RefPtr<uint8_t> storage_;
  uint8_t failed_ = 0;
};
