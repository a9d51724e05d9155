#pragma once
// The NMEA 2000 network layer: CAN frames to messages and back for the one
// bus the unit is on. Single frames and fast packets both ways, transport
// frames to the transport protocol, address-claim traffic to the claim
// machine, and one queue of completed received messages. Driven by the
// protocol step (from `N2kService`), the 10 ms timer step (from the tick)
// and the senders. Every entry takes the `KernelLock` around the pools and
// lists, so tasks and the tick may call in at any time.

#include <cstdint>

#include "nmea/n2k/n2k_message.h"
#include "nmea/n2k/n2k_result.h"

// PGNs the layer itself knows.
constexpr uint32_t kPgnIsoAcknowledgement = 59392;
constexpr uint32_t kPgnIsoRequest = 59904;
constexpr uint32_t kPgnTransportData = 60160;
constexpr uint32_t kPgnTransportControl = 60416;
constexpr uint32_t kPgnAddressClaim = 60928;
constexpr uint32_t kPgnCommandedAddress = 65240;
constexpr uint32_t kPgnGroupFunction = 126208;

constexpr uint8_t kN2kGlobalAddress = 255;
constexpr uint8_t kN2kNullAddress = 254;   // held when no address could be claimed
constexpr uint8_t kN2kMaxAddress = 251;

// Own address results of `N2kOwnAddress` besides 0..254.
constexpr int16_t kN2kAddressNotOpen = -2;
constexpr int16_t kN2kAddressPending = -1;

// True for a PDU1 (addressed) PGN: PDU format below 240 in data page 0 or 1.
bool N2kIsPdu1(uint32_t pgn);

// Once; a second call does nothing. Also sets the CAN driver up.
void N2kNetworkInit();

// Closes handle 0 and its CAN channel and forgets every message, transfer
// and queue, as before `N2kNetworkInit`. The unit never closes its node: this
// is for programs that run the layer again and again in one process (tests).
// Status words of transfers still running are not written again.
void N2kNetworkReset();

// Opens handle 0 on a CAN channel and starts the address claim from
// `preferred_address` with the 8-byte NAME (least significant byte first).
int16_t N2kOpen(uint8_t channel, uint8_t preferred_address, const uint8_t name[8], uint8_t* handle_out);

int16_t N2kAllocMessage(uint8_t handle, uint8_t kind, N2kMessage** out);
// Back to its pool; clears the caller's pointer.
int16_t N2kReleaseMessage(uint8_t handle, N2kMessage** inout);

// The own address 0..254 (254: none could be claimed), kN2kAddressPending
// while the claim runs, kN2kAddressNotOpen when the handle is not open.
int16_t N2kOwnAddress(uint8_t handle);

// Sends a single-frame message at once; the message is released in every
// case. The CAN result, or -255 / -254 when the node may not send.
int16_t N2kSendSingleFrame(uint8_t handle, N2kMessage** inout);
// Queues a fast packet with the sender's own sequence counter (one per PGN),
// which advances modulo 8; the caller's pointer is cleared. Refused messages
// are released.
int16_t N2kSendFastPacket(uint8_t handle, N2kMessage** inout, uint8_t* sequence_counter);

// Pops the oldest received message; the caller releases it.
int16_t N2kNextReceived(uint8_t handle, N2kMessage** out);
uint8_t N2kGetMessageKind(const N2kMessage* message);

// One pass of the protocol machine: receive, claim, send, time-outs.
void N2kProtocolStep(uint8_t handle);
// Counts every timer of the layer down by one 10 ms tick.
void N2kTimerStep();
// Called every 5 ms from the tick's EventGenerator job while CAN is enabled;
// every second call runs `N2kTimerStep`.
void RunN2kTimer();
