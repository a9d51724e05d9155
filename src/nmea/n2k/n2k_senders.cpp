/*
 * Lays out the unit's outgoing messages and hands them to the network layer. A builder fills a
 * fixed-size payload on the stack that starts as 0xFF, so bytes it does not set go out as 0xFF,
 * and passes it to SendSingle or SendFast. Both go through Prepare, which checks the node, takes a
 * message record and copies the payload in, so the payload need not outlive the call. Fast packets
 * also pass a counter from g_sequence, the state that lasts between calls.
 */
#include "nmea/n2k/n2k_senders.h"

#include <algorithm>
#include <cstring>

#include "build_settings.h"
#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_node.h"

namespace {

constexpr uint32_t kPgnWaterDepth = 128267;
constexpr uint32_t kPgnSpeed = 128259;
constexpr uint32_t kPgnEnvironment = 130311;
constexpr uint32_t kPgnTemperatureSensor = 65287;
constexpr uint32_t kPgnTrimTab = 65289;
constexpr uint32_t kPgnConfig65290 = 65290;
constexpr uint32_t kPgnFluidAlarmsAcknowledged = 65292;
constexpr uint32_t kPgnGpsReceiver = 65293;
constexpr uint32_t kPgnReprogramData = 130818;
constexpr uint32_t kPgnReprogramCommand = 130819;
constexpr uint32_t kPgnReprogramReply = 130820;
constexpr uint32_t kPgnSetSerialNumber = 130828;
constexpr uint32_t kPgnFuelDevice = 130831;
constexpr uint32_t kPgnBusConfiguration = 130835;
constexpr uint32_t kPgnFluidSender = 130836;
constexpr uint32_t kPgnFuelFlow = 130837;

constexpr uint8_t kNoSid = 0xFF;
constexpr uint16_t kReprogramBlockBytes = 128;

// Each fast-packet PGN has a sequence counter of its own.
struct SequenceCounters {
  uint8_t reprogram_data = 0;
  uint8_t reprogram_command = 0;
  uint8_t set_serial_number = 0;
  uint8_t fuel_device = 0;
  uint8_t bus_configuration = 0;
  uint8_t fluid_sender = 0;
  uint8_t fuel_flow = 0;
};
// Receivers use the sequence number to tell frames of one message from those of the next with the
// same PGN. A new fast-packet PGN therefore needs a field of its own here.
SequenceCounters g_sequence;

// A payload under construction, filled with 0xFF.
template <size_t N>
struct Payload {
  uint8_t bytes[N];
  Payload() { std::memset(bytes, 0xFF, N); }
  uint8_t& operator[](size_t i) { return bytes[i]; }
  // Nothing checks the range here: at + count must not exceed N.
  void Put(size_t at, uint32_t value, uint8_t count) { N2kPutLittleEndian(value, bytes + at, count); }
  // Bytes 0..1 of every own proprietary PGN: manufacturer code, industry
  // group 4 (marine).
  void PutProprietaryWord() { Put(0, (build_settings::kN2kManufacturerCode & 0x7FF) | 4u << 13, 2); }
  // The head of a command to one of the maker's own products: the
  // proprietary word, then command, target and instance.
  void PutCommandHead(uint8_t command, uint8_t target, uint8_t instance) {
    // These PGNs are PDU2, whose CAN identifier has no destination, so the target travels in the
    // payload. Bytes 5 onward are left to the caller.
    PutProprietaryWord();
    bytes[2] = command;
    bytes[3] = target;
    bytes[4] = instance;
  }
};

// Both halves are masked, so a no-change value of 127 or 0xFF becomes 0xF and cannot spill into
// the other nibble: Nibbles(3, 0xFF) gives 0xF3.
uint8_t Nibbles(uint8_t low, uint8_t high) { return static_cast<uint8_t>((low & 0xF) | (high & 0xF) << 4); }

// Only these two address values stop a message here; with another own address it goes on to the
// allocation and the send call.
bool NodeMaySend() {
  int16_t own = N2kOwnAddress(N2kNodeHandle());
  return own != kN2kAddressPending && own != kN2kAddressNotOpen;
}

// Null means either that the node may not send or that no record was free; the callers report both
// as N2kErrNotReady. The length must not exceed the capacity of the kind, as the copy does not
// check it.
N2kMessage* Prepare(uint8_t kind, uint8_t priority, uint32_t pgn, const uint8_t* bytes, uint16_t length) {
  // Tested before the allocation, so a refused message takes no record.
  if (!NodeMaySend()) return nullptr;
  N2kMessage* m = nullptr;
  if (N2kAllocMessage(N2kNodeHandle(), kind, &m) != 0) return nullptr;
  m->priority = priority;
  m->pgn = pgn;
  m->length = length;
  // Fills the whole record first, so bytes past the length hold 0xFF rather than data from earlier
  // use. The 3-byte ISO request relies on this for its remaining bytes.
  std::memset(m->data, 0xFF, N2kCapacity(kind));
  std::memcpy(m->data, bytes, length);
  return m;
}

int16_t SendSingle(uint8_t priority, uint32_t pgn, const uint8_t* bytes, uint16_t length) {
  N2kMessage* m = Prepare(kN2kSingleFrame, priority, pgn, bytes, length);
  if (!m) return N2kErrNotReady;
  return N2kSendSingleFrame(N2kNodeHandle(), &m);
}

// N doubles as the message length, so the size chosen in a builder is what goes out.
template <size_t N>
int16_t SendSingle(uint8_t priority, uint32_t pgn, const Payload<N>& payload) {
  return SendSingle(priority, pgn, payload.bytes, N);
}

template <size_t N>
int16_t SendFast(uint8_t priority, uint32_t pgn, const Payload<N>& payload, uint8_t& sequence) {
  N2kMessage* m = Prepare(kN2kFastPacket, priority, pgn, payload.bytes, N);
  if (!m) return N2kErrNotReady;
  return N2kSendFastPacket(N2kNodeHandle(), &m, &sequence);
}

}  // namespace

