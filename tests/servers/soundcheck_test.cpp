/*
 * Compares the WAV files written by the soundcheck program with what an in-process Audio server
 * plays into a recording fake. Recorded collects the expected samples, WithHeader puts a WAV
 * header before them, and Wav runs the program in a temporary folder and reads its file back. Both
 * sides must stop at the same buffer, since the files are compared byte for byte.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sound_fake.h"
#include "servers/alarm_sounds.h"
#include "servers/audio.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened gives an empty vector, so a missing WAV fails the comparison.
Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the recording fake hears of the sound, its buffers completed one by
// one, until it ends or `limit_s` seconds have been played.
Bytes Recorded(uint32_t kind, uint32_t variant, double limit_s) {
  sound::FakeSoundOutput output;
  auto audio = std::make_unique<Audio>(output);
  RefPtr<ToneSequence> sound;
  BuildAlarmSound(kind, variant, &sound);
  int32_t handle;
  // One second is 32000 bytes: 8000 frames of two 16-bit channels. The limit is tested between
  // buffers, so a looping sound plays the buffer that crosses it to its end.
  audio->PlayToneSequence(sound, kPlayCutting, &handle);
  while (audio->Playing() && output.PlayedByteCount() < limit_s * 32000 && output.CompleteOldest()) audio->Service();
  return output.PlayedBytes();
}

class SoundcheckTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/soundcheck-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  Bytes Wav(const std::string& arguments, uint32_t kind, uint32_t variant) {
    std::string command = std::string(SOUNDCHECK_PATH) + " --wav " + folder_.string() + " " + arguments + " > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(folder_ / ("alarm-" + std::to_string(kind) + "-" + std::to_string(variant) + ".wav"));
  }

  std::filesystem::path folder_;
};

Bytes WithHeader(const Bytes& data) {
  Bytes file(kWavHeaderBytes);
  WriteWavHeader(file.data(), 8000, 2, 16, static_cast<uint32_t>(data.size() / 4));
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

TEST_F(SoundcheckTest, WavHoldsTheHeaderThenWhatTheFakeRecorded) {
  Bytes recorded = Recorded(15, 0, 30);
  // 7680 values of 2 bytes are 15360 bytes, or 0.48 s, so the 30 s limit plays no part.
  ASSERT_EQ(recorded.size(), (2240 + 2240 + 2240 + 960) * 2u);  // sweep, rest, tone, release
  EXPECT_EQ(Wav("--kind 15 --variant 0", 15, 0), WithHeader(recorded));
}

TEST_F(SoundcheckTest, LoopingSoundIsCutAfterTheLimit) {
  Bytes recorded = Recorded(1, 2, 2);
  EXPECT_GE(recorded.size(), 2 * 32000u);
  EXPECT_LT(recorded.size(), 2 * 32000u + 40000);
  EXPECT_EQ(Wav("--kind 1 --variant 2 --limit 2", 1, 2), WithHeader(recorded));
}

}  // namespace
