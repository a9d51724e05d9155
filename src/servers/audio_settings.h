#pragma once
// The user's sound settings (settings item 3) and the "Sounds" page's
// options (item 104), with their stored forms.

#include <cstdint>

#include "kernel/mail.h"

struct AudioSettings {
  uint8_t key_beeps = 1;     // key clicks on
  uint8_t alarm_sounds = 1;  // alarm and error sounds on
  uint32_t variant = 0;      // alarm sound variant 0..2
  uint32_t volume = 1024;    // 0..1024

  friend bool operator==(const AudioSettings&, const AudioSettings&) = default;
};
// Mailed as three words: the two switches in the low bytes of the first.
static_assert(sizeof(AudioSettings) == 12);

constexpr uint32_t kAudioSettingsItem = 3;
constexpr uint32_t kSoundOptionsItem = 104;
constexpr uint32_t kMaxVolume = 1024;

struct SoundOptions {
  uint16_t words[7] = {65533, 0, 0, 0, 0, 0, 0};

  friend bool operator==(const SoundOptions&, const SoundOptions&) = default;
};

// Reads item 3: bool key beeps, bool alarm sounds, i16 volume, u16 variant
// (sign-extended). A missing or short item gives the defaults {1, 1, 0,
// 1024}, which are written back; a stored volume outside 0..1024 is clamped.
void LoadAudioSettings(AudioSettings* out);
// Writes item 3 in its stored form.
void SaveAudioSettings(const AudioSettings& settings);

// Item 104: seven u16, defaults written back when missing or short.
void LoadSoundOptions(SoundOptions* out);
void SaveSoundOptions(const SoundOptions* options);

// The settings as a mail (Audio message 1, GroupManager message 12).
struct AudioSettingsMail : Mail {
  AudioSettingsMail(uint32_t component, uint16_t message, const AudioSettings& sent)
      : Mail(component, message), settings(sent) {}
  AudioSettings settings;
};
