#include <filesystem>
#include <string>

#include "app/emulator_window.h"
#include "servers/alarms.h"
#include "services/start_up.h"
#include "ui/group_manager.h"

namespace {

std::string CommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) line += std::string(i > 1 ? " " : "") + argv[i];
  return line;
}

}  // namespace

// The emulator's entry: reads the test switches, starts the firmware, and
// runs the window until the program is to end.
int main(int argc, char** argv) {
  StopOnSignals();
  TestSwitches switches = ParseTestSwitches(CommandLine(argc, argv));
  GroupManager::SetTestMode(switches.test_mode);
  AlarmList::SetEnabled(switches.alarms_enabled ? 1 : 0);
  SystemStart(argv[0], std::filesystem::current_path().string());
  RunEmulatorWindow();
}
