#pragma once
// The client handle of the sonar (component 20). The sonar's operations are
// direct calls on the one `Sonar` object under its mutex; the task's mail
// comes only from the sonar's own tick and simulator, so the handle has no
// senders of its own.

#include "services/component_proxy.h"
#include "services/component_registry.h"

class SonarProxy : public ComponentProxy {
 public:
  SonarProxy() : ComponentProxy(kComponentSonar) {}
};
