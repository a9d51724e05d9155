/*
 * Keeps a list of provider mailboxes for each component id below 40 and mails watchers when a list
 * changes. Subscribe and Unsubscribe edit a list, then compare its head with a copy taken
 * beforehand, so provider watchers hear of a new head while presence and removal watchers hear of
 * lower entries too. Locate and WatchAll enter a watcher and also report the present state. The
 * lists and the three watcher tables share one mutex, which Subscribe, Unsubscribe and WatchAll
 * hold while they send and Locate releases first.
 */
#include "services/component_registry.h"

#include "foundation/debug_trace.h"
#include "kernel/kernel_lock.h"
#include "kernel/mailbox.h"
#include "kernel/mailbox_registry.h"
#include "kernel/mutex.h"
#include "kernel/subscriber_list.h"

#include <vector>

namespace {

constexpr uint32_t kNoticeTimeoutMs = 12000;

struct Provider {
  uint32_t priority = 0;
  MailboxAddress address = kNoMailbox;
  ProviderInfo info;
};

// Providers of one component in descending priority; the first is the head.
struct ProviderList {
  std::vector<Provider> providers;

  int Count() const { return static_cast<int>(providers.size()); }
  // The pointer leads into the vector, so an insert or RemoveAt makes it stale; callers copy the
  // head before they edit the list.
  const Provider* Head() const { return providers.empty() ? nullptr : &providers.front(); }
  int Find(const MailboxAddress& address) const {
    for (int i = 0; i < Count(); ++i) {
      if (providers[i].address == address) return i;
    }
    return -1;
  }
  void RemoveAt(int index) { providers.erase(providers.begin() + index); }
};

// Lists are indexed directly by component id, so callers must check the id against
// kComponentIdLimit first. The watcher tables are shared by all components, with the id as key:
// the 50 places of a table are not per component.
struct Registry {
  Mutex mutex;
  ProviderList lists[kComponentIdLimit];
  SubscriberList presence_watchers{ComponentRegistry::kWatcherCapacity};
  SubscriberList removal_watchers{ComponentRegistry::kWatcherCapacity};
  SubscriberList provider_watchers{ComponentRegistry::kWatcherCapacity};
};

Registry& TheRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}

// A null provider gives a notice with kNoMailbox and a zero info, which is how provider watchers
// learn that the last provider is gone. The notice is dropped when its allocation fails.
void SendNotice(const MailboxAddress& to, uint16_t message, uint32_t component, const Provider* provider) {
  RefPtr<Mail> notice = MakeRef<ProviderNotice>(message, component, provider ? provider->address : kNoMailbox,
                                                provider ? provider->info : ProviderInfo{});
  if (notice) MailboxRegistry::Send(to, &notice, kNoticeTimeoutMs);
}

void NotifyWatchers(SubscriberList& watchers, uint16_t message, uint32_t component, const Provider* provider) {
  for (int16_t i = 0; i < watchers.Count(); ++i) {
    const Subscriber* watcher = watchers.At(i);
    if (watcher->key == component) SendNotice(watcher->address, message, component, provider);
  }
}

bool SameHead(const Provider* a, const Provider& before, bool had_head) {
  // Heads are compared by address alone. With no head now, nothing has changed only if there was
  // none before.
  if (!a) return !had_head;
  return had_head && a->address == before.address;
}

void NotifyProviderChange(Registry& registry, uint32_t component, const Provider& before, bool had_head) {
  const Provider* head = registry.lists[component].Head();
  if (SameHead(head, before, had_head)) return;
  NotifyWatchers(registry.provider_watchers, kProviderChanged, component, head);
}

void AddWatcher(SubscriberList& list, uint32_t component, const MailboxAddress& watcher) {
  if (!list.AddKeyed(component, watcher, nullptr)) DbgPrintf("Component watchers full (%u)", component);
}

}  // namespace

