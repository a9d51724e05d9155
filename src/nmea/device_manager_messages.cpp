// What the device manager does with each received message: address claims,
// product information, the maker's own configuration, serial-number and
// alarm messages, and the data PGNs, which go to the decoder.
//
// Outside bytes: every field is read only when the message is long enough
// for it, and the maker's own PGNs count only with the own proprietary word
// in bytes 0..1 (another maker may use the same numbers for other things).

#include <cinttypes>
#include <cmath>

#include "build_settings.h"
#include "foundation/byte_buffer.h"
#include "foundation/debug_trace.h"
#include "nmea/data/device_data_event.h"
#include "nmea/device_manager.h"
#include "nmea/n2k/n2k_pgn_decoder.h"
#include "nmea/own_products.h"
#include "servers/alarms.h"
#include "services/event_generator.h"

namespace {

using build_settings::OwnProductRole;

constexpr uint32_t kPgnAddressClaim = 60928;
constexpr uint32_t kPgnIsoRequest = 59904;
constexpr uint32_t kPgnProductInformation = 126996;
constexpr uint32_t kPgnOwnProductInformation = 130817;
constexpr uint32_t kPgnReprogramData = 130818;
constexpr uint32_t kPgnReprogramCommand = 130819;
constexpr uint32_t kPgnReprogramReply = 130820;
constexpr uint32_t kPgnSetSerialNumber = 130828;
constexpr uint32_t kPgnGpsMode = 65293;
constexpr uint32_t kPgnBusConfigurationReport = 130834;
constexpr uint32_t kPgnBusConfiguration = 130835;
constexpr uint32_t kPgnFluidAlarms = 130838;
constexpr uint32_t kPgnFluidAlarmsAcknowledged = 65292;

constexpr uint8_t kNoAddress = 255;
constexpr uint8_t kCannotClaim = 254;
// Records are made only for addresses a device may hold.
constexpr uint8_t kFirstReservedAddress = 252;

constexpr uint32_t kFullAlarm = 13;
constexpr uint32_t kEmptyAlarm = 14;

constexpr int32_t kProductInfoState = 4;
constexpr int32_t kOwnGpsInfoState = 0;

constexpr uint32_t kTextBytes = 32;
constexpr uint16_t kSetSerialNumberBytes = 19;
// Highest configuration code (6: none); a larger nibble is not available.
constexpr uint32_t kMaxConfigurationCode = 6;
// 264.17206 gallons make a cubic metre and a tenth of a litre is 0.0001 of one; a raw 2000 (200
// litres) becomes about 52.8 gallons.
constexpr double kGallonsPerTenthLitre = 264.17206 * 0.0001;

// Reads low byte first and checks no bounds: the caller must know that at + 2 bytes are there.
uint32_t U16At(const uint8_t* data, uint32_t at) { return data[at] | static_cast<uint32_t>(data[at + 1]) << 8; }

uint32_t U32At(const uint8_t* data, uint32_t at) { return U16At(data, at) | U16At(data, at + 2) << 16; }

// The low 11 bits hold the manufacturer code and the top 3 the industry group, where 4 is marine.
// The two reserved bits between them are ignored.
bool HasOwnWord(uint16_t length, const uint8_t* data) {
  if (length < 2) return false;
  const uint32_t word = U16At(data, 0);
  return (word & 0x7FF) == build_settings::kN2kManufacturerCode && word >> 13 == 4;
}

// A 32-byte text field: it ends at the first 0x00 or 0xFF, trailing blanks
// are dropped. Bytes are taken as page-0 characters, never as markup.
String TextField(const uint8_t* field, char* plain, size_t plain_size) {
  uint32_t end = 0;
  while (end < kTextBytes && field[end] != 0x00 && field[end] != 0xFF) ++end;
  while (end > 0 && field[end - 1] == ' ') --end;
  String text;
  for (uint32_t i = 0; i < end; ++i) text += FontChar{0, field[i]};
  if (plain) {
    // The trace copy: printable bytes only.
    size_t n = 0;
    // The n + 1 keeps room for the terminating zero when the text fills the buffer.
    for (uint32_t i = 0; i < end && n + 1 < plain_size; ++i) {
      plain[n++] = field[i] >= 0x20 && field[i] < 0x7F ? static_cast<char>(field[i]) : '?';
    }
    plain[n] = 0;
  }
  return text;
}

// Whether `length` bytes hold the 32-byte text that starts at `at`.
bool HasText(uint16_t length, uint32_t at) { return length >= at + kTextBytes; }

}  // namespace

