#pragma once
// An Audio server playing into a fake output, and the samples the synthesis
// must give, computed the plain way.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound_fake.h"
#include "servers/audio.h"

namespace audio_test {

class AudioFixture : public testing::Test {
 protected:
  // Plays the sequence written in tone notation; returns the handle.
  int32_t Play(const std::string& notation, uint32_t mode = kPlayCutting);
  // The oldest buffer finishes and the refill runs, as after a notice.
  bool CompleteOne();
  // Completes buffers until nothing is in flight or `most` have completed;
  // returns how many did.
  int CompleteUpTo(int most);

  sound::FakeSoundOutput output;
  std::unique_ptr<Audio> audio = std::make_unique<Audio>(output);
};

// The values of a tone of f Hz from phase 0, one 20 ms block per amplitude:
// (IntSinDeg(phase >> 10) x (amplitude - 1)) >> 12 on both channels.
std::vector<int16_t> ExpectedTone(uint16_t frequency, const std::vector<int>& block_amplitudes);

// The largest magnitude of the values.
int Loudest(const std::vector<int16_t>& values);

}  // namespace audio_test
