#include "nmea/data/overlay_sheet.h"

#include "foundation/string.h"
#include "geo/position_format.h"
#include "graphics/box_draw.h"
#include "graphics/text_draw.h"
#include "kernel/mutex.h"
#include "nmea/data/battery_icon.h"
#include "nmea/data/overlay_drawing.h"
#include "nmea/data/overlay_lists.h"
#include "nmea/n2k/device_record.h"
#include "services/event_generator.h"

namespace {

// The sheet's own device on the bus list.
constexpr DeviceKey kSheetDevice{0x00C0FFEE, 0x42};
constexpr double kRadiansPerDegree = 0.017453292519943295;

void PutValue(DataSources& bus, int32_t index, uint32_t id, uint8_t instance, double value) {
  int32_t value_index = -1;
  const DataValue entry(id, instance, 1, value);
  if (bus.FindValueAt(index, id, instance, &value_index)) {
    bus.StoreValueAt(index, value_index, entry);
  } else {
    bus.AddValueAt(index, entry);
  }
}

// The values the sheet's boxes show, in base units.
void PutSheetValues() {
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  DataSources& bus = generator.Devices().BusList();
  bus.SetLoaded(1);  // the sheet fills the list itself
  int32_t index = 0;
  while (index < bus.Count() && !(bus.GetKeyAt(index) == kSheetDevice)) ++index;
  if (index == bus.Count()) bus.AddDevice(DeviceRecord(kSheetDevice));
  PutValue(bus, index, 10, 0, 123.4);                    // depth, feet
  PutValue(bus, index, 73, 0, 6.25);                     // water speed, knots
  PutValue(bus, index, 64, 0, 17.5);                     // water temperature, Celsius
  PutValue(bus, index, 61, 0, 12.8);                     // battery voltage
  PutValue(bus, index, 3, 0, 47.6062 * kRadiansPerDegree);  // latitude
  PutValue(bus, index, 4, 0, -122.3321 * kRadiansPerDegree);  // longitude
  PutValue(bus, index, 17, 0, 3250.0);                   // engine RPM
  PutValue(bus, index, 27, 0, 37815.0);                  // engine hours, shown on a clock dial as 10:30:15
  PutValue(bus, index, 31, 0, 62.0);                     // fuel level, percent
  PutValue(bus, index, 76, 0, 35.0);                     // port trim tab
  PutValue(bus, index, 77, 0, -20.0);                    // starboard trim tab
}

OverlayBox Box(uint32_t id, uint32_t size, uint32_t kind, int x, int y) {
  OverlayBox box(DataSourceKey{kSheetDevice, id, 0}, size, kind, 0, 1, kind == kDigitalDisplay ? 1 : 0, 0);
  box.x = static_cast<int16_t>(x);
  box.y = static_cast<int16_t>(y);
  box.free_position = x >= 0 ? 1 : 0;
  return box;
}

OverlayContext SheetContext(GraphicsPort& port, int32_t position_format) {
  OverlayContext context;
  context.port = port;
  context.units.speed_distance = 1;  // knots
  context.units.temperature = 1;     // Celsius
  context.position.format_id = position_format;
  context.position.datum = 0;
  return context;
}

}  // namespace

void DrawOverlaySheet(GraphicsPort& port) {
  PutSheetValues();
  port.SetColour(5, 3);
  port.DrawBox(0, 0, 479, 479, kBoxFill);
  port.SetColour(5, 6);

  // Digital boxes in the four corners of the upper band.
  OverlayContext context = SheetContext(port, kFormatDegreesMinutes);
  OverlayBoxArray corners;
  corners.pane = Rect{0, 0, 479, 150};
  corners.relayout = 1;
  corners.Append(Box(10, 2, kDigitalDisplay, -1, -1));
  corners.Append(Box(73, 1, kDigitalDisplay, -1, -1));
  corners.Append(Box(64, 1, kDigitalDisplay, -1, -1));
  corners.Append(Box(61, 1, kDigitalDisplay, -1, -1));
  DrawOverlayList(&corners, 4, &context);

  // Gauges placed by hand.
  OverlayBoxArray gauges;
  gauges.pane = Rect{0, 150, 479, 479};
  gauges.relayout = 1;
  gauges.Append(Box(17, 2, kDialDisplay, 5, 160));
  OverlayBox clock = Box(27, 2, kDialDisplay, 160, 160);
  clock.style = GaugeStyle::CreateFromDefaults(kGaugeKindTachometer);
  gauges.Append(clock);
  gauges.Append(Box(31, 2, kBarDisplay, 315, 160));
  gauges.Append(Box(kTrimTabsItem, 2, kBarDisplay, 370, 160));
  DrawOverlayList(&gauges, 1, &context);

  // The position in two formats: degrees and minutes, and UTM (three parts).
  for (int32_t format : {kFormatDegreesMinutes, kFormatUtm}) {
    OverlayContext position_context = SheetContext(port, format);
    OverlayBoxArray positions;
    positions.pane = Rect{0, 0, 479, 479};
    positions.relayout = 1;
    positions.Append(Box(2, 2, kDigitalDisplay, format == kFormatUtm ? 200 : 5, 347));
    DrawOverlayList(&positions, 1, &position_context);
  }

  // Battery symbols at 7.00, 10.10, 12.60 and 13.00 V, lying and standing.
  const uint32_t voltages[] = {700, 1010, 1260, 1300};
  for (int i = 0; i < 4; ++i) {
    const int16_t x = static_cast<int16_t>(10 + i * 70);
    DrawBatteryIcon(port, voltages[i], Point{x, 420}, Point{static_cast<int16_t>(x + 44), 439});
    DrawBatteryIcon(port, voltages[i], Point{static_cast<int16_t>(300 + i * 45), 400},
                    Point{static_cast<int16_t>(300 + i * 45 + 19), 469});
  }
}