namespace ComponentRegistry {

uint32_t Subscribe(uint32_t component, uint32_t priority, const MailboxAddress& provider, const ProviderInfo& info) {
  if (component >= kComponentIdLimit) return 1;
  Registry& registry = TheRegistry();
  MutexGuard guard(registry.mutex);
  ProviderList& list = registry.lists[component];
  bool had_head = list.Head() != nullptr;
  Provider before = had_head ? *list.Head() : Provider{};
  // A repeat leaves the old priority and info in place, sends no notice and still reports success.
  if (list.Find(provider) >= 0) return 0;
  // The strict comparison puts a newcomer ahead of its equals: with priorities 200, 128, 50 and a
  // new 128, the loop passes 200, stops at the old 128 and inserts at index 1, so the head stays.
  int at = 0;
  while (at < list.Count() && list.providers[at].priority > priority) ++at;
  list.providers.insert(list.providers.begin() + at, Provider{priority, provider, info});
  NotifyWatchers(registry.presence_watchers, kProviderAvailable, component, &list.providers[at]);
  NotifyProviderChange(registry, component, before, had_head);
  return 0;
}

void Unsubscribe(const MailboxAddress& provider) {
  Registry& registry = TheRegistry();
  MutexGuard guard(registry.mutex);
  for (SubscriberList* watchers : {&registry.presence_watchers, &registry.removal_watchers,
                                   &registry.provider_watchers}) {
    for (int16_t i = 0; i < watchers->Count(); ++i) {
      if (watchers->At(i)->address == provider) watchers->RemoveAt(i);
    }
  }
  for (uint32_t component = 0; component < kComponentIdLimit; ++component) {
    ProviderList& list = registry.lists[component];
    int index = list.Find(provider);
    if (index < 0) continue;
    Provider before = *list.Head();
    // Copied because RemoveAt destroys the entry that the removal notice describes.
    Provider removed = list.providers[index];
    list.RemoveAt(index);
    NotifyWatchers(registry.removal_watchers, kProviderRemoved, component, &removed);
    NotifyProviderChange(registry, component, before, true);
  }
}

void Locate(uint32_t component, const MailboxAddress& watcher) {
  if (component >= kComponentIdLimit) return;
  Registry& registry = TheRegistry();
  Provider head;
  bool has_head = false;
  {
    // Entering the watcher and reading the head under one lock leaves no gap in which a new head
    // could be missed. The watcher is entered even when the component has no provider yet.
    MutexGuard guard(registry.mutex);
    AddWatcher(registry.provider_watchers, component, watcher);
    if (const Provider* current = registry.lists[component].Head()) {
      head = *current;
      has_head = true;
    }
  }
  if (has_head) SendNotice(watcher, kProviderChanged, component, &head);
}

void WatchAll(uint32_t component, const MailboxAddress& watcher) {
  if (component >= kComponentIdLimit) return;
  Registry& registry = TheRegistry();
  // Held through the sends, so a provider that subscribes meanwhile is announced after the current
  // ones and not twice.
  MutexGuard guard(registry.mutex);
  AddWatcher(registry.presence_watchers, component, watcher);
  const ProviderList& list = registry.lists[component];
  for (int i = 0; i < list.Count(); ++i) SendNotice(watcher, kProviderAvailable, component, &list.providers[i]);
}

void WatchRemovals(uint32_t component, const MailboxAddress& watcher) {
  if (component >= kComponentIdLimit) return;
  Registry& registry = TheRegistry();
  MutexGuard guard(registry.mutex);
  AddWatcher(registry.removal_watchers, component, watcher);
}

uint32_t Lookup(uint32_t component, MailboxAddress* provider, ProviderInfo* info) {
  return GetProvider(component, 0, provider, info);
}

uint32_t CountProviders(uint32_t component, uint16_t* count) {
  *count = 0;
  if (component >= kComponentIdLimit) return 1;
  Registry& registry = TheRegistry();
  MutexGuard guard(registry.mutex);
  *count = static_cast<uint16_t>(registry.lists[component].Count());
  return 0;
}

uint32_t GetProvider(uint32_t component, uint32_t index, MailboxAddress* provider, ProviderInfo* info) {
  *provider = kNoMailbox;
  *info = {};
  if (component >= kComponentIdLimit) return 1;
  Registry& registry = TheRegistry();
  MutexGuard guard(registry.mutex);
  const ProviderList& list = registry.lists[component];
  // Positions shift as providers come and go, so an index based on an earlier CountProviders can
  // be past the end by now; that gives 1 with the outputs already cleared.
  if (index >= static_cast<uint32_t>(list.Count())) return 1;
  *provider = list.providers[index].address;
  *info = list.providers[index].info;
  return 0;
}

void Build() { TheRegistry(); }

MailboxAddress FirstProvider(uint32_t component) {
  if (component >= kComponentIdLimit) return kNoMailbox;
  KernelLockGuard lock;
  const Provider* head = TheRegistry().lists[component].Head();
  return head ? head->address : kNoMailbox;
}

}  // namespace ComponentRegistry

void ComponentServerTask(uint32_t) {
  Mailbox mailbox;
  ComponentRegistry::Subscribe(kComponentServer, ComponentRegistry::kServerPriority, mailbox.Address(), {1, 0});
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    // Declared inside the loop so that this reference to the mail is dropped before the next wait.
    RefPtr<Mail> mail;
    mailbox.Take(&mail);
    // The component server has no requests of its own: it only keeps
    // component 1 registered.
  }
}
