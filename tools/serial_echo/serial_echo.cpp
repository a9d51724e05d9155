// serial_echo: the far end of a looped serial line, for the factory serial
// port test. It opens a pseudo-terminal, prints the terminal end's path on
// one line, and sends back every byte it reads until SIGINT or SIGTERM. Put
// the path into the unit's ".ini" as its "COM2":
//
//   [SERIAL PORTS]
//   COM2=/dev/pts/7
//
// The terminal end stays open here as well, so the unit may close and open
// its port again as often as it likes.
//
// Exit code: 0 when stopped, 1 when the host has no pseudo-terminal or the
// line fails.

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/pseudo_terminal.h"
#include "platform/serial_device.h"
#include "platform/serial_wake_event.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnStop(int) { g_stop = 1; }

constexpr int32_t kPollMs = 100;

// Hands every byte to the line, waiting for room as long as it takes.
bool SendAll(SerialDevice& line, SerialWakeEvent& wake, const uint8_t* bytes, int32_t count) {
  while (count > 0 && !g_stop) {
    const int32_t taken = line.Write(bytes, static_cast<uint32_t>(count));
    if (taken < 0) return false;
    bytes += taken;
    count -= taken;
    if (count > 0) line.Wait(wake, true, kPollMs);
  }
  return true;
}

}  // namespace

int main() {
  PseudoTerminalEnds ends;
  std::string error;
  if (!OpenPseudoTerminal(&ends, &error)) {
    std::fprintf(stderr, "serial_echo: no pseudo-terminal: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<SerialDevice> line = AdoptTermiosDescriptor(ends.far_fd);
  SerialWakeEvent wake;
  if (!line || !wake.Valid()) {
    std::fprintf(stderr, "serial_echo: the line cannot be driven\n");
    ClosePseudoTerminal(&ends);
    return 1;
  }
  ends.far_fd = -1;  // the device owns it now
  std::signal(SIGINT, OnStop);
  std::signal(SIGTERM, OnStop);
  std::printf("%s\n", ends.path.c_str());
  std::fflush(stdout);

  int code = 0;
  uint8_t buffer[512];
  while (!g_stop) {
    const uint32_t seen = line->Wait(wake, false, kPollMs);
    if (!(seen & (SerialDevice::kReadable | SerialDevice::kHungUp))) continue;
    const int32_t count = line->Read(buffer, sizeof(buffer));
    if (count < 0 || !SendAll(*line, wake, buffer, count)) {
      std::fprintf(stderr, "serial_echo: the line failed\n");
      code = 1;
      break;
    }
  }
  line.reset();
  ClosePseudoTerminal(&ends);
  return code;
}
