/*
 * Pins down how sonar samples are recoloured in place: a sample turns into a palette entry from
 * 188 to 252, a background colour or the colour of a white line at the start of an echo. Tests
 * without the fixture check gamma, the ramp arithmetic, the built-in tables and the write to the
 * display. Fixture tests share a ramp built on its own palettes, and a custom palette is applied
 * before SetColourMode loads it. Lookup tables carry over from one call to the next until the
 * level moves far enough, so the order of calls within a test matters.
 */
#include "sonar/colour_ramp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "graphics/display_api.h"

namespace {

using Samples = std::vector<uint8_t>;

struct PaletteWrite {
  uint8_t red, green, blue;
  friend bool operator==(const PaletteWrite&, const PaletteWrite&) = default;
};

// A ramp whose palette writes are recorded.
class ColourRampTest : public ::testing::Test {
 protected:
  // The writer goes in before SetColourMode so that mode 0's entries land in the map. Gamma 93 is
  // built into the expected values of the fixture tests: a 70 at level 60 gives 188 + trunc(10 x
  // 65 / 93) = 194.
  ColourRampTest() {
    ramp_.SetPaletteWriter([this](int32_t index, uint8_t red, uint8_t green, uint8_t blue) {
      written_[index] = {red, green, blue};
    });
    ramp_.SetGamma(93);
    ramp_.SetColourMode(0);
  }

  // Colours a plain column; echoes are samples at or above the level.
  Samples Column(Samples samples, int32_t level, int32_t top = 0, int32_t bottom = 0, uint8_t blank = 0) {
    uint32_t count = 0;
    // The 255 is the threshold for the count, which is dropped here; only the recoloured copy goes
    // back to the test.
    ramp_.ColourColumn(samples.data(), level, top, bottom, blank, 255, static_cast<int32_t>(samples.size()), 0,
                       &count);
    return samples;
  }

  PaletteWrite Source(int32_t mode, int32_t part, int32_t value) const {
    const uint8_t* rgb = palettes_.Source(mode, part).rgb[value];
    return {rgb[0], rgb[1], rgb[2]};
  }

