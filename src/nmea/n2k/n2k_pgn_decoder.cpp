/*
 * Converts the payload of a bus message into scaled values in the sending device's record. A table
 * row, found by PGN, names the decode function, which reads fields at fixed byte offsets and
 * stores them through a short-lived Decode object. That object also carries flags out of the
 * decode function, so the follow-up steps for product code, fuel sources and status must run after
 * it. Values live in the shared bus list, which makes the previous message's value available until
 * the new one is stored.
 */
#include "nmea/n2k/n2k_pgn_decoder.h"

#include <iterator>

#include "build_settings.h"
#include "nmea/data/data_sources.h"
#include "nmea/data/device_data_event.h"
#include "nmea/n2k/n2k_field_readers.h"
#include "services/event_generator.h"

namespace {

using build_settings::OwnProductRole;

// The factors below turn the SI units of the bus into the units the record keeps; multiply to
// convert.
constexpr double kFeetPerMetre = 3.2808398950131235;
constexpr double kKnotsPerMetrePerSecond = 1.9438444924465887;
// The speed over ground of 129026 takes this shorter factor.
constexpr double kSogKnotsPerMetrePerSecond = 1.9438444;
constexpr double kPsiPerPascal = 0.00014503773773017476;
constexpr double kUsGallonsPerLitre = 264.172052 * 0.001;
constexpr double kZeroCelsiusInKelvin = 273.15;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// Data ids of the values decoded here.
enum DataId : uint32_t {
  kAltitude = 0,
  kSpeedOverGround = 1,
  kLatitude = 3,
  kLongitude = 4,
  kCourseOverGround = 6,
  kDepth = 10,
  kEngineSpeed = 17,
  kBoostPressure = 18,
  kTiltTrim = 19,
  kOilPressure = 20,
  kOilTemperature = 21,
  kEngineTemperature = 22,
  kAlternatorPotential = 23,
  kFuelRate = 24,
  kEngineLoad = 25,
  kEngineTorque = 26,
  kEngineHours = 27,
  kCoolantPressure = 28,
  kFuelPressure = 29,
  kRatedEngineSpeed = 30,
  // Seven fluid types with two ids apiece fill 31 to 44, right up to kFuelUsed at 45. Another type
  // would need ids elsewhere.
  kFirstFluidLevel = 31,  // then capacity, then the next fluid's pair
  kFuelUsed = 45,
  kFuelUsedTrip = 46,
  kFuelUsedSeasonal = 47,
  kKValue = 48,
  kBatteryVoltage = 61,
  kBatteryCurrent = 62,
  kBatteryTemperature = 63,
  kWaterTemperature = 64,
  kOutsideTemperature = 65,
  kAtmosphericPressure = 66,
  kManifoldPressure = 67,
  kBarometricPressure = 68,
  kCylinderTemperature = 69,
  kIntakeTemperature = 70,
  kSensorWaterTemperature = 71,
  kSensorTemperature = 72,
  kWaterSpeed = 73,
  kGroundSpeed = 74,
  kTrimTabsPresent = 75,
  kPortTrimTab = 76,
  kStarboardTrimTab = 77,
};

// Fluid types 6..15 are all "unknown".
constexpr uint8_t kUnknownFluid = 6;
constexpr uint8_t kFuelFluid = 0;

// One decode: where the values go and what the message showed for the
// bookkeeping that follows it.
struct Decode {
  // Holds the payload by reference, so the buffer must outlive the object. The device index is not
  // checked here; DecodeN2kPgn does that before anything is stored.
  Decode(const ByteBuffer& bytes, int32_t device_index)
      : payload(bytes), list(EventGenerator::Instance().Devices().BusList()), device(device_index) {}

  // An unavailable field is passed on too, so that a value already on record gets marked as not
  // available instead of looking current.
  void Store(uint32_t data_id, uint8_t instance, bool available, double value) {
    StoreN2kValue(device, DataValue(data_id, instance, available ? 1 : 0, value));
  }
  // The device's value of that data id and instance, when it has one.
  bool Previous(uint32_t data_id, uint8_t instance, DataValue& out) {
    // Reads what the list holds now, so a decoder that compares old and new must call this before
    // it stores the new value. On failure `out` is left untouched.
    int32_t value_index = -1;
    if (!list.FindValueAt(device, data_id, instance, &value_index)) return false;
    out = list.GetValueAt(device, value_index);
    return true;
  }

