#pragma once
// The state of the menu system (component 14): the stack of open menus and
// the context-menu rows that the active window offers. One static object
// guarded by its own kernel mutex; every operation is a direct call on the
// caller's task and holds the mutex for its whole run, also while it sends
// its GroupManager mails (which only queue).
//
// Each menu on the stack is one menu-page popup {1, 0} in GroupManager: a
// push asks for one (mail 2), every menu removed closes one (mail 5).
//
// Menu ids: 0 the context menu, 1 the main menu, 2 "System Setup", 6 "Sonar
// Setup", 13 "Network Setup", 14 "NMEA 2000"; `kNoMenu` when none is open.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "kernel/mailbox_address.h"
#include "kernel/mutex.h"
#include "services/message_server.h"

// One offered context-menu row: the page key {group, id} of a menu-row
// window (group 4 for the catalogue rows) and its priority. The list owns
// its nodes forwards; `prev` is the back link.
struct MenuEntry {
  uint32_t group = 0;
  uint32_t id = 0;
  int16_t priority = 0;
  MenuEntry* prev = nullptr;
  RefPtr<MenuEntry> next;
};

class MenuServer {
 public:
  static constexpr int kMaxDepth = 20;
  static constexpr uint32_t kNoMenu = 1000;
  static constexpr uint8_t kHintShown = 1;

  // The menu page holds it while it reads the stack and walks the list; the
  // operations below take it again (the owner may re-enter).
  static Mutex& TheMutex();

  // Menu stack. A push beyond `kMaxDepth` menus is ignored and opens nothing.
  static void PushMenu(uint32_t menu);
  // Pop and close-all on an empty stack do nothing. 0.
  static uint32_t PopMenu();
  static uint32_t CloseAll();
  // The top menu id, `kNoMenu` when the stack is empty.
  static uint32_t MenuStackTop();
  // Switches the top menu in place (the menu page between menus 0 and 1);
  // nothing on an empty stack.
  static void ReplaceTop(uint32_t menu);
  static int16_t GetDepth();
  // Forgets the stack without closing any popup.
  static void ClearStack();
  // The y of the selected row of the menu page drawn last: a submenu opens
  // at this height.
  static void SetRowY(int16_t y);
  static int16_t GetRowY();

  // Registered list, ascending priority (the newest first among equals).
  // A row whose {group, id} is met before its place is not added again; a
  // full heap leaves the list as it was.
  static void RegisterWindow(const uint32_t key[2], int16_t priority);
  // Removes the first row with the same group, id and priority.
  static void UnregisterWindow(const uint32_t key[2], int16_t priority);
  static void ClearRegistered();
  static int16_t RegisteredCount();
  // The head when `current` is null, else current's next (null at the end).
  static void NextEntry(RefPtr<MenuEntry>* out, const RefPtr<MenuEntry>& current);

  // The hint flag (`kHintShown` at start: the context menu tells to press
  // MENU again) and the hint text (empty).
  static void GetHint(uint8_t* flag, String* text);
  static void SetHint(uint8_t flag, const String& text);
};

// The client handle of `MenuServer`: it keeps nothing, its calls reach the
// static object directly.
class MenuServerProxy {
 public:
  explicit MenuServerProxy(const MailboxAddress& caller) { static_cast<void>(caller); }

  void PushMenu(uint32_t menu) const { MenuServer::PushMenu(menu); }
  void PopMenu() const { MenuServer::PopMenu(); }
  void CloseAll() const { MenuServer::CloseAll(); }
  void RegisterWindow(const uint32_t key[2], int16_t priority) const { MenuServer::RegisterWindow(key, priority); }
};

// Message-server entry: enters component 14 in the registry without a
// mailbox, so that other servers see the menu system as present. It
// receives no mail.
void MenuServerEntry(ServerRegistration* registration);
