// Replays a candump log to the unit's device manager, as the unit would meet
// the bus (the node holds its address first; the clock follows the log),
// and prints what the unit's source lists hold afterwards, kind by kind (GPS,
// water, temperature, internal sensors, bus devices, fuel computation): each
// source's display name, key and status, and each of its values read by its
// key (data id and instance), with its label, in the units the unit keeps
// them in (feet, knots, degrees Celsius, rpm, psi, US gallons, nautical
// miles; angles and positions in degrees). Bus devices also show their
// maker, versions, product code and instance.
//
//   n2k_devices [--model NAME] [--settings FILE] [--name ADDRESS=TEXT]...
//               [--label ADDRESS:ID[:INSTANCE]=TEXT]... <candump log>
//   n2k_devices --messages <candump log>
//
// --model      the model emulated (default SF520, a model with NMEA 2000).
// --settings   a settings file (".dat"): its stored bus list (item 107) is
//              loaded when the device manager starts, and the list the
//              replay ends with is stored into it again, as the device
//              pages store it.
// --name       names the bus device at ADDRESS (0..253, decimal or 0x..),
//              as the user does on the device pages: the name stays when the
//              device sends its product information.
// --label      labels that device's value of data item ID (instance 0 if not
//              given).
// Names and labels are Latin-1 text of at most 32 characters, given in UTF-8.
// When an address has no device, nothing is stored and the status is 1.
//
// --messages prints every message of the log instead, one line each, fast
// packets joined: time (seconds), priority, PGN, source, destination (255 to
// all) and the payload's bytes in hex.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "nmea/data/data_item_catalog.h"
#include "nmea/data/data_item_names.h"
#include "nmea/n2k/n2k_manufacturer_names.h"
#include "nmea/n2k/n2k_network_state.h"
#include "nmea/n2k_device_replay_fixture.h"
#include "nmea/source_config.h"
#include "nmea/source_kinds.h"
#include "nmea/source_values.h"
#include "platform/can_candump_log.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/product_identity.h"
#include "text/unit_texts.h"

namespace {

constexpr double kDegreesPerRadian = 57.295779513082323;
constexpr int kMaxTextLength = 32;  // as the texts of product information
constexpr uint32_t kHighestDeviceAddress = 253;

// The texts of the Device Configuration page's statuses.
constexpr const char* kStatusTexts[] = {"OK",          "Unconfigured", "Configuring", "Not Responding", "Pinging",
                                        "Uncalibrated", "Calibrating", "Unknown",     "Not Found"};

constexpr const char* kKindNames[] = {"GPS",         "Water",       "Temperature",
                                      "Internal sensors", "Bus devices", "Fuel computation"};
constexpr int32_t kKindCount = 6;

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

// UTF-8 as page-0 characters, taken as plain text (a '|' is no markup);
// nothing when a character is not Latin-1, the bytes are not UTF-8 or the
// text is longer than the bus texts.
std::optional<String> Latin1(const std::string& utf8) {
  String out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<uint8_t>(utf8[i]);
    uint8_t code = byte;
    if (byte >= 0x80) {
      if ((byte & 0xFE) != 0xC2 || i + 1 >= utf8.size() || (static_cast<uint8_t>(utf8[i + 1]) & 0xC0) != 0x80) {
        return std::nullopt;
      }
      code = static_cast<uint8_t>((byte & 0x03) << 6 | (static_cast<uint8_t>(utf8[++i]) & 0x3F));
    }
    if (code < 0x20 || code == 0x7F) return std::nullopt;
    out += FontChar{0, code};
  }
  if (out.Length() > kMaxTextLength) return std::nullopt;
  return out;
}

// A whole unsigned number, decimal or 0x hex, up to `highest`.
std::optional<uint32_t> Number(const std::string& text, uint32_t highest) {
  if (text.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || text[0] == '-' || value > highest) return std::nullopt;
  return static_cast<uint32_t>(value);
}

// --name ADDRESS=TEXT and --label ADDRESS:ID[:INSTANCE]=TEXT.
struct Edit {
  uint32_t address = 0;
  bool label = false;
  uint32_t data_id = kNoDataItem;
  uint8_t instance = 0;
  String text;
};

