#pragma once
// The client end of GroupManager (component 11): one sender per message that
// the task serves. Callers build one for each call, so that a proxy never
// keeps the address of a provider that has gone. Every send is one-way; a
// mail that cannot be delivered is lost without a word.

#include "servers/audio_settings.h"
#include "services/component_proxy.h"
#include "services/component_registry.h"

class GroupManagerProxy : public ComponentProxy {
 public:
  GroupManagerProxy() : ComponentProxy(kComponentGroupManager) {}

  // A copy of the sound settings (message 12).
  void SetAudioSettings(const AudioSettings* settings);
  // Settings saved, sound stopped, program ended.
  void PowerOff();
};
