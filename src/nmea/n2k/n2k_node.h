#pragma once
// The unit as an NMEA 2000 node: its NAME and handle, the network service
// run once per EventGenerator tick, and the answers to ISO requests for the
// node's own parameter groups (product information, PGN lists, NAK).

#include <cstdint>
#include <string_view>

// NAME values of the node.
constexpr uint8_t kN2kDeviceFunction = 205;
constexpr uint8_t kN2kDeviceClass = 60;
constexpr uint8_t kN2kPreferredAddress = 5;
constexpr uint8_t kN2kCanChannel = 1;

// What the node hands on: every completed message that is not an ISO
// request. PDU1 PGNs come with the destination byte cleared; `own_address`
// is 255 while the claim is pending; `data` is valid during the call only.
using N2kMessageCallback = void (*)(uint32_t pgn, uint8_t source, uint8_t own_address, uint16_t length,
                                    const uint8_t* data);

// The 64-bit NAME, least significant byte first: the identity's low 21 bits,
// the own manufacturer code, instance 1/1, function 205, class 60, system
// instance 1, marine industry group, arbitrary address capable.
void N2kBuildName(uint64_t unique_number, uint8_t name[8]);

// Opens the node on CAN channel 1 with preferred address 5 (the claim starts
// with the next service). `model_id` is what product information names the
// unit by (the executable's base name); at most 31 characters are sent.
// Returns the open result.
int16_t StartN2kNode(uint64_t unique_number, std::string_view model_id);

// One protocol step, then every received message: ISO requests are answered
// here, everything else goes to `callback` (may be null). Returns the result
// of the last `N2kNextReceived` (N2kErrQueueEmpty normally).
int16_t N2kService(N2kMessageCallback callback);

// The node's network handle (0 once started).
uint8_t N2kNodeHandle();

uint8_t N2kDeviceFunction();
uint8_t N2kDeviceClass();

// Writes the `count` low bytes of `value`, least significant first.
void N2kPutLittleEndian(uint32_t value, uint8_t* buffer, uint8_t count);