std::optional<Edit> ParseEdit(const std::string& argument, bool label) {
  const size_t equals = argument.find('=');
  if (equals == std::string::npos) return std::nullopt;
  std::vector<std::string> parts;
  const std::string place = argument.substr(0, equals);
  size_t start = 0;
  for (size_t colon; (colon = place.find(':', start)) != std::string::npos; start = colon + 1) {
    parts.push_back(place.substr(start, colon - start));
  }
  parts.push_back(place.substr(start));
  Edit edit;
  edit.label = label;
  if (parts.size() != (label ? 2u : 1u) && !(label && parts.size() == 3)) return std::nullopt;
  const std::optional<uint32_t> address = Number(parts[0], kHighestDeviceAddress);
  if (!address) return std::nullopt;
  edit.address = *address;
  if (label) {
    const std::optional<uint32_t> id = Number(parts[1], kDataItemCount - 1);
    const std::optional<uint32_t> instance = parts.size() == 3 ? Number(parts[2], 255) : std::optional<uint32_t>(0);
    if (!id || !instance) return std::nullopt;
    edit.data_id = *id;
    edit.instance = static_cast<uint8_t>(*instance);
  }
  const std::optional<String> text = Latin1(argument.substr(equals + 1));
  if (!text) return std::nullopt;
  edit.text = *text;
  return edit;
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

const char* StatusText(int32_t status) { return status >= 0 && status <= 8 ? kStatusTexts[status] : "?"; }

// One value, read through the source getters by its key.
void PrintValue(const DeviceKey& device, uint32_t data_id, uint8_t instance) {
  DataValue value;
  GetSourceValue(value, DataSourceKey{device, data_id, instance});
  const std::string name = Utf8(DataItemName(data_id, instance, 0));
  std::printf("     %2u %-28s instance %u  ", data_id, name.c_str(), instance);
  if (value.valid) {
    const Shown shown = ShownUnit(data_id);
    std::printf("%.*f %s", shown.decimals, value.value * shown.factor, shown.unit);
  } else {
    std::printf("not available");
  }
  if (value.text_set) std::printf("  label \"%s\"", Utf8(value.text).c_str());
  std::printf("\n");
}

void PrintSource(int32_t kind, int32_t index) {
  DeviceKey key;
  GetSourceKeyAt(key, kind, index);
  String name;
  GetSourceNameAt(name, kind, index, 0);
  const char* status = StatusText(GetSourceStatus(kind, key));
  if (kind == kSourceBusDevice) {
    DeviceRecord record;
    GetSourceRecordAt(record, kind, index);
    String maker;
    N2kManufacturerName(maker, static_cast<uint16_t>(key.device_id >> 21));
    std::printf("%3u  %s  %s  key %08X:%u  software %s  model %s  status %s  product %u  instance %d\n", key.address,
                Utf8(maker).c_str(), Utf8(name).c_str(), key.device_id, key.address,
                Utf8(record.software_version).c_str(), Utf8(record.model_version).c_str(), status,
                record.product_code, record.instance);
  } else {
    std::printf("     %s  key %08X:%u  status %s\n", Utf8(name).c_str(), key.device_id, key.address, status);
  }
  uint32_t first = 0, end = 0;
  GetSourceValueCount(kind, index, &first, &end);
  for (uint32_t i = first; i < end; ++i) {
    if (kind == kSourceFuelComputation) {
      PrintValue(key, i, 0);  // the computed values are numbered by data id
      continue;
    }
    DataValue entry;
    GetSourceValueAt(entry, kind, index, static_cast<int32_t>(i), 0);
    PrintValue(key, entry.data_id, entry.instance);
  }
}

void PrintSources() {
  for (int32_t kind = 0; kind < kKindCount; ++kind) {
    const int32_t count = GetSourceCount(kind);
    std::printf("%s: %d source%s\n", kKindNames[kind], count, count == 1 ? "" : "s");
    for (int32_t i = 0; i < count; ++i) PrintSource(kind, i);
  }
}

// Names and labels bus devices by address; false (with a message) when no
// device of the bus list has that address.
bool ApplyEdits(const std::vector<Edit>& edits, const char* program) {
  bool all = true;
  for (const Edit& edit : edits) {
    DeviceKey key;
    bool found = false;
    for (int32_t i = 0; i < GetSourceCount(kBusSourceKind) && !found; ++i) {
      GetSourceKeyAt(key, kBusSourceKind, i);
      found = key.address == edit.address;
    }
    if (!found) {
      std::fprintf(stderr, "%s: no device at address %u\n", program, edit.address);
      all = false;
      continue;
    }
    if (edit.label) {
      SetSourceValueLabel(kBusSourceKind, DataSourceKey{key, edit.data_id, edit.instance}, edit.text);
    } else {
      SetSourceDeviceName(kBusSourceKind, DataSourceKey{key, kNoDataItem, 0}, edit.text);
      MarkSourceConfigured(kBusSourceKind, key, 1);
    }
  }
  return all;
}

// ---- --messages ----

// Fast packets: the unit's own table of what it receives (which holds the
// single-frame reprogramming reply), then the two proprietary ranges that
// are fast packets by definition (the unit sends its own messages there).
bool IsFastPacket(uint32_t pgn) {
  const n2k_internal::FrameType known = n2k_internal::LookUpReceivePgn(pgn);
  if (known != n2k_internal::FrameType::None) return known == n2k_internal::FrameType::Fast;
  return (pgn >= 126720 && pgn <= 126975) || (pgn >= 130816 && pgn <= 131071);
}

struct Joining {
  uint8_t sequence = 0;
  uint8_t next_frame = 0;
  uint32_t length = 0;
  std::vector<uint8_t> bytes;
};

void PrintMessage(uint64_t time_us, uint32_t priority, uint32_t pgn, uint32_t source, uint32_t destination,
                  const uint8_t* data, size_t length) {
  std::printf("%llu.%06llu %u %u %u %u", static_cast<unsigned long long>(time_us / 1000000),
              static_cast<unsigned long long>(time_us % 1000000), priority, pgn, source, destination);
  for (size_t i = 0; i < length; ++i) std::printf(" %02X", data[i]);
  std::printf("\n");
}

// Prints the log's messages; a fast packet whose frames do not follow on
// in order is dropped, as the unit drops it.
int PrintMessages(const char* path) {
  std::ifstream in(path);
  if (!in) return 1;
  std::map<uint32_t, Joining> joining;  // by PGN and source
  std::string line;
  while (std::getline(in, line)) {
    CandumpRecord record;
    if (ParseCandumpLine(line, record) != CandumpParse::Ok) continue;
    const CanFrame& frame = record.frame;
    if ((frame.flags & kCanFlagExtended) == 0 || (frame.flags & (kCanFlagRemote | kCanFlagError)) != 0) continue;
    const uint32_t id = frame.identifier & kCanExtendedIdMask;
    const uint32_t priority = (id >> 26) & 7;
    const uint32_t source = id & 0xFF;
    const uint32_t format = (id >> 16) & 0xFF;
    uint32_t pgn = (id >> 8) & 0x3FFFF;
    uint32_t destination = 255;
    if (format < 240) {
      destination = (id >> 8) & 0xFF;
      pgn &= ~0xFFu;
    }
    const size_t length = frame.length < kCanMaxDataLength ? frame.length : kCanMaxDataLength;
    if (!IsFastPacket(pgn)) {
      PrintMessage(record.time_us, priority, pgn, source, destination, frame.data, length);
      continue;
    }
    if (length < 1) continue;
    Joining& message = joining[pgn << 8 | source];
    const uint8_t sequence = frame.data[0] >> 5;
    const uint8_t counter = frame.data[0] & 0x1F;
    if (counter == 0) {
      if (length < 2) continue;
      message = Joining{sequence, 1, frame.data[1], {}};
      message.bytes.assign(frame.data + 2, frame.data + length);
    } else if (counter == message.next_frame && sequence == message.sequence && message.length > 0) {
      message.bytes.insert(message.bytes.end(), frame.data + 1, frame.data + length);
      ++message.next_frame;
    } else {
      message = Joining{};
      continue;
    }
    if (message.length > 0 && message.bytes.size() >= message.length) {
      PrintMessage(record.time_us, priority, pgn, source, destination, message.bytes.data(), message.length);
      message = Joining{};
    }
  }
  return 0;
}

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s [--model NAME] [--settings FILE] [--name ADDRESS=TEXT]...\n"
               "       %*s [--label ADDRESS:ID[:INSTANCE]=TEXT]... <candump log>\n"
               "       %s --messages <candump log>\n",
               program, static_cast<int>(std::strlen(program)), "", program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const char* program = argv[0];
  std::string model = "SF520";
  std::string settings;
  std::string log;
  bool messages = false;
  std::vector<Edit> edits;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const bool has_value = i + 1 < argc;
    if (word == "--messages") {
      messages = true;
    } else if (word == "--model" && has_value) {
      model = argv[++i];
    } else if (word == "--settings" && has_value) {
      settings = argv[++i];
    } else if ((word == "--name" || word == "--label") && has_value) {
      const std::optional<Edit> edit = ParseEdit(argv[++i], word == "--label");
      if (!edit) {
        std::fprintf(stderr, "%s: cannot read %s %s\n", program, word.c_str(), argv[i]);
        return 2;
      }
      edits.push_back(*edit);
    } else if (log.empty() && word.rfind("--", 0) != 0) {
      log = word;
    } else {
      return Usage(program);
    }
  }
  if (log.empty() || (messages && (!settings.empty() || !edits.empty()))) return Usage(program);
  if (!edits.empty() && settings.empty()) {
    std::fprintf(stderr, "%s: --name and --label need --settings to store them in\n", program);
    return 2;
  }
  if (messages) {
    if (PrintMessages(log.c_str()) == 0) return 0;
    std::fprintf(stderr, "%s: cannot read %s\n", program, log.c_str());
    return 1;
  }

  product_identity_testing::UseBaseName(model);  // as a program named after the model
  if (!settings.empty()) {
    DataStorage::SetFilePath(settings);
    DataStorage::Load();
  }
  n2k_test::DeviceReplay replay(log);
  if (!replay.Ready()) {
    std::fprintf(stderr, "%s: cannot replay %s\n", program, log.c_str());
    return 1;
  }
  replay.Run();
  // The water and temperature lists hold the sonar's own device, which the
  // unit enters at start; it has no values here, where no sonar pings.
  EventGenerator::Instance().Live().SubscribeSonar(kNoMailbox);
  int status = 0;
  if (!ApplyEdits(edits, program)) {
    std::fprintf(stderr, "%s: nothing stored\n", program);
    status = 1;
  } else if (!settings.empty() && (SaveSourceConfig(kBusSourceKind) != 0 || DataStorage::Save() != 0)) {
    std::fprintf(stderr, "%s: cannot store the bus list in %s\n", program, settings.c_str());
    status = 1;
  }
  PrintSources();
  return status;
}