// The ISO request is a PDU1 PGN, whose low byte carries the destination: 0xEA00 for address 0x23
// becomes 0xEA23. The requested PGN takes three bytes, so 126996 (0x1F014) is sent as 14 F0 01.
int16_t N2kSendIsoRequest(uint32_t requested_pgn, uint8_t destination, uint8_t priority) {
  uint8_t bytes[3];
  N2kPutLittleEndian(requested_pgn, bytes, 3);
  return SendSingle(priority, kPgnIsoRequest | destination, bytes, sizeof(bytes));
}

// The cast keeps the two's-complement bits of a negative offset: -500 (-0.5 m) becomes 0xFE0C and
// is sent as 0C FE. Byte 7 stays 0xFF.
int16_t N2kSendWaterDepth(uint32_t depth, int16_t offset) {
  Payload<8> p;
  p[0] = kNoSid;
  p.Put(1, depth, 4);
  p.Put(5, static_cast<uint16_t>(offset), 2);
  return SendSingle(3, kPgnWaterDepth, p);
}

int16_t N2kSendSpeed(uint16_t water_speed, uint16_t ground_speed) {
  Payload<8> p;
  p[0] = kNoSid;
  p.Put(1, water_speed, 2);
  p.Put(3, ground_speed, 2);
  return SendSingle(2, kPgnSpeed, p);
}

int16_t N2kSendEnvironment(uint8_t source, uint16_t temperature, uint16_t pressure) {
  Payload<8> p;
  p[0] = kNoSid;
  // The source uses bits 0..5. The two top bits are the humidity source, set to "not available" to
  // match bytes 4..5, the humidity, which are left at 0xFF.
  p[1] = source | 0xC0;
  p.Put(2, temperature, 2);
  p.Put(6, pressure, 2);
  return SendSingle(2, kPgnEnvironment, p);
}

