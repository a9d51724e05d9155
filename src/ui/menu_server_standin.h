#pragma once
// The least of `MenuServer` and of the message box that windows need before
// the menu server and its dialogs exist: the calls are recorded, in order,
// so that tests can see what a window asked for. The server replaces it.

#include <cstdint>
#include <vector>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"

class Window;

namespace MenuServer {

// Offers the menu row `key` {group, id} in the context menu at `priority`.
void RegisterWindow(const uint32_t key[2], int16_t priority);
// Pushes a menu on the menu stack (0 is the context menu).
void PushMenu(uint32_t menu);
// Closes every open menu.
void CloseAll();
// Forgets every registered row.
void ClearRegistered();

}  // namespace MenuServer

// A message box owned by `owner`: `title`, `text`, an icon, an automatic
// close after `auto_close_ms` (0 never), EXIT allowed when `cancellable`, the
// default button 0..4 and four button labels (empty: no button).
void OpenMessageBox(const RefPtr<Window>& owner, const String& title, const String& text, uint32_t icon,
                    uint32_t auto_close_ms, uint8_t cancellable, uint16_t default_button, const String labels[4]);

struct MenuServerStandIn {
  struct Registration {
    uint32_t group;
    uint32_t id;
    int16_t priority;
  };
  struct Box {
    Window* owner;
    String title;
    String text;
    uint32_t icon;
    uint32_t auto_close_ms;
    uint8_t cancellable;
    uint16_t default_button;
    int label_count;  // labels that are not empty
  };

  static MenuServerStandIn& Calls();
  void Clear();

  std::vector<Registration> registered;
  std::vector<uint32_t> pushed;
  int close_all = 0;
  std::vector<Box> boxes;
};
