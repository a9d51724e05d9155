/*
 * Turns a device setting into a backend object, wraps it in a recorder when a record path is
 * given, and installs the result. An unknown name returns before anything is installed.
 */
#include "platform/can_backend_choice.h"

#include <memory>
#include <string>

#include "foundation/debug_trace.h"
#include "platform/can_backend.h"
#include "platform/can_log_recorder.h"
#include "platform/can_log_replayer.h"
#include "platform/can_socketcan.h"
#include "platform/can_virtual_bus.h"

namespace {

constexpr std::string_view kSocketCan = "socketcan:";
constexpr std::string_view kReplay = "replay:";

std::string After(std::string_view text, std::string_view prefix) { return std::string(text.substr(prefix.size())); }

}  // namespace

bool CanChooseBackend(std::string_view device, std::string_view record_path) {
  std::shared_ptr<CanBackend> backend;
  // The interface name handed to the recorder; only a SocketCAN device replaces it, so virtual and
  // replay recordings use can0.
  std::string log_interface = "can0";
  if (device.empty() || device == "virtual") {
    backend = std::make_shared<VirtualCanBackend>(VirtualCanBus::Shared());
  } else if (device.starts_with(kSocketCan) && device.size() > kSocketCan.size()) {
    log_interface = After(device, kSocketCan);
    backend = std::make_shared<SocketCanBackend>(log_interface);
  } else if (device.starts_with(kReplay) && device.size() > kReplay.size()) {
    backend = std::make_shared<CanLogReplayer>(After(device, kReplay));
  } else {
    DbgPrintf("CAN device \"%.60s\" unknown", std::string(device).c_str());
    return false;
  }
  if (!record_path.empty()) {
    backend = std::make_shared<CanLogRecorder>(backend, std::string(record_path), log_interface);
  }
  CanUseBackend(std::move(backend));
  return true;
}
