// Draws data overlays into a PNG, so that a person can look at the boxes in
// the 16 greys of the unit.
//
//   overlay_sheet [--units statute|nautical|metric] [--replay <candump log>] [out.png]
//
// Without a log: the overlay sheet (framed boxes in the four corners, a dial,
// a clock dial, a bar, a trim-tab pair, a position in two formats, battery
// symbols). With a log: the log is decoded as the unit's decoder does
// (n2k_decodelog), each source's last values go into the bus list, and a
// box is drawn for every depth, speed, temperature, engine value and the
// position, in the chosen units (nautical by default), ten boxes to a page:
// out.png, then out_2.png, out_3.png ... for the further pages.

#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "build_settings.h"
#include "graphics/builtin_images.h"
#include "graphics/display_api.h"
#include "graphics/graphics_port.h"
#include "kernel/mutex.h"
#include "nmea/data/data_item_catalog.h"
#include "nmea/data/overlay_drawing.h"
#include "nmea/data/overlay_sheet.h"
#include "nmea/n2k/device_record.h"
#include "nmea/n2k_log_decode_fixture.h"
#include "platform/lcd_panel.h"
#include "platform/png_file.h"
#include "services/event_generator.h"
#include "text/unit_texts.h"

namespace {

// Device ids for the replayed sources: the address in the low byte.
constexpr uint32_t kReplayDeviceBase = 0x00DEC000;

bool WritePng(const std::string& path, const Bitmap4& frame) {
  std::vector<uint32_t> argb(lcd::kWidth * lcd::kHeight);
  lcd::ExpandFrame(frame.pixels(), lcd::BuildPalette(10, 10, true), argb.data(), lcd::kWidth);
  return png_file::Write(path, argb.data(), lcd::kWidth, lcd::kHeight, lcd::kWidth);
}

// out.png -> out_2.png for page 2.
std::string PagePath(const std::string& out, size_t page) {
  const size_t dot = out.rfind('.');
  const size_t slash = out.rfind('/');
  const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = has_extension ? out.substr(0, dot) : out;
  const std::string extension = has_extension ? out.substr(dot) : std::string(".png");
  return stem + "_" + std::to_string(page) + extension;
}

bool UnitsByName(const std::string& name, UnitSettings& units) {
  units = UnitSettings();
  if (name == "statute") return true;
  if (name == "nautical") {
    units.speed_distance = 1;
    units.temperature = 1;
    return true;
  }
  if (name == "metric") {
    units.speed_distance = 2;
    units.temperature = 1;
    units.depth = 2;
    units.length = 1;
    units.pressure = 3;
    units.volume = 0;
    return true;
  }
  return false;
}

// The kinds of value that get a box.
bool Shown(uint32_t id) {
  switch (DataItemUnitCategory(id)) {
    case kUnitDepth:
    case kUnitSpeed:
    case kUnitTemperature:
      return true;
    case kUnitPosition:
      return id == 2;
    default:
      return DataItemGroup(id) == kSourceBusDevice;  // engine, fluid and battery values
  }
}

// Puts each source's last values into the bus list; returns the keys that
// get boxes, in the order they were first heard.
std::vector<DataSourceKey> LoadReplay(const std::string& path) {
  std::vector<DataSourceKey> keys;
  std::map<std::tuple<uint8_t, uint32_t, uint8_t>, bool> seen;
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  DataSources& bus = generator.Devices().BusList();
  bus.SetLoaded(1);  // filled here, as the device manager would
  for (const n2k_test::DecodedMessage& message : n2k_test::DecodeCandumpLog(path)) {
    const DeviceKey device{kReplayDeviceBase | message.source, message.source};
    int32_t index = 0;
    while (index < bus.Count() && !(bus.GetKeyAt(index) == device)) ++index;
    if (index == bus.Count()) bus.AddDevice(DeviceRecord(device));
    for (const DataValue& value : message.values) {
      int32_t value_index = -1;
      if (bus.FindValueAt(index, value.data_id, value.instance, &value_index)) {
        bus.StoreValueAt(index, value_index, value);
      } else {
        bus.AddValueAt(index, value);
      }
      // A position arrives as items 3 and 4; its box is item 2.
      const uint32_t id = value.data_id == 3 ? 2 : value.data_id;
      if (!Shown(id) || value.data_id == 4) continue;
      auto key = std::make_tuple(message.source, id, value.instance);
      if (seen[key]) continue;
      seen[key] = true;
      keys.push_back(DataSourceKey{device, id, value.instance});
    }
  }
  return keys;
}

// Boxes per page: five down each side.
constexpr size_t kBoxesPerPage = 10;

void DrawReplayPage(GraphicsPort& port, const std::vector<DataSourceKey>& keys, size_t first,
                    const UnitSettings& units) {
  port.SetColour(5, 3);
  port.DrawBox(0, 0, 479, 479, 0);
  OverlayContext context;
  context.port = port;
  context.units = units;
  context.position.format_id = 1;
  context.position.datum = 0;
  OverlayBoxArray list;
  list.pane = Rect{0, 0, 479, 479};
  list.relayout = 1;
  for (size_t i = first; i < keys.size() && i < first + kBoxesPerPage; ++i) {
    list.Append(OverlayBox(keys[i], 1, 0, 0, 1, 1, 0));
  }
  DrawOverlayList(&list, 2, &context);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = "overlay_sheet.png";
  std::string replay;
  UnitSettings units;
  UnitsByName("nautical", units);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--replay" && i + 1 < argc) {
      replay = argv[++i];
    } else if (arg == "--units" && i + 1 < argc) {
      if (!UnitsByName(argv[++i], units)) {
        std::fprintf(stderr, "overlay_sheet: units are statute, nautical or metric\n");
        return 2;
      }
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "usage: %s [--units statute|nautical|metric] [--replay <candump log>] [out.png]\n",
                   argv[0]);
      return 2;
    } else {
      out = arg;
    }
  }
  RegisterBuiltinImages();
  uint32_t size = PackSize(lcd::kWidth, lcd::kHeight);
  int32_t kind = kSurfaceOwn;
  SurfaceHandle surface;
  if (CreateSurface(&size, 1, &kind, &surface) != 0) {
    std::fprintf(stderr, "overlay_sheet: no surface\n");
    return 1;
  }
  GraphicsPort port;
  port.Attach(&surface);
  auto write = [&](const std::string& path) {
    if (!WritePng(path, surface->target())) {
      std::fprintf(stderr, "overlay_sheet: cannot write %s\n", path.c_str());
      return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
  };
  if (replay.empty()) {
    DrawOverlaySheet(port);
    return write(out) ? 0 : 1;
  }
  std::vector<DataSourceKey> keys = LoadReplay(replay);
  if (keys.empty()) {
    std::fprintf(stderr, "overlay_sheet: %s gives no values to show\n", replay.c_str());
    return 1;
  }
  std::printf("%zu boxes\n", keys.size());
  for (size_t first = 0; first < keys.size(); first += kBoxesPerPage) {
    DrawReplayPage(port, keys, first, units);
    if (!write(first == 0 ? out : PagePath(out, first / kBoxesPerPage + 1))) return 1;
  }
  return 0;
}
