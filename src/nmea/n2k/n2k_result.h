#pragma once
// Results of the NMEA 2000 layer (i16). CAN driver results are passed
// through unchanged.

#include <cstdint>

constexpr int16_t kN2kOk = 0;
constexpr int16_t N2kErrNotReady = -8;
constexpr int16_t N2kErrNotInitialised = -64;
constexpr int16_t N2kErrNoMessage = -65;   // no free message record
constexpr int16_t N2kErrBadArgument = -66;
constexpr int16_t N2kErrNoHandle = -67;    // no free handle
constexpr int16_t N2kErrBadHandle = -68;
constexpr int16_t N2kErrQueueEmpty = -70;
constexpr int16_t N2kErrNoAddress = -254;  // the node holds address 254
constexpr int16_t N2kErrClaimPending = -255;

// Status words of transport transfers, owned by the caller.
constexpr int16_t N2kTransferPending = -250;
constexpr int16_t N2kTransferFailed = -253;
