#pragma once
// The mail classes of GroupManager's messages (component 11, ids in
// `GroupManagerMsg`), their payloads in the order and widths the task reads.
// Messages without payload travel as a bare `Mail`; message 12 is
// `AudioSettingsMail` (servers/audio_settings.h).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "kernel/mail.h"
#include "nmea/data_source_key.h"
#include "services/component_registry.h"
#include "ui/group_manager.h"
#include "ui/window_id.h"

class Window;

// 1: load the windows of a page of the layout as the base windows.
struct ShowPageMail : Mail {
  ShowPageMail(uint32_t page_mode, uint32_t page_window)
      : Mail(kComponentGroupManager, kGroupManagerShowPage), mode(page_mode), window(page_window) {}
  uint32_t mode;
  uint32_t window;
};

// The page key {group, id} that several messages carry first.
struct PageKeyMail : Mail {
  PageKeyMail(uint16_t message, const uint32_t key[2]) : Mail(kComponentGroupManager, message), group(key[0]), id(key[1]) {}
  uint32_t group;
  uint32_t id;
};

// 2: build a page and push it as a popup with the empty options.
struct OpenPopupMail : PageKeyMail {
  explicit OpenPopupMail(const uint32_t key[2]) : PageKeyMail(kGroupManagerOpenPopup, key) {}
};

// 3: as 2 with the caller's options, copied over the null-device ones.
struct OpenPopupWithOptionsMail : PageKeyMail {
  explicit OpenPopupWithOptionsMail(const uint32_t key[2]) : PageKeyMail(kGroupManagerOpenPopupWithOptions, key) {}
  DataSourceKey options{};  // {0xFFFFFFFF, 255, 79, 0}
};

// 4: push a window that is already built (a dialog) as a popup. The mail
// holds one use of the window until it is released.
struct OpenPopupWindowMail : PageKeyMail {
  OpenPopupWindowMail(const uint32_t key[2], const CountedPtr<Window>& handle, const WindowId& handle_id,
                      uint8_t is_opaque);
  ~OpenPopupWindowMail() override;
  CountedPtr<Window> window;
  WindowId window_id;
  uint8_t opaque;
};

// 5: remove the topmost popup with this key.
struct ClosePopupMail : PageKeyMail {
  explicit ClosePopupMail(const uint32_t key[2]) : PageKeyMail(kGroupManagerClosePopup, key) {}
};

// 7: the visible flag of the topmost popup with this key.
struct SetPopupOptionMail : PageKeyMail {
  SetPopupOptionMail(const uint32_t key[2], uint8_t option) : PageKeyMail(kGroupManagerSetPopupOption, key), value(option) {}
  uint8_t value;
};

// 8: the visible flag of every popup.
struct SetAllPopupsOptionMail : Mail {
  explicit SetAllPopupsOptionMail(uint8_t option)
      : Mail(kComponentGroupManager, kGroupManagerSetAllPopupsOption), value(option) {}
  uint8_t value;
};

// 10: window selection with the window at (x, y) preselected; `again` 1 when
// the Data Viewer selects the window it has just rewritten.
struct SelectWindowMail : Mail {
  SelectWindowMail(uint16_t at_x, uint16_t at_y, uint8_t select_again = 0)
      : Mail(kComponentGroupManager, kGroupManagerSelectWindow), x(at_x), y(at_y), again(select_again) {}
  uint16_t x;
  uint16_t y;
  uint8_t again;
};

// 11: a redraw of level 0, 1 or 2.
struct RequestRedrawMail : Mail {
  explicit RequestRedrawMail(uint32_t redraw_level)
      : Mail(kComponentGroupManager, kGroupManagerRequestRedraw), level(redraw_level) {}
  uint32_t level;
};

// 15: start (enable 1) or stop (0) the repeat of a key for a window.
struct SendToWindowMail : PageKeyMail {
  SendToWindowMail(const uint32_t key[2], uint32_t code, uint8_t on, uint32_t repeat_ms)
      : PageKeyMail(kGroupManagerSendToWindow, key), key_code(code), enable(on), period_ms(repeat_ms) {}
  uint32_t key_code;
  uint8_t enable;
  uint32_t period_ms;
};

// 16: the multi-key flag of a window.
struct SetWindowFlagMail : PageKeyMail {
  SetWindowFlagMail(const uint32_t key[2], uint8_t flag) : PageKeyMail(kGroupManagerSetWindowFlag, key), value(flag) {}
  uint8_t value;
};

// 17: the delayed help display on or off.
struct SetPopupHelpMail : Mail {
  explicit SetPopupHelpMail(uint8_t help_on) : Mail(kComponentGroupManager, kGroupManagerSetPopupHelp), on(help_on) {}
  uint8_t on;
};

// 18: a key event delivered as if a key had made it.
struct SelectionKeyMail : Mail {
  explicit SelectionKeyMail(uint32_t event_code)
      : Mail(kComponentGroupManager, kGroupManagerSelectionKey), event(event_code) {}
  uint32_t event;
};

// 20: the language of the stored layout (0..10).
struct SetLayoutSetMail : Mail {
  explicit SetLayoutSetMail(uint32_t layout_language)
      : Mail(kComponentGroupManager, kGroupManagerSetLayoutSet), language(layout_language) {}
  uint32_t language;
};

// 23: redraw one popup quickly, or fall back to a redraw of that level.
struct InvalidateWindowMail : Mail {
  InvalidateWindowMail(const WindowId& id, int32_t redraw_level)
      : Mail(kComponentGroupManager, kGroupManagerInvalidateWindow), window_id(id), level(redraw_level) {}
  WindowId window_id;
  int32_t level;
};
