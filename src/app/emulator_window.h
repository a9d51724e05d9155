#pragma once

#include <functional>

// The emulator's window around the running firmware, shared by the emulator
// and the tools that show the firmware in it.

// SIGINT and SIGTERM close the window, which ends the program.
void StopOnSignals();

// Links the window's keys and POWER to the firmware, shows the start card,
// runs `beside_window` (when given) and then the window until the program is
// to end. Never returns: task threads still run, so the program ends without
// destroying static objects.
[[noreturn]] void RunEmulatorWindow(const std::function<void()>& beside_window = {});
