#pragma once
// Values that a maker sets per build. Guard constants and key sequences kept
// here are never written to a log, the trace or the screen.

#include <cstdint>

namespace build_settings {

// The emulated models. The executable's base name selects the first row whose
// name is a case-insensitive prefix of it; see services/product_identity.h.
struct ProductRow {
  const char* name;
  uint32_t type;                // 0: bezel layout A, else layout B; 4: 24-hour time by default
  uint32_t sonar_frequencies;   // 0 none, 1 (200 kHz), 2 (200 and 50 kHz)
  uint32_t digital_temperature; // 1: digital temperature sensors
  uint32_t n2k_level;           // 0: no NMEA 2000 network, 1 or 2: network present
  uint32_t temperature_inputs;  // 0..3
  uint32_t voltage_input;       // 0 or 1
  uint32_t flag;                // not read
  uint32_t model_flags[4];      // copied into the model flags
  uint32_t flag48;              // low byte read by GetProductFlag48
};

inline constexpr ProductRow kProductTable[] = {
    // name       type freq dig n2k temps volt flag  model flags    flag48
    {"SF400",      0,   1,   0,  0,   1,    1,   0, {0, 0, 0, 0}, 1},  // layout A, one frequency, no bus
    {"SF420",      0,   2,   0,  1,   2,    1,   0, {0, 0, 0, 0}, 1},  // layout A, two frequencies
    {"SF500",      1,   1,   1,  1,   2,    1,   0, {1, 0, 0, 0}, 1},  // layout B, one frequency
    {"SF520",      2,   2,   1,  2,   3,    1,   0, {1, 1, 0, 0}, 1},  // layout B, two frequencies
    {"SF600",      3,   2,   1,  2,   3,    1,   0, {1, 1, 1, 0}, 1},  // layout B, two frequencies
    {"SF700",      4,   2,   1,  2,   3,    1,   0, {1, 1, 1, 1}, 1},  // layout B, 24-hour clock
    {"SF350",      1,   0,   0,  1,   0,    1,   0, {0, 0, 0, 0}, 0},  // layout B, instruments only
};

// The own NMEA 2000 manufacturer code (11 bits): in the NAME, the product
// information and the first word of every own proprietary PGN. No outside
// maker has it, so the unit never names or claims itself as another maker.
inline constexpr uint16_t kN2kManufacturerCode = 2000;
// The unit's own product code among the maker's bus products.
inline constexpr uint16_t kN2kProductCode = 9211;
// The largest software image the unit takes over NMEA 2000 (half the heap's
// arena); a larger announced image is refused.
inline constexpr uint32_t kMaxBusImageBytes = 3u << 20;
// The unit's own product byte (software transfers name it).
inline constexpr uint8_t kProductByte = 0x2C;
// Guard constants A and B of the set-serial-number message (the maker's
// devices hold the same); never written to a log, the trace or the screen.
inline constexpr uint32_t kSerialNumberGuardA = 0x5A3C96E1;
inline constexpr uint32_t kSerialNumberGuardB = 0xC3A5E70F;
// The two-byte pattern of the service port's loopback frame (command 4), sent
// by the factory serial-port test and compared by the service receiver;
// never written to a log, the trace or the screen.
inline constexpr uint16_t kSerialLoopbackPattern = 0x6B1D;

// The access key sequences of two hidden pages, typed into a message box
// (firmware key codes, each list ended by 19): the first list opens
// "Internal System Information" from the software-information box, the
// second "Sonar Debug" from the full sonar chart pane. Never logged.
inline constexpr uint32_t kKeySequenceEnd = 19;
inline constexpr uint32_t kHiddenPageKeys1[15] = {2, 3, 3, 2, 0, 1, 10, 9, 10, 2, 0, 3, 1, 9, kKeySequenceEnd};
inline constexpr uint32_t kHiddenPageKeys2[6] = {10, 10, 9, 0, 3, kKeySequenceEnd};
// The three keys (ZIN 10, ZOUT 9) typed in the PAGES popup that open
// "Sonar Debug" in its place. Never logged.
inline constexpr uint32_t kPagesPopupHiddenKeys[3] = {10, 9, 9};
// The three presses (ZOUT 9, WPT 11, ZIN 10) on the Sonar Alarms page that
// open "Sonar Debug" in its place. Never logged.
inline constexpr uint32_t kSonarAlarmsHiddenKeys[3] = {9, 11, 10};
// The six presses (ZIN 10, ZOUT 9) on the Device Configuration page that show
// its serial-number controls. Never logged.
inline constexpr uint32_t kDeviceSerialModeKeys[6] = {10, 10, 9, 10, 9, 9};

// What one of the maker's own bus products is to the unit. The decoder gives
// a device that sends a role's data the product code of that role's row.
enum class OwnProductRole : uint8_t {
  kOther,
  kGpsReceiver,
  kTemperatureSensor,
  kFluidLevelSender,
  kTrimTabSensor,
  kFuelFlowSensor,
  kEngineInterface,  // the second fuel-flow kind, also an engine interface
  kSpeedSensor,
  kEngineGateway,
  kCalibratable,     // the third product that needs calibration
};

struct OwnProductRow {
  uint16_t proprietary_id;  // the product id of the own product information PGN
  uint16_t product_code;    // NMEA 2000 product code
  const char* name;
  OwnProductRole role;
  bool fixed_flow_calibration = false;  // a fuel-flow kind the Fuel Management page cannot calibrate
};

// The maker's own bus products; each role other than kOther has one row.
inline constexpr OwnProductRow kOwnProductTable[15] = {
    {1, 9301, "GPS Receiver", OwnProductRole::kGpsReceiver},
    {2, 9302, "Temperature Sensor", OwnProductRole::kTemperatureSensor},
    {3, 9303, "Fluid Level Sender", OwnProductRole::kFluidLevelSender},
    {4, 9304, "Trim Tab Sensor", OwnProductRole::kTrimTabSensor},
    {5, 9305, "Fuel Flow Sensor", OwnProductRole::kFuelFlowSensor},
    {6, 9306, "Engine Interface", OwnProductRole::kEngineInterface, true},  // takes the engine's fuel data as it is
    {7, 9307, "Speed Sensor", OwnProductRole::kSpeedSensor},
    {8, 9308, "Engine Gateway", OwnProductRole::kEngineGateway},
    {9, 9309, "Rudder Angle Sensor", OwnProductRole::kCalibratable},
    {10, 9310, "Depth Sensor", OwnProductRole::kOther},
    {11, 9311, "Battery Monitor", OwnProductRole::kOther},
    {12, 9312, "Pressure Sensor", OwnProductRole::kOther},
    {13, 9313, "Heading Sensor", OwnProductRole::kOther},
    {14, 9314, "Wind Sensor", OwnProductRole::kOther},
    {15, 9315, "Bus Power Supply", OwnProductRole::kOther},
};

// The product code of a role's row (0 for kOther, which has several).
constexpr uint16_t OwnProductCode(OwnProductRole role) {
  if (role == OwnProductRole::kOther) return 0;
  for (const OwnProductRow& row : kOwnProductTable) {
    if (row.role == role) return row.product_code;
  }
  return 0;
}

}  // namespace build_settings
