/*
 * Forwards each call to the driver with the handle kept from the last successful Open. The object
 * holds no other state, so all wrappers share the driver's one channel.
 */
#include "platform/can_lib_wrapper.h"

#include "platform/can_driver.h"

void CanLibWrapper::Init() { CanInit(); }

int16_t CanLibWrapper::Open(uint8_t channel, uint8_t mode) {
  uint8_t handle = kNoHandle;
  int16_t result = CanOpen(channel, mode, &handle);
  // A failed open keeps the old handle, so opening twice does not lose a working one.
  if (result == kCanOk) handle_ = handle;
  return result;
}

int16_t CanLibWrapper::Close() {
  int16_t result = CanClose(handle_);
  // Forgotten only on success; after a refused close the handle stays as it was.
  if (result == kCanOk) handle_ = kNoHandle;
  return result;
}

int16_t CanLibWrapper::SetOutputControl(int8_t mode) { return CanSetOutputControl(handle_, mode); }

int16_t CanLibWrapper::SetAcceptance(uint32_t value, uint8_t kind) { return CanSetAcceptance(handle_, value, kind); }

int16_t CanLibWrapper::SetBusParams(int32_t bitrate, uint8_t tseg1, uint8_t tseg2, uint8_t sjw, uint8_t samples,
                                    uint8_t sync_mode) {
  return CanSetBusParams(handle_, bitrate, tseg1, tseg2, sjw, samples, sync_mode);
}

int32_t CanLibWrapper::Write(const CanFrame& frame) { return CanWrite(handle_, &frame); }

int32_t CanLibWrapper::Read(CanFrame* out) { return CanRead(handle_, out); }
