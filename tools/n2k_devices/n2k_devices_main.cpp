// Replays a candump log to the unit's device manager, as the unit would meet
// the bus (the node holds its address first; the clock follows the log),
// and prints every device of the bus list it ends with: address, maker,
// name, versions, status, product code and instance, then each value the
// device sent (data id, name, instance, value), in the units the unit keeps them in (feet, knots, degrees
// Celsius, rpm, psi, US gallons, nautical miles), with angles and positions
// in degrees.
//
//   n2k_devices <candump log>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "nmea/data/data_item_catalog.h"
#include "nmea/data/data_item_names.h"
#include "nmea/n2k/n2k_manufacturer_names.h"
#include "nmea/n2k_device_replay_fixture.h"
#include "services/event_generator.h"
#include "text/unit_texts.h"

namespace {

constexpr double kDegreesPerRadian = 57.295779513082323;

// The texts of the Device Configuration page's statuses.
constexpr const char* kStatusTexts[] = {"OK",          "Unconfigured", "Configuring", "Not Responding", "Pinging",
                                        "Uncalibrated", "Calibrating", "Unknown",     "Not Found"};

// Page-0 characters as UTF-8 (the fonts' page 0 is Latin-1).
std::string Utf8(const String& text) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) {
    const uint8_t code = text.At(i)->code;
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else {
      out += static_cast<char>(0xC0 | code >> 6);
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

// The unit a value is kept in, and the factor to show it.
struct Shown {
  const char* unit;
  double factor = 1.0;
  int decimals = 2;
};

Shown ShownUnit(uint32_t data_id) {
  switch (DataItemUnitCategory(data_id)) {
    case kUnitDistance: return {"nm"};
    case kUnitShortDistance:
    case kUnitLength:
    case kUnitDepth: return {"ft"};
    case kUnitSmallLength: return {"in"};
    case kUnitHeadingReference: return {"deg", kDegreesPerRadian, 1};
    case kUnitPressure: return {"psi"};
    case kUnitSpeed: return {"kn"};
    case kUnitTemperature: return {"\xC2\xB0" "C"};
    case kUnitVoltage: return {"V"};
    case kUnitVolume: return {"gal"};
    case kUnitFlow: return {"gal/h"};
    case kUnitEngineSpeed: return {"rpm", 1.0, 0};
    case kUnitCurrent: return {"A"};
    case kUnitEconomy: return {"nm/gal"};
    case kUnitHours: return {"h"};
    case kUnitPercent:
    case kUnitSignedPercent: return {"%", 1.0, 0};
    case kUnitPosition: return {"deg", kDegreesPerRadian, 6};
    default: return {""};
  }
}

void PrintDevice(const DeviceRecord& record) {
  String maker;
  N2kManufacturerName(maker, static_cast<uint16_t>(record.key.device_id >> 21));
  const char* status = record.status >= 0 && record.status <= 8 ? kStatusTexts[record.status] : "?";
  std::printf("%3u  %s  %s  software %s  model %s  status %s  product %u  instance %d\n", record.key.address,
              Utf8(maker).c_str(), Utf8(record.name).c_str(), Utf8(record.software_version).c_str(),
              Utf8(record.model_version).c_str(), status, record.product_code, record.instance);
  for (int32_t i = 0; i < record.values.Count(); ++i) {
    const DataValue value = record.values.GetAt(i);
    const std::string name = Utf8(DataItemName(value.data_id, value.instance, 0));
    if (!value.valid) {
      std::printf("     %2u %-28s instance %u  not available\n", value.data_id, name.c_str(), value.instance);
      continue;
    }
    const Shown shown = ShownUnit(value.data_id);
    std::printf("     %2u %-28s instance %u  %.*f %s\n", value.data_id, name.c_str(), value.instance, shown.decimals,
                value.value * shown.factor, shown.unit);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <candump log>\n", argv[0]);
    return 2;
  }
  std::vector<DeviceRecord> devices;
  {
    n2k_test::DeviceReplay replay(argv[1]);
    if (!replay.Ready()) {
      std::fprintf(stderr, "%s: cannot replay %s\n", argv[0], argv[1]);
      return 1;
    }
    replay.Run();
    EventGenerator& generator = EventGenerator::Instance();
    MutexGuard guard(generator.TheMutex());
    const DataSources& bus = generator.Devices().BusList();
    for (int32_t i = 0; i < bus.Count(); ++i) devices.push_back(bus.GetRecordAt(i));
  }
  for (const DeviceRecord& record : devices) PrintDevice(record);
  return 0;
}
