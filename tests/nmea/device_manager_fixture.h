#pragma once
// The unit's node with its device manager on the virtual CAN bus, driven by
// whole EventGenerator ticks on a manual clock: each tick is 5 ms of the
// tick thread (the CAN poll and the network timer) and one handled tick mail
// (the node's service handing messages to the device manager, then the
// device manager's own step). A scripted peer plays the other devices.

#include <cstdint>
#include <string>
#include <vector>

#include "n2k_bus_fixture.h"
#include "n2k_decode_fixture.h"
#include "nmea/device_manager.h"

namespace n2k_test {

// A message the unit sent: PGN (destination cleared), destination, payload.
struct SentMessage {
  uint32_t pgn = 0;
  uint8_t destination = 255;
  std::vector<uint8_t> data;
  uint8_t priority = 0;  // of its first frame
};

// The 8 NAME bytes of a bus device: identity `id` (the key's device id),
// device instance `instance`, system instance `system`.
std::vector<uint8_t> DeviceName(uint32_t id, uint8_t instance = 0, uint8_t system = 0);
// Product information (126996) with the texts padded by blanks to 32 bytes.
std::vector<uint8_t> ProductInformation(uint16_t product_code, const std::string& model,
                                        const std::string& software, const std::string& model_version);

class DeviceBus {
 public:
  // Opens the node, lets it claim address 5, starts the device manager and
  // runs past its start-up requests (taken off the bus) to 1 s after start.
  DeviceBus();

  void Tick(int count = 1);
  // Ticks until `ms` more milliseconds have passed.
  void Run(uint32_t ms) { Tick(static_cast<int>(ms / 5)); }

  void Claim(uint8_t address, uint32_t id, uint8_t instance = 0);
  // A message from `source`: one frame when it fits, else a fast packet.
  void Send(uint32_t pgn, uint8_t source, const std::vector<uint8_t>& payload, uint8_t priority = 6);

  // Everything the unit sent since the last call, fast packets joined.
  std::vector<SentMessage> Sent();
  // Only those of one PGN.
  std::vector<SentMessage> Sent(uint32_t pgn);
  // The frames the unit sent since the last call, as they went on the bus
  // (for peers that read the wire themselves).
  std::vector<CanFrame> SentFrames();
  // The ISO requests since the last call, as "pgn>destination".
  std::vector<std::string> Requests();

  DeviceManager& Devices();
  DataSources& Bus() { return Devices().BusList(); }
  int32_t IndexOf(uint32_t id);

  DeviceEvents events;
  N2kBus bus;

 private:
  std::vector<CanFrame> pending_;
};

}  // namespace n2k_test
