#include "platform/com_port.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "foundation/debug_trace.h"
#include "kernel/kernel_lock.h"
#include "kernel/task.h"
#include "platform/com_port_manager.h"
#include "platform/os_thread.h"

namespace {

// How often the thread looks whether the device has sent a written entry.
constexpr int32_t kDrainPollMs = 2;
// How long the zero byte after a rate change may take to go out.
constexpr uint32_t kRateSettleMs = 20;
// A rate change: zero bytes at the old rate, then one at the new rate after
// a pause.
constexpr uint32_t kRateFlushBytes = 17;
constexpr uint16_t kRateChangeDelayMs = 20;
constexpr uint8_t kZeros[kRateFlushBytes] = {};

}  // namespace

RefPtr<ComPort> ComPort::Create(ComPortManager& manager, uint16_t index, uint32_t baud) {
  RefPtr<ComPort> port = MakeRef<ComPort>(manager, index, baud);
  if (!port || !port->wake_event_.Valid()) {
    DbgPrintf("ComPort %u: no memory for the port", static_cast<unsigned>(index));
    return nullptr;
  }
  if (!manager.Threads().Increment()) return nullptr;
  char name[16];
  std::snprintf(name, sizeof(name), "ComPort %li", static_cast<long>(index));
  if (!os::StartThread([port]() mutable { ThreadMain(std::move(port)); }, os::kMinThreadStack, name)) {
    manager.Threads().Decrement();
    DbgPrintf("ComPort %u: no thread", static_cast<unsigned>(index));
    return nullptr;
  }
  return port;
}

ComPort::ComPort(ComPortManager& manager, uint16_t index, uint32_t baud)
    : manager_(manager), index_(index), baud_(baud) {}

void ComPort::Configure(ComPortCallback callback, void* context) {
  {
    KernelLockGuard lock;
    callback_ = callback;
    context_ = context;
  }
  configure_.count_down();
  OsWaitScope wait;
  configured_.wait();
}

bool ComPort::QueueWrite(const uint8_t* bytes, uint32_t length, uint16_t delay_ms) {
  if (length > 0 && !bytes) return false;
  KernelLockGuard lock;
  return QueueWriteLocked(bytes, length, delay_ms);
}

bool ComPort::QueueWriteLocked(const uint8_t* bytes, uint32_t length, uint16_t delay_ms) {
  if (closing_ || queue_.Full()) return false;
  ComPortWriteEntry entry;
  entry.delay_ms = delay_ms;
  entry.rate = baud_;
  entry.length = length;
  if (length > 0) {
    entry.bytes = MakeRefArray<uint8_t>(length);
    if (!entry.bytes) return false;
    std::memcpy(entry.bytes.get(), bytes, length);
  }
  queue_.Push(std::move(entry));
  if (queue_.Count() == 1) {
    wake_ = 1;
    wake_event_.Signal();
  }
  return true;
}

void ComPort::ChangeBaud(uint32_t baud) {
  KernelLockGuard lock;
  if (baud == baud_) return;
  // The zero bytes let what was sent at the old rate run out before the
  // device is reprogrammed, which happens when the last one is sent.
  QueueWriteLocked(kZeros, kRateFlushBytes, 0);
  baud_ = baud;
  QueueWriteLocked(kZeros, 1, kRateChangeDelayMs);
}

void ComPort::Tick() {
  KernelLockGuard lock;
  if (countdown_ == kNoCountdown) return;
  if (countdown_ <= 0) {
    wake_ = 1;
    wake_event_.Signal();
  } else {
    countdown_ -= kTickMs;
  }
}

void ComPort::Close() {
  {
    KernelLockGuard lock;
    if (!close_requested_) {
      close_requested_ = 1;
      closing_ = 1;
      wake_event_.Signal();
    }
  }
  OsWaitScope wait;
  exited_.wait();
}

bool ComPort::Closing() const {
  KernelLockGuard lock;
  return closing_ != 0;
}

void ComPort::ThreadMain(RefPtr<ComPort> port) {
  port->configure_.wait();
  port->Run();
  port->Finish();
}

