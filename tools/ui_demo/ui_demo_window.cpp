// ui_demo --window: the firmware's servers with the emulator window, started
// as the emulator starts them. Once GroupManager and DataStorage are up, a
// page of two panes (the demo page over a blank pane) is written to the
// settings store and shown with mail 1 (ShowPage); once its frame is drawn,
// the demo popup (or with `--popup ID` the system's page {1, ID}, with the
// empty options) is opened over it with mail 2 (OpenPopup). With `--pane ID`
// the lower pane is the system's pane {0, ID} (the temperature graph, a
// gauge...) and no popup is opened, so that the pane stays in sight with
// the live data of the running firmware. Each step prints
// a line ("page shown", "popup shown") when its frame has been presented.
// From then on the keys are the user's: whenever another popup comes on top,
// or the last one goes, a line says so once its frame has been presented
// ("popup {1, 3} shown", "no popup shown"), so that a test driving the keys
// knows when to look at the screen.
//
// Alarms are switched off, as under the factory test switches, so that no
// alarm popup comes over the demo's page; so is the popup help, which would
// otherwise come over it 3 s after each key.
//
// The steps run on a thread of this tool that is no task: each goes into the
// firmware inside the kernel's interrupt bracket, as the shell's calls do.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

#include "app/emulator_window.h"
#include "kernel/task.h"
#include "servers/alarms.h"
#include "services/data_storage.h"
#include "services/start_up.h"
#include "ui/group_manager.h"
#include "ui/group_manager_proxy.h"
#include "ui_demo.h"

namespace {

// The page the demo writes: a mode and page of its own.
constexpr uint32_t kMode = 9;
constexpr uint32_t kPage = 9;


// Runs `step` with the firmware's tasks standing still.
bool InBracket(const std::function<bool()>& step) {
  Kernel::EnterInterrupt();
  const bool result = step();
  Kernel::LeaveInterrupt();
  return result;
}

// Asks `condition` (in the bracket) every 50 ms for up to 30 s.
bool WaitFor(const std::function<bool()>& condition) {
  for (int i = 0; i < 600; ++i) {
    if (InBracket(condition)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

// True once GroupManager has drawn a frame after `frames` and has nothing
// more pending.
bool FrameDrawnAfter(uint32_t frames) {
  const GroupManager& manager = GroupManager::Instance();
  return manager.FramesDrawn() > frames && !manager.RedrawPending();
}

void AddPane(const uint32_t key[2], uint16_t y, uint16_t height) {
  const uint16_t position[2] = {0, y};
  const uint16_t size[2] = {480, height};
  const uint32_t options[4] = {0, 0, 79, 0};
  uint16_t index = 0;
  DataStorage::AddWindow(&kMode, &kPage, key, position, size, options, &index);
}

// The top popup, told apart from one of the same key by its window's serial.
struct TopPopup {
  bool any = false;
  uint32_t group = 0, id = 0, serial = 0;
  bool operator==(const TopPopup&) const = default;
};

TopPopup ReadTopPopup() {
  const GroupManager& manager = GroupManager::Instance();
  TopPopup top;
  if (manager.PopupCount() == 0) return top;
  const GroupManagerWindowSlot& slot = manager.Popup(manager.PopupCount() - 1);
  top.any = true;
  top.group = slot.group;
  top.id = slot.id;
  top.serial = slot.handle ? slot.handle->id.serial : 0;
  return top;
}

// Says which popup is on top each time that changes, once a frame drawn
// after the change has been presented; runs until the program ends.
void WatchPopups() {
  TopPopup said;
  uint32_t frames = 0;  // drawn before the change could have come
  InBracket([&] {
    said = ReadTopPopup();
    frames = GroupManager::Instance().FramesDrawn();
    return true;
  });
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    TopPopup now;
    bool drawn = false;
    InBracket([&] {
      now = ReadTopPopup();
      drawn = FrameDrawnAfter(frames);
      if (now == said) frames = GroupManager::Instance().FramesDrawn();
      return true;
    });
    if (now == said || !drawn) continue;
    said = now;
    char line[64];
    if (now.any) std::snprintf(line, sizeof(line), "popup {%u, %u} shown", now.group, now.id);
    else std::snprintf(line, sizeof(line), "no popup shown");
    Say(line);
  }
}

// The lower pane of the demo's page: {0, 0} (blank) unless --pane names one.
uint32_t lower_pane_id = 0;
// The system's page opened as the popup; 0: the demo popup.
uint32_t system_popup_id = 0;

void DriveDemo() {
  // Plain reads only: inside the bracket a mutex that a frozen task holds
  // cannot be waited for, and the registry's is busy while the servers
  // start. GroupManager starts once the store is up; its first frame is
  // drawn after the start-up's settings reads.
  if (!WaitFor([] {
        const GroupManager& manager = GroupManager::Instance();
        return manager.Started() && manager.FramesDrawn() > 0 && !manager.RedrawPending();
      })) {
    Say("ui_demo: GroupManager or DataStorage did not start");
    return;
  }
  uint32_t frames = 0;
  InBracket([&] {
    const uint32_t lower_pane[2] = {0, lower_pane_id};
    GroupManagerProxy::StorePopupHelp(0);
    GroupManagerProxy().SetPopupHelp(0);
    DataStorage::DeletePage(&kMode, &kPage);
    AddPane(kDemoKey, 0, 280);
    AddPane(lower_pane, 280, 200);
    frames = GroupManager::Instance().FramesDrawn();
    GroupManagerProxy().ShowPage(kMode, kPage);
    return true;
  });
  Say("mail 1 ShowPage");
  if (!WaitFor([&] { return GroupManager::Instance().BaseCount() == 2 && FrameDrawnAfter(frames); })) {
    Say("ui_demo: the page was not shown");
    return;
  }
  Say("page shown");
  if (lower_pane_id != 0) {
    WatchPopups();
    return;
  }
  InBracket([&] {
    frames = GroupManager::Instance().FramesDrawn();
    const uint32_t system_popup[2] = {1, system_popup_id};
    GroupManagerProxy().OpenPopup(system_popup_id != 0 ? system_popup : kDemoPopupKey);
    return true;
  });
  Say("mail 2 OpenPopup");
  if (!WaitFor([&] { return GroupManager::Instance().PopupCount() == 1 && FrameDrawnAfter(frames); })) {
    Say("ui_demo: the popup was not shown");
    return;
  }
  Say("popup shown");
  WatchPopups();
}

}  // namespace

void RunWindowMode(const char* program, uint32_t pane_id, uint32_t popup_id) {
  lower_pane_id = pane_id;
  system_popup_id = popup_id;
  StopOnSignals();
  AddDemoPageRows();
  AlarmList::SetEnabled(0);
  SystemStart(program, std::filesystem::current_path().string());
  RunEmulatorWindow([] { std::thread(&DriveDemo).detach(); });
}
