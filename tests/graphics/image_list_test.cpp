/*
 * Exercises the image lists: reserving entries and aliases, storing images as logical colours or
 * as palette values, and reading or drawing with them. Both kinds are rendered to 4-bit greys when
 * set; logical images keep their source and are rendered again when the scheme changes, converted
 * ones do not. The lists and the scheme live in the one display object and outlast a test, so the
 * tests use different list numbers and set the scheme they depend on.
 */
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "graphics/display_api.h"
#include "graphics/display_manager.h"

namespace {

using graphics_test::PictureOf;

// Does not check the number, so use it only with a list that exists.
const ImageList& List(int32_t list) { return TheDisplay().lists[list]; }

TEST(ImageLists, ReserveGrowsAndKeepsEntriesAndAliases) {
  int32_t list = 3;
  ASSERT_EQ(ReserveImageList(&list, 3, 10), 0);
  static const uint8_t kPixels[] = {7, 7};
  int32_t index = 1;
  ASSERT_EQ(SetImage(&list, &index, Bitmap8(PackSize(2, 1), kPixels), 0), 0);
  int32_t image = 2;
  int32_t alias = 10009;  // more aliases than images: every alias id is usable
  EXPECT_EQ(SetImageAlias(&list, &image, &alias), 0);

  ASSERT_EQ(ReserveImageList(&list, 5, 12), 0);
  EXPECT_EQ(List(list).count, 5);
  EXPECT_EQ(List(list).alias_count, 12);
  // The alias must lead to entry 2 of the grown list, so growing must not leave it pointing at old
  // storage.
  EXPECT_EQ(List(list).Resolve(10009), &List(list).entries[2]);
  EXPECT_EQ(List(list).entries[1].state, kImageSet);
  ASSERT_NE(List(list).entries[1].rendered, nullptr);

  ASSERT_EQ(ReserveImageList(&list, 1, 1), 0);  // never shrinks
  EXPECT_EQ(List(list).count, 5);
  EXPECT_EQ(List(list).alias_count, 12);

  int32_t bad = 100;
  EXPECT_EQ(ReserveImageList(&bad, 1, 1), 1);
  bad = -1;
  EXPECT_EQ(ReserveImageList(&bad, 1, 1), 1);

  // Counts the list cannot hold are refused and leave it as it was.
  EXPECT_EQ(ReserveImageList(&list, 70000, 1), 2);
  EXPECT_EQ(ReserveImageList(&list, 1, 70000), 2);
  EXPECT_EQ(List(list).count, 5);
  EXPECT_EQ(List(list).alias_count, 12);
}

TEST(ImageLists, AliasResultsAreCheckedListFirstThenImageThenAlias) {
  int32_t list = 4;
  ASSERT_EQ(ReserveImageList(&list, 4, 2), 0);
  struct Case {
    int32_t list, image, alias, result;
  };
  // The cases with several bad numbers show the order: {100, 4, 9999} is wrong in all three and
  // answers 3 for the list, {4, 4, 9999} answers 2 for the image. A bad alias alone answers 1.
  const Case cases[] = {
      {4, 3, 10001, 0}, {4, 0, 10000, 0}, {4, 3, 9999, 1},   {4, 3, 10002, 1},
      {4, 4, 10000, 2}, {4, -1, 10000, 2}, {4, 4, 9999, 2},  {100, 4, 9999, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetImageAlias(&c.list, &c.image, &c.alias), c.result) << c.list << " " << c.image << " " << c.alias;
  }
  EXPECT_EQ(List(list).Resolve(10001), &List(list).entries[3]);
  // With two aliases the usable ids are 10000 and 10001. A plain 4 is an image number, one past
  // the last entry.
  EXPECT_EQ(List(list).Resolve(10002), nullptr);
  EXPECT_EQ(List(list).Resolve(4), nullptr);
}

TEST(ImageLists, LogicalColourImagesRenderThroughTheSchemeWithZeroTransparent) {
  // The greys expected below belong to scheme 0, so it is set here whatever an earlier test left
  // behind.
  TheDisplay().scheme = 0;
  int32_t list = 5;
  ASSERT_EQ(ReserveImageList(&list, 2, 0), 0);
  // Logical 0 transparent (grey 1), 7 text (palette 0), 6 fill (palette 7,
  // grey 11), 14 (palette 8, grey 4), 150 outside the table (palette 0).
  static const uint8_t kSource[] = {0, 7, 6, 14, 150, 1};
  int32_t index = 0;
  ASSERT_EQ(SetImage(&list, &index, Bitmap8(PackSize(3, 2), kSource), PackSize(1, 2)), 0);
  const ImageEntry& entry = List(list).entries[0];
  ASSERT_NE(entry.rendered, nullptr);
  // The first row 0, 7, 6 gives 1, 0 and B; the second row 14, 150, 1 gives 4, 0 and F. The
  // picture writes grey 0 as a dot, so the dots are drawn pixels and the 1 is the transparent one.
  EXPECT_EQ(PictureOf(*entry.rendered), "1.B\n4.F\n");
  // An odd row ends in a byte whose low nibble is 0.
  EXPECT_EQ(entry.rendered->pixels()[1], 0xB0);
  EXPECT_EQ(entry.origin_x, 1);
  EXPECT_EQ(entry.origin_y, 2);
  // The sum, 178, is taken over the logical source bytes and not over the rendered greys.
  EXPECT_EQ(entry.checksum, 0 + 7 + 6 + 14 + 150 + 1);

  uint32_t size = 0;
  EXPECT_EQ(GetImageSize(&list, &index, &size), 0);
  EXPECT_EQ(size, PackSize(3, 2));
  Bitmap8 back;
  EXPECT_EQ(GetImage(&list, &index, &back), 0);
  // The same pointer comes back: the list refers to the caller's pixels and does not copy them.
  // They must outlive the entry, which is why these arrays are static.
  EXPECT_EQ(back.pixels(), kSource);
}

TEST(ImageLists, PaletteImagesAreConvertedOnceWith255Transparent) {
  int32_t list = 6;
  ASSERT_EQ(ReserveImageList(&list, 2, 0), 0);
  static const uint8_t kSource[] = {0, 7, 8, 15, 255, 16 + 6};
  int32_t index = 1;
  ASSERT_EQ(SetImageConverted(&list, &index, Bitmap8(PackSize(6, 1), kSource), 0), 0);
  const ImageEntry& entry = List(list).entries[1];
  ASSERT_NE(entry.rendered, nullptr);
  // Value by value: 0 gives grey 0, 7 gives B, 8 gives 4, 15 gives F, 255 becomes the transparent
  // 1, and 16 + 6 gives grey 6 directly.
  EXPECT_EQ(PictureOf(*entry.rendered), ".B4F16\n");
  EXPECT_EQ(entry.source, nullptr);
  Bitmap8 back;
  EXPECT_EQ(GetImage(&list, &index, &back), 1);  // no source kept
  EXPECT_EQ(back.pixels(), nullptr);

  // An empty source is accepted and changes nothing, whatever the list.
  int32_t bad_list = 200;
  // The empty source is noticed before the list number is looked at, so even list 200 answers 0.
  EXPECT_EQ(SetImageConverted(&bad_list, &index, Bitmap8(), 0), 0);
  EXPECT_EQ(SetImageConverted(&list, &index, Bitmap8(), 0), 0);
  EXPECT_EQ(PictureOf(*entry.rendered), ".B4F16\n");
}

TEST(ImageLists, BadNumbersAreAnsweredAndChangeNothing) {
  int32_t list = 8;
  ASSERT_EQ(ReserveImageList(&list, 2, 0), 0);
  static const uint8_t kPixel[] = {7};
  Bitmap8 image(PackSize(1, 1), kPixel);
  int32_t bad_list = 100;
  int32_t index = 0;
  // The list has two entries, so 2 is the first index past its end.
  int32_t bad_index = 2;
  EXPECT_EQ(SetImage(&bad_list, &index, image, 0), 2);
  EXPECT_EQ(SetImage(&list, &bad_index, image, 0), 1);
  EXPECT_EQ(SetImageConverted(&bad_list, &index, image, 0), 2);
  EXPECT_EQ(SetImageConverted(&list, &bad_index, image, 0), 1);

  // The size and the bitmap start with contents, to show that a failing call clears them instead
  // of leaving old values.
  uint32_t size = 77;
  Bitmap8 out(PackSize(1, 1), kPixel);
  EXPECT_EQ(GetImageSize(&list, &index, &size), 1);  // reserved but never set
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(GetImageSize(&bad_list, &index, &size), 2);
  EXPECT_EQ(GetImageSize(&list, &bad_index, &size), 1);
  EXPECT_EQ(GetImage(&bad_list, &index, &out), 2);
  EXPECT_EQ(out.GetSize(), 0u);
  EXPECT_EQ(GetImage(&list, &bad_index, &out), 1);

  ClearImageList(&bad_list);
  bad_list = -5;
  ClearImageList(&bad_list);
  EXPECT_EQ(List(list).count, 2);
  ClearImageList(&list);
  EXPECT_EQ(List(list).count, 0);
  // Index 0 was valid before the clearing and now lies past the empty list's end.
  EXPECT_EQ(GetImageSize(&list, &index, &size), 1);
}

TEST(ImageLists, IdenticalImagesShareOneRenderingAndFollowASchemeChange) {
  DisplayManager& display = TheDisplay();
  DisplaySettings settings;
  settings.scheme = 0;
  display.ApplySettings(settings);
  int32_t list_a = 10;
  int32_t list_b = 11;
  ASSERT_EQ(ReserveImageList(&list_a, 1, 0), 0);
  ASSERT_EQ(ReserveImageList(&list_b, 4, 0), 0);
  // Equal bytes in two blocks. Normal: logical 6 palette 7 (grey 11), 7
  // palette 0. Night Viewing: 6 palette 0, 7 palette 15.
  static const uint8_t kFirst[] = {6, 7, 0};
  static const uint8_t kSecond[] = {6, 7, 0};
  static const uint8_t kPalette[] = {7, 255};
  int32_t a = 0;
  int32_t b = 3;
  int32_t converted = 1;
  ASSERT_EQ(SetImage(&list_a, &a, Bitmap8(PackSize(3, 1), kFirst), 0), 0);
  ASSERT_EQ(SetImageConverted(&list_b, &converted, Bitmap8(PackSize(2, 1), kPalette), 0), 0);
  // Sharing goes by content: the bytes equal kFirst but lie in another block. Only the origin
  // differs, and the first entry takes it over.
  ASSERT_EQ(SetImage(&list_b, &b, Bitmap8(PackSize(3, 1), kSecond), PackSize(1, 0)), 0);
  const ImageEntry& first = List(list_a).entries[0];
  const ImageEntry& second = List(list_b).entries[3];
  EXPECT_EQ(first.rendered, second.rendered);
  EXPECT_EQ(first.origin_x, 1) << "the earlier entry became a copy of the later one";
  EXPECT_EQ(PictureOf(*first.rendered), "B.1\n");

  settings.scheme = 2;
  display.ApplySettings(settings);
  // The 6 turns from B to 0 and the 7 from 0 to F, while the transparent pixel stays 1. Both
  // entries must show it, since they use one rendering.
  EXPECT_EQ(PictureOf(*first.rendered), ".F1\n");
  EXPECT_EQ(PictureOf(*second.rendered), ".F1\n");
  EXPECT_EQ(PictureOf(*List(list_b).entries[1].rendered), "B1\n") << "converted images keep their greys";

  settings.scheme = 7;  // not a scheme: stays at 2
  display.ApplySettings(settings);
  EXPECT_EQ(display.scheme, 2);
  // Puts the shared display back to scheme 0 for the tests that run later.
  settings.scheme = 0;
  display.ApplySettings(settings);
}

TEST(ImageLists, FillPatternPicksAnEntryOfTheCurrentList) {
  int32_t list = 12;
  ASSERT_EQ(ReserveImageList(&list, 3, 0), 0);
  // The two pixels differ, so the entries have separate renderings and comparing pointers tells
  // which one was picked.
  static const uint8_t kZero[] = {16 + 2};
  static const uint8_t kOne[] = {16 + 3};
  int32_t index = 0;
  ASSERT_EQ(SetImageConverted(&list, &index, Bitmap8(PackSize(1, 1), kZero), 0), 0);
  index = 1;
  ASSERT_EQ(SetImageConverted(&list, &index, Bitmap8(PackSize(1, 1), kOne), 0), 0);

  graphics_test::Canvas canvas(2, 2);
  DrawingState& state = canvas.context().state();
  canvas.port.SetFillPattern(1);  // no list yet
  EXPECT_EQ(state.fill_pattern, nullptr);
  canvas.port.SetImageList(100);  // not a list
  EXPECT_EQ(state.image_list, nullptr);
  canvas.port.SetImageList(list);
  canvas.port.SetFillPattern(1);
  EXPECT_EQ(state.fill_pattern, List(list).entries[1].rendered);
  // 3 equals the count and leaves the pattern alone, whereas 4 below is past it and picks entry 0.
  // The two limits are not the same.
  for (int32_t unchanged : {-1, 3}) {
    canvas.port.SetFillPattern(unchanged);
    EXPECT_EQ(state.fill_pattern, List(list).entries[1].rendered) << unchanged;
  }
  canvas.port.SetFillPattern(4);  // past the count: entry 0
  EXPECT_EQ(state.fill_pattern, List(list).entries[0].rendered);
}

}  // namespace
