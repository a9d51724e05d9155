#pragma once
// The client end of the Audio server (component 3): one sender per message.
// Callers build one for each call. Every send is one-way; a mail that cannot
// be delivered is lost without a word. Sounds themselves start and stop by
// direct calls on `Audio`.

#include <cstdint>

#include "foundation/string.h"
#include "services/component_proxy.h"
#include "services/component_registry.h"
#include "servers/audio_settings.h"
#include "servers/sampled_sound.h"

class AudioProxy : public ComponentProxy {
 public:
  AudioProxy() : ComponentProxy(kComponentAudio) {}

  // Stores the settings (item 3), hands copies to GroupManager (message 12)
  // and EventGenerator, and sends the volume to Audio (message 1).
  void SetSettings(const AudioSettings& settings);
  // Message 8 (no effect).
  void PostMessage8();
  // Message 3: a recorded sound (mode 1: not over an open output).
  void PlaySound(const SampledSound& sound, uint32_t mode);
  // Message 13 (no effect).
  void PlayNamedSound(const String& name, uint32_t value);
  // Messages 9, 12, 14 and 15 (no effect); 10 holds the audio mutex for the
  // Audio task until 11.
  void PostMessage9();
  void PostMessage10();
  void PostMessage11();
  void PostMessage12();
  void PostMessage14();
  void PostMessage15();

 private:
  void PostBare(uint16_t message);
};
