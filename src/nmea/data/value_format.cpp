/*
 * Turns a data value in base units into the caption, value and unit texts of a box or gauge. The
 * item's row gives the unit category, which selects the conversion, the decimals and the unit
 * text; the number itself is written once, after the switch. The validity rules come last, because
 * some categories change the valid flag first. Positions take a separate path: the general
 * formatter leaves blanks for them, and FormatPositionItem builds their two lines.
 */
#include "nmea/data/value_format.h"

#include <cmath>

#include "foundation/date_time.h"
#include "foundation/rounding.h"
#include "foundation/unit_conversions.h"
#include "geo/position_format.h"
#include "kernel/mutex.h"
#include "nmea/data/data_item_names.h"
#include "nmea/data/sonar_layout_record.h"
#include "nmea/source_values.h"
#include "services/event_generator.h"
#include "text/unit_texts.h"

namespace {

// Data id of the depth of the first (200 kHz) frequency; every other depth
// item is captioned as the second (50 kHz).
constexpr uint32_t kFirstFrequencyDepthItem = 10;
// Item 9, the unit's supply voltage, is kept in hundredths of a volt.
constexpr uint32_t kSupplyVoltageItem = 9;
// Distances below this (nautical miles) are shown in feet or metres.
constexpr double kShortDistanceBelow = 0.1;
// The short-distance factors as whole numbers, by the speed-distance choice.
constexpr double kShortDistanceFactors[] = {6076.0, 6076.0, 1852.0};
// Pressure choice shown with one decimal.
constexpr int32_t kMillibar = 1;
// Temperature choice of Fahrenheit.
constexpr int32_t kFahrenheit = 0;
// Heading modes: no unit text for directions; distances never in the short unit.
constexpr uint32_t kHeadingWithoutUnit = 1;
constexpr uint32_t kHeadingLongDistances = 2;
// Characters kept of each part of a position text.
constexpr int kPositionPartLength = 32;

constexpr FontChar kDegreeSign{0, 0xB0};

// A category and choice without a text give an empty string.
String UnitTextOf(int32_t category, int32_t choice, int language) {
  const LocalizedText* text = UnitText(category, choice);
  return text ? text->Text(language) : String();
}

// The working state of one formatting.
struct Formatting {
  GaugeTextSet texts;
  double value;
  int16_t width;
  int16_t decimals;
  bool has_value_text = false;  // the value is written with the width formatter
};

// Picks the decimals from the size of the converted value, so it must run before Convert changes
// f.value. Rounding comes first: a speed of 9.4 gets two decimals, but 9.6 rounds to 10 and gets
// one. Depths that round below 100 keep the row's decimals.
void ChooseDecimals(Formatting& f, int32_t category, double factor) {
  int32_t rounded = RoundDoubleToInt(f.value * factor);
  if (category == kUnitDistance || category == kUnitSpeed) {
    f.decimals = rounded < 10 ? 2 : rounded < 100 ? 1 : 0;
  } else if (category == kUnitDepth && rounded >= 100) {
    f.decimals = 0;
  }
}

// Converts by `factor` and shows the value with the unit text.
void Convert(Formatting& f, double factor, String unit) {
  // Only the number and the unit are set here; the value text waits until the switch has settled
  // width and decimals.
  f.value *= factor;
  f.texts.unit.text = unit;
  f.has_value_text = true;
}

// Fractions of a second are cut off by the cast. A single 0 in front of the first colon is
// dropped.
String DurationText(double seconds) {
  DateTime duration;
  SecondsToDate(&duration, static_cast<int32_t>(seconds));
  String text;
  duration.FormatTime(&text, kClockDuration, 0, true);
  if (text.Length() > 2 && *text.At(0) == Latin('0') && *text.At(1) == Latin(':')) text.Erase(0, 1);
  return text;
}

String CutPart(const String& part) { return part.Substring(0, kPositionPartLength - 1); }

}  // namespace

