/*
 * Converts two sound records between their structs and a settings stream, field by field. The
 * stream is read in the order it was written, so a reader and its writer must change together. A
 * load that cannot read the whole item takes the defaults and saves them at once.
 */
#include "servers/audio_settings.h"

#include <algorithm>

#include "foundation/settings_stream.h"
#include "services/data_storage.h"

namespace {

// Decodes into locals, so a failed read leaves the caller's struct untouched.
bool ReadStoredSettings(AudioSettings* out) {
  SettingsStream stream;
  if (DataStorage::ReadField(&kAudioSettingsItem, 0, &stream) != 0) return false;
  bool key_beeps = false, alarm_sounds = false;
  int16_t volume = 0;
  AudioSettings stored;
  stream.ReadBool(key_beeps).ReadBool(alarm_sounds).ReadI16(volume);
  ReadEnum16(stream, stored.variant);
  if (stream.Failed()) return false;
  stored.key_beeps = key_beeps;
  stored.alarm_sounds = alarm_sounds;
  // Clamped while still signed: -5 becomes 0 and 2000 becomes 1024, whereas casting first would
  // turn -5 into a huge value and so full volume.
  stored.volume = static_cast<uint32_t>(std::clamp<int32_t>(volume, 0, kMaxVolume));
  *out = stored;
  return true;
}

void Store(uint32_t item, SettingsStream* stream) {
  DataStorage::WriteField(&item, 0, stream);
  DataStorage::MarkItemChanged(&item, 0);
}

}  // namespace

void LoadAudioSettings(AudioSettings* out) {
  if (ReadStoredSettings(out)) return;
  *out = AudioSettings{};
  SaveAudioSettings(*out);
}

void SaveAudioSettings(const AudioSettings& settings) {
  SettingsStream stream;
  stream.WriteBool(settings.key_beeps != 0).WriteBool(settings.alarm_sounds != 0);
  // The cast relies on volume staying within 0..1024; 40000 would be stored as -25536 and load as
  // 0.
  stream.WriteI16(static_cast<int16_t>(settings.volume));
  WriteEnum16(stream, settings.variant);
  Store(kAudioSettingsItem, &stream);
}

void LoadSoundOptions(SoundOptions* out) {
  SettingsStream stream;
  if (DataStorage::ReadField(&kSoundOptionsItem, 0, &stream) == 0) {
    SoundOptions stored;
    for (uint16_t& word : stored.words) stream.ReadU16(word);
    if (!stream.Failed()) {
      *out = stored;
      return;
    }
  }
  *out = SoundOptions{};
  SaveSoundOptions(out);
}

void SaveSoundOptions(const SoundOptions* options) {
  SettingsStream stream;
  for (uint16_t word : options->words) stream.WriteU16(word);
  Store(kSoundOptionsItem, &stream);
}
