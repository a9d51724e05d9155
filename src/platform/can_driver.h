#pragma once
// The one-channel CAN driver: integer results, a receive ring of 256 frames
// that the tick thread fills every 10 ms (`CanReceivePoll`), and the
// operations table behind it (can_hardware_ops.h). The bus runs at 250 kbit/s
// with 29-bit identifiers.
//
// Start sequence: `CanInit`; `CanOpen` (1, 16, &h); `CanSetOutputControl`
// (h, 4); `CanSetAcceptance` (h, 0, 6) and (h, 0, 5); `CanSetBusParams`
// (h, -3, 0, 0, 0, 0, 0). Later calls take the handle as the channel.

#include <cstdint>

#include "platform/can_frame.h"

// Results of the driver (operations' own statuses are passed up unchanged).
constexpr int16_t kCanOk = 0;
constexpr int16_t kCanErrArgument = -1;      // frame flags, mode, kind, bit rate
constexpr int16_t kCanErrRingEmpty = -2;
constexpr int16_t kCanErrAlreadyOpen = -3;
// Ours, from the device layer under the driver (the unit's controller had none):
constexpr int16_t kCanErrNoDevice = -5;       // the backend cannot reach its device
constexpr int16_t kCanErrNotInitialised = -8;
constexpr int16_t kCanErrChannel = -10;      // bad, closed or not-ready channel
constexpr int16_t kCanErrNoHandle = -12;     // silent mode without a driver handle
// Ours, like kCanErrNoDevice:
constexpr int16_t kCanErrTransmit = -13;      // the device refused or could not queue the frame

// `CanOpen` modes.
constexpr uint8_t kCanModeStandard = 0;
constexpr uint8_t kCanModeExtended = 16;
// `CanSetOutputControl` modes.
constexpr int8_t kCanOutputSilent = 1;
constexpr int8_t kCanOutputNormal = 4;
// `CanSetAcceptance` kinds (code or mask, standard or extended identifiers).
constexpr uint8_t kCanAcceptStandardCode = 3;
constexpr uint8_t kCanAcceptStandardMask = 4;
constexpr uint8_t kCanAcceptExtendedCode = 5;
constexpr uint8_t kCanAcceptExtendedMask = 6;
// The interface's bit-rate code for 250 kbit/s.
constexpr int32_t kCanBitRate250k = -3;

constexpr int kCanRingSize = 256;  // holds at most 255 frames

// Sets the driver up once (writes blocked until output control says normal)
// and puts `CanReceivePoll` on the tick; a second call does nothing.
void CanInit();
// Opens channel 1 (the only one); *handle gets the channel handle (0).
int16_t CanOpen(uint8_t channel, uint8_t mode, uint8_t* handle);
int16_t CanClose(uint8_t channel);
int16_t CanSetOutputControl(uint8_t channel, int8_t mode);
int16_t CanSetAcceptance(uint8_t channel, uint32_t value, uint8_t kind);
// Only 250 kbit/s (-3) is accepted among the interface's codes; an explicit
// rate must come with sane timing values, but the bus always runs 250 kbit/s.
int16_t CanSetBusParams(uint8_t channel, int32_t bitrate, uint8_t tseg1, uint8_t tseg2, uint8_t sjw, uint8_t samples,
                        uint8_t sync_mode);
// Sends one frame at once. A frame of length 0 is accepted but not sent.
int32_t CanWrite(uint8_t channel, const CanFrame* frame);
// Pops the oldest received frame; kCanErrRingEmpty when none waits.
int32_t CanRead(uint8_t channel, CanFrame* out);

// Moves waiting frames from the interface into the ring; when the ring is
// full, new frames are read and dropped. Runs on the tick thread every 10 ms
// inside the interrupt bracket. Remote, error and 11-bit frames are dropped
// and a length above 8 is clamped.
void CanReceivePoll();

// While 0, the NMEA 2000 work of the tick is skipped (1 at start).
uint8_t IsCanEnabled();
void SetCanEnabled(uint8_t enabled);
