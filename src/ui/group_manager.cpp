/*
 * Keeps the shown page as a fixed array of base windows with a stack of popups above it. Mails
 * enter through Dispatch: requests call the matching method directly, while key and timer mails
 * are copied to a queue from which IdleStep takes one per call. IdleStep also decides when a frame
 * is due, by the level of the pending redraw. ShowPage fills the base slots from DataStorage and
 * popups opened by key take a slot on the stack; both get their windows through PlaceWindow,
 * CreatePage and PageFactory, which need a surface. Events reach the windows through Deliver.
 */
#include "ui/group_manager.h"

#include <atomic>
#include <cstring>
#include <string>

#include "foundation/debug_trace.h"
#include "graphics/display_api.h"
#include "kernel/clock.h"
#include "kernel/mailbox.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "nmea/data/sonar_layout_record.h"
#include "services/start_up.h"
#include "ui/group_manager_mails.h"
#include "ui/group_manager_proxy.h"
#include "ui/key_server.h"
#include "ui/menu_server.h"
#include "ui/page_factory.h"
#include "ui/sonar_layout.h"
#include "ui/window.h"

namespace {

// Both switches belong to the program, not to one manager, and are atomic because their static
// accessors take no lock.
std::atomic<uint8_t> g_test_mode{0};
std::atomic<uint8_t> g_debug_display{0};

// The build text; a debug build's begins with the ten bytes "Build: ~!~".
constexpr char kBuildText[] = "Build: PC-Win32";
constexpr char kDebugBuildText[] = "Build: ~!~";

// Compares ten bytes only, so whatever follows the marker is ignored. Here the first seven,
// "Build: ", agree and the eighth is 'P' against '~', which gives 0.
uint8_t ComputeBuildFlag() {
  return std::memcmp(kBuildText, kDebugBuildText, 10) == 0 ? 1 : 0;
}
const uint8_t g_build_flag = ComputeBuildFlag();

constexpr DataSourceKey kNullDeviceOptions{0xFFFFFFFF, 255, 79, 0};
constexpr DataSourceKey kEmptyOptions{0, 0, 79, 0};
constexpr uint32_t kEmptyKey[2] = {0, 0};
// Width in the low 16 bits and height in the high 16, the packing PlaceWindow takes apart: 480 by
// 480 is 0x01E001E0.
constexpr uint32_t kScreen = 480 | (480u << 16);
// Popups of this group stay on top of the stack, and closing one restores the backlight.
constexpr uint32_t kAlarmGroup = 2;

bool SameKey(const GroupManagerWindowSlot& slot, const uint32_t key[2]) {
  return slot.group == key[0] && slot.id == key[1];
}

}  // namespace

// Both tests are needed: CreatePage stores a handle even when the factory made no window.
bool GroupManagerWindowSlot::HasWindow() const { return handle && handle->window.get(); }

// ---- object ----

namespace {

// The newest manager still alive, apart from the case handled in Instance. Each manager remembers
// the one it displaced in running_before_, so they form a chain.
GroupManager* g_running = nullptr;

}  // namespace

// The unit's manager does not take the place of one that a test made before
// it was first asked for.
GroupManager& GroupManager::Instance() {
  static GroupManager* const manager = [] {
    GroupManager* before = g_running;
    static GroupManager unit;
    // The constructor of unit has just put itself into g_running, so the earlier manager has to be
    // put back by hand.
    if (before) g_running = before;
    return &unit;
  }();
  return *manager;
}

// With no manager yet, this creates the unit's one.
GroupManager& GroupManager::Running() { return g_running ? *g_running : Instance(); }

GroupManager::GroupManager() {
  DebugTrace::SetBuildFlag(g_build_flag);
  running_before_ = g_running;
  g_running = this;
}

// Releases the banner, its text, the queue, the port, then the popups and
// the base windows.
GroupManager::~GroupManager() {
  // Only the manager in front hands the place back, so managers stacked on each other have to be
  // destroyed in reverse order of their making.
  if (g_running == this) g_running = running_before_;
  progress_bar_ = nullptr;
  progress_text_ = String();
  queue_.Clear();
  port_ = nullptr;
  for (int i = kMaxPopups - 1; i >= 0; --i) popups_[i] = GroupManagerWindowSlot();
  for (int i = kMaxBase - 1; i >= 0; --i) base_[i] = GroupManagerWindowSlot();
}

