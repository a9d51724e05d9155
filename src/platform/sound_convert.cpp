/*
 * Resamples sound data to the device's rate and layout by picking whole input frames, without
 * interpolation.
 */
#include "platform/sound_convert.h"

#include <cstring>

#include "platform/sound_output.h"

namespace sound {
namespace {

int16_t SampleAt(const uint8_t* frame, int channel, uint16_t bits) {
  // Byte 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
  if (bits == 8) return static_cast<int16_t>((frame[channel] - 128) * 256);
  int16_t value;
  // Copied because the data may not be aligned for int16_t.
  std::memcpy(&value, frame + 2 * channel, 2);
  return value;
}

}  // namespace

void ConvertToDevice(const uint8_t* data, uint32_t bytes, uint32_t rate, uint16_t channels, uint16_t bits,
                     std::vector<int16_t>* out) {
  const uint32_t frame_bytes = FrameBytes(channels, bits);
  const uint64_t in_frames = bytes / frame_bytes;
  const uint64_t out_frames = in_frames * kDeviceRate / rate;
  out->reserve(out->size() + out_frames * kDeviceChannels);
  for (uint64_t j = 0; j < out_frames; ++j) {
    // The division rounds down: 16000 Hz input takes frames 0, 2, 4, and 4000 Hz takes 0, 0, 1, 1.
    const uint8_t* frame = data + (j * rate / kDeviceRate) * frame_bytes;
    int16_t left = SampleAt(frame, 0, bits);
    out->push_back(left);
    out->push_back(channels == 2 ? SampleAt(frame, 1, bits) : left);
  }
}

}  // namespace sound
