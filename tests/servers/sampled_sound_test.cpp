/*
 * Checks the 44-byte WAV header byte by byte and the stored form of a SampledSound. The header
 * tests write into a local array and compare it with little-endian bytes worked out by hand. The
 * stream test writes a sound, reads it back, then reads a record whose length field disagrees with
 * its data.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings_stream.h"
#include "servers/sampled_sound.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(WavHeaderTest, CanonicalHeaderOfSixteenBitStereo) {
  uint8_t header[kWavHeaderBytes + 4];
  std::fill(std::begin(header), std::end(header), 0xEE);
  uint8_t* behind = WriteWavHeader(header, 8000, 2, 16, 1000);
  EXPECT_EQ(behind, header + 44);
  // The array has four spare bytes filled with 0xEE, so a header written even one byte too long
  // shows up here.
  EXPECT_EQ(header[44], 0xEE);
  // 1000 frames of 4 bytes are 4000 data bytes (0x0FA0); the RIFF size adds 36 and is 4036
  // (0x0FC4); 8000 frames a second are 32000 bytes (0x7D00).
  const Bytes expected = {'R',  'I',  'F',  'F',  0xC4, 0x0F, 0x00, 0x00, 'W',  'A',  'V',  'E',  'f',  'm',  't',
                          ' ',  0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x40, 0x1F, 0x00, 0x00, 0x00, 0x7D,
                          0x00, 0x00, 0x04, 0x00, 0x10, 0x00, 'd',  'a',  't',  'a',  0xA0, 0x0F, 0x00, 0x00};
  EXPECT_EQ(Bytes(header, header + 44), expected);
}

TEST(WavHeaderTest, EightBitMonoCountsOneBytePerFrame) {
  uint8_t header[kWavHeaderBytes];
  WriteWavHeader(header, 11025, 1, 8, 3);
  EXPECT_EQ(header[4], 39);                                      // 36 + 3 data bytes
  EXPECT_EQ(Bytes(header + 28, header + 36), (Bytes{0x11, 0x2B, 0, 0, 1, 0, 8, 0}));  // bytes/s, block, bits
  EXPECT_EQ(header[40], 3);
}

TEST(SampledSoundStreamTest, RoundTripsAndCutsALengthPastTheBytes) {
  SampledSound sound;
  sound.length = 3;
  sound.rate = 22050;
  sound.bits = 8;
  sound.channels = 1;
  sound.bytes = MakeRefArray<uint8_t>(3);
  sound.bytes[0] = 7, sound.bytes[1] = 8, sound.bytes[2] = 9;
  SettingsStream stream;
  stream << sound;
  // Four 32-bit fields take 16 bytes and the samples 3.
  ASSERT_EQ(stream.ByteCount(), 19);
  SampledSound read;
  stream >> read;
  EXPECT_EQ(read.length, 3u);
  EXPECT_EQ(read.rate, 22050u);
  EXPECT_EQ(read.bits, 8u);
  EXPECT_EQ(read.channels, 1u);
  EXPECT_EQ(Bytes(read.bytes.get(), read.bytes.get() + 3), (Bytes{7, 8, 9}));

  // A length of 1000 over three bytes reads the three.
  Bytes lying = {0xE8, 0x03, 0, 0, 0x40, 0x1F, 0, 0, 16, 0, 0, 0, 2, 0, 0, 0, 1, 2, 3};
  SettingsStream hostile;
  hostile.SetContents(lying.data(), static_cast<int32_t>(lying.size()));
  hostile >> read;
  EXPECT_EQ(read.length, 3u);
  EXPECT_EQ(Bytes(read.bytes.get(), read.bytes.get() + 3), (Bytes{1, 2, 3}));
}

}  // namespace
