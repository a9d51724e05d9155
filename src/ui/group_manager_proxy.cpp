#include "ui/group_manager_proxy.h"

#include "ui/group_manager.h"

void GroupManagerProxy::SetAudioSettings(const AudioSettings* settings) {
  Post(MakeRef<AudioSettingsMail>(kComponentGroupManager, kGroupManagerSetAudioSettings, *settings));
}

void GroupManagerProxy::PowerOff() { Post(MakeRef<Mail>(kComponentGroupManager, kGroupManagerPowerOff)); }
