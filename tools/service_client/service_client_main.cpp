// service_client: the service computer's side of the unit's service port.
//
//   service_client [--rate BAUD] DEVICE COMMAND...
//   service_client --fd N COMMAND...
//
// Commands:
//   serial           prints the unit's serial number
//   serial NUMBER    sets it and prints the unit's echo
//   baud RATE        moves the unit's port, then this end of the line, to RATE
//   image FILE       sends FILE as a software image in one piece (command 2)
//   blocks FILE      sends FILE in numbered 1024-byte blocks (command 9 or 10)
//                    at the rate of --rate-index, answers the unit's block
//                    requests, and ends 3 s after the last block with none
//
// Transfer options (anywhere on the line):
//   --product HHHH      the product code to announce (default: this unit's)
//   --rate-index 0..5   blocks: 9600, 19200, 38400, 57600, 115200 or 230400
//                       baud (default 4)
//   --command 9|10      blocks: the command (default 9)
//   --corrupt K         blocks: flips a data byte of block K's first sending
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
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/serial_device.h"
#include "platform/serial_wake_event.h"
#include "service_frames.h"
#include "transfer_sender.h"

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
               "commands: serial | serial NUMBER | baud RATE | image FILE | blocks FILE\n"
               "transfer options: --product HHHH, --rate-index 0..5, --command 9|10, --corrupt K\n",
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

std::optional<uint16_t> ParseHexWord(const std::string& text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  uint16_t value = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return std::nullopt;
    value = static_cast<uint16_t>(value << 4 | digit);
  }
  return value;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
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
  SerialWakeEvent& Wake() { return wake_; }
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
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // a watching script sees each report line as it comes
  std::vector<std::string> args(argv + 1, argv + argc);
  std::map<std::string, std::string> options;
  std::vector<std::string> words;
  for (size_t at = 0; at < args.size(); ++at) {
    if (args[at].rfind("--", 0) != 0) {
      words.push_back(args[at]);
      continue;
    }
    if (at + 1 >= args.size()) return Usage("an option without its value");
    options[args[at]] = args[at + 1];
    ++at;
  }

  std::optional<int> fd;
  uint32_t rate = 115200;
  std::string path;
  BlockSendOptions blocks_options;
  blocks_options.product = service_frames::UnitProductCode();
  std::optional<uint64_t> corrupt;
  for (const auto& [name, text] : options) {
    std::optional<uint64_t> value = ParseNumber(text);
    std::optional<uint16_t> word = ParseHexWord(text);
    if (name == "--fd" && value && *value <= 65535) {
      fd = static_cast<int>(*value);
    } else if (name == "--rate" && value && IsSupportedSerialRate(static_cast<uint32_t>(*value)) &&
               *value <= kLargestRate) {
      rate = static_cast<uint32_t>(*value);
    } else if (name == "--rate-index" && value && BlockTransferRate(static_cast<uint8_t>(*value)) != 0 && *value < 6) {
      blocks_options.rate_index = static_cast<uint8_t>(*value);
    } else if (name == "--command" && value && (*value == 9 || *value == 10)) {
      blocks_options.command = static_cast<uint8_t>(*value);
    } else if (name == "--product" && word) {
      blocks_options.product = *word;
    } else if (name == "--corrupt" && value) {
      corrupt = value;
    } else {
      return Usage(("bad option " + name + " " + text).c_str());
    }
  }
  size_t at = 0;
  if (!fd) {
    if (at >= words.size()) return Usage("no device");
    path = words[at++];
  }
  std::vector<std::string> command(words.begin() + static_cast<std::ptrdiff_t>(at), words.end());
  std::optional<uint64_t> number;
  if (command.size() == 2) number = ParseNumber(command[1]);
  bool serial = !command.empty() && command[0] == "serial" && (command.size() == 1 || number);
  bool baud = command.size() == 2 && command[0] == "baud" && number && *number <= kLargestRate &&
              IsSupportedSerialRate(static_cast<uint32_t>(*number));
  bool image = command.size() == 2 && command[0] == "image";
  bool blocks = command.size() == 2 && command[0] == "blocks";
  if (!serial && !baud && !image && !blocks) return Usage("no such command, or a bad number");
  bool block_options = options.count("--rate-index") || options.count("--command") || corrupt;
  if (block_options && !blocks) return Usage("--rate-index, --command and --corrupt go with blocks");
  if (options.count("--product") && !image && !blocks) return Usage("--product goes with image and blocks");

  std::vector<uint8_t> file;
  if (image || blocks) {
    std::optional<std::vector<uint8_t>> read = ReadFile(command[1]);
    if (!read) return Usage(("cannot read " + command[1]).c_str());
    file = std::move(*read);
    // The image length travels in 24 bits, the block count in 16.
    if (image && file.size() > kLargestRate) return Usage("an image holds at most 16777215 bytes");
    size_t block_count = (file.size() + service_frames::kBlockDataBytes - 1) / service_frames::kBlockDataBytes;
    if (blocks && (block_count == 0 || block_count > 0xFFFF)) return Usage("blocks takes 1 to 65535 blocks of data");
    if (corrupt && *corrupt < block_count) blocks_options.corrupt_block = static_cast<uint32_t>(*corrupt);
  }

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
  if (image) return SendImage(line.Device(), line.Wake(), rate, blocks_options.product, file, stdout);
  if (blocks) return SendBlocks(line.Device(), line.Wake(), rate, blocks_options, file, stdout);
  if (command.size() == 1) return AskSerialNumber(line, service_frames::SerialNumberRequest(), std::nullopt);
  return AskSerialNumber(line, service_frames::SerialNumberSetRequest(*number), number);
}
