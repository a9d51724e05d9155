#pragma once
// The sonar's user settings as they are kept in the settings store: the
// records, their stored layouts, valid ranges and defaults. Most records are
// kept once per preset (the field is the preset number 0..7); the others in
// field 0.
//
// Each record has one layout table (its fields in stored order, each with
// its stored and in-memory type and its valid range) that reading, writing,
// checking and the tests all use, and its defaults come from one table of
// eight identical rows per preset.

#include <cstddef>
#include <cstdint>
#include <span>

#include "foundation/string.h"
#include "sonar/colour_palettes.h"

class Stream;
class SettingsStream;

// Byte 0: automatic (depth range, raised transmit profile); byte 1: the
// frequency code shown (0 200 kHz, 1 50 kHz); byte 2: fish symbols (and the
// water blanked while colouring); byte 3: fish depth labels (forces surface
// clarity 3); byte 4: spare.
struct SonarFeatures {
  uint8_t bytes[5] = {1, 0, 1, 1, 0};
  friend bool operator==(const SonarFeatures&, const SonarFeatures&) = default;
};

// Grayline percentages 0..50; the first sets the channel's ramp.
struct SonarGrayline {
  int16_t values[3] = {32, 32, 32};
  friend bool operator==(const SonarGrayline&, const SonarGrayline&) = default;
};

struct SonarNoiseSettings {
  uint8_t automatic_sensitivity = 1;  // the levels follow the measured strength
  int32_t noise_rejection = 1;        // 0..3: with the noise class, the transmit profile
  int16_t surface_clarity = 0;        // 0..3: the surface clarity filter
  friend bool operator==(const SonarNoiseSettings&, const SonarNoiseSettings&) = default;
};

// The chart record, stored as 16 bytes in this order. Depths in feet; the
// lower depth is the nominal range stretched by `kChartRangeFactor`.
struct SonarChartSettings {
  uint8_t running = 1;         // 0 stops all ping processing ("Stop Chart")
  uint16_t speed = 8;          // a column every 9 - speed pings
  float upper = 0.0f;
  float lower = 107.38255f;
  uint8_t autoRange = 1;       // automatic depth range
  float pingSpeed = 0.0f;      // -1.0..1.0: the ping-period column
  friend bool operator==(const SonarChartSettings&, const SonarChartSettings&) = default;
};

// Word 0: the colour mode 0..8 of both channels' ramps; two spare words.
struct SonarChartMode {
  uint32_t words[3] = {};
  friend bool operator==(const SonarChartMode&, const SonarChartMode&) = default;
};

struct SonarSimulatorSettings {
  uint8_t on = 0;
  int32_t chart = -1;  // -1: no chart
  uint8_t simulate_position = 1;
  friend bool operator==(const SonarSimulatorSettings&, const SonarSimulatorSettings&) = default;
};

// The Sonar Debug page's switches, in memory order (stored 2, 0, 1, 4, 3,
// 5, 6).
enum SonarDebugByte : int {
  kDebugRawDisplay = 0,       // "Digital Depth": no column filters, no colouring
  kDebugNoFishColour = 1,     // "Fish ID"
  kDebugPeriodOverride = 2,   // "Override Period"
  kDebugProfileOverride = 3,  // "Override Disc"
  kDebugShowParameters = 4,   // "Show Parameters" (the chart pane's overlay)
  kDebugManual = 5,           // "Disable Digital": no automatic range
  kDebugShallowMode = 6,      // "Shallow Mode"
};
struct SonarDebugSettings {
  uint8_t bytes[7] = {};
  friend bool operator==(const SonarDebugSettings&, const SonarDebugSettings&) = default;
};

// A frequency mode (0 200 kHz only, 1 50 kHz only, 2 both, 3 follow the
// transducer) or a transducer type (0..2, the same meanings), with the
// high-power-array byte.
struct SonarFrequencyMode {
  uint32_t mode = 2;
  uint8_t high_power = 0;
  friend bool operator==(const SonarFrequencyMode&, const SonarFrequencyMode&) = default;
};

// The sensitivity levels (item 77, per preset): three levels per channel
// (level 0 is the channel's sensitivity percent), then three offsets per
// channel that auto sensitivity adds to the measured strength.
struct SonarLevelsRecord {
  int16_t levels[2][3] = {{70, 70, 70}, {95, 95, 95}};
  int16_t offsets[2][3] = {};
  friend bool operator==(const SonarLevelsRecord&, const SonarLevelsRecord&) = default;
};

constexpr int kSonarPresets = 8;

// The settings items.
constexpr uint32_t kSonarFeaturesItem = 5;
constexpr uint32_t kSonarNoise200Item = 6;
constexpr uint32_t kSonarChartItem = 7;
constexpr uint32_t kSonarSimulatorItem = 8;
constexpr uint32_t kSonarChartModeItem = 12;
constexpr uint32_t kSonarDebugItem = 16;
constexpr uint32_t kSonarFrequencyModeItem = 70;
constexpr uint32_t kSonarNoise50Item = 71;
constexpr uint32_t kSonarTransducerItem = 72;
constexpr uint32_t kSonarCustomPalette1Item = 73;
constexpr uint32_t kSonarCustomPalette2Item = 74;
constexpr uint32_t kSonarLevelsItem = 77;
constexpr uint32_t kSonarGrayline200Item = 94;
constexpr uint32_t kSonarGrayline50Item = 95;
constexpr uint32_t kSonarActivePresetItem = 108;
constexpr uint32_t kSonarPresetNamesItem = 109;

