#pragma once
// The service computer's side of a software transfer: an image in one piece
// (command 2) or in numbered 1024-byte blocks (command 9 or 10), written at
// the pace of the line rate, since a pseudo-terminal has no rate of its own
// and an unpaced stream would overrun the unit's receive buffer.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/serial_device.h"
#include "platform/serial_wake_event.h"

struct BlockSendOptions {
  uint8_t command = 9;
  uint8_t rate_index = 4;  // into the unit's table: 9600 .. 230400 baud
  uint16_t product = 0;
  // Block whose first sending has one data byte flipped (tests); none when
  // at or past the block count.
  uint32_t corrupt_block = UINT32_MAX;
};

// The rate of a block transfer's table index (0..5).
uint32_t BlockTransferRate(uint8_t rate_index);

// Sends command 2, then the image and its CRC-16, at `rate`. Reports what
// it sent on `report`. 0, or 1 when the line takes no bytes.
int SendImage(SerialDevice& device, SerialWakeEvent& wake, uint32_t rate, uint16_t product,
              const std::vector<uint8_t>& image, FILE* report);

// Sends the block command at `rate`, moves this end to the table rate, and
// sends the blocks (the last padded with 0xFF). Each block request the unit
// sends restarts the sending from the block it asks for. Ends 3 s after the
// last block with no request, back at 115200, and reports every block sent
// and asked again with its time. 0, or 1 when the line fails.
int SendBlocks(SerialDevice& device, SerialWakeEvent& wake, uint32_t rate, const BlockSendOptions& options,
               const std::vector<uint8_t>& image, FILE* report);
