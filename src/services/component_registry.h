#pragma once
// Components: services known by a small number below 40. Servers announce
// themselves as providers of their component; clients find the provider's
// mailbox through a `ComponentProxy`; code that waits for a server becomes a
// watcher and is told by a `ProviderNotice` mail when the provider comes or
// changes. The "ComponentServer" task owns component 1, the sender of the
// notices.

#include <cstdint>

#include "kernel/mail.h"
#include "kernel/mailbox_address.h"

enum ComponentId : uint32_t {
  kComponentServer = 1,
  kComponentAlarms = 2,
  kComponentAudio = 3,
  kComponentDataStorage = 6,
  kComponentGraphics = 10,
  kComponentGroupManager = 11,
  kComponentKeyServer = 12,
  kComponentModeServer = 13,
  kComponentMenuServer = 14,
  kComponentSharedImageServer = 18,
  kComponentSonar = 20,
  kComponentTests = 22,
  kComponentSonarLayout = 24,
  kComponentEventGenerator = 25,
};

constexpr uint32_t kComponentIdLimit = 40;

// Stored with a provider and handed on with lookups and notices.
struct ProviderInfo {
  uint32_t value = 0;
  uint16_t value2 = 0;
};

// The registry's notices (component 1).
enum ComponentServerMsg : uint16_t {
  kProviderAvailable = 0,
  kProviderChanged = 1,
  kProviderRemoved = 2,
};

class ProviderNotice : public Mail {
 public:
  ProviderNotice(uint16_t message, uint32_t component, MailboxAddress provider_address, ProviderInfo provider_info)
      : Mail(kComponentServer, message), component_id_of_provider(component), provider(provider_address),
        info(provider_info) {}
  uint32_t component_id_of_provider;
  MailboxAddress provider;  // kNoMailbox when there is none
  ProviderInfo info;
};

namespace ComponentRegistry {

constexpr uint32_t kServerPriority = 128;
constexpr int kWatcherCapacity = 50;

// Enters `provider` as a provider of `component`, in descending priority (the
// newest first among equals); the head is the component's provider. 0, or 1
// for an id of 40 or more. An address already entered is not added again.
uint32_t Subscribe(uint32_t component, uint32_t priority, const MailboxAddress& provider, const ProviderInfo& info);

// Removes the address everywhere, telling removal and provider watchers.
void Unsubscribe(const MailboxAddress& provider);

// `watcher` gets `ProviderChanged` at once when the component has a
// provider, and again whenever the provider changes.
void Locate(uint32_t component, const MailboxAddress& watcher);

// `watcher` gets `ProviderAvailable` for every current provider, head first,
// and for every later one.
void WatchAll(uint32_t component, const MailboxAddress& watcher);
void WatchRemovals(uint32_t component, const MailboxAddress& watcher);

// 0 with the current provider, or 1 with kNoMailbox and a zero info.
uint32_t Lookup(uint32_t component, MailboxAddress* provider, ProviderInfo* info);
uint32_t CountProviders(uint32_t component, uint16_t* count);
uint32_t GetProvider(uint32_t component, uint32_t index, MailboxAddress* provider, ProviderInfo* info);

// Builds the registry. Start-up calls it before any task or interrupt runs,
// so that no first use builds it while others wait on the guard; a later
// call does nothing.
void Build();

// The provider's address read under the KernelLock only (proxies use it).
MailboxAddress FirstProvider(uint32_t component);

}  // namespace ComponentRegistry

// Entry of the "ComponentServer" task.
void ComponentServerTask(uint32_t argument);
