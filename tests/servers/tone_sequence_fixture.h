#pragma once
// Tone sequences for tests, written in the tone notation of
// servers/tone_notation.h ("L T683/256 R256 S683-256/0 E(0,1024,0,1024,0) J2").

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ref_ptr.h"
#include "foundation/stream.h"
#include "servers/tone_sequence.h"

namespace tone_test {

using Bytes = std::vector<uint8_t>;

// A stream over a vector that grows as it is written (longer lists than a
// settings record holds).
class ByteStream : public Stream {
 public:
  explicit ByteStream(Bytes bytes = {});
  bool Underflow() override { return false; }
  bool Overflow() override;
  Bytes Written() const { return Bytes(bytes_.begin(), bytes_.begin() + WritePosition()); }

 private:
  Bytes bytes_;
};

// The steps of the text; a step the parser does not know fails the test.
RefPtr<ToneSequence> Parse(const std::string& notation);

// The stored form of a sequence.
Bytes Stored(const RefPtr<ToneSequence>& sequence);

// ReadToneSequence over the bytes: its result and the sequence as notation
// ("(null)" when it gave none).
struct ReadBack {
  int32_t result;
  std::string notation;
};
ReadBack Read(const Bytes& bytes);

}  // namespace tone_test