int16_t N2kSendTemperatureSensorCommand(uint8_t target, uint8_t command, uint8_t instance, uint8_t a, uint8_t b) {
  Payload<8> p;
  p.PutCommandHead(command, target, instance);
  p[5] = Nibbles(a, b);
  return SendSingle(6, kPgnTemperatureSensor, p);
}

int16_t N2kSendTrimTabCommand(uint8_t target, uint8_t command, uint8_t instance, uint8_t option) {
  Payload<8> p;
  p.PutCommandHead(command, target, instance);
  // The option belongs in the low nibble and the unused high nibble is set: option 2 gives 0xF2,
  // and 0xF gives 0xFF, no change.
  p[5] = option | 0xF0;
  return SendSingle(6, kPgnTrimTab, p);
}

int16_t N2kSendConfigCommand65290(uint8_t target, uint8_t command, uint8_t instance, int16_t value, uint8_t option) {
  Payload<8> p;
  p.PutCommandHead(command, target, instance);
  p.Put(5, static_cast<uint16_t>(value), 2);
  p[7] = option | 0xF0;
  return SendSingle(6, kPgnConfig65290, p);
}

// Has no command head: the value follows the proprietary word directly. In each pair the first
// argument takes the low nibble, so a = 3 and b = 0 give 0x03 in byte 4.
int16_t N2kSendProprietary65292(uint16_t value, uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  Payload<8> p;
  p.PutProprietaryWord();
  p.Put(2, value, 2);
  p[4] = Nibbles(a, b);
  p[5] = Nibbles(c, d);
  return SendSingle(6, kPgnFluidAlarmsAcknowledged, p);
}

int16_t N2kSendGpsConfigCommand(uint8_t target, uint8_t instance, uint8_t option, uint8_t mode) {
  Payload<8> p;
  p.PutProprietaryWord();
  p[2] = target;
  p[3] = instance;
  // OR with 0xFC sets the two bits above the mode before Nibbles cuts it to four: mode 1 becomes
  // 0xD, and with option 2 the byte is 0xD2.
  p[4] = Nibbles(option, mode | 0xFC);
  return SendSingle(6, kPgnGpsReceiver, p);
}

// Seven bytes fit a single frame, so no sequence counter is involved. Any nonzero flag is sent as
// 1.
int16_t N2kSendReprogramReply(uint8_t flag, uint32_t value) {
  Payload<7> p;
  p.PutProprietaryWord();
  p[2] = flag ? 1 : 0;
  p.Put(3, value, 4);
  return SendSingle(6, kPgnReprogramReply, p);
}

int16_t Output_ReprogramData(uint16_t product_code, uint16_t block, const uint8_t* image, int32_t image_length) {
  Payload<6 + kReprogramBlockBytes> p;
  p.PutProprietaryWord();
  p.Put(2, product_code, 2);
  p.Put(4, block, 2);
  int64_t start = static_cast<int64_t>(block) * kReprogramBlockBytes;
  // The test keeps the count positive before it is cast to size_t. With a length of 300, block 2
  // starts at 256 and copies 44 bytes, leaving 84 at 0xFF; block 3 starts at 384 and copies
  // nothing. A null image or a length of zero or less also gives a block of 0xFF, still sent at
  // full size.
  if (image && start < image_length) {
    int64_t count = std::min<int64_t>(kReprogramBlockBytes, image_length - start);
    std::memcpy(p.bytes + 6, image + start, static_cast<size_t>(count));
  }
  return SendFast(4, kPgnReprogramData, p, g_sequence.reprogram_data);
}

// The checksum and length go out as given; nothing here compares them with the blocks that
// Output_ReprogramData sends.
int16_t N2kSendReprogramCommand(uint16_t product_code, uint8_t header0, uint8_t header1, uint8_t header2,
                                uint16_t image_checksum, uint32_t image_length, uint8_t flags) {
  Payload<14> p;
  p.PutProprietaryWord();
  p.Put(2, product_code, 2);
  p[4] = header0;
  p[5] = header1;
  p[6] = header2;
  p.Put(7, image_checksum, 2);
  p.Put(9, image_length, 4);
  p[13] = flags;
  return SendFast(7, kPgnReprogramCommand, p, g_sequence.reprogram_command);
}

