/*
 * Draws one live data value as large text fitted to the pane, or, for the depth pane, the depth
 * above the two alarm depths. Activation loads the units and settles which device the value comes
 * from; the device event settles the source again. Each draw then fetches the value, builds the
 * title and texts from it, and hands them to the drawing routine for the pane's id. The routines
 * share value_right_ and left_margin_, which a draw must set before they run. Live data is read
 * under the EventGenerator mutex, which is released before any drawing.
 */
#include "sonar/gauge_pane.h"

#include <algorithm>
#include <cmath>

#include "foundation/unit_conversions.h"
#include "graphics/box_draw.h"
#include "graphics/text_api.h"
#include "graphics/text_draw.h"
#include "kernel/mutex.h"
#include "nmea/data/battery_icon.h"
#include "nmea/data/data_item_names.h"
#include "nmea/data/value_format.h"
#include "nmea/device_manager.h"
#include "nmea/source_values.h"
#include "pages/tests_server.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "text/sonar_pane_texts.h"

namespace {

constexpr uint32_t kEvents[] = {1, 12, 8, 2};
constexpr uint32_t kDeviceEvent = 2;

// Data items the source refresh moves to a bus device.
constexpr uint32_t kDepthItem = 10;
constexpr uint32_t kSecondDepthItem = 11;
constexpr uint32_t kWaterDistanceItem = 12;
constexpr uint32_t kWaterSpeedItem = 13;
constexpr uint32_t kWaterTempItem = 14;
constexpr uint32_t kBusWaterSpeedItem = 73;

// Fonts of the value by the text kind; the starting font of "---".
constexpr int32_t kNumberFont = 22;
constexpr int32_t kHoursFont = 20;
constexpr int32_t kPositionFont = 13;
constexpr int32_t kDashesFont = 20;
constexpr int32_t kUnitFont = 4;
constexpr int32_t kLabelFont = 13;

// Logical colours of the pane.
constexpr int32_t kFrameFill = 6;
constexpr int32_t kBoxFillColour = 5;
constexpr int32_t kPenColour = 7;

constexpr uint32_t kBaseline = kTextBaseline;
constexpr uint32_t kRightBaseline = kTextBaseline | kTextRightEnd;

// Serves both as the source of a pane created without one and as the answer that means no water
// temperature source is known.
const DataSourceKey kNoSource{kNullDevice, kNoDataItem, 0};

int32_t StartFontOfKind(uint32_t kind) {
  switch (kind) {
    case 1:
    case kTimeText:
      return kHoursFont;
    case kPositionText:
      return kPositionFont;
    default:
      return kNumberFont;
  }
}

// The picked font's cap height: the rows a baseline sits below the middle
// of a box, twice over.
int32_t CapHeight(int32_t font) {
  uint16_t height = 0, descent = 0, size_class = 0, halo = 0;
  GetFontMetrics(&font, &height, &descent, &size_class, &halo);
  return size_class;
}

int32_t FitFont(const String& text, int32_t start, int32_t size_class, int32_t width) {
  // Starts as the requested font, so the result is defined even if the fitting leaves it
  // untouched.
  int32_t font = start;
  FitFontToWidth(text, &start, size_class, width, &font);
  return font;
}

int32_t TextWidth(int32_t font, const String& text) {
  TextSize size;
  MeasureText(&font, text, &size);
  return size.width;
}

// A usable device key: set (an id or an address) and not the unit's own
// {0, 0}.
bool IsBusDevice(const DeviceKey& key) {
  // An id other than the null id is enough, and so is an address below the null address; a key
  // with neither counts as unset.
  const bool set = key.device_id != kNullDevice.device_id || key.address < kNullDevice.address;
  return set && !(key == DeviceKey{0, 0});
}

}  // namespace

