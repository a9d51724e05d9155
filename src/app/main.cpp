#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "build_settings.h"
#include "kernel/task.h"
#include "platform/lcd_panel.h"
#include "platform/shell.h"
#include "platform/shell_link.h"
#include "servers/alarms.h"
#include "services/product_identity.h"
#include "services/start_up.h"
#include "services/system_files.h"
#include "ui/group_manager.h"
#include "ui/group_manager_proxy.h"
#include "ui/key_server.h"
#include "widgets/widget_sheet.h"

namespace {

void OnStopSignal(int) { shell::RequestStop(); }

// Called inside the interrupt bracket: the power-off request goes to
// GroupManager, which ends the program when it is done.
void PostPowerOff() { GroupManagerProxy().PowerOff(); }

std::string CommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) line += std::string(i > 1 ? " " : "") + argv[i];
  return line;
}

}  // namespace

// The emulator's entry: reads the test switches, starts the firmware, and
// runs the window until the program is to end.
int main(int argc, char** argv) {
  std::signal(SIGINT, &OnStopSignal);
  std::signal(SIGTERM, &OnStopSignal);
  TestSwitches switches = ParseTestSwitches(CommandLine(argc, argv));
  GroupManager::SetTestMode(switches.test_mode);
  AlarmList::SetEnabled(switches.alarms_enabled ? 1 : 0);
  SystemStart(argv[0], std::filesystem::current_path().string());

  shell::SetFirmwareLink({[](int32_t code) { KeyServer::KeyDown(static_cast<uint32_t>(code)); },
                          [](int32_t code) { KeyServer::KeyUp(static_cast<uint32_t>(code)); }, &PostPowerOff,
                          nullptr});
  shell::ShellOptions options;
  options.product_type = GetProductType();
  options.base_name = GetExeBaseName();
  options.ini_path = SystemFiles().shell_settings;
  int row = FindProductRow(options.base_name);
  options.logo_text = row >= 0 ? build_settings::kProductTable[row].name : "";
  lcd::CreateFrameBuffer();
  // The main thread is no task: it draws into the firmware inside the
  // interrupt bracket, like every other thread that is not one.
  Kernel::EnterInterrupt();
  PresentStartCard();
  Kernel::LeaveInterrupt();
  int result = shell::ShellMain(options);
  std::printf("stopped\n");
  std::fflush(stdout);
  // Task threads still run: end without destroying static objects.
  std::_Exit(result);
}
