#pragma once
// The serial ports of the unit, by index 0..3. Port index i drives the device
// whose path the ".ini" file sets under [SERIAL PORTS] as "COM<i+1>" (so
// port 1, which the service protocol, the key echo and the debug trace use,
// is "COM2"); a port with no path stays closed and says so in the trace.
//
// Port arguments outside 0..3 are ignored or answered with false.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/ref_ptr.h"
#include "platform/com_port.h"
#include "platform/com_port_counted_event.h"
#include "platform/serial_device.h"

class ComPortManager {
 public:
  static constexpr int16_t kPorts = 4;

  // The unit's ports.
  static ComPortManager& Instance();

  // Readies the unit's ports at start-up, before any task or interrupt runs:
  // device paths from the ".ini" file at `ini_path`, and the pre-send delays
  // on the tick's 10 ms serial step.
  static void StartUp(const std::string& ini_path);

  ComPortManager();
  // Closes every port first.
  ~ComPortManager();
  ComPortManager(const ComPortManager&) = delete;
  ComPortManager& operator=(const ComPortManager&) = delete;

  // Opens a closed port at `baud` with a receive callback (null: none) and
  // returns true, also when the device then cannot be opened (the port ends
  // at once and accepts no writes). On an open port it only changes the rate
  // (the callback stays) and returns false. False for a rate the host does
  // not support and once `CloseAll` has run. Called without the KernelLock.
  bool Open(int16_t port, uint32_t baud, ComPortCallback callback, void* context);

  // Queues the bytes for sending; false for a closed or closing port or a
  // full queue.
  bool Send(int16_t port, const uint8_t* bytes, uint32_t length);

  // Changes the rate of an open port (see `ComPort::ChangeBaud`); an
  // unsupported rate is ignored with a trace line.
  void SetBaud(int16_t port, uint32_t baud);

  // Closes a port and returns once its thread has ended; at once for a
  // closed port. Called without the KernelLock.
  void Close(int16_t port);

  // The 10 ms step of the tick thread: counts the pre-send delays down.
  void Tick();

  // Closes every port, then waits until all port threads have ended. No port
  // opens afterwards.
  void CloseAll();

  // Empties the slot if it still holds `which` (its thread ends).
  void ReleaseSlot(int16_t port, const ComPort* which);

  // True while the port is open and accepts writes.
  bool IsOpen(int16_t port) const;

  // Takes the device paths of the four ports from the ".ini" file at
  // `ini_path`; ports it names no device for get none.
  void LoadDevicePaths(const std::string& ini_path);
  void SetDevicePath(int16_t port, std::string path);
  std::string DevicePath(int16_t port) const;

  // Replaces the maker of devices (tests drive the ports on scripted lines).
  void SetDeviceFactory(SerialDeviceFactory factory);
  std::unique_ptr<SerialDevice> MakeDevice(uint16_t index) const;

  CountedEvent& Threads() { return threads_; }

 private:
  // The port in a slot (null when closed or out of range), held for the call.
  RefPtr<ComPort> PortAt(int16_t port) const;

  CountedEvent threads_;
  RefPtr<ComPort> ports_[kPorts];
  std::string paths_[kPorts];
  SerialDeviceFactory factory_;
};
