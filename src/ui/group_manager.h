#pragma once
// The first, small form of `GroupManager` (component 11): the task, its test
// mode, and the power-off request that ends the program. Windows, popups,
// keys and redraws come with the window system.

#include <cstdint>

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

namespace GroupManager {

// The factory test mode chosen on the command line (0 none, 1 "TEST",
// 2 "LCDTEST", 3 "TUNINGTEST").
void SetTestMode(uint8_t mode);
uint8_t TestMode();

// What happens on power-off: settings saved, sound stopped, program ended.
void PowerOffSequence();

}  // namespace GroupManager

// Entry of the "GroupManager" task.
void GroupManagerTask(uint32_t argument);
