#pragma once
// The client handle of the settings store (component 6). Owners build one on
// their stack around a settings read or write; the store's calls are direct
// (services/data_storage.h) and do not go through it.

#include "services/component_proxy.h"
#include "services/component_registry.h"

class DataStorageProxy : public ComponentProxy {
 public:
  DataStorageProxy() : ComponentProxy(kComponentDataStorage) {}
};
