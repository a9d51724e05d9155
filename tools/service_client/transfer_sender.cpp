#include "transfer_sender.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "service_frames.h"

namespace {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

constexpr uint32_t kBaudTable[] = {9600, 19200, 38400, 57600, 115200, 230400};
constexpr uint32_t kUsualRate = 115200;
constexpr auto kSilenceAtEnd = std::chrono::seconds(3);
// Time for the unit to move its own end after a block command: its 17 zero
// bytes at the old rate, then the change 20 to 30 ms after them.
constexpr auto kRateChangeWait = std::chrono::milliseconds(200);
constexpr size_t kPiece = 64;
constexpr auto kWriteLimit = std::chrono::seconds(5);

// Writes at the line's pace (10 bit times a byte) and gives the bytes the
// unit sends meanwhile to `on_byte`.
class PacedLine {
 public:
  PacedLine(SerialDevice& device, SerialWakeEvent& wake, uint32_t rate)
      : device_(device), wake_(wake), rate_(rate), start_(Clock::now()), line_free_(start_) {}

  void SetRate(uint32_t rate) { rate_ = rate; }
  long long MillisSinceStart() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
  }

  // Writes one piece once the line is free; false when the line is gone or
  // takes nothing for too long.
  bool WritePiece(const uint8_t* bytes, size_t length, size_t* written) {
    *written = 0;
    Clock::time_point now = Clock::now();
    if (now < line_free_) return true;
    int32_t n = device_.Write(bytes, static_cast<uint32_t>(std::min(length, kPiece)));
    if (n < 0) return false;
    if (n == 0) {
      if (!stalled_since_) stalled_since_ = now;
      return now - *stalled_since_ <= kWriteLimit;
    }
    stalled_since_.reset();
    *written = static_cast<size_t>(n);
    line_free_ = std::max(line_free_, now) + Micros(10'000'000LL * n / rate_);
    return true;
  }

  // Waits for input, for room, or until the line is free again, at most
  // `limit`; hands what arrived to the scanner. False when the line is gone.
  template <class OnByte>
  bool Pump(bool want_write, Clock::duration limit, OnByte on_byte) {
    Clock::duration until_free = line_free_ - Clock::now();
    if (want_write && until_free > Clock::duration::zero()) limit = std::min(limit, until_free);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(limit).count() + 1;
    bool room = want_write && until_free <= Clock::duration::zero();
    uint32_t seen = device_.Wait(wake_, room, static_cast<int32_t>(std::max<long long>(ms, 1)));
    uint8_t buffer[256];
    for (;;) {
      int32_t n = device_.Read(buffer, sizeof(buffer));
      if (n < 0) return false;
      if (n == 0) break;
      for (int32_t i = 0; i < n; ++i) on_byte(buffer[i]);
    }
    return (seen & SerialDevice::kHungUp) == 0;
  }

  // Sends all of `bytes` at the pace of the line.
  bool SendAll(const std::vector<uint8_t>& bytes) {
    for (size_t at = 0; at < bytes.size();) {
      size_t written = 0;
      if (!WritePiece(bytes.data() + at, bytes.size() - at, &written)) return false;
      at += written;
      if (at < bytes.size() && !Pump(true, std::chrono::milliseconds(50), [](uint8_t) {})) return false;
    }
    return true;
  }

  // Waits until the line has had the time the written bytes need.
  void Drain() {
    device_.WaitDrained(1000);
    std::this_thread::sleep_until(line_free_);
  }

 private:
  SerialDevice& device_;
  SerialWakeEvent& wake_;
  uint32_t rate_;
  Clock::time_point start_;
  Clock::time_point line_free_;
  // Since when the device has taken nothing.
  std::optional<Clock::time_point> stalled_since_;
};

std::vector<uint8_t> BlockOf(const std::vector<uint8_t>& image, uint32_t number) {
  size_t from = size_t{number} * service_frames::kBlockDataBytes;
  size_t length = std::min(service_frames::kBlockDataBytes, image.size() - from);
  return service_frames::Block(static_cast<uint16_t>(number), image.data() + from, length);
}

}  // namespace

uint32_t BlockTransferRate(uint8_t rate_index) { return rate_index < 6 ? kBaudTable[rate_index] : 0; }

