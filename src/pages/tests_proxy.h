#pragma once
// The client handle of the `Tests` server (component 22). The server's mail
// interface carries no operation of its own: its work is reached through
// direct calls on the one `Tests` object, so the handle has no senders.

#include "services/component_proxy.h"
#include "services/component_registry.h"

class TestsProxy : public ComponentProxy {
 public:
  TestsProxy() : ComponentProxy(kComponentTests) {}
};