void GroupManager::SetTestMode(uint8_t mode) { g_test_mode.store(mode); }
uint8_t GroupManager::TestMode() { return g_test_mode.load(); }
void GroupManager::SetDebugDisplay(uint8_t on) { g_debug_display.store(on); }
uint8_t GroupManager::DebugDisplay() { return g_debug_display.load(); }
uint8_t GroupManager::BuildFlag() { return g_build_flag; }

// ---- task ----

void GroupManager::Start(const MailboxAddress& own) {
  {
    // The lock covers only the address; the registry calls below run after it is released.
    KernelLockGuard lock;
    own_ = own;
  }
  for (uint32_t component : {kComponentKeyServer, kComponentDataStorage, kComponentMenuServer,
                             kComponentModeServer, kComponentEventGenerator}) {
    ComponentRegistry::Locate(component, own);
  }
  ComponentRegistry::Subscribe(kComponentGroupManager, 128, own, {1, 0});
}

// The component and message ids alone decide which type a mail is cast to, with no further check,
// so a sender has to pair each id with its own mail type.
void GroupManager::Dispatch(const Mail& mail) {
  const uint16_t id = mail.message_id;
  switch (mail.component_id) {
    case kComponentGroupManager:
      switch (id) {
        case kGroupManagerReloadLayout:
          RequestRebuild();
          break;
        case kGroupManagerShowPage: {
          const auto& m = static_cast<const ShowPageMail&>(mail);
          ShowPage(m.mode, m.window);
          break;
        }
        case kGroupManagerOpenPopup: {
          const auto& m = static_cast<const PageKeyMail&>(mail);
          const uint32_t key[2] = {m.group, m.id};
          OpenPopup(key);
          break;
        }
        case kGroupManagerOpenPopupWithOptions: {
          const auto& m = static_cast<const OpenPopupWithOptionsMail&>(mail);
          const uint32_t key[2] = {m.group, m.id};
          OpenPopupWithOptions(key, m.options);
          break;
        }
        case kGroupManagerOpenPopupWindow: {
          const auto& m = static_cast<const OpenPopupWindowMail&>(mail);
          const uint32_t key[2] = {m.group, m.id};
          OpenPopupWindow(key, m.window, m.window_id, m.opaque);
          break;
        }
        case kGroupManagerClosePopup: {
          const auto& m = static_cast<const PageKeyMail&>(mail);
          const uint32_t key[2] = {m.group, m.id};
          ClosePopup(key);
          break;
        }
        case kGroupManagerCloseAllPopups:
          CloseAllPopups();
          break;
        case kGroupManagerSetPopupOption: {
          const auto& m = static_cast<const SetPopupOptionMail&>(mail);
          const uint32_t key[2] = {m.group, m.id};
          SetPopupOption(key, m.value);
          break;
        }
        case kGroupManagerStartWindowSelect:
          StartWindowSelect();
          break;
        case kGroupManagerSelectWindow: {
          const auto& m = static_cast<const SelectWindowMail&>(mail);
          SelectWindow(m.x, m.y, m.again);
          break;
        }
        case kGroupManagerSetLayoutSet:
          SetLayoutSet(static_cast<const SetLayoutSetMail&>(mail).language);
          break;
        case kGroupManagerSetAllPopupsOption:
          SetAllPopupsOption(static_cast<const SetAllPopupsOptionMail&>(mail).value);
          break;
        case kGroupManagerRequestRedraw:
          RequestRedraw(static_cast<const RequestRedrawMail&>(mail).level);
          break;
        case kGroupManagerSetAudioSettings:
          SetAudioSettings(static_cast<const AudioSettingsMail&>(mail).settings);
          break;
        case kGroupManagerBeep:
          Beep();
          break;
        case kGroupManagerRedraw:
          Redraw();
          break;
        case kGroupManagerSendToWindow: {
          const auto& m = static_cast<const SendToWindowMail&>(mail);
          const uint32_t key[2] = {m.group, m.id};
          SendToWindow(key, m.key_code, m.enable, m.period_ms);
          break;
        }
        case kGroupManagerSetWindowFlag: {
          const auto& m = static_cast<const SetWindowFlagMail&>(mail);
          const uint32_t key[2] = {m.group, m.id};
          SetWindowFlag(key, m.value);
          break;
        }
        case kGroupManagerSetPopupHelp:
          SetPopupHelp(static_cast<const SetPopupHelpMail&>(mail).on);
          break;
        case kGroupManagerSelectionKey:
          DeliverEvent(static_cast<const SelectionKeyMail&>(mail).event);
          break;
        case kGroupManagerPowerOff:
          PowerOff();
          break;
        case kGroupManagerConfirmSound:
          ConfirmSound();
          break;
        case kGroupManagerCycleActiveWindow:
          CycleActiveWindow();
          break;
        case kGroupManagerInvalidateWindow: {
          const auto& m = static_cast<const InvalidateWindowMail&>(mail);
          InvalidateWindow(m.window_id, m.level);
          break;
        }
        case kGroupManagerRestart:
          Restart();
          break;
        default:
          // 25 and 26 and anything beyond are never served.
          break;
      }
      break;
    case kComponentKeyServer:
      if (id == kKeyDownMail || id == kKeyUpMail) {
        const auto& key = static_cast<const KeyMail&>(mail);
        StartupLog(std::string(id == kKeyDownMail ? "key down " : "key up ") + std::to_string(key.code));
        // Without base windows there is nothing to take the key, so it is logged and dropped
        // rather than kept for a later page.
        if (base_count_ > 0) {
          // The mail is only borrowed for this call, so the queue gets a copy of its own. If none
          // can be made, the key is lost.
          RefPtr<KeyMail> copy = MakeRef<KeyMail>(key.message_id, key.key, key.code);
          if (copy) queue_.PushBack(copy);
        }
      }
      break;
    case kComponentServer:
      if (id == kProviderChanged) {
        const auto& notice = static_cast<const ProviderNotice&>(mail);
        OnServerReady(notice.component_id_of_provider, notice.info.value, notice.info.value2);
      }
      break;
    case kComponentEventGenerator:
      if (id == kTimerExpired) {
        RefPtr<TimerExpiredMail> copy = MakeRef<TimerExpiredMail>(static_cast<const TimerExpiredMail&>(mail).tag);
        if (copy) queue_.PushBack(copy);
      } else if (id == kPeriodicTimer && built_once_) {
        // Held back by built_once_ until ShowPage has built a page. Level 0 is the weakest
        // request: IdleStep serves it only with an empty queue and 500 ms after the last frame.
        RequestRedraw(0);
      }
      break;
    default:
      break;
  }
}

