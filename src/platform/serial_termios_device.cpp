// The serial line of a port on the host: a terminal device driven through
// termios, non-blocking, waited on with poll together with the port's wake
// event.

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "foundation/debug_trace.h"
#include "platform/serial_device.h"
#include "platform/serial_termios2.h"

namespace {

struct StandardRate {
  uint32_t baud;
  speed_t speed;
};

constexpr StandardRate kStandardRates[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

// Rates set through termios2 because termios has no constant for them.
constexpr uint32_t kCustomRates[] = {250000};

const StandardRate* FindStandardRate(uint32_t baud) {
  for (const StandardRate& rate : kStandardRates) {
    if (rate.baud == baud) return &rate;
  }
  return nullptr;
}

bool IsCustomRate(uint32_t baud) {
  return std::find(std::begin(kCustomRates), std::end(kCustomRates), baud) != std::end(kCustomRates);
}

using Clock = std::chrono::steady_clock;

class TermiosSerialDevice : public SerialDevice {
 public:
  explicit TermiosSerialDevice(uint16_t index) : index_(index) {}

  // Drives a terminal opened elsewhere, leaving its line settings alone.
  struct Adopted {};
  TermiosSerialDevice(Adopted, int fd) : index_(0), fd_(fd), adopted_(true) {
    fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
  }

  ~TermiosSerialDevice() override {
    if (fd_ < 0) return;
    if (adopted_) {
      close(fd_);
      return;
    }
    // The exclusive mark outlives our descriptor while others (a
    // pseudo-terminal's master) keep the terminal, and would bar our own
    // next open.
    ioctl(fd_, TIOCNXCL);
    close(fd_);
  }

  bool Open(const std::string& path) override {
    if (adopted_) return fd_ >= 0;
    // No controlling terminal: a hang-up of the line must not signal the
    // whole program.
    fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return Fail(path, std::strerror(errno));
    termios settings;
    // Only a terminal is driven: never write port traffic into a file that a
    // mistaken path names.
    if (tcgetattr(fd_, &settings) != 0) return Fail(path, "not a serial device");
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) return Fail(path, "in use by another program");
    MakeRaw(settings);
    if (tcsetattr(fd_, TCSANOW, &settings) != 0) return Fail(path, std::strerror(errno));
    ioctl(fd_, TIOCEXCL);
    // Pseudo-terminals have no modem lines; nothing to switch off there.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd_, TIOCMBIC, &lines);
    return true;
  }

  bool SetRate(uint32_t rate) override {
    rate_ = rate;
    if (adopted_) return true;
    if (const StandardRate* standard = FindStandardRate(rate)) {
      termios settings;
      if (tcgetattr(fd_, &settings) != 0) return false;
      cfsetispeed(&settings, standard->speed);
      cfsetospeed(&settings, standard->speed);
      return tcsetattr(fd_, TCSANOW, &settings) == 0;
    }
    return IsCustomRate(rate) && SetTermios2Rate(fd_, rate);
  }

  int32_t Read(uint8_t* buffer, uint32_t capacity) override {
    ssize_t n = read(fd_, buffer, capacity);
    if (n > 0) return static_cast<int32_t>(n);
    // With at least one byte asked of a non-blocking raw terminal, 0 is the
    // end of the line, not an empty one.
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return 0;
    return -1;
  }

  int32_t Write(const uint8_t* bytes, uint32_t length) override {
    ssize_t n = write(fd_, bytes, length);
    if (n < 0) return (errno == EAGAIN || errno == EINTR) ? 0 : -1;
    ExtendDrainDeadline(static_cast<uint32_t>(n));
    return static_cast<int32_t>(n);
  }

  bool OutputDrained() override { return OutputQueueEmpty() || Clock::now() >= drain_deadline_; }

  void WaitDrained(uint32_t max_ms) override {
    Clock::time_point until = Clock::now() + std::chrono::milliseconds(max_ms);
    while (!OutputQueueEmpty() && Clock::now() < until) poll(nullptr, 0, 1);
  }

  uint32_t Wait(SerialWakeEvent& wake, bool want_write, int32_t timeout_ms) override {
    pollfd watch[2] = {{fd_, static_cast<short>(POLLIN | (want_write ? POLLOUT : 0)), 0}, {wake.Handle(), POLLIN, 0}};
    if (poll(watch, 2, timeout_ms) <= 0) return 0;
    uint32_t seen = 0;
    if (watch[0].revents & POLLIN) seen |= kReadable;
    if (watch[0].revents & POLLOUT) seen |= kWritable;
    if (watch[0].revents & (POLLHUP | POLLERR | POLLNVAL)) seen |= kHungUp;
    if (watch[1].revents & POLLIN) {
      wake.Drain();
      seen |= kWoken;
    }
    return seen;
  }

 private:
  // Slack on top of the line time of the bytes written before the output
  // counts as gone anyway.
  static constexpr auto kDrainSlack = std::chrono::milliseconds(50);

  static void MakeRaw(termios& settings) {
    cfmakeraw(&settings);
    settings.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    settings.c_iflag |= IGNBRK;
    settings.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS | HUPCL);
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    // Reads never block (non-blocking descriptor); one byte asked keeps an
    // empty line (no data) apart from an ended one (end of file).
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
  }

  bool Fail(const std::string& path, const char* reason) {
    DbgPrintf("ComPort %u: %s: %s", static_cast<unsigned>(index_), path.c_str(), reason);
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    return false;
  }

  bool OutputQueueEmpty() {
    int queued = 0;
    return ioctl(fd_, TIOCOUTQ, &queued) != 0 || queued <= 0;
  }

  // Ten bits a byte (start, 8 data, stop) at the programmed rate.
  void ExtendDrainDeadline(uint32_t bytes) {
    uint64_t micros = static_cast<uint64_t>(bytes) * 10 * 1000000 / std::max<uint32_t>(rate_, 50);
    Clock::time_point now = Clock::now();
    Clock::time_point from = std::max(now, drain_deadline_ - kDrainSlack);
    drain_deadline_ = from + std::chrono::microseconds(micros) + kDrainSlack;
  }

  uint16_t index_;
  int fd_ = -1;
  bool adopted_ = false;
  uint32_t rate_ = 0;
  Clock::time_point drain_deadline_{};
};

}  // namespace

bool IsSupportedSerialRate(uint32_t rate) { return FindStandardRate(rate) != nullptr || IsCustomRate(rate); }

std::unique_ptr<SerialDevice> MakeTermiosSerialDevice(uint16_t index) {
  return std::make_unique<TermiosSerialDevice>(index);
}

std::unique_ptr<SerialDevice> AdoptTermiosDescriptor(int fd) {
  termios settings;
  if (fd < 0 || tcgetattr(fd, &settings) != 0) return nullptr;
  return std::make_unique<TermiosSerialDevice>(TermiosSerialDevice::Adopted{}, fd);
}
