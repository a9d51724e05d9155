// GroupManager's start-up, the rebuild of the screen from the stored layout
// (with the factory test modes), the language of the stored layout, the
// PAGES popup's lists and window selection.

#include "foundation/debug_trace.h"
#include "graphics/display_api.h"
#include "graphics/display_settings.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "servers/alarms.h"
#include "ui/group_manager.h"
#include "ui/group_manager_proxy.h"
#include "ui/key_server.h"
#include "ui/menu_server.h"
#include "ui/mode_server.h"
#include "ui/sonar_layout.h"
#include "ui/window.h"

namespace {

// The layout's start-up notices go out once per run, whichever server comes
// first.
uint8_t g_layout_notified = 0;

constexpr uint32_t kTickMs = 1000;
constexpr uint32_t kSelectionBlinkMs = 500;
// Preset before a read from storage, so an entry whose value the read leaves untouched counts as
// not listed and is skipped.
constexpr uint16_t kNotListed = 0xFFFF;
constexpr uint32_t kLanguages = 11;
constexpr uint32_t kLayoutSetItem = 64;

constexpr uint32_t kFactoryTestGroup = 6;
constexpr uint32_t kSoftwareUpdateGroup = 7;
constexpr uint32_t kContrastTest[2] = {1, 15};
constexpr uint32_t kSonarTest[2] = {1, 1015};
constexpr uint32_t kDataViewer[2] = {1, 29};
constexpr uint16_t kTestBacklight = 10;
constexpr uint32_t kServiceBaud = 115200;
constexpr int16_t kServicePort = 1;

// The releases that end a selection and the presses that only beep in it.
constexpr uint32_t kEnterRelease = kEventEnterPress + 1;
// In GroupManagerKeyTable a release code is its press code plus one: EXIT is 11 and 12.
constexpr uint32_t kExitRelease = kEventExitPress + 1;
constexpr uint32_t kPagesRelease = kEventPagesPress + 1;
// The press code of key 13, the last used row of GroupManagerKeyTable.
constexpr uint32_t kOtherKeyPress = 29;

enum TestModeKind : uint8_t { kNormal = 0, kFactoryTest = 1, kLcdTest = 2, kTuningTest = 3, kServiceMode = 4 };

}  // namespace

// ---- start-up and rebuild ----

void GroupManager::OnServerReady(uint32_t server, uint32_t a, uint32_t b) {
  // Servers come up in no fixed order: each one sets its flag or makes its connection here, and
  // the ReloadLayout at the end does nothing until the flags it needs are set.
  switch (server) {
    case kComponentDataStorage:
      Redraw();
      data_storage_ready_ = 1;
      break;
    case kComponentKeyServer:
      // Dropped first, so that a subscription from an earlier ready message is not left beside the
      // new one.
      KeyServer::Unsubscribe(0, own_);
      KeyServer::Subscribe(0, own_);
      break;
    case kComponentModeServer:
      mode_server_ready_ = 1;
      break;
    case kComponentMenuServer:
      menu_proxy_ = MakeRef<MenuServerProxy>(own_);
      break;
    case kComponentEventGenerator:
      EventGeneratorProxy().StartPeriodicTimer(kTickMs, own_);
      break;
    default:
      break;
  }
  if (mode_server_ready_ && data_storage_ready_ && !g_layout_notified) {
    g_layout_notified = 1;
    for (uint32_t notice : {SonarLayout::kNoticeImages, SonarLayout::kNoticeStore, SonarLayout::kNoticeLayout}) {
      SonarLayoutNotify(notice, a, b);
    }
  }
  ReloadLayout();
}

// The request stays set while a server is still missing; the OnServerReady that completes the set
// then carries it out.
void GroupManager::RequestRebuild() {
  rebuild_requested_ = 1;
  ReloadLayout();
}

void GroupManager::ReloadLayout() {
  // An early return leaves rebuild_requested_ as it is, so a pending request is not lost.
  if (!rebuild_allowed_ || !rebuild_requested_ || !mode_server_ready_ || !data_storage_ready_) return;
  built_once_ = 1;
  rebuild_requested_ = 0;
  ClearBaseWindows();
  InitGraphics();
  FillModeServer();
  while (popup_count_ > 0) {
    // The key is copied out because the slot may be cleared while its popup closes. If ClosePopup
    // leaves the count unchanged, the slot is removed directly; without that the loop would not
    // end.
    const uint32_t top[2] = {popups_[popup_count_ - 1].group, popups_[popup_count_ - 1].id};
    const int16_t before = popup_count_;
    ClosePopup(top);
    if (popup_count_ == before) RemovePopup(popup_count_ - 1);
  }
  uint32_t group = 0;
  uint32_t page = 0;
  switch (TestMode()) {
    case kNormal:
    case kLcdTest:
    case kTuningTest:
      DataStorage::GetCurrentGroup(&group);
      DataStorage::GetGroupCurrentPage(&group, &page);
      LoadSettings();
      ShowPage(group, page);
      if (TestMode() == kNormal) {
        started_ = 1;
        Alarms::Refresh();
      } else {
        // The two test modes show the stored page and put their test popup on top; started_ is set
        // here for the normal mode only.
        OpenPopup(TestMode() == kLcdTest ? kContrastTest : kSonarTest);
      }
      break;
    case kFactoryTest: {
      DisplaySettings settings;
      LoadDisplaySettings(&settings);
      settings.backlight = kTestBacklight;
      settings.reserved1 = 0;
      SaveDisplaySettings(&settings);
      // Read before ShowPage switches to the test group, so that the user's own group and page can
      // be written back after it.
      DataStorage::GetCurrentGroup(&group);
      DataStorage::GetGroupCurrentPage(&group, &page);
      LoadSettings();
      ShowPage(kFactoryTestGroup, 0);
      // The test layout is not remembered.
      DataStorage::SetCurrentGroup(&group);
      DataStorage::SetGroupCurrentPage(&group, &page);
      break;
    }
    case kServiceMode:
      ToggleBacklight();
      EventGenerator::Instance().OpenServicePort(kServiceBaud, kServicePort);
      ShowPage(kSoftwareUpdateGroup, 0);
      OpenPopup(kContrastTest);
      break;
    default:
      break;
  }
}

