/*
 * Checks the tone sequences that BuildAlarmSound makes for an alarm kind and variant. The fixed
 * sounds are turned into notation text by Sound and compared in full with a table. The composed
 * tunes of variant 2 are instead boiled down by FactsOf to counts and limits, which must equal a
 * TuneShape. Further tests cover kinds and variants out of range, the records AppendToneRecords
 * leaves out, and the scale check that FactsOf relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "servers/alarm_sounds.h"
#include "servers/tone_notation.h"

namespace {

// A sound that was not made becomes "(null)", so it fails the comparison with a readable text.
std::string Sound(uint32_t kind, uint32_t variant) {
  RefPtr<ToneSequence> sound;
  BuildAlarmSound(kind, variant, &sound);
  return sound ? DescribeToneSequence(*sound) : "(null)";
}

struct BuiltInSound {
  uint32_t kind;
  uint32_t variant;
  // L and J mark the start and end of a loop. T683/256 is 683 Hz for 256 ms, S683-256/1024 a sweep
  // from 683 to 256 Hz in 1024 ms, and R128 a rest of 128 ms.
  const char* notation;
};

// The built-in sounds, as the unit's sound table gives them. Variant 2 of
// kinds 0, 1, 2, 13 and 14 are the composed tunes, checked below.
const BuiltInSound kBuiltInSounds[] = {
    {0, 0, "L T683/256 T256/256 J"},
    {0, 1, "L S683-256/1024 J"},
    {13, 0, "L T683/256 T256/256 J"},
    {13, 1, "L S683-256/1024 J"},
    {1, 0, "L T256/128 T323/128 T384/128 T512/128 T645/128 T767/128 T1024/128 T1290/128 T1534/128 J"},
    {1, 1, "L S256-1534/512 J"},
    {14, 0, "L T256/128 T323/128 T384/128 T512/128 T645/128 T767/128 T1024/128 T1290/128 T1534/128 J"},
    {14, 1, "L S256-1534/512 J"},
    {2, 0,
     "L T256/64 T192/64 T323/64 T256/64 T384/64 T323/64 T256/64 T323/64 T645/64 T767/64 T645/64 T574/64 "
     "T512/64 T384/64 T323/64 T287/64 J"},
    {2, 1, "L S512-645/256 S512-767/256 J"},
    {3, 0, "T2048/100 T1933/100 T2048/100 T1825/100 T2048/100 T1722/100 T1534/100"},
    {3, 1, "S2048-1933/100 S1933-2048/100 S2048-1825/100 S1825-2048/100 S2048-1722/100 S1722-1534/100"},
    {3, 2, "T2048/100 T1933/100 T2048/100 T1825/100 T2048/100 T1722/100 T1534/100"},
    {4, 0, "T1024/100 T967/100 T1024/100 T912/100 T1024/100 T861/100 T767/100"},
    {4, 1, "S1024-967/100 S967-1024/100 S1024-912/100 S912-1024/100 S1024-861/100 S861-767/100"},
    {4, 2, "T1024/100 T967/100 T1024/100 T912/100 T1024/100 T861/100 T767/100"},
    {5, 0, "T512/100 T483/100 T512/100 T456/100 T512/100 T431/100 T384/100"},
    {5, 1, "S512-483/100 S483-512/100 S512-456/100 S456-512/100 S512-431/100 S431-384/100"},
    {5, 2, "T512/100 T483/100 T512/100 T456/100 T512/100 T431/100 T384/100"},
    {6, 0, "T256/100 T242/100 T256/100 T228/100 T256/100 T215/100 T192/100"},
    {6, 1, "S256-242/100 S242-256/100 S256-228/100 S228-256/100 S256-215/100 S215-192/100"},
    {6, 2, "T256/100 T242/100 T256/100 T228/100 T256/100 T215/100 T192/100"},
    {7, 0, "L T1024/150 T967/150 J"},
    {7, 1, "L S1024-967/300 J"},
    {7, 2, "L T1024/150 T967/150 J"},
    {8, 0, "L T1024/150 T967/150 J"},
    {8, 1, "L S1024-967/300 J"},
    {8, 2, "L T1024/150 T967/150 J"},
    {9, 0, "R0"},
    {9, 1, "R0"},
    {9, 2, "R0"},
    {10, 0, "T1024/128 T1024/128"},
    {10, 1, "T1024/128 T1024/128"},
    {10, 2, "T1024/128 T1024/128"},
    {11, 0, "T1024/128 T1024/128"},
    {11, 1, "T1024/128 T1024/128"},
    {11, 2, "T1024/128 T1024/128"},
    {12, 0, "T1024/128 T1024/128"},
    {12, 1, "T1024/128 T1024/128"},
    {12, 2, "T1024/128 T1024/128"},
    {15, 0, "S512-1534/128 R128 T2048/128"},
    {15, 1, "S512-1534/128 R128 T2048/128"},
    {15, 2, "S512-1534/128 R128 T2048/128"},
    {16, 0, "S2048-1534/128 R128 T512/128"},
    {16, 1, "S2048-1534/128 R128 T512/128"},
    {16, 2, "S2048-1534/128 R128 T512/128"},
};

TEST(AlarmSoundsTest, VariantTableMatchesTheSoundTable) {
  for (const BuiltInSound& sound : kBuiltInSounds) {
    EXPECT_EQ(Sound(sound.kind, sound.variant), sound.notation) << "kind " << sound.kind << " variant " << sound.variant;
  }
}

TEST(AlarmSoundsTest, KindOrVariantOutOfRangeTakesZero) {
  for (uint32_t variant = 0; variant < kAlarmSoundVariantCount; ++variant) {
    // Kinds 17 and 20 lie past the last kind in the table, 16, and take kind 0 but keep their
    // variant. Below, a variant out of range becomes 0 and the kind is kept.
    EXPECT_EQ(Sound(20, variant), Sound(0, variant));
    EXPECT_EQ(Sound(17, variant), Sound(0, variant));
  }
  EXPECT_EQ(Sound(1, 3), Sound(1, 0));
  EXPECT_EQ(Sound(4, 0xFFFFFFFF), Sound(4, 0));
  // Shows that the variants of kind 1 differ, without which the checks above would prove little.
  EXPECT_NE(Sound(1, 1), Sound(1, 0));
}

TEST(AlarmSoundsTest, StaticListSkipsEnvelopeAndUnknownRecords) {
  // The envelope record and the one of type 9 leave no step, and the tone after End is never
  // reached. Again(3) comes out as J3.
  const ToneRecord records[] = {
      tone_records::Loop(),  {kToneStepEnvelope, 20, 1024, 20, 1024}, tone_records::Tone(683, 256),
      {9, 1, 2, 3, 4},       tone_records::Sweep(1, 2, 3),             tone_records::Again(3),
      tone_records::End(),   tone_records::Tone(256, 256),
  };
  ToneSequence sequence;
  AppendToneRecords(records, &sequence);
  EXPECT_EQ(DescribeToneSequence(sequence), "L T683/256 S1-2/3 J3");
}

// What the composed tunes must be: the stated shape, inside L ... J.
struct TuneShape {
  uint32_t kind;
  // Another kind whose variant 2 must be the very same tune.
  uint32_t same_kind;
  int tones;
  uint16_t lowest_hz, highest_hz;
  uint16_t shortest_tone_ms, longest_tone_ms;
  int rests;
  uint16_t shortest_rest_ms, longest_rest_ms;
  const char* last_rest;
  // The tail of the notation, with a leading space so that it begins at a whole step.
  const char* ending;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TuneShape; without
// it a failing parameter is printed as raw bytes.
void PrintTo(const TuneShape& shape, std::ostream* out) { *out << "kind " << shape.kind << " variant 2"; }

// The lowest and shortest values start at 0xFFFF and the highest and longest at 0, so the first
// tone or rest replaces both. A tune without rests would keep 0xFFFF and 0 for them.
struct TuneFacts {
  int tones = 0, rests = 0;
  uint16_t lowest_hz = 0xFFFF, highest_hz = 0;
  uint16_t shortest_tone_ms = 0xFFFF, longest_tone_ms = 0;
  uint16_t shortest_rest_ms = 0xFFFF, longest_rest_ms = 0;
  std::string last_rest;
  int loop_marks = 0;
  int held_tones_before_the_last = 0;  // longer than one 1.25 s buffer
  int off_scale = 0;
};

// Rounds to the nearest semitone counted from 256 Hz and allows 1 Hz for whole-number rounding.
// 215 Hz is about -3.02 semitones, and -3 gives 215.3, so it passes; 300 Hz rounds to 3 semitones,
// 304.4, and fails. Rests have frequency 0 and must be kept out, as FactsOf does.
bool OnTheScale(uint16_t hz) {
  double semitones = 12.0 * std::log2(hz / 256.0);
  double nearest = 256.0 * std::exp2(std::round(semitones) / 12.0);
  return std::abs(hz - nearest) <= 1.0;
}

// Walks the steps once. A tone of frequency 0 is a rest and is counted apart, so it does not pull
// the lowest frequency down to 0. Steps that are not tones matter only as loop marks.
TuneFacts FactsOf(const ToneSequence& tune) {
  TuneFacts facts;
  const ToneStep* last_tone = nullptr;
  for (const ToneStep* step = tune.First(); step; step = step->NextStep()) {
    if (step->Kind() == kToneStepLoopStart || step->Kind() == kToneStepLoopEnd) ++facts.loop_marks;
    const auto* tone = step->As<ToneStepTone>();
    if (!tone) continue;
    if (tone->frequency == 0) {
      ++facts.rests;
      facts.shortest_rest_ms = std::min(facts.shortest_rest_ms, tone->duration);
      facts.longest_rest_ms = std::max(facts.longest_rest_ms, tone->duration);
      facts.last_rest = DescribeToneStep(*step);
      continue;
    }
    // Judges the previous tone when the next one arrives, so the last tone is never counted. This
    // lets a tune end on a held note, such as the 2048 ms one of kind 1, even with a rest after
    // it.
    if (last_tone && last_tone->As<ToneStepTone>()->duration > 1250) ++facts.held_tones_before_the_last;
    last_tone = step;
    ++facts.tones;
    facts.lowest_hz = std::min(facts.lowest_hz, tone->frequency);
    facts.highest_hz = std::max(facts.highest_hz, tone->frequency);
    facts.shortest_tone_ms = std::min(facts.shortest_tone_ms, tone->duration);
    facts.longest_tone_ms = std::max(facts.longest_tone_ms, tone->duration);
    if (!OnTheScale(tone->frequency)) ++facts.off_scale;
  }
  return facts;
}

class ComposedTuneTest : public testing::TestWithParam<TuneShape> {};

TEST_P(ComposedTuneTest, HasTheStatedShape) {
  const TuneShape& shape = GetParam();
  RefPtr<ToneSequence> tune;
  BuildAlarmSound(shape.kind, 2, &tune);
  // The tune is read through the pointer from here on, so a null one must end the test.
  ASSERT_TRUE(tune);
  EXPECT_EQ(Sound(shape.same_kind, 2), DescribeToneSequence(*tune));
  TuneFacts facts = FactsOf(*tune);
  EXPECT_EQ(facts.tones, shape.tones);
  EXPECT_EQ(facts.lowest_hz, shape.lowest_hz);
  EXPECT_EQ(facts.highest_hz, shape.highest_hz);
  EXPECT_EQ(facts.shortest_tone_ms, shape.shortest_tone_ms);
  EXPECT_EQ(facts.longest_tone_ms, shape.longest_tone_ms);
  EXPECT_EQ(facts.rests, shape.rests);
  EXPECT_EQ(facts.shortest_rest_ms, shape.shortest_rest_ms);
  EXPECT_EQ(facts.longest_rest_ms, shape.longest_rest_ms);
  EXPECT_EQ(facts.last_rest, shape.last_rest);
  EXPECT_EQ(facts.off_scale, 0);
  EXPECT_EQ(facts.held_tones_before_the_last, 0) << "a held note inside a phrase";
  // Only the outer loop marks, at both ends.
  EXPECT_EQ(facts.loop_marks, 2);
  // With exactly two marks, a start in first place and an ending in J leave no room for a loop
  // inside the tune.
  EXPECT_EQ(tune->First()->Kind(), kToneStepLoopStart);
  std::string notation = DescribeToneSequence(*tune);
  EXPECT_TRUE(notation.ends_with(shape.ending)) << notation;
}

// The first entry reads: kinds 0 and 13 share a tune of 54 tones from 287 to 767 Hz, 128 to 4352
// ms long, with five rests of 128 to 1536 ms. Kinds 13 and 14 need no entries because same_kind
// covers them.
INSTANTIATE_TEST_SUITE_P(Variant2, ComposedTuneTest,
                         testing::Values(TuneShape{0, 13, 54, 287, 767, 128, 4352, 5, 128, 1536, "R1536", " R1536 J"},
                                         TuneShape{1, 14, 177, 215, 861, 128, 2048, 1, 2048, 2048, "R2048",
                                                   " T215/2048 R2048 J"},
                                         TuneShape{2, 2, 62, 192, 384, 128, 512, 3, 128, 256, "R256", " R256 J"}),
                         [](const testing::TestParamInfo<TuneShape>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the kind is joined on without a space.
                           return "Kind" + std::to_string(info.param.kind);
                         });

TEST(ComposedTuneTest, RunningTuneMovesInEqualNotes) {
  RefPtr<ToneSequence> tune;
  BuildAlarmSound(1, 2, &tune);
  int tones_of_128 = 0;
  for (const ToneStep* step = tune->First(); step; step = step->NextStep()) {
    const auto* tone = step->As<ToneStepTone>();
    if (tone && tone->frequency != 0 && tone->duration == 128) ++tones_of_128;
  }
  // The tune has 177 tones; the one left over is the closing T215/2048.
  EXPECT_EQ(tones_of_128, 176);
}

TEST(ComposedTuneTest, ScaleCheckRejectsNotesBetweenSemitones) {
  for (uint16_t hz : {192, 215, 256, 287, 323, 384, 431, 512, 574, 645, 683, 767, 861}) EXPECT_TRUE(OnTheScale(hz)) << hz;
  // 576 Hz is the close case: the nearest semitone is 574.7 Hz, 1.3 Hz away and just past the
  // allowance.
  for (uint16_t hz : {200, 300, 576, 700}) EXPECT_FALSE(OnTheScale(hz)) << hz;
}

}  // namespace