  // Must stay declared ahead of ramp_, which is constructed from it; members are built in order of
  // declaration.
  ColourPalettes palettes_;
  ColourRamp ramp_{palettes_};
  // Keyed by palette entry, so its size is the number of different entries written since the last
  // clear().
  std::map<int32_t, PaletteWrite> written_;
};

TEST(SonarGammaTest, GraylineGivesTheGammaAndTheBoostAbove128) {
  EXPECT_EQ(SonarGammaFromGrayline(32), 93);
  EXPECT_EQ(SonarGammaFromGrayline(0), 256);
  EXPECT_EQ(SonarGammaFromGrayline(50), 0);
  ColourPalettes palettes;
  ColourRamp ramp(palettes);
  struct Case {
    uint16_t given, gamma;
  };
  // The boost grows faster than the gamma: 129 gains 4 but 256 gains 1024. Zero is raised to 1.
  for (const Case c : {Case{93, 93}, Case{256, 1280}, Case{0, 1}, Case{128, 128}, Case{129, 129 + 4}}) {
    ramp.SetGamma(c.given);
    EXPECT_EQ(ramp.Gamma(), c.gamma) << c.given;
    // A new gamma makes the tables stale, and this level marks them for rebuilding.
    EXPECT_EQ(ramp.Level(), ColourRamp::kRebuildLevel);
  }
}

TEST(MakeRampTest, SamplesFromTheLevelClimbByTheGammaWithinTheEntries) {
  uint8_t ramp[256];
  // There are 252 - 188 + 1 = 65 entries, and the product is truncated after dividing by the
  // gamma. One step above the level gives trunc(65 / 93) = 0, so 61 still maps to 188, while 150
  // gives trunc(90 x 65 / 93) = 62.
  MakeRamp(ramp, 60, 93, 188, 252);
  EXPECT_EQ(ramp[0], 188);
  EXPECT_EQ(ramp[60], 188);
  EXPECT_EQ(ramp[61], 188);
  EXPECT_EQ(ramp[63], 188 + 2);  // trunc(3 x 65 / 93)
  EXPECT_EQ(ramp[150], 188 + 62);
  EXPECT_EQ(ramp[200], 252);  // 285 kept within the entries
  // With 16 entries and a divisor of 1, a single step climbs 16, to 220, which is cut back to the
  // last entry, 219.
  MakeRamp(ramp, 10, 0, 204, 219);  // gamma 0 counts as 1
  EXPECT_EQ(ramp[10], 204);
  EXPECT_EQ(ramp[11], 219);
}

TEST_F(ColourRampTest, TablesAreRebuiltOnlyWhenTheLevelMovesMoreThan5) {
  Column(Samples(4, 0), 60);
  EXPECT_EQ(ramp_.Level(), 60);
  // A move of exactly 5 is still tolerated, and the stored level stays that of the tables, not of
  // the latest column.
  Column(Samples(4, 0), 65);
  EXPECT_EQ(ramp_.Level(), 60);
  EXPECT_EQ(ramp_.ZoneTable(0)[63], 190);  // still the tables of level 60
  // Measured from the tables' level 60, not from the 65 just passed, this is a move of 6 and
  // forces a rebuild. Sample 63 then gives trunc(9 x 65 / 93) = 6.
  Column(Samples(4, 0), 54);
  EXPECT_EQ(ramp_.Level(), 54);
  EXPECT_EQ(ramp_.ZoneTable(0)[63], 188 + 6);
}

TEST_F(ColourRampTest, WhiteLineCoversTheFirstSamplesOfEachEcho) {
  // Mode 0: width 8, white line 0, background 15.
  const Samples coloured = Column({10, 70, 70, 70, 70, 70, 70, 70, 70, 70, 200, 10, 70, 70, 10, 70}, 60);
  // The ninth 70 is past the eight samples of white line and takes its ramp entry, 194. A single
  // sample below the level ends the echo, so the white line starts afresh at the next 70.
  const Samples expected = {15, 0, 0, 0, 0, 0, 0, 0, 0, 188 + 6, 252, 15, 0, 0, 15, 0};
  EXPECT_EQ(coloured, expected);
}

TEST_F(ColourRampTest, EchoAtTheStartHasNoWhiteLineWhenNotAllowed) {
  Samples samples = {70, 70, 10, 70, 70};
  uint32_t count = 0;
  // The last 0 before the count forbids a white line on an echo already running at the first
  // sample; the 0 before that leaves the width unscaled. The second echo begins inside the column
  // and gets its line as usual.
  ramp_.Colour(samples.data(), 1, 0, 5, 60, 0, 0, 0, 255, 5, 0, 0, &count);
  EXPECT_EQ(samples, (Samples{194, 194, 15, 0, 0}));
}

TEST_F(ColourRampTest, ScaledWidthsFollowTheRingHeight) {
  struct Case {
    int32_t mode;
    int32_t white;  // samples of the white line on a 961-sample ring
  };
  // Mode 0 scales to trunc(8 x 961 / 1920) = 4. Mode 5 has width 1, which would scale to 0 but is
  // held at 1.
  for (const Case c : {Case{0, 8 * 961 / 1920}, Case{5, 1}}) {
    ramp_.SetColourMode(c.mode);
    Samples ring(961, 0);
    std::fill(ring.begin(), ring.begin() + 20, 200);
    uint32_t count = 0;
    ramp_.Colour(ring.data(), 1, 0, 961, 60, 0, 0, 0, 255, 961, 1, 1, &count);
    const uint8_t white = ramp_.ZoneTable(0)[ColourRamp::kWhiteLineEntry];
    const int32_t run = static_cast<int32_t>(std::find_if(ring.begin(), ring.end(), [&](uint8_t s) {
                                               return s != white;
                                             }) - ring.begin());
    EXPECT_EQ(run, c.white) << c.mode;
  }
}

TEST_F(ColourRampTest, RingIsColouredFromANegativeStartWithItsStride) {
  // Two interleaved rings of height 6; the one at even bytes is coloured from
  // its position 4 on, wrapping.
  Samples bytes = {10, 1, 10, 1, 10, 1, 10, 1, 70, 1, 70, 1};
  uint32_t count = 0;
  // Start -2 on a height of 6 wraps to position 4, so three samples cover positions 4, 5 and 0,
  // which are bytes 8, 10 and 0. Positions 1 to 3 keep their 10, and the odd bytes belong to the
  // other ring. Both 70s reach the count threshold of 65.
  ramp_.Colour(bytes.data(), 2, -2, 3, 60, 9, 9, 0, 65, 6, 0, 1, &count);
  EXPECT_EQ(bytes, (Samples{15, 1, 10, 1, 10, 1, 10, 1, 0, 1, 0, 1}));
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(ramp_.LastColourCount(), 2u);
}

// Mode 7 tells the zones apart: zone 0 ramps over 188..203 (background 15),
// zone 1 over 220..252 (background 15), zone 2 over 204..219 (background 0).
class ZoneTest : public ColourRampTest {
 protected:
  ZoneTest() { ramp_.SetColourMode(7); }