// Does one round of work and returns true if no mail was waiting at its start, so the caller can
// tell idle from busy.
bool GroupManager::IdleStep() {
  // Level 2 draws ahead of queued input, level 1 waits for the queue to run dry. With level 1 and
  // two keys queued, the first two calls handle the keys and the third draws, unless a key changes
  // the level.
  if (redraw_pending_ && (pending_level_ == 2 || (pending_level_ == 1 && queue_.Count() == 0))) DrawFrame();
  const bool was_empty = queue_.Count() == 0;
  if (!was_empty) {
    RefPtr<Mail> mail;
    queue_.PopFront(&mail);
    if (mail && mail->component_id == kComponentKeyServer) {
      const auto& key = static_cast<const KeyMail&>(*mail);
      if (mail->message_id == kKeyDownMail) OnKeyDown(key.code);
      else OnKeyUp(key.code);
    } else if (mail && mail->component_id == kComponentEventGenerator) {
      OnTimer(static_cast<const TimerExpiredMail&>(*mail).tag);
    }
  } else if (pending_level_ == 0 && SystemClock().NowMs() - last_frame_ms_ >= 500) {
    DrawFrame();
  }
  // Looked at after the mail, so a request made while handling it takes effect in the same call.
  if (power_off_requested_) PowerOff();
  return was_empty;
}

