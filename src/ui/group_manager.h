#pragma once
// The first, small form of `GroupManager` (component 11): the task, its test
// mode, and the power-off request that ends the program. Windows, popups,
// keys and redraws come with the window system.

#include <cstdint>

enum GroupManagerMsg : uint16_t {
  kGroupManagerSetAudioSettings = 12,
  kGroupManagerPowerOff = 19,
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
