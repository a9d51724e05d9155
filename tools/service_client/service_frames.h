#pragma once
// What a service computer sends the unit's service port, and the reading of
// its replies: command frames, the baud-change packet, the serial-number
// sentences. Shared by service_client, the protocol's tests and its fuzz
// target.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace service_frames {

using Bytes = std::vector<uint8_t>;

// 0xAA 0x55, the command, the 24-bit parameter and the 16-bit word (most
// significant byte first), then the CRC-8 of those 8 bytes.
Bytes CommandFrame(uint8_t command, uint32_t parameter, uint16_t word);
// Command 5 with parameter 3: the baud-change packet follows.
Bytes BaudChangeFrame();
// The new rate in 24 bits, then the CRC-16 of those 3 bytes.
Bytes BaudPacket(uint32_t rate);
// Command 4 with parameter 0 and the two-byte loopback pattern.
Bytes LoopbackFrame(uint16_t pattern);

// The product code the unit takes in commands 2, 9 and 10: 2, then the
// build's product byte.
uint16_t UnitProductCode();
// Command 2: an image of `length` bytes and its CRC-16 follow.
Bytes ImageFrame(uint32_t length, uint16_t product);
// The image, then its CRC-16.
Bytes ImageWithCrc(const Bytes& image);
// Command 9 or 10: `blocks` blocks follow at the rate of table index
// `rate_index` (0..5: 9600 to 230400 baud).
Bytes BlocksFrame(uint8_t command, uint8_t rate_index, uint16_t blocks, uint16_t product);
constexpr size_t kBlockDataBytes = 1024;
constexpr size_t kBlockBytes = kBlockDataBytes + 4;
// Block `number`: the number, the `length` (at most 1024) bytes at `data`
// padded with 0xFF, then the CRC-16 of the 1026 bytes before it.
Bytes Block(uint16_t number, const uint8_t* data, size_t length);

// "$PQZTSNUM,12" CR.
std::string SerialNumberRequest();
// "$PQZTSNUM,13,<number>" CR.
std::string SerialNumberSetRequest(uint64_t number);

// Finds serial-number replies ("$PQZTSNUM,<decimal>*hh" CR LF) in what the
// unit sends, skipping every byte that belongs to none: zero bytes around a
// rate change, key echoes, trace lines.
class ReplyScanner {
 public:
  // Takes one received byte; a complete reply with a matching checksum and
  // a number that fits 64 bits gives that number.
  std::optional<uint64_t> Take(uint8_t byte);
  // Replies found whose checksum did not match.
  int BadChecksums() const { return bad_checksums_; }

 private:
  std::optional<uint64_t> EndLine();

  std::string line_;
  int bad_checksums_ = 0;
};

// Finds the unit's block requests (0xAA 0x55, the transfer's command,
// parameter 2, two zero bytes, the CRC-8; the block number and its CRC-16)
// in what it sends, skipping every other byte.
class BlockRequestScanner {
 public:
  static constexpr size_t kRequestBytes = 13;
  // Takes one received byte; a whole request with good checksums gives the
  // block number it asks for.
  std::optional<uint16_t> Take(uint8_t byte);

 private:
  uint8_t window_[kRequestBytes] = {};
  size_t filled_ = 0;
};

}  // namespace service_frames
