#pragma once
// The emulator's window: the unit's bezel with its keys and, in the bezel's
// screen area, the frame the firmware draws. Runs on the program's main
// thread until the shutdown flag is set (or, after a close request that the
// firmware did not answer in 12 s, a second close request).

#include <cstdint>
#include <string>

namespace shell {

struct ShellOptions {
  uint32_t product_type = 0;   // selects the bezel layout
  std::string base_name;       // the executable's base name: title, logo, "Stretch"
  std::string ini_path;        // the shell settings file (window position)
  std::string logo_text;       // the model's name on the bezel
};

// Shows the window and runs its loop; returns the exit code. Without a
// display it says so and waits headless for the shutdown flag.
int ShellMain(const ShellOptions& options);

}  // namespace shell