int16_t N2kSendSetSerialNumber(uint8_t target, uint32_t serial_low, uint32_t serial_high) {
  Payload<19> p;
  p.PutProprietaryWord();
  p[2] = target;
  p.Put(3, serial_low, 4);
  p.Put(7, serial_high, 4);
  // Each half of the serial number is repeated XORed with a constant. XORing the two copies gives
  // that constant whatever the number is, so a receiver with the same constants can detect a
  // damaged message; they must match on both sides.
  p.Put(11, serial_low ^ build_settings::kSerialNumberGuardA, 4);
  p.Put(15, serial_high ^ build_settings::kSerialNumberGuardB, 4);
  return SendFast(7, kPgnSetSerialNumber, p, g_sequence.set_serial_number);
}

int16_t N2kSendFuelDeviceCommand(uint8_t target, uint8_t command, uint8_t instance, int16_t p_value, uint16_t q,
                                 uint16_t r, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f,
                                 uint8_t g) {
  Payload<16> p;
  p.PutCommandHead(command, target, instance);
  p.Put(5, static_cast<uint16_t>(p_value), 2);
  p.Put(7, q, 2);
  p.Put(9, r, 2);
  // Packs a into bits 0..1 and b into bits 2..5, with bits 6..7 set: a = 1 and b = 2 give 0xC9.
  // The no-change values 3 and 0xF give 0xFF.
  p[11] = static_cast<uint8_t>((a & 3) | (b & 0xF) << 2 | 0xC0);
  p[12] = c | 0xF0;
  p[13] = Nibbles(d, e);
  p[14] = f;
  p[15] = g;
  return SendFast(6, kPgnFuelDevice, p, g_sequence.fuel_device);
}

int16_t N2kSendBusConfiguration(uint8_t destination, uint16_t tank1, uint16_t tank2, uint16_t tank3,
                                uint8_t configuration) {
  Payload<10> p;
  p.PutProprietaryWord();
  p[2] = destination;
  p.Put(3, tank1, 2);
  p.Put(5, tank2, 2);
  p.Put(7, tank3, 2);
  // Unlike the option bytes of other builders, the high nibble is cleared here: code 6 is sent as
  // 0x06.
  p[9] = configuration & 0xF;
  return SendFast(6, kPgnBusConfiguration, p, g_sequence.bus_configuration);
}

// The 32-bit value starts at byte 6, after the first nibble pair; g and h take whole bytes, so
// their no-change value is 0xFF, not 0xF.
int16_t N2kSendFluidSenderCommand(uint8_t target, uint8_t command, uint8_t instance, uint8_t a, uint8_t b,
                                  uint32_t value, uint8_t c, uint8_t d, uint8_t e, uint8_t f, uint8_t g, uint8_t h) {
  Payload<14> p;
  p.PutCommandHead(command, target, instance);
  p[5] = Nibbles(a, b);
  p.Put(6, value, 4);
  p[10] = Nibbles(c, d);
  p[11] = Nibbles(e, f);
  p[12] = g;
  p[13] = h;
  return SendFast(6, kPgnFluidSender, p, g_sequence.fluid_sender);
}

int16_t N2kSendFuelFlowCommand(uint8_t target, uint8_t command, uint8_t instance, uint16_t capacity1,
                               uint16_t capacity2, uint16_t volume, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                               uint8_t e) {
  Payload<15> p;
  p.PutCommandHead(command, target, instance);
  p.Put(5, capacity1, 2);
  p.Put(7, capacity2, 2);
  p.Put(9, volume, 2);
  // Only the low nibble carries a; b and c share the next byte, while d and e fill one each.
  p[11] = a | 0xF0;
  p[12] = Nibbles(b, c);
  p[13] = d;
  p[14] = e;
  return SendFast(6, kPgnFuelFlow, p, g_sequence.fuel_flow);
}
