#include "app/emulator_window.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "build_settings.h"
#include "kernel/task.h"
#include "platform/lcd_panel.h"
#include "platform/shell.h"
#include "platform/shell_link.h"
#include "services/product_identity.h"
#include "services/system_files.h"
#include "ui/group_manager_proxy.h"
#include "ui/key_server.h"
#include "widgets/widget_sheet.h"

namespace {

void OnStopSignal(int) { shell::RequestStop(); }

// Called inside the interrupt bracket: the power-off request goes to
// GroupManager, which ends the program when it is done.
void PostPowerOff() { GroupManagerProxy().PowerOff(); }

shell::ShellOptions WindowOptions() {
  shell::ShellOptions options;
  options.product_type = GetProductType();
  options.base_name = GetExeBaseName();
  options.ini_path = SystemFiles().shell_settings;
  const int row = FindProductRow(options.base_name);
  options.logo_text = row >= 0 ? build_settings::kProductTable[row].name : "";
  return options;
}

}  // namespace

void StopOnSignals() {
  std::signal(SIGINT, &OnStopSignal);
  std::signal(SIGTERM, &OnStopSignal);
}

void RunEmulatorWindow(const std::function<void()>& beside_window) {
  shell::SetFirmwareLink({[](int32_t code) { KeyServer::KeyDown(static_cast<uint32_t>(code)); },
                          [](int32_t code) { KeyServer::KeyUp(static_cast<uint32_t>(code)); }, &PostPowerOff,
                          nullptr});
  const shell::ShellOptions options = WindowOptions();
  lcd::CreateFrameBuffer();
  // The calling thread is no task: it draws into the firmware inside the
  // interrupt bracket, like every other thread that is not one.
  Kernel::EnterInterrupt();
  PresentStartCard();
  Kernel::LeaveInterrupt();
  if (beside_window) beside_window();
  const int result = shell::ShellMain(options);
  std::printf("stopped\n");
  std::fflush(stdout);
  std::_Exit(result);
}
