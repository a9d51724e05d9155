/*
 * Keeps a port in its slot from `Open` until the port's own thread empties it through
 * `ReleaseSlot`; an occupied slot, not the state of the device, makes `Open` change the rate
 * instead of creating a port. Slots, paths and the device factory are shared under the KernelLock.
 * Calls that wait for a port thread run on a counted reference with the lock released, because
 * that thread needs the lock to open its device and to end.
 */
#include "platform/com_port_manager.h"

#include <utility>

#include "foundation/debug_trace.h"
#include "kernel/kernel_lock.h"
#include "kernel/tick_jobs.h"
#include "platform/ini_file.h"

namespace {

constexpr const char* kPortsSection = "SERIAL PORTS";

bool ValidPort(int16_t port) { return port >= 0 && port < ComPortManager::kPorts; }

}  // namespace

ComPortManager& ComPortManager::Instance() {
  // Never destroyed: port threads may still run while the program ends.
  static ComPortManager* instance = new ComPortManager();
  return *instance;
}

void ComPortManager::StartUp(const std::string& ini_path) {
  ComPortManager& ports = Instance();
  ports.LoadDevicePaths(ini_path);
  TickJobs::Set(TickJob::SerialTick, [&ports] { ports.Tick(); });
}

ComPortManager::ComPortManager() : factory_(&MakeTermiosSerialDevice) {}

ComPortManager::~ComPortManager() { CloseAll(); }

bool ComPortManager::Open(int16_t port, uint32_t baud, ComPortCallback callback, void* context) {
  if (!ValidPort(port)) return false;
  if (!IsSupportedSerialRate(baud)) {
    DbgPrintf("ComPort %i: %u baud is not supported", port, static_cast<unsigned>(baud));
    return false;
  }
  RefPtr<ComPort> created;
  {
    KernelLockGuard lock;
    if (ports_[port]) {
      // The port takes the KernelLock again in here, so this relies on a lock that its holder can
      // take twice.
      ports_[port]->ChangeBaud(baud);
      return false;
    }
    // Creating and storing under one lock keeps two callers from both finding the slot empty. The
    // new thread touches nothing yet, as it waits for `Configure`.
    created = ComPort::Create(*this, static_cast<uint16_t>(port), baud);
    if (!created) return false;
    ports_[port] = created;
  }
  created->Configure(callback, context);
  return true;
}

bool ComPortManager::Send(int16_t port, const uint8_t* bytes, uint32_t length) {
  RefPtr<ComPort> open = PortAt(port);
  return open && open->QueueWrite(bytes, length, 0);
}

void ComPortManager::SetBaud(int16_t port, uint32_t baud) {
  RefPtr<ComPort> open = PortAt(port);
  if (!open) return;
  if (!IsSupportedSerialRate(baud)) {
    DbgPrintf("ComPort %i: %u baud is not supported", port, static_cast<unsigned>(baud));
    return;
  }
  open->ChangeBaud(baud);
}

void ComPortManager::Close(int16_t port) {
  // This reference keeps the port alive while `Close` waits, although the ending thread clears the
  // slot's own reference meanwhile.
  RefPtr<ComPort> open = PortAt(port);
  if (open) open->Close();
}

void ComPortManager::Tick() {
  KernelLockGuard lock;
  for (RefPtr<ComPort>& port : ports_) {
    if (port) port->Tick();
  }
}

void ComPortManager::CloseAll() {
  for (int16_t port = 0; port < kPorts; ++port) Close(port);
  // This also marks the counter as closing, after which `ComPort::Create` returns null and `Open`
  // false.
  threads_.WaitIdle();
}

void ComPortManager::ReleaseSlot(int16_t port, const ComPort* which) {
  if (!ValidPort(port)) return;
  KernelLockGuard lock;
  // The comparison keeps an ending thread from emptying a slot that already holds another port.
  if (ports_[port].get() == which) ports_[port] = nullptr;
}

bool ComPortManager::IsOpen(int16_t port) const {
  RefPtr<ComPort> open = PortAt(port);
  return open && !open->Closing();
}

void ComPortManager::LoadDevicePaths(const std::string& ini_path) {
  IniFile ini;
  ini.Load(ini_path);
  for (int16_t port = 0; port < kPorts; ++port) {
    SetDevicePath(port, ini.Get(kPortsSection, "COM" + std::to_string(port + 1)).value_or(""));
  }
}

void ComPortManager::SetDevicePath(int16_t port, std::string path) {
  if (!ValidPort(port)) return;
  KernelLockGuard lock;
  paths_[port] = std::move(path);
}

std::string ComPortManager::DevicePath(int16_t port) const {
  if (!ValidPort(port)) return {};
  KernelLockGuard lock;
  return paths_[port];
}

void ComPortManager::SetDeviceFactory(SerialDeviceFactory factory) {
  KernelLockGuard lock;
  factory_ = std::move(factory);
}

std::unique_ptr<SerialDevice> ComPortManager::MakeDevice(uint16_t index) const {
  SerialDeviceFactory factory;
  {
    KernelLockGuard lock;
    // Working on a copy lets the maker run without the KernelLock, and a factory set meanwhile
    // cannot replace it during the call.
    factory = factory_;
  }
  return factory ? factory(index) : nullptr;
}

RefPtr<ComPort> ComPortManager::PortAt(int16_t port) const {
  if (!ValidPort(port)) return nullptr;
  KernelLockGuard lock;
  return ports_[port];
}