void FormatDataValue(GaugeTextSet* out, const UnitSettings* units, int language, DataValue* value,
                     uint8_t abbreviate, int32_t mode, uint8_t keep_invalid) {
  // The settings store is read before the mutex is taken.
  const uint32_t heading_mode = HeadingMode(LoadSonarLayoutRecord());
  // An id without a row gets category kUnitNone, which marks the value as not valid.
  static constexpr DataItemInfo kNoItemRow = {kSourceNone, kUnitNone, 3, 1};
  const DataItemInfo* row = FindDataItem(value->data_id);
  FormatDataValueOfRow(out, row ? *row : kNoItemRow, units, language, value, abbreviate, mode, keep_invalid,
                       heading_mode);
}

// Works on *value in place: the converted number is written back and the valid flag may change, so
// a second call with the same object would convert it twice. The heading mode comes in as a
// parameter, which keeps the settings read outside the mutex.
void FormatDataValueOfRow(GaugeTextSet* out, const DataItemInfo& row, const UnitSettings* units, int language,
                          DataValue* value, uint8_t abbreviate, int32_t mode, uint8_t keep_invalid,
                          uint32_t heading_mode) {
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  const int32_t category = row.unit_category;
  // Rounding a value that is not finite is undefined: such a value is shown
  // as not valid and never converted.
  const bool finite = std::isfinite(value->value);
  Formatting f{GaugeTextSet{}, value->value, row.field_width, row.decimals};

  if (value->text_set) {
    f.texts.caption.text = value->text;
  } else {
    f.texts.caption.text = abbreviate ? DataItemAbbreviation(value->data_id, value->instance, language)
                                      : DataItemName(value->data_id, value->instance, language);
  }

  const double distance_factor = UnitFactor(UnitQuantity::kSpeedDistance, *units);
  switch (category) {
    case kUnitDistance:
      if (finite) ChooseDecimals(f, category, distance_factor);
      // With choice 0, 0.05 nautical miles become 0.05 * 6076 = 303.8, shown without decimals
      // whatever ChooseDecimals picked. A NaN fails the comparison and takes the other branch,
      // where it still gets a unit text.
      if (f.value < kShortDistanceBelow && heading_mode != kHeadingLongDistances) {
        const int32_t choice = units->speed_distance;
        const double factor = choice >= 0 && choice < 3 ? kShortDistanceFactors[choice] : 1.0;
        f.decimals = 0;
        Convert(f, factor, UnitTextOf(kUnitShortDistance, choice, language));
      } else {
        Convert(f, distance_factor, UnitTextOf(kUnitDistance, units->speed_distance, language));
      }
      break;
    case kUnitSpeed:
      if (finite) ChooseDecimals(f, category, distance_factor);
      Convert(f, distance_factor, UnitTextOf(kUnitSpeed, units->speed_distance, language));
      break;
    case kUnitLength:
      Convert(f, UnitFactor(UnitQuantity::kLength, *units), UnitTextOf(kUnitLength, units->length, language));
      break;
    // FormatHeading writes the text itself, so Convert is not used and the value stays as it came
    // in.
    case kUnitHeadingReference:
      if (heading_mode != kHeadingWithoutUnit) {
        f.texts.unit.text = UnitTextOf(kUnitHeadingReference, units->heading_reference, language);
      }
      if (finite) {
        const String no_suffix;
        FormatHeading(&f.texts.value.text, f.value, static_cast<int32_t>(heading_mode), &no_suffix);
      }
      break;
    case kUnitPressure:
      if (units->pressure == kMillibar) f.decimals = 1;
      Convert(f, UnitFactor(UnitQuantity::kPressure, *units), UnitTextOf(kUnitPressure, units->pressure, language));
      break;
    case kUnitTemperature: {
      const bool fahrenheit = units->temperature == kFahrenheit;
      String unit(kDegreeSign);
      unit += UnitTextOf(kUnitTemperature, units->temperature, language);
      // The offset of 32 cannot be expressed as a factor, so the value is converted here and
      // Convert gets 1.0: 17.5 Celsius becomes 63.5.
      if (fahrenheit) f.value = CelsiusToFahrenheit(f.value);
      Convert(f, 1.0, unit);
      break;
    }
    case kUnitVoltage:
      // A stored 1260 of the supply voltage item becomes 12.6; other voltages are already in
      // volts.
      Convert(f, value->data_id == kSupplyVoltageItem ? 0.01 : 1.0, UnitTextOf(kUnitVoltage, 0, language));
      break;
    case kUnitDepth: {
      // Replaces the caption chosen above, even one that came with the value.
      f.texts.caption.text = String(value->data_id == kFirstFrequencyDepthItem ? "200kHz" : "50kHz");
      const double factor = UnitFactor(UnitQuantity::kDepth, *units);
      if (finite) ChooseDecimals(f, category, factor);
      Convert(f, factor, UnitTextOf(kUnitDepth, units->depth, language));
      break;
    }
    case kUnitVolume:
    case kUnitFlow:
      Convert(f, UnitFactor(UnitQuantity::kVolume, *units), UnitTextOf(category, units->volume, language));
      break;
    case kUnitEngineSpeed:
    case kUnitCurrent:
      Convert(f, 1.0, UnitTextOf(category, 0, language));
      break;
    case kUnitEconomy:
      Convert(f, distance_factor, UnitTextOf(kUnitEconomy, units->speed_distance, language));
      break;
    case kUnitTimeOfDay:
      if (finite) f.texts.value.text = DurationText(f.value);
      f.texts.text_kind = kTimeText;
      break;
    // Hours count as valid even when they arrive marked otherwise; only the check for finite
    // values after the switch can undo this.
    case kUnitHours:
      if (finite) f.texts.value.text = String(f.value, f.decimals);
      f.texts.text_kind = kTimeText;
      value->valid = 1;
      break;
    case kUnitPercent:
    case kUnitSignedPercent:
      Convert(f, 1.0, String("%"));
      break;
    case kUnitPlainNumber:
      Convert(f, 1.0, String());
      value->valid = 1;
      break;
    // Single spaces stand in for the texts. The value is marked valid here and is exempt from the
    // finite check below.
    case kUnitPosition:
      f.texts.text_kind = kPositionText;
      f.texts.value.text = String(" ");
      f.texts.caption.text = String(" ");
      value->valid = 1;
      break;
    case kUnitNone:
      value->valid = 0;
      break;
    default:  // short distances, small lengths and the categories of no row
      break;
  }
  // Categories that wrote their own text, such as headings and times, are left alone here.
  if (f.has_value_text && finite) f.texts.value.text = FormatDoubleToWidth(f.value, f.width, f.decimals);
  value->value = f.value;
  // Has to follow the switch, where hours and plain numbers set the valid flag to 1.
  if (!finite && category != kUnitPosition) value->valid = 0;

  // keep_invalid lets a finite value through although it is not valid, but missing is still set
  // below. Otherwise the value text is cleared, and the unit too unless the mode is kKeepUnitMode.
  if (!value->valid && !(keep_invalid && finite)) {
    f.texts.value.text = String();
    if (mode != kKeepUnitMode) f.texts.unit.text = String();
    f.texts.value_shown = 0;
  }
  f.texts.missing = value->valid ? 0 : 1;
  *out = f.texts;
}

