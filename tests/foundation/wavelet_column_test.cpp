/*
 * Sonar columns in a packed wavelet form are decoded and compared with levels worked out
 * separately. A stored column starts with a four-byte quantiser step, followed by one-byte codes.
 * A code below 0x80 is a coefficient, (code - 64) x step; otherwise its low seven bits plus one
 * give a run of zeros. ExpectedBytes turns known coefficients into samples, EncodeColumn packs a
 * real column, and Decode runs the decoder and reports how far it read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "foundation/settings_stream.h"
#include "foundation/wavelet.h"

namespace {

void PutU32(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// What the decoder must give for a whole set of coefficients.
std::vector<uint8_t> ExpectedBytes(std::vector<int32_t> coefficients, uint32_t sample_count) {
  // The transform works in place on whole blocks, so the number of coefficients has to be a
  // multiple of kWaveletBlock.
  for (size_t block = 0; block < coefficients.size(); block += kWaveletBlock) {
    WaveletTransform(coefficients.data() + block, kWaveletBlock, false);
  }
  std::vector<uint8_t> bytes(sample_count);
  for (uint32_t k = 0; k < sample_count; ++k) {
    // Levels carry eight fraction bits. Anything below 8, negatives included, becomes 0, and the
    // top is cut at 255.
    int32_t level = coefficients[k] >> 8;
    bytes[k] = static_cast<uint8_t>(level < 8 ? 0 : std::min(level, 255));
  }
  return bytes;
}

std::vector<uint8_t> Decode(const std::vector<uint8_t>& stored, uint32_t byte_count, uint32_t sample_count,
                            int32_t* read_position = nullptr) {
  SettingsStream stream;
  stream.SetContents(stored.data(), static_cast<int32_t>(stored.size()));
  RefPtr<uint8_t> out;
  RefPtr<uint8_t> result = DecodeWaveletColumn(&out, &stream, byte_count, sample_count);
  EXPECT_EQ(result, out);
  // Taken before the null check, so that the position is also known when decoding gave no buffer.
  if (read_position) *read_position = stream.ReadPosition();
  if (!out) return {};
  EXPECT_EQ(out.ArrayCount(), static_cast<int32_t>(sample_count));
  return std::vector<uint8_t>(out.get(), out.get() + sample_count);
}

TEST(WaveletColumnTest, ZeroRunsPlaceTheFollowingCoefficientAndLeftoverBytesAreSkipped) {
  const uint32_t q = 4096;
  std::vector<uint8_t> stored;
  PutU32(stored, q);
  stored.push_back(64 + 40);    // coefficient 0: DC
  stored.push_back(0x80 | 9);   // ten zeros: coefficients 1..10
  stored.push_back(64 - 30);    // coefficient 11
  stored.push_back(0x80 | 127); // 128 zeros
  stored.push_back(64 + 25);    // coefficient 140
  // The last coefficient was at 140, so only 59 of these zeros fit, at 141 to 199. If the run were
  // not cut at the column's end, the next two codes would land at 269 and 270 and change the
  // samples.
  stored.push_back(0x80 | 127); // zeros, cut at the end of the column
  stored.push_back(64 + 63);    // left over: read and discarded
  stored.push_back(64 + 63);
  stored.push_back(0xEE);  // beyond the byte count: not read

  std::vector<int32_t> coefficients(kWaveletBlock, 0);
  coefficients[0] = 40 * q;
  // q is unsigned, so the product wraps, and storing it as int32_t gives the intended -122880.
  coefficients[11] = -30 * q;
  coefficients[140] = 25 * q;
  std::vector<uint8_t> expected = ExpectedBytes(coefficients, 200);

  int32_t read_position = 0;
  // The byte count includes the four bytes of the step: 4 + 8 codes = 12, one less than what is
  // stored.
  std::vector<uint8_t> decoded = Decode(stored, static_cast<uint32_t>(stored.size()) - 1, 200, &read_position);
  EXPECT_EQ(decoded, expected);
  EXPECT_EQ(read_position, static_cast<int32_t>(stored.size()) - 1);
  // The column is not flat: the coefficients landed where the runs put them.
  EXPECT_GT(std::count_if(expected.begin(), expected.end(), [&](uint8_t b) { return b != expected[0]; }), 20);
}

TEST(WaveletColumnTest, ASingleRunGivesAnAllZeroColumn) {
  std::vector<uint8_t> stored;
  PutU32(stored, 1000);
  stored.push_back(0x80 | 9);
  // Four bytes of step and one run of 9 + 1 zeros fill the ten samples.
  EXPECT_EQ(Decode(stored, 5, 10), std::vector<uint8_t>(10, 0));
}

TEST(WaveletColumnTest, LevelsAreClampedToTheByteRange) {
  // A strong DC coefficient saturates, a negative one gives 0.
  for (int code : {64 + 63, 64 - 63}) {
    std::vector<uint8_t> stored;
    // The largest code now means 63 x 65536 = 4128768, while level 255 in the same scale is only
    // 65280.
    PutU32(stored, 1 << 16);
    stored.push_back(static_cast<uint8_t>(code));
    stored.push_back(static_cast<uint8_t>(code));
    std::vector<uint8_t> decoded = Decode(stored, 6, 64);
    EXPECT_EQ(decoded, std::vector<uint8_t>(64, code > 64 ? 255 : 0)) << code;
  }
}

// A smooth 2000-sample column encoded the way the sonar stores it: per block
// of 1024 the forward transform of the levels x 256, quantised, zeros as runs.
std::vector<uint8_t> EncodeColumn(const std::vector<uint8_t>& column, uint32_t q) {
  // Rounded up to whole blocks: 2000 samples need two, that is 2048 coefficients.
  uint32_t blocks = static_cast<uint32_t>((column.size() + kWaveletBlock - 1) / kWaveletBlock);
  std::vector<int32_t> coefficients(blocks * kWaveletBlock);
  // Places past the end repeat the last sample, since a sudden drop to zero there would add large
  // coefficients.
  for (size_t k = 0; k < coefficients.size(); ++k) coefficients[k] = column[std::min(k, column.size() - 1)] << 8;
  for (uint32_t b = 0; b < blocks; ++b) WaveletTransform(coefficients.data() + b * kWaveletBlock, kWaveletBlock, true);
  std::vector<uint8_t> stored;
  PutU32(stored, q);
  size_t k = 0;
  while (k < column.size()) {
    int32_t code = static_cast<int32_t>(std::lround(static_cast<double>(coefficients[k]) / q));
    // With 64 added the code lies between 0 and 127, so the top bit stays free to mark runs.
    code = std::clamp(code, -64, 63);
    if (code != 0) {
      stored.push_back(static_cast<uint8_t>(code + 64));
      ++k;
      continue;
    }
    size_t run = 0;
    // A run ends at 128 because seven bits hold its length minus one. The coefficient at k has
    // just rounded to zero, so the run is at least 1 and the outer loop moves on.
    while (k + run < column.size() && run < 128 &&
           std::lround(static_cast<double>(coefficients[k + run]) / q) == 0) {
      ++run;
    }
    stored.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
    k += run;
  }
  return stored;
}

TEST(WaveletColumnTest, ColumnOfTwoThousandSamplesDecodesWithinTheQuantiserStep) {
  const uint32_t sample_count = 2000;
  std::vector<uint8_t> column(sample_count);
  for (uint32_t k = 0; k < sample_count; ++k) {
    // The wave stays between 40 and 200, clear of both ends of the byte range, so clamping does
    // not hide errors.
    column[k] = static_cast<uint8_t>(std::lround(120 + 80 * std::sin(2 * std::numbers::pi * k / 900.0)));
  }
  const uint32_t q = 14000;
  std::vector<uint8_t> stored = EncodeColumn(column, q);
  ASSERT_LT(stored.size(), column.size() / 2) << "the smooth column compresses";

  std::vector<uint8_t> decoded = Decode(stored, static_cast<uint32_t>(stored.size()), sample_count);
  // The loop below indexes decoded by sample, so a wrong size has to stop the test here.
  ASSERT_EQ(decoded.size(), sample_count);
  int worst = 0;
  int total = 0;
  for (uint32_t k = 0; k < sample_count; ++k) {
    int error = std::abs(decoded[k] - column[k]);
    worst = std::max(worst, error);
    total += error;
  }
  // The rounded taps alone cost up to 7 levels over ten transform levels;
  // squeezing the column into some 60 bytes costs the rest.
  EXPECT_LE(worst, 30);
  // The integer division drops the fraction, so an average just under 7 still passes.
  EXPECT_LE(total / static_cast<int>(sample_count), 6);
}


TEST(WaveletColumnTest, AColumnTooLargeForTheHeapDecodesToNothingAndIsReadToItsEnd) {
  std::vector<uint8_t> stored;
  PutU32(stored, 1000);
  stored.insert(stored.end(), {64 + 10, 0x80 | 3, 64 - 5});
  stored.push_back(0xEE);  // the next record
  // Rounding up to whole blocks adds 1023, which wraps 32 bits for the first two counts:
  // 0xFFFFFC01 + 1023 is exactly 2^32 and leaves 0. The third does not wrap and is simply more
  // than the heap can give.
  for (uint32_t samples : {0xFFFFFFFFu, 0xFFFFFC01u, 64u * 1024 * 1024}) {
    int32_t read_position = 0;
    EXPECT_TRUE(Decode(stored, 7, samples, &read_position).empty()) << samples;
    // The four bytes of the step and three codes are consumed although nothing was decoded, so the
    // stream stands at the next record.
    EXPECT_EQ(read_position, 7) << samples;
  }
}

}  // namespace
