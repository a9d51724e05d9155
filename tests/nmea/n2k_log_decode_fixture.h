#pragma once
// Decodes a candump log the way the unit meets it: the log is replayed
// through the CAN driver on a manual clock, the network layer joins the
// frames, and every PGN with a decoder is decoded for a fresh device at its
// source address, so that each message's values stand alone. Shared by the
// decoder's recorded-log test and the n2k_decodelog tool of the cross-check.

#include <cstdint>
#include <string>
#include <vector>

#include "nmea/data_value.h"

namespace n2k_test {

struct DecodedMessage {
  uint32_t pgn = 0;
  uint8_t source = 0;
  std::vector<DataValue> values;  // in the order the decoder stored them
};

// The decoded messages in the order they completed; empty when the log
// cannot be read.
std::vector<DecodedMessage> DecodeCandumpLog(const std::string& path);

}  // namespace n2k_test