  const ByteBuffer& payload;
  DataSources& list;
  int32_t device;
  // Stays 0 for messages whose decoder reads no instance, such as the environmental one.
  uint8_t instance = 0;
  // These flags are set only for fields that were available; FeedFuelComputation acts on them once
  // the decoder has returned.
  bool fuel_rate_seen = false;
  bool fuel_used_seen = false;
  bool fuel_level_seen = false;
  bool water_speed_seen = false;
  // In knots, and meaningful only while water_speed_seen is set.
  double water_speed = 0.0;
  bool trim_tab_jumped = false;
};

double Celsius(double kelvin) { return kelvin - kZeroCelsiusInKelvin; }

// Temperatures in 0.01 K, pressures in 100 Pa: the two commonest fields.
void StoreTemperature(Decode& d, uint32_t offset, uint32_t data_id) {
  // Raw 29815 is 298.15 K and is stored as 25 degrees Celsius.
  N2kField<uint16_t> f = N2kReadU16(d.payload, offset);
  d.Store(data_id, d.instance, f.available, Celsius(f.value * 0.01));
}

void StorePressure(Decode& d, uint32_t offset, double pascals_per_bit, uint32_t data_id) {
  // The step size differs between fields, so the caller gives it. At 100 Pa per bit, raw 1013 is
  // 101300 Pa, or about 14.69 psi.
  N2kField<uint16_t> f = N2kReadU16(d.payload, offset);
  d.Store(data_id, d.instance, f.available, f.value * pascals_per_bit * kPsiPerPascal);
}

void StoreRpm(Decode& d, uint32_t offset, uint32_t data_id) {
  N2kField<uint16_t> f = N2kReadU16(d.payload, offset);
  // The bus counts quarter revolutions per minute, and the shift drops the fraction: raw 3203
  // becomes 800, not 800.75.
  d.Store(data_id, d.instance, f.available, f.value >> 2);
}

void StorePercent(Decode& d, uint32_t offset, uint32_t data_id) {
  N2kField<int8_t> f = N2kReadI8(d.payload, offset);
  d.Store(data_id, d.instance, f.available, f.value);
}

// Must run before the first store of a decoder, because the Store helpers file values under
// d.instance.
void TakeInstance(Decode& d, uint32_t offset) { d.instance = N2kReadU8(d.payload, offset).value; }

// For PGNs whose content is not kept. Their rows still matter: receiving one can give the device
// its product code and refreshes its status.
void DecodeNothing(Decode&) {}

void DecodeGnssPosition(Decode& d) {
  // Position comes in steps of 1e-16 degree, which is why it takes 64 bits: raw 450000000000000000
  // is 45 degrees, stored as about 0.7854 radians.
  N2kField<int64_t> latitude = N2kReadI64(d.payload, 7);
  N2kField<int64_t> longitude = N2kReadI64(d.payload, 15);
  d.Store(kLatitude, 0, latitude.available, latitude.value * 1e-16 * kRadiansPerDegree);
  d.Store(kLongitude, 0, longitude.available, longitude.value * 1e-16 * kRadiansPerDegree);
  // The altitude above the geoid needs the separation from the ellipsoid.
  N2kField<int32_t> separation = N2kReadI32(d.payload, 38);
  // Without the separation the altitude on record is left as it is, neither replaced nor marked
  // unavailable.
  if (!separation.available) return;
  N2kField<int64_t> altitude = N2kReadI64(d.payload, 23);
  // Altitude is in micrometres and separation in centimetres: 50000000 and 3000 give 50 m - 30 m =
  // 20 m, or about 65.6 feet.
  d.Store(kAltitude, 0, altitude.available, (altitude.value * 1e-6 - separation.value * 0.01) * kFeetPerMetre);
}

void DecodeCogSog(Decode& d) {
  // The low two bits name the reference, 0 being true north. A course with another reference is
  // skipped and leaves the stored one alone, while the speed below is taken either way. The length
  // test guards the direct byte access.
  bool true_reference = d.payload.length > 1 && (d.payload.bytes[1] & 0x03) == 0;
  if (true_reference) {
    N2kField<uint16_t> cog = N2kReadU16(d.payload, 2);
    d.Store(kCourseOverGround, 0, cog.available, cog.value * 0.0001);
  }
  N2kField<uint16_t> sog = N2kReadU16(d.payload, 4);
  d.Store(kSpeedOverGround, 0, sog.available, sog.value * 0.01 * kSogKnotsPerMetrePerSecond);
}

void DecodeWaterDepth(Decode& d) {
  N2kField<uint32_t> depth = N2kReadU32(d.payload, 1);
  if (!depth.available) {
    // The last depth stays on show, marked not available.
    DataValue previous;
    if (d.Previous(kDepth, 0, previous)) d.Store(kDepth, 0, false, previous.value);
    return;
  }
  // The signed transducer offset is in millimetres, the depth in centimetres. Raw 1000 with offset
  // -500 is 10 m - 0.5 m = 9.5 m, or about 31.2 feet. A missing offset counts as zero, so the
  // depth is still shown.
  N2kField<int16_t> offset = N2kReadI16(d.payload, 5);
  double feet = depth.value * 0.01 * kFeetPerMetre;
  if (offset.available) feet += offset.value * 0.001 * kFeetPerMetre;
  d.Store(kDepth, 0, true, feet);
}

void DecodeSpeed(Decode& d) {
  N2kField<uint16_t> water = N2kReadU16(d.payload, 1);
  N2kField<uint16_t> ground = N2kReadU16(d.payload, 3);
  double water_knots = water.value * 0.01 * kKnotsPerMetrePerSecond;
  d.Store(kWaterSpeed, 0, water.available, water_knots);
  d.Store(kGroundSpeed, 0, ground.available, ground.value * 0.01 * kKnotsPerMetrePerSecond);
  // Handed to FeedFuelComputation, which needs the speed through the water and not the one over
  // ground.
  d.water_speed_seen = water.available;
  d.water_speed = water_knots;
}

void DecodeEngineRapid(Decode& d) {
  TakeInstance(d, 0);
  StoreRpm(d, 1, kEngineSpeed);
  StorePressure(d, 3, 100, kBoostPressure);
  StorePercent(d, 5, kTiltTrim);
}

void DecodeEngineDynamic(Decode& d) {
  TakeInstance(d, 0);
  StorePressure(d, 1, 100, kOilPressure);
  // Oil temperature has a step of 0.1 K, so StoreTemperature with its 0.01 K does not fit: raw
  // 3632 is 363.2 K, or 90.05 degrees Celsius.
  N2kField<uint16_t> oil_temperature = N2kReadU16(d.payload, 3);
  d.Store(kOilTemperature, d.instance, oil_temperature.available, Celsius(oil_temperature.value * 0.1));
  StoreTemperature(d, 5, kEngineTemperature);
  N2kField<int16_t> alternator = N2kReadI16(d.payload, 7);
  d.Store(kAlternatorPotential, d.instance, alternator.available, alternator.value * 0.01);
  N2kField<int16_t> fuel_rate = N2kReadI16(d.payload, 9);
  // Tenths of a litre per hour, signed: raw 250 is 25 L/h, or about 6.6 US gallons per hour.
  d.Store(kFuelRate, d.instance, fuel_rate.available, fuel_rate.value * 0.1 * kUsGallonsPerLitre);
  d.fuel_rate_seen = fuel_rate.available;
  N2kField<uint32_t> hours = N2kReadU32(d.payload, 11);
  // The bus sends seconds of running time; 5400 is stored as 1.5 hours.
  d.Store(kEngineHours, d.instance, hours.available, hours.value / 3600.0);
  StorePressure(d, 15, 100, kCoolantPressure);
  // Fuel pressure has a step of 1000 Pa, ten times that of the other pressures here. Bytes 19 to
  // 23 after it are not read.
  StorePressure(d, 17, 1000, kFuelPressure);
  StorePercent(d, 24, kEngineLoad);
  StorePercent(d, 25, kEngineTorque);
}

void DecodeEngineStatic(Decode& d) {
  TakeInstance(d, 0);
  StoreRpm(d, 1, kRatedEngineSpeed);
}

void DecodeFluidLevel(Decode& d) {
  N2kField<uint8_t> head = N2kReadU8(d.payload, 0);
  // One byte holds both parts: 0x12 is instance 2 of type 1, giving level id 33 and capacity id
  // 34.
  d.instance = head.value & 0x0F;
  uint8_t type = head.value >> 4;
  // Types above 6 fold into 6, ids 43 and 44, which keeps the ids clear of kFuelUsed. Two such
  // tanks with the same instance therefore share one slot.
  if (type > kUnknownFluid) type = kUnknownFluid;
  uint32_t level_id = kFirstFluidLevel + 2u * type;
  N2kField<int16_t> level = N2kReadI16(d.payload, 1);
  N2kField<uint32_t> capacity = N2kReadU32(d.payload, 3);
  // A step is 0.004 percent, so raw 12500 is 50 percent full. Capacity is in tenths of a litre:
  // raw 2000 is 200 L, or about 52.8 US gallons.
  d.Store(level_id, d.instance, level.available, level.value * 0.004);
  d.Store(level_id + 1, d.instance, capacity.available, capacity.value * 0.1 * kUsGallonsPerLitre);
  // Only a fuel tank with a usable level may become the tank source of the fuel computation.
  d.fuel_level_seen = type == kFuelFluid && level.available;
}

// A sensor's instance 0 is the water temperature; the others are numbered
// temperatures, and the device takes the instance it reports.
void DecodeTemperatureSensor(Decode& d) {
  // Bytes 0 and 1 of a proprietary PGN hold the maker's code, so the instance comes at byte 2.
  TakeInstance(d, 2);
  N2kField<uint16_t> temperature = N2kReadU16(d.payload, 3);
  uint32_t data_id = d.instance == 0 ? kSensorWaterTemperature : kSensorTemperature;
  d.Store(data_id, d.instance, temperature.available, Celsius(temperature.value * 0.01));
  d.list.SetInstanceAt(d.device, d.instance);
}

void DecodeFuelFlow(Decode& d) {
  TakeInstance(d, 2);
  // The offsets pair up with the ids by position; the four bytes at offset 7 are not read.
  const uint32_t offsets[] = {3, 11, 15};
  const uint32_t ids[] = {kFuelUsed, kFuelUsedTrip, kFuelUsedSeasonal};
  for (int i = 0; i < 3; ++i) {
    N2kField<uint32_t> used = N2kReadU32(d.payload, offsets[i]);
    // Counted in 0.0001 L: raw 100000 is 10 L, or about 2.64 US gallons.
    d.Store(ids[i], d.instance, used.available, used.value * 1e-4 * kUsGallonsPerLitre);
    // Only the first counter, fuel used, makes the device a flow source; the trip and seasonal
    // ones do not.
    if (i == 0) d.fuel_used_seen = used.available;
  }
  N2kField<int16_t> k_value = N2kReadI16(d.payload, 20);
  d.Store(kKValue, d.instance, k_value.available, k_value.value * 0.004);
}

void DecodeBattery(Decode& d) {
  TakeInstance(d, 0);
  N2kField<int16_t> voltage = N2kReadI16(d.payload, 1);
  N2kField<int16_t> current = N2kReadI16(d.payload, 3);
  // Voltage has a step of 0.01 V and current, which can be negative, one of 0.1 A: raw 1260 is
  // 12.6 V.
  d.Store(kBatteryVoltage, d.instance, voltage.available, voltage.value * 0.01);
  d.Store(kBatteryCurrent, d.instance, current.available, current.value * 0.1);
  StoreTemperature(d, 5, kBatteryTemperature);
}

void DecodeEnvironment(Decode& d) {
  StoreTemperature(d, 1, kWaterTemperature);
  StoreTemperature(d, 3, kOutsideTemperature);
  StorePressure(d, 5, 100, kAtmosphericPressure);
}

void DecodeOwnEngine(Decode& d) {
  TakeInstance(d, 2);
  StorePressure(d, 3, 100, kManifoldPressure);
  StorePressure(d, 5, 100, kBarometricPressure);
  StoreTemperature(d, 7, kCylinderTemperature);
  StoreTemperature(d, 9, kIntakeTemperature);
}

// A tab that went from one end to the other between two messages has lost
// its calibration.
bool TrimTabJumped(Decode& d, uint32_t data_id, const N2kField<int8_t>& now) {
  DataValue previous;
  // A jump needs two readings in a row that are both available. A first message, or one after a
  // gap, has nothing to compare with.
  if (!now.available || !d.Previous(data_id, 0, previous) || !previous.valid) return false;
  // From 0 to 100 counts as a jump in either direction; 0 to 50 and then to 100 does not.
  return (previous.value < 1 && now.value > 99) || (previous.value > 99 && now.value < 1);
}

void DecodeTrimTabs(Decode& d) {
  N2kField<int8_t> port = N2kReadI8(d.payload, 0);
  N2kField<int8_t> starboard = N2kReadI8(d.payload, 1);
  // Both comparisons must come before the stores below, which overwrite the previous positions
  // they read.
  bool port_jumped = TrimTabJumped(d, kPortTrimTab, port);
  bool starboard_jumped = TrimTabJumped(d, kStarboardTrimTab, starboard);
  d.trim_tab_jumped = port_jumped || starboard_jumped;
  d.Store(kPortTrimTab, 0, port.available, port.value);
  d.Store(kStarboardTrimTab, 0, starboard.available, starboard.value);
  // Stored as available even when both tabs are not, so the device has this entry after its first
  // such message. The value itself is always 0.
  d.Store(kTrimTabsPresent, 0, true, 0.0);
}

// One decodable PGN with what to do about it. A row's position in the table is the decoder index
// that callers pass to DecodeN2kPgn, so moving a row renumbers it.
struct DecoderRow {
  uint32_t pgn;
  int32_t kind;
  OwnProductRole role;  // kOther: the PGN names no role
  bool own_proprietary;  // decoded only from the own maker's devices
  void (*decode)(Decode&);
};

constexpr OwnProductRole kGps = OwnProductRole::kGpsReceiver;
constexpr OwnProductRole kEngine = OwnProductRole::kEngineInterface;
constexpr OwnProductRole kNoRole = OwnProductRole::kOther;

// In decoder-index order.
constexpr DecoderRow kDecoders[] = {
    {129539, 0, kGps, false, DecodeNothing},                                      // GNSS DOPs
    {129029, 0, kGps, false, DecodeGnssPosition},                                 // GNSS Position Data
    {129540, 0, kGps, false, DecodeNothing},                                      // GNSS Satellites in View
    {129026, 0, kGps, false, DecodeCogSog},                                       // COG & SOG, Rapid Update
    {128267, 1, kNoRole, false, DecodeWaterDepth},                                // Water Depth
    {128259, 2, OwnProductRole::kSpeedSensor, false, DecodeSpeed},                // Speed
    {127488, 2, kEngine, false, DecodeEngineRapid},                               // Engine, Rapid Update
    {127489, 2, kEngine, false, DecodeEngineDynamic},                             // Engine, Dynamic
    {127498, 2, kEngine, false, DecodeEngineStatic},                              // Engine, Static
    {127505, 2, kNoRole, false, DecodeFluidLevel},                                // Fluid Level
    {65285, 1, OwnProductRole::kTemperatureSensor, false, DecodeTemperatureSensor},  // temperature
    {130832, 1, OwnProductRole::kFuelFlowSensor, true, DecodeFuelFlow},          // fuel flow
    {127508, 1, kEngine, false, DecodeBattery},                                   // Battery Status
    {130310, 1, kEngine, false, DecodeEnvironment},                               // Environmental Parameters
    {130830, 2, kEngine, true, DecodeOwnEngine},                                  // engine
    {130576, 2, OwnProductRole::kTrimTabSensor, false, DecodeTrimTabs},           // Small Craft Status
};

constexpr int32_t kDecoderCount = static_cast<int32_t>(std::size(kDecoders));
// Ties the table to the index range 0 to 15 promised in the header; adding a row stops the build
// until both are updated.
static_assert(kDecoderCount == 16);

// Bytes 0..1 of a proprietary PGN: the maker's code in bits 0..10 and the
// industry group (4, marine) in bits 13..15; bits 11..12 are not compared.
bool FromOwnMaker(const ByteBuffer& payload) {
  N2kField<uint16_t> word = N2kReadU16(payload, 0);
  // The shift leaves bits 13 to 15, so 0x8000 plus the maker's code matches, and so does 0x9800
  // plus the code, with bits 11 and 12 set.
  return payload.length >= 2 && (word.value & 0x7FF) == build_settings::kN2kManufacturerCode && word.value >> 13 == 4;
}

void GiveRoleProductCode(const Decode& d, OwnProductRole role) {
  // The role is only a guess from the traffic, so it never replaces a code already on record or
  // touches an own product. With several roles in play, the first PGN to name one decides.
  if (role == kNoRole || d.list.GetProductCodeAt(d.device) != 0 || d.list.IsOwnProductAt(d.device)) return;
  d.list.SetProductCodeAt(d.device, build_settings::OwnProductCode(role));
}

void FeedFuelComputation(const Decode& d) {
  DeviceManager& devices = EventGenerator::Instance().Devices();
  FuelManager& fuel = devices.Fuel();
  DeviceKey key = d.list.GetKeyAt(d.device);
  // The source is a device together with an instance, so a second engine on the same device is
  // told apart from the first.
  if (d.fuel_rate_seen) fuel.SetEngineSource(key, d.instance);
  if (d.fuel_used_seen) fuel.SetFlowSource(key, d.instance);
  if (d.fuel_level_seen) fuel.SetTankSource(key, d.instance);
  if (!d.water_speed_seen) return;
  // The speed source is set only while there is none, so a second speed sensor does not displace
  // the first.
  if (fuel.SpeedSource() == kNullDevice) fuel.SetSpeedSource(key);
  devices.AddWaterDistance(static_cast<float>(d.water_speed));
}

void UpdateStatus(const Decode& d) {
  // The status reflects this message alone: the device's next message without a jump sets it back
  // to OK.
  int32_t status = d.trim_tab_jumped ? kDeviceUncalibrated : kDeviceOk;
  // This runs for every decoded message, so the early return keeps unchanged devices from raising
  // an event each time.
  if (d.list.GetStatusAt(d.device) == status) return;
  d.list.SetStatusAt(d.device, status);
  RaiseDeviceDataChanged();
}

const DecoderRow* RowOfPgn(uint32_t pgn) {
  for (const DecoderRow& row : kDecoders) {
    if (row.pgn == pgn) return &row;
  }
  return nullptr;
}

}  // namespace

