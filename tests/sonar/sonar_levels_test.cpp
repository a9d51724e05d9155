/*
 * Checks how sensitivity steps change a channel's three levels and offsets, how the result reaches
 * subscribers and the settings store, and how a preset's record is read back. Most tests drive the
 * fixture's started sonar and read its private state; the table of steps builds a fresh object per
 * row instead. Code 0 stands for channel 1 and code 1 for channel 0, so mails and stored records
 * list the channels in opposite order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sonar/sonar_fixture.h"

namespace sonar_test {
namespace {

using Mails = std::vector<RefPtr<Mail>>;

// The 24 bytes of item 77: levels of channel 0 and 1, then the offsets.
Bytes LevelBytes(const std::vector<int16_t>& values) {
  Bytes bytes;
  for (int16_t value : values) {
    // Low byte first, in two's complement: -2 becomes FE FF.
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  }
  return bytes;
}

class SonarLevelsTest : public SonarFixture {
 protected:
  void SetUp() override {
    StartTask();
    sonar().SubscribePingEvents(8, levels_.Address());
  }
  uint8_t Adjust(uint32_t index, uint8_t code, int16_t step) {
    // Starts at 9, neither 0 nor 1, so a call that leaves it unset shows up in the result.
    uint8_t limited = 9;
    EXPECT_EQ(sonar().AdjustSensitivity(&index, code, step, &limited), 0u);
    return limited;
  }
  Recorder levels_;
};

TEST_F(SonarLevelsTest, AStepIsKeptWithinTheFloorAnd100AndReportedLimited) {
  struct Case {
    uint32_t index;
    uint8_t code;
    int16_t step;
    uint8_t automatic;
    int16_t floor;
    int16_t level_before;
    int16_t level_after;
    int16_t offset_after;
    uint8_t limited;
  };
  // The offset moves by the change really made: 95 + 9 stops at 100, so it gains 5, not 9. In the
  // automatic row the floor lifts 70 to 75, and the offset goes from -40 to -35.
  const Case cases[] = {
      {1, 0, 3, 0, 0, 95, 98, 3, 0},     // a step inside the range
      {1, 0, 9, 0, 0, 95, 100, 5, 1},    // past 100: 100, the offset moves by what was taken
      {2, 1, -80, 0, 0, 70, 0, -70, 1},  // below 0
      {0, 1, -2, 1, 75, 70, 75, -35, 1}, // auto, the floor above the value: the floor
      {4, 0, -2, 0, 0, 95, 93, -2, 0},   // index 4 acts on level 0
  };
  for (const Case& c : cases) {
    // This deletes the fixture's own sonar, so `sonar()` and `state()` must not be used in this
    // test.
    Sonar& sonar = SonarTestAccess::Fresh();
    SonarTestAccess s(sonar);
    const int16_t ch = SonarChannelOfCode(c.code);
    s.Noise(ch).automatic_sensitivity = c.automatic;
    s.Channel(ch).noise.strength_floor = c.floor;
    s.Channel(ch).noise.strength_percent = 100;
    s.Offsets()[ch][c.index <= 2 ? c.index : 0] = c.automatic ? -40 : 0;
    const uint32_t j = c.index <= 2 ? c.index : 0;
    // The rows rely on the default levels, 70 for channel 0 and 95 for channel 1; a changed
    // default stops the test here.
    ASSERT_EQ(s.Levels()[ch][j], c.level_before);
    uint32_t index = c.index;
    uint8_t limited = 9;
    sonar.AdjustSensitivity(&index, c.code, c.step, &limited);
    EXPECT_EQ(s.Levels()[ch][j], c.level_after) << c.index << "/" << int(c.code) << "/" << c.step;
    EXPECT_EQ(limited, c.limited) << c.index << "/" << int(c.code) << "/" << c.step;
    EXPECT_EQ(s.Offsets()[ch][j], c.offset_after) << c.step;
  }
}

TEST_F(SonarLevelsTest, TheLevelsGoOutChannelOneFirstAndAreStored) {
  state().ActivePreset() = 2;
  EXPECT_EQ(Adjust(1, 0, 3), 0);
  Mails got = levels_.Take();
  ASSERT_EQ(got.size(), 1u);
  const auto& mail = As<SonarLevelsMail>(got, 0);
  EXPECT_EQ(mail.message_id, kSonarLevels);
  EXPECT_EQ(mail.key, 8);
  EXPECT_EQ(std::vector<int16_t>(&mail.levels.byCode[0][0], &mail.levels.byCode[0][0] + 6),
            (std::vector<int16_t>{95, 98, 95, 70, 70, 70}));
  // The field number is the active preset. Channel 0 comes first here, while the mail above starts
  // with channel 1; the step of 3 shows in level 1 and in its offset.
  EXPECT_EQ(Stored(kSonarLevelsItem, 2), LevelBytes({70, 70, 70, 95, 98, 95, 0, 0, 0, 0, 3, 0}));
  EXPECT_EQ(state().Channel(1).noise.sensitivity_percent, 100) << "the chart runs";
  state().Chart().running = 0;
  // With the chart stopped, level 0 sets the channel's sensitivity at once: 95 - 4 = 91.
  Adjust(0, 0, -4);
  EXPECT_EQ(state().Channel(1).noise.sensitivity_percent, 91);
}

TEST_F(SonarLevelsTest, TheDemoModeEndWithoutAutoSensitivityOnlyTellsTheLevels) {
  state().Noise(0).automatic_sensitivity = 0;
  // A step of 0 leaves the levels alone and still sends one mail.
  EXPECT_EQ(Adjust(2, 0, 0), 0);
  EXPECT_EQ(levels_.Take().size(), 1u);
  EXPECT_EQ(state().Levels()[0][2], 70);
  EXPECT_EQ(state().Levels()[1][2], 95);
}

TEST_F(SonarLevelsTest, LoadPresetLevelsReadsTheActivePresetOrTakesTheDefaultRow) {
  state().ActivePreset() = 3;
  // A value unlike the default, so the 70 below proves that the load replaced it.
  state().Levels()[0][0] = 12;
  sonar().LoadPresetLevels();
  EXPECT_EQ(state().Levels()[0][0], 70);
  EXPECT_TRUE(Stored(kSonarLevelsItem, 3).empty()) << "nothing written";
  Store(kSonarLevelsItem, 3, LevelBytes({10, 20, 30, 40, 50, 60, -1, -2, -3, 4, 5, 6}));
  sonar().LoadPresetLevels();
  EXPECT_EQ(std::vector<int16_t>(&state().Levels()[0][0], &state().Levels()[0][0] + 6),
            (std::vector<int16_t>{10, 20, 30, 40, 50, 60}));
  EXPECT_EQ(std::vector<int16_t>(&state().Offsets()[0][0], &state().Offsets()[0][0] + 6),
            (std::vector<int16_t>{-1, -2, -3, 4, 5, 6}));
  // Three bytes instead of 24. The load before left 10 in level 0, so 70 can only come from the
  // default row.
  Store(kSonarLevelsItem, 4, {1, 0, 2});
  state().ActivePreset() = 4;
  sonar().LoadPresetLevels();
  EXPECT_EQ(state().Levels()[0][0], 70) << "a short record gives the default row";
}

}  // namespace
}  // namespace sonar_test
