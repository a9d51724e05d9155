/*
 * Checks the colour tables the global display starts with and the calls that read and change them.
 * A colour goes from a logical number through a scheme to a palette index, and from there through
 * the grey map to a grey of the panel. The first two tests read these tables directly, the others
 * go through the display calls.
 */
#include <gtest/gtest.h>

#include "graphics/display_api.h"
#include "graphics/display_manager.h"

namespace {

TEST(DisplayManager, StartsWithTheGreyMapOfThePanel) {
  struct Case {
    int palette, grey;
  };
  // The cases sit at the borders of the mapped ranges: indices 16 to 31 carry greys 0 to 15, so 20
  // gives 4, and the last three count down from 3 to 1.
  const Case cases[] = {{0, 0},   {6, 0},   {7, 11},   {8, 4},  {9, 0},   {14, 0},  {15, 15},  {16, 0},
                        {20, 4},  {31, 15}, {32, 0},   {100, 0}, {252, 0}, {253, 3}, {254, 2}, {255, 1}};
  DisplayManager& display = TheDisplay();
  for (const Case& c : cases) EXPECT_EQ(display.GreyOfPalette(static_cast<uint8_t>(c.palette)), c.grey) << c.palette;
}

TEST(DisplayManager, SchemesMapLogicalColoursToPaletteIndices) {
  struct Case {
    int scheme, colour, palette;
  };
  const Case cases[] = {
      {0, 0, 255}, {0, 1, 15}, {0, 6, 7},   {0, 7, 0},  {0, 8, 15}, {0, 11, 15}, {0, 12, 0}, {0, 14, 8},
      {1, 1, 7},   {1, 5, 15}, {1, 16, 255}, {2, 6, 0},  {2, 36, 15}, {2, 95, 15}, {3, 73, 7}, {3, 79, 15},
      {0, 99, 0},  {2, 99, 0},
  };
  DisplayManager& display = TheDisplay();
  for (const Case& c : cases) {
    EXPECT_EQ(display.schemes[c.scheme][c.colour], c.palette) << "scheme " << c.scheme << " colour " << c.colour;
  }
  for (int scheme = 0; scheme < kColourSchemes; ++scheme) EXPECT_EQ(display.schemes[scheme][0], 255);
}

TEST(DisplayApi, GreyMapAndPaletteEntries) {
  int32_t map = 1;
  EXPECT_EQ(SelectGreyMap(&map), 1);
  map = 0;
  EXPECT_EQ(SelectGreyMap(&map), 0);
  EXPECT_EQ(TheDisplay().current_grey_map, TheDisplay().grey_map);

  // The argument is input and result at once, so it has to be set again before each call.
  int32_t value = 0;
  GetGreyMapIndex(&value);
  EXPECT_EQ(value, 0);
  value = 5;
  GetGreyMapIndex(&value);
  EXPECT_EQ(value, 2);

  int32_t palette = 7;
  // The entry becomes grey 0xF0 / 16 = 15 and reads back as 15 * 16 = 240 in all three components;
  // 0x12 and 0x34 leave no trace.
  SetPaletteEntry(&palette, 0xF0, 0x12, 0x34);
  uint8_t r = 0, g = 0, b = 0;
  EXPECT_EQ(GetPaletteEntry(&palette, &r, &g, &b), 0);
  EXPECT_EQ(r, 240);
  EXPECT_EQ(g, 240);
  EXPECT_EQ(b, 240);
  EXPECT_EQ(TheDisplay().GreyOfPalette(7), 15);

  // Indices outside the palette are refused, not folded onto one inside it.
  for (int32_t outside : {256 + 7, -249, -1}) {
    // Cut to a byte, 263 and -249 would both become 7 and -1 would become 255, which is why
    // entries 7 and 255 are checked after the loop.
    SetPaletteEntry(&outside, 0x30, 0, 0);
    r = g = b = 99;
    EXPECT_EQ(GetPaletteEntry(&outside, &r, &g, &b), 1) << outside;
    EXPECT_EQ(r, 99) << outside;
  }
  EXPECT_EQ(TheDisplay().GreyOfPalette(7), 15);
  EXPECT_EQ(TheDisplay().GreyOfPalette(255), 1);
}

TEST(DisplayApi, SchemeColourOutsideTheTableIsPaletteZero) {
  uint8_t palette = 99;
  int32_t colour = 100;
  // A colour past the table still counts as success; the caller gets palette index 0 and no error.
  EXPECT_EQ(GetSchemeColour(&colour, &palette), 0);
  EXPECT_EQ(palette, 0);
  colour = 1;
  GetSchemeColour(&colour, &palette);
  EXPECT_EQ(palette, 15);
}

TEST(DisplayApi, InfoAndFlag) {
  DisplayInfo info;
  info.width = 0;
  EXPECT_EQ(GetDisplayInfo(&info), 0);
  EXPECT_EQ(info.grey_levels, 16);
  EXPECT_EQ(info.width, 480);
  EXPECT_EQ(info.height, 480);
  EXPECT_EQ(info.word20, 20);
  EXPECT_EQ(info.word10, 10);
  EXPECT_EQ(info.scale, 1.0);
  uint8_t flag = 7;
  EXPECT_EQ(GetDisplayFlag(&flag), 0);
  EXPECT_EQ(flag, 0);
}

}  // namespace