// The chart's nominal range is stored stretched by this factor (480 / 447).
constexpr float kChartRangeFactor = 1.0738255f;
// A chart span is never shorter than this (feet), nor its lower limit
// deeper.
constexpr float kChartLeastSpan = 5.0f;
constexpr float kChartDeepestLimit = 10000.0f;

// ---- the layout tables ----

enum class SonarValue : uint8_t { U8, I16, U16, U32, I32, F32, Zero16, Bytes };

// One value of a record in stored order: how it is stored, how it is held
// (at `offset` of the in-memory record; a Zero16 is stored as 0 and not
// held) and its valid range (any value when `checked` is 0). F32 values must
// also be finite.
struct SonarRecordField {
  const char* meaning;
  SonarValue stored;
  SonarValue held;
  uint16_t offset;
  uint16_t size;  // Bytes only
  uint8_t checked;
  double low;
  double high;
};

struct SonarRecordLayout {
  const char* name;
  uint32_t item;
  uint8_t per_preset;
  std::span<const SonarRecordField> fields;
  int32_t count;            // in-memory records one after the other (the palette set: 3)
  uint32_t record_size;     // sizeof the in-memory record
};

// The layouts of every record but the preset names.
extern const SonarRecordLayout kFeaturesLayout;
extern const SonarRecordLayout kGrayline200Layout;
extern const SonarRecordLayout kGrayline50Layout;
extern const SonarRecordLayout kNoise200Layout;
extern const SonarRecordLayout kNoise50Layout;
extern const SonarRecordLayout kChartLayout;
extern const SonarRecordLayout kChartModeLayout;
extern const SonarRecordLayout kSimulatorLayout;
extern const SonarRecordLayout kDebugLayout;
extern const SonarRecordLayout kFrequencyModeLayout;
extern const SonarRecordLayout kTransducerLayout;
extern const SonarRecordLayout kCustomPalette1Layout;
extern const SonarRecordLayout kCustomPalette2Layout;
extern const SonarRecordLayout kLevelsLayout;
extern const SonarRecordLayout kActivePresetLayout;

// The value a field holds in the record (0 for spare and byte fields).
double SonarFieldValue(const SonarRecordField& field, const void* record);

// Writes the record in its stored form.
void WriteSonarRecord(Stream& stream, const SonarRecordLayout& layout, const void* record);
// Reads the stored form over `record`: each value the stream cannot supply
// keeps what the record held. False when the stream ran short.
bool ReadSonarRecord(Stream& stream, const SonarRecordLayout& layout, void* record);
// Every value outside its range takes the value of `defaults`: true when one
// did.
bool CheckSonarRecord(const SonarRecordLayout& layout, void* record, const void* defaults);
// The chart limits made usable: non-finite limits or a lower limit not
// below the surface give the default pair; the lower limit is kept within
// 10000 ft, the upper within 0 and 5 ft above the lower. True when changed.
bool MendChartLimits(SonarChartSettings* chart);

// Reads the record of a field over the default it holds, checks it and
// writes back a record that was missing, short or out of range. True when
// the store held a whole, valid record.
bool LoadSonarRecord(const SonarRecordLayout& layout, uint32_t field, void* record, const void* defaults);
// Writes the record to the field: the store's result.
int32_t StoreSonarRecord(const SonarRecordLayout& layout, uint32_t field, const void* record);

template <class Record>
bool LoadSonarRecord(const SonarRecordLayout& layout, uint32_t field, Record* record) {
  const Record defaults = *record;
  return LoadSonarRecord(layout, field, record, &defaults);
}

// ---- defaults: a preset outside 0..7 takes row 0 ----

void GetDefaultFeatures(uint16_t preset, SonarFeatures* out);
void GetDefaultGrayline(uint16_t preset, SonarGrayline* out);
void GetDefaultNoiseSettings(uint16_t preset, SonarNoiseSettings* out);
void GetDefaultChartSettings(uint16_t preset, SonarChartSettings* out);
void GetDefaultChartMode(uint16_t preset, SonarChartMode* out);
void GetDefaultLevels(uint16_t preset, SonarLevelsRecord* out);
void GetDefaultPresetNames(uint16_t preset, String* out);
// Custom palette 1 and the first of the set: width -1 (not defined).
PaletteSource DefaultCustomPalette(int32_t part);

// The stored form of the eight preset names: 8 x (u32 length, text).
void WritePresetNames(Stream& stream, const String names[kSonarPresets]);
// False when the stream ran short; the names it could not supply stay.
bool ReadPresetNames(SettingsStream& stream, String names[kSonarPresets]);

// upper + (lower - upper) x 1.0738255: the drawn span of a range setting.
double ExpandChartRange(float upper, float lower);
// upper + (lower - upper) x 0.93125: the range setting of a drawn span.
double ChartSpanToRange(float upper, float lower);
