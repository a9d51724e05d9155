// The NAME commands the claim machine obeys: the NMEA Group Function request
// for the address claim (compared field by field with the own NAME) and the
// ISO Commanded Address.

#include <cstring>

#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_network_state.h"
#include "nmea/n2k/n2k_transport.h"

namespace n2k_internal {
namespace {

constexpr uint8_t kRequestFunction = 0;
constexpr uint8_t kAcknowledgeFunction = 2;
constexpr uint8_t kAcknowledgePriority = 3;
constexpr uint8_t kIntervalError = 3 << 4;
constexpr uint8_t kFieldMatches = 0;
constexpr uint8_t kFieldNotSupported = 1;  // a field not compared, unknown or missing
constexpr uint8_t kFieldDiffers = 3;
constexpr uint16_t kPairsStart = 11;
constexpr uint8_t kMaxPairs = 255;

// One NAME field: its number in the request, value bytes, and the bits of
// the own NAME it is compared with (width 0: not compared).
struct NameField {
  uint8_t number;
  uint8_t value_bytes;
  uint8_t shift;
  uint8_t bits;
};

constexpr NameField kNameFields[] = {
    {1, 3, 0, 0},    // unique number
    {2, 2, 21, 11},  // manufacturer code
    {3, 1, 32, 3},   // device instance lower
    {4, 1, 35, 5},   // device instance upper
    {5, 1, 40, 8},   // device function
    {7, 1, 49, 7},   // device class
    {8, 1, 56, 4},   // system instance
    {9, 1, 60, 3},   // industry group
};
constexpr NameField kOtherField = {0, 1, 0, 0};

const NameField& FieldFor(uint8_t number) {
  for (const NameField& field : kNameFields) {
    if (field.number == number) return field;
  }
  return kOtherField;
}

uint64_t OwnName() {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = value << 8 | Handle().name[i];
  return value;
}

uint8_t CompareField(const NameField& field, uint32_t value) {
  if (field.bits == 0) return kFieldNotSupported;
  uint32_t mask = (1u << field.bits) - 1;
  uint32_t own = static_cast<uint32_t>(OwnName() >> field.shift) & mask;
  return (value & mask) == own ? kFieldMatches : kFieldDiffers;
}

// The pairs of a request, each compared. Reading stops at the message's end,
// whatever count the request announces; the pairs announced but missing get
// the invalid-field code, so the acknowledge still covers every pair asked.
struct PairCodes {
  uint8_t count = 0;
  uint8_t codes[kMaxPairs] = {};
  bool all_match = true;

  void Add(uint8_t code) {
    codes[count++] = code;
    all_match = all_match && code == kFieldMatches;
  }
};

PairCodes ComparePairs(const N2kMessage& m) {
  PairCodes result;
  uint8_t announced = m.data[10];
  uint16_t at = kPairsStart;
  while (result.count < announced) {
    if (at >= m.length) break;
    const NameField& field = FieldFor(m.data[at]);
    if (at + 1 + field.value_bytes > m.length) break;
    uint32_t value = 0;
    for (uint8_t i = 0; i < field.value_bytes; ++i) value |= static_cast<uint32_t>(m.data[at + 1 + i]) << (8 * i);
    result.Add(CompareField(field, value));
    at = static_cast<uint16_t>(at + 1 + field.value_bytes);
  }
  while (result.count < announced) result.Add(kFieldNotSupported);
  return result;
}

bool IntervalError(const N2kMessage& m) {
  bool interval_unchanged = m.data[4] == 0xFF && m.data[5] == 0xFF && m.data[6] == 0xFF && m.data[7] == 0xFF;
  auto offset_ok = [](uint8_t b) { return b == 0x00 || b == 0xFF; };
  return !interval_unchanged || !offset_ok(m.data[8]) || !offset_ok(m.data[9]);
}

void SendAcknowledge(const N2kMessage& request, const PairCodes& pairs, bool interval_error) {
  N2kHandleState& h = Handle();
  N2kMessage* reply = Alloc(request.kind);
  if (!reply) return;
  reply->priority = kAcknowledgePriority;
  reply->pgn = kPgnGroupFunction | request.address;
  uint8_t* d = reply->data;
  d[0] = kAcknowledgeFunction;
  PutPgn3(kPgnAddressClaim, d + 1);
  d[4] = interval_error ? kIntervalError : 0;
  d[5] = pairs.count;
  uint16_t length = 6;
  for (uint8_t i = 0; i < pairs.count; i += 2) {
    uint8_t high = i + 1 < pairs.count ? pairs.codes[i + 1] : 0xF;
    d[length++] = static_cast<uint8_t>((pairs.codes[i] & 0xF) | (high & 0xF) << 4);
  }
  reply->length = length;
  if (h.own_address == kN2kNullAddress) {
    Release(reply);
    return;
  }
  int16_t result = reply->kind == kN2kFastPacket ? QueueFastPacket(reply, &h.group_function_sequence)
                                                 : QueueTransport(reply, request.address, nullptr);
  if (result != kN2kOk) Release(reply);
}

}  // namespace

bool HandleGroupFunction(N2kMessage& m) {
  const N2kHandleState& h = Handle();
  if (BarePgn(m.pgn) != kPgnGroupFunction || m.length <= 10 || m.data[0] != kRequestFunction ||
      ReadPgn3(m.data + 1) != kPgnAddressClaim)
    return false;
  uint8_t destination = static_cast<uint8_t>(m.pgn);
  if (destination != h.own_address && destination != kN2kGlobalAddress) return false;
  bool interval_error = IntervalError(m);
  PairCodes pairs = ComparePairs(m);
  if (pairs.all_match && !interval_error) {
    AddressClaimStep(kN2kGlobalAddress, true, nullptr);
    return true;
  }
  if (destination != kN2kGlobalAddress) SendAcknowledge(m, pairs, interval_error);
  return false;
}

bool IsCommandedAddress(const N2kMessage& m) {
  if (m.pgn != kPgnCommandedAddress || m.length != 9 || std::memcmp(m.data, Handle().name, 8) != 0 ||
      m.data[8] > kN2kMaxAddress)
    return false;
  AddressClaimStep(m.data[8], false, nullptr);
  return true;
}

}  // namespace n2k_internal
