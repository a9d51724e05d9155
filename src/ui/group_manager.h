#pragma once
// `GroupManager` (component 11): the task that owns the screen. It holds the
// base windows of the page on show and the popup stack above them, queues
// keys and timers behind the mail, coalesces redraw requests and draws the
// frames that go to the display.
//
// The task loop is split so that tests can drive it by hand on the manual
// clock: `Start` (mailbox and registrations), `Dispatch` (one mail) and
// `IdleStep` (one queued key or timer, and the redraw decisions).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "graphics/graphics_port.h"
#include "graphics/surface_handle.h"
#include "kernel/mail.h"
#include "kernel/mailbox_address.h"
#include "nmea/data_source_key.h"
#include "servers/audio_settings.h"
#include "ui/menu_server.h"
#include "ui/window_id.h"
#include "widgets/progress_bar.h"

class Audio;
class ToneSequence;
class Window;


// The mails GroupManager serves (component 11); ui/group_manager_mails.h
// holds their classes.
enum GroupManagerMsg : uint16_t {
  kGroupManagerReloadLayout = 0,
  kGroupManagerShowPage = 1,
  kGroupManagerOpenPopup = 2,
  kGroupManagerOpenPopupWithOptions = 3,
  kGroupManagerOpenPopupWindow = 4,
  kGroupManagerClosePopup = 5,
  kGroupManagerCloseAllPopups = 6,
  kGroupManagerSetPopupOption = 7,
  kGroupManagerSetAllPopupsOption = 8,
  kGroupManagerStartWindowSelect = 9,
  kGroupManagerSelectWindow = 10,
  kGroupManagerRequestRedraw = 11,
  kGroupManagerSetAudioSettings = 12,
  kGroupManagerBeep = 13,
  kGroupManagerRedraw = 14,
  kGroupManagerSendToWindow = 15,
  kGroupManagerSetWindowFlag = 16,
  kGroupManagerSetPopupHelp = 17,
  kGroupManagerSelectionKey = 18,
  kGroupManagerPowerOff = 19,
  kGroupManagerSetLayoutSet = 20,
  kGroupManagerConfirmSound = 21,
  kGroupManagerCycleActiveWindow = 22,
  kGroupManagerInvalidateWindow = 23,
  kGroupManagerRestart = 24,
};

// The window of a base slot or popup as the page factory made it.
struct PageHandle {
  uint8_t failed = 0;  // the factory could not make the page
  CountedPtr<Window> window;
  WindowId id;
};

// One key repeat a window asked for, in the slot's list. The list is linked
// forward only, so that no two entries hold each other.
struct KeyRepeatEntry {
  uint32_t key_code = 0;
  uint32_t period_ms = 0;
  RefPtr<KeyRepeatEntry> next;
};

// A key the firmware knows and the window events its press and release
// become. Rows 13..18 are empty and never match: key 0 finds row 0 first.
struct GroupManagerKeyRow {
  uint32_t code;
  uint32_t press;
  uint32_t release;
};
constexpr int kGroupManagerKeyRows = 19;
extern const GroupManagerKeyRow GroupManagerKeyTable[kGroupManagerKeyRows];

// One base window or popup.
struct GroupManagerWindowSlot {
  RefPtr<PageHandle> handle;
  uint32_t group = 0;
  uint32_t id = 0;
  uint16_t width = 0, height = 0, x = 0, y = 0;
  DataSourceKey options{0xFFFFFFFF, 255, 79, 0};
  uint8_t focusable = 0;
  uint8_t selectable = 0;
  uint8_t opaque = 0;
  uint8_t empty = 0;
  uint8_t visible = 0;
  uint8_t needs_redraw = 0;
  uint8_t multi_key = 0;
  int32_t repeat_count = 0;
  RefPtr<KeyRepeatEntry> repeat_head;
  RefPtr<KeyRepeatEntry> repeat_tail;

  bool HasWindow() const;
};

class GroupManager {
 public:
  static constexpr int kMaxBase = 30;
  static constexpr int kMaxPopups = 15;
  static constexpr uint16_t kNone = 0xFFFF;
  static constexpr uint16_t kLastFrame = 65534;

  // The unit's one GroupManager, which the task runs.
  static GroupManager& Instance();
  // The manager the windows ask for its state (the panes it counts, the page
  // on show): the one made last that still exists (a test makes its own),
  // else the unit's.
  static GroupManager& Running();