  // The zone of each coloured echo sample (255).
  std::vector<int> Zones(int32_t count, int32_t top, int32_t bottom) {
    Samples samples(count, 255);
    uint32_t out = 0;
    // White lines at the start are turned off, since their colour 0 would be read below as zone 0.
    ramp_.Colour(samples.data(), 1, 0, count, 60, top, bottom, 0, 255, count, 0, 0, &out);
    std::vector<int> zones;
    // A 255 at level 60 runs past the end of each zone's ramp and stops at its last entry: 203,
    // 219 or 252. Zone 2 lies between the other two, hence the order of the tests.
    for (uint8_t s : samples) zones.push_back(s <= 203 ? 0 : s <= 219 ? 2 : 1);
    return zones;
  }
};

TEST_F(ZoneTest, ZonesStepAtTheTopAndBottomIndices) {
  EXPECT_EQ(Zones(6, 2, 4), (std::vector<int>{0, 0, 1, 1, 2, 2}));
  // Both boundaries fall on one index, so the zone steps twice there and zone 1 is skipped.
  EXPECT_EQ(Zones(6, 2, 2), (std::vector<int>{0, 0, 2, 2, 2, 2}));
  EXPECT_EQ(Zones(6, -1, 3), (std::vector<int>{1, 1, 1, 2, 2, 2}));
  // The boundaries work in either order: the first one met, at 1, leads to zone 1 and the second,
  // at 4, to zone 2.
  EXPECT_EQ(Zones(6, 4, 1), (std::vector<int>{0, 1, 1, 1, 2, 2}));
  EXPECT_EQ(Zones(4, 2, 9), (std::vector<int>{0, 0, 1, 1}));  // the bottom kept within the height
}

TEST_F(ZoneTest, BlankWaterTakesZoneOnesBackgroundDownToTheBottom) {
  Samples samples(8, 200);
  uint32_t count = 0;
  ramp_.Colour(samples.data(), 1, 6, 8, 60, 2, 5, 1, 100, 8, 0, 1, &count);
  // Positions 0..4 (ring indices 6, 7, 0, 1, 2) blank, then zone 2 from the
  // bottom with its white line (width 8, colour 0).
  EXPECT_EQ(samples, (Samples{15, 15, 15, 0, 0, 0, 15, 15}));
  EXPECT_EQ(count, 3u);  // only the coloured positions count
  Samples short_count(8, 200);
  // The count of 3 ends before the bottom at 5, so blanking must stop there too and leave the
  // other five samples alone.
  ramp_.Colour(short_count.data(), 1, 0, 3, 60, 2, 5, 1, 100, 8, 0, 1, &count);
  EXPECT_EQ(short_count, (Samples{15, 15, 15, 200, 200, 200, 200, 200}));
}

TEST_F(ColourRampTest, CountIsZeroWhenZoneOnesBackgroundIsItsWhiteLine) {
  Samples samples = {10, 70, 200, 90};
  uint32_t count = 0;
  ramp_.Colour(samples.data(), 1, 0, 4, 60, 0, 0, 0, 80, 4, 0, 1, &count);
  EXPECT_EQ(count, 2u);
  ramp_.SetColourMode(2);  // white line 15 on background 15
  // Colour() overwrote the samples, so they are filled in again for the second run.
  samples = {10, 70, 200, 90};
  ramp_.Colour(samples.data(), 1, 0, 4, 60, 0, 0, 0, 80, 4, 0, 1, &count);
  EXPECT_EQ(count, 0u);
  // The zero goes only to the caller's count; the ramp itself still reports the two samples at or
  // above 80.
  EXPECT_EQ(ramp_.LastColourCount(), 2u);
}

TEST_F(ColourRampTest, SingleModesLoadTheirSourceAcrossTheEntries) {
  for (int32_t mode : {0, 1, 2, 3, 4, 5, 6}) {
    written_.clear();
    ramp_.SetColourMode(mode);
    ASSERT_EQ(written_.size(), 65u) << mode;
    for (int32_t k = 188; k <= 252; ++k) {
      // Dividing by 64, one less than the number of entries, makes the ends meet: entry 188 takes
      // source colour 0 and entry 252 takes 255.
      EXPECT_EQ(written_[k], Source(mode, 0, (k - 188) * 255 / 64)) << mode << " entry " << k;
    }
    EXPECT_EQ(ramp_.ZoneWidth(0), palettes_.Source(mode).white_line_width);
    EXPECT_EQ(ramp_.ZoneWidth(2), palettes_.Source(mode).white_line_width);
  }
}

TEST_F(ColourRampTest, ThreePartModesSplitTheEntries) {
  PaletteSource parts[3];
  for (int32_t part = 0; part < 3; ++part) {
    parts[part].white_line_width = static_cast<int16_t>(2 + part);
    // Reds of the parts span 0..63, 80..143 and 160..223, so a colour taken from the wrong part
    // cannot match.
    for (int32_t s = 0; s < 256; ++s) parts[part].rgb[s][0] = static_cast<uint8_t>(part * 80 + s / 4);
  }
  palettes_.ApplyCustomPalette2(parts);
  for (int32_t mode : {7, 8}) {
    written_.clear();
    ramp_.SetColourMode(mode);
    ASSERT_EQ(written_.size(), 65u);
    // Here the divisor is the full number of entries, so the last source colour is not reached:
    // entry 203 takes 15 x 255 / 16 = 239 and entry 252 takes 32 x 255 / 33 = 247.
    for (int32_t k = 188; k <= 203; ++k) EXPECT_EQ(written_[k], Source(mode, 0, (k - 188) * 255 / 16)) << k;
    for (int32_t k = 204; k <= 219; ++k) EXPECT_EQ(written_[k], Source(mode, 2, (k - 204) * 255 / 16)) << k;
    for (int32_t k = 220; k <= 252; ++k) EXPECT_EQ(written_[k], Source(mode, 1, (k - 220) * 255 / 33)) << k;
  }
  // The loop ended in mode 8, so these are the widths of the custom parts; the built-in parts of
  // mode 7 have width 8.
  EXPECT_EQ(ramp_.ZoneWidth(0), 2);
  EXPECT_EQ(ramp_.ZoneWidth(1), 3);
  EXPECT_EQ(ramp_.ZoneWidth(2), 4);
}

TEST_F(ColourRampTest, CustomPaletteOneWithoutAWidthLeavesModeSix) {
  PaletteSource custom;
  // A negative width makes the whole palette be ignored, so mode 6 keeps the same last colour as
  // mode 0 rather than the red of 77.
  custom.white_line_width = -1;
  custom.rgb[255][0] = 77;
  palettes_.ApplyCustomPalette1(custom);
  EXPECT_EQ(palettes_.Source(6).rgb[255][0], palettes_.Source(0).rgb[255][0]);
  custom.white_line_width = 3;
  custom.white_line_colour = 9;
  palettes_.ApplyCustomPalette1(custom);
  ramp_.SetColourMode(6);
  EXPECT_EQ(written_[252].red, 77);
  EXPECT_EQ(ramp_.ZoneWidth(1), 3);
  EXPECT_EQ(ramp_.ZoneTable(1)[ColourRamp::kWhiteLineEntry], 9);
}

TEST(ColourRampDisplayTest, PaletteReachesTheDisplayAsRedOnTheGreys) {
  ColourPalettes palettes;
  // No writer is set on this ramp, so its palette goes to the display, where it can be read back.
  ColourRamp ramp(palettes);
  ramp.SetColourMode(0);
  const int32_t entry = 252;  // mode 0's light grey 191
  uint8_t red = 0, green = 0, blue = 0;
  ASSERT_EQ(GetPaletteEntry(&entry, &red, &green, &blue), 0);
  // Only the upper four bits survive: 191 >> 4 is 11, which comes back as 176.
  EXPECT_EQ(red, (191 >> 4) * 16);
  EXPECT_EQ(blue, red);
}

TEST(BuiltInPalettesTest, TablesPassThroughTheirGivenColours) {
  struct Case {
    int32_t mode;
    Rgb at0, at128, at255;
  };
  const Case cases[] = {
      {0, {0, 0, 0}, {93, 93, 93}, {191, 191, 191}},   {1, {255, 255, 255}, {127, 127, 127}, {0, 0, 0}},
      {2, {223, 223, 223}, {63, 62, 62}, {207, 207, 207}}, {3, {0, 0, 0}, {159, 0, 99}, {255, 255, 0}},
      {4, {15, 15, 15}, {0, 180, 0}, {128, 255, 0}},    {5, {0, 0, 0}, {0, 255, 0}, {255, 0, 0}},
  };
  for (const Case& c : cases) {
    const RgbTable& table = BuiltInColourTable(c.mode);
    EXPECT_EQ(table[0], c.at0) << c.mode;
    EXPECT_EQ(table[128], c.at128) << c.mode;
    EXPECT_EQ(table[255], c.at255) << c.mode;
  }
  EXPECT_EQ(BuiltInPartTable()[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(BuiltInPartTable()[255], (Rgb{239, 239, 239}));
}

TEST(BuiltInPalettesTest, ModesHaveTheirCharacter) {
  // Mode 2 falls to black, then rises again at the top.
  const RgbTable& mode2 = BuiltInColourTable(2);
  const auto darkest = std::min_element(mode2.begin(), mode2.end(), [](const Rgb& a, const Rgb& b) {
    return a[0] < b[0];
  });
  EXPECT_EQ(*darkest, (Rgb{0, 0, 0}));
  // Being darkest beyond the middle, while the last colour is 207 again, shows the fall and the
  // rise.
  EXPECT_GT(darkest - mode2.begin(), 128);
  // Mode 5 is five flat steps.
  const RgbTable& mode5 = BuiltInColourTable(5);
  // Starts at 1 because the loop counts changes, and five steps have four changes between them.
  int steps = 1;
  for (int s = 1; s < 256; ++s) steps += mode5[s] != mode5[s - 1];
  EXPECT_EQ(steps, 5);
  // Modes 0 and 1 are grey ramps, rising and falling.
  for (int s = 1; s < 256; ++s) {
    EXPECT_GE(BuiltInColourTable(0)[s][0], BuiltInColourTable(0)[s - 1][0]);
    EXPECT_LE(BuiltInColourTable(1)[s][0], BuiltInColourTable(1)[s - 1][0]);
    EXPECT_EQ(BuiltInColourTable(0)[s][0], BuiltInColourTable(0)[s][2]);
  }
}

TEST(BuiltInPalettesTest, SourcesCarryEachModesWhiteLineAndBackground) {
  struct Case {
    int32_t mode, part;
    int16_t width;
    uint8_t white;
    uint32_t background;
  };
  const Case cases[] = {{0, 0, 8, 0, 15}, {1, 0, 8, 15, 0}, {2, 0, 0, 15, 15}, {3, 0, 8, 0, 15}, {4, 0, 0, 15, 0},
                        {5, 0, 1, 0, 15}, {7, 0, 8, 0, 15}, {7, 1, 8, 0, 15}, {7, 2, 8, 0, 0}};
  ColourPalettes palettes;
  for (const Case& c : cases) {
    const PaletteSource& source = palettes.Source(c.mode, c.part);
    EXPECT_EQ(source.white_line_width, c.width) << c.mode << "/" << c.part;
    EXPECT_EQ(source.white_line_colour, c.white) << c.mode << "/" << c.part;
    EXPECT_EQ(source.background_colour, c.background) << c.mode << "/" << c.part;
  }
}

}  // namespace
