#pragma once
// Sampled sounds of any accepted format brought to the device's: 8000
// frames per second, two channels of signed 16 bits. Frames are picked by
// nearest position (the unit's sounds are short signals, not music), 8-bit
// samples (unsigned, centred on 128) are widened, mono is doubled.

#include <cstdint>
#include <vector>

namespace sound {

constexpr uint32_t kDeviceRate = 8000;
constexpr uint16_t kDeviceChannels = 2;
constexpr uint16_t kDeviceBits = 16;

// Appends the converted frames of `bytes` bytes in the given format to *out
// (interleaved left, right). A trailing part frame is ignored.
void ConvertToDevice(const uint8_t* data, uint32_t bytes, uint32_t rate, uint16_t channels, uint16_t bits,
                     std::vector<int16_t>* out);

}  // namespace sound
