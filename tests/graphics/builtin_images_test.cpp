/*
 * Checks the tables of built-in images and what registering them leaves in image list 0 of the
 * global display. The expected rows are compared with the tables by position, so the order of the
 * rows counts as much as their contents. The first two tests read the tables alone. The last one
 * registers the images first and then looks the same ones up through the display calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/display_manager.h"

namespace {

struct Expected {
  int32_t index;
  uint16_t width, height;
  std::set<int> values;  // the bytes the image may hold
};

// Rows stand in registration order, not sorted by index. The first sixteen, up to index 235, are
// the images in logical colours, so a row inserted among them also moves the border tested in the
// loop below.
const Expected kListZero[] = {
    {41, 15, 15, {0, 1, 2, 3, 4, 5, 6, 7}},  {40, 15, 15, {0, 1, 2, 3, 4, 5, 6, 7}},
    {39, 15, 15, {0, 1, 2, 3, 4, 5, 6, 7}},  {38, 15, 15, {0, 1, 2, 3, 4, 5, 6, 7}},
    {0, 2, 2, {1, 3}},                       {1, 4, 4, {2, 3}},
    {20, 11, 6, {0, 7}},                     {21, 11, 6, {0, 7}},
    {23, 6, 11, {0, 7}},                     {22, 6, 11, {0, 7}},
    {24, 6, 11, {0, 9}},                     {25, 6, 11, {0, 13}},
    {67, 11, 19, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {66, 11, 19, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {68, 5, 3, {0, 7}},                      {235, 7, 3, {0, 7, 8}},
    {69, 31, 31, {0, 15, 255}},              {70, 31, 31, {0, 15, 255}},
    {71, 31, 31, {0, 15, 255}},              {72, 31, 31, {0, 15, 255}},
    {46, 14, 14, {0, 15}},                   {47, 14, 14, {0, 15}},
    {59, 15, 8, {0, 255}},                   {60, 15, 8, {0, 255}},
    {50, 21, 21, {0, 8, 15, 255}},           {51, 21, 21, {0, 8, 15, 255}},
    {52, 21, 21, {0, 8, 15, 255}},           {239, 10, 10, {0, 7, 15, 255}},
    {240, 10, 10, {0, 7, 15, 255}},          {245, 10, 10, {0, 7, 15, 255}},
    {246, 10, 10, {0, 7, 15, 255}},          {251, 10, 10, {0, 7, 15, 255}},
    {252, 10, 10, {0, 7, 15, 255}},
};

TEST(BuiltinImages, ListZeroHoldsEveryImageAtItsPlaceSizeAndEncoding) {
  auto images = ListZeroImages();
  // Must stop the test on a mismatch: the loop indexes kListZero by the image's position and would
  // run past its end.
  ASSERT_EQ(images.size(), std::size(kListZero));
  for (size_t i = 0; i < images.size(); ++i) {
    const BuiltinImage& image = images[i];
    const Expected& expected = kListZero[i];
    EXPECT_EQ(image.list_index, expected.index) << "registration order";
    EXPECT_EQ(image.width, expected.width) << expected.index;
    EXPECT_EQ(image.height, expected.height) << expected.index;
    EXPECT_EQ(image.encoding, i < 16 ? ImageEncoding::kLogicalColours : ImageEncoding::kPaletteIndices);
    // One byte per pixel with no padding between rows, so a 15 x 15 image is read as 225 bytes.
    for (int p = 0; p < image.width * image.height; ++p) {
      ASSERT_TRUE(expected.values.count(image.pixels[p])) << "image " << expected.index << " byte " << p;
    }
  }
}

TEST(BuiltinImages, FishGrowInSixSizes) {
  const uint32_t sizes[] = {PackSize(11, 7), PackSize(15, 9), PackSize(21, 13),
                            PackSize(29, 17), PackSize(35, 21), PackSize(43, 25)};
  auto fish = FishImages();
  ASSERT_EQ(fish.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(PackSize(fish[i].width, fish[i].height), sizes[i]);
    // The halves are rounded down: an 11 x 7 fish has its origin at (5, 3).
    EXPECT_EQ(fish[i].Origin(), PackSize(fish[i].width / 2, fish[i].height / 2));
  }
}

TEST(BuiltinImages, RegistrationFillsListZeroWithCentredImagesAndAliases) {
  RegisterBuiltinImages();
  const ImageList& list = TheDisplay().lists[0];
  EXPECT_EQ(list.count, 261);
  EXPECT_EQ(list.alias_count, 44);
  int32_t zero = 0;
  for (const BuiltinImage& image : ListZeroImages()) {
    uint32_t size = 0;
    EXPECT_EQ(GetImageSize(&zero, &image.list_index, &size), 0) << image.list_index;
    EXPECT_EQ(size, PackSize(image.width, image.height));
    const ImageEntry& entry = list.entries[image.list_index];
    EXPECT_EQ(entry.origin_x, image.width / 2);
    EXPECT_EQ(entry.origin_y, image.height / 2);
    Bitmap8 source;
    // GetImage has to succeed for images in logical colours and fail for those in palette indices,
    // while GetImageSize above succeeds for both.
    EXPECT_EQ(GetImage(&zero, &image.list_index, &source) == 0, image.encoding == ImageEncoding::kLogicalColours);
  }
  // The 44 aliases run from 10000 to 10043 and map in step onto entries 76 to 119; the next number
  // resolves to nothing.
  EXPECT_EQ(list.Resolve(10000), &list.entries[76]);
  EXPECT_EQ(list.Resolve(10043), &list.entries[119]);
  EXPECT_EQ(list.Resolve(10044), nullptr);
}

}  // namespace