// Sets only the text kind and the missing flag in *out; the position itself goes to line1 and
// line2.
void FormatPositionItem(const DataSourceKey& key, GaugeTextSet* out, const PositionFormatContext& format,
                        String* line1, String* line2, int32_t format_id) {
  PositionValue position;
  uint8_t valid = 0;
  GetPositionValue(position, key, valid);
  out->text_kind = kPositionText;
  out->missing = valid ? 0 : 1;
  // A position that is not valid gives empty lines in blink phase 0 and is formatted in the other
  // phases, so its text flashes.
  if (!valid && EventGenerator::Instance().BlinkPhase() == 0) {
    *line1 = String();
    *line2 = String();
    return;
  }
  String part1, part2, part3;
  uint8_t northern = 0;
  FormatPosition(format, LatLon{position.latitude, position.longitude}, part1, part2, part3, northern, ' ',
                 format_id);
  part1 = CutPart(part1);
  part2 = CutPart(part2);
  part3 = CutPart(part3);
  if (part3.IsEmpty()) {
    *line1 = part1;
    *line2 = part2;
    return;
  }
  *line1 = part1 + String(" ") + part2;
  String indent;
  indent.InsertRepeated(line1->Length() + 1, Latin(' '), 0);
  *line2 = indent + part3;
}
