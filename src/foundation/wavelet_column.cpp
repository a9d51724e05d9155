#include "foundation/wavelet.h"

#include <algorithm>
#include <vector>

#include "foundation/stream.h"

namespace {

// Coefficients of a column, from the codes that follow the quantiser.
void ReadCoefficients(Stream* stream, uint32_t code_bytes, uint32_t quantiser, int32_t* coefficients, uint32_t count) {
  uint32_t next = 0;
  uint32_t read = 0;
  for (; read < code_bytes && next < count; ++read) {
    uint8_t code = 64;  // a byte the stream cannot deliver counts as a zero coefficient
    stream->ReadU8(code);
    if (code & 0x80) {
      uint32_t run = std::min<uint32_t>((code & 0x7F) + 1u, count - next);
      next += run;  // the coefficients start at 0
    } else {
      // Wraps like the unit's 32-bit multiply when a corrupt quantiser is huge.
      coefficients[next++] = static_cast<int32_t>((static_cast<int64_t>(code) - 64) * quantiser);
    }
  }
  for (; read < code_bytes; ++read) {
    uint8_t discarded = 0;
    stream->ReadU8(discarded);
  }
}

uint8_t CoefficientToByte(int32_t value) {
  int32_t level = value >> 8;
  if (level < 8) return 0;
  if (level >= 256) return 255;
  return static_cast<uint8_t>(level);
}

}  // namespace

RefPtr<uint8_t> DecodeWaveletColumn(RefPtr<uint8_t>* out, Stream* stream, uint32_t byte_count, uint32_t sample_count) {
  *out = nullptr;
  // A column the heap cannot hold is still read to its end, so that the
  // stream stays in step, and decodes to nothing.
  RefPtr<uint8_t> bytes = MakeRefArray<uint8_t>(sample_count);
  uint32_t decoded_count = bytes ? sample_count : 0;
  uint64_t blocks = (static_cast<uint64_t>(decoded_count) + kWaveletBlock - 1) / kWaveletBlock;
  std::vector<int32_t> coefficients(blocks * kWaveletBlock, 0);
  uint32_t quantiser = 0;
  stream->ReadU32(quantiser);
  uint32_t code_bytes = byte_count > 4 ? byte_count - 4 : 0;
  ReadCoefficients(stream, code_bytes, quantiser, coefficients.data(), decoded_count);
  for (uint64_t block = 0; block < blocks; ++block) {
    WaveletTransform(coefficients.data() + block * kWaveletBlock, kWaveletBlock, false);
  }
  for (uint32_t k = 0; k < decoded_count; ++k) bytes[k] = CoefficientToByte(coefficients[k]);
  *out = bytes;
  return bytes;
}
