/*
 * Builds the bytes to write to the line, from command frames and transfer blocks to serial-number
 * sentences, and picks two kinds of reply out of a received stream. The binary builders keep no
 * state; their fields go out high byte first with a checksum at the end. The two scanners take one
 * byte per call and keep what they have gathered between calls, so each stream needs its own
 * scanner object, fed in order of arrival.
 */
#include "service_frames.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "build_settings.h"
#include "foundation/checksums.h"

namespace service_frames {

namespace {

constexpr char kSentenceName[] = "$PQZTSNUM";
constexpr size_t kLongestLine = 64;

void PutBigEndian(Bytes& out, uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Bytes CommandFrame(uint8_t command, uint32_t parameter, uint16_t word) {
  Bytes frame = {0xAA, 0x55, command};
  PutBigEndian(frame, parameter & 0xFFFFFF, 3);
  PutBigEndian(frame, word, 2);
  frame.push_back(Crc8(frame.data(), 8));
  return frame;
}

Bytes BaudChangeFrame() { return CommandFrame(5, 3, 0); }

Bytes BaudPacket(uint32_t rate) {
  Bytes packet;
  PutBigEndian(packet, rate & 0xFFFFFF, 3);
  // The CRC is worked out before the call appends anything, so growth of the vector cannot leave
  // it reading a stale pointer.
  PutBigEndian(packet, Crc16(packet.data(), 3), 2);
  return packet;
}

Bytes LoopbackFrame(uint16_t pattern) { return CommandFrame(4, 0, pattern); }

uint16_t UnitProductCode() { return 0x0200 | build_settings::kProductByte; }

Bytes ImageFrame(uint32_t length, uint16_t product) { return CommandFrame(2, length, product); }

Bytes ImageWithCrc(const Bytes& image) {
  Bytes bytes = image;
  PutBigEndian(bytes, Crc16(image.data(), static_cast<int32_t>(image.size())), 2);
  return bytes;
}

Bytes BlocksFrame(uint8_t command, uint8_t rate_index, uint16_t blocks, uint16_t product) {
  // Index 4 with 10 blocks gives the parameter 0x04000A.
  return CommandFrame(command, uint32_t{rate_index} << 16 | blocks, product);
}

Bytes Block(uint16_t number, const uint8_t* data, size_t length) {
  Bytes block;
  PutBigEndian(block, number, 2);
  length = std::min(length, kBlockDataBytes);
  block.insert(block.end(), data, data + length);
  // 100 bytes of data make 102 with the number, so 924 bytes of 0xFF follow; blocks thus all have
  // one size, and the CRC covers the padding too.
  block.resize(2 + kBlockDataBytes, 0xFF);
  PutBigEndian(block, Crc16(block.data(), static_cast<int32_t>(block.size())), 2);
  return block;
}

std::optional<uint16_t> BlockRequestScanner::Take(uint8_t byte) {
  // A window still full here failed its checks, so only its oldest byte goes and a request can
  // begin at any offset, even inside a false start.
  if (filled_ == kRequestBytes) {
    std::memmove(window_, window_ + 1, kRequestBytes - 1);
    --filled_;
  }
  window_[filled_++] = byte;
  if (filled_ < kRequestBytes) return std::nullopt;
  static constexpr uint8_t kHead[] = {0xAA, 0x55};
  static constexpr uint8_t kParameter[] = {0x00, 0x00, 0x02, 0x00, 0x00};
  bool command = window_[2] == 9 || window_[2] == 10;
  if (std::memcmp(window_, kHead, 2) != 0 || !command || std::memcmp(window_ + 3, kParameter, 5) != 0 ||
      Crc8(window_, 8) != window_[8]) {
    return std::nullopt;
  }
  uint16_t number = static_cast<uint16_t>(window_[9] << 8 | window_[10]);
  if (Crc16(window_ + 9, 2) != (window_[11] << 8 | window_[12])) return std::nullopt;
  filled_ = 0;
  return number;
}

std::string SerialNumberRequest() { return std::string(kSentenceName) + ",12\r"; }

std::string SerialNumberSetRequest(uint64_t number) {
  return std::string(kSentenceName) + ",13," + std::to_string(number) + "\r";
}

std::optional<uint64_t> ReplyScanner::Take(uint8_t byte) {
  if (byte == '$') {
    line_.assign(1, '$');
    return std::nullopt;
  }
  if (line_.empty()) return std::nullopt;
  if (byte == '\n') {
    std::optional<uint64_t> number = EndLine();
    line_.clear();
    return number;
  }
  line_.push_back(static_cast<char>(byte));
  // The longest valid reply is 34 characters up to its CR: 10 of prefix, 20 digits and 4 of
  // ending. Past the limit the line is dropped and bytes are ignored until the next '$'.
  if (line_.size() > kLongestLine) line_.clear();
  return std::nullopt;
}

// line_ holds "$PQZTSNUM,<digits>*hh\r".
std::optional<uint64_t> ReplyScanner::EndLine() {
  std::string prefix = std::string(kSentenceName) + ",";
  size_t star = line_.find('*');
  if (line_.compare(0, prefix.size(), prefix) != 0 || star == std::string::npos || line_.size() != star + 4 ||
      line_.back() != '\r') {
    return std::nullopt;
  }
  int high = HexValue(line_[star + 1]);
  int low = HexValue(line_[star + 2]);
  uint8_t sum = 0;
  for (size_t i = 1; i < star; ++i) sum ^= static_cast<uint8_t>(line_[i]);
  // Lower-case hex digits give -1 and so count as a bad checksum; a line of the wrong shape has
  // already left uncounted.
  if (high < 0 || low < 0 || sum != (high << 4 | low)) {
    ++bad_checksums_;
    return std::nullopt;
  }
  uint64_t value = 0;
  size_t at = prefix.size();
  if (at == star) return std::nullopt;
  for (; at < star; ++at) {
    char c = line_[at];
    if (c < '0' || c > '9') return std::nullopt;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, since unsigned overflow would wrap silently: after
    // 1844674407370955161 a digit 5 still fits, a 6 is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace service_frames
