/*
 * Runs the unit's own node on the bus: it opens the node, pumps the network once per service call
 * and answers requests about the node itself. StartN2kNode has to come first, because it fills the
 * one shared g_node record whose handle, identity and sequence counters the rest works from.
 * N2kService then takes messages off the receive queue; an ISO request goes to AnswerRequest,
 * which picks a reply and sends it through the network layer, while other messages go to the
 * callback.
 */
#include "nmea/n2k/n2k_node.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "build_settings.h"
#include "nmea/n2k/n2k_network.h"

namespace {

constexpr uint32_t kPgnPgnList = 126464;
constexpr uint32_t kPgnProductInformation = 126996;
constexpr uint32_t kPgnOwnProductInformation = 130817;
constexpr uint8_t kAnswerPriority = 6;
// Upper half of the NAME. Sent low byte first it gives 09 (both instances 1), CD (function 205),
// 78 (class 60 shifted left by one) and C1 (arbitrary address bit, industry group 4, system
// instance 1). A change to the function or class constants in the header must be repeated here by
// hand.
constexpr uint32_t kNameHighWord = 0xC178CD09;

constexpr uint16_t kDatabaseVersion = 1200;
constexpr size_t kTextField = 32;
constexpr uint16_t kProductInformationBytes = 4 + 4 * kTextField;

constexpr uint32_t kTransmitPgns[] = {59392, 59904, 60160, 60416, 60928, 126464, 126996};
constexpr uint32_t kReceivePgns[] = {59392, 59904, 60160, 60416, 60928};

struct Node {
  uint64_t unique_number = 0;
  uint8_t handle = 0;
  char model_id[kTextField] = {};
  // Fast-packet sequence counters of the node's own answers.
  uint8_t transmit_list_sequence = 0;
  uint8_t receive_list_sequence = 0;
  uint8_t product_information_sequence = 0;
};

Node g_node;

// A text field of product information: at most 31 characters, zero-filled.
void PutText(uint8_t* field, const char* text) {
  // Clearing all 32 bytes first and copying at most 31 keeps a zero at the end, however long the
  // text is.
  std::memset(field, 0, kTextField);
  std::memcpy(field, text, std::min(std::strlen(text), kTextField - 1));
}

void SendFastPacket(uint32_t pgn, const uint8_t* payload, uint16_t length, uint8_t& sequence) {
  N2kMessage* m = nullptr;
  // With no message to be had the answer is dropped without a retry, and the sequence counter
  // stays as it was; the requester has to ask again.
  if (N2kAllocMessage(g_node.handle, kN2kFastPacket, &m) != 0) return;
  m->priority = kAnswerPriority;
  m->pgn = pgn;
  m->length = length;
  std::memcpy(m->data, payload, length);
  N2kSendFastPacket(g_node.handle, &m, &sequence);
}

void SendProductInformation() {
  uint8_t record[kProductInformationBytes];
  N2kPutLittleEndian(kDatabaseVersion, record, 2);
  N2kPutLittleEndian(build_settings::kN2kManufacturerCode, record + 2, 2);
  char text[kTextField * 2];
  PutText(record + 4, g_node.model_id);
  std::snprintf(text, sizeof(text), "%d.%d.%d", 1, 6, 0);
  PutText(record + 4 + kTextField, text);
  std::snprintf(text, sizeof(text), "%d.%d.%d", 1, 0, 0);
  PutText(record + 4 + 2 * kTextField, text);
  std::snprintf(text, sizeof(text), "%llu", static_cast<unsigned long long>(g_node.unique_number));
  PutText(record + 4 + 3 * kTextField, text);
  SendFastPacket(kPgnProductInformation, record, kProductInformationBytes, g_node.product_information_sequence);
}

template <size_t N>
void SendPgnList(uint8_t function, const uint32_t (&pgns)[N], uint8_t destination, uint8_t& sequence) {
  uint8_t list[1 + 3 * N];
  list[0] = function;
  for (size_t i = 0; i < N; ++i) N2kPutLittleEndian(pgns[i], list + 1 + 3 * i, 3);
  // 126464 is 0x1EE00, so its low byte is free for the destination: for address 5 the PGN becomes
  // 126469.
  SendFastPacket(kPgnPgnList | destination, list, sizeof(list), sequence);
}

void SendNegativeAcknowledge(uint32_t requested) {
  N2kMessage* m = nullptr;
  if (N2kAllocMessage(g_node.handle, kN2kSingleFrame, &m) != 0) return;
  m->priority = kAnswerPriority;
  // The refusal goes to the global address, so the last three data bytes must tell which PGN is
  // refused.
  m->pgn = kPgnIsoAcknowledgement | kN2kGlobalAddress;
  m->length = 8;
  const uint8_t nak[5] = {1, 0xFF, 0xFF, 0xFF, 0xFF};
  std::memcpy(m->data, nak, sizeof(nak));
  N2kPutLittleEndian(requested, m->data + 5, 3);
  N2kSendSingleFrame(g_node.handle, &m);
}

void AnswerRequest(const N2kMessage& request) {
  // A request names a 3-byte PGN; anything shorter is no request.
  if (request.length < 3) return;
  // Without a claimed address the node may not send, so requests that arrive before then stay
  // unanswered.
  int16_t own = N2kOwnAddress(g_node.handle);
  if (own < 0 || own >= kN2kNullAddress) return;
  uint8_t destination = static_cast<uint8_t>(request.pgn);
  bool to_us = destination == own;
  if (!to_us && destination != kN2kGlobalAddress) return;
  // The PGN comes low byte first: 14 F0 01 gives 0x1F014, which is 126996.
  uint32_t requested = request.data[0] | request.data[1] << 8 | static_cast<uint32_t>(request.data[2]) << 16;
  switch (requested) {
    case kPgnProductInformation:
    case kPgnOwnProductInformation:
      SendProductInformation();
      break;
    case kPgnAddressClaim:  // the claim machine answers it
      break;
    case kPgnPgnList: {
      uint8_t to = to_us ? request.address : kN2kGlobalAddress;
      SendPgnList(0, kTransmitPgns, to, g_node.transmit_list_sequence);
      SendPgnList(1, kReceivePgns, to, g_node.receive_list_sequence);
      break;
    }
    default:
      // A request sent to everyone is not refused, or each node lacking the PGN would add a reply
      // to the bus.
      if (to_us) SendNegativeAcknowledge(requested);
      break;
  }
}

}  // namespace

