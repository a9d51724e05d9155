/*
 * Checks the synthesis and the buffer ring of the Audio server through a fake output that keeps
 * what is written. Play fills the ring at once; after that, time advances only when a test
 * completes a buffer, whereupon the server refills the ring or, with nothing left in flight,
 * closes the output. Lengths follow from 20 ms blocks of 160 frames on two channels, 320 values
 * each. Amplitudes are given per block, with 1024 as the full sustain level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/trigonometry.h"
#include "servers/audio_fixture.h"
#include "servers/tone_sequence_fixture.h"

namespace {

using audio_test::AudioFixture;
using audio_test::ExpectedTone;
using audio_test::Loudest;

using AudioSynthesisTest = AudioFixture;

TEST_F(AudioSynthesisTest, DefaultEnvelopeRisesPastThePeakThenHolds) {
  Play("T683/128");
  ASSERT_EQ(output.Written().size(), 1u);
  // The amplitude steps once a block by 1024 x 20 / 50 = 409. After two blocks only 40 ms of the
  // 50 ms attack have passed, so a third step is made and overshoots to 1227 before the level
  // settles at 1024. 128 ms need 6.4 blocks, hence seven.
  EXPECT_EQ(output.Values(0), ExpectedTone(683, {409, 818, 1227, 1024, 1024, 1024, 1024}));
  const sound::FakeSoundOutput::Buffer& buffer = output.Written()[0];
  EXPECT_EQ(buffer.rate, 8000u);
  EXPECT_EQ(buffer.channels, 2);
  EXPECT_EQ(buffer.bits, 16);
}

// Lengths round up to whole blocks: 256 ms are 12.8 blocks, so 13 x 320 = 4160 values. 1240 ms are
// exactly 62 blocks, 19840 values, while 1250 ms would need 63 blocks, 20160 values, and are cut
// at the buffer's 20000.
TEST_F(AudioSynthesisTest, ToneEndsAtTheFirstBlockBoundaryAndNeverPassesTheBuffer) {
  const struct {
    const char* tone;
    size_t values;
  } cases[] = {{"T683/128", 2240},   {"T256/256", 4160},  {"T512/20", 1280},  // the 50 ms attack runs out first
               {"T512/1240", 19840}, {"T512/1250", 20000}, {"T512/4352", 20000}};
  for (const auto& c : cases) {
    output.Reset();
    // Read before each play, so the index points at the buffer that this case writes.
    size_t before = output.Written().size();
    Play(c.tone);
    ASSERT_EQ(output.Written().size(), before + 1) << c.tone;
    EXPECT_EQ(output.Values(before).size(), c.values) << c.tone;
  }
  // The longest tone holds its level to the buffer's last value.
  std::vector<int16_t> held = output.Values(output.Written().size() - 1);
  // 63 blocks make 20160 values, so the last block is cut to its first half by the resize below.
  std::vector<int> levels(63, 1024);
  levels[0] = 409;
  levels[1] = 818;
  levels[2] = 1227;
  std::vector<int16_t> expected = ExpectedTone(512, levels);
  expected.resize(20000);
  EXPECT_EQ(held, expected);
}

// The volume scales the whole envelope: the step becomes 512 x 20 / 50 = 204, the overshoot 612
// and the sustain 512.
TEST_F(AudioSynthesisTest, HalfVolumeHalvesPeakAndSustainOfLaterTones) {
  AudioSettings settings;
  settings.volume = 512;
  audio->SetVolume(settings);
  Play("T683/128");
  EXPECT_EQ(output.Values(0), ExpectedTone(683, {204, 408, 612, 512, 512, 512, 512}));
}

TEST_F(AudioSynthesisTest, ReleaseTailFollowsTheLastToneThenTheOutputCloses) {
  Play("T683/128");
  EXPECT_TRUE(audio->Playing());
  // Finishing the tone makes the server write the release tail, so the output stays open for one
  // more buffer.
  EXPECT_TRUE(CompleteOne());
  ASSERT_EQ(output.Written().size(), 2u);
  // Sustain 1024, then down by 409 a block until the 50 ms release has run.
  EXPECT_EQ(output.Values(1).size(), 960u);
  EXPECT_TRUE(output.IsOpen());
  // The tail was the last buffer in flight; its completion closes the output.
  EXPECT_TRUE(CompleteOne());
  EXPECT_FALSE(output.IsOpen());
  EXPECT_EQ(output.Closes(), 1);
  EXPECT_FALSE(audio->Playing());
  EXPECT_EQ(output.Written().size(), 2u);
}

TEST_F(AudioSynthesisTest, SweepRunsOnFromThePhaseOfTheToneBefore) {
  Play("T683/128 S683-256/1024 S683-256/0");
  CompleteUpTo(10);
  ASSERT_EQ(output.Written().size(), 3u);  // tone, sweep, release tail: the 0 ms sweep plays nothing
  std::vector<int16_t> sweep = output.Values(1);
  EXPECT_EQ(sweep.size(), 16640u);  // 52 blocks: the first boundary at or after 1024 ms
  // The step falls by ((256 - 683) x 360000 / (1024 x 8000)) x 1024 / 8000 =
  // -2 after every frame, from the start frequency's.
  int32_t step = 683 * 368640 / 8000;
  // 1120 x 31472 leaves 227840 after whole turns, which is 222 degrees. Three further steps reach
  // 322250, still below a full turn, so the loop needs no wrap.
  uint32_t phase = 1120 * static_cast<uint32_t>(step) % 368640;  // where the tone's 1120 frames left it
  for (int frame = 0; frame < 4; ++frame) {
    // 408 is the first block's 409 less one: the phase runs on, but the sweep has its own attack.
    EXPECT_EQ(sweep[2 * frame], (IntSinDeg(static_cast<int32_t>(phase >> 10)) * 408) >> 12) << frame;
    phase += static_cast<uint32_t>(step);
    step -= 2;
  }
}

using AudioLoopTest = AudioFixture;

// Even buffers hold the first tone and odd ones the second, each with a full attack and no release
// between them. Stop drops what is in flight and closes the output, so a later Service has nothing
// to write.
TEST_F(AudioLoopTest, TwoToneLoopAlternatesUntilStopped) {
  int32_t handle = Play("L T683/256 T256/256 J");
  const std::vector<int16_t> high = ExpectedTone(683, {409, 818, 1227, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024});
  const std::vector<int16_t> low = ExpectedTone(256, {409, 818, 1227, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024});
  EXPECT_EQ(CompleteUpTo(40), 40);
  ASSERT_GE(output.Written().size(), 40u);
  for (size_t i = 0; i < output.Written().size(); ++i) {
    ASSERT_EQ(output.Values(i), i % 2 == 0 ? high : low) << "buffer " << i;
  }
  audio->Stop(handle);
  EXPECT_FALSE(audio->Playing());
  EXPECT_FALSE(output.IsOpen());
  EXPECT_EQ(output.InFlight(), 0);
  size_t written = output.Written().size();
  audio->Service();
  EXPECT_EQ(output.Written().size(), written);
}

// The number after J is the total of passes, not of repeats: J2 plays the section twice. A fresh
// Audio for each case keeps loop state and phase from carrying over.
TEST_F(AudioLoopTest, CountedLoopPlaysItsSectionThatManyTimes) {
  const struct {
    const char* sequence;
    std::vector<uint16_t> tones;  // frequency of each buffer before the release tail
  } cases[] = {
      {"L T683/128 J2 T256/128", {683, 683, 256}},
      {"L T683/128 J3 T256/128", {683, 683, 683, 256}},
      {"T256/128 L T683/128 T512/128 J2", {256, 683, 512, 683, 512}},
      // Without a loop start the loop end does not jump.
      {"T683/128 J T256/128", {683, 256}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sequence);
    sound::FakeSoundOutput fresh;
    Audio player(fresh);
    int32_t handle;
    player.PlayToneSequence(tone_test::Parse(c.sequence), kPlayCutting, &handle);
    // The bound of 20 ends the test even if a counted loop should never finish.
    for (int i = 0; i < 20 && fresh.CompleteOldest(); ++i) player.Service();
    // One buffer for each tone and one for the release tail.
    ASSERT_EQ(fresh.Written().size(), c.tones.size() + 1);
    for (size_t i = 0; i < c.tones.size(); ++i) {
      std::vector<int16_t> first_blocks = fresh.Values(i);
      // The first block is enough to identify the tone, since its values depend on the frequency.
      first_blocks.resize(320);
      EXPECT_EQ(first_blocks, ExpectedTone(c.tones[i], {409})) << "buffer " << i;
    }
    EXPECT_FALSE(player.Playing());
  }
}

class ForEverLoopTest : public AudioFixture, public testing::WithParamInterface<const char*> {};

// Counts of 0 and 1 loop without end, just as a missing count does. With a single tone in the
// loop, buffer 49 must equal buffer 0.
TEST_P(ForEverLoopTest, RepeatsForEver) {
  Play(GetParam());
  EXPECT_EQ(CompleteUpTo(50), 50);
  EXPECT_TRUE(audio->Playing());
  EXPECT_EQ(output.Values(49), output.Values(0));
}

INSTANTIATE_TEST_SUITE_P(Counts, ForEverLoopTest, testing::Values("L T683/128 J0", "L T683/128 J1", "L T683/128 J"));

// The second sequence has a loop end but no start. If the start of the first sequence were
// remembered, the J would jump and all ten completions would succeed.
TEST_F(AudioLoopTest, NewSequenceDoesNotJumpIntoTheLoopOfTheLastOne) {
  Play("L T683/128 J");
  Play("T256/128 J T323/128");
  EXPECT_EQ(CompleteUpTo(10), 3);  // both tones and the release tail, no jump
  EXPECT_FALSE(audio->Playing());
}

using AudioHandleTest = AudioFixture;

// Even R0, which lasts no time, takes a handle. 0xFFFFFFFF is -1, the value that stands for no
// handle, so the count goes from 0xFFFFFFFE straight to 0.
TEST_F(AudioHandleTest, HandlesCountUpAndSkipMinusOne) {
  EXPECT_EQ(Play("T683/128"), 0);
  EXPECT_EQ(Play("T683/128"), 1);
  EXPECT_EQ(Play("R0"), 2);
  EXPECT_EQ(FollowingPlayHandle(0), 1u);
  EXPECT_EQ(FollowingPlayHandle(0x7FFFFFFF), 0x80000000u);
  EXPECT_EQ(FollowingPlayHandle(0xFFFFFFFD), 0xFFFFFFFEu);
  EXPECT_EQ(FollowingPlayHandle(0xFFFFFFFE), 0u);
}

TEST_F(AudioHandleTest, ModeOneWhilePlayingIsRefusedAndLeavesTheSound) {
  int32_t playing = Play("L T683/256 T256/256 J");
  size_t written = output.Written().size();
  EXPECT_EQ(Play("T1024/128", kPlayUnlessBusy), kNoPlayHandle);
  EXPECT_EQ(output.Written().size(), written);
  EXPECT_EQ(output.Resets(), 0);
  EXPECT_TRUE(audio->Playing());
  // The refused request used no handle; the sound still answers to its own.
  EXPECT_EQ(Play("T1024/128", kPlayCutting), playing + 1);
}

// The second play cuts the first and takes over, so the first handle is stale and must not stop
// the new sound.
TEST_F(AudioHandleTest, StopWithAnOldHandleDoesNothing) {
  int32_t first = Play("L T683/256 J");
  int32_t second = Play("L T256/256 J");
  audio->Stop(first);
  EXPECT_TRUE(audio->Playing());
  EXPECT_EQ(CompleteUpTo(3), 3);
  audio->Stop(second);
  EXPECT_FALSE(audio->Playing());
  audio->Stop(kNoPlayHandle);
  EXPECT_FALSE(output.IsOpen());
}

// Three buffers are queued; cutting resets the output once and leaves just the new tone's buffer.
TEST_F(AudioHandleTest, ModeZeroCutsTheSoundAtOnce) {
  Play("L T683/256 T256/256 J");
  EXPECT_EQ(output.InFlight(), 3);
  Play("T1024/128", kPlayCutting);
  EXPECT_EQ(output.Resets(), 1);
  EXPECT_EQ(output.InFlight(), 1);
}

using AudioRestTest = AudioFixture;

// A rest is played as a buffer of zeros, 13 blocks for 256 ms, so the output itself keeps the
// time. Tones fall on even buffers, which is why 998 is compared with 0.
TEST_F(AudioRestTest, RestsKeepTheirTimeInALoop) {
  Play("L T683/256 R256 J");
  EXPECT_EQ(CompleteUpTo(1000), 1000);
  EXPECT_TRUE(audio->Playing());
  const std::vector<int16_t> silence(4160, 0);
  for (size_t i = 1; i < output.Written().size(); i += 2) ASSERT_EQ(output.Values(i), silence) << "buffer " << i;
  EXPECT_EQ(output.Values(998), output.Values(0));
  EXPECT_LE(output.MostInFlight(), sound::kSlots);
}

TEST_F(AudioRestTest, LoneShortRestEndsOnceItsBuffersComeBack) {
  Play("R1");
  EXPECT_EQ(output.Values(0), std::vector<int16_t>(320, 0));
  EXPECT_TRUE(audio->Playing());
  // A rest is silent but still occupies the output.
  EXPECT_EQ(Play("T683/128", kPlayUnlessBusy), kNoPlayHandle);
  EXPECT_TRUE(CompleteOne());  // the rest; its release tail follows
  ASSERT_EQ(output.Written().size(), 2u);
  // At amplitude 0 the factor amplitude - 1 is -1, so a sine of 65536 still gives 65536 >> 12 = 16
  // rather than 0.
  EXPECT_LE(Loudest(output.Values(1)), 16);  // the amplitude stayed at 0
  EXPECT_TRUE(CompleteOne());
  EXPECT_FALSE(audio->Playing());
  EXPECT_FALSE(output.IsOpen());
  EXPECT_NE(Play("T683/128", kPlayUnlessBusy), kNoPlayHandle);
}

// An envelope step writes no buffer, so the sequence is over before Play returns, yet the envelope
// stays set. With its 20 ms attack the next tone reaches 1024 in its first block.
TEST_F(AudioRestTest, EnvelopeAloneEndsAtOnceAndShapesTheNextTone) {
  Play("E(20,1024,20,1024,100)");
  EXPECT_FALSE(audio->Playing());
  EXPECT_EQ(output.Written().size(), 0u);
  EXPECT_FALSE(output.IsOpen());
  Play("T683/128", kPlayUnlessBusy);
  ASSERT_EQ(output.Written().size(), 1u);
  std::vector<int16_t> first_block = output.Values(0);
  first_block.resize(320);
  EXPECT_EQ(first_block, ExpectedTone(683, {1024}));
}

struct Hostile {
  const char* name;
  const char* sequence;
  int volume;  // as stored (i16), or 1024
  // 19616 is (1227 - 1) x 65536 >> 12, the loudest value of the default attack; 16 is what remains
  // at amplitude 0.
  int loudest_at_most;
};

void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }

class AudioHostileTest : public AudioFixture, public testing::WithParamInterface<Hostile> {};

// Each plays or ends: no fault, no hang, never more than the ring, never a
// value louder than a full-scale tone's attack (1227 x 65536 >> 12).
TEST_P(AudioHostileTest, PlaysOrEnds) {
  const Hostile& hostile = GetParam();
  AudioSettings settings;
  // A negative volume becomes a huge unsigned number here, so SetVolume meets it without the
  // limits that loading applies.
  settings.volume = static_cast<uint32_t>(hostile.volume);
  audio->SetVolume(settings);
  Play(hostile.sequence);
  // The limit of 300 ends the loops that play for ever.
  CompleteUpTo(300);
  EXPECT_LE(output.MostInFlight(), sound::kSlots);
  EXPECT_LE(output.LargestBuffer(), 40000u);
  for (size_t i = 0; i < output.Written().size(); ++i) ASSERT_LE(Loudest(output.Values(i)), hostile.loudest_at_most);
}

// The first four loop over steps that may give no values at all; they must end or make progress
// rather than spin. The others push amplitude, volume and frequency beyond their usual ranges.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AudioHostileTest,
    testing::Values(Hostile{"ZeroSweep", "L S683-256/0 J", 1024, 19616},
                    Hostile{"EnvelopeOnlyLoop", "L E(20,1024,20,1024,100) J", 1024, 19616},
                    Hostile{"ZeroRestLoop", "L R0 J", 1024, 19616},
                    Hostile{"ToneOfNoValues", "E(0,1024,0,1024,0) L T683/0 J", 1024, 19616},
                    Hostile{"PeakAboveFullScale", "E(50,30000,50,30000,50) L T683/256 J", 1024, 19616},
                    Hostile{"StoredVolumeTooHigh", "L T683/256 J", 32767, 19616},
                    Hostile{"StoredVolumeNegative", "L T683/256 J", -5, 16},
                    Hostile{"HighestFrequency", "L T65535/256 S65535-1/300 S1-65535/1 J", 1024, 19616}),
    [](const testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

// The loop's pass gives no sound, so the sequence ends there, and the tone before it still gets
// its release.
TEST_F(AudioHostileTest, LoopWithoutSoundEndsTheSequence) {
  Play("T683/128 L E(20,1024,20,1024,100) J");
  EXPECT_TRUE(audio->Playing());
  EXPECT_EQ(CompleteUpTo(10), 2);  // the tone, then its release
  EXPECT_FALSE(audio->Playing());
}

using AudioOutputTest = AudioFixture;

// The ring is full as soon as Play returns. T2000/1300 would need 65 blocks, 20800 values, and is
// cut to 20000, which at two bytes a value is the 40000 bytes expected.
TEST_F(AudioOutputTest, RingHoldsAtMostFiveBuffersOfAtMost40000Bytes) {
  Play("L T256/128 T323/128 T384/128 T512/128 T645/128 T767/128 T1024/128 T2000/1300 T1534/128 J");
  EXPECT_EQ(output.InFlight(), 5);
  CompleteUpTo(200);
  EXPECT_EQ(output.MostInFlight(), 5);
  EXPECT_EQ(output.LargestBuffer(), 40000u);
}

TEST_F(AudioOutputTest, RecordedSoundPlaysInItsOwnFormatAndCutsTheTones) {
  Play("L T683/256 J");
  SampledSound recorded;
  recorded.length = 6;
  recorded.rate = 11025;
  recorded.bits = 8;
  recorded.channels = 1;
  recorded.bytes = MakeRefArray<uint8_t>(6);
  for (int i = 0; i < 6; ++i) recorded.bytes[i] = static_cast<uint8_t>(100 + i);
  audio->PlaySound(recorded, kPlayUnlessBusy);  // the output is open: dropped
  EXPECT_TRUE(audio->Playing());
  audio->PlaySound(recorded, kPlayCutting);
  // Playing speaks of tone sequences, so it is false during a recorded sound, although the output
  // is in use and the polite mode is still refused below.
  EXPECT_FALSE(audio->Playing());
  const sound::FakeSoundOutput::Buffer& last = output.Written().back();
  EXPECT_EQ(last.rate, 11025u);
  EXPECT_EQ(last.channels, 1);
  EXPECT_EQ(last.bits, 8);
  EXPECT_EQ(last.bytes, (std::vector<uint8_t>{100, 101, 102, 103, 104, 105}));
  EXPECT_EQ(Play("T683/128", kPlayUnlessBusy), kNoPlayHandle);  // a recorded sound is queued
  EXPECT_TRUE(CompleteOne());
  EXPECT_FALSE(output.IsOpen());
  EXPECT_NE(Play("T683/128", kPlayUnlessBusy), kNoPlayHandle);
}

TEST_F(AudioOutputTest, RecordedSoundTooShortOrOfARefusedFormatIsDropped) {
  SampledSound recorded;
  recorded.bytes = MakeRefArray<uint8_t>(4);
  recorded.rate = 8000, recorded.bits = 16, recorded.channels = 2;
  // Each row breaks one thing: the length, the channel count, the sample size, and the rate on
  // either side.
  const struct {
    uint32_t length, rate, bits, channels;
  } refused[] = {{1, 8000, 16, 2}, {4, 8000, 16, 3}, {4, 8000, 12, 1}, {4, 3999, 8, 1}, {4, 48001, 8, 1}};
  for (const auto& r : refused) {
    recorded.length = r.length, recorded.rate = r.rate, recorded.bits = r.bits, recorded.channels = r.channels;
    audio->PlaySound(recorded, kPlayCutting);
  }
  EXPECT_EQ(output.Written().size(), 0u);
  EXPECT_FALSE(output.IsOpen());
}

// Shutdown needs no handle and waits for no buffer, so nothing is in flight afterwards and a late
// Service does not reopen the output.
TEST_F(AudioOutputTest, ShutdownStopsEverythingAndClosesTheOutput) {
  Play("L T683/256 T256/256 J");
  audio->Shutdown();
  EXPECT_FALSE(audio->Playing());
  EXPECT_FALSE(output.IsOpen());
  EXPECT_EQ(output.InFlight(), 0);
  // A late notice finds nothing to play.
  audio->Service();
  EXPECT_FALSE(output.IsOpen());
}

}  // namespace
