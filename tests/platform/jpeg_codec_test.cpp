/*
 * Checks JPEG encoding and decoding from three sides: round trips of computed gradients, sample
 * files with known colours, and damaged or impossible input. Encoded and Decoded expect success
 * and hand the result on, while ExpectCleanFailure expects an error, a reason text and no image.
 * Tests that measure memory compare Heap::BytesInUse before and after, and read the counts of the
 * library's live and peak blocks. The peak is reset before each measured call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/debug_trace.h"
#include "foundation/heap.h"
#include "platform/file_io.h"
#include "platform/jpeg_codec.h"
#include "platform/png_file.h"

// The files in jpeg_samples/ were made outside our code, with ImageMagick
// 6.9.11-60 Q16:
//   jpeg_grey.jpg          convert -size 24x8 xc:'gray(48)' -size 24x8 xc:'gray(208)' -append
//                                  -colorspace Gray -quality 90
//   jpeg_red_blue_420.jpg  convert -size 16x16 xc:'rgb(255,0,0)' -size 16x16 xc:'rgb(0,0,255)' +append
//                                  -sampling-factor 2x2 -quality 90
//   jpeg_progressive.jpg   convert \( -size 24x16 xc:white -size 24x16 xc:black +append \)
//                                  \( -size 24x16 xc:'rgb(0,160,0)' -size 24x16 xc:'gray(128)' +append \)
//                                  -append -interlace JPEG -sampling-factor 1x1 -quality 95
//   jpeg_restart.jpg       convert -size 64x8 xc:'rgb(200,100,50)' -size 64x8 xc:'gray(32)'
//                                  -size 64x8 xc:'gray(224)' -size 64x8 xc:'rgb(40,80,200)' -append
//                                  -type TrueColor -sampling-factor 2x2 -quality 90,
//                          then jpegtran -restart 1B (libjpeg-turbo 2.1.5): a marker after every MCU
//   jpeg_cmyk.jpg          convert -size 16x16 xc:'rgb(255,0,0)' -colorspace CMYK -quality 90

namespace {

std::vector<uint8_t> Sample(const char* name) {
  std::vector<uint8_t> bytes;
  // EXPECT is used since ASSERT works only in functions returning void; on failure the caller goes
  // on with whatever bytes were read.
  EXPECT_TRUE(os::ReadWholeFile(std::string(TEST_SOURCE_DIR) + "/jpeg_samples/" + name, &bytes)) << name;
  return bytes;
}

std::vector<uint8_t> Encoded(const std::vector<uint8_t>& pixels, int width, int height, int components,
                             int quality) {
  RefPtr<uint8_t> jpeg;
  JpegReason reason;
  EXPECT_EQ(JpegEncode(pixels.data(), width, height, components, quality, &jpeg, &reason), kJpegOk)
      << reason.text;
  if (!jpeg) return {};
  // The copy lets the encoder's block go when the function returns, so callers that compare heap
  // use see no JPEG left over.
  return std::vector<uint8_t>(jpeg.get(), jpeg.get() + jpeg.ArrayCount());
}

JpegImage Decoded(const std::vector<uint8_t>& bytes, int components) {
  JpegImage image;
  JpegReason reason;
  EXPECT_EQ(JpegDecode(bytes.data(), bytes.size(), components, &image, &reason), kJpegOk) << reason.text;
  // A failed decode is recorded but the image is still returned, so callers test its pixels before
  // they touch them.
  return image;
}

const uint8_t* PixelAt(const JpegImage& image, int x, int y) {
  // Rows follow each other without padding. In a 32-wide RGB image, pixel (3, 5) starts at (5 * 32
  // + 3) * 3 = 489.
  return image.pixels.get() + (static_cast<size_t>(y) * image.width + x) * image.components;
}

// A smooth image: steps of 3 and 5 rather than 1, so a slipped row or column shows.
std::vector<uint8_t> Gradient(int width, int height, int components) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // At 64x48, the largest size used here, no value wraps: the first peaks at 63 * 3 + 47 =
      // 236, the second at 20 + 47 * 4 = 208, and the third falls to 250 - 126 - 47 = 77. A larger
      // image would wrap past 255 and get hard edges, which JPEG reproduces far less closely.
      uint8_t values[3] = {static_cast<uint8_t>(x * 3 + y), static_cast<uint8_t>(20 + y * 4),
                           static_cast<uint8_t>(250 - x * 2 - y)};
      // A grey image takes only the first of the three values.
      pixels.insert(pixels.end(), values, values + components);
    }
  }
  return pixels;
}

// Distance between two images, counted per sample and not per pixel.
struct Difference {
  int largest = 0;
  double average = 0;
};

Difference Compare(const std::vector<uint8_t>& expected, const JpegImage& image) {
  Difference difference;
  size_t count = expected.size();
  EXPECT_EQ(static_cast<size_t>(image.width) * image.height * image.components, count);
  // With no image there is nothing to compare; the worst possible values make the caller's limits
  // fail without reading a null pointer.
  if (!image.pixels) return {255, 255};
  double sum = 0;
  for (size_t i = 0; i < count; ++i) {
    // Widened to int first, so that a darker result gives a negative step and not a wrapped one.
    int step = std::abs(int(expected[i]) - int(image.pixels[static_cast<int32_t>(i)]));
    difference.largest = std::max(difference.largest, step);
    sum += step;
  }
  difference.average = sum / count;
  return difference;
}

TEST(JpegCodecTest, GradientsComeBackClose) {
  std::vector<uint8_t> grey = Gradient(64, 48, 1);
  Difference grey_back = Compare(grey, Decoded(Encoded(grey, 64, 48, 1, 90), 1));
  EXPECT_LE(grey_back.largest, 4);

  std::vector<uint8_t> colour = Gradient(64, 48, 3);
  Difference colour_back = Compare(colour, Decoded(Encoded(colour, 64, 48, 3, 90), 3));
  EXPECT_LE(colour_back.largest, 16);
  // The average catches a moderate error spread over the whole picture, which the looser limit on
  // the largest step would let through.
  EXPECT_LE(colour_back.average, 3.0);
}

TEST(JpegCodecTest, OddSizesAndExtremeQualitiesKeepTheirSize) {
  struct Case {
    int width, height, components, quality;
  };
  // JPEG codes 8x8 blocks, so 17x13 and 33x7 leave the last blocks partly filled; a 17x13 grey
  // image needs 3 by 2 of them. The padding must not show in the decoded size. 1x1 is the smallest
  // image, and qualities 1 and 100 are the ends of the accepted range.
  const Case cases[] = {{17, 13, 1, 90}, {17, 13, 3, 90}, {1, 1, 3, 75}, {64, 48, 3, 1}, {64, 48, 1, 100},
                        {33, 7, 3, 100}};
  for (const Case& c : cases) {
    std::vector<uint8_t> pixels = Gradient(c.width, c.height, c.components);
    std::vector<uint8_t> jpeg = Encoded(pixels, c.width, c.height, c.components, c.quality);
    ASSERT_GE(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8) << "starts with a start-of-image marker";
    JpegImage image = Decoded(jpeg, c.components);
    EXPECT_EQ(image.width, c.width) << c.width << "x" << c.height << " q" << c.quality;
    EXPECT_EQ(image.height, c.height) << c.width << "x" << c.height << " q" << c.quality;
    EXPECT_EQ(image.components, c.components);
    // The exact count rules out padding at the row ends: 17x13 in colour must be 663 bytes.
    EXPECT_EQ(image.pixels.ArrayCount(), c.width * c.height * c.components);
    // Quality 1 is coarse, but it is still the same picture.
    if (c.quality == 100) {
      EXPECT_LE(Compare(pixels, image).largest, 4);
    }
  }
}

TEST(JpegCodecTest, GreyFilesReadAsRgbAndColourFilesAsGrey) {
  std::vector<uint8_t> grey = Gradient(32, 24, 1);
  JpegImage grey_as_rgb = Decoded(Encoded(grey, 32, 24, 1, 95), 3);
  ASSERT_EQ(grey_as_rgb.components, 3);
  // Steps of 5 and 3 do not divide the block size of 8, so the points fall on differing places
  // within the blocks.
  for (int y = 0; y < 24; y += 5) {
    for (int x = 0; x < 32; x += 3) {
      const uint8_t* rgb = PixelAt(grey_as_rgb, x, y);
      EXPECT_EQ(rgb[0], rgb[1]);
      EXPECT_EQ(rgb[1], rgb[2]);
      EXPECT_NEAR(rgb[0], grey[y * 32 + x], 4) << x << "," << y;
    }
  }

  std::vector<uint8_t> colour = Gradient(32, 24, 3);
  JpegImage colour_as_grey = Decoded(Encoded(colour, 32, 24, 3, 95), 1);
  ASSERT_EQ(colour_as_grey.components, 1);
  for (int y = 0; y < 24; y += 5) {
    for (int x = 0; x < 32; x += 3) {
      const uint8_t* rgb = &colour[(y * 32 + x) * 3];
      // These are the luma weights JPEG files use for their brightness channel. The first pixel
      // (0, 20, 250) gives 11.74 + 28.5, about 40.
      double luma = 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
      EXPECT_NEAR(*PixelAt(colour_as_grey, x, y), luma, 6) << x << "," << y;
    }
  }
}

TEST(JpegCodecTest, FilesMadeElsewhereDecodeToTheirKnownValues) {
  struct Point {
    int x, y;
    // Only the first entries, as many as the case has components, are compared; {48} leaves the
    // other two at 0.
    uint8_t value[3];
  };
  struct Case {
    const char* file;
    int components, width, height;
    std::vector<Point> points;
  };
  // Points keep clear of the colour borders, where lossy coding smears: in the red and blue file
  // the border lies between columns 15 and 16, and the nearest points are 11 and 20. Read as grey,
  // pure red becomes 0.299 * 255, about 76, and pure blue 0.114 * 255, about 29.
  const Case cases[] = {
      {"jpeg_grey.jpg", 1, 24, 16, {{2, 2, {48}}, {21, 5, {48}}, {2, 10, {208}}, {21, 14, {208}}}},
      // 4:2:0 chroma blends the two halves near the middle columns only.
      {"jpeg_red_blue_420.jpg",
       3,
       32,
       16,
       {{0, 0, {255, 0, 0}}, {11, 15, {255, 0, 0}}, {20, 0, {0, 0, 255}}, {31, 15, {0, 0, 255}}}},
      {"jpeg_progressive.jpg",
       3,
       48,
       32,
       {{4, 4, {255, 255, 255}}, {44, 4, {0, 0, 0}}, {4, 28, {0, 160, 0}}, {44, 28, {128, 128, 128}}}},
      {"jpeg_restart.jpg",
       3,
       64,
       32,
       {{3, 3, {200, 100, 50}}, {60, 11, {32, 32, 32}}, {30, 19, {224, 224, 224}}, {62, 28, {40, 80, 200}}}},
      // The same files read the other way round.
      {"jpeg_grey.jpg", 3, 24, 16, {{2, 2, {48, 48, 48}}, {21, 14, {208, 208, 208}}}},
      {"jpeg_red_blue_420.jpg", 1, 32, 16, {{2, 8, {76}}, {29, 8, {29}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " as " + std::to_string(c.components));
    JpegImage image = Decoded(Sample(c.file), c.components);
    // Stops here when there is no image, as PixelAt would otherwise work from a null pointer.
    ASSERT_TRUE(image.pixels);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    for (const Point& point : c.points) {
      const uint8_t* pixel = PixelAt(image, point.x, point.y);
      for (int i = 0; i < c.components; ++i) {
        EXPECT_NEAR(pixel[i], point.value[i], 10) << "at " << point.x << "," << point.y << " component " << i;
      }
    }
  }
}

TEST(JpegCodecTest, LibraryMemoryComesFromTheHeapAndAllGoesBack) {
  std::vector<uint8_t> pixels = Gradient(64, 48, 3);
  // The baseline is taken before the encode, so a block that the encoder kept would show in the
  // last comparison.
  int32_t heap_before = Heap::BytesInUse();
  ResetJpegLibraryBlocksPeak();
  std::vector<uint8_t> jpeg = Encoded(pixels, 64, 48, 3, 90);
  EXPECT_GT(JpegLibraryBlocksPeak(), 0) << "the library's blocks came from elsewhere";
  // A peak above 0 with none live now shows both that the counter saw the library's blocks and
  // that they were all returned.
  EXPECT_EQ(JpegLibraryBlocksLive(), 0);

  ResetJpegLibraryBlocksPeak();
  {
    // The inner scope releases the image before heap use is compared. The library's own blocks
    // must be gone while the image is still held.
    JpegImage image = Decoded(jpeg, 3);
    EXPECT_GT(JpegLibraryBlocksPeak(), 0);
    EXPECT_EQ(JpegLibraryBlocksLive(), 0);
  }
  EXPECT_EQ(Heap::BytesInUse(), heap_before) << "the image was the only block handed out";
}

std::vector<uint8_t> WithByte(std::vector<uint8_t> bytes, size_t at, uint8_t value) {
  // The vector is taken by value, so the caller's good file stays intact, and at() throws on an
  // offset outside the file.
  bytes.at(at) = value;
  return bytes;
}

// Offset of the frame header's body (precision byte) in a baseline file.
size_t FrameHeader(const std::vector<uint8_t>& bytes) {
  // Starts after the two-byte start-of-image marker. The body follows two marker bytes and two
  // length bytes, hence i + 4; the loop bound keeps the size fields that WithSize writes inside
  // the file. Progressive files use another marker, 0xFF 0xC2, and so are not found.
  for (size_t i = 2; i + 9 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) return i + 4;
  }
  ADD_FAILURE() << "no baseline frame header";
  return 0;
}

std::vector<uint8_t> WithSize(std::vector<uint8_t> bytes, int width, int height) {
  size_t header = FrameHeader(bytes);
  // After the precision byte come height and then width, each with the high byte first: 65500 is
  // stored as 0xFF, 0xDC.
  bytes[header + 1] = static_cast<uint8_t>(height >> 8);
  bytes[header + 2] = static_cast<uint8_t>(height);
  bytes[header + 3] = static_cast<uint8_t>(width >> 8);
  bytes[header + 4] = static_cast<uint8_t>(width);
  return bytes;
}

// Decodes the bytes as grey and as RGB and expects both to fail without a trace. Passing kJpegOk
// as the expected result means that any error will do.
void ExpectCleanFailure(const std::vector<uint8_t>& bytes, int32_t expected_result, const std::string& what) {
  int32_t heap_before = Heap::BytesInUse();
  for (int components : {1, 3}) {
    JpegImage image;
    // A stale width is planted so that the check for 0 below proves a failed decode resets the
    // image.
    image.width = 99;
    JpegReason reason;
    int32_t result = JpegDecode(bytes.data(), bytes.size(), components, &image, &reason);
    if (expected_result != kJpegOk) {
      EXPECT_EQ(result, expected_result) << what;
    } else {
      EXPECT_NE(result, kJpegOk) << what;
    }
    EXPECT_STRNE(reason.text, "") << what;
    EXPECT_FALSE(image.pixels) << what;
    EXPECT_EQ(image.width, 0) << what;
    EXPECT_EQ(JpegLibraryBlocksLive(), 0) << what;
  }
  // Image and reason are gone by now, so any difference is a block the decoder did not give back.
  EXPECT_EQ(Heap::BytesInUse(), heap_before) << what;
}

TEST(JpegCodecTest, HostileInputFailsWithAReasonAndNoImage) {
  std::vector<uint8_t> good = Sample("jpeg_red_blue_420.jpg");
  uint32_t png_pixels[4] = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0};
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t result;
  };
  // 65500 x 65500 is 4,290,250,000 pixels, more than a signed 32-bit count can hold, though each
  // side fits its 16-bit field; it has its own result code. The size and precision cases patch a
  // good file, so the header field is the only thing wrong with them.
  const Case cases[] = {
      {"empty", {}, kJpegBadData},
      {"one byte", {0xFF}, kJpegBadData},
      {"a PNG file", png_file::Encode(png_pixels, 2, 2, 2), kJpegBadData},
      {"65500 x 65500", WithSize(good, 65500, 65500), kJpegTooLarge},
      {"width 0", WithSize(good, 0, 16), kJpegBadData},
      {"12-bit samples", WithByte(good, FrameHeader(good), 12), kJpegBadData},
      {"CMYK", Sample("jpeg_cmyk.jpg"), kJpegBadData},
  };
  for (const Case& c : cases) ExpectCleanFailure(c.bytes, c.result, c.what);
}

TEST(JpegCodecTest, ReasonIsTheLibrarysMessageAndGoesToTheTrace) {
  uint32_t png_pixels[1] = {0xFF000000};
  std::vector<uint8_t> png = png_file::Encode(png_pixels, 1, 1, 1);
  // Emptied first, so that a head of 1 below means the failed decode wrote exactly one line.
  DebugTrace::Clear();
  JpegImage image;
  JpegReason reason;
  EXPECT_EQ(JpegDecode(png.data(), png.size(), 3, &image, &reason), kJpegBadData);
  // 0x89 0x50 are the first two bytes of the PNG signature.
  EXPECT_STREQ(reason.text, "Not a JPEG file: starts with 0x89 0x50");
  ASSERT_EQ(DebugTrace::Head(), 1u);
  EXPECT_STREQ(DebugTrace::Line(0), "jpeg decode: Not a JPEG file: starts with 0x89 0x50");

  std::vector<uint8_t> good = Sample("jpeg_grey.jpg");
  // The cut takes away the end marker and some of what stands before it. The library itself only
  // warns about this and fills in the rest; here the warning has to count as bad data.
  std::vector<uint8_t> cut(good.begin(), good.end() - 20);
  EXPECT_EQ(JpegDecode(cut.data(), cut.size(), 1, &image, &reason), kJpegBadData);
  EXPECT_STREQ(reason.text, "Premature end of JPEG file") << "a warning ends the decode";
}

TEST(JpegCodecTest, EveryCutOfAGoodFileFailsCleanly) {
  for (const char* file : {"jpeg_red_blue_420.jpg", "jpeg_progressive.jpg", "jpeg_restart.jpg"}) {
    std::vector<uint8_t> good = Sample(file);
    // Runs from the empty file to the one lacking only its last byte, so even a missing half of
    // the end marker must be reported.
    for (size_t length = 0; length < good.size(); ++length) {
      std::vector<uint8_t> cut(good.begin(), good.begin() + length);
      cut.shrink_to_fit();  // so that a read past the end is caught
      ExpectCleanFailure(cut, kJpegBadData, std::string(file) + " cut at " + std::to_string(length));
    }
  }
}

// Start and end of the entropy-coded data after the first scan header.
std::pair<size_t, size_t> ScanData(const std::vector<uint8_t>& bytes) {
  for (size_t i = 2; i + 3 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA) {
      // The length field, high byte first, counts itself but not the marker. With the marker at
      // 100 and a length of 12, the data starts at 100 + 2 + 12 = 114.
      size_t start = i + 2 + (bytes[i + 2] << 8 | bytes[i + 3]);
      // Leaves out the two-byte end marker. In a progressive file the range also covers the
      // headers and tables of the later scans.
      return {start, bytes.size() - 2};
    }
  }
  ADD_FAILURE() << "no scan";
  return {0, 0};
}

TEST(JpegCodecTest, FlippedScanBytesGiveAnErrorOrAnImageOfTheHeadersSize) {
  for (const char* file : {"jpeg_red_blue_420.jpg", "jpeg_restart.jpg", "jpeg_progressive.jpg"}) {
    std::vector<uint8_t> good = Sample(file);
    JpegImage reference = Decoded(good, 3);
    auto [start, end] = ScanData(good);
    for (size_t at = start; at < end; ++at) {
      // One bit, four bits and all eight bits are flipped; as no mask is 0, the byte always
      // changes.
      for (uint8_t flip : {0x01, 0x5A, 0xFF}) {
        std::vector<uint8_t> bad = WithByte(good, at, good[at] ^ flip);
        JpegImage image;
        // Damaged data can still decode, only to a wrong picture, so the colours are not checked.
        // What must hold is the size from the untouched header, or no image at all.
        if (JpegDecode(bad.data(), bad.size(), 3, &image) == kJpegOk) {
          EXPECT_EQ(image.width, reference.width) << file << " at " << at;
          EXPECT_EQ(image.height, reference.height) << file << " at " << at;
        } else {
          EXPECT_FALSE(image.pixels);
        }
        EXPECT_EQ(JpegLibraryBlocksLive(), 0);
      }
    }
  }
}

TEST(JpegCodecTest, ManyFailedDecodesLeakNothing) {
  std::vector<uint8_t> good = Sample("jpeg_progressive.jpg");
  std::vector<uint8_t> cut(good.begin(), good.begin() + good.size() / 2);
  int32_t heap_before = Heap::BytesInUse();
  for (int i = 0; i < 10000; ++i) {
    JpegImage image;
    // Alternates between RGB and grey output, so both ways out of a failed decode are repeated;
    // ASSERT stops at the first odd result instead of reporting thousands.
    ASSERT_EQ(JpegDecode(cut.data(), cut.size(), i % 2 ? 3 : 1, &image), kJpegBadData) << i;
  }
  EXPECT_EQ(JpegLibraryBlocksLive(), 0);
  EXPECT_EQ(Heap::BytesInUse(), heap_before);
  // After all the failures a good file must still decode.
  EXPECT_EQ(Decoded(good, 3).width, 48);
}

TEST(JpegCodecTest, BadRequestsAreRefused) {
  std::vector<uint8_t> pixels = Gradient(8, 8, 3);
  struct Case {
    const uint8_t* pixels;
    int width, height, components, quality;
    int32_t result;
  };
  // The 65500 x 65500 request comes with a buffer of only 192 bytes, so it must be refused from
  // its numbers alone, before a pixel is read.
  const Case cases[] = {
      {pixels.data(), 8, 8, 2, 90, kJpegBadRequest},   {pixels.data(), 8, 8, 3, 0, kJpegBadRequest},
      {pixels.data(), 8, 8, 3, 101, kJpegBadRequest},  {nullptr, 8, 8, 3, 90, kJpegBadRequest},
      {pixels.data(), 0, 8, 3, 90, kJpegBadRequest},   {pixels.data(), 8, -1, 3, 90, kJpegBadRequest},
      {pixels.data(), 65500, 65500, 3, 90, kJpegTooLarge},
  };
  for (const Case& c : cases) {
    RefPtr<uint8_t> jpeg;
    JpegReason reason;
    EXPECT_EQ(JpegEncode(c.pixels, c.width, c.height, c.components, c.quality, &jpeg, &reason), c.result)
        << c.width << "x" << c.height << "x" << c.components << " q" << c.quality;
    EXPECT_FALSE(jpeg);
    EXPECT_STRNE(reason.text, "");
  }
  std::vector<uint8_t> good = Sample("jpeg_grey.jpg");
  JpegImage image;
  EXPECT_EQ(JpegDecode(good.data(), good.size(), 4, &image), kJpegBadRequest);
  EXPECT_FALSE(image.pixels);
}

// Holds every byte of the heap in counted blocks until destroyed.
class HeapFiller {
 public:
  HeapFiller() {
    // Goes through 65536, 16384, 4096 and so on down to 16, taking blocks of each size until Alloc
    // gives null. The smaller sizes fill the gaps that the larger ones leave.
    for (uint32_t size = 64 * 1024; size >= 16; size /= 4) {
      while (void* block = Heap::Alloc(size)) blocks_.push_back(block);
    }
  }
  ~HeapFiller() {
    // Giving the blocks back here means that leaving the scope is enough to make the heap usable
    // again, even after a failed check.
    for (void* block : blocks_) Heap::Free(block);
  }

 private:
  std::vector<void*> blocks_;
};

TEST(JpegCodecTest, AFullHeapGivesTheMemoryErrorUntilItIsFreed) {
  std::vector<uint8_t> pixels = Gradient(64, 48, 3);
  // Encoded while the heap still has room, since the decode below needs a valid file.
  std::vector<uint8_t> jpeg = Encoded(pixels, 64, 48, 3, 90);
  auto encode = [&](JpegReason* reason) {
    RefPtr<uint8_t> out;
    return JpegEncode(pixels.data(), 64, 48, 3, 90, &out, reason);
  };
  auto decode = [&](JpegReason* reason) {
    JpegImage image;
    return JpegDecode(jpeg.data(), jpeg.size(), 3, &image, reason);
  };
  {
    // Lives only in this block; the two calls after it run on a freed heap and must succeed.
    HeapFiller full;
    JpegReason reason;
    EXPECT_EQ(encode(&reason), kJpegNoMemory);
    EXPECT_STREQ(reason.text, "Insufficient memory (case 0)");
    EXPECT_EQ(decode(&reason), kJpegNoMemory);
    EXPECT_STREQ(reason.text, "Insufficient memory (case 0)");
    EXPECT_EQ(JpegLibraryBlocksLive(), 0);
  }
  // Passing null shows that the reason is optional.
  EXPECT_EQ(encode(nullptr), kJpegOk);
  EXPECT_EQ(decode(nullptr), kJpegOk);
}

}  // namespace
