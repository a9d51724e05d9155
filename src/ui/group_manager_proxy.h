#pragma once
// The client end of GroupManager (component 11): one sender per message that
// the task serves. Callers build one for each call, so that a proxy never
// keeps the address of a provider that has gone. Every send is one-way; a
// mail that cannot be delivered is lost without a word.
//
// `key` arguments are page keys {group, id}.

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "nmea/data_source_key.h"
#include "servers/audio_settings.h"
#include "services/component_proxy.h"
#include "services/component_registry.h"
#include "ui/window_id.h"

class Window;

class GroupManagerProxy : public ComponentProxy {
 public:
  GroupManagerProxy() : ComponentProxy(kComponentGroupManager) {}

  void ReloadLayout();                                         // 0
  void ShowPage(uint32_t mode, uint32_t window);               // 1
  void OpenPopup(const uint32_t key[2]);                       // 2
  void OpenPopupWithOptions(const uint32_t key[2], const DataSourceKey* options);  // 3
  // Pushes a window that is already built (4); the mail holds one use of it.
  void OpenPopupWindow(const uint32_t key[2], const CountedPtr<Window>& window, const WindowId& id, uint8_t opaque);
  void ClosePopup(const uint32_t key[2]);                      // 5
  void CloseAllPopups();                                       // 6
  void SetPopupOption(const uint32_t key[2], uint8_t value);   // 7
  void SetAllPopupsOption(uint8_t value);                      // 8
  void StartWindowSelect();                                    // 9
  // 10; `again` 1 from the Data Viewer after it rewrote the window at (x, y):
  // with fewer than two panes to pick the page is then only shown.
  void SelectWindow(uint16_t x, uint16_t y, uint8_t again = 0);
  // Level 0, 1 or 2 (11).
  void RequestRedraw(uint32_t level);
  // A copy of the sound settings (12).
  void SetAudioSettings(const AudioSettings* settings);
  void Beep();    // 13: the error beep
  void Redraw();  // 14: display settings applied again, everything redrawn
  // Key repeat of `key_code` for the window `key` every `period_ms` while
  // held: enable 1 registers it, 0 removes it (15).
  void SendToWindow(const uint32_t key[2], uint32_t key_code, uint8_t enable, uint32_t period_ms);
  void SetWindowFlag(const uint32_t key[2], uint8_t value);  // 16
  void SetPopupHelp(uint8_t on);                              // 17
  void SelectionKey(uint32_t event);                          // 18
  // Settings saved, sound stopped, program ended (19).
  void PowerOff();
  void SetLayoutSet(uint32_t language);  // 20
  void ConfirmSound();                   // 21: the key click
  void CycleActiveWindow();              // 22
  void InvalidateWindow(const WindowId& id, int32_t level);  // 23
  void Restart();                        // 24

  // The stored settings GroupManager reads at every rebuild: the popup help
  // (item 44, default 1) and the layout language (item 64, 0..10, default
  // 0). The setters store, then send 17 or 20; a missing or unusable value
  // reads as its default, which is written back.
  static void GetPopupHelp(uint8_t* on);
  static void GetLayoutSet(uint32_t* language);
  static void StorePopupHelp(uint8_t on);
  static void StoreLayoutSet(uint32_t language);
  // The progress banner, called directly rather than by mail.
  static void ShowProgress(int32_t value, int32_t unused);
  static void SetProgressText(const String* text);
  // The focused base window's index, -1 when none.
  static int16_t GetActiveWindowIndex();
};
