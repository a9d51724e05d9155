/*
 * Checks that sound::ConvertToDevice turns sounds of other rates, channel counts and sample sizes
 * into 16-bit stereo at 8000 Hz.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sound_convert.h"

namespace {

std::vector<int16_t> Convert(const std::vector<uint8_t>& bytes, uint32_t rate, uint16_t channels, uint16_t bits) {
  std::vector<int16_t> out;
  sound::ConvertToDevice(bytes.data(), static_cast<uint32_t>(bytes.size()), rate, channels, bits, &out);
  return out;
}

// Samples are read low byte first: 0x00 0x80 is -32768.
TEST(SoundConvertTest, DeviceFormatPassesUnchanged) {
  EXPECT_EQ(Convert({0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}, 8000, 2, 16),
            (std::vector<int16_t>{1, -1, -32768, 32767}));
}

// A byte b becomes (b - 128) * 256, so 255 gives 32512, and each mono sample goes to both
// channels.
TEST(SoundConvertTest, EightBitSamplesAreCentredOn128) {
  EXPECT_EQ(Convert({0, 128, 255}, 8000, 1, 8), (std::vector<int16_t>{-32768, -32768, 0, 0, 32512, 32512}));
}

TEST(SoundConvertTest, RateIsBroughtTo8000ByNearestFrame) {
  // 4000 Hz: each frame twice; 12000 Hz: four frames give two, frames 0 and 1.
  EXPECT_EQ(Convert({0x10, 0x00, 0x20, 0x00}, 4000, 1, 16), (std::vector<int16_t>{16, 16, 16, 16, 32, 32, 32, 32}));
  std::vector<uint8_t> stereo;
  for (int16_t v : {1, 2, 3, 4, 5, 6, 7, 8}) {
    stereo.push_back(static_cast<uint8_t>(v));
    stereo.push_back(0);
  }
  // The second output frame falls at source position 1.5 and takes frame 1, the pair 3, 4.
  EXPECT_EQ(Convert(stereo, 12000, 2, 16), (std::vector<int16_t>{1, 2, 3, 4}));
  EXPECT_EQ(Convert({1, 0, 2}, 8000, 1, 16), (std::vector<int16_t>{1, 1}));  // a part frame is dropped
}

}  // namespace
