/*
 * Tests the stored form of tone sequences: a list of 16-bit little-endian words, each step a kind
 * followed by its operands, closed by an end mark. Sequences are written as notation, stored, read
 * back and compared as notation again. Further tests feed the reader cut, odd and random lists,
 * which it must either read or refuse with kToneListSilentLoop. A refused list gives no sequence,
 * while a cut one still gives result 0.
 */
#include <gtest/gtest.h>

#include <random>

#include "foundation/settings_stream.h"
#include "servers/tone_notation.h"
#include "servers/tone_sequence_fixture.h"
#include "servers/tone_sequence_stored.h"

namespace {

using tone_test::Bytes;
using tone_test::Parse;
using tone_test::Read;
using tone_test::Stored;

// Loop start (1), tone (0) of 683 for 256, tone of 256 for 256, loop end (2) with count 0xffff for
// ever, end mark (5): 2 + 6 + 6 + 4 + 2 bytes.
const Bytes kTwoToneLoop = {0x01, 0x00, 0x00, 0x00, 0xab, 0x02, 0x00, 0x01, 0x00, 0x00,
                            0x00, 0x01, 0x00, 0x01, 0x02, 0x00, 0xff, 0xff, 0x05, 0x00};

TEST(ToneSequenceStoredTest, TwoToneLoopHasItsTwentyBytes) {
  EXPECT_EQ(Stored(Parse("L T683/256 T256/256 J")), kTwoToneLoop);
  EXPECT_EQ(Stored(RefPtr<ToneSequence>()), (Bytes{0x05, 0x00}));
}

TEST(ToneSequenceStoredTest, ReadingStopsAtTheEndMark) {
  Bytes followed = kTwoToneLoop;
  // A complete tone step after the end mark; the read position of 20 shows that none of it was
  // consumed.
  followed.insert(followed.end(), {0x00, 0x00, 0x00, 0x02, 0x80, 0x00});
  for (const Bytes& bytes : {kTwoToneLoop, followed}) {
    SettingsStream stream;
    stream.SetContents(bytes.data(), static_cast<int32_t>(bytes.size()));
    RefPtr<ToneSequence> sequence;
    ASSERT_EQ(ReadToneSequence(stream, &sequence), 0);
    ASSERT_TRUE(sequence);
    EXPECT_EQ(sequence->Count(), 4);
    EXPECT_EQ(DescribeToneSequence(*sequence), "L T683/256 T256/256 J");
    EXPECT_EQ(stream.ReadPosition(), 20);
  }
}

// Kind 7 takes up just its own word, so the next word, 0, is read as the kind of a tone.
TEST(ToneSequenceStoredTest, UnknownKindAddsNothingAndReadingGoesOn) {
  EXPECT_EQ(Read({0x07, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x05, 0x00}).notation, "T256/256");
}

// A tone of frequency 0 comes back as a rest, hence T0/7 turns into R7. The level -5 is stored as
// 0xfffb and has to be read as signed.
TEST(ToneSequenceStoredTest, EveryKindRoundTripsWithSignedLevels) {
  const char* notation = "E(20,-5,30,32767,100) L S683-256/1024 T0/7 J2 R40 J";
  EXPECT_EQ(Read(Stored(Parse(notation))).notation, "E(20,-5,30,32767,100) L S683-256/1024 R7 J2 R40 J");
}

// A stream that ends inside a step keeps every complete step before it and
// drops the cut one, at whatever byte it ends.
TEST(ToneSequenceStoredTest, CutStreamKeepsTheCompleteSteps) {
  // The two-tone loop cut inside its second tone.
  tone_test::ReadBack two_tones_cut = Read(Bytes(kTwoToneLoop.begin(), kTwoToneLoop.begin() + 12));
  // Twelve bytes hold the loop start, the first tone, and the kind and frequency of the second
  // tone without its duration. The loop left open is not refused.
  EXPECT_EQ(two_tones_cut.result, 0);
  EXPECT_EQ(two_tones_cut.notation, "L T683/256");

  const Bytes whole = Stored(Parse("T256/128 L E(1,2,3,4,5) S1-2/3 J7"));
  // Offsets at which each step is complete. The kept texts have one entry more, for no complete
  // step: with 19 bytes two ends are reached, so entry 2, "T256/128 L", is expected.
  const size_t step_ends[] = {6, 8, 20, 28, 32};
  const char* kept[] = {"", "T256/128", "T256/128 L", "T256/128 L E(1,2,3,4,5)", "T256/128 L E(1,2,3,4,5) S1-2/3",
                        "T256/128 L E(1,2,3,4,5) S1-2/3 J7"};
  // Stops at 32 of the 34 bytes, so the reader never sees the end mark.
  for (size_t n = 0; n <= whole.size() - 2; ++n) {
    size_t complete = 0;
    while (complete < std::size(step_ends) && step_ends[complete] <= n) ++complete;
    tone_test::ReadBack back = Read(Bytes(whole.begin(), whole.begin() + n));
    EXPECT_EQ(back.result, 0) << n;
    EXPECT_EQ(back.notation, kept[complete]) << "cut after " << n << " bytes";
  }
}

struct HostileList {
  const char* name;
  Bytes bytes;
  int32_t result;
  const char* notation;
};

// googletest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const HostileList& list, std::ostream* out) { *out << list.name; }

class ToneSequenceHostileTest : public testing::TestWithParam<HostileList> {};

TEST_P(ToneSequenceHostileTest, ReadsOrRefuses) {
  const HostileList& list = GetParam();
  tone_test::ReadBack back = Read(list.bytes);
  EXPECT_EQ(back.result, list.result);
  EXPECT_EQ(back.notation, list.notation);
}

// A loop is refused when it repeats without end and nothing in it takes time, since playing it
// would never advance. Counts 0 and 1 are treated like the endless one, whereas J2 comes to an end
// and passes. A rest of 0, an envelope and a dropped zero sweep take no time, but a tone of length
// 0 is accepted. A second loop start begins a new section, so a tone before it does not help.
INSTANTIATE_TEST_SUITE_P(
    Lists, ToneSequenceHostileTest,
    testing::Values(
        HostileList{"ZeroSweepIsDropped", Stored(Parse("T256/128 S683-256/0 T323/128")), 0, "T256/128 T323/128"},
        HostileList{"EmptyLoop", {0x01, 0x00, 0x02, 0x00, 0xff, 0xff, 0x05, 0x00}, kToneListSilentLoop, "(null)"},
        HostileList{"EnvelopeOnlyLoop", Stored(Parse("L E(20,1024,20,1024,100) J")), kToneListSilentLoop, "(null)"},
        HostileList{"RestKeepsTime", Stored(Parse("L R100 J")), 0, "L R100 J"},
        HostileList{"EmptySectionAfterSecondStart", Stored(Parse("L T256/128 L J")), kToneListSilentLoop, "(null)"},
        HostileList{"ZeroRestLoop", Stored(Parse("L R0 J")), kToneListSilentLoop, "(null)"},
        HostileList{"LoopOfOnlyAZeroSweep", Stored(Parse("L S683-256/0 J")), kToneListSilentLoop, "(null)"},
        HostileList{"CountZeroRepeats", Stored(Parse("L E(1,2,3,4,5) J0")), kToneListSilentLoop, "(null)"},
        HostileList{"CountOneRepeats", Stored(Parse("L J1")), kToneListSilentLoop, "(null)"},
        HostileList{"CountedEmptyLoopEnds", Stored(Parse("L E(1,2,3,4,5) J2 T256/128")), 0,
                    "L E(1,2,3,4,5) J2 T256/128"},
        HostileList{"LoopEndWithoutStart", Stored(Parse("J T256/128")), 0, "J T256/128"},
        HostileList{"ZeroLengthToneSounds", Stored(Parse("L T683/0 J")), 0, "L T683/0 J"}),
    [](const testing::TestParamInfo<HostileList>& info) { return std::string(info.param.name); });

// 16 KiB of random steps (kinds 0..7, any values) must read without a fault,
// and what was accepted must store and read back unchanged. Lists with only
// counted loops are never refused, so that the second check always runs.
Bytes RandomSteps(std::mt19937& random, bool counted_loops_only) {
  // Operand words by kind: tone 2, loop start 0, loop end 1, envelope 5, sweep 3. Kinds above 4
  // get none, in step with how the reader skips unknown kinds.
  constexpr int kWords[] = {2, 0, 1, 5, 3};
  Bytes bytes;
  auto put = [&bytes](uint16_t word) {
    bytes.push_back(static_cast<uint8_t>(word));
    bytes.push_back(static_cast<uint8_t>(word >> 8));
  };
  while (bytes.size() < 16 * 1024) {
    uint16_t kind = static_cast<uint16_t>(random() % 8);
    // An end mark here would stop the reader early and leave the rest of the list untested.
    if (kind == kToneListEnd) kind = 7;
    put(kind);
    for (int i = 0; kind < 5 && i < kWords[kind]; ++i) {
      // About one word in four is 0, 1 or 2, so that zero lengths and small loop counts turn up
      // often.
      uint16_t word = static_cast<uint16_t>(random() % 4 ? random() : random() % 3);
      // Gives 2 to 65534, which leaves out 0, 1 and 0xffff, the counts that repeat for ever.
      if (kind == kToneStepLoopEnd && counted_loops_only) word = static_cast<uint16_t>(2 + random() % 65533);
      put(word);
    }
  }
  put(kToneListEnd);
  return bytes;
}

TEST(ToneSequenceStoredTest, RandomStepsReadWithoutFault) {
  // The fixed seed makes every run read the same lists.
  std::mt19937 random(36);
  int accepted = 0;
  for (int round = 0; round < 8; ++round) {
    Bytes bytes = RandomSteps(random, round % 2 == 1);
    SettingsStream stream;
    stream.SetContents(bytes.data(), static_cast<int32_t>(bytes.size()));
    RefPtr<ToneSequence> sequence;
    if (ReadToneSequence(stream, &sequence) != 0) continue;
    ++accepted;
    ASSERT_TRUE(sequence);
    tone_test::ReadBack again = Read(Stored(sequence));
    EXPECT_EQ(again.result, 0);
    EXPECT_EQ(again.notation, DescribeToneSequence(*sequence));
  }
  // Rounds 1, 3, 5 and 7 have counted loops only and must be accepted; the other four may be
  // refused.
  EXPECT_GE(accepted, 4);
}

}  // namespace
