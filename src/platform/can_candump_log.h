#pragma once
// Lines of the Linux CAN tools' log format (candump -L, canplayer):
//   (1436509052.249713) can0 18EEFF05#0102030405060708
// An identifier of 8 hex digits is extended (bit 29 marks an error frame), one
// of 3 digits standard; "R" after "#" marks a remote request.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/can_frame.h"

enum class CandumpParse {
  Ok,
  Empty,        // blank line or comment ('#')
  BadTime,
  BadInterface,
  BadIdentifier,
  BadData,
  FdFrame,      // a CAN FD frame ("##"), which the unit's bus cannot carry
};

struct CandumpRecord {
  uint64_t time_us = 0;
  std::string_view interface;  // points into the parsed line
  CanFrame frame;              // flags as on the bus; length as written (up to 64 bytes, data keeps 8)
};

// Parses one line (without or with its line end).
CandumpParse ParseCandumpLine(std::string_view line, CandumpRecord& out);

// One line with its line end. Remote frames are written with "R", error
// frames with bit 29 set in the identifier.
std::string FormatCandumpLine(uint64_t time_us, std::string_view interface, const CanFrame& frame);