  GroupManager();
  virtual ~GroupManager();
  GroupManager(const GroupManager&) = delete;
  GroupManager& operator=(const GroupManager&) = delete;

  // The factory test mode chosen on the command line (0 none, 1 "TEST",
  // 2 "LCDTEST", 3 "TUNINGTEST").
  static void SetTestMode(uint8_t mode);
  static uint8_t TestMode();
  // The debug overlay of the Internal System Information page's switch.
  static void SetDebugDisplay(uint8_t on);
  static uint8_t DebugDisplay();
  // The build flag: the build text begins like a debug build's.
  static uint8_t BuildFlag();

  // ---- task ----
  // Keeps the task's mailbox, watches for the servers it needs and becomes
  // the provider of component 11.
  void Start(const MailboxAddress& own);
  // One mail, by component and id; anything it does not serve is ignored.
  void Dispatch(const Mail& mail);
  // One queued key or timer and the redraw decisions: true when nothing was
  // queued.
  bool IdleStep();

  // ---- windows and popups ----
  void ShowPage(uint32_t mode, uint32_t window);
  void PlaceWindow(const uint32_t key[2], uint32_t position, uint32_t size, const DataSourceKey& options,
                   GroupManagerWindowSlot* slot);
  void CreatePage(GroupManagerWindowSlot* slot, const RefPtr<PageHandle>& handle, const uint32_t key[2],
                  const DataSourceKey& options);
  void ActivateWindow(int16_t index, uint32_t event);
  void OpenPopup(const uint32_t key[2]);
  void OpenPopupWithOptions(const uint32_t key[2], const DataSourceKey& options);
  void OpenPopupWindow(const uint32_t key[2], const CountedPtr<Window>& window, const WindowId& id, uint8_t opaque);
  void ClosePopup(const uint32_t key[2]);
  void CloseAllPopups();
  void SetPopupOption(const uint32_t key[2], uint8_t value);
  void SetAllPopupsOption(uint8_t value);
  void CycleActiveWindow();
  int16_t CountFocusable() const;
  int16_t CountSelectable() const;
  int16_t GetActiveWindowIndex() const { return active_ == kNone ? -1 : static_cast<int16_t>(active_); }

  // ---- redraw and frames ----
  void RequestRedraw(uint32_t level);
  void InvalidateWindow(const WindowId& id, int32_t level);
  void Redraw();
  void ApplyDisplaySettings();
  void DrawFrame();
  void DrawWindows();
  void DrawProgressBanner();
  void InitGraphics();
  void SetupColours();
  void ShowProgress(int32_t value, int32_t unused);
  void SetProgressText(const String& text);
  // The frame counter's value, then the counter moves on (0 after 65534).
  uint16_t NextFrame();

  // ---- start-up and rebuild (group_manager_layout.cpp) ----
  // A server became ready (the registry's notice): KeyServer subscribed
  // again, the 1000 ms tick started, ...; the first notice also passes the
  // layout's start-up notices 10, 6, 11 (once per run); then `ReloadLayout`.
  void OnServerReady(uint32_t server, uint32_t a, uint32_t b);
  // Mail 0: a rebuild is wanted, then `ReloadLayout`.
  void RequestRebuild();
  // The screen rebuilt from the stored layout, by test mode, when a rebuild
  // was asked for, is allowed and both servers are ready.
  void ReloadLayout();
  void Restart();
  void NotifyAll();
  void LoadSettings();
  // Mail 20: a language 0..10 other than the stored one is stored, the menus
  // closed and the default layout rewritten in it; then a rebuild is asked
  // for. Any other value changes nothing.
  void SetLayoutSet(uint32_t language);
  // ModeServer's lists from the stored groups and pages (value 65535 keeps
  // one out).
  void FillModeServer();
  // Set by the first normal rebuild (Alarms reads it).
  uint8_t Started() const { return started_; }