void N2kPutLittleEndian(uint32_t value, uint8_t* buffer, uint8_t count) {
  // The count may be at most 4, as shifting a 32-bit value by 32 or more is undefined. The value
  // 1200 with count 2 gives B0 04.
  for (uint8_t i = 0; i < count; ++i) buffer[i] = static_cast<uint8_t>(value >> (8 * i));
}

void N2kBuildName(uint64_t unique_number, uint8_t name[8]) {
  // The identity fills bits 0 to 20 and the maker's code bits 21 to 31; the masks keep either from
  // spilling into the other.
  uint32_t low = static_cast<uint32_t>(unique_number & 0x1FFFFF) |
                 static_cast<uint32_t>(build_settings::kN2kManufacturerCode & 0x7FF) << 21;
  N2kPutLittleEndian(low, name, 4);
  N2kPutLittleEndian(kNameHighWord, name + 4, 4);
}

int16_t StartN2kNode(uint64_t unique_number, std::string_view model_id) {
  // A restart begins from a blank record, so the sequence counters start at 0 again.
  g_node = Node{};
  g_node.unique_number = unique_number;
  size_t kept = std::min(model_id.size(), kTextField - 1);
  std::memset(g_node.model_id, 0, sizeof(g_node.model_id));
  std::memcpy(g_node.model_id, model_id.data(), kept);
  N2kNetworkInit();
  uint8_t name[8];
  N2kBuildName(unique_number, name);
  return N2kOpen(kN2kCanChannel, kN2kPreferredAddress, name, &g_node.handle);
}

int16_t N2kService(N2kMessageCallback callback) {
  N2kProtocolStep(g_node.handle);
  int16_t own = N2kOwnAddress(g_node.handle);
  // A negative own address would turn into an arbitrary byte when narrowed, so the callback gets
  // 255 instead.
  uint8_t own_byte = own < 0 ? kN2kGlobalAddress : static_cast<uint8_t>(own);
  for (;;) {
    N2kMessage* m = nullptr;
    int16_t result = N2kNextReceived(g_node.handle, &m);
    if (result != 0) return result;
    // A PDU1 PGN carries its destination in the low byte: 59909 is request 59904 sent to address
    // 5. AnswerRequest gets the whole message because it still needs that byte.
    uint32_t pgn = N2kIsPdu1(m->pgn) ? m->pgn & ~0xFFu : m->pgn;
    if (pgn == kPgnIsoRequest) AnswerRequest(*m);
    else if (callback) callback(pgn, m->address, own_byte, m->length, m->data);
    // Release comes after the answer or the callback, since both read the message's data in place.
    N2kReleaseMessage(g_node.handle, &m);
  }
}

uint8_t N2kNodeHandle() { return g_node.handle; }
uint8_t N2kDeviceFunction() { return kN2kDeviceFunction; }
uint8_t N2kDeviceClass() { return kN2kDeviceClass; }