int SendImage(SerialDevice& device, SerialWakeEvent& wake, uint32_t rate, uint16_t product,
              const std::vector<uint8_t>& image, FILE* report) {
  PacedLine line(device, wake, rate);
  std::vector<uint8_t> bytes = service_frames::ImageFrame(static_cast<uint32_t>(image.size()), product);
  std::vector<uint8_t> body = service_frames::ImageWithCrc(image);
  bytes.insert(bytes.end(), body.begin(), body.end());
  if (!line.SendAll(bytes)) {
    std::fprintf(stderr, "service_client: the line takes no bytes\n");
    return 1;
  }
  line.Drain();
  std::fprintf(report, "image of %zu bytes sent in %lld ms\n", image.size(), line.MillisSinceStart());
  return 0;
}

int SendBlocks(SerialDevice& device, SerialWakeEvent& wake, uint32_t rate, const BlockSendOptions& options,
               const std::vector<uint8_t>& image, FILE* report) {
  const uint32_t count =
      static_cast<uint32_t>((image.size() + service_frames::kBlockDataBytes - 1) / service_frames::kBlockDataBytes);
  PacedLine line(device, wake, rate);
  if (!line.SendAll(service_frames::BlocksFrame(options.command, options.rate_index, static_cast<uint16_t>(count),
                                                options.product))) {
    std::fprintf(stderr, "service_client: the line takes no bytes\n");
    return 1;
  }
  line.Drain();
  std::this_thread::sleep_for(kRateChangeWait);
  uint32_t table_rate = BlockTransferRate(options.rate_index);
  if (!device.SetRate(table_rate)) {
    std::fprintf(stderr, "service_client: this end cannot run at %u baud\n", static_cast<unsigned>(table_rate));
    return 1;
  }
  line.SetRate(table_rate);
  std::fprintf(report, "rate %u\n", static_cast<unsigned>(table_rate));

  service_frames::BlockRequestScanner scanner;
  uint32_t next = 0;  // the block being sent, count when all are out
  std::vector<uint8_t> block;
  size_t offset = 0;
  bool corrupted = false;
  int sent = 0;
  int asked_again = 0;
  Clock::time_point last_block = Clock::now();
  // A request is answered once the block being written is whole: a torn
  // block would cost the unit a resync.
  std::optional<uint32_t> restart;
  auto on_byte = [&](uint8_t byte) {
    std::optional<uint16_t> asked = scanner.Take(byte);
    if (!asked || *asked >= count) return;
    ++asked_again;
    std::fprintf(report, "block %u asked again at %lld ms\n", static_cast<unsigned>(*asked), line.MillisSinceStart());
    restart = *asked;
  };
  for (;;) {
    if (restart && block.empty()) {
      next = *restart;
      restart.reset();
    }
    if (next < count && block.empty()) {
      block = BlockOf(image, next);
      offset = 0;
      if (next == options.corrupt_block && !corrupted) {
        block[2] ^= 0x01;
        corrupted = true;
      }
    }
    if (!block.empty()) {
      size_t written = 0;
      if (!line.WritePiece(block.data() + offset, block.size() - offset, &written)) {
        std::fprintf(stderr, "service_client: the line takes no bytes\n");
        return 1;
      }
      offset += written;
      if (offset == block.size()) {
        ++sent;
        last_block = Clock::now();
        std::fprintf(report, "block %u sent at %lld ms\n", static_cast<unsigned>(next), line.MillisSinceStart());
        ++next;
        block.clear();
      }
    } else if (Clock::now() - last_block >= kSilenceAtEnd) {
      break;
    }
    bool sending = !block.empty() || next < count || restart;
    Clock::duration limit = sending ? std::chrono::milliseconds(50) : kSilenceAtEnd - (Clock::now() - last_block);
    if (!line.Pump(sending, std::max(limit, Clock::duration::zero()), on_byte)) {
      std::fprintf(stderr, "service_client: the line is gone\n");
      return 1;
    }
  }
  device.SetRate(kUsualRate);
  std::fprintf(report, "rate %u\n", static_cast<unsigned>(kUsualRate));
  std::fprintf(report, "%d blocks sent (%u in the image), %d asked again, in %lld ms\n", sent,
               static_cast<unsigned>(count), asked_again, line.MillisSinceStart());
  return 0;
}