  // ---- window selection (group_manager_layout.cpp) ----
  // Mail 9: the arrows move the focus among the focusable panes; ENT, EXIT
  // or PAGES ends it with the focus stored.
  void StartWindowSelect();
  // Mail 10: picks a selectable pane, starting at the one at (x, y), for the
  // Data Viewer; EXIT or PAGES restores the active pane. `again` 1: the
  // viewer's own selection after it rewrote a window, which with fewer than
  // two selectable panes ends at once with that window active.
  void SelectWindow(uint16_t x, uint16_t y, uint8_t again = 0);
  void BeginSelection();
  // The nearest eligible pane from the active one in the direction (dx, dy)
  // within its column or row; the active index (with a beep) when none.
  int16_t FindNeighbour(int16_t dx, int16_t dy);
  void SelectActiveDone(uint32_t event);
  void SelectDataDone(uint32_t event);
  // An event while selecting with no popup open: true when selection took
  // it (moves, ends and beeps); false when it goes to the windows.
  bool SelectionEvent(uint32_t event);
  uint8_t Selecting() const { return selecting_; }
  uint8_t BlinkPhase() const { return blink_phase_; }
  uint16_t BlinkTag() const { return blink_tag_; }

  // ---- keys, timers and sounds ----
  // Keys reach these from the queue, one per idle step.
  virtual void OnKeyDown(uint32_t key);
  virtual void OnKeyUp(uint32_t key);
  // A press that reaches the window layer: held, repeat started, delivered
  // when the target takes several keys at once or the key began the press
  // sequence.
  void KeyPressed(uint32_t key);
  // A one-shot timer of this task expired (tags that match no running timer
  // are ignored).
  void OnTimer(uint16_t tag);
  // The slot a key event goes to: a visible popup that takes it, else the
  // active base window, else base slot 0.
  GroupManagerWindowSlot* FindKeyTarget(uint32_t event);
  void RouteEvent(uint32_t event);
  void DeliverEvent(uint32_t event);
  // Key repeats of a window (`key` a page key): enable 1 registers or
  // changes the period of `key_code`, 0 removes it.
  void SendToWindow(const uint32_t key[2], uint32_t key_code, uint8_t enable, uint32_t period_ms);
  static void SetKeyRepeat(GroupManagerWindowSlot* slot, uint32_t key_code, uint8_t enable, uint32_t period_ms);
  static const KeyRepeatEntry* FindKeyRepeat(const GroupManagerWindowSlot& slot, uint32_t key_code);
  // The multi-key flag of the first base window, else the topmost popup,
  // with that page key.
  void SetWindowFlag(const uint32_t key[2], uint8_t value);
  void SetPopupHelp(uint8_t on) { popup_help_ = on; }
  void SetAudioSettings(const AudioSettings& settings) { audio_ = settings; }
  // The error beep and the key click (silent rests when switched off).
  virtual void Beep();
  void ConfirmSound();
  // Menus and popups closed, state and settings saved, sound stopped, the
  // program ended.
  void PowerOff();
  // The Audio server the sounds go to (null: the unit's).
  void SetAudio(::Audio* audio) { audio_server_ = audio; }

  // ---- what tests and tools read ----
  int16_t BaseCount() const { return base_count_; }
  int16_t PopupCount() const { return popup_count_; }
  const GroupManagerWindowSlot& Base(int i) const { return base_[i]; }
  const GroupManagerWindowSlot& Popup(int i) const { return popups_[i]; }
  uint16_t ActiveIndex() const { return active_; }
  int32_t PendingLevel() const { return pending_level_; }
  uint8_t RedrawPending() const { return redraw_pending_; }
  uint8_t FullRedraw() const { return full_redraw_; }
  uint16_t FrameCounter() const { return frame_counter_; }
  uint16_t FrameTag() const { return frame_tag_; }
  int32_t QueuedCount() const { return queue_.Count(); }
  uint32_t Language() const { return language_; }
  uint8_t PopupHelp() const { return popup_help_; }
  const AudioSettings& Audio() const { return audio_; }
  const RefPtr<GraphicsPort>& Port() const { return port_; }
  const SurfaceHandle& Surface() const { return surface_; }
  MailboxAddress Own() const { return own_; }
  uint8_t BuiltOnce() const { return built_once_; }
  uint8_t HelpShown() const { return help_shown_; }
  uint8_t PowerOffRequested() const { return power_off_requested_; }
  uint8_t Held(int row) const { return held_[row]; }
  uint32_t RepeatPeriod() const { return repeat_period_; }
  // Frames drawn (tests count them; the unit never reads it).
  uint32_t FramesDrawn() const { return frames_drawn_; }
  // The page of the last `ShowPage`: its stored group and page.
  uint32_t CurrentMode() const { return current_mode_; }
  uint32_t CurrentWindow() const { return current_window_; }
  void SetCurrent(uint32_t mode, uint32_t window) {
    current_mode_ = mode;
    current_window_ = window;
  }

