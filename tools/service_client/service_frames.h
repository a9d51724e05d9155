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

}  // namespace service_frames