void GroupManager::SetLayoutSet(uint32_t language) {
  if (language >= kLanguages) {
    // The index picks every text table and font: an unknown one is refused.
    DbgPrintf("GroupManager: layout language %u refused", static_cast<unsigned>(language));
    return;
  }
  // Setting the language already in use costs no rewrite and no rebuild.
  if (language == language_) return;
  language_ = language;
  GroupManagerProxy::StoreLayoutSet(language);
  DataStorage::MarkItemChanged(&kLayoutSetItem, 0);
  MenuServer::CloseAll();
  SonarLayoutRewrite(1);
  // Posted as a mail rather than called, so the rebuild runs after this method has returned.
  GroupManagerProxy().ReloadLayout();
}

void GroupManager::FillModeServer() {
  ModeServer& modes = ModeServer::Instance();
  // Emptied first, or a second rebuild would list every group twice.
  modes.ModeClear();
  uint16_t groups = 0;
  DataStorage::GetGroupCount(&groups);
  for (uint16_t g = 0; g < groups; ++g) {
    uint32_t group = 0;
    if (DataStorage::GetGroupAt(g, &group) != 0) continue;
    String name;
    uint16_t value = kNotListed;
    DataStorage::GetGroup(&group, &name, &value);
    // A group that is not listed takes its pages with it: the loop below is never reached for it.
    if (value >= kNotListed) continue;
    modes.ModeAdd(&group, &name, value);
    uint16_t pages = 0;
    DataStorage::GetPageCount(&group, &pages);
    for (uint16_t p = 0; p < pages; ++p) {
      uint32_t page = 0;
      if (DataStorage::GetPageAt(&group, p, &page) != 0) continue;
      String page_name;
      uint16_t page_value = kNotListed;
      DataStorage::GetPage(&group, &page, &page_name, &page_value);
      if (page_value < kNotListed) modes.ModeAddWindow(&group, &page, &page_name, page_value);
    }
  }
}

// ---- window selection ----

void GroupManager::StartWindowSelect() {
  select_selectable_ = 0;
  // Set before BeginSelection, which calls the handler at once when there is nothing to choose
  // from.
  select_done_ = &GroupManager::SelectActiveDone;
  BeginSelection();
}

void GroupManager::SelectWindow(uint16_t at_x, uint16_t at_y, uint8_t again) {
  select_selectable_ = 1;
  select_done_ = &GroupManager::SelectDataDone;
  // Kept for SelectDataDone, which puts it back when the user leaves with EXIT or PAGES.
  saved_active_ = active_;
  // With no selectable pane at exactly (at_x, at_y) this stays kNone, and BeginSelection takes the
  // first eligible one.
  active_ = kNone;
  for (int16_t i = 0; i < base_count_; ++i) {
    if (base_[i].x == at_x && base_[i].y == at_y && base_[i].selectable) {
      active_ = static_cast<uint16_t>(i);
      break;
    }
  }
  // Leaving the Data Viewer selects the rewritten window again. With no other
  // pane to pick, selection would open the viewer again at once and the user
  // could never leave it: the selection ends there, as ENT ends a focus move.
  if (again && CountSelectable() < 2) {
    // With nothing selectable active_ would remain kNone, and SelectActiveDone would store that as
    // the active window.
    if (CountSelectable() == 0) active_ = saved_active_;
    select_done_ = &GroupManager::SelectActiveDone;
  }
  BeginSelection();
}