int32_t N2kPgnDecoderIndex(uint32_t pgn) {
  const DecoderRow* row = RowOfPgn(pgn);
  // The row pointer points into kDecoders, so the difference is its index: 129026 gives 3.
  return row ? static_cast<int32_t>(row - kDecoders) : -1;
}

int32_t N2kPgnDecoderKind(uint32_t pgn) {
  const DecoderRow* row = RowOfPgn(pgn);
  return row ? row->kind : -1;
}

void StoreN2kValue(int32_t device_index, const DataValue& value) {
  DataSources& list = EventGenerator::Instance().Devices().BusList();
  int32_t value_index = -1;
  // An existing slot is overwritten even by an unavailable value, which is how a reading gets
  // marked as lost.
  if (list.FindValueAt(device_index, value.data_id, value.instance, &value_index)) {
    list.StoreValueAt(device_index, value_index, value);
  } else if (value.valid) {
    list.AddValueAt(device_index, value);
  }
}

void DecodeN2kPgn(int32_t decoder_index, const ByteBuffer& payload, int32_t device_index) {
  Decode d(payload, device_index);
  // Leaves before any access to the record; this must stay ahead of UpdateStatus, which uses the
  // index unchecked.
  if (device_index < 0 || device_index >= d.list.Count()) return;
  bool known = decoder_index >= 0 && decoder_index < kDecoderCount;
  // Another maker's message under the own proprietary PGN means something
  // else: nothing of it is decoded.
  if (known && (!kDecoders[decoder_index].own_proprietary || FromOwnMaker(payload))) {
    const DecoderRow& row = kDecoders[decoder_index];
    row.decode(d);
    // Follow-up work comes after the decoder has run, as the fuel step reads the flags it set. A
    // message rejected above gets neither step, only the status update.
    GiveRoleProductCode(d, row.role);
    FeedFuelComputation(d);
  }
  UpdateStatus(d);
}