// The source is copied, so the caller's key need not outlive the constructor. event_ids points at
// the static table, whose size must go with it in event_count.
GaugePane::GaugePane(const PageArguments& a, const DataSourceKey* source)
    : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language),
      source_(source ? *source : kNoSource) {
  event_ids = kEvents;
  event_count = static_cast<int16_t>(std::size(kEvents));
  selectable = id == kDepthPane ? 0 : 1;
}

void GaugePane::OnActivate() {
  LoadUnitSettings(&units_);
  LoadTimeFormat(&time_format_);
  RefreshSource();
}

void GaugePane::OnDeviceDatabaseNotice(uint32_t event) {
  if (event == kDeviceEvent) RefreshSource();
}

void GaugePane::RefreshSource() {
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  // Read once under the lock, so the speed and distance cases below decide on the same device.
  const DeviceKey speed = generator.Devices().Fuel().SpeedSource();
  if (source_.data_id == kWaterSpeedItem && IsBusDevice(speed)) {
    source_ = DataSourceKey{speed, kBusWaterSpeedItem, 0};
  }
  // Only the device changes; the item stays 12, so a later refresh can move it again.
  if (source_.data_id == kWaterDistanceItem && IsBusDevice(speed)) source_.device = speed;
  if (source_.data_id == kWaterTempItem) {
    const DataSourceKey water = GetWaterTempSource();
    // When no source is reported the present one is kept, so the pane goes on asking for the item
    // it was made with.
    if (!(water == kNoSource)) source_ = water;
  }
}

bool GaugePane::UpdateTexts(GaugeTextSet* texts, int32_t* start_font) {
  DataValue value;
  GetSourceValue(value, source_);
  // Leaves before the title, the texts and start_font are touched; the caller must have given
  // start_font a usable value.
  if (value.data_id == kNoDataItem) return false;
  uint8_t blink = 0;
  uint8_t external = 0;
  {
    EventGenerator& generator = EventGenerator::Instance();
    MutexGuard guard(generator.TheMutex());
    // Both are copied out in a short lock of their own, so the formatting below runs without
    // holding the mutex.
    blink = generator.BlinkPhase();
    external = generator.Live().ExternalPower();
  }
  // The item, name and instance are saved first because FormatDataValue gets the value by address
  // and may change it, while the title needs them as they were fetched.
  const uint32_t data_id = value.data_id;
  const String own_name = value.text;
  const uint8_t named = value.text_set;
  const uint8_t instance = value.instance;
  FormatDataValue(texts, &units_, static_cast<int>(language), &value, 1, kKeepUnitMode, blink);
  *start_font = StartFontOfKind(texts->text_kind);

  title = named ? own_name : DataItemName(data_id, instance, static_cast<int>(language));
  // With one frequency the suffix would tell nothing. With more, items 10 and 11 would otherwise
  // be hard to tell apart by their titles.
  if (GetProductSonarFrequencies() > 1) {
    if (data_id == kDepthItem) title += String(": 200kHz");
    if (data_id == kSecondDepthItem) title += String(": 50kHz");
  }
  if (id == kVoltagePane) title += String(external ? ": EXT" : ": BAT");
  return true;
}

void GaugePane::Draw() {
  if (!port) return;
  GaugeTextSet texts;
  int32_t start_font = kNumberFont;
  // The result can be ignored: on false the texts stay empty and start_font keeps the number font
  // set above, so the pane is drawn with its frame and an empty value.
  UpdateTexts(&texts, &start_font);

  GraphicsPort& out = *port;
  out.SetColour(kSlotFill, kFrameFill);
  DrawFrame(1, -1);
  out.SetColour(kSlotFill, kBoxFillColour);
  // Must be set anew in each draw. DrawValue takes 27 columns off it when there is a unit, and
  // without this line the value box would shrink with each redraw.
  value_right_ = static_cast<int16_t>(w - 10);
  left_margin_ = 10;
  const Rect whole{x, y, right, bottom};
  out.SetClipRect(&whole);

  switch (id) {
    case kDepthPane:
      DrawDepthGauge(texts);
      break;
    case kPlainValuePane:
      DrawValue(texts, start_font, false);
      break;
    case kVoltagePane: {
      // The sampler's flag is its valid flag: set from the start, so the
      // value is shown, and the battery only while no sample is valid.
      uint32_t sample = 0;
      uint8_t valid = 0;
      Tests::Instance().GetSample(&sample, &valid);
      if (!valid) {
        DrawBatteryIcon(out, sample, Point{static_cast<int16_t>(x + left_margin_), static_cast<int16_t>(y + 27)},
                        Point{static_cast<int16_t>(x + value_right_), static_cast<int16_t>(y + h - 6)});
        return;
      }
      DrawValue(texts, start_font, true);
      break;
    }
    default:
      DrawValue(texts, start_font, true);
      break;
  }
}

