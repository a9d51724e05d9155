#pragma once
// The mails of the Audio server (component 3) that carry a payload; the
// other messages are bare `Mail`s.

#include <cstdint>

#include "foundation/string.h"
#include "kernel/mail.h"
#include "services/component_registry.h"
#include "servers/audio.h"
#include "servers/sampled_sound.h"

struct PlaySoundMail : Mail {
  PlaySoundMail(const SampledSound& recorded, uint32_t play_mode)
      : Mail(kComponentAudio, kAudioPlaySound), sound(recorded), mode(play_mode) {}
  SampledSound sound;
  uint32_t mode;
};

struct PlayNamedSoundMail : Mail {
  PlayNamedSoundMail(const String& sound_name, uint32_t sound_value)
      : Mail(kComponentAudio, kAudioPlayNamedSound), name(sound_name), value(sound_value) {}
  String name;
  uint32_t value;
};
