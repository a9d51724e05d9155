#include "platform/sound_sdl.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/sound_convert.h"
#include "platform/sound_queue.h"

namespace sound {
namespace {

constexpr uint16_t kDeviceFrames = 256;  // 32 ms a callback

QueuedSoundOutput& TheQueue() {
  static QueuedSoundOutput* queue = new QueuedSoundOutput();  // never destroyed: the callback may run at exit
  return *queue;
}

void FillFromQueue(void*, Uint8* stream, int length) { TheQueue().Fill(stream, length); }

SDL_AudioDeviceID g_device = 0;
SDL_AudioSpec g_spec{};
std::string g_driver;

// SDL converts from this format to whatever the device plays.
SDL_AudioDeviceID OpenDevice() {
  SDL_AudioSpec want{};
  want.freq = kDeviceRate;
  want.format = AUDIO_S16SYS;
  want.channels = kDeviceChannels;
  want.samples = kDeviceFrames;
  want.callback = &FillFromQueue;
  return SDL_OpenAudioDevice(nullptr, 0, &want, &g_spec, 0);
}

// False on a host with neither a sound card nor a place where a sound server
// could listen: SDL's drivers would only fill standard error with their
// failures there (the ALSA library's lines) before the dummy driver is used.
bool SoundDeviceMayExist() {
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("XDG_RUNTIME_DIR") || std::getenv("PULSE_SERVER")) return true;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
    if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
  }
  return false;
}

}  // namespace

SoundOutput& SystemOutput() { return TheQueue(); }

std::string StartSystemOutput() {
  if (g_device != 0) return g_driver;
  if (SoundDeviceMayExist() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) g_device = OpenDevice();
  if (g_device == 0) {
    SDL_AudioQuit();
    if (SDL_AudioInit("dummy") == 0) g_device = OpenDevice();
  }
  if (g_device == 0) {
    TheQueue().GiveUp();
    return "";
  }
  g_driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
  SDL_PauseAudioDevice(g_device, 0);
  return g_driver;
}

std::string SystemOutputFormat() {
  if (g_device == 0) return "none";
  return std::to_string(g_spec.freq) + " Hz, " + std::to_string(g_spec.channels) + " channels, " +
         std::to_string(SDL_AUDIO_BITSIZE(g_spec.format)) + " bits";
}

}  // namespace sound
