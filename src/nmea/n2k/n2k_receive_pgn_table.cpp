// The PGNs the node accepts from the bus, and how each is received. A PGN
// not in the table is dropped, also when it arrives by transport protocol.

#include <algorithm>
#include <iterator>

#include "nmea/n2k/n2k_network_state.h"

namespace n2k_internal {
namespace {

struct ReceivePgn {
  uint32_t pgn;
  FrameType type;
};

constexpr FrameType S = FrameType::Single;
constexpr FrameType F = FrameType::Fast;

// In ascending order.
constexpr ReceivePgn kReceivePgnTable[] = {
    {59392, S},   // ISO Acknowledgement
    {59904, S},   // ISO Request
    {60160, S},   // ISO Transport Protocol, Data Transfer
    {60416, S},   // ISO Transport Protocol, Connection Management
    {60928, S},   // ISO Address Claim
    {65240, F},   // ISO Commanded Address
    {65285, S},   // proprietary temperature
    {65292, S},   // own proprietary fluid alarms acknowledged
    {65293, S},   // own proprietary GPS receiver
    {126208, F},  // NMEA Group Function
    {126464, F},  // PGN List
    {126996, F},  // Product Information
    {127488, S},  // Engine Parameters, Rapid Update
    {127489, F},  // Engine Parameters, Dynamic
    {127498, F},  // Engine Parameters, Static
    {127505, S},  // Fluid Level
    {127508, S},  // Battery Status
    {128259, S},  // Speed
    {128267, S},  // Water Depth
    {129025, S},  // Position, Rapid Update
    {129026, S},  // COG & SOG, Rapid Update
    {129029, F},  // GNSS Position Data
    {129539, S},  // GNSS DOPs
    {129540, F},  // GNSS Satellites in View
    {130310, S},  // Environmental Parameters
    {130576, S},  // Small Craft Status
    {130817, F},  // own proprietary product information
    {130818, F},  // own proprietary reprogramming data
    {130819, F},  // own proprietary reprogramming command
    {130820, S},  // own proprietary reprogramming reply
    {130828, F},  // own proprietary set serial number
    {130830, F},  // own proprietary engine data
    {130832, F},  // own proprietary fuel flow
    {130834, F},  // own proprietary bus configuration report
    {130835, F},  // own proprietary bus configuration
    {130838, F},  // own proprietary fluid alarm report
};

static_assert(std::is_sorted(std::begin(kReceivePgnTable), std::end(kReceivePgnTable),
                             [](const ReceivePgn& a, const ReceivePgn& b) { return a.pgn < b.pgn; }));

}  // namespace

FrameType LookUpReceivePgn(uint32_t bare_pgn) {
  const ReceivePgn* end = std::end(kReceivePgnTable);
  const ReceivePgn* at = std::lower_bound(std::begin(kReceivePgnTable), end, bare_pgn,
                                          [](const ReceivePgn& entry, uint32_t pgn) { return entry.pgn < pgn; });
  return at != end && at->pgn == bare_pgn ? at->type : FrameType::None;
}

}  // namespace n2k_internal
