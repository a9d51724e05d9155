#pragma once
// The unit's device manager meeting a recorded bus: the node first claims its
// address on a quiet virtual bus, then a candump log is put under the CAN
// driver and replayed on a manual clock that follows the log. Every
// millisecond the CAN poll and the network service hand the completed
// messages on; every 5 ms a whole EventGenerator tick runs (the network
// timer, the device manager's polls and output, the rest of the tick).
// Shared by the device manager's replay test, the n2k_devices tool and the
// replay benchmark.

#include <cstdint>
#include <memory>
#include <string>

#include "kernel/clock.h"
#include "nmea/n2k/n2k_node.h"

class CanLogReplayer;

namespace n2k_test {

// Hands a message to the device manager under the EventGenerator mutex, as
// the EventGenerator tick does.
void ForwardToDeviceManager(uint32_t pgn, uint8_t source, uint8_t own_address, uint16_t length, const uint8_t* data);

class DeviceReplay {
 public:
  // Installs a manual clock; the node holds its address once this returns
  // (ClaimedAddress). `record_path` (may be empty) records the traffic of
  // the replay as a candump log.
  explicit DeviceReplay(const std::string& log_path, const std::string& record_path = {});
  ~DeviceReplay();
  DeviceReplay(const DeviceReplay&) = delete;
  DeviceReplay& operator=(const DeviceReplay&) = delete;

  // False when the log cannot be read or the node found no address.
  bool Ready() const { return ready_; }
  int ClaimedAddress() const;

  // Plays the log to its end and `quiet_ms` beyond it; each message goes to
  // `callback`; `ticks` false leaves the EventGenerator ticks out. Returns
  // the frames delivered.
  uint64_t Run(N2kMessageCallback callback = &ForwardToDeviceManager, bool ticks = true, uint32_t quiet_ms = 100);
  // Plays the log until `ms` milliseconds of it have passed.
  void RunFor(uint32_t ms, N2kMessageCallback callback = &ForwardToDeviceManager, bool ticks = true);

 private:
  void Step(N2kMessageCallback callback, bool ticks);

  std::shared_ptr<CanLogReplayer> replayer_;
  std::unique_ptr<ManualClock> clock_;
  uint32_t elapsed_ms_ = 0;
  bool ready_ = false;
};

}  // namespace n2k_test
