#pragma once
// A recorded sound for direct playback, and the header of a WAV file.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/stream.h"

struct SampledSound {
  RefPtr<uint8_t> bytes;
  uint32_t length = 0;  // bytes
  uint32_t rate = 0;    // frames per second
  uint32_t bits = 0;    // per sample
  uint32_t channels = 0;
};

// Stream form: u32 length, rate, bits, channels, then the bytes. A length
// beyond the bytes the stream still holds is cut to them.
Stream& operator<<(Stream& stream, const SampledSound& sound);
Stream& operator>>(Stream& stream, SampledSound& sound);

constexpr uint32_t kWavHeaderBytes = 44;

// Writes the canonical 44-byte RIFF/WAVE header of PCM data of
// `sample_count` frames into `buffer`; returns the byte behind it.
uint8_t* WriteWavHeader(uint8_t* buffer, uint32_t sample_rate, uint16_t channels, uint16_t bits,
                        uint32_t sample_count);
