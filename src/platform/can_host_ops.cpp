// The host's CAN operations: the driver's table filled with calls into the
// chosen backend, each under the `KernelLock`.

#include <memory>

#include "kernel/clock.h"
#include "kernel/kernel_lock.h"
#include "platform/can_backend.h"
#include "platform/can_driver.h"
#include "platform/can_hardware_ops.h"
#include "platform/can_virtual_bus.h"

namespace {

// Acceptance code and mask of one identifier kind: a frame passes when its
// identifier agrees with the code in every bit set in the mask.
struct Acceptance {
  uint32_t code = 0;
  uint32_t mask = 0;
  bool Passes(uint32_t identifier) const { return (identifier & mask) == (code & mask); }
};

struct HostState {
  std::shared_ptr<CanBackend> chosen;
  std::shared_ptr<CanBackend> open;  // the backend of the open channel
  bool bus_on = false;
  Acceptance standard;
  Acceptance extended;
};

HostState& Host() {
  // Never destroyed: the tick thread may still poll while the process ends.
  static HostState* state = new HostState;
  return *state;
}

std::shared_ptr<CanBackend> Chosen() {
  HostState& host = Host();
  if (!host.chosen) host.chosen = std::make_shared<VirtualCanBackend>(VirtualCanBus::Shared());
  return host.chosen;
}

bool Accepted(const CanFrame& frame) {
  const Acceptance& filter = (frame.flags & kCanFlagStandard) ? Host().standard : Host().extended;
  return filter.Passes(frame.identifier);
}

int16_t HostWrite(const CanFrame& frame) {
  KernelLockGuard lock;
  HostState& host = Host();
  if (!host.open || !host.bus_on) return kCanErrTransmit;
  return host.open->Send(frame);
}

bool HostRead(CanFrame& frame) {
  KernelLockGuard lock;
  HostState& host = Host();
  if (host.open && host.bus_on) {
    while (host.open->Receive(frame)) {
      if (!Accepted(frame)) continue;
      frame.time_stamp = static_cast<uint16_t>(SystemClock().NowMs());
      return true;
    }
  }
  frame.identifier = 0;
  return false;
}

void HostSetAcceptanceMask(uint8_t kind, uint32_t value) {
  KernelLockGuard lock;
  (kind == 1 ? Host().standard : Host().extended).mask = value;
}

void HostSetAcceptanceCode(uint8_t kind, uint32_t value) {
  KernelLockGuard lock;
  (kind == 1 ? Host().standard : Host().extended).code = value;
}

void HostBusOn(uint8_t handle) {
  KernelLockGuard lock;
  HostState& host = Host();
  if (!host.open || host.bus_on) return;
  host.open->Start();
  host.bus_on = true;
}

int16_t HostOpenChannel(uint8_t channel) {
  KernelLockGuard lock;
  HostState& host = Host();
  std::shared_ptr<CanBackend> backend = Chosen();
  int16_t result = backend->Open();
  if (result < 0) return result;
  host.open = backend;
  host.bus_on = false;
  return 0;
}

void HostCloseChannel(uint8_t handle) {
  KernelLockGuard lock;
  HostState& host = Host();
  if (!host.open) return;
  host.open->Close();
  host.open.reset();
  host.bus_on = false;
}

uint8_t HostIsPresent() { return 1; }
int16_t HostStatus() { return 0; }

// The driver mode, the interface start-up and the output control have
// nothing to do on these backends: a silent unit is held back by the driver
// itself, which refuses writes while the channel is silent.
const CanHardwareOps kHostOps = {
    &HostWrite,      &HostRead,    &HostSetAcceptanceMask, &HostSetAcceptanceCode, nullptr, &HostBusOn, nullptr,
    nullptr,         &HostIsPresent, &HostStatus,          &HostOpenChannel,       &HostCloseChannel, nullptr,
};

}  // namespace

const CanHardwareOps& CanHostHardwareOps() { return kHostOps; }

void CanUseBackend(std::shared_ptr<CanBackend> backend) {
  KernelLockGuard lock;
  Host().chosen = std::move(backend);
}

std::shared_ptr<CanBackend> CanCurrentBackend() {
  KernelLockGuard lock;
  return Chosen();
}
