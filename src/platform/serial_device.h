#pragma once
// What a serial port thread needs of its line: the termios device on the
// host, a scripted line in tests. Every call comes from the port thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/serial_wake_event.h"

class SerialDevice {
 public:
  // Bits of what `Wait` saw.
  static constexpr uint32_t kReadable = 1;
  static constexpr uint32_t kWritable = 2;
  static constexpr uint32_t kWoken = 4;
  static constexpr uint32_t kHungUp = 8;  // the line is gone (peer closed, device unplugged)

  virtual ~SerialDevice() = default;

  // Opens the device for this port alone, raw 8N1, no flow control, DTR and
  // RTS off. False, with a trace line naming the reason, when it cannot.
  virtual bool Open(const std::string& path) = 0;
  // Programs the line rate, one of the supported rates
  // (`IsSupportedSerialRate`); false when the device refuses it.
  virtual bool SetRate(uint32_t rate) = 0;
  // Up to `capacity` received bytes into `buffer`: the count, 0 when nothing
  // is waiting, -1 when the line is gone.
  virtual int32_t Read(uint8_t* buffer, uint32_t capacity) = 0;
  // Hands over as many bytes as the device has room for: the count (0 when it
  // is full), or -1 when the line is gone.
  virtual int32_t Write(const uint8_t* bytes, uint32_t length) = 0;
  // True once every byte written has left the device, or once it has had
  // well over the time the line needs for them (a line whose far end does
  // not read never holds the port up for good).
  virtual bool OutputDrained() = 0;
  // Waits at most `max_ms` for `OutputDrained`.
  virtual void WaitDrained(uint32_t max_ms) = 0;
  // Waits until input is waiting, there is room to write (only when
  // `want_write`), `wake` is signalled (drained here) or the line is gone, at
  // most `timeout_ms` (-1: no limit). Returns the bits seen, 0 on time-out.
  virtual uint32_t Wait(SerialWakeEvent& wake, bool want_write, int32_t timeout_ms) = 0;
};

// Makes the device for port index 0..3 (the termios device unless a test
// installs another maker).
using SerialDeviceFactory = std::function<std::unique_ptr<SerialDevice>(uint16_t index)>;

// The host's line rates: the standard termios rates and 250000. Everything
// else (0 among them, which would hang the line up) is refused before it
// reaches a device.
bool IsSupportedSerialRate(uint32_t rate);

std::unique_ptr<SerialDevice> MakeTermiosSerialDevice(uint16_t index);

// A device on a terminal descriptor opened elsewhere (a pseudo-terminal's
// far end that a script holds), made non-blocking and then owned; its line
// settings are left alone and `SetRate` programs nothing (both ends of a
// pseudo-terminal share one setting). Null when `fd` is no terminal.
std::unique_ptr<SerialDevice> AdoptTermiosDescriptor(int fd);
