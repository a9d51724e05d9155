// The service port's side of EventGenerator: opening and closing the port,
// the receive callback, the transfer step of the tick, and the values the
// protocol keeps.

#include <algorithm>

#include "kernel/kernel_lock.h"
#include "platform/com_port_manager.h"
#include "services/event_generator.h"

void EventGenerator::OpenServicePort(uint32_t baud, int16_t port) {
  ComPortManager& ports = ComPortManager::Instance();
  // Closed first: `Open` on an open port would change only its rate and keep
  // the old receiver.
  ports.Close(port);
  ports.Open(port, baud, &EventGenerator::OnServicePortBytes, this);
  KernelLockGuard lock;
  service_port_.ResetOnOpen();
}

void EventGenerator::CloseServicePort(int16_t port) { ComPortManager::Instance().Close(port); }

// The start of a software transfer, its frames and time-outs (with the
// mutex held, as the tick holds it).
void EventGenerator::ServiceTransferStep() {
  Note("ServiceTransfer");
  service_port_.TransferStep(*this);
}

void EventGenerator::OnServicePortBytes(const uint8_t* bytes, uint32_t length, void* context) {
  auto* generator = static_cast<EventGenerator*>(context);
  while (length > 0) {
    auto part = static_cast<int16_t>(std::min<uint32_t>(length, INT16_MAX));
    generator->service_port_.Receive(bytes, part);
    bytes += part;
    length -= static_cast<uint32_t>(part);
  }
}

// The protocol writes these on the port thread inside the interrupt bracket
// (no task runs then); tasks read and write them under the mutex and the
// KernelLock.
uint64_t EventGenerator::SerialNumber() {
  MutexGuard guard(mutex_);
  KernelLockGuard lock;
  return service_port_.SerialNumber();
}

bool EventGenerator::SerialNumberSet() {
  MutexGuard guard(mutex_);
  KernelLockGuard lock;
  return service_port_.SerialNumberSet();
}

void EventGenerator::SetSerialNumber(uint64_t number) {
  MutexGuard guard(mutex_);
  KernelLockGuard lock;
  service_port_.SetSerialNumber(number);
}

bool EventGenerator::LoopbackFlag() {
  KernelLockGuard lock;
  return service_port_.LoopbackFlag();
}

void EventGenerator::ClearLoopbackFlag() {
  KernelLockGuard lock;
  service_port_.ClearLoopbackFlag();
}

SerialServiceProtocolState EventGenerator::ServiceProtocolState() {
  MutexGuard guard(mutex_);
  return service_port_.State();
}
