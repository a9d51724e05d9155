// GroupManager's keys: the key table, the window a key event goes to, the
// press sequence with its multi-key rule, automatic repeat, the zoom chord,
// the POWER key (backlight steps, power-off), the delayed help, the one-shot
// timers behind them, the error beep and the key click.

#include <algorithm>

#include "foundation/debug_trace.h"
#include "graphics/display_api.h"
#include "pages/tests_server.h"
#include "servers/audio.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/start_up.h"
#include "ui/group_manager.h"
#include "ui/menu_server.h"

namespace {

constexpr uint32_t kKeyZoomOut = 9;
constexpr uint32_t kKeyZoomIn = 10;
constexpr uint32_t kKeyPower = 11;
constexpr uint32_t kKeyPages = 8;

constexpr int kRowZoomOut = 7;
constexpr int kRowZoomIn = 8;

constexpr uint32_t kEventZoomChord = 25;
constexpr uint32_t kEventZoomChordEnd = 26;
constexpr uint32_t kEventPowerPress = 27;
constexpr uint32_t kEventPowerRelease = 28;

constexpr uint32_t kAlarmGroup = 2;
constexpr uint32_t kArrowsAndExitGroup = 3;
constexpr uint32_t kPaneGroup = 0;
constexpr uint32_t kTestLayoutMode = 6;

constexpr uint32_t kRepeatStartMs = 500;
constexpr uint32_t kHelpDelayMs = 3000;
constexpr uint32_t kPowerHoldMs = 1000;
constexpr uint32_t kZoomHoldMs = 300;
constexpr uint32_t kBlinkMs = 500;

// Backlight levels a POWER tap steps through; 0xFFFF is off.
constexpr uint16_t kBacklightSteps[4] = {10, 5, 1, 0xFFFF};
constexpr int kBacklightOffStep = 3;

int FindKeyRow(uint32_t key) {
  for (int row = 0; row < kGroupManagerKeyRows; ++row) {
    if (GroupManagerKeyTable[row].code == key) return row;
  }
  return -1;
}

bool SameKey(const GroupManagerWindowSlot& slot, const uint32_t key[2]) {
  return slot.group == key[0] && slot.id == key[1];
}

// The step a backlight level belongs to: above 5 the first, else the first
// step from 1 on whose lower neighbour is below the level.
int BacklightStep(uint8_t lamp_on, uint16_t level) {
  if (!lamp_on) return kBacklightOffStep;
  if (level > 5) return 0;
  for (int i = 1; i < kBacklightOffStep; ++i) {
    if (static_cast<int16_t>(kBacklightSteps[i + 1]) < static_cast<int16_t>(level)) return i;
  }
  return kBacklightOffStep - 1;
}

}  // namespace

const GroupManagerKeyRow GroupManagerKeyTable[kGroupManagerKeyRows] = {
    {0, 1, 2},    // UP
    {1, 3, 4},    // DOWN
    {2, 5, 6},    // LEFT
    {3, 7, 8},    // RIGHT
    {4, 17, 18},  // MENU
    {5, 11, 12},  // EXIT
    {6, 9, 10},   // ENTER
    {9, 23, 24},  // ZOUT
    {10, 21, 22},  // ZIN
    {8, 15, 16},  // PAGES
    {12, 19, 20},  // WAYPOINT
    {11, 27, 28},  // POWER
    {13, 29, 30},
    {0, 0, 0},    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
};

// ---- timers ----

void GroupManager::StartTimer(uint16_t* field, uint32_t ms) {
  StopTimer(field);
  *field = NextFrame();
  EventGeneratorProxy().StartOneShotTimer(ms, *field, own_);
}

// EventGenerator keeps a one-shot until it fires, and its 50 timers are
// shared by every task: a timer that is no longer wanted is cancelled there
// too, so that fast typing (a help timer per release) cannot fill the list.
void GroupManager::StopTimer(uint16_t* field) {
  if (*field == kNone) return;
  EventGeneratorProxy().CancelOneShotTimer(*field, own_);
  *field = kNone;
}