// Returns the number before the step, so the sequence runs from 0 to kLastFrame inclusive and then
// starts again at 0.
uint16_t GroupManager::NextFrame() {
  const uint16_t before = frame_counter_;
  frame_counter_ = frame_counter_ >= kLastFrame ? 0 : static_cast<uint16_t>(frame_counter_ + 1);
  return before;
}

// ---- windows and popups ----

void GroupManager::Deliver(GroupManagerWindowSlot& slot, uint32_t event) {
  // Slots without a window are passed over, so callers may deliver to any slot, even one beyond
  // base_count_.
  if (!slot.HasWindow()) return;
  RefPtr<PageHandle> held = slot.handle;  // the window may ask for the slot to go
  SonarLayout::Active().DispatchEvent(&held->window, event, 0, 0);
}

// Only the windows are released; position and flags stay in the slots until ShowPage resets each
// one before reuse.
void GroupManager::ClearBaseWindows() {
  for (int i = 0; i < kMaxBase; ++i) base_[i].handle = nullptr;
  base_count_ = 0;
}

void GroupManager::ScheduleRedraw() { RequestRedraw(2); }

void GroupManager::ShowPage(uint32_t mode, uint32_t window) {
  SetupColours();
  uint16_t count = 0;
  DataStorage::GetWindowCount(&mode, &window, &count);
  // An empty page makes the layout be rewritten and asked for once more. If it is still empty the
  // method leaves before touching the current mode, window or slots, so the old page stays.
  if (count == 0) {
    SonarLayoutRewrite(1);
    DataStorage::GetWindowCount(&mode, &window, &count);
    if (count == 0) return;
  }
  current_window_ = window;
  current_mode_ = mode;
  DataStorage::SetCurrentGroup(&mode);
  DataStorage::SetGroupCurrentPage(&mode, &window);
  // The stored count may exceed the array, so windows beyond kMaxBase are left out.
  if (count > kMaxBase) count = kMaxBase;
  ClearBaseWindows();
  for (int16_t i = 0; i < static_cast<int16_t>(count); ++i) {
    uint32_t key[2] = {0, 0};
    uint16_t position[2] = {0, 0};
    uint16_t size[2] = {0, 0};
    uint32_t options[4] = {0xFFFFFFFF, 255, 79, 0};
    // A window that cannot be read is skipped without using up a slot, so the filled slots stay
    // contiguous: if the second of three fails, the third lands in base_[1].
    if (DataStorage::GetWindow(&mode, &window, i, key, position, size, options) != 0) continue;
    const DataSourceKey stored{options[0], static_cast<uint8_t>(options[1]), options[2],
                               static_cast<uint8_t>(options[3])};
    GroupManagerWindowSlot& slot = base_[base_count_];
    slot = GroupManagerWindowSlot();
    PlaceWindow(key, position[0] | (static_cast<uint32_t>(position[1]) << 16),
                size[0] | (static_cast<uint32_t>(size[1]) << 16), stored, &slot);
    // Counted even if PlaceWindow got no window; ActivateWindow below then tries to fill the slot
    // with the empty page.
    ++base_count_;
  }
  uint16_t stored_active = kNone;
  // The stored choice holds only if it was read, lies within the slots filled now and can take
  // focus. A stored 3 with two slots falls back to the first focusable one, and that choice is
  // written back.
  const bool usable = DataStorage::GetActiveWindow(&mode, &window, &stored_active) == 0 &&
                      stored_active < base_count_ && base_[stored_active].focusable;
  if (usable) {
    active_ = stored_active;
  } else {
    active_ = kNone;
    for (int16_t i = 0; i < base_count_; ++i) {
      if (base_[i].focusable) {
        active_ = static_cast<uint16_t>(i);
        break;
      }
    }
    if (active_ != kNone) DataStorage::SetActiveWindow(&mode, &window, active_);
  }
  // Runs after the active window is chosen, because ActivateWindow may have to move that choice
  // when a slot has no window.
  for (int16_t i = 0; i < base_count_; ++i) ActivateWindow(i, 0);
  built_once_ = 1;
  Restart();
  ScheduleRedraw();
}

