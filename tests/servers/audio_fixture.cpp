/*
 * Drives an Audio server without a kernel or a sound device: tests start a sequence, then finish
 * buffers one at a time, each followed by the refill that a real notice would cause. Expected
 * tones are computed separately from the synthesis.
 */
#include "servers/audio_fixture.h"

#include <cstdlib>

#include "foundation/trigonometry.h"
#include "servers/tone_sequence_fixture.h"

namespace audio_test {

int32_t AudioFixture::Play(const std::string& notation, uint32_t mode) {
  int32_t handle = 12345;
  audio->PlayToneSequence(tone_test::Parse(notation), mode, &handle);
  return handle;
}

bool AudioFixture::CompleteOne() {
  if (!output.CompleteOldest()) return false;
  audio->Service();
  return true;
}

int AudioFixture::CompleteUpTo(int most) {
  int completed = 0;
  while (completed < most && CompleteOne()) ++completed;
  return completed;
}

std::vector<int16_t> ExpectedTone(uint16_t frequency, const std::vector<int>& block_amplitudes) {
  std::vector<int16_t> values;
  // A full turn is 360 x 1024 = 368640, so phase >> 10 is in degrees. For 683 Hz the step is 31472
  // a frame. The single subtraction below suffices up to 8000 Hz.
  const uint32_t step = frequency * 368640u / 8000;
  uint32_t phase = 0;
  for (int amplitude : block_amplitudes) {
    for (int frame = 0; frame < 160; ++frame) {
      auto value = static_cast<int16_t>((IntSinDeg(static_cast<int32_t>(phase >> 10)) * (amplitude - 1)) >> 12);
      values.push_back(value);
      values.push_back(value);
      phase += step;
      if (phase > 368640) phase -= 368640;
    }
  }
  return values;
}

int Loudest(const std::vector<int16_t>& values) {
  int loudest = 0;
  for (int16_t value : values) loudest = std::max(loudest, std::abs(int{value}));
  return loudest;
}

}  // namespace audio_test
