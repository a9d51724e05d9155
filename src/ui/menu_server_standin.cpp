/*
 * Records menu and message box requests in one process-wide object instead of opening anything.
 * The record grows until Clear, so a test should clear it before driving a window.
 */
#include "ui/menu_server_standin.h"

#include "ui/window.h"

MenuServerStandIn& MenuServerStandIn::Calls() {
  static MenuServerStandIn* calls = new MenuServerStandIn();
  return *calls;
}

void MenuServerStandIn::Clear() { *this = MenuServerStandIn(); }

namespace MenuServer {

void RegisterWindow(const uint32_t key[2], int16_t priority) {
  MenuServerStandIn::Calls().registered.push_back({key[0], key[1], priority});
}

void PushMenu(uint32_t menu) { MenuServerStandIn::Calls().pushed.push_back(menu); }

void CloseAll() { ++MenuServerStandIn::Calls().close_all; }
// Empties the same list that RegisterWindow fills, so it shows the rows still on offer rather than
// every call.
void ClearRegistered() { MenuServerStandIn::Calls().registered.clear(); }

}  // namespace MenuServer

void OpenMessageBox(const RefPtr<Window>& owner, const String& title, const String& text, uint32_t icon,
                    uint32_t auto_close_ms, uint8_t cancellable, uint16_t default_button, const String labels[4]) {
  int label_count = 0;
  for (int i = 0; i < 4; ++i) label_count += labels[i].Length() > 0 ? 1 : 0;
  // The owner is kept as a plain pointer, which does not keep the window alive.
  MenuServerStandIn::Calls().boxes.push_back(
      {owner.get(), title, text, icon, auto_close_ms, cancellable, default_button, label_count});
}