// Expects a freshly reset slot: for an empty key the group, id, options and visible fields are not
// written and keep their reset values. On return the slot may lack a window, which callers test
// with HasWindow.
void GroupManager::PlaceWindow(const uint32_t key[2], uint32_t position, uint32_t size, const DataSourceKey& options,
                               GroupManagerWindowSlot* slot) {
  if (!surface_.get()) return;
  slot->width = static_cast<uint16_t>(size & 0xFFFF);
  slot->height = static_cast<uint16_t>(size >> 16);
  slot->x = static_cast<uint16_t>(position & 0xFFFF);
  slot->y = static_cast<uint16_t>(position >> 16);
  // The key {0, 0} marks a place with no page of its own. It still goes through CreatePage, so the
  // factory can supply a window for it.
  slot->empty = key[0] == 0 && key[1] == 0;
  slot->multi_key = 0;
  if (!slot->empty) {
    slot->group = key[0];
    slot->id = key[1];
    slot->options = options;
    slot->visible = 1;
  }
  RefPtr<PageHandle> handle = MakeRef<PageHandle>();
  if (!handle) return;
  CreatePage(slot, handle, key, options);
}

// Has the factory write the window into the handle and the three flags straight into the slot. The
// handle is stored in either case, and failed records the result, so a stored handle does not
// prove that there is a window.
void GroupManager::CreatePage(GroupManagerWindowSlot* slot, const RefPtr<PageHandle>& handle, const uint32_t key[2],
                              const DataSourceKey& options) {
  handle->failed = 0;
  handle->window = CountedPtr<Window>(RefPtr<Window>());
  handle->id = WindowId();
  const MailboxAddress parent{0, 0};
  const uint32_t position = slot->x | (static_cast<uint32_t>(slot->y) << 16);
  const uint32_t size = slot->width | (static_cast<uint32_t>(slot->height) << 16);
  const uint32_t result = PageFactory(&surface_, key, position, size, language_, &parent, &options, &handle->window,
                                      &slot->focusable, &slot->selectable, &slot->opaque);
  handle->failed = result != 0;
  if (handle->window.get()) handle->id = handle->window->window_id;
  slot->handle = handle;
}

// Delivers the event to a base window, or first puts the empty page in its place if the window is
// missing.
void GroupManager::ActivateWindow(int16_t index, uint32_t event) {
  if (index < 0 || index >= kMaxBase) return;
  GroupManagerWindowSlot& slot = base_[index];
  if (slot.HasWindow()) {
    Deliver(slot, event);
    return;
  }
  if (surface_.get()) {
    RefPtr<PageHandle> handle = MakeRef<PageHandle>();
    if (handle) {
      // The slot keeps its position and size, so the empty page covers just the area of the
      // missing window.
      CreatePage(&slot, handle, kEmptyKey, kEmptyOptions);
      if (slot.HasWindow()) {
        // A new window gets event 0 before anything else, as newly opened popups do.
        Deliver(slot, 0);
        Deliver(slot, event);
      }
    }
  }
  // The active slot had no window, so the focus goes to the first focusable slot with a real key,
  // or to kNone if there is none.
  if (active_ == static_cast<uint16_t>(index)) {
    active_ = kNone;
    for (int16_t i = 0; i < base_count_; ++i) {
      if (base_[i].focusable && !base_[i].empty) {
        active_ = static_cast<uint16_t>(i);
        break;
      }
    }
    if (active_ != kNone) DataStorage::SetActiveWindow(&current_mode_, &current_window_, active_);
  }
  ScheduleRedraw();
}

// Closes the gap and keeps the order. Removing index 0 of three moves 1 to 0 and 2 to 1, then
// clears slot 2, which would otherwise hold a second reference to the moved window. The index has
// to be below popup_count_.
void GroupManager::RemovePopup(int index) {
  for (int i = index; i < popup_count_ - 1; ++i) popups_[i] = popups_[i + 1];
  --popup_count_;
  popups_[popup_count_] = GroupManagerWindowSlot();
}

