#pragma once
// A SocketCAN interface (can0, vcan0) as the unit's CAN device: a raw CAN
// socket, non-blocking, that never hears the unit's own frames.

#include <string>

#include "platform/can_backend.h"

class SocketCanBackend : public CanBackend {
 public:
  explicit SocketCanBackend(std::string interface_name) : interface_(std::move(interface_name)) {}
  ~SocketCanBackend() override { Close(); }

  // kCanErrNoDevice when the kernel has no CAN sockets or the interface is
  // missing.
  int16_t Open() override;
  void Start() override;
  void Close() override;
  int16_t Send(const CanFrame& frame) override;
  bool Receive(CanFrame& frame) override;

  // Whether this kernel offers raw CAN sockets at all.
  static bool KernelHasCanSockets();

 private:
  std::string interface_;
  int socket_ = -1;
};