void GroupManager::BeginSelection() {
  // Popups of group 3 stay, in their order; every other goes.
  int kept = 0;
  // Moves the kept popups down in place. Groups 3, 2, 3 become 3, 3 in slots 0 and 1, and slot 2
  // is cleared below, which also drops its references to key repeat entries.
  for (int i = 0; i < popup_count_; ++i) {
    if (popups_[i].group == 3) {
      if (kept != i) popups_[kept] = popups_[i];
      ++kept;
    }
  }
  for (int i = kept; i < popup_count_; ++i) popups_[i] = GroupManagerWindowSlot();
  popup_count_ = static_cast<int16_t>(kept);
  int16_t eligible = 0;
  for (int16_t i = 0; i < base_count_; ++i) {
    if (!Eligible(base_[i])) continue;
    if (active_ == kNone) active_ = static_cast<uint16_t>(i);
    ++eligible;
  }
  // A choice needs two panes. With fewer, the handler runs as if ENT had just been released, and
  // selection mode is not entered.
  if (eligible >= 2) {
    selecting_ = 1;
    blink_phase_ = 1;
    // OnTimer restarts this timer only while selecting_ is set, so the handlers end the blinking
    // by clearing that flag.
    StartTimer(&blink_tag_, kSelectionBlinkMs);
  } else if (select_done_) {
    (this->*select_done_)(kEnterRelease);
  }
  ScheduleRedraw();
}

// Finds the nearest eligible pane straight along the arrow: one of dx and dy is -1 or 1, the other
// 0. Only panes in the same row or column count, compared by their top left corners. With no pane
// there it beeps and returns the active one.
int16_t GroupManager::FindNeighbour(int16_t dx, int16_t dy) {
  const int32_t kScreenSide = 480;
  int32_t best = (dx < 0 ? -dx : dx) * kScreenSide + (dy < 0 ? -dy : dy) * kScreenSide;
  const int16_t from = active_ == kNone ? 0 : static_cast<int16_t>(active_);
  int16_t found = static_cast<int16_t>(active_);
  if (from < base_count_) {
    const int32_t x0 = base_[from].x;
    const int32_t y0 = base_[from].y;
    for (int16_t i = 0; i < base_count_; ++i) {
      const GroupManagerWindowSlot& slot = base_[i];
      if (!Eligible(slot)) continue;
      int32_t d = 0;
      if (dx != 0) d = (slot.x - x0) * dx;
      else if (slot.x != x0) d = -kScreenSide;
      if (dy != 0) d += (slot.y - y0) * dy;
      else if (slot.y != y0) continue;
      // A distance of 0 is the active pane itself and a negative one lies the other way. Of two
      // equal distances the first in the list stays.
      if (d >= 1 && d < best) {
        found = i;
        best = d;
      }
    }
  }
  if (found == static_cast<int16_t>(active_)) Beep();
  return found;
}

// True means the event is used up, even when no case handles it; false lets DeliverEvent route it
// to a window. An open popup gets its keys as usual.
bool GroupManager::SelectionEvent(uint32_t event) {
  if (!selecting_ || popup_count_ != 0) return false;
  switch (event) {
    case kEventUpPress:
    case kEventDownPress:
    case kEventLeftPress:
    case kEventRightPress: {
      const int16_t dx = event == kEventLeftPress ? -1 : event == kEventRightPress ? 1 : 0;
      const int16_t dy = event == kEventUpPress ? -1 : event == kEventDownPress ? 1 : 0;
      active_ = static_cast<uint16_t>(FindNeighbour(dx, dy));
      if (select_done_) (this->*select_done_)(event);
      RequestRedraw(2);
      break;
    }
    // Selection ends on the release, not the press: ended on the press, it would let the release
    // of the same key through to a window.
    case kEnterRelease:
    case kExitRelease:
    case kPagesRelease:
      if (select_done_) (this->*select_done_)(event);
      break;
    case kEventExtra2Press:
    case kEventMenuPress:
    case kEventWaypointPress:
    case kEventZoomInPress:
    case kEventZoomOutPress:
    case kOtherKeyPress:
      Beep();
      break;
    default:
      break;
  }
  return true;
}

void GroupManager::SelectActiveDone(uint32_t event) {
  switch (event) {
    case kEventUpPress:
    case kEventDownPress:
    case kEventLeftPress:
    case kEventRightPress:
      Restart();
      break;
    case kEnterRelease:
    // EXIT and PAGES keep the new pane just as ENT does; this kind of selection has no cancel.
    case kExitRelease:
    case kPagesRelease:
      selecting_ = 0;
      DataStorage::SetActiveWindow(&current_mode_, &current_window_, active_);
      break;
    default:
      break;
  }
}

// Arrows need nothing here, since SelectionEvent has already moved active_. ENT opens the Data
// Viewer on the chosen pane, while EXIT and PAGES cancel.
void GroupManager::SelectDataDone(uint32_t event) {
  switch (event) {
    case kEnterRelease:
      selecting_ = 0;
      DataStorage::SetActiveWindow(&current_mode_, &current_window_, active_);
      OpenPopupWithOptions(kDataViewer, DataSourceKey::Empty());
      break;
    case kExitRelease:
    case kPagesRelease:
      selecting_ = 0;
      // The old pane is stored again before ShowPage loads the page anew.
      active_ = saved_active_;
      DataStorage::SetActiveWindow(&current_mode_, &current_window_, active_);
      ShowPage(current_mode_, current_window_);
      break;
    default:
      break;
  }
}