void GroupManager::OnTimer(uint16_t tag) {
  if (tag == kNone) return;
  if (tag == help_tag_) {
    help_tag_ = kNone;
    // Help switched off while its delay ran (the menu row's release starts
    // the delay before its mail turns help off) shows nothing.
    if (!selecting_ && popup_help_) {
      help_shown_ = 1;
      ScheduleRedraw();
    }
  } else if (tag == repeat_tag_) {
    repeat_tag_ = kNone;
    StopTimer(&help_tag_);
    bool fired = false;
    auto repeat_row = [&](int row) {
      const GroupManagerKeyRow& key = GroupManagerKeyTable[row];
      const KeyRepeatEntry* entry = FindKeyRepeat(*FindKeyTarget(key.press), key.code);
      if (!entry || entry->period_ms != repeat_period_) return;
      DeliverEvent(key.press);
      fired = true;
    };
    const int last_row = FindKeyRow(last_key_);
    GroupManagerWindowSlot* target = last_row >= 0 ? FindKeyTarget(GroupManagerKeyTable[last_row].press) : nullptr;
    if (target && target->multi_key) {
      for (int row = 0; row < kGroupManagerKeyRows; ++row) {
        if (held_[row]) repeat_row(row);
      }
    } else if (last_row >= 0 && held_[last_row]) {
      repeat_row(last_row);
    }
    if (fired) StartTimer(&repeat_tag_, repeat_period_);
  } else if (tag == blink_tag_) {
    blink_tag_ = kNone;
    blink_phase_ ^= 1;
    if (selecting_) StartTimer(&blink_tag_, kBlinkMs);
    ScheduleRedraw();
  } else if (tag == power_tag_) {
    power_tag_ = kNone;
    power_off_requested_ = 1;  // the idle step powers off
  } else if (tag == zoom_in_tag_) {
    zoom_in_tag_ = kNone;
    KeyPressed(kKeyZoomIn);
  } else if (tag == zoom_out_tag_) {
    zoom_out_tag_ = kNone;
    KeyPressed(kKeyZoomOut);
  } else if (tag == frame_tag_) {
    frame_tag_ = kNone;
    timer_running_ = 0;
    DrawFrame();
  }
}

// ---- where key events go ----

GroupManagerWindowSlot* GroupManager::FindKeyTarget(uint32_t event) {
  const bool enter_or_exit = event >= 9 && event <= 12;
  for (int i = popup_count_ - 1; i >= 0; --i) {
    GroupManagerWindowSlot& popup = popups_[i];
    // Alarm popups take only ENT and EXIT.
    if (!popup.visible || (!enter_or_exit && popup.group == kAlarmGroup)) continue;
    const bool arrow_or_exit = (event >= 1 && event <= 8) || event == 11 || event == 12;
    if (popup.group != kArrowsAndExitGroup || arrow_or_exit) return &popup;
    break;
  }
  if (active_ != kNone && active_ < base_count_) return &base_[active_];
  return &base_[0];
}

void GroupManager::RouteEvent(uint32_t event) {
  GroupManagerWindowSlot* slot = FindKeyTarget(event);
  const bool base = slot >= base_ && slot < base_ + kMaxBase;
  if (base && slot->group == kPaneGroup) ActivateWindow(static_cast<int16_t>(slot - base_), event);
  else Deliver(*slot, event);
}

// Window selection takes its keys here once it exists; until then every
// event is routed.
// Window selection takes the events while it runs with no popup open.
void GroupManager::DeliverEvent(uint32_t event) {
  if (SelectionEvent(event)) return;
  RouteEvent(event);
}

bool GroupManager::AnyKeyHeld() const {
  return std::any_of(held_, held_ + kGroupManagerKeyRows, [](uint8_t held) { return held != 0; });
}

void GroupManager::KeyPressed(uint32_t key) {
  const int row = FindKeyRow(key);
  if (row < 0) return;
  held_[row] = 1;
  const uint32_t event = GroupManagerKeyTable[row].press;
  GroupManagerWindowSlot* target = FindKeyTarget(event);
  if (!repeat_running_) {
    if (const KeyRepeatEntry* entry = FindKeyRepeat(*target, key)) {
      StartTimer(&repeat_tag_, kRepeatStartMs);
      repeat_period_ = entry->period_ms;
    }
  }
  repeat_running_ = 1;
  if (target->multi_key || key == last_key_) DeliverEvent(event);
}

// ---- key down and up ----