 protected:
  void Deliver(GroupManagerWindowSlot& slot, uint32_t event);
  void RemovePopup(int index);
  // Chooses a popup slot by the alarm rules: -1 when the stack is full.
  int TakePopupSlot(uint32_t group, bool remember_backlight);
  void ClearBaseWindows();
  void ScheduleRedraw();
  void RestoreBacklight();
  void DrawBatteryBanner();
  void DrawDebugOverlay();
  // Hands a sequence to the Audio server (tests see it here).
  virtual void PlayTones(const RefPtr<ToneSequence>& sequence, uint32_t mode);
  // Starts a one-shot timer tagged with the next frame number into *field,
  // cancelling the one it held.
  void StartTimer(uint16_t* field, uint32_t ms);
  // A running timer's field reset: EventGenerator is told to drop it too.
  void StopTimer(uint16_t* field);
  void PowerKeyReleased();
  void ZoomKeyDown(int row, int other_row, uint16_t* own_hold, uint16_t* other_hold);
  bool SelectingWithoutPopups() const { return selecting_ && popup_count_ == 0; }
  bool AnyKeyHeld() const;

  GroupManager* running_before_ = nullptr;  // `Running` again once this one goes
  MailboxAddress own_{0xFFFF, 0};
  uint8_t started_ = 0;
  uint32_t language_ = 0;
  uint32_t current_window_ = 0;
  uint32_t current_mode_ = 0;
  int16_t base_count_ = 0;
  GroupManagerWindowSlot base_[kMaxBase];
  int16_t popup_count_ = 0;
  GroupManagerWindowSlot popups_[kMaxPopups];
  RefPtr<GraphicsPort> port_;
  uint8_t rebuild_requested_ = 0;
  uint8_t mode_server_ready_ = 1;
  uint8_t data_storage_ready_ = 1;
  uint16_t active_ = kNone;
  uint8_t selecting_ = 0;
  uint8_t blink_phase_ = 0;
  uint16_t saved_active_ = kNone;
  SurfaceHandle surface_;
  uint8_t help_shown_ = 0;
  uint8_t popup_help_ = 1;
  uint32_t repeat_period_ = 500;
  uint16_t frame_tag_ = 0;  // the frame redraw timer's tag
  uint16_t frame_counter_ = 0;
  AudioSettings audio_;
  MailQueue queue_;
  uint8_t power_off_requested_ = 0;
  uint8_t saved_backlight_ = 0;
  int32_t pending_level_ = 0;
  uint8_t redraw_pending_ = 0;
  uint8_t timer_running_ = 0;
  uint8_t full_redraw_ = 1;
  uint8_t covered_ = 1;
  uint8_t settings_changed_ = 0;
  uint8_t built_once_ = 0;
  uint8_t rebuild_allowed_ = 1;
  RefPtr<MenuServerProxy> menu_proxy_;  // made when MenuServer announces itself
  uint8_t select_selectable_ = 0;  // the criterion: selectable, else focusable
  void (GroupManager::*select_done_)(uint32_t) = nullptr;
  bool Eligible(const GroupManagerWindowSlot& slot) const {
    return select_selectable_ ? slot.selectable != 0 : slot.focusable != 0;
  }
  String progress_text_;
  int16_t progress_x1_ = 0, progress_y1_ = 0, progress_x2_ = 0, progress_y2_ = 0;
  RefPtr<ProgressBar> progress_bar_;
  uint32_t frames_drawn_ = 0;
  uint32_t last_frame_ms_ = 0;

  // Keys and their timers (0xFFFF: not running).
  uint8_t repeat_running_ = 0;
  uint8_t zoom_chord_ = 0;
  uint16_t blink_tag_ = kNone;
  uint16_t repeat_tag_ = kNone;
  uint16_t help_tag_ = kNone;
  uint16_t power_tag_ = kNone;
  uint16_t zoom_in_tag_ = kNone;
  uint16_t zoom_out_tag_ = kNone;
  uint8_t held_[kGroupManagerKeyRows] = {};
  uint32_t last_key_ = 0;
  ::Audio* audio_server_ = nullptr;
};

// Entry of the "GroupManager" task.
void GroupManagerTask(uint32_t argument);
