// Writes a candump log (the Linux CAN tools' -L format) of NMEA 2000 devices
// described by a small scenario, for replays and decoder cross-checks. Every
// frame is laid out from the PGN's wire layout, independently of the unit's
// own senders.
//
//   n2k_loggen <scenario file>  > log
//
// A scenario line describes one device (blank lines and '#' comments are
// skipped):
//   <role> <address> <NAME, 16 hex digits> <period ms> <messages> <instance> <ramp>
//       [claim=<ms>[,<ms>...]] [from=<ms>] [info=<ms>] [own] [steady] [alarms=<states>,<full>,<empty>]
// Times count from the log's start (plus the address in ms, so that devices
// do not send at the same instant): `claim` when the device claims its
// address (default 0), `from` its first data message (default 100 ms after
// its first claim), `info` its product information (126996, its role's
// model name and product code) that long after its last claim (default
// none). `own` makes the device one of the maker's own bus products: the
// own manufacturer code in its NAME, and in its product information the
// product code and name of its role's row of the own product table. An own
// fluid-level sender with `alarms` also reports its alarm settings (130838,
// every 2 s while it sends): the own proprietary word, instance and fluid
// type, the full alarm's state (high nibble) and the empty alarm's (low
// nibble) in byte 5 given as two hex digits, the full level (value A) in
// byte 6 and the empty level (value B) in byte 7, in percent.
// `replies=<ms>[,<ms>...]` makes an own device send a reprogramming reply
// (130820: the own proprietary word, flag 0, value 6) at those times after
// its last claim, as a device of the maker that wants an update does.
// `version=<text>` is the software version its product information names
// (default 2.4.1). `report=<pgn>:<hex bytes>` (repeatable) makes an own
// device send that proprietary message once, the own word and then the
// bytes, 500 ms after its product information (or its first data message):
// e.g. the GPS receiver's mode report `report=65293:2AFFCFFFFFFF` (mode 0)
// or a sender's bus configuration `report=130834:FFFFFFFFFFFFFF03` (code 3).
// `steady` leaves out the largest and not-available messages described
// below: every message carries the ramped values (with ramp 0 always the
// same ones), for a screen that must stay still.
//
// An image sender is a line of its own:
//   updater <address> <NAME, 16 hex digits> <image file> <start ms>
//       [product=<code>] [hold=<block>[,<block>...]] [spoil] [cut=<window>]
// It claims at 0, sends at `start` the own-word command (130819) for the
// product code (default the unit's), the image's header bytes 0..2, its sum
// (bytes 4..5 of the image's head) and its length, then the image window by
// window (32 blocks of 128 bytes, 130818 fast packets), frames spaced as on
// a 250 kbit/s bus. A window starts 100 ms after every block of the one
// before it, held ones included. `hold` sends the given blocks 1.5 s after
// the rest of their window, `spoil` changes one byte past offset 256 in
// what is sent, `cut` stops after that many windows. The image file is
// read relative to the scenario's folder.
//
// Roles and what they send each period: gps (129029, 129026, 129539,
// 129540), depth (128267), speed (128259), engine (127488, 127489, 127498),
// fluid (127505), battery (127508), environment (130310), trimtab (130576),
// temperature (65285), fuelflow (130832, own proprietary), ownengine (130830,
// own proprietary). Each device first claims its address with its NAME. For
// fluid the instance column also holds the fluid type, in its high 4 bits.
//
// Field values: message k of a device carries, for each field, its base value
// plus k x ramp x the field's step, except that every sixth message (k mod 6
// = 4) carries the largest valid value of every field and the one after it
// (k mod 6 = 5) every field not available (not so for a `steady` device).
// Signed fields start negative.

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "build_settings.h"
#include "platform/can_candump_log.h"
#include "platform/can_frame.h"

