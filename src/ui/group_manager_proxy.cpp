#include "ui/group_manager_proxy.h"

#include "ui/group_manager.h"

void GroupManagerProxy::PowerOff() { Post(MakeRef<Mail>(kComponentGroupManager, kGroupManagerPowerOff)); }
