/*
 * Checks the BMP writer by writing small images to a temporary folder, reading the files back
 * whole and comparing header fields, palette and pixel bytes with values worked out by hand. One
 * test covers 4-bit rows and the header, one covers 1-bit packing, and the last covers the return
 * codes of refused calls and the absence of a leftover file.
 */
#include "foundation/bmp_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string TempPath(const char* name) { return ::testing::TempDir() + name; }

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Reads a little-endian value; the caller must have checked that four bytes exist at the offset.
// The top byte is widened to unsigned before the shift, as 0x80 or more shifted by 24 would not
// fit a signed int.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

TEST(BmpWriterTest, FourBitImageThreePixelsWideHasRowsOfFourBytesBottomUp) {
  const uint8_t pixels[] = {
      0x1, 0x2, 0x3,  // top row
      0xA, 0xB, 0xFC,  // bottom row; only the low nibble counts
  };
  std::vector<uint8_t> palette(16 * 4);
  for (int i = 0; i < 16; ++i) {
    palette[i * 4] = uint8_t(i);
    palette[i * 4 + 1] = uint8_t(i * 2);
    palette[i * 4 + 2] = uint8_t(i * 3);
    palette[i * 4 + 3] = 0x77;
  }
  std::string path = TempPath("four_bit.bmp");
  ASSERT_EQ(WriteBmpFile(path.c_str(), pixels, 3, 2, 4, 16, palette.data()), 0);
  std::vector<uint8_t> file = ReadFile(path);
  // Removed before the checks, so a failed assertion leaves no file behind.
  std::remove(path.c_str());

  // The 14-byte file header and 40-byte info header make 54, followed by 16 palette entries of 4
  // bytes: 118. Three 4-bit pixels need 2 bytes, padded to 4, so two rows add 8.
  const uint32_t pixel_offset = 54 + 16 * 4;
  ASSERT_EQ(file.size(), pixel_offset + 8);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32At(file, 2), file.size());
  EXPECT_EQ(U32At(file, 10), pixel_offset);
  EXPECT_EQ(U32At(file, 14), 40u);
  EXPECT_EQ(U32At(file, 18), 3u);
  EXPECT_EQ(U32At(file, 22), 2u);
  EXPECT_EQ(file[26], 1);
  EXPECT_EQ(file[28], 4);
  EXPECT_EQ(U32At(file, 30), 0u);
  EXPECT_EQ(U32At(file, 34), 8u);
  EXPECT_EQ(U32At(file, 46), 16u);
  EXPECT_EQ(U32At(file, 50), 16u);
  // Palette entry 5: three bytes of the source, then 0 in place of 0x77.
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 54 + 20, file.begin() + 54 + 24),
            (std::vector<uint8_t>{5, 10, 15, 0}));
  // The bottom row comes first: A and B share a byte, and 0xFC contributes only its C, giving AB
  // C0 and two padding bytes.
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + pixel_offset, file.end()),
            (std::vector<uint8_t>{0xAB, 0xC0, 0, 0, 0x12, 0x30, 0, 0}));
}

TEST(BmpWriterTest, OneBitRowsPackMostSignificantBitFirst) {
  const uint8_t pixels[] = {1, 0, 1, 1, 0, 0, 0, 1, 1};
  std::string path = TempPath("one_bit.bmp");
  const uint8_t palette[8] = {0, 0, 0, 0, 255, 255, 255, 0};
  ASSERT_EQ(WriteBmpFile(path.c_str(), pixels, 9, 1, 1, 2, palette), 0);
  std::vector<uint8_t> file = ReadFile(path);
  std::remove(path.c_str());
  ASSERT_EQ(file.size(), 54u + 8 + 4);
  // The first eight pixels, 10110001, make 0xB1; the ninth starts a new byte at its top bit, 0x80,
  // and two zeros pad the row to 4.
  EXPECT_EQ(std::vector<uint8_t>(file.end() - 4, file.end()), (std::vector<uint8_t>{0xB1, 0x80, 0, 0}));
}

TEST(BmpWriterTest, UnsupportedDepthsAndUnwritablePathsAreReported) {
  const uint8_t pixels[4] = {};
  std::string path = TempPath("refused.bmp");
  // Depth 24 is answered with 24 itself, while depth 3 gives -1, so callers must treat any nonzero
  // result as failure.
  EXPECT_EQ(WriteBmpFile(path.c_str(), pixels, 2, 2, 24, 0, nullptr), 24);
  EXPECT_EQ(WriteBmpFile(path.c_str(), pixels, 2, 2, 3, 0, nullptr), -1);
  EXPECT_EQ(WriteBmpFile(path.c_str(), pixels, 2, 2, 8, 4, nullptr), -1) << "palette missing";
  EXPECT_FALSE(std::ifstream(path).good()) << "no partial file";
  EXPECT_EQ(WriteBmpFile("/nonexistent-folder/x.bmp", pixels, 2, 2, 8, 0, nullptr), -1);
}

}  // namespace
