#pragma once
// A CAN device behind the host's operations table: the in-process virtual bus
// (the default), SocketCAN, or a candump log. The driver reaches it only
// through the table (can_hardware_ops.h), which takes the `KernelLock` around
// every call.

#include <cstdint>
#include <memory>

#include "platform/can_frame.h"

class CanBackend {
 public:
  virtual ~CanBackend() = default;
  // Reaches the device; 0, or a negative status (kCanErrNoDevice).
  virtual int16_t Open() = 0;
  // Bus on: frames sent on the bus from now on are received.
  virtual void Start() = 0;
  virtual void Close() = 0;
  // 0 when the frame went out, else a negative status (kCanErrTransmit).
  virtual int16_t Send(const CanFrame& frame) = 0;
  // The next frame from the bus, flags and length as the device reports
  // them; false when none waits. Never blocks.
  virtual bool Receive(CanFrame& frame) = 0;
};

// Puts `backend` behind the host's operations (the shared virtual bus until
// then). Takes effect at the next `CanOpen`.
void CanUseBackend(std::shared_ptr<CanBackend> backend);
std::shared_ptr<CanBackend> CanCurrentBackend();
