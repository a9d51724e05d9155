/*
 * Runs both sides of sound::QueuedSoundOutput on one thread. Write queues a buffer under a slot
 * number, and Pull plays the audio device by calling Fill. SlotDone and WaitDoneNotice then tell
 * that a buffer has come back, whether it was played out or dropped. Writes need an earlier
 * successful Open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sound_queue.h"

namespace {

using sound::QueuedSoundOutput;

// The 0x5555 pattern shows up wherever Fill writes nothing, so silence has to be written as real
// zeros. Fill counts bytes, two per value.
std::vector<int16_t> Pull(QueuedSoundOutput& output, int values) {
  std::vector<int16_t> pulled(values, 0x5555);
  output.Fill(reinterpret_cast<uint8_t*>(pulled.data()), values * 2);
  return pulled;
}

// The loop ends only after that many waits have returned.
int TakeNotices(QueuedSoundOutput& output, int most) {
  int taken = 0;
  // Every notice counted is there to take: the wait returns at once.
  while (taken < most) {
    output.WaitDoneNotice();
    ++taken;
  }
  return taken;
}

TEST(SoundQueueTest, BuffersPlayInOrderAndEachComesBackWithANotice) {
  QueuedSoundOutput output;
  ASSERT_TRUE(output.Open(8000, 2, 16));
  const int16_t first[] = {1, -1, 2, -2};
  const int16_t second[] = {3, -3};
  ASSERT_TRUE(output.Write(3, first, sizeof first));
  ASSERT_TRUE(output.Write(4, second, sizeof second));
  EXPECT_FALSE(output.SlotDone(3));
  EXPECT_TRUE(output.SlotDone(0));  // never written
  // Three values stop in the middle of the second stereo frame; slot 3 is not done until its last
  // value is taken.
  EXPECT_EQ(Pull(output, 3), (std::vector<int16_t>{1, -1, 2}));
  EXPECT_FALSE(output.SlotDone(3));
  // The rest of the first, all of the second, then silence.
  EXPECT_EQ(Pull(output, 6), (std::vector<int16_t>{-2, 3, -3, 0, 0, 0}));
  EXPECT_TRUE(output.SlotDone(3));
  EXPECT_TRUE(output.SlotDone(4));
  EXPECT_EQ(TakeNotices(output, 2), 2);
}

TEST(SoundQueueTest, ResetBringsEveryBufferBackUnplayed) {
  QueuedSoundOutput output;
  output.Open(8000, 2, 16);
  const int16_t values[] = {5, 5, 6, 6};
  for (int slot = 0; slot < sound::kSlots; ++slot) output.Write(slot, values, sizeof values);
  output.Reset();
  for (int slot = 0; slot < sound::kSlots; ++slot) EXPECT_TRUE(output.SlotDone(slot));
  EXPECT_EQ(TakeNotices(output, 5), 5);
  // The reset buffers leave no sound behind, yet the output stays open until Close.
  EXPECT_EQ(Pull(output, 2), (std::vector<int16_t>{0, 0}));
  EXPECT_TRUE(output.IsOpen());
  output.Close();
  EXPECT_FALSE(output.IsOpen());
  EXPECT_FALSE(output.Write(0, values, sizeof values));
  EXPECT_TRUE(output.SlotDone(0));
}

TEST(SoundQueueTest, OpenRefusesFormatsOutsideTheRange) {
  QueuedSoundOutput output;
  // Both rate limits are tried from each side: 4000 and 48000 pass, 3999 and 48001 do not.
  const struct {
    uint32_t rate;
    uint16_t channels, bits;
    bool accepted;
  } formats[] = {{4000, 1, 8, true},    {48000, 2, 16, true}, {3999, 1, 8, false}, {48001, 1, 8, false},
                 {8000, 0, 16, false},  {8000, 3, 16, false}, {8000, 2, 12, false}, {8000, 2, 32, false}};
  for (const auto& format : formats) {
    EXPECT_EQ(output.Open(format.rate, format.channels, format.bits), format.accepted)
        << format.rate << " " << format.channels << " " << format.bits;
  }
  EXPECT_FALSE(output.Write(sound::kSlots, "", 0));
  EXPECT_FALSE(output.Write(-1, "", 0));
}

TEST(SoundQueueTest, OtherFormatsAreConvertedToTheDevices) {
  QueuedSoundOutput output;
  output.Open(16000, 1, 8);
  // Frames 0, 2 and 4 are kept: 128 gives 0, 0 gives -32768 and 192 gives 64 * 256 = 16384. The
  // last two zeros are silence.
  const uint8_t mono8[] = {128, 255, 0, 64, 192, 129};
  output.Write(0, mono8, sizeof mono8);
  // Every second frame at half the rate, widened and doubled.
  EXPECT_EQ(Pull(output, 8), (std::vector<int16_t>{0, 0, -32768, -32768, 16384, 16384, 0, 0}));
}

TEST(SoundQueueTest, WithoutADeviceSoundsAreDropped) {
  QueuedSoundOutput output;
  output.Open(8000, 2, 16);
  const int16_t values[] = {1, 1};
  output.Write(2, values, sizeof values);
  // Giving up returns the unplayed buffer as done and makes even a format accepted before fail to
  // open.
  output.GiveUp();
  EXPECT_TRUE(output.SlotDone(2));
  EXPECT_FALSE(output.IsOpen());
  EXPECT_FALSE(output.Open(8000, 2, 16));
}

}  // namespace
