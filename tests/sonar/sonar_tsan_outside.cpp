// The sonar thread test runs the sonar on its own, without the alarm server
// and the group manager: what the sonar asks of them goes nowhere here.
#include "servers/alarms.h"
#include "ui/group_manager_proxy.h"

namespace Alarms {
void Raise(uint32_t) {}
}  // namespace Alarms

void GroupManagerProxy::Redraw() {}
