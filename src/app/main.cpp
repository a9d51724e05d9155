#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "build_settings.h"
#include "platform/lcd_panel.h"
#include "platform/shell.h"
#include "platform/shell_link.h"
#include "services/product_identity.h"
#include "services/system_files.h"

namespace {

void OnStopSignal(int) { shell::RequestShutdown(); }

// The 16 greys side by side, so that the road from a firmware frame to the
// window can be seen before anything draws.
void PresentGreyRamp() {
  static uint8_t frame[lcd::kFrameBytes];
  for (int y = 0; y < lcd::kHeight; ++y) {
    for (int x = 0; x < lcd::kWidth; x += 2) {
      frame[y * lcd::kBytesPerRow + x / 2] = static_cast<uint8_t>((x / 30) << 4 | (x + 1) / 30);
    }
  }
  lcd::SetBacklightOn(1);
  lcd::PresentFrame(frame);
}

}  // namespace

// The emulator's entry: names the files beside the executable, picks the
// model, and runs the window until the program is to end.
int main(int argc, char** argv) {
  std::signal(SIGINT, &OnStopSignal);
  std::signal(SIGTERM, &OnStopSignal);
  SetSystemFiles(DeriveSystemFileNames(argv[0], std::filesystem::current_path().string()));

  shell::ShellOptions options;
  options.product_type = GetProductType();
  options.base_name = GetExeBaseName();
  options.ini_path = SystemFiles().shell_settings;
  int row = FindProductRow(options.base_name);
  options.logo_text = row >= 0 ? build_settings::kProductTable[row].name : "";
  lcd::CreateFrameBuffer();
  PresentGreyRamp();
  int result = shell::ShellMain(options);
  std::fflush(stdout);
  // Task threads may still run: end without destroying static objects.
  _exit(result);
}