// Goes from address to key to record index. Both steps must succeed: a key in the address map
// alone is not enough, because a device can be mapped without having a record in the bus list.
int32_t DeviceManager::MappedDevice(uint8_t address) {
  const DeviceKey key = KeyAtAddress(address);
  if (key == kNullDevice) return -1;
  int32_t index = 255;
  int32_t found = bus_list_.FindDevice(key, &index);
  return found == DataSources::kFoundByAddress || found == DataSources::kFoundByScan ? index : -1;
}

void DeviceManager::OnN2kMessage(uint32_t pgn, uint8_t source, uint8_t own_address, uint16_t length,
                                 const uint8_t* data) {
  // Without an own address nothing is handled, and the unit's own messages must not enter it in
  // its own device list.
  if (own_address == kNoAddress || source == own_address || !data) return;
  // While an image for the unit comes in, the bus is left to it.
  if (transfer_active_ && (pgn < kPgnReprogramData || pgn > kPgnReprogramReply)) return;
  switch (pgn) {
    case kPgnAddressClaim:
      OnAddressClaim(source, length, data);
      break;
    case kPgnProductInformation:
    case kPgnOwnProductInformation:
      OnProductInformation(pgn, source, length, data);
      break;
    case kPgnSetSerialNumber:
      OnSetSerialNumber(source, own_address, length, data);
      break;
    case kPgnReprogramData:
    case kPgnReprogramCommand:
    case kPgnReprogramReply:
      OnReprogramMessage(pgn, source, length, data);
      break;
    case kPgnGpsMode:
      OnGpsMode(length, data);
      break;
    case kPgnBusConfigurationReport:
    case kPgnBusConfiguration:
      OnBusConfiguration(source, length, data);
      break;
    case kPgnFluidAlarms:
      OnFluidAlarms(source, length, data);
      break;
    // Listed so that a request is dropped here instead of going to the data decoder.
    case kPgnIsoRequest:
      break;
    case kPgnFluidAlarmsAcknowledged:
      if (!transfer_active_ && HasOwnWord(length, data)) OnFluidAlarmsAcknowledged();
      break;
    default:
      OnDataMessage(pgn, source, length, data);
      break;
  }
}

// Enters the claiming device in the address map and the bus list. The first four bytes of the
// 8-byte name become the device id, so a device that moves keeps its id but gets a new key with
// the new address.
void DeviceManager::OnAddressClaim(uint8_t source, uint16_t length, const uint8_t* name) {
  if (length < 8) return;
  const DeviceKey key{U32At(name, 0), source};
  // Must be read before the map is overwritten on the next line, or it would always be true and no
  // product poll would follow.
  const bool known_at_address = KeyAtAddress(source) == key;
  SetKeyAtAddress(source, key);
  // The claim answers both a request still queued and one already sent, so the address leaves both
  // lists.
  claims_asked_.RemoveAt(claims_asked_.IndexOf(source));
  claim_polls_.RemoveAt(claim_polls_.IndexOf(source));
  int32_t index = 255;
  int32_t found = bus_list_.FindDevice(key, &index);
  if (found == DataSources::kNotFound && source < kFirstReservedAddress) {
    bus_list_.AddDevice(DeviceRecord(key));
    index = bus_list_.Count() - 1;
    // Whether the record was added shows only in the last entry: if its key is another one, the
    // steps below would change the wrong device.
    if (bus_list_.GetKeyAt(index) != key) return;  // no storage for it
    DbgPrintf("N2K device %u joined: id %08" PRIX32, source, key.device_id);
  } else if (found != DataSources::kFoundByAddress && found != DataSources::kFoundByScan) {
    return;
  }
  bus_list_.UpdateAddressMap(key, index);
  bus_list_.TouchAt(index);
  bus_list_.SetInstanceAt(index, name[4]);
  bus_list_.SetSubtypeAt(index, name[7] & 0x0F);
  const int32_t status = bus_list_.GetStatusAt(index);
  // Hearing the device ends only these two states; any other status stays as it is.
  if (status == kDeviceNotResponding || status == kDevicePinging) bus_list_.SetStatusAt(index, kDeviceOk);
  // A device new at this address is asked for its product information, while one that merely
  // repeats its claim is not.
  if (!known_at_address) AddProductPoll(source);
}