namespace {

enum class T { U8, I8, U16, I16, U32, I32, I64, Byte, Instance, FluidHead, OwnWord, OtherWord };

struct Field {
  T type;
  int64_t base = 0;  // Byte: the byte
  int64_t step = 0;
};

struct PgnLayout {
  uint32_t pgn;
  uint8_t priority;
  bool fast;
  std::vector<Field> fields;
};

const Field kSid{T::Byte, 0x01};
Field Reserved8() { return {T::Byte, 0xFF}; }

// Wire layouts, field by field.
const std::map<std::string, std::vector<PgnLayout>> kRoles = {
    {"gps",
     {{129029, 3, true,
       {kSid, {T::U16, 19000, 1}, {T::U32, 432000000, 10000},
        {T::I64, -345000000000000000, 12345678901234}, {T::I64, 1502500000000000000, -22345678901234},
        {T::I64, -2500000, 750000}, {T::Byte, 0x43}, {T::Byte, 0xFC}, {T::U8, 9, 1}, {T::I16, 110, 7},
        {T::I16, 190, 5}, {T::I32, -2150, 333}, {T::Byte, 0}}},
      {129026, 2, false, {kSid, {T::Byte, 0xFC}, {T::U16, 31416, 1111}, {T::U16, 512, 37}, Reserved8(), Reserved8()}},
      {129539, 6, false, {kSid, {T::Byte, 0x3B}, {T::I16, 110, 3}, {T::I16, 190, 3}, {T::I16, 150, 3}}},
      {129540, 6, true, {kSid, {T::Byte, 0xFD}, {T::U8, 0, 0}}}}},
    {"depth", {{128267, 3, false, {kSid, {T::U32, 1234, 517}, {T::I16, -500, 130}, {T::U8, 10, 0}}}}},
    {"speed",
     {{128259, 2, false, {kSid, {T::U16, 250, 61}, {T::U16, 300, 47}, {T::Byte, 0x00}, Reserved8(), Reserved8()}}}},
    {"engine",
     {{127488, 2, false, {{T::Instance}, {T::U16, 2400, 813}, {T::U16, 900, 37}, {T::I8, -20, 7}, Reserved8(),
                          Reserved8()}},
      {127489, 2, true,
       {{T::Instance}, {T::U16, 3000, 41}, {T::U16, 3632, 17}, {T::U16, 35315, 23}, {T::I16, -1420, 377},
        {T::I16, -254, 97}, {T::U32, 360000, 3600}, {T::U16, 1500, 11}, {T::U16, 50, 3}, Reserved8(),
        {T::U16, 0, 0}, {T::U16, 0, 0}, {T::I8, -55, 19}, {T::I8, -10, 5}}},
      {127498, 2, true, {{T::Instance}, {T::U16, 24003, 401}, Reserved8(), Reserved8(), Reserved8()}}}},
    {"fluid", {{127505, 6, false, {{T::FluidHead}, {T::I16, -4, 1250}, {T::U32, 2000, 150}, Reserved8()}}}},
    {"battery",
     {{127508, 6, false, {{T::Instance}, {T::I16, 1275, -9}, {T::I16, -125, 44}, {T::U16, 30815, 13}, kSid}}}},
    {"environment", {{130310, 5, false, {kSid, {T::U16, 28815, 19}, {T::U16, 27315, -29}, {T::U16, 1013, -1}, Reserved8()}}}},
    {"trimtab", {{130576, 2, false, {{T::I8, -30, 21}, {T::I8, 40, -13}, Reserved8(), Reserved8(), Reserved8(),
                                     Reserved8(), Reserved8(), Reserved8()}}}},
    {"temperature", {{65285, 6, false, {{T::OtherWord}, {T::Instance}, {T::U16, 29315, 57}, Reserved8(), Reserved8(),
                                        Reserved8()}}}},
    {"fuelflow",
     {{130832, 6, true,
       {{T::OwnWord}, {T::Instance}, {T::U32, 123456, 789}, {T::U32, 0, 0}, {T::U32, 5000, 33}, {T::U32, 4000000, 999},
        Reserved8(), {T::I16, 2500, 3}}}}},
    {"ownengine",
     {{130830, 6, true,
       {{T::OwnWord}, {T::Instance}, {T::U16, 1500, 9}, {T::U16, 1013, -1}, {T::U16, 37315, 21}, {T::U16, 30315, 7}}}}},
};

int Width(T type) {
  switch (type) {
    case T::U16: case T::I16: case T::OwnWord: case T::OtherWord: return 2;
    case T::U32: case T::I32: return 4;
    case T::I64: return 8;
    default: return 1;
  }
}

bool IsSigned(T type) { return type == T::I8 || type == T::I16 || type == T::I32 || type == T::I64; }

// The largest valid value and the not-available value of a ramped field.
uint64_t Largest(T type) {
  int bits = 8 * Width(type);
  uint64_t all = bits == 64 ? ~0ULL : (1ULL << bits) - 1;
  return (IsSigned(type) ? all >> 1 : all) - 3;
}
uint64_t NotAvailable(T type) { return Largest(type) + 3; }

struct Device {
  std::string role;
  uint8_t address;
  uint64_t name;
  uint32_t period_ms;
  int messages;
  uint8_t instance;
  int64_t ramp;
  std::vector<uint32_t> claims_ms{0};
  int64_t from_ms = -1;  // -1: 100 ms after the first claim
  int64_t info_ms = -1;  // -1: no product information
  bool own = false;
  bool steady = false;
  std::vector<uint32_t> replies_ms;
  int alarm_states = -1;  // -1: no alarm reports
  uint8_t full_level = 0;
  uint8_t empty_level = 0;
  std::string version = "2.4.1";
  struct Report {
    uint32_t pgn;
    std::vector<uint8_t> bytes;
  };
  std::vector<Report> reports;
};

void Put(std::vector<uint8_t>& out, uint64_t value, int width);

// What a role's product information names it by.
struct RoleProduct {
  uint16_t product_code;
  const char* model;
};
const std::map<std::string, RoleProduct> kRoleProducts = {
    {"gps", {1402, "GNSS Antenna 12"}},        {"depth", {1403, "Depth Transducer 200"}},
    {"speed", {1404, "Paddlewheel Log"}},      {"engine", {1405, "Engine Bridge 2"}},
    {"fluid", {1406, "Tank Level Sender"}},    {"battery", {1407, "Battery Shunt"}},
    {"environment", {1408, "Weather Station"}}, {"trimtab", {1409, "Trim Indicator"}},
    {"temperature", {1410, "Water Temperature Probe"}}, {"fuelflow", {1411, "Flow Meter"}},
    {"ownengine", {1412, "Engine Link"}},
};

// The own product table's row of a role that has one.
const std::map<std::string, build_settings::OwnProductRole> kOwnRoles = {
    {"gps", build_settings::OwnProductRole::kGpsReceiver},
    {"temperature", build_settings::OwnProductRole::kTemperatureSensor},
    {"fluid", build_settings::OwnProductRole::kFluidLevelSender},
    {"trimtab", build_settings::OwnProductRole::kTrimTabSensor},
    {"fuelflow", build_settings::OwnProductRole::kFuelFlowSensor},
    {"ownengine", build_settings::OwnProductRole::kEngineInterface},
    {"speed", build_settings::OwnProductRole::kSpeedSensor},
};

RoleProduct ProductOf(const Device& d) {
  if (!d.own) return kRoleProducts.at(d.role);
  const build_settings::OwnProductRole role = kOwnRoles.at(d.role);
  for (const build_settings::OwnProductRow& row : build_settings::kOwnProductTable) {
    if (row.role == role) return {row.product_code, row.name};
  }
  return kRoleProducts.at(d.role);
}

// The NAME's manufacturer code: bits 21..31.
constexpr uint64_t kNameMakerMask = 0x7FFull << 21;

// Product information: database version 2.100, product code, model id,
// software version, model version and serial code, each 32 bytes padded
// with blanks, certification level 1, load equivalency 1.
std::vector<uint8_t> ProductInformation(const Device& d) {
  const RoleProduct product = ProductOf(d);
  std::vector<uint8_t> out;
  Put(out, 2100, 2);
  Put(out, product.product_code, 2);
  char serial[16];
  std::snprintf(serial, sizeof serial, "%06X", static_cast<unsigned>(d.name & 0x1FFFFF));
  for (const char* text : {product.model, d.version.c_str(), "Rev B", static_cast<const char*>(serial)}) {
    std::string padded = text;
    padded.resize(32, ' ');
    out.insert(out.end(), padded.begin(), padded.end());
  }
  out.push_back(1);
  out.push_back(1);
  return out;
}

struct Line {
  uint64_t time_us;
  CanFrame frame;
};

void Put(std::vector<uint8_t>& out, uint64_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::vector<uint8_t> Payload(const PgnLayout& layout, const Device& d, int k) {
  std::vector<uint8_t> out;
  for (const Field& f : layout.fields) {
    switch (f.type) {
      case T::Byte: out.push_back(static_cast<uint8_t>(f.base)); break;
      case T::Instance: out.push_back(d.instance); break;
      case T::FluidHead: out.push_back(d.instance); break;
      case T::OwnWord: Put(out, build_settings::kN2kManufacturerCode | 4u << 13, 2); break;
      case T::OtherWord: Put(out, 1851 | 4u << 13, 2); break;
      default: {
        uint64_t raw = static_cast<uint64_t>(f.base + k * d.ramp * f.step);
        if (!d.steady && k % 6 == 4) raw = Largest(f.type);
        if (!d.steady && k % 6 == 5) raw = NotAvailable(f.type);
        Put(out, raw, Width(f.type));
      }
    }
  }
  return out;
}

CanFrame Frame(uint8_t priority, uint32_t pgn, uint8_t source, const uint8_t* data, size_t length) {
  CanFrame frame;
  frame.identifier = static_cast<uint32_t>(priority) << 26 | pgn << 8 | source;
  frame.length = 8;
  for (int i = 0; i < 8; ++i) frame.data[i] = i < static_cast<int>(length) ? data[i] : 0xFF;
  return frame;
}

// A fast packet: a first frame with the length and 6 bytes, then 7 bytes a
// frame, all carrying the 3-bit sequence id and the frame counter.
void AddMessage(std::vector<Line>& lines, uint64_t time_us, const PgnLayout& layout, uint8_t source,
                const std::vector<uint8_t>& payload, uint8_t& sequence) {
  if (!layout.fast) {
    lines.push_back({time_us, Frame(layout.priority, layout.pgn, source, payload.data(), payload.size())});
    return;
  }
  uint8_t counter = 0;
  size_t at = 0;
  while (at < payload.size() || counter == 0) {
    uint8_t data[8];
    data[0] = static_cast<uint8_t>(sequence << 5 | counter);
    size_t head = 1;
    if (counter == 0) data[head++] = static_cast<uint8_t>(payload.size());
    size_t n = 0;
    for (; head + n < 8 && at < payload.size(); ++n) data[head + n] = payload[at++];
    lines.push_back({time_us + counter * 100u, Frame(layout.priority, layout.pgn, source, data, head + n)});
    ++counter;
  }
  sequence = (sequence + 1) & 7;
}

// A list of milliseconds "a,b,c"; false when a number is missing.
bool ParseTimes(const std::string& text, std::vector<uint32_t>& out) {
  out.clear();
  std::istringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    char* end = nullptr;
    unsigned long ms = std::strtoul(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0') return false;
    out.push_back(static_cast<uint32_t>(ms));
  }
  return !out.empty();
}

bool ParseDevice(const std::string& text, Device& d) {
  std::istringstream in(text);
  std::string address, name, instance;
  if (!(in >> d.role >> address >> name >> d.period_ms >> d.messages >> instance >> d.ramp)) return false;
  d.address = static_cast<uint8_t>(std::strtoul(address.c_str(), nullptr, 0));
  d.name = std::strtoull(name.c_str(), nullptr, 16);
  d.instance = static_cast<uint8_t>(std::strtoul(instance.c_str(), nullptr, 0));
  for (std::string option; in >> option;) {
    if (option == "own") {
      d.own = true;
      continue;
    }
    if (option == "steady") {
      d.steady = true;
      continue;
    }
    if (option.rfind("alarms=", 0) == 0) {
      unsigned states = 0, full = 0, empty = 0;
      char end = 0;
      if (std::sscanf(option.c_str() + 7, "%2x,%u,%u%c", &states, &full, &empty, &end) != 3 || full > 255 ||
          empty > 255) {
        return false;
      }
      d.alarm_states = static_cast<int>(states);
      d.full_level = static_cast<uint8_t>(full);
      d.empty_level = static_cast<uint8_t>(empty);
      continue;
    }
    if (option.rfind("version=", 0) == 0) {
      d.version = option.substr(8);
      continue;
    }
    if (option.rfind("report=", 0) == 0) {
      Device::Report report{};
      char* end = nullptr;
      report.pgn = static_cast<uint32_t>(std::strtoul(option.c_str() + 7, &end, 10));
      if (*end != ':') return false;
      const std::string hex(end + 1);
      if (hex.empty() || hex.size() % 2 != 0 || hex.size() > 400) return false;
      for (size_t i = 0; i < hex.size(); i += 2) {
        char* stop = nullptr;
        const std::string pair = hex.substr(i, 2);
        report.bytes.push_back(static_cast<uint8_t>(std::strtoul(pair.c_str(), &stop, 16)));
        if (*stop != '\0') return false;
      }
      d.reports.push_back(report);
      continue;
    }
    std::vector<uint32_t> times;
    const size_t equals = option.find('=');
    if (equals == std::string::npos || !ParseTimes(option.substr(equals + 1), times)) return false;
    const std::string key = option.substr(0, equals);
    if (key == "claim") {
      d.claims_ms = times;
    } else if (key == "from" && times.size() == 1) {
      d.from_ms = times[0];
    } else if (key == "info" && times.size() == 1) {
      d.info_ms = times[0];
    } else if (key == "replies") {
      d.replies_ms = times;
    } else {
      return false;
    }
  }
  if (d.own) d.name = (d.name & ~kNameMakerMask) | uint64_t{build_settings::kN2kManufacturerCode} << 21;
  return kRoles.count(d.role) != 0 && (!d.own || kOwnRoles.count(d.role) != 0) &&
         (d.alarm_states < 0 || (d.own && d.role == "fluid")) && (d.replies_ms.empty() || d.own) &&
         (d.reports.empty() || d.own);
}

// The alarm report of an own fluid-level sender.
std::vector<uint8_t> AlarmReport(const Device& d) {
  std::vector<uint8_t> out;
  Put(out, build_settings::kN2kManufacturerCode | 4u << 13, 2);
  out.push_back(d.instance);
  out.push_back(0xFF);
  out.push_back(0xFF);
  out.push_back(static_cast<uint8_t>(d.alarm_states));
  out.push_back(d.full_level);
  out.push_back(d.empty_level);
  return out;
}

constexpr uint64_t kStartUs = 1000000000;
// One 29-bit frame of 8 bytes with stuffing, about 130 bits at 250 kbit/s.
constexpr uint64_t kFrameUs = 520;
constexpr uint32_t kBlockBytes = 128;
constexpr uint32_t kWindowBlocks = 32;
constexpr uint64_t kHoldUs = 1500000;
constexpr uint64_t kWindowGapUs = 100000;

struct Updater {
  uint8_t address = 0;
  uint64_t name = 0;
  std::string image_file;
  uint32_t start_ms = 0;
  uint16_t product = build_settings::kN2kProductCode;
  std::vector<uint32_t> held;
  bool spoil = false;
  int cut = -1;  // -1: every window
};

bool ParseUpdater(const std::string& text, const std::string& folder, Updater& u) {
  std::istringstream in(text);
  std::string role, address, name;
  if (!(in >> role >> address >> name >> u.image_file >> u.start_ms) || role != "updater") return false;
  u.address = static_cast<uint8_t>(std::strtoul(address.c_str(), nullptr, 0));
  u.name = (std::strtoull(name.c_str(), nullptr, 16) & ~kNameMakerMask) |
           uint64_t{build_settings::kN2kManufacturerCode} << 21;
  if (!u.image_file.empty() && u.image_file[0] != '/') u.image_file = folder + u.image_file;
  for (std::string option; in >> option;) {
    std::vector<uint32_t> values;
    const size_t equals = option.find('=');
    if (option == "spoil") {
      u.spoil = true;
    } else if (equals != std::string::npos && ParseTimes(option.substr(equals + 1), values)) {
      const std::string key = option.substr(0, equals);
      if (key == "product" && values.size() == 1 && values[0] <= 0xFFFF) {
        u.product = static_cast<uint16_t>(values[0]);
      } else if (key == "hold") {
        u.held = values;
      } else if (key == "cut" && values.size() == 1) {
        u.cut = static_cast<int>(values[0]);
      } else {
        return false;
      }
    } else {
      return false;
    }
  }
  return true;
}

// The frames of one message, spaced as on the bus; returns when the last
// one is on the wire.
uint64_t AddSpaced(std::vector<Line>& lines, uint64_t time_us, uint32_t pgn, uint8_t source,
                   const std::vector<uint8_t>& payload, uint8_t& sequence) {
  const PgnLayout layout{pgn, 7, true, {}};
  std::vector<Line> frames;
  AddMessage(frames, 0, layout, source, payload, sequence);
  for (size_t i = 0; i < frames.size(); ++i) lines.push_back({time_us + i * kFrameUs, frames[i].frame});
  return time_us + frames.size() * kFrameUs;
}

// Block `block` of an image: the own word, the product code, the block
// number and 128 bytes, 0xFF past the image's end.
std::vector<uint8_t> BlockPayload(const Updater& u, const std::vector<uint8_t>& image, uint32_t block) {
  std::vector<uint8_t> payload;
  Put(payload, build_settings::kN2kManufacturerCode | 4u << 13, 2);
  Put(payload, u.product, 2);
  Put(payload, block, 2);
  for (uint32_t i = 0; i < kBlockBytes; ++i) {
    const size_t byte = size_t{block} * kBlockBytes + i;
    payload.push_back(byte < image.size() ? image[byte] : 0xFF);
  }
  return payload;
}

bool AddUpdater(std::vector<Line>& lines, const Updater& u) {
  std::ifstream file(u.image_file, std::ios::binary);
  if (!file) return false;
  std::vector<uint8_t> image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (image.size() < 14) return false;
  uint8_t name[8];
  for (int i = 0; i < 8; ++i) name[i] = static_cast<uint8_t>(u.name >> (8 * i));
  const uint64_t start = kStartUs + u.address * 1000u;
  lines.push_back({start, Frame(6, 60928 | 255, u.address, name, 8)});

  std::vector<uint8_t> command;
  Put(command, build_settings::kN2kManufacturerCode | 4u << 13, 2);
  Put(command, u.product, 2);
  command.insert(command.end(), image.begin(), image.begin() + 3);
  command.push_back(image[4]);
  command.push_back(image[5]);
  Put(command, image.size(), 4);
  command.push_back(0);
  uint8_t command_sequence = 0;
  uint64_t at = AddSpaced(lines, start + u.start_ms * 1000ull, 130819, u.address, command, command_sequence);

  std::vector<uint8_t> sent = image;
  if (u.spoil && sent.size() > 300) sent[300] ^= 0x5A;
  const uint32_t blocks = static_cast<uint32_t>((sent.size() + kBlockBytes - 1) / kBlockBytes);
  const uint32_t windows = (blocks + kWindowBlocks - 1) / kWindowBlocks;
  uint8_t sequence = 0;
  for (uint32_t w = 0; w < windows && (u.cut < 0 || static_cast<int>(w) < u.cut); ++w) {
    at += kWindowGapUs;
    std::vector<uint32_t> held_here;
    for (uint32_t block = w * kWindowBlocks; block < (w + 1) * kWindowBlocks; ++block) {
      if (std::find(u.held.begin(), u.held.end(), block) != u.held.end()) {
        held_here.push_back(block);
        continue;
      }
      at = AddSpaced(lines, at, 130818, u.address, BlockPayload(u, sent, block), sequence);
    }
    if (!held_here.empty()) at += kHoldUs;
    for (uint32_t block : held_here) {
      at = AddSpaced(lines, at, 130818, u.address, BlockPayload(u, sent, block), sequence);
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <scenario file>\n", argv[0]);
    return 2;
  }
  std::ifstream scenario(argv[1]);
  if (!scenario) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  std::string folder = argv[1];
  folder = folder.find('/') == std::string::npos ? std::string() : folder.substr(0, folder.rfind('/') + 1);
  std::vector<Line> lines;
  int number = 0;
  for (std::string text; std::getline(scenario, text);) {
    ++number;
    if (text.find_first_not_of(" \t") == std::string::npos || text[text.find_first_not_of(" \t")] == '#') continue;
    if (text.compare(text.find_first_not_of(" \t"), 8, "updater ") == 0) {
      Updater u;
      if (!ParseUpdater(text, folder, u) || !AddUpdater(lines, u)) {
        std::fprintf(stderr, "%s:%d: not an image sender line, or its image cannot be read\n", argv[1], number);
        return 1;
      }
      continue;
    }
    Device d;
    if (!ParseDevice(text, d)) {
      std::fprintf(stderr, "%s:%d: not a device line\n", argv[1], number);
      return 1;
    }
    uint8_t name[8];
    for (int i = 0; i < 8; ++i) name[i] = static_cast<uint8_t>(d.name >> (8 * i));
    const uint64_t start = kStartUs + d.address * 1000u;
    for (uint32_t claim_ms : d.claims_ms) {
      lines.push_back({start + claim_ms * 1000ull, Frame(6, 60928 | 255, d.address, name, 8)});
    }
    const uint64_t from_ms = d.from_ms >= 0 ? static_cast<uint64_t>(d.from_ms) : d.claims_ms.front() + 100ull;
    const std::vector<PgnLayout>& layouts = kRoles.at(d.role);
    std::vector<uint8_t> sequences(layouts.size(), 0);
    for (int k = 0; k < d.messages; ++k) {
      uint64_t at = start + from_ms * 1000u + static_cast<uint64_t>(k) * d.period_ms * 1000u;
      for (size_t p = 0; p < layouts.size(); ++p) {
        AddMessage(lines, at + p * 2000, layouts[p], d.address, Payload(layouts[p], d, k), sequences[p]);
      }
    }
    if (d.alarm_states >= 0) {
      static const PgnLayout kAlarmReport{130838, 6, true, {}};
      constexpr uint64_t kAlarmPeriodMs = 2000;
      uint8_t sequence = 0;
      const uint64_t until_ms = from_ms + static_cast<uint64_t>(d.messages) * d.period_ms;
      for (uint64_t ms = from_ms; ms < until_ms; ms += kAlarmPeriodMs) {
        AddMessage(lines, start + ms * 1000u + 500, kAlarmReport, d.address, AlarmReport(d), sequence);
      }
    }
    if (!d.replies_ms.empty()) {
      static const PgnLayout kReply{130820, 6, false, {}};
      std::vector<uint8_t> reply;
      Put(reply, build_settings::kN2kManufacturerCode | 4u << 13, 2);
      reply.push_back(0);
      Put(reply, 6, 4);
      uint8_t sequence = 0;
      for (uint32_t ms : d.replies_ms) {
        AddMessage(lines, start + (d.claims_ms.back() + static_cast<uint64_t>(ms)) * 1000u, kReply, d.address, reply,
                   sequence);
      }
    }
    const uint64_t report_ms =
        (d.info_ms >= 0 ? d.claims_ms.back() + static_cast<uint64_t>(d.info_ms) : from_ms) + 500;
    for (const Device::Report& report : d.reports) {
      const PgnLayout layout{report.pgn, 6, report.bytes.size() + 2 > 8, {}};
      std::vector<uint8_t> payload;
      Put(payload, build_settings::kN2kManufacturerCode | 4u << 13, 2);
      payload.insert(payload.end(), report.bytes.begin(), report.bytes.end());
      uint8_t sequence = 0;
      AddMessage(lines, start + report_ms * 1000u, layout, d.address, payload, sequence);
    }
    if (d.info_ms >= 0) {
      static const PgnLayout kProductInformation{126996, 6, true, {}};
      uint8_t sequence = 0;
      AddMessage(lines, start + (d.claims_ms.back() + static_cast<uint64_t>(d.info_ms)) * 1000u, kProductInformation,
                 d.address, ProductInformation(d), sequence);
    }
  }
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.time_us < b.time_us; });
  for (const Line& line : lines) std::fputs(FormatCandumpLine(line.time_us, "can0", line.frame).c_str(), stdout);
  return 0;
}