void ComPort::Run() {
  std::string path = manager_.DevicePath(static_cast<int16_t>(index_));
  if (path.empty()) {
    DbgPrintf("ComPort %u: no device set for COM%u in [SERIAL PORTS]", static_cast<unsigned>(index_),
              static_cast<unsigned>(index_ + 1));
    configured_.count_down();
    return;
  }
  device_ = manager_.MakeDevice(index_);
  if (!device_ || !device_->Open(path)) {
    device_.reset();
    configured_.count_down();
    return;
  }
  uint32_t baud;
  {
    KernelLockGuard lock;
    baud = baud_;
  }
  SetLineRate(baud);
  {
    KernelLockGuard lock;
    if (!close_requested_) closing_ = 0;
  }
  configured_.count_down();
  Serve();
  device_.reset();
}

void ComPort::Serve() {
  for (;;) {
    {
      KernelLockGuard lock;
      if (close_requested_) return;
    }
    bool want_write = sending_ && sent_ < in_flight_.length;
    // A written entry leaves once the device has sent it; nothing signals
    // that, so look again shortly.
    int32_t timeout_ms = (sending_ && !want_write) ? kDrainPollMs : -1;
    uint32_t seen = device_->Wait(wake_event_, want_write, timeout_ms);
    if (seen & SerialDevice::kReadable) {
      int32_t count = Receive();
      // A hung-up line may still report input that is not there: never go
      // round again on it.
      if (count < 0 || (count == 0 && (seen & SerialDevice::kHungUp))) return EndedWithLine();
    } else if (seen & SerialDevice::kHungUp) {
      return EndedWithLine();
    }
    if (!PumpWrites()) return EndedWithLine();
  }
}

void ComPort::EndedWithLine() {
  {
    KernelLockGuard lock;
    closing_ = 1;
  }
  DbgPrintf("ComPort %u: the line hung up, port closed", static_cast<unsigned>(index_));
}

void ComPort::Finish() {
  // The slot is free before anyone learns that the thread has ended, so that
  // a port closed and at once opened again finds its slot empty.
  Kernel::EnterInterrupt();
  manager_.ReleaseSlot(static_cast<int16_t>(index_), this);
  manager_.Threads().Decrement();
  exited_.count_down();
  Kernel::LeaveInterrupt();
}

int32_t ComPort::Receive() {
  int32_t count = device_->Read(received_, kChunkBytes);
  if (count > 0) {
    Kernel::EnterInterrupt();
    if (callback_) callback_(received_, static_cast<uint32_t>(count), context_);
    Kernel::LeaveInterrupt();
  }
  return count;
}

bool ComPort::PumpWrites() {
  for (;;) {
    ComPortWriteEntry next;
    if (sending_) {
      if (sent_ < in_flight_.length) {
        int32_t taken = device_->Write(in_flight_.bytes.get() + sent_, in_flight_.length - sent_);
        if (taken < 0) return false;
        sent_ += static_cast<uint32_t>(taken);
        if (sent_ < in_flight_.length) return true;
      }
      if (!device_->OutputDrained()) return true;
      sending_ = false;
      in_flight_ = ComPortWriteEntry();
      KernelLockGuard lock;
      queue_.PopFront();
      if (!TakeDueEntryLocked(&next)) return true;
    } else {
      KernelLockGuard lock;
      if (!wake_) return true;
      wake_ = 0;
      if (!TakeDueEntryLocked(&next)) return true;
    }
    StartEntry(next);
  }
}

bool ComPort::TakeDueEntryLocked(ComPortWriteEntry* entry) {
  if (queue_.Empty()) return false;
  const ComPortWriteEntry& front = queue_.Front();
  // A countdown that stepped past 0 (a delay that is no multiple of the
  // tick) is as due as one that hit it.
  if (front.delay_ms == 0 || countdown_ <= 0) {
    countdown_ = kNoCountdown;
    *entry = front;
    return true;
  }
  if (countdown_ == kNoCountdown) countdown_ = front.delay_ms;
  return false;
}

void ComPort::StartEntry(const ComPortWriteEntry& entry) {
  SetLineRate(entry.rate);
  in_flight_ = entry;
  sent_ = 0;
  sending_ = true;
}

void ComPort::SetLineRate(uint32_t rate) {
  if (rate == programmed_rate_) return;
  if (!device_->SetRate(rate)) {
    DbgPrintf("ComPort %u: the device refused %u baud", static_cast<unsigned>(index_), static_cast<unsigned>(rate));
  }
  programmed_rate_ = rate;
  uint8_t zero = 0;
  device_->Write(&zero, 1);
  device_->WaitDrained(kRateSettleMs);
}
