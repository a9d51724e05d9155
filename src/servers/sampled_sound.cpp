/*
 * Saves and loads a recorded sound through a Stream and builds a WAV header in memory. Loading
 * fills a local sound and assigns it to the caller's only at the end. Each header helper returns
 * the address behind what it wrote, so the order of the calls is the layout of the header.
 */
#include "servers/sampled_sound.h"

#include <algorithm>
#include <cstring>

Stream& operator<<(Stream& stream, const SampledSound& sound) {
  stream.WriteU32(sound.length).WriteU32(sound.rate).WriteU32(sound.bits).WriteU32(sound.channels);
  if (sound.bytes) stream.WriteBytes(sound.bytes.get(), static_cast<int32_t>(sound.length));
  return stream;
}

Stream& operator>>(Stream& stream, SampledSound& sound) {
  SampledSound read;
  stream.ReadU32(read.length).ReadU32(read.rate).ReadU32(read.bits).ReadU32(read.channels);
  read.length = std::min<uint32_t>(read.length, static_cast<uint32_t>(stream.BytesLeftToRead()));
  if (read.length > 0) {
    read.bytes = MakeRefArray<uint8_t>(read.length);
    // When the allocation fails, the caller's sound keeps its old value and the sample bytes stay
    // unread in the stream.
    if (!read.bytes) return stream;
    stream.ReadBytes(read.bytes.get(), static_cast<int32_t>(read.length));
  }
  sound = read;
  return stream;
}

namespace {

uint8_t* Put(uint8_t* at, const char* tag) {
  std::memcpy(at, tag, 4);
  return at + 4;
}

template <class T>
uint8_t* Put(uint8_t* at, T value) {
  std::memcpy(at, &value, sizeof value);
  return at + sizeof value;
}

}  // namespace

uint8_t* WriteWavHeader(uint8_t* buffer, uint32_t sample_rate, uint16_t channels, uint16_t bits,
                        uint32_t sample_count) {
  // Bytes per frame: 2 channels of 16 bits give 4, so 100 frames make 400 data bytes and a RIFF
  // size of 436.
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  const uint32_t data_bytes = sample_count * block;
  uint8_t* at = Put(buffer, "RIFF");
  at = Put<uint32_t>(at, 36 + data_bytes);
  at = Put(at, "WAVE");
  at = Put(at, "fmt ");
  at = Put<uint32_t>(at, 16);
  at = Put<uint16_t>(at, 1);  // PCM
  at = Put<uint16_t>(at, channels);
  at = Put<uint32_t>(at, sample_rate);
  at = Put<uint32_t>(at, sample_rate * block);
  at = Put<uint16_t>(at, block);
  at = Put<uint16_t>(at, bits);
  at = Put(at, "data");
  return Put<uint32_t>(at, data_bytes);
}
