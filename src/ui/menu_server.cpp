#include "ui/menu_server.h"

#include "services/component_registry.h"
#include "ui/group_manager_proxy.h"

namespace {

// The menu page's popup key: one per menu on the stack.
constexpr uint32_t kMenuPageKey[2] = {1, 0};

struct MenuState {
  Mutex mutex;
  int16_t count = 0;
  RefPtr<MenuEntry> head;
  RefPtr<MenuEntry> tail;
  int16_t row_y = 0;
  int16_t depth = 0;
  uint32_t menu_ids[MenuServer::kMaxDepth] = {};
  uint8_t hint_flag = MenuServer::kHintShown;
  String hint;
};

// Built on first use and never destroyed: task threads may still call in
// while the process ends.
MenuState& State() {
  static MenuState* state = new MenuState();
  return *state;
}

bool SameKey(const MenuEntry& entry, const uint32_t key[2]) { return entry.group == key[0] && entry.id == key[1]; }

// Links `entry` in before `before`, or at the tail when `before` is null.
void LinkBefore(MenuState& s, const RefPtr<MenuEntry>& entry, const RefPtr<MenuEntry>& before) {
  if (!before) {
    entry->prev = s.tail.get();
    if (s.tail) {
      s.tail->next = entry;
    } else {
      s.head = entry;
    }
    s.tail = entry;
  } else {
    entry->prev = before->prev;
    entry->next = before;
    if (before->prev) {
      before->prev->next = entry;
    } else {
      s.head = entry;
    }
    before->prev = entry.get();
  }
  ++s.count;
}

void Unlink(MenuState& s, MenuEntry* entry) {
  RefPtr<MenuEntry> keep(entry);  // the links below drop the list's own references
  RefPtr<MenuEntry> next = entry->next;
  if (entry->prev) {
    entry->prev->next = next;
  } else {
    s.head = next;
  }
  if (next) {
    next->prev = entry->prev;
  } else {
    s.tail = RefPtr<MenuEntry>(entry->prev);
  }
  entry->prev = nullptr;
  entry->next = nullptr;
  --s.count;
}

}  // namespace

Mutex& MenuServer::TheMutex() { return State().mutex; }

void MenuServer::PushMenu(uint32_t menu) {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  if (s.depth >= kMaxDepth) return;
  s.menu_ids[s.depth++] = menu;
  GroupManagerProxy().OpenPopup(kMenuPageKey);
}

uint32_t MenuServer::PopMenu() {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  if (s.depth > 0) {
    --s.depth;
    GroupManagerProxy().ClosePopup(kMenuPageKey);
  }
  return 0;
}

uint32_t MenuServer::CloseAll() {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  while (s.depth > 0) {
    GroupManagerProxy().ClosePopup(kMenuPageKey);
    --s.depth;
  }
  return 0;
}

uint32_t MenuServer::MenuStackTop() {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  return s.depth > 0 ? s.menu_ids[s.depth - 1] : kNoMenu;
}

void MenuServer::ReplaceTop(uint32_t menu) {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  if (s.depth > 0) s.menu_ids[s.depth - 1] = menu;
}

int16_t MenuServer::GetDepth() {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  return s.depth;
}

void MenuServer::ClearStack() {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  s.depth = 0;
}

void MenuServer::SetRowY(int16_t y) {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  s.row_y = y;
}

int16_t MenuServer::GetRowY() {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  return s.row_y;
}

// The walk passes entries of lower priority and stops at the first one of
// equal or higher priority, or at the same {group, id}, which is then not
// offered twice.
void MenuServer::RegisterWindow(const uint32_t key[2], int16_t priority) {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  RefPtr<MenuEntry> at = s.head;
  while (at && priority > at->priority && !SameKey(*at, key)) at = at->next;
  if (at && SameKey(*at, key)) return;
  RefPtr<MenuEntry> entry = MakeRef<MenuEntry>();
  if (!entry) return;
  entry->group = key[0];
  entry->id = key[1];
  entry->priority = priority;
  LinkBefore(s, entry, at);
}

void MenuServer::UnregisterWindow(const uint32_t key[2], int16_t priority) {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  for (MenuEntry* at = s.head.get(); at; at = at->next.get()) {
    if (SameKey(*at, key) && at->priority == priority) {
      Unlink(s, at);
      return;
    }
  }
}

void MenuServer::ClearRegistered() {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  while (s.head) Unlink(s, s.head.get());
}

int16_t MenuServer::RegisteredCount() {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  return s.count;
}

void MenuServer::NextEntry(RefPtr<MenuEntry>* out, const RefPtr<MenuEntry>& current) {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  *out = current ? current->next : s.head;
}

void MenuServer::GetHint(uint8_t* flag, String* text) {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  *flag = s.hint_flag;
  *text = s.hint;
}

void MenuServer::SetHint(uint8_t flag, const String& text) {
  MenuState& s = State();
  MutexGuard guard(s.mutex);
  s.hint_flag = flag;
  s.hint = text;
}

// Start-up runs it before the GroupManager task: the state is built here so
// that no first use builds it while another task waits on the guard.
void MenuServerEntry(ServerRegistration*) {
  State();
  ComponentRegistry::Subscribe(kComponentMenuServer, ComponentRegistry::kServerPriority, kNoMailbox, {1, 0});
}
