#pragma once
// One classic CAN frame as the CAN driver takes and gives it.

#include <cstdint>

struct CanFrame {
  uint8_t flags = 0;       // kCanFlag* bits; frames handed out by `CanRead` carry 0
  uint32_t identifier = 0; // 29 bits used (11 for a standard frame)
  uint8_t length = 0;      // data length 0..8 (a device may report more; the driver clamps it)
  uint8_t data[8] = {};
  uint16_t time_stamp = 0; // low 16 bits of the millisecond clock when the frame was read
};

// Frame flags, as the CAN interface reports them.
constexpr uint8_t kCanFlagRemote = 0x01;
constexpr uint8_t kCanFlagStandard = 0x02;
constexpr uint8_t kCanFlagExtended = 0x04;
constexpr uint8_t kCanFlagError = 0x20;

constexpr uint8_t kCanMaxDataLength = 8;
constexpr uint32_t kCanExtendedIdMask = 0x1FFFFFFF;
constexpr uint32_t kCanStandardIdMask = 0x7FF;
