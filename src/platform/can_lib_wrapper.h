#pragma once
// The CAN driver's calls as the methods of one object that keeps the channel
// handle, so that a caller opens once and never passes the handle again.
// Each method passes the kept handle to the driver entry point of the same
// name and returns its result unchanged.
//
// The unit's CAN interface library has many more calls (channel data,
// timers, bus statistics, object buffers and the like). Our driver has no
// such functions on Linux and the firmware needs none, so this class offers
// only the driver's own calls; nothing here stands in for the others.

#include <cstdint>

#include "platform/can_frame.h"

class CanLibWrapper {
 public:
  // Before `Open` the kept handle names no channel: every call on it gets
  // the driver's bad-channel code.
  static constexpr uint8_t kNoHandle = 0xFF;

  // `CanInit`: sets the driver up once (it serves every wrapper).
  void Init();
  // `CanOpen` of `channel` (1, the only one); keeps the handle it gives.
  int16_t Open(uint8_t channel, uint8_t mode);
  // `CanClose`; the kept handle names no channel afterwards.
  int16_t Close();
  int16_t SetOutputControl(int8_t mode);
  int16_t SetAcceptance(uint32_t value, uint8_t kind);
  int16_t SetBusParams(int32_t bitrate, uint8_t tseg1, uint8_t tseg2, uint8_t sjw, uint8_t samples, uint8_t sync_mode);
  int32_t Write(const CanFrame& frame);
  int32_t Read(CanFrame* out);

  uint8_t Handle() const { return handle_; }

 private:
  uint8_t handle_ = kNoHandle;
};