void GroupManager::OnKeyDown(uint32_t key) {
  // A press hides the help and drops its pending delay.
  if (help_shown_) ScheduleRedraw();
  help_shown_ = 0;
  StopTimer(&help_tag_);
  if (key == kKeyPower) {
    StartTimer(&power_tag_, kPowerHoldMs);
    DeliverEvent(kEventPowerPress);
  } else {
    DisplayManagerNoOp();
    if (key == kKeyPages) DebugTrace::BlankLines();
  }
  if (base_count_ == 0) {
    Beep();
    return;
  }
  ConfirmSound();
  if (!AnyKeyHeld()) last_key_ = key;
  if (current_mode_ == kTestLayoutMode) {
    KeyPressed(key);
    return;
  }
  if (key == kKeyZoomIn) ZoomKeyDown(kRowZoomIn, kRowZoomOut, &zoom_in_tag_, &zoom_out_tag_);
  else if (key == kKeyZoomOut) ZoomKeyDown(kRowZoomOut, kRowZoomIn, &zoom_out_tag_, &zoom_in_tag_);
  else KeyPressed(key);
}

// A zoom key waits 300 ms for its partner: pressed within that time, the two
// make the chord (event 25) and the partner's waiting press is dropped.
void GroupManager::ZoomKeyDown(int row, int other_row, uint16_t* own_hold, uint16_t* other_hold) {
  if (held_[other_row]) {
    if (!SelectingWithoutPopups()) RouteEvent(kEventZoomChord);
    zoom_chord_ = 1;
    StopTimer(other_hold);
  } else {
    StartTimer(own_hold, kZoomHoldMs);
  }
  held_[row] = 1;
}

void GroupManager::OnKeyUp(uint32_t key) {
  if (key == kKeyPower) {
    if (port_ && !power_off_requested_) PowerKeyReleased();
    StopTimer(&power_tag_);
    DeliverEvent(kEventPowerRelease);
  }
  const int row = base_count_ > 0 ? FindKeyRow(key) : -1;
  if (row >= 0) {
    held_[row] = 0;
    const bool zoom_key = row == kRowZoomIn || row == kRowZoomOut;
    if (zoom_chord_ && zoom_key) {
      if (!held_[kRowZoomIn] && !held_[kRowZoomOut]) {
        if (!SelectingWithoutPopups()) RouteEvent(kEventZoomChordEnd);
        zoom_chord_ = 0;
      }
    } else {
      // A zoom tap shorter than its hold reaches the window now, press and
      // release together.
      if (row == kRowZoomIn) StopTimer(&zoom_in_tag_);
      if (row == kRowZoomOut) StopTimer(&zoom_out_tag_);
      if (zoom_key) DeliverEvent(GroupManagerKeyTable[row].press);
      DeliverEvent(GroupManagerKeyTable[row].release);
    }
  }
  if (AnyKeyHeld()) {
    for (int held_row = 0; held_row < kGroupManagerKeyRows; ++held_row) {
      if (!held_[held_row]) continue;
      last_key_ = GroupManagerKeyTable[held_row].code;
      const uint32_t press = GroupManagerKeyTable[held_row].press;
      if (FindKeyTarget(press)->multi_key) DeliverEvent(press);
      break;
    }
  } else {
    repeat_running_ = 0;
    StopTimer(&repeat_tag_);
    repeat_period_ = kRepeatStartMs;
    if (popup_help_) StartTimer(&help_tag_, kHelpDelayMs);
  }
}

// A POWER tap steps the backlight 10, 5, 1, off and round again; the factory
// test layout toggles between 10 and off.
void GroupManager::PowerKeyReleased() {
  uint8_t lamp_on = 0;
  GetBacklight(&lamp_on);
  DisplaySettings settings;
  LoadDisplaySettings(&settings);
  int next = BacklightStep(lamp_on, settings.backlight) + 1;
  if (next > kBacklightOffStep) next = 0;
  if (current_mode_ == kTestLayoutMode && next != 0) next = kBacklightOffStep;
  if (kBacklightSteps[next] == 0xFFFF) {
    SetBacklight(0);
    saved_backlight_ = 0;
    settings.backlight = 0;
  } else {
    SetBacklight(1);
    settings.backlight = kBacklightSteps[next];
  }
  SaveDisplaySettings(&settings);
  ScheduleRedraw();
}