// Returns the index of a cleared slot already counted in popup_count_, or -1 if the stack is full.
// A caller that ends up without a window has to give the slot back with RemovePopup.
int GroupManager::TakePopupSlot(uint32_t group, bool remember_backlight) {
  if (popup_count_ >= kMaxPopups) return -1;
  if (popup_count_ > 0 && popups_[popup_count_ - 1].group == kAlarmGroup) {
    // With a popup at 0 and the alarm at 1, a new ordinary popup moves the alarm to 2, takes slot
    // 1 and leaves a count of 3.
    if (group != kAlarmGroup) {
      // Under the alarm popup, which moves up one.
      popups_[popup_count_] = popups_[popup_count_ - 1];
      popups_[popup_count_ - 1] = GroupManagerWindowSlot();
      ++popup_count_;
      return popup_count_ - 2;
    }
    popups_[popup_count_ - 1] = GroupManagerWindowSlot();  // replaces the old alarm popup
    return popup_count_ - 1;
  }
  // Reached only when no alarm popup is on top. A replacing alarm returns earlier, so the level
  // saved here is not overwritten by the 1 set for the first alarm.
  if (group == kAlarmGroup && remember_backlight && port_) {
    GetBacklight(&saved_backlight_);
    SetBacklight(1);
  }
  popups_[popup_count_] = GroupManagerWindowSlot();
  ++popup_count_;
  return popup_count_ - 1;
}

void GroupManager::OpenPopup(const uint32_t key[2]) { OpenPopupWithOptions(key, DataSourceKey{0, 0, 79, 0}); }

void GroupManager::OpenPopupWithOptions(const uint32_t key[2], const DataSourceKey& options) {
  // In mode 6 these two popups are refused before a slot is taken or a redraw asked for.
  if (current_mode_ == 6 && key[0] == 1 && (key[1] == 13 || key[1] == 2013)) return;
  const int index = TakePopupSlot(key[0], true);
  if (index >= 0) {
    GroupManagerWindowSlot& slot = popups_[index];
    // Popups opened by key cover the whole screen from its origin, whatever their page.
    PlaceWindow(key, 0, kScreen, options, &slot);
    if (slot.HasWindow()) Deliver(slot, 0);
    else RemovePopup(index);
  }
  RequestRedraw(2);
}

// Shows a window the caller has already made, so the factory is bypassed and the slot's fields are
// filled in by hand. It passes false to TakePopupSlot, so an alarm opened this way leaves the
// backlight as it is.
void GroupManager::OpenPopupWindow(const uint32_t key[2], const CountedPtr<Window>& window, const WindowId& id,
                                   uint8_t opaque) {
  const int index = TakePopupSlot(key[0], false);
  if (index < 0) {
    RequestRedraw(2);
    return;
  }
  GroupManagerWindowSlot& slot = popups_[index];
  RefPtr<PageHandle> handle = MakeRef<PageHandle>();
  if (handle) {
    handle->window = window;
    handle->id = id;
  }
  slot.handle = handle;
  slot.x = slot.y = 0;
  slot.width = slot.height = 480;
  slot.options = kEmptyOptions;
  slot.group = key[0];
  slot.id = key[1];
  slot.opaque = opaque;
  slot.focusable = slot.selectable = slot.empty = 0;
  slot.visible = 1;
  // A handle that could not be made or a null window both end here, and the slot is given back.
  if (slot.HasWindow()) Deliver(slot, 0);
  else RemovePopup(index);
  ScheduleRedraw();
}

void GroupManager::RestoreBacklight() {
  if (port_) SetBacklight(saved_backlight_);
}

// Searches from the top, so of several popups with the same key only the uppermost closes. An
// unknown key changes nothing and asks for no redraw.
void GroupManager::ClosePopup(const uint32_t key[2]) {
  for (int i = popup_count_ - 1; i >= 0; --i) {
    if (!SameKey(popups_[i], key)) continue;
    if (key[0] == kAlarmGroup) RestoreBacklight();
    RemovePopup(i);
    RequestRedraw(2);
    return;
  }
}

