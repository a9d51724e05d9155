/*
 * Checks what the sonar does when a setting changes, beyond keeping the new value: it can switch
 * channels, stretch or clear charts, drop stored fish, pass parameters on to its parts, and write
 * and mark records. A test plants a starting state directly, calls a setter, and reads back the
 * inner state, the stored bytes and the mails. Taking mails empties the recorder, so a count
 * covers what came since the previous Take. The product name and the change observer outlive a
 * test, so the fixture's destructor resets both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "foundation/settings_stream.h"
#include "graphics/drawing_context.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "services/water_calibration.h"
#include "sonar/chart_store.h"
#include "sonar/sonar_fixture.h"
#include "ui/group_manager.h"

namespace sonar_test {
namespace {

using Mails = std::vector<RefPtr<Mail>>;
using Marks = std::vector<std::pair<uint32_t, uint32_t>>;

// Global because the observer is a plain function without a context argument. It keeps growing
// while the observer is installed, so a test clears it before the calls it wants to judge.
Marks g_marked;
void Mark(uint32_t item, uint32_t field) { g_marked.emplace_back(item, field); }

// One stored fish of ping 6 in the detector (a target on pings 2..6, lost
// on ping 7).
void AddFish(FishDetector& detector) {
  std::vector<uint8_t> samples(1920, 0);
  uint32_t ping = 0;
  detector.Detect(samples.data(), 60, 100, 1800, ++ping, 1, 0);
  for (int i = 0; i < 5; ++i) {
    std::fill(samples.begin(), samples.end(), 0);
    // Read again for each ping, so the echo stays 90 above the threshold even if the earlier pings
    // have moved it. The cast to a byte would wrap for a threshold above 165.
    const int32_t t = detector.Threshold();
    samples[500] = samples[501] = static_cast<uint8_t>(t + 90);
    detector.Detect(samples.data(), 60, 100, 1800, ++ping, 1, 0);
  }
  // The empty ping ends the track. The fish counts as stored once its target is lost, so without
  // this call StoredCount would not be the 1 the tests start from.
  std::fill(samples.begin(), samples.end(), 0);
  detector.Detect(samples.data(), 60, 100, 1800, ++ping, 1, 0);
}

int Redraws(const Mails& mails) {
  return static_cast<int>(std::count_if(mails.begin(), mails.end(),
                                        [](const RefPtr<Mail>& m) { return m->message_id == kGroupManagerRedraw; }));
}

class SonarApplyTest : public SonarFixture {
 protected:
  SonarApplyTest() {
    product_identity_testing::UseBaseName("SF520");
    StartTask();
    // Drops the mails of the start, so the redraws counted later come from the test's own calls.
    group_manager_.Take();
  }
  ~SonarApplyTest() override {
    product_identity_testing::UseBaseName("");
    DataStorage::SetChangeObserver(nullptr);
  }
};

// The current chart: upper 0 or 10, lower 100, speed 8 or 5; pings
// received 40, drawn 30 on the active channel 1.
TEST_F(SonarApplyTest, AChartChangeRescalesClearsOrOnlyRestartsTheSkipping) {
  struct Case {
    const char* what;
    float upper, speed;            // the chart in force (lower 100)
    float new_upper, new_lower;
    uint16_t new_speed;
    uint32_t rescales, clears;
    bool fish_kept;
    bool restarted;
    uint16_t skip_after;            // from a skip counter of 6
    bool buffers_cleared;
  };
  const Case cases[] = {
      {"speed 8 -> 5", 0, 8, 0, 100, 5, 0, 0, true, false, 3, true},
      {"speed 5 -> 3", 0, 5, 0, 100, 3, 0, 0, true, false, 5, false},
      {"speed 5 -> 8", 0, 5, 0, 100, 8, 0, 0, true, false, 0, false},
      {"lower only, from the surface", 0, 8, 0, 60, 8, 1, 0, true, true, 6, false},
      {"upper 10 -> 0", 10, 8, 0, 100, 8, 0, 1, false, true, 6, false},
      {"upper 0 -> 10", 0, 8, 10, 100, 8, 0, 1, false, true, 6, false},
      {"both limits", 10, 8, 20, 60, 8, 0, 1, false, true, 6, false},
  };
  for (const Case& c : cases) {
    // A new sonar for each case, since counters, fish and charts left by one change would decide
    // the outcome of the next.
    Sonar& sonar = SonarTestAccess::Fresh();
    SonarTestAccess s(sonar);
    s.Chart().upper = c.upper;
    s.Chart().lower = 100.0f;
    s.Chart().speed = static_cast<uint16_t>(c.speed);
    s.ActiveChannel() = 1;
    // Skip counter 6, 30 pings drawn, 40 received and no restart mark. These values are written
    // past the setters, so nothing is applied before the call under test.
    s.Counters(1) = {6, 30, 40, 0};
    s.Counters(0).skip = 6;
    // A marker in the raw buffer of channel 1: it reads 0 afterwards if the change cleared the
    // buffers and 99 if it did not.
    s.Raw(1)[7] = 99;
    AddFish(s.Detector(0));
    AddFish(s.Detector(1));
    ASSERT_EQ(s.Detector(1).StoredCount(), 1);
    // A full chart of channel 1 whose rows hold greys other than the background.
    const uint16_t size[2] = {2, 8};
    CountedPtr<Sonar::ChartHolder> holder;
    ASSERT_EQ(sonar.RenderChart(size, 0, 0, 1, 0, kChartOwnerKey, &holder), 0u);
    DrawingContext& image = *holder->image;
    const uint8_t background = image.target().PixelAt(0, 0);
    // Rows 0 to 7 get the background plus 1 to 8, modulo 16, so no row equals the background and
    // neighbouring rows differ. With a background of 12 they are 13, 14, 15, 0, 1, 2, 3 and 4.
    for (int row = 0; row < 8; ++row) image.FillRect(0, row, 1, row, static_cast<uint8_t>((background + 1 + row) % 16));

    SonarChartSettings chart = s.Chart();
    chart.upper = c.new_upper;
    chart.lower = c.new_lower;
    chart.speed = c.new_speed;
    sonar.SetChartSettings(0, chart);

    bool kept = true;
    bool blank = true;
    for (int row = 0; row < 8; ++row) {
      kept = kept && image.target().PixelAt(1, row) == (background + 1 + row) % 16;
      blank = blank && image.target().PixelAt(1, row) == background;
    }
    // The pixels tell three outcomes apart: all rows as painted means the chart was left alone,
    // all background means it was cleared, and anything else means it was stretched to the new
    // range.
    EXPECT_EQ(!kept && !blank ? 1u : 0u, c.rescales) << c.what << ": the chart stretched";
    EXPECT_EQ(blank ? 1u : 0u, c.clears) << c.what << ": the chart cleared";
    EXPECT_EQ(s.Detector(0).StoredCount(), c.fish_kept ? 1 : 0) << c.what << ": fish before ping 30";
    EXPECT_EQ(s.Detector(1).StoredCount(), c.fish_kept ? 1 : 0) << c.what;
    // A restart notes the number of pings received so far, 40, and not the 30 drawn. A change of
    // speed alone leaves the mark at 0.
    EXPECT_EQ(s.Counters(1).restart_mark, c.restarted ? 40u : 0u) << c.what;
    EXPECT_EQ(s.Counters(1).skip, c.skip_after) << c.what;
    EXPECT_EQ(s.Counters(0).skip, c.skip_after) << c.what;
    EXPECT_EQ(s.Raw(1)[7], c.buffers_cleared ? 0 : 99) << c.what;
    EXPECT_EQ(s.Chart(), chart) << c.what;
    if (c.restarted) {
      // A new range reaches the sample scale and what derives from it.
      EXPECT_FLOAT_EQ(s.SampleScale(), (c.new_lower - c.new_upper) / 1920.0f) << c.what;
      EXPECT_EQ(s.Store(0).LowerLimit(), c.new_lower) << c.what;
      EXPECT_EQ(s.Detector(1).UpperLimit(), c.new_upper) << c.what;
    }
  }
}

TEST_F(SonarApplyTest, StoppingTheChartReportsTheDepthNotValid) {
  Recorder depth;
  sonar().SubscribeDepth(4, depth.Address());
  state().DepthA() = {23.5f, 1};
  state().DepthB() = {40.0f, 1};
  state().Channel(1).bottom_found = 1;
  SonarChartSettings chart;
  chart.running = 0;
  sonar().SetChartSettings(0, chart);
  const Mails mails = depth.Take();
  ASSERT_EQ(mails.size(), 1u);
  const auto& mail = As<SonarDepthMail>(mails, 0);
  EXPECT_EQ(mail.depth_a.value, 23.5f);
  // The mail still carries the last depth of 23.5, so a receiver has to look at the valid flag
  // before it uses the value.
  EXPECT_EQ(mail.depth_a.valid, 0);
  EXPECT_EQ(mail.depth_b.valid, 0);
  EXPECT_EQ(mail.is_200khz, 1);
  EXPECT_EQ(state().Channel(1).bottom_found, 0);
  chart.running = 1;
  sonar().SetChartSettings(0, chart);
  EXPECT_TRUE(depth.Take().empty()) << "a running chart reports nothing";
}

TEST_F(SonarApplyTest, FrequencyModeThreeFollowsTheTransducerType) {
  state().ActivePreset() = 2;
  state().FrequencyMode() = {2, 0};
  state().TransducerType() = {1, 0};
  state().ActiveChannel() = 1;
  state().Channel(1).last_depth = 31.0f;
  state().Dual() = 1;

  // Mode 3 is no mode of its own: the transducer type, here {1, 0}, becomes the mode in force.
  // That moves the sonar from channel 1 to channel 0 and sets byte 1 of the features. The record
  // keeps the 3, so the following survives in storage, while the state holds the 1.
  sonar().SetFrequencyMode({3, 0});
  EXPECT_EQ(state().FrequencyMode(), (SonarFrequencyMode{1, 0}));
  EXPECT_EQ(state().ActiveChannel(), 0);
  EXPECT_EQ(state().Channel(0).last_depth, 31.0f) << "the last depth moves with the channel";
  EXPECT_EQ(state().Dual(), 0);
  EXPECT_EQ(state().Features().bytes[1], 1);
  EXPECT_EQ(Stored(kSonarFeaturesItem, 2), (Bytes{1, 1, 0, 0, 0})) << "the active preset's features";
  EXPECT_EQ(Stored(kSonarFrequencyModeItem, 0), (Bytes{3, 0, 0, 0, 0})) << "the mode as set";
  EXPECT_EQ(state().FrequencyChosen(), 0);
  EXPECT_EQ(Redraws(group_manager_.Take()), 1);

  sonar().SetFrequencyMode({3, 0});
  EXPECT_EQ(Redraws(group_manager_.Take()), 0) << "the same mode again changes nothing";
  EXPECT_EQ(state().FrequencyMode(), (SonarFrequencyMode{1, 0}));

  // A mode other than 3 counts as chosen and ends the following, so the type {2, 1} set next is
  // kept without touching the mode in force.
  sonar().SetFrequencyMode({0, 0});
  EXPECT_EQ(state().FrequencyChosen(), 1);
  EXPECT_EQ(state().OperationFlagClearRequest(), 1);
  EXPECT_EQ(state().FollowTransducer(), 0);
  EXPECT_EQ(state().ActiveChannel(), 1);
  EXPECT_EQ(Stored(kSonarFeaturesItem, 2), (Bytes{1, 0, 0, 0, 0}));
  EXPECT_EQ(Redraws(group_manager_.Take()), 1);

  // Not following, a new transducer type is only kept.
  sonar().SetTransducerType({2, 1});
  EXPECT_EQ(state().FrequencyMode(), (SonarFrequencyMode{0, 0}));
  // Picks up the type {2, 1} that was kept meanwhile, second field included, although the mode
  // passed in has 0 there.
  sonar().SetFrequencyMode({3, 0});
  EXPECT_EQ(state().FrequencyMode(), (SonarFrequencyMode{2, 1})) << "both channels: no channel moves";
  EXPECT_EQ(state().ActiveChannel(), 1);
  EXPECT_EQ(Redraws(group_manager_.Take()), 1);
  sonar().SetTransducerType({0, 0});
  EXPECT_EQ(state().FrequencyMode(), (SonarFrequencyMode{0, 0})) << "followed at once";
}

// At start the mode in force is {2, 0} and follows the transducer: the
// stored default type {2, 0} changes nothing.
TEST_F(SonarApplyTest, TheDefaultTransducerTypeKeepsTheStartingMode) {
  SonarFrequencyMode type;
  sonar().GetTransducerType(&type);
  sonar().SetTransducerType(type);
  EXPECT_EQ(state().FrequencyMode(), (SonarFrequencyMode{2, 0}));
  EXPECT_EQ(Redraws(group_manager_.Take()), 0);
}

TEST_F(SonarApplyTest, FeaturesGraylinesNoiseAndColourModeReachTheirParts) {
  SettingsStream calibration;
  // Written before SetFeatures, which is the call after which the detector holds this 2.5 as its
  // keel offset.
  calibration.WriteF32(2.5f).WriteU16(0);
  DataStorage::WriteField(&kWaterCalibrationItem, 0, &calibration);
  // Starts on channel 1, so the 50 kHz feature has to switch to channel 0. The restart mark then
  // takes that channel's own count of 7 pings.
  state().ActiveChannel() = 1;
  state().Counters(0).pings_received = 7;
  state().FrequencyMode() = {2, 0};
  state().DualWanted() = 1;

  SonarFeatures features{{1, 1, 1, 0, 0}};  // 50 kHz, fish symbols
  sonar().SetFeatures(0, features);
  EXPECT_EQ(state().ActiveChannel(), 0);
  EXPECT_EQ(state().Counters(0).restart_mark, 7u);
  EXPECT_EQ(state().Dual(), 1) << "both channels wanted and in force";
  EXPECT_EQ(state().Detector(0).KeelOffset(), 2.5f);

  SonarNoiseSettings noise;
  noise.surface_clarity = 1;
  sonar().SetNoiseSettings50(0, noise);
  sonar().SetNoiseSettings200(0, noise);
  EXPECT_EQ(state().Store(0).ClarityMode(), 1);
  // The labels win over the surface clarity of 1 set through the noise settings, and they do so on
  // both channels.
  features.bytes[3] = 1;  // fish depth labels force clarity 3
  sonar().SetFeatures(0, features);
  EXPECT_EQ(state().Store(0).ClarityMode(), 3);
  EXPECT_EQ(state().Store(1).ClarityMode(), 3);
  EXPECT_EQ(state().Detector(1).DepthLabels(), 1);

  // 256 - trunc(g x 256 / 50): 32 gives 93, 0 gives 256 (which the ramp
  // then widens to 1280).
  sonar().SetGrayline200(0, SonarGrayline{{0, 10, 10}});
  EXPECT_EQ(state().Ramp(1).Gamma(), 1280);
  EXPECT_EQ(state().Ramp(0).Gamma(), 93);

  sonar().SetChartMode(0, SonarChartMode{{5, 0, 0}});
  EXPECT_EQ(state().Ramp(0).ColourMode(), 5);
  EXPECT_EQ(state().Ramp(1).ColourMode(), 5);
}

TEST_F(SonarApplyTest, ResetPresetStoresTheDefaultsAndMarksThem) {
  g_marked.clear();
  DataStorage::SetChangeObserver(&Mark);
  String names[Sonar::kPresets];
  sonar().GetPresetNames(names);
  names[2] = String("Reef");
  names[3] = String("Wreck");
  sonar().SetPresetNames(names);
  SonarChartSettings chart;
  chart.lower = 50.0f;
  sonar().SetChartSettings(3, chart);
  sonar().SetFeatures(3, SonarFeatures{{0, 1, 1, 1, 1}});
  sonar().SetGrayline50(3, SonarGrayline{{5, 5, 5}});
  sonar().SetGrayline200(3, SonarGrayline{{6, 6, 6}});
  sonar().SetNoiseSettings200(3, SonarNoiseSettings{0, 2, 2});
  sonar().SetNoiseSettings50(3, SonarNoiseSettings{0, 3, 3});
  sonar().SetChartMode(3, SonarChartMode{{4, 0, 0}});
  // The levels are written straight to storage as 24 bytes of 9, so the values found after the
  // reset cannot be left over from before it.
  Store(kSonarLevelsItem, 3, Bytes(24, 9));
  g_marked.clear();

  sonar().ResetPreset(3);
  const Bytes noise = {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(Stored(kSonarChartItem, 3),
            (Bytes{0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0xDE, 0xC3, 0xD6, 0x42, 0x01, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Stored(kSonarFeaturesItem, 3), (Bytes{1, 0, 0, 0, 0}));
  EXPECT_EQ(Stored(kSonarGrayline50Item, 3), (Bytes{32, 0, 32, 0, 32, 0}));
  EXPECT_EQ(Stored(kSonarGrayline200Item, 3), (Bytes{32, 0, 32, 0, 32, 0}));
  EXPECT_EQ(Stored(kSonarNoise200Item, 3), noise);
  EXPECT_EQ(Stored(kSonarNoise50Item, 3), noise);
  EXPECT_EQ(Stored(kSonarChartModeItem, 3), Bytes(12, 0));
  EXPECT_EQ(Stored(kSonarLevelsItem, 3),
            (Bytes{70, 0, 70, 0, 70, 0, 95, 0, 95, 0, 95, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  String read[Sonar::kPresets];
  sonar().GetPresetNames(read);
  EXPECT_EQ(read[3], String("Deep water"));
  EXPECT_EQ(read[2], String("Reef"));
  // The order counts, as the lists are compared element by element. Seven records are marked under
  // the preset's number, but the names share one record, so a reset of preset 3 marks item 109
  // with field 0.
  EXPECT_EQ(g_marked, (Marks{{5, 3}, {7, 3}, {95, 3}, {94, 3}, {6, 3}, {71, 3}, {12, 3}, {109, 0}}));

  // No preset 30: the store refuses the records and no name changes.
  g_marked.clear();
  sonar().ResetPreset(30);
  sonar().GetPresetNames(read);
  EXPECT_EQ(read[2], String("Reef"));
  EXPECT_EQ(read[0], String("User 1"));
  // The observer hears of all eight records even though the preset does not exist, so a mark alone
  // does not prove that a record was written.
  EXPECT_EQ(g_marked.size(), 8u);
}

}  // namespace
}  // namespace sonar_test