void DeviceManager::OnProductInformation(uint32_t pgn, uint8_t source, uint16_t length, const uint8_t* data) {
  const bool own = pgn == kPgnOwnProductInformation;
  // The own report counts only until the source has given a version text in the standard message;
  // later own reports from that address must not replace it.
  if (own && (!HasOwnWord(length, data) || versioned_.IndexOf(source) >= 0)) return;
  // Done before the device lookup, so a poll counts as answered even when the sender has no record
  // yet.
  for (int32_t i = 0; i < product_polls_.Count(); ++i) {
    if (product_polls_.At(i).address == source) product_polls_.Slot(i)->answered = 1;
  }
  const int32_t index = MappedDevice(source);
  if (index < 0) return;
  // Works on a copy that UpdateDeviceInfo writes back; fields that a short message does not reach
  // keep their earlier content.
  DeviceRecord record = bus_list_.GetRecordAt(index);
  if (length >= 4) {
    // Both messages carry a code in bytes 2..3, but the own one holds an id that must first be
    // turned into a product code.
    const auto code = static_cast<uint16_t>(U16At(data, 2));
    record.product_code = own ? OwnProductCodeOfId(code) : code;
    record.own_product = record.product_code != 0 && IsOwnProductCode(record.product_code) ? 1 : 0;
  }
  const bool gps = IsOwnProduct(record.product_code, OwnProductRole::kGpsReceiver);
  record.config_state = gps ? kOwnGpsInfoState : kProductInfoState;
  char plain_name[kTextBytes + 1] = "";
  if (HasText(length, 4)) record.name = TextField(data + 4, plain_name, sizeof(plain_name));
  bool versioned = false;
  // The own message has its version as three numbers: bytes 4, 1 and 12 give "4.1.12". The
  // standard message has a 32-byte text at the same offset.
  if (own && length >= 39) {
    String version(static_cast<int>(data[36]));
    version += '.';
    version.AppendInt(data[37]);
    version += '.';
    version.AppendInt(data[38]);
    record.software_version = version;
  } else if (!own && HasText(length, 36)) {
    record.software_version = TextField(data + 36, nullptr, 0);
    // A blank version text does not count, so the own report can still supply one.
    versioned = !record.software_version.IsEmpty();
  }
  if (HasText(length, 68)) record.model_version = TextField(data + 68, nullptr, 0);
  bus_list_.UpdateDeviceInfo(record, 1);
  if (IsOwnProduct(record.product_code, OwnProductRole::kSpeedSensor)) fuel_.SetSpeedSource(record.key);
  if (gps) gps_request_ = 1;
  if (versioned && versioned_.IndexOf(source) < 0) versioned_.Append(source);
  DbgPrintf("N2K device %u id %08" PRIX32 ": %s", source, record.key.device_id, plain_name);
  RaiseDeviceDataChanged();
}

void DeviceManager::OnSetSerialNumber(uint8_t source, uint8_t own_address, uint16_t length, const uint8_t* data) {
  // The 19 bytes are the own word (2), the target address (1), the number's low and high halves (4
  // each) and one check word for each half (4 each).
  if (length < kSetSerialNumberBytes || !HasOwnWord(length, data)) return;
  // The message names its target in byte 2. At 254 the unit holds no address and cannot be the one
  // meant.
  if (own_address == kCannotClaim || data[2] != own_address) return;
  const uint32_t low = U32At(data, 3);
  const uint32_t high = U32At(data, 7);
  // Each check word must equal its half XORed with its own build constant; if either differs, the
  // number stays as it was.
  if ((U32At(data, 11) ^ low) != build_settings::kSerialNumberGuardA ||
      (U32At(data, 15) ^ high) != build_settings::kSerialNumberGuardB) {
    return;
  }
  EventGenerator& generator = EventGenerator::Instance();
  const uint64_t old_number = generator.SerialNumber();
  const uint64_t number = static_cast<uint64_t>(high) << 32 | low;
  generator.SetSerialNumber(number);
  DbgPrintf("Serial number %" PRIu64 " set to %" PRIu64 " by N2K device %u", old_number, number, source);
}

void DeviceManager::OnGpsMode(uint16_t length, const uint8_t* data) {
  if (length < 5 || !HasOwnWord(length, data)) return;
  gps_mode_ = (data[4] >> 4) & 0x03;
  RaiseDeviceDataChanged();
}

