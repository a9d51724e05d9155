#pragma once
// One serial port. A thread of its own ("ComPort <index>") owns the device:
// it hands whatever arrives to the port's receive callback inside the
// kernel's interrupt bracket, and sends the queued writes one after another,
// each at the line rate that was current when it was queued and after its
// pre-send delay, which the 10 ms tick counts down.

#include <cstdint>
#include <latch>
#include <memory>

#include "foundation/ref_ptr.h"
#include "platform/com_port_write_queue.h"
#include "platform/serial_device.h"
#include "platform/serial_wake_event.h"

class ComPortManager;

// Receives bytes on the port thread, between `Kernel::EnterInterrupt` and
// `Kernel::LeaveInterrupt`.
using ComPortCallback = void (*)(const uint8_t* bytes, uint32_t length, void* context);

class ComPort {
 public:
  // Largest read handed to the callback at once.
  static constexpr uint32_t kChunkBytes = 1274;
  static constexpr int32_t kNoCountdown = 0x7fffffff;
  static constexpr int32_t kTickMs = 10;

  // Makes a port and starts its thread, which waits for `Configure`; null
  // when the manager is closing or no thread can be had.
  static RefPtr<ComPort> Create(ComPortManager& manager, uint16_t index, uint32_t baud);

  // Use `Create`.
  ComPort(ComPortManager& manager, uint16_t index, uint32_t baud);
  ComPort(const ComPort&) = delete;
  ComPort& operator=(const ComPort&) = delete;

  // Hands over the receive callback (null: none) and waits until the thread
  // has opened the device or found that it cannot. Called once, without the
  // KernelLock.
  void Configure(ComPortCallback callback, void* context);

  // Queues a copy of the bytes, to go out at the current rate once `delay_ms`
  // has passed after the write before it. False while the port is closing
  // or not open, with 40 writes queued, or with no memory for the copy.
  bool QueueWrite(const uint8_t* bytes, uint32_t length, uint16_t delay_ms);

  // Moves the line to another rate in step with the writes: 17 zero bytes at
  // the old rate, then, 20 ms after they have gone, one zero byte at the new
  // rate; later writes go at the new rate.
  void ChangeBaud(uint32_t baud);

  // Counts the running pre-send delay down by 10 ms; the tick thread calls it.
  void Tick();

  // Ends the port and waits until its thread has ended (and left its slot).
  // Writes still queued are dropped. Called without the KernelLock.
  void Close();

  // Accepts no writes: still opening, closing, or its device is gone.
  bool Closing() const;

 private:
  static void ThreadMain(RefPtr<ComPort> port);
  void Run();
  // The port's working loop; returns when closed or when the line is gone.
  void Serve();
  void EndedWithLine();
  void Finish();

  // Reads one chunk and hands it to the callback: the byte count, or -1 when
  // the line is gone.
  int32_t Receive();
  // Sends what the device takes, retires a written entry once the device has
  // sent it and starts the next; false when the line is gone.
  bool PumpWrites();
  // The entry to send now, or false when none is due (starting its pre-send
  // delay when it has one).
  bool TakeDueEntryLocked(ComPortWriteEntry* entry);
  void StartEntry(const ComPortWriteEntry& entry);
  void SetLineRate(uint32_t rate);
  bool QueueWriteLocked(const uint8_t* bytes, uint32_t length, uint16_t delay_ms);

  // Shared with other threads, under the KernelLock.
  ComPortManager& manager_;
  const uint16_t index_;
  uint32_t baud_;
  uint8_t closing_ = 1;
  uint8_t close_requested_ = 0;
  ComPortWriteQueue queue_;
  uint8_t wake_ = 0;
  int32_t countdown_ = kNoCountdown;
  ComPortCallback callback_ = nullptr;
  void* context_ = nullptr;
  SerialWakeEvent wake_event_;
  std::latch configure_{1};
  std::latch configured_{1};
  std::latch exited_{1};

  // The port thread's own.
  std::unique_ptr<SerialDevice> device_;
  uint32_t programmed_rate_ = 0;
  bool sending_ = false;
  ComPortWriteEntry in_flight_;
  uint32_t sent_ = 0;
  uint8_t received_[kChunkBytes];
};