// Uses value_right_ as Draw left it and narrows it for the unit. Without `boxed` neither the box
// nor the unit is drawn, and the value gets the full width.
void GaugePane::DrawValue(const GaugeTextSet& texts, int32_t start_font, bool boxed) {
  GraphicsPort& out = *port;
  const String& value = texts.value.text;
  const String& unit = texts.unit.text;
  if (boxed) {
    // Makes room for the unit right of the box. With w = 200 the edge goes from 190 to 163: the
    // box ends at column 169, the unit starts at 171 and the value has 153 columns. Without a unit
    // the box ends at 196 and the value has 180.
    if (!unit.IsEmpty()) value_right_ = static_cast<int16_t>(value_right_ - 27);
    out.DrawBox(x + 4, y + 25, x + value_right_ + 6, y + h - 4, kBoxSunken);
    if (!unit.IsEmpty()) {
      out.SetFont(kUnitFont);
      out.DrawText(x + value_right_ + 8, y + h - 12, unit, kBaseline);
    }
  }
  const int32_t available = value_right_ - left_margin_;
  if (!value.IsEmpty()) {
    const int32_t font = ValueFont(value, start_font, h - 36, available);
    out.SetFont(font);
    // The box spans rows 25 to h - 4, so its middle is (h + 21) / 2, and the baseline lies half a
    // cap height below that. With h = 100 and a cap height of 30 this gives row 75.
    out.DrawText(x + left_margin_, y + (CapHeight(font) + h + 21) / 2, value, kBaseline);
  }
  out.SetColour(kSlotFill, kFrameFill);
  out.SetColour(kSlotPen, kPenColour);
}

int32_t GaugePane::ValueFont(const String& value, int32_t kind_font, int32_t size_class, int32_t width) {
  return FitFont(value, value == "---" ? kDashesFont : kind_font, size_class, width);
}

GaugePane::DepthRows GaugePane::DepthGaugeRows(int32_t h) {
  // Below 144 rows the alarm boxes keep their size and the value box gives way: h = 120 gives T =
  // 37 and S = 0. From 144 on T stays 60 and the surplus is split over three gaps: h = 200 gives S
  // = 19. The pane must be higher than 83 rows for the value box to have any height.
  const int32_t t = h < 144 ? h - 83 : 60;
  return DepthRows{t, (h - t - 83) / 3};
}

void GaugePane::RefreshAlarmTexts() {
  const double factor = UnitFactor(UnitQuantity::kDepth, units_);
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  const LiveData& live = generator.Live();
  const uint8_t blink = generator.BlinkPhase();
  const SonarAlarmSettings& alarms = live.AlarmSettings();
  // The latch stands for the sounding alarm. A changed setting therefore shows at once while the
  // alarm is quiet, and with the next on phase while it sounds.
  if (blink || !live.ShallowLatch()) {
    shallow_text_ = String(static_cast<int>(std::lround(alarms.shallowDepth * factor)));
  }
  if (blink || !live.DeepLatch()) deep_text_ = String(static_cast<int>(std::lround(alarms.deepDepth * factor)));
}

