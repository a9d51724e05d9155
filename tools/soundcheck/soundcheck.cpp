// Lists, plays and writes the built-in alarm sounds.
//
//   soundcheck [--bytes] [--play] [--wav DIR] [--kind K] [--variant V] [--limit SECONDS]
//
// Without --play or --wav it prints every sound, kind by kind and variant by
// variant, in the tone notation (L, Tf/d, Rd, Sa-b/d, J); --bytes adds the
// stored form. --play plays each through SDL (the sound card, or SDL's dummy
// driver when none opens; SDL_AUDIODRIVER chooses). --wav writes each as
// DIR/alarm-K-V.wav (8000 Hz, 16-bit stereo) and prints the lengths of the
// buffers it is made of. A sound that loops is cut after the limit (30 s).
// --kind and --variant pick one kind or variant.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/settings_stream.h"
#include "platform/sound_fake.h"
#include "platform/sound_sdl.h"
#include "servers/alarm_sounds.h"
#include "servers/audio.h"
#include "servers/tone_notation.h"
#include "servers/tone_sequence_stored.h"

namespace {

constexpr uint32_t kValuesPerSecond = 8000 * 2;

struct Options {
  bool bytes = false;
  bool play = false;
  std::string wav_folder;
  int kind = -1;
  int variant = -1;
  double limit_s = 30.0;
};

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    bool has_value = i + 1 < argc;
    if (word == "--bytes") {
      options->bytes = true;
    } else if (word == "--play") {
      options->play = true;
    } else if (word == "--wav" && has_value) {
      options->wav_folder = argv[++i];
    } else if (word == "--kind" && has_value) {
      options->kind = std::atoi(argv[++i]);
    } else if (word == "--variant" && has_value) {
      options->variant = std::atoi(argv[++i]);
    } else if (word == "--limit" && has_value) {
      options->limit_s = std::atof(argv[++i]);
    } else {
      return false;
    }
  }
  return options->limit_s > 0;
}

void PrintStoredBytes(const RefPtr<ToneSequence>& sound) {
  SettingsStream stream;
  WriteToneSequence(stream, sound);
  for (int32_t i = 0; i < stream.ByteCount(); ++i) {
    std::printf(i % 32 == 0 ? "    %02x" : " %02x", stream.Bytes()[i]);
    if (i % 32 == 31 || i + 1 == stream.ByteCount()) std::printf("\n");
  }
}

// Plays the sound into a recording output that finishes each buffer as soon
// as the next is wanted; the played buffers, end to end, are the file.
bool WriteWav(const RefPtr<ToneSequence>& sound, const Options& options, const std::string& path) {
  sound::FakeSoundOutput output;
  auto audio = std::make_unique<Audio>(output);
  int32_t handle;
  audio->PlayToneSequence(sound, kPlayCutting, &handle);
  const auto limit_bytes = static_cast<uint64_t>(options.limit_s * kValuesPerSecond) * 2;
  while (audio->Playing() && output.PlayedByteCount() < limit_bytes && output.CompleteOldest()) audio->Service();
  audio->Stop(handle);
  std::vector<uint8_t> data = output.PlayedBytes();
  std::vector<uint8_t> file(kWavHeaderBytes);
  WriteWavHeader(file.data(), 8000, 2, 16, static_cast<uint32_t>(data.size() / 4));
  file.insert(file.end(), data.begin(), data.end());
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  written = std::fclose(out) == 0 && written;
  std::printf("  wrote %s: buffers", path.c_str());
  for (const sound::FakeSoundOutput::Buffer& buffer : output.Written()) {
    if (buffer.played) std::printf(" %zu", buffer.bytes.size() / 2);
  }
  std::printf("\n");
  return written;
}

// Plays the sound through the system output, refilling after every buffer
// as "AudioThread" does, until it ends or the limit has passed.
void Play(const RefPtr<ToneSequence>& sound, const Options& options) {
  Audio& audio = Audio::Instance();
  const auto start = std::chrono::steady_clock::now();
  const auto limit = std::chrono::duration<double>(options.limit_s);
  int32_t handle;
  audio.PlayToneSequence(sound, kPlayCutting, &handle);
  while (audio.Playing() && std::chrono::steady_clock::now() - start < limit) {
    audio.Output().WaitDoneNotice();
    audio.Service();
  }
  audio.Stop(handle);
  std::printf("  played for %.1f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  // A buffer is done once the device has taken it; give the device the
  // time to play (or write out) what it took before the next sound or the end.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fprintf(stderr, "usage: soundcheck [--bytes] [--play] [--wav DIR] [--kind K] [--variant V] [--limit SECONDS]\n");
    return 2;
  }
  if (options.play) {
    std::string driver = sound::StartSystemOutput();
    if (driver.empty()) {
      std::fprintf(stderr, "soundcheck: no sound device, not even SDL's dummy driver\n");
      return 1;
    }
    std::printf("sound driver %s, %s\n", driver.c_str(), sound::SystemOutputFormat().c_str());
  }
  bool failed = false;
  for (uint32_t kind = 0; kind < kAlarmKindCount; ++kind) {
    if (options.kind >= 0 && kind != static_cast<uint32_t>(options.kind)) continue;
    for (uint32_t variant = 0; variant < kAlarmSoundVariantCount; ++variant) {
      if (options.variant >= 0 && variant != static_cast<uint32_t>(options.variant)) continue;
      RefPtr<ToneSequence> sound;
      BuildAlarmSound(kind, variant, &sound);
      if (!sound) return 1;
      std::printf("kind %u variant %u (%d steps): %s\n", kind, variant, sound->Count(),
                  DescribeToneSequence(*sound).c_str());
      std::fflush(stdout);
      if (options.bytes) PrintStoredBytes(sound);
      if (!options.wav_folder.empty()) {
        std::string path = options.wav_folder + "/alarm-" + std::to_string(kind) + "-" + std::to_string(variant) + ".wav";
        if (!WriteWav(sound, options, path)) {
          std::fprintf(stderr, "soundcheck: cannot write %s\n", path.c_str());
          failed = true;
        }
      }
      if (options.play) Play(sound, options);
    }
  }
  return failed ? 1 : 0;
}