// ---- repeats and flags of windows ----

namespace {

// The first base window, else the topmost popup, with that page key.
GroupManagerWindowSlot* FindWindowByKey(GroupManagerWindowSlot* base, int base_count, GroupManagerWindowSlot* popups,
                                        int popup_count, const uint32_t key[2]) {
  for (int i = 0; i < base_count; ++i) {
    if (SameKey(base[i], key)) return &base[i];
  }
  for (int i = popup_count - 1; i >= 0; --i) {
    if (SameKey(popups[i], key)) return &popups[i];
  }
  return nullptr;
}

}  // namespace

void GroupManager::SendToWindow(const uint32_t key[2], uint32_t key_code, uint8_t enable, uint32_t period_ms) {
  GroupManagerWindowSlot* slot = FindWindowByKey(base_, base_count_, popups_, popup_count_, key);
  if (slot) SetKeyRepeat(slot, key_code, enable, period_ms);
}

void GroupManager::SetWindowFlag(const uint32_t key[2], uint8_t value) {
  GroupManagerWindowSlot* slot = FindWindowByKey(base_, base_count_, popups_, popup_count_, key);
  if (slot) slot->multi_key = value;
}

const KeyRepeatEntry* GroupManager::FindKeyRepeat(const GroupManagerWindowSlot& slot, uint32_t key_code) {
  for (const KeyRepeatEntry* entry = slot.repeat_head.get(); entry; entry = entry->next.get()) {
    if (entry->key_code == key_code) return entry;
  }
  return nullptr;
}

void GroupManager::SetKeyRepeat(GroupManagerWindowSlot* slot, uint32_t key_code, uint8_t enable, uint32_t period_ms) {
  KeyRepeatEntry* before = nullptr;
  for (KeyRepeatEntry* entry = slot->repeat_head.get(); entry; before = entry, entry = entry->next.get()) {
    if (entry->key_code != key_code) continue;
    if (enable) {
      entry->period_ms = period_ms;
      return;
    }
    RefPtr<KeyRepeatEntry>& link = before ? before->next : slot->repeat_head;
    if (slot->repeat_tail.get() == entry) slot->repeat_tail.Assign(before);
    link = entry->next;  // releases the entry
    --slot->repeat_count;
    return;
  }
  if (!enable) return;
  RefPtr<KeyRepeatEntry> added = MakeRef<KeyRepeatEntry>();
  if (!added) return;
  added->key_code = key_code;
  added->period_ms = period_ms;
  if (slot->repeat_tail) slot->repeat_tail->next = added;
  else slot->repeat_head = added;
  slot->repeat_tail = added;
  ++slot->repeat_count;
}

// ---- sounds ----

void GroupManager::PlayTones(const RefPtr<ToneSequence>& sequence, uint32_t mode) {
  int32_t handle = kNoPlayHandle;
  (audio_server_ ? *audio_server_ : Audio::Instance()).PlayToneSequence(sequence, mode, &handle);
}

// Both sounds cut whatever plays: a window's error beep must not be refused
// because the click of the same key still sounds.
void GroupManager::Beep() {
  RefPtr<ToneSequence> sequence = MakeToneSequence();
  if (!sequence) return;
  if (audio_.alarm_sounds) sequence->AddTone(384, 200);
  else sequence->AddRest(1);
  PlayTones(sequence, kPlayCutting);
}

void GroupManager::ConfirmSound() {
  RefPtr<ToneSequence> sequence = MakeToneSequence();
  if (!sequence) return;
  if (audio_.key_beeps) {
    sequence->AddRest(10);
    sequence->AddTone(2048, 50);
  } else {
    sequence->AddRest(1);
  }
  PlayTones(sequence, kPlayCutting);
}

// ---- power-off ----

void GroupManager::PowerOff() {
  power_off_requested_ = 0;
  // The one sign, on the start-up log, that the program ends through the
  // orderly path rather than by the shell giving up on it.
  StartupLog("power off");
  MenuServer::CloseAll();
  CloseAllPopups();
  EventGenerator::Instance().SaveState();
  DataStorage::Save();
  Tests::Instance().PowerOff();
  std::fill(held_, held_ + kGroupManagerKeyRows, 0);
}
