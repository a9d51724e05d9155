#pragma once
// Another station on a virtual CAN bus, for tests, tools and benchmarks: it
// puts frames on the bus exactly as given (hostile ones too), keeps every
// frame the unit sends, and can make the unit's writes fail.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/can_frame.h"
#include "platform/can_virtual_bus.h"

class CanTestPeer {
 public:
  explicit CanTestPeer(VirtualCanBus& bus = VirtualCanBus::Shared());
  ~CanTestPeer();
  CanTestPeer(const CanTestPeer&) = delete;
  CanTestPeer& operator=(const CanTestPeer&) = delete;

  // Sends the frame as it stands: flags, identifier and length unchecked.
  void Send(const CanFrame& frame);
  // Sends an extended data frame of up to 8 bytes.
  void SendExtended(uint32_t identifier, std::initializer_list<uint8_t> data);
  void SendExtended(uint32_t identifier, const uint8_t* data, uint8_t length);

  // The frames the other stations sent since the last call, oldest first.
  std::vector<CanFrame> TakeCaptured();

  // The next `count` sends of the other stations fail with `status` and reach
  // nobody.
  void FailWrites(uint32_t count, int16_t status);

 private:
  VirtualCanBus& bus_;
  VirtualCanBus::Station station_;
};