void GroupManager::CloseAllPopups() {
  for (int i = popup_count_ - 1; i >= 0; --i) {
    if (popups_[i].group == kAlarmGroup) RestoreBacklight();
    popups_[i] = GroupManagerWindowSlot();
  }
  popup_count_ = 0;
}

// The value goes into the visible field of the uppermost popup with this key; the popup keeps its
// slot and its window.
void GroupManager::SetPopupOption(const uint32_t key[2], uint8_t value) {
  for (int i = popup_count_ - 1; i >= 0; --i) {
    if (SameKey(popups_[i], key)) {
      popups_[i].visible = value;
      break;
    }
  }
  RequestRedraw(2);
}

void GroupManager::SetAllPopupsOption(uint8_t value) {
  for (int i = 0; i < popup_count_; ++i) popups_[i].visible = value;
  RequestRedraw(2);
}

// With no focusable base window the walk would find none: a beep, nothing
// else.
void GroupManager::CycleActiveWindow() {
  // This test also guarantees that the loop below ends, as it stops only at a focusable slot.
  if (CountFocusable() == 0) {
    Beep();
    return;
  }
  // Starting from -1 makes slot 0 the first one tried when nothing is active.
  int next = active_ == kNone ? -1 : active_;
  do {
    // Wraps at base_count_: with slots 0 and 2 of three focusable, the walk goes from 0 past 1 to
    // 2, and from 2 back to 0.
    next = next + 1 >= base_count_ ? 0 : next + 1;
  } while (!base_[next].focusable);
  // Coming round to the start means that the active window is the only focusable one.
  if (next == active_) {
    Beep();
    return;
  }
  active_ = static_cast<uint16_t>(next);
  // Has to follow the change of active_, because Restart sends event 50 to the window active at
  // that moment.
  Restart();
  DataStorage::SetActiveWindow(&current_mode_, &current_window_, active_);
  settings_changed_ = 1;
  ScheduleRedraw();
}

int16_t GroupManager::CountFocusable() const {
  int16_t n = 0;
  for (int i = 0; i < base_count_; ++i) n += base_[i].focusable ? 1 : 0;
  return n;
}

int16_t GroupManager::CountSelectable() const {
  int16_t n = 0;
  for (int i = 0; i < base_count_; ++i) n += base_[i].selectable ? 1 : 0;
  return n;
}

// ---- rebuild ----

void GroupManager::Restart() {
  ReloadLayout();
  // Cleared before event 50 goes out, so that whatever a window registers while handling it is
  // kept.
  MenuServer::ClearRegistered();
  // With no valid active window the event goes to slot 0, which Deliver ignores if that slot has
  // no window.
  if (active_ != kNone && active_ < base_count_) Deliver(base_[active_], 50);
  else Deliver(base_[0], 50);
  const SonarLayoutSettings record = LoadSonarLayoutRecord();
  // The window {4, 17} is registered after the active window had its turn, and only if the layout
  // record allows it, some base window is selectable and the menu proxy is there.
  if (record.a == 0 && CountSelectable() > 0 && menu_proxy_) {
    const uint32_t customize[2] = {4, 17};
    MenuServer::RegisterWindow(customize, 32767);
  }
}

// Sends event 51 to the base windows first and then to the popups from the bottom up. Restart
// comes last, so the active window gets event 50 after its 51.
void GroupManager::NotifyAll() {
  full_redraw_ = 1;
  RequestRedraw(2);
  for (int i = 0; i < base_count_; ++i) Deliver(base_[i], 51);
  for (int i = 0; i < popup_count_; ++i) Deliver(popups_[i], 51);
  Restart();
}

void GroupManager::LoadSettings() {
  LoadAudioSettings(&audio_);
  // Help on and language 0 are the values used if the proxy leaves the variables untouched.
  uint8_t help = 1;
  GroupManagerProxy::GetPopupHelp(&help);
  popup_help_ = help;
  uint32_t language = 0;
  GroupManagerProxy::GetLayoutSet(&language);
  // CreatePage passes this to the factory, so it affects pages built from now on, not windows
  // already open.
  language_ = language;
}
