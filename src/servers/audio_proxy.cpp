/*
 * Turns each call into a mail for component 3 and posts it through the base class; SetSettings
 * alone also stores the settings and hands out copies first.
 */
#include "servers/audio_proxy.h"

#include "servers/audio.h"
#include "servers/audio_mails.h"
#include "services/event_generator.h"
#include "ui/group_manager_proxy.h"

// Storage comes first, then the two other holders, then Audio, whose handler uses only the volume
// from the copy in its mail.
void AudioProxy::SetSettings(const AudioSettings& settings) {
  SaveAudioSettings(settings);
  GroupManagerProxy().SetAudioSettings(&settings);
  EventGenerator::Instance().SetAudioSettings(settings);
  Post(MakeRef<AudioSettingsMail>(kComponentAudio, kAudioSetVolume, settings));
}

void AudioProxy::PostMessage8() { PostBare(kAudioMessage8); }

void AudioProxy::PlaySound(const SampledSound& sound, uint32_t mode) { Post(MakeRef<PlaySoundMail>(sound, mode)); }

void AudioProxy::PlayNamedSound(const String& name, uint32_t value) {
  Post(MakeRef<PlayNamedSoundMail>(name, value));
}

void AudioProxy::PostMessage9() { PostBare(kAudioMessage9); }
// Pair it with PostMessage11: until that mail is handled the Audio task keeps the mutex, and
// PlayToneSequence from another task waits.
void AudioProxy::PostMessage10() { PostBare(kAudioTakeMutex); }
void AudioProxy::PostMessage11() { PostBare(kAudioReleaseMutex); }
void AudioProxy::PostMessage12() { PostBare(kAudioMessage12); }
void AudioProxy::PostMessage14() { PostBare(kAudioMessage14); }
void AudioProxy::PostMessage15() { PostBare(kAudioMessage15); }

void AudioProxy::PostBare(uint16_t message) { Post(MakeRef<Mail>(kComponentAudio, message)); }