void DeviceManager::OnBusConfiguration(uint8_t source, uint16_t length, const uint8_t* data) {
  if (transfer_active_ || !HasOwnWord(length, data) || MappedDevice(source) < 0) return;
  // A message too short for the code yields 15, which is above the highest code, so the stored
  // code is kept while the capacities are still taken.
  const uint32_t code = length >= 10 ? data[9] & 0x0F : 0x0F;
  const bool one_tank = code == 0 || code == 2 || code == 4;
  const bool two_tanks = code == 1 || code == 3;
  // The tank slot for each of the three capacity fields: 1, 1, 2 for codes 0, 2 and 4; 0, 2, 2 for
  // codes 1 and 3; 0, 1, 2 for any other code.
  const int32_t slots[3] = {one_tank ? 1 : 0, two_tanks ? 2 : 1, 2};
  bool changed = false;
  for (int32_t field = 0; field < 3; ++field) {
    const uint32_t at = 3 + 2 * static_cast<uint32_t>(field);
    // The fields start at bytes 3, 5 and 7. One that is cut off or holds 0xFFFF (not available)
    // leaves its tank alone.
    if (length < at + 2 || U16At(data, at) == 0xFFFF) continue;
    const auto gallons = static_cast<float>(U16At(data, at) * kGallonsPerTenthLitre);
    const int32_t slot = slots[field];
    // Must come before the store, which replaces the old capacity. Whole gallons are compared, so
    // 52.8 against 53.2 is no change, but a first capacity for a slot is one.
    changed |= !fuel_.TankCapacitySet(slot) || std::lround(fuel_.TankCapacity(slot)) != std::lround(gallons);
    fuel_.StoreTankCapacity(slot, gallons);
  }
  if (code <= kMaxConfigurationCode) {
    changed |= bus_list_.ConfigurationCode() != code;
    bus_list_.SetConfigurationCode(code);
  }
  if (!changed) return;
  configuration_changed_ = 1;
  RaiseDeviceDataChanged();
}

void DeviceManager::OnFluidAlarms(uint8_t source, uint16_t length, const uint8_t* data) {
  if (length < 8 || !HasOwnWord(length, data)) return;
  if (MappedDevice(source) < 0) return;
  FluidAlarm alarm;
  alarm.key = KeyAtAddress(source);
  alarm.value_a = static_cast<int8_t>(data[6]);
  // Byte 5 packs both states: 0x21 means empty state 1 and full state 2.
  alarm.empty_state = data[5] & 0x0F;
  alarm.value_b = static_cast<int8_t>(data[7]);
  alarm.full_state = data[5] >> 4;
  // The previous entry is needed to see a state turn active, so it is fetched before Store
  // replaces it. A key that differs from the one asked for means that the device had no entry, and
  // an active state then sounds at once.
  const FluidAlarm before = fluid_alarms_.Find(alarm.key);
  const bool had_entry = before.key == alarm.key;
  // An alarm sounds when its state turns active, not on every report that
  // repeats it.
  if (alarm.full_state == kFluidAlarmActive && !(had_entry && before.full_state == kFluidAlarmActive)) {
    Alarms::Raise(kFullAlarm);
  }
  if (alarm.empty_state == kFluidAlarmActive && !(had_entry && before.empty_state == kFluidAlarmActive)) {
    Alarms::Raise(kEmptyAlarm);
  }
  if (alarm.full_state == kFluidAlarmAcknowledged) Alarms::ClearKind(kFullAlarm);
  if (alarm.empty_state == kFluidAlarmAcknowledged) Alarms::ClearKind(kEmptyAlarm);
  if (fluid_alarms_.Store(alarm)) RaiseDeviceDataChanged();
}

// Unlike a device's own alarm report, this message settles the alarms of every device in the list,
// whoever sent it.
void DeviceManager::OnFluidAlarmsAcknowledged() {
  fluid_alarms_.AcknowledgeAll();
  Alarms::ClearKind(kFullAlarm);
  Alarms::ClearKind(kEmptyAlarm);
}

void DeviceManager::OnDataMessage(uint32_t pgn, uint8_t source, uint16_t length, const uint8_t* data) {
  const int32_t decoder = N2kPgnDecoderIndex(pgn);
  if (decoder < 0 || transfer_active_) return;
  const int32_t index = MappedDevice(source);
  if (index < 0) {
    // Data from an unknown sender is dropped, but its address is queued to be asked for its claim;
    // once that arrives, later messages find a record. Only PGNs with a decoder lead to such a
    // request.
    if (source < kFirstReservedAddress) AddClaimPoll(source);
    return;
  }
  // Comes before decoding, so the device counts as heard whatever the decoder makes of the fields.
  bus_list_.TouchAt(index);
  DecodeN2kPgn(decoder, ByteBuffer(data, length), index);
}