void GaugePane::DrawDepthGauge(const GaugeTextSet& texts) {
  GraphicsPort& out = *port;
  // Replaces the edge set by Draw: the 18 columns to its right hold the unit beside all three
  // boxes.
  value_right_ = static_cast<int16_t>(w - 18);
  const int32_t r = value_right_;
  const int32_t m = left_margin_;
  // Must come before the alarm texts are measured below, since the font is fitted to what they say
  // now.
  RefreshAlarmTexts();

  const DepthRows rows = DepthGaugeRows(h);
  const int32_t t = rows.value_height;
  const int32_t s = rows.spacing;

  // The depth.
  const int32_t value_font = FitFont(texts.value.text, kNumberFont, t - 3, r - 16);
  out.DrawBox(x + 4, y + 25, x + r, y + t + 25, kBoxSunken);
  // Centred in the box as the other gauges' values are (the box's top is
  // 25, its height T).
  out.SetFont(value_font);
  out.DrawText(x + m, y + (CapHeight(value_font) + t + 50) / 2, texts.value.text, kBaseline);

  // The alarm depths: one font for both, fitted to the wider text.
  const String& wider_alarm =
      TextWidth(value_font, shallow_text_) >= TextWidth(value_font, deep_text_) ? shallow_text_ : deep_text_;
  // The alarm box is 49 columns by 23 rows; 41 leaves 4 columns on each side of the text.
  const int32_t alarm_font = FitFont(wider_alarm, kNumberFont, 18, 41);
  const int32_t d = CapHeight(alarm_font);
  // The middle of each alarm box plus half a cap height. With t = 60, s = 19 and d = 14 the
  // shallow box covers rows 108 to 131 with its baseline at 126, and the deep box rows 154 to 177
  // with its baseline at 172. Labels and units reuse both baselines, so a box and its baseline
  // must move together.
  const int32_t shallow_baseline = y + (d + 23) / 2 + s + t + 29;
  const int32_t deep_baseline = y + (d + 69) / 2 + 2 * s + t + 33;
  out.DrawBox(x + w - 67, y + t + 29 + s, x + r, y + t + 52 + s, kBoxSunken);
  out.DrawBox(x + w - 67, y + t + 56 + 2 * s, x + r, y + t + 79 + 2 * s, kBoxSunken);
  out.SetFont(alarm_font);
  out.DrawText(x + w - 63, shallow_baseline, shallow_text_, kBaseline);
  out.DrawText(x + w - 63, deep_baseline, deep_text_, kBaseline);

  // Their labels, in one font fitted to the wider label.
  const int lang = static_cast<int>(language);
  const String shallow_label = kShallowLabel.Text(lang);
  const String deep_label = kDeepLabel.Text(lang);
  const String& wider_label =
      TextWidth(kLabelFont, shallow_label) >= TextWidth(kLabelFont, deep_label) ? shallow_label : deep_label;
  // Labels end at column w - 71, just left of the boxes, so a width of w - 75 keeps 4 columns free
  // at the pane's left edge.
  out.SetFont(FitFont(wider_label, kLabelFont, 18, w - 75));
  out.DrawText(x + w - 71, shallow_baseline, shallow_label, kRightBaseline);
  out.DrawText(x + w - 71, deep_baseline, deep_label, kRightBaseline);

  // The unit beside the depth and both alarm depths.
  out.SetFont(kUnitFont);
  out.DrawText(x + r + 2, y + t + 17, texts.unit.text, kBaseline);
  out.DrawText(x + r + 2, shallow_baseline, texts.unit.text, kBaseline);
  out.DrawText(x + r + 2, deep_baseline, texts.unit.text, kBaseline);
}

RefPtr<Window> MakeGaugePane(const PageArguments& arguments) {
  // The request's options are taken as the pointer to the data source; null is accepted and gives
  // a pane without a source.
  return MakeRef<GaugePane>(arguments, arguments.options);
}
