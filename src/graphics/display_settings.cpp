// Display settings (item 1) and the user colour scheme (item 2) in the
// settings store.

#include "graphics/display_settings.h"

#include <cmath>

#include "foundation/rounding.h"
#include "foundation/settings_stream.h"
#include "graphics/display_api.h"
#include "graphics/display_manager.h"
#include "services/data_storage.h"

namespace {

constexpr uint32_t kDisplaySettingsItem = 1;
constexpr uint32_t kCustomSchemeItem = 2;
constexpr uint16_t kDisplaySettingsVersion = 5;

// Contrast travels as (contrast - 10) / 10: -1.0 .. 1.0 for 0 .. 20. What the
// file holds is checked before it becomes a number again.
uint16_t ContrastFromStored(float stored, uint16_t fallback) {
  // NaN fails both range comparisons below and would reach the integer conversion, so it is caught
  // first; infinities also take the fallback instead of being clamped.
  if (!std::isfinite(stored)) return fallback;
  double contrast = (static_cast<double>(stored) + 1.0) * 10.0;
  if (contrast < 0.0) return 0;
  if (contrast > DisplaySettings::kMaxContrast) return DisplaySettings::kMaxContrast;
  // Rounding undoes the float's error: contrast 17 is stored as 0.7, which comes back as about
  // 16.9999999 and would become 16 by the cast alone.
  return static_cast<uint16_t>(RoundDoubleToInt(contrast));
}

// The order and widths here must match ReadDisplaySettings, which finds the fields by position
// alone. Of the 32-bit fields only the low 16 bits are kept.
void WriteDisplaySettings(Stream& stream, const DisplaySettings& settings) {
  stream.WriteU16(kDisplaySettingsVersion);
  stream.WriteU16(settings.backlight);
  stream.WriteU16(static_cast<uint16_t>(settings.reserved1));
  stream.WriteU16(static_cast<uint16_t>(settings.scheme));
  // The subtraction is done in int, so contrast 0 gives -1.0 and does not wrap round.
  stream.WriteF32(static_cast<float>((settings.contrast - 10) * 0.1));
  stream.WriteU16(static_cast<uint16_t>(settings.reserved2));
}

// Fills the record field by field; a record that runs out keeps what it had
// for the rest.
void ReadDisplaySettings(SettingsStream& stream, DisplaySettings* settings) {
  // The locals start from the current settings, so a read that delivers nothing writes the same
  // value back.
  uint16_t version = 0;
  uint16_t backlight = settings->backlight;
  uint16_t reserved1 = static_cast<uint16_t>(settings->reserved1);
  float contrast = static_cast<float>((settings->contrast - 10) * 0.1);
  uint16_t reserved2 = static_cast<uint16_t>(settings->reserved2);
  // The version is read to move past it; its value does not affect how the rest is read.
  stream.ReadU16(version);
  stream.ReadU16(backlight);
  settings->backlight = backlight > DisplaySettings::kMaxBacklight ? DisplaySettings::kMaxBacklight : backlight;
  stream.ReadU16(reserved1);
  settings->reserved1 = reserved1;
  ReadEnum16(stream, settings->scheme);
  stream.ReadF32(contrast);
  settings->contrast = ContrastFromStored(contrast, settings->contrast);
  stream.ReadU16(reserved2);
  settings->reserved2 = reserved2;
}

void StoreDisplaySettings(const DisplaySettings& settings) {
  SettingsStream stream;
  WriteDisplaySettings(stream, settings);
  DataStorage::WriteField(&kDisplaySettingsItem, 0, &stream);
}

// The count goes first because LoadCustomColourScheme sizes its array from it.
void StoreCustomScheme(const CustomColourScheme& custom) {
  SettingsStream stream;
  stream.WriteU16(custom.count);
  // Without values, zeros are written, so the record still holds as many bytes as its count
  // announces.
  for (uint16_t i = 0; i < custom.count; ++i) stream.WriteU8(custom.values ? custom.values[i] : 0);
  DataStorage::WriteField(&kCustomSchemeItem, 0, &stream);
}

}  // namespace

void SaveDisplaySettings(const DisplaySettings* settings) {
  // The record is stored before the display changes; ApplySettings takes the display mutex itself,
  // so none is held here.
  StoreDisplaySettings(*settings);
  TheDisplay().ApplySettings(*settings);
}

// Fills the settings without applying them to the display. A complete record returns early;
// otherwise the defaults, overlaid with whatever fields could be read, are stored as the new
// record.
void LoadDisplaySettings(DisplaySettings* settings) {
  *settings = DisplaySettings();
  SettingsStream stream;
  if (DataStorage::ReadField(&kDisplaySettingsItem, 0, &stream) == 0) {
    ReadDisplaySettings(stream, settings);
    if (!stream.Failed()) return;
  }
  StoreDisplaySettings(*settings);
}

void SaveCustomColourScheme(const CustomColourScheme* custom) {
  StoreCustomScheme(*custom);
  TheDisplay().SetCustomScheme(*custom);
}

void LoadCustomColourScheme(CustomColourScheme* custom) {
  *custom = CustomColourScheme();
  SettingsStream stream;
  bool found = DataStorage::ReadField(&kCustomSchemeItem, 0, &stream) == 0;
  if (found) {
    stream.ReadU16(custom->count);
    if (custom->count > 0) {
      // If the allocation fails, the count stays and values is null, which StoreCustomScheme and
      // SetCustomScheme both accept.
      custom->values = MakeRefArray<uint8_t>(custom->count);
      if (custom->values) stream.ReadBytes(custom->values.get(), custom->count);
    }
    if (!stream.Failed()) return;
  }
  // For a missing item the count is still 0, so the new record is the count alone.
  StoreCustomScheme(*custom);
}
