#pragma once
// What the emulator shell calls in the firmware, set by start-up. The shell
// calls the key and redraw hooks inside the kernel's interrupt bracket.

#include <cstdint>
#include <functional>

namespace shell {

struct FirmwareLink {
  std::function<void(int32_t code)> key_down;
  std::function<void(int32_t code)> key_up;
  // Posts the power-off request to GroupManager (no reply awaited).
  std::function<void()> power_off;
  // Asks for a full redraw at once (after "Screen Copy").
  std::function<void()> redraw_all;
};

void SetFirmwareLink(FirmwareLink link);
const FirmwareLink& TheFirmwareLink();

// The shutdown flag: set when the program is to end; the window loop (or the
// headless wait) ends when it sees it.
void RequestShutdown();
bool ShutdownRequested();

// A stop asked from outside (a signal): the shell then goes the way of
// "Exit". Safe to call from a signal handler.
void RequestStop();
bool StopRequested();

}  // namespace shell
