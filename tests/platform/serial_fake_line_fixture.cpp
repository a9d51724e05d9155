/*
 * Simulates a serial device for two threads, the test's and the port's, which share one set of
 * fields under mutex_. Calls that can give the port work change the state first and then signal an
 * eventfd. Device::Wait, on the port's side, wakes up, works out afresh what is pending and
 * returns it as wake bits. With nothing pending it announces itself through idle_, which is what
 * WaitUntilIdle listens for. Devices and the factory refer back to the line, so the line must
 * outlive them.
 */
#include "serial_fake_line.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "foundation/debug_trace.h"

class FakeSerialLine::Device : public SerialDevice {
 public:
  explicit Device(FakeSerialLine& line) : line_(line) {}
  // Clears wake_ under the mutex, so a later WaitUntilIdle finds a null pointer and does not call
  // into the event of a port that has closed.
  ~Device() override {
    std::lock_guard<std::mutex> lock(line_.mutex_);
    line_.wake_ = nullptr;
    line_.waiting_ = false;
    line_.log_.push_back("close");
  }

  bool Open(const std::string& path) override {
    std::lock_guard<std::mutex> lock(line_.mutex_);
    line_.log_.push_back("open " + path);
    return !line_.fail_open_;
  }

  bool SetRate(uint32_t rate) override {
    std::lock_guard<std::mutex> lock(line_.mutex_);
    line_.log_.push_back("rate " + std::to_string(rate));
    return true;
  }

  int32_t Read(uint8_t* buffer, uint32_t capacity) override {
    std::lock_guard<std::mutex> lock(line_.mutex_);
    // A hang-up wins over bytes still in received_: they are not delivered any more.
    if (line_.hung_up_) return -1;
    uint32_t n = std::min<uint32_t>(capacity, static_cast<uint32_t>(line_.received_.size()));
    std::copy_n(line_.received_.begin(), n, buffer);
    line_.received_.erase(line_.received_.begin(), line_.received_.begin() + n);
    return static_cast<int32_t>(n);
  }

  int32_t Write(const uint8_t* bytes, uint32_t length) override {
    std::lock_guard<std::mutex> lock(line_.mutex_);
    if (line_.hung_up_) return -1;
    // Taking 0 bytes means "try later", unlike -1. A refused write is not logged either, so a held
    // line leaves no trace of attempts.
    if (line_.hold_) return 0;
    uint32_t n = std::min(length, line_.chunk_);
    std::vector<uint8_t> taken(bytes, bytes + n);
    line_.log_.push_back("write " + HexBytes(taken));
    line_.written_.insert(line_.written_.end(), taken.begin(), taken.end());
    return static_cast<int32_t>(n);
  }

  bool OutputDrained() override { return true; }
  void WaitDrained(uint32_t) override {}

  uint32_t Wait(SerialWakeEvent& wake, bool want_write, int32_t) override {
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(line_.mutex_);
        uint32_t seen = line_.PendingLocked(want_write);
        // Drained under the same lock as the state check, so the flags returned belong to one
        // moment. A wake-up alone is enough to return.
        if (wake.Drain()) seen |= kWoken;
        if (seen) {
          line_.waiting_ = false;
          return seen;
        }
        line_.waiting_ = true;
        line_.want_write_ = want_write;
        line_.wake_ = &wake;
        // Announced before the lock is released and before poll starts. That is early enough,
        // because WaitUntilIdle checks the pending state itself and does not rely on the thread
        // being asleep.
        line_.idle_.notify_all();
      }
      // A signal sent between the unlock above and this call is not lost: the eventfd keeps its
      // count and poll returns at once.
      pollfd watch[2] = {{wake.Handle(), POLLIN, 0}, {line_.changed_fd_, POLLIN, 0}};
      poll(watch, 2, -1);
      std::lock_guard<std::mutex> lock(line_.mutex_);
      line_.waiting_ = false;
      uint64_t count;
      // Resets the count to 0, or the next poll would return immediately. The descriptor is
      // non-blocking, so this also returns when only the wake event fired. The loop then looks at
      // the state again, so a change signalled before this read is still seen.
      [[maybe_unused]] ssize_t drained = read(line_.changed_fd_, &count, sizeof(count));
    }
  }

 private:
  FakeSerialLine& line_;
};

FakeSerialLine::FakeSerialLine() : changed_fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
FakeSerialLine::~FakeSerialLine() { close(changed_fd_); }

SerialDeviceFactory FakeSerialLine::Factory() {
  return [this](uint16_t) { return std::make_unique<Device>(*this); };
}

// A hang-up hides the other flags. Held output counts as not writable, so a port with unsent bytes
// on a stuck line is idle.
uint32_t FakeSerialLine::PendingLocked(bool want_write) const {
  if (hung_up_) return SerialDevice::kHungUp;
  uint32_t seen = 0;
  if (!received_.empty()) seen |= SerialDevice::kReadable;
  if (want_write && !hold_) seen |= SerialDevice::kWritable;
  return seen;
}

void FakeSerialLine::Changed() {
  uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(changed_fd_, &one, sizeof(one));
}

void FakeSerialLine::Receive(std::vector<uint8_t> bytes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    received_.insert(received_.end(), bytes.begin(), bytes.end());
  }
  Changed();
}

void FakeSerialLine::HoldOutput(bool hold) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    hold_ = hold;
  }
  Changed();
}

void FakeSerialLine::SetWriteChunk(uint32_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  chunk_ = bytes;
}

void FakeSerialLine::HangUp() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    hung_up_ = true;
  }
  Changed();
}

void FakeSerialLine::FailOpen() {
  std::lock_guard<std::mutex> lock(mutex_);
  fail_open_ = true;
}

std::vector<std::string> FakeSerialLine::Log() {
  std::lock_guard<std::mutex> lock(mutex_);
  return log_;
}

void FakeSerialLine::ClearLog() {
  std::lock_guard<std::mutex> lock(mutex_);
  log_.clear();
}

std::vector<uint8_t> FakeSerialLine::Written() {
  std::lock_guard<std::mutex> lock(mutex_);
  return written_;
}

void FakeSerialLine::ClearWritten() {
  std::lock_guard<std::mutex> lock(mutex_);
  written_.clear();
}

bool FakeSerialLine::WaitUntilIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The port thread announces every wait it starts; a wake-up signalled
  // meanwhile makes it go round and announce the next one.
  return idle_.wait_for(lock, std::chrono::seconds(5), [this] {
    // waiting_ alone is not enough: it stays true after a signal until the port thread gets to
    // run. The other checks catch that gap, for example right after Receive, when received_ is
    // filled but the thread still sleeps.
    return waiting_ && wake_ && !wake_->Pending() && PendingLocked(want_write_) == 0;
  });
}

std::string HexBytes(const std::vector<uint8_t>& bytes) {
  std::string text;
  for (uint8_t byte : bytes) {
    char hex[4];
    std::snprintf(hex, sizeof(hex), "%02x", byte);
    if (!text.empty()) text += ' ';
    text += hex;
  }
  return text;
}

bool TraceContains(const std::string& text) {
  // Walks from the oldest line up to, not including, Head, and wraps at kLines. Equal ends mean an
  // empty ring.
  for (uint32_t i = DebugTrace::Tail(); i != DebugTrace::Head(); i = (i + 1) % DebugTrace::kLines) {
    if (std::string(DebugTrace::Line(static_cast<int>(i))).find(text) != std::string::npos) return true;
  }
  return false;
}
