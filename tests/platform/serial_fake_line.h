#pragma once
// A scripted serial line for port tests. The device the port opens on it
// logs what the port does ("open fake", "rate 9600", "write 00 41"), takes
// received bytes from the test, can refuse to take output or hang up, and
// tells the test when the port thread waits with nothing left to do, so
// that a test can act step by step without sleeping.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/serial_device.h"

class FakeSerialLine {
 public:
  FakeSerialLine();
  ~FakeSerialLine();

  SerialDeviceFactory Factory();

  void Receive(std::vector<uint8_t> bytes);
  // While held, the device takes no output (a slow or stuck line).
  void HoldOutput(bool hold);
  // The most bytes one write hands over.
  void SetWriteChunk(uint32_t bytes);
  void HangUp();
  void FailOpen();

  std::vector<std::string> Log();
  void ClearLog();
  // Every byte handed to the device, in order.
  std::vector<uint8_t> Written();
  void ClearWritten();

  // Waits, at most a few seconds, until the port thread waits on the line
  // with nothing pending for it; false when it never does.
  bool WaitUntilIdle();

 private:
  class Device;
  friend class Device;

  // Under mutex_: what a waiting port thread would wake up for.
  uint32_t PendingLocked(bool want_write) const;
  void Changed();

  std::mutex mutex_;
  std::condition_variable idle_;
  int changed_fd_;
  std::vector<uint8_t> received_;
  bool hold_ = false;
  uint32_t chunk_ = 0xffffffff;
  bool hung_up_ = false;
  bool fail_open_ = false;
  std::vector<std::string> log_;
  std::vector<uint8_t> written_;
  // The port thread's wait, while a device is open.
  bool waiting_ = false;
  bool want_write_ = false;
  SerialWakeEvent* wake_ = nullptr;
};

// "00 41 ff": how the log shows bytes.
std::string HexBytes(const std::vector<uint8_t>& bytes);

// True when a line of the debug trace ring contains `text`.
bool TraceContains(const std::string& text);
