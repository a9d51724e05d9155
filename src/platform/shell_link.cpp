/*
 * Holds the firmware hooks and two separate flags, shutdown and stop, which stay set once raised.
 */
#include "platform/shell_link.h"

#include <atomic>

namespace shell {
namespace {

FirmwareLink& Link() {
  // Never deleted, so the hooks remain usable while static objects are destroyed at exit.
  static FirmwareLink* link = new FirmwareLink();
  return *link;
}

std::atomic<bool> g_shutdown{false};
std::atomic<bool> g_stop{false};

}  // namespace

void SetFirmwareLink(FirmwareLink link) { Link() = std::move(link); }
const FirmwareLink& TheFirmwareLink() { return Link(); }

void RequestShutdown() { g_shutdown.store(true); }
bool ShutdownRequested() { return g_shutdown.load(); }

void RequestStop() { g_stop.store(true); }
bool StopRequested() { return g_stop.load(); }

}  // namespace shell
