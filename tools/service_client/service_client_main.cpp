// service_client: the service computer's side of the unit's service port.
//
//   service_client [--rate BAUD] DEVICE COMMAND...
//   service_client --fd N COMMAND...
//
// Commands:
//   serial           prints the unit's serial number
//   serial NUMBER    sets it and prints the unit's echo
//   baud RATE        moves the unit's port, then this end of the line, to RATE
//
// DEVICE is the PC's end of the serial line (opened at --rate, default
// 115200). --fd takes an inherited terminal descriptor instead (a script's
// pseudo-terminal) and leaves its line settings alone: both ends of a
// pseudo-terminal share them.
//
// Exit code: 0 on success, 1 when the unit does not answer or answers
// wrongly, 2 for bad arguments or a line that cannot be opened.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/serial_device.h"
#include "platform/serial_wake_event.h"
#include "service_frames.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTries = 3;
constexpr auto kReplyWait = std::chrono::seconds(1);
constexpr auto kSendLimit = std::chrono::seconds(2);
// A rate travels in 24 bits.
constexpr uint32_t kLargestRate = 0xFFFFFF;

int Usage(const char* why) {
  std::fprintf(stderr,
               "service_client: %s\n"
               "usage: service_client [--rate BAUD] DEVICE COMMAND...\n"
               "       service_client --fd N COMMAND...\n"
               "commands: serial | serial NUMBER | baud RATE\n",
               why);
  return 2;
}

std::optional<uint64_t> ParseNumber(const std::string& text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

class Line {
 public:
  explicit Line(std::unique_ptr<SerialDevice> device) : device_(std::move(device)) {}

  bool Send(const std::vector<uint8_t>& bytes) {
    size_t sent = 0;
    Clock::time_point until = Clock::now() + kSendLimit;
    while (sent < bytes.size()) {
      int32_t n = device_->Write(bytes.data() + sent, static_cast<uint32_t>(bytes.size() - sent));
      if (n < 0 || Clock::now() > until) return false;
      sent += static_cast<size_t>(n);
      if (sent < bytes.size()) device_->Wait(wake_, true, 50);
    }
    return true;
  }

  bool Send(const std::string& text) { return Send(std::vector<uint8_t>(text.begin(), text.end())); }

  // The first serial-number reply within `limit`, skipping everything else.
  std::optional<uint64_t> AwaitReply(Clock::duration limit) {
    Clock::time_point until = Clock::now() + limit;
    for (Clock::time_point now = Clock::now(); now < until; now = Clock::now()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
      uint32_t seen = device_->Wait(wake_, false, static_cast<int32_t>(left) + 1);
      uint8_t buffer[256];
      int32_t n = device_->Read(buffer, sizeof(buffer));
      if (n < 0 || (seen & SerialDevice::kHungUp && n == 0)) return std::nullopt;
      for (int32_t i = 0; i < n; ++i) {
        if (std::optional<uint64_t> number = scanner_.Take(buffer[i])) return number;
      }
    }
    return std::nullopt;
  }

  SerialDevice& Device() { return *device_; }
  int BadChecksums() const { return scanner_.BadChecksums(); }

 private:
  std::unique_ptr<SerialDevice> device_;
  SerialWakeEvent wake_;
  service_frames::ReplyScanner scanner_;
};

// Asks up to three times, a second apart; the reply must be `expected` when
// one is given.
int AskSerialNumber(Line& line, const std::string& request, std::optional<uint64_t> expected) {
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (!line.Send(request)) {
      std::fprintf(stderr, "service_client: the line takes no bytes\n");
      return 1;
    }
    std::optional<uint64_t> number = line.AwaitReply(kReplyWait);
    if (!number) continue;
    std::printf("%llu\n", static_cast<unsigned long long>(*number));
    if (expected && *number != *expected) {
      std::fprintf(stderr, "service_client: the unit echoed %llu, not %llu\n", static_cast<unsigned long long>(*number),
                   static_cast<unsigned long long>(*expected));
      return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "service_client: no answer from the unit after %d tries%s\n", kTries,
               line.BadChecksums() > 0 ? " (replies with a bad checksum were dropped)" : "");
  return 1;
}

int ChangeRate(Line& line, uint32_t rate) {
  std::vector<uint8_t> bytes = service_frames::BaudChangeFrame();
  std::vector<uint8_t> packet = service_frames::BaudPacket(rate);
  bytes.insert(bytes.end(), packet.begin(), packet.end());
  if (!line.Send(bytes)) {
    std::fprintf(stderr, "service_client: the line takes no bytes\n");
    return 1;
  }
  line.Device().WaitDrained(1000);
  if (!line.Device().SetRate(rate)) {
    std::fprintf(stderr, "service_client: this end cannot run at %u baud\n", static_cast<unsigned>(rate));
    return 1;
  }
  std::printf("rate %u\n", static_cast<unsigned>(rate));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<int> fd;
  uint32_t rate = 115200;
  std::string path;
  size_t at = 0;
  for (; at < args.size() && args[at].rfind("--", 0) == 0; ++at) {
    if (at + 1 >= args.size()) return Usage("an option without its value");
    std::optional<uint64_t> value = ParseNumber(args[at + 1]);
    if (args[at] == "--fd" && value && *value <= 65535) {
      fd = static_cast<int>(*value);
    } else if (args[at] == "--rate" && value && IsSupportedSerialRate(static_cast<uint32_t>(*value)) &&
               *value <= kLargestRate) {
      rate = static_cast<uint32_t>(*value);
    } else {
      return Usage(("bad option " + args[at] + " " + args[at + 1]).c_str());
    }
    ++at;
  }
  if (!fd) {
    if (at >= args.size()) return Usage("no device");
    path = args[at++];
  }
  std::vector<std::string> command(args.begin() + static_cast<std::ptrdiff_t>(at), args.end());
  std::optional<uint64_t> number;
  if (command.size() == 2) number = ParseNumber(command[1]);
  bool serial = !command.empty() && command[0] == "serial" && (command.size() == 1 || number);
  bool baud = command.size() == 2 && command[0] == "baud" && number && *number <= kLargestRate &&
              IsSupportedSerialRate(static_cast<uint32_t>(*number));
  if (!serial && !baud) return Usage("no such command, or a bad number");

  std::unique_ptr<SerialDevice> device;
  if (fd) {
    device = AdoptTermiosDescriptor(*fd);
    if (!device) return Usage(("descriptor " + std::to_string(*fd) + " is no terminal").c_str());
  } else {
    device = MakeTermiosSerialDevice(1);
    if (!device->Open(path) || !device->SetRate(rate)) {
      std::fprintf(stderr, "service_client: cannot open %s at %u baud\n", path.c_str(), static_cast<unsigned>(rate));
      return 2;
    }
  }
  Line line(std::move(device));
  if (baud) return ChangeRate(line, static_cast<uint32_t>(*number));
  if (command.size() == 1) return AskSerialNumber(line, service_frames::SerialNumberRequest(), std::nullopt);
  return AskSerialNumber(line, service_frames::SerialNumberSetRequest(*number), number);
}
