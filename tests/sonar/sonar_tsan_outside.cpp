// The sonar thread test runs the sonar on its own, without the alarm server,
// the group manager and EventGenerator: what the sonar asks of them goes
// nowhere here.
#include "servers/alarms.h"
#include "services/event_generator.h"
#include "ui/group_manager_proxy.h"

namespace Alarms {
void Raise(uint32_t) {}
}  // namespace Alarms

void GroupManagerProxy::Redraw() {}

void EventGeneratorProxy::SetOperationFlag(uint8_t) {}
