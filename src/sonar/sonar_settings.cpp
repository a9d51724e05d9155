// The sonar records' layout tables, defaults and their reading, writing and
// checking.

#include "sonar/sonar_settings.h"

#include <cmath>
#include <cstring>

#include "foundation/settings_stream.h"
#include "foundation/stream.h"
#include "services/data_storage.h"
#include "services/product_identity.h"

namespace {

using V = SonarValue;

// A field without a range: `InRange` accepts whatever it holds, so a check never replaces it.
constexpr SonarRecordField Field(const char* meaning, V stored, V held, size_t offset) {
  return {meaning, stored, held, static_cast<uint16_t>(offset), 0, 0, 0.0, 0.0};
}
// Both bounds are included. They are compared as doubles, which hold every value of the integer
// and float types used here exactly.
constexpr SonarRecordField Checked(const char* meaning, V stored, V held, size_t offset, double low, double high) {
  return {meaning, stored, held, static_cast<uint16_t>(offset), 0, 1, low, high};
}
// Takes two bytes in the stream but has no place in the record: written as zero, read and dropped.
// Its offset of 0 is not used for data.
constexpr SonarRecordField Spare16(const char* meaning) { return {meaning, V::Zero16, V::Zero16, 0, 0, 0, 0.0, 0.0}; }

#define AT(Record, member) offsetof(Record, member)

// The rows stand in stream order. Moving, adding or removing one changes the stored format and
// makes existing records read wrongly, while the members of the struct may change places freely
// because each row carries its own offset.
constexpr SonarRecordField kFeaturesFields[] = {
    Field("automatic", V::U8, V::U8, AT(SonarFeatures, bytes[0])),
    Checked("frequency code (0 200 kHz, 1 50 kHz)", V::U8, V::U8, AT(SonarFeatures, bytes[1]), 0, 1),
    Field("fish symbols", V::U8, V::U8, AT(SonarFeatures, bytes[2])),
    Field("fish depth labels", V::U8, V::U8, AT(SonarFeatures, bytes[3])),
    Field("spare", V::U8, V::U8, AT(SonarFeatures, bytes[4])),
};

// The change of type from stored to held matters for the check: a stored 65535 is held as -1,
// falls below 0 and is replaced by the default.
constexpr SonarRecordField kGraylineFields[] = {
    Checked("grayline (percent)", V::U16, V::I16, AT(SonarGrayline, values[0]), 0, 50),
    Checked("grayline 2 (percent)", V::U16, V::I16, AT(SonarGrayline, values[1]), 0, 50),
    Checked("grayline 3 (percent)", V::U16, V::I16, AT(SonarGrayline, values[2]), 0, 50),
};

// The noise rejection is stored in 16 bits and widened with its sign.
constexpr SonarRecordField kNoiseFields[] = {
    Spare16("spare"),
    Field("auto sensitivity", V::U8, V::U8, AT(SonarNoiseSettings, automatic_sensitivity)),
    Spare16("spare"),
    Spare16("spare"),
    Checked("noise rejection", V::I16, V::I32, AT(SonarNoiseSettings, noise_rejection), 0, 3),
    Checked("surface clarity", V::U16, V::I16, AT(SonarNoiseSettings, surface_clarity), 0, 3),
};

// The limits have their own mend (MendChartLimits).
constexpr SonarRecordField kChartFields[] = {
    Field("chart running", V::U8, V::U8, AT(SonarChartSettings, running)),
    Checked("chart speed", V::U16, V::U16, AT(SonarChartSettings, speed), 0, 8),
    Field("upper limit (ft)", V::F32, V::F32, AT(SonarChartSettings, upper)),
    Field("lower limit (ft)", V::F32, V::F32, AT(SonarChartSettings, lower)),
    Field("automatic depth range", V::U8, V::U8, AT(SonarChartSettings, autoRange)),
    Checked("ping speed", V::F32, V::F32, AT(SonarChartSettings, pingSpeed), -1.0, 1.0),
};

// Only the colour mode is checked; the two spare words are kept as they were read.
constexpr SonarRecordField kChartModeFields[] = {
    Checked("colour mode", V::U32, V::U32, AT(SonarChartMode, words[0]), 0, 8),
    Field("spare", V::U32, V::U32, AT(SonarChartMode, words[1])),
    Field("spare", V::U32, V::U32, AT(SonarChartMode, words[2])),
};

// No row has a range, so -1 for the chart passes, as does every other number.
constexpr SonarRecordField kSimulatorFields[] = {
    Field("simulator on", V::U8, V::U8, AT(SonarSimulatorSettings, on)),
    Field("chart used (-1 none)", V::I32, V::I32, AT(SonarSimulatorSettings, chart)),
    Field("simulate position", V::U8, V::U8, AT(SonarSimulatorSettings, simulate_position)),
};

// The stream follows the order of these rows, the record the `kDebug` indices. Giving an index a
// new number therefore leaves the stored format as it is.
constexpr SonarRecordField kDebugFields[] = {
    Field("ping period override", V::U8, V::U8, AT(SonarDebugSettings, bytes[kDebugPeriodOverride])),
    Field("raw display", V::U8, V::U8, AT(SonarDebugSettings, bytes[kDebugRawDisplay])),
    Field("no fish colouring", V::U8, V::U8, AT(SonarDebugSettings, bytes[kDebugNoFishColour])),
    Field("parameter overlay", V::U8, V::U8, AT(SonarDebugSettings, bytes[kDebugShowParameters])),
    Field("profile override", V::U8, V::U8, AT(SonarDebugSettings, bytes[kDebugProfileOverride])),
    Field("manual", V::U8, V::U8, AT(SonarDebugSettings, bytes[kDebugManual])),
    Field("shallow mode", V::U8, V::U8, AT(SonarDebugSettings, bytes[kDebugShallowMode])),
};

// The same struct serves the transducer table below, but the highest mode differs: 3 is valid here
// and out of range there.
constexpr SonarRecordField kFrequencyModeFields[] = {
    Checked("frequency mode (0 200 kHz, 1 50 kHz, 2 both, 3 transducer)", V::U32, V::U32,
            AT(SonarFrequencyMode, mode), 0, 3),
    Field("high power array", V::U8, V::U8, AT(SonarFrequencyMode, high_power)),
};

constexpr SonarRecordField kTransducerFields[] = {
    Checked("transducer type (0 200 kHz, 1 50 kHz, 2 both)", V::U32, V::U32, AT(SonarFrequencyMode, mode), 0, 2),
    Field("high power array", V::U8, V::U8, AT(SonarFrequencyMode, high_power)),
};

// The background colour is held in 32 bits but stored in 8, so only its low byte survives: 0x112
// would come back as 0x12.
constexpr SonarRecordField kPaletteFields[] = {
    Field("white-line width (-1 not defined)", V::U16, V::I16, AT(PaletteSource, white_line_width)),
    Field("white-line colour", V::U8, V::U8, AT(PaletteSource, white_line_colour)),
    Field("background colour", V::U8, V::U32, AT(PaletteSource, background_colour)),
    {"colours (256 x rgb)", V::Bytes, V::Bytes, static_cast<uint16_t>(AT(PaletteSource, rgb)), 256 * 3, 0, 0, 0},
};

// The first index is the channel, 0 for 50 kHz and 1 for 200 kHz; the second picks one of its
// three values. Each value has its own range check, so one bad level does not reset the others.
constexpr SonarRecordField kLevelsFields[] = {
    Checked("50 kHz level 0", V::I16, V::I16, AT(SonarLevelsRecord, levels[0][0]), 0, 100),
    Checked("50 kHz level 1", V::I16, V::I16, AT(SonarLevelsRecord, levels[0][1]), 0, 100),
    Checked("50 kHz level 2", V::I16, V::I16, AT(SonarLevelsRecord, levels[0][2]), 0, 100),
    Checked("200 kHz level 0", V::I16, V::I16, AT(SonarLevelsRecord, levels[1][0]), 0, 100),
    Checked("200 kHz level 1", V::I16, V::I16, AT(SonarLevelsRecord, levels[1][1]), 0, 100),
    Checked("200 kHz level 2", V::I16, V::I16, AT(SonarLevelsRecord, levels[1][2]), 0, 100),
    Checked("50 kHz offset 0", V::I16, V::I16, AT(SonarLevelsRecord, offsets[0][0]), -128, 128),
    Checked("50 kHz offset 1", V::I16, V::I16, AT(SonarLevelsRecord, offsets[0][1]), -128, 128),
    Checked("50 kHz offset 2", V::I16, V::I16, AT(SonarLevelsRecord, offsets[0][2]), -128, 128),
    Checked("200 kHz offset 0", V::I16, V::I16, AT(SonarLevelsRecord, offsets[1][0]), -128, 128),
    Checked("200 kHz offset 1", V::I16, V::I16, AT(SonarLevelsRecord, offsets[1][1]), -128, 128),
    Checked("200 kHz offset 2", V::I16, V::I16, AT(SonarLevelsRecord, offsets[1][2]), -128, 128),
};

// The record is a bare 32-bit number, not a struct, hence the offset of 0.
constexpr SonarRecordField kActivePresetFields[] = {
    Checked("active preset", V::U32, V::U32, 0, 0, kSonarPresets - 1),
};

#undef AT

// ---- the default tables: every preset has the same row ----

constexpr SonarFeatures kDefaultFeatures[kSonarPresets] = {};
// The empty braces give each row the member defaults of its struct. A preset that should differ
// gets its values here. Keep them within the ranges above, because `CheckSonarRecord` copies a
// default in without testing it.
constexpr SonarGrayline kDefaultGraylines[kSonarPresets] = {};
constexpr SonarNoiseSettings kDefaultNoise[kSonarPresets] = {};
constexpr SonarChartSettings kDefaultCharts[kSonarPresets] = {};
constexpr SonarChartMode kDefaultChartModes[kSonarPresets] = {};
constexpr SonarLevelsRecord kDefaultLevels[kSonarPresets] = {};
// The position is the preset's number, so changing the order renames presets that still have their
// default name.
constexpr const char* kDefaultPresetNames[kSonarPresets] = {
    "User 1", "User 2", "Shallow water", "Deep water", "Slow trolling", "Fast trolling", "Clear water", "Brackish water",
};

// A preset outside the table takes row 0 instead of reading past the end: 8 gives 0.
uint16_t Row(uint16_t preset) { return preset < kSonarPresets ? preset : 0; }

// ---- values ----

void ReadHeld(V held, const uint8_t* at, double* value) {
  // The value is copied out by bytes because the record is reached through a plain byte pointer.
  // Byte runs and spare fields have no single value and give 0.
  switch (held) {
    case V::U8: *value = *at; break;
    case V::I16: { int16_t v; std::memcpy(&v, at, 2); *value = v; break; }
    case V::U16: { uint16_t v; std::memcpy(&v, at, 2); *value = v; break; }
    case V::U32: { uint32_t v; std::memcpy(&v, at, 4); *value = v; break; }
    case V::I32: { int32_t v; std::memcpy(&v, at, 4); *value = v; break; }
    case V::F32: { float v; std::memcpy(&v, at, 4); *value = v; break; }
    default: *value = 0.0; break;
  }
}

// The size in memory, not in the stream. Byte runs and spares give 0, so the copy of a default in
// `CheckSonarRecord` would move nothing for them; a range on such a field has no effect.
int32_t HeldSize(V held) {
  switch (held) {
    case V::U8: return 1;
    case V::I16: case V::U16: return 2;
    case V::U32: case V::I32: case V::F32: return 4;
    default: return 0;
  }
}

// An integer value held in a wider or narrower type keeps its bits the way
// a C conversion would (a u16 width of 0xFFFF held as i16 is -1).
int64_t HeldInteger(V held, const uint8_t* at) {
  // Floats are not handled here and would give 0; `WriteField` deals with them in a case of its
  // own.
  switch (held) {
    case V::U8: return *at;
    case V::I16: { int16_t v; std::memcpy(&v, at, 2); return v; }
    case V::U16: { uint16_t v; std::memcpy(&v, at, 2); return v; }
    case V::U32: { uint32_t v; std::memcpy(&v, at, 4); return v; }
    case V::I32: { int32_t v; std::memcpy(&v, at, 4); return v; }
    default: return 0;
  }
}

// Keeps the low bits that fit the held type: 65535 read for a 16-bit signed member becomes -1, the
// counterpart of what `HeldInteger` does on the way out.
void SetHeldInteger(V held, uint8_t* at, int64_t value) {
  switch (held) {
    case V::U8: *at = static_cast<uint8_t>(value); break;
    case V::I16: { auto v = static_cast<int16_t>(value); std::memcpy(at, &v, 2); break; }
    case V::U16: { auto v = static_cast<uint16_t>(value); std::memcpy(at, &v, 2); break; }
    case V::U32: { auto v = static_cast<uint32_t>(value); std::memcpy(at, &v, 4); break; }
    case V::I32: { auto v = static_cast<int32_t>(value); std::memcpy(at, &v, 4); break; }
    default: break;
  }
}

// The stored type decides how many bytes go out, the held type how the member is read from memory.
// The two must be changed in step with `ReadField`, or records no longer survive a round trip.
void WriteField(Stream& stream, const SonarRecordField& field, const uint8_t* record) {
  const uint8_t* at = record + field.offset;
  switch (field.stored) {
    case V::Zero16: stream.WriteU16(0); break;
    case V::Bytes: stream.WriteBytes(at, field.size); break;
    // The four bytes are copied as they are, so a field stored as a float must also be held as
    // one.
    case V::F32: { float v; std::memcpy(&v, at, 4); stream.WriteF32(v); break; }
    case V::U8: stream.WriteU8(static_cast<uint8_t>(HeldInteger(field.held, at))); break;
    // One case serves both signs because the bits are the same: -1 goes out as 0xFFFF, and the
    // reading side restores the sign from the types in the table.
    case V::I16: case V::U16: stream.WriteU16(static_cast<uint16_t>(HeldInteger(field.held, at))); break;
    case V::U32: case V::I32: stream.WriteU32(static_cast<uint32_t>(HeldInteger(field.held, at))); break;
  }
}

// False when the stream could not supply the value (it then stays).
bool ReadField(Stream& stream, const SonarRecordField& field, uint8_t* record) {
  uint8_t* at = record + field.offset;
  // A value counts as supplied only when the read position has moved. For single values the record
  // is written only after that test, so a default already in it survives a stream that has run
  // out.
  const int32_t before = stream.ReadPosition();
  switch (field.stored) {
    // Read only to move past the two bytes; the value is dropped.
    case V::Zero16: { uint16_t v; stream.ReadU16(v); return stream.ReadPosition() != before; }
    case V::Bytes:
      stream.ReadBytes(at, field.size);
      // A byte run must arrive in full: for a palette's colours the position has to advance by
      // 768, not merely move.
      return stream.ReadPosition() - before == field.size;
    case V::F32: {
      float v;
      stream.ReadF32(v);
      if (stream.ReadPosition() == before) return false;
      std::memcpy(at, &v, 4);
      return true;
    }
    case V::U8: { uint8_t v; stream.ReadU8(v); if (stream.ReadPosition() == before) return false; SetHeldInteger(field.held, at, v); return true; }
    case V::I16: { int16_t v; stream.ReadI16(v); if (stream.ReadPosition() == before) return false; SetHeldInteger(field.held, at, v); return true; }
    case V::U16: { uint16_t v; stream.ReadU16(v); if (stream.ReadPosition() == before) return false; SetHeldInteger(field.held, at, v); return true; }
    case V::U32: { uint32_t v; stream.ReadU32(v); if (stream.ReadPosition() == before) return false; SetHeldInteger(field.held, at, v); return true; }
    case V::I32: { int32_t v; stream.ReadI32(v); if (stream.ReadPosition() == before) return false; SetHeldInteger(field.held, at, v); return true; }
  }
  return false;
}

// A field without a range passes before its value is looked at.
bool InRange(const SonarRecordField& field, const uint8_t* record) {
  if (!field.checked) return true;
  double value = 0.0;
  ReadHeld(field.held, record + field.offset, &value);
  // NaN and the infinities fail along with values outside the bounds: a ping speed of 1.5 fails,
  // while -1.0 and 1.0 pass.
  return std::isfinite(value) && value >= field.low && value <= field.high;
}

// The record's size is the step from one entry to the next when `count` is above 1. The layout
// refers to the field table without copying it, so the table must live as long as the layout.
template <class Record>
constexpr SonarRecordLayout Layout(const char* name, uint32_t item, uint8_t per_preset,
                                   std::span<const SonarRecordField> fields, int32_t count = 1) {
  return {name, item, per_preset, fields, count, sizeof(Record)};
}

}  // namespace

// The 1 after the item marks a record kept once per preset, with the preset as its storage field;
// 0 marks a single record in field 0.
const SonarRecordLayout kFeaturesLayout = Layout<SonarFeatures>("features", kSonarFeaturesItem, 1, kFeaturesFields);
// Both frequencies use one field table under different items, so a change to the table changes the
// stored format of both.
const SonarRecordLayout kGrayline200Layout =
    Layout<SonarGrayline>("grayline 200 kHz", kSonarGrayline200Item, 1, kGraylineFields);
const SonarRecordLayout kGrayline50Layout =
    Layout<SonarGrayline>("grayline 50 kHz", kSonarGrayline50Item, 1, kGraylineFields);
const SonarRecordLayout kNoise200Layout =
    Layout<SonarNoiseSettings>("noise 200 kHz", kSonarNoise200Item, 1, kNoiseFields);
const SonarRecordLayout kNoise50Layout = Layout<SonarNoiseSettings>("noise 50 kHz", kSonarNoise50Item, 1, kNoiseFields);
// `LoadSonarRecord` recognises the chart record by this item and then mends its limits as well.
const SonarRecordLayout kChartLayout = Layout<SonarChartSettings>("chart", kSonarChartItem, 1, kChartFields);
const SonarRecordLayout kChartModeLayout = Layout<SonarChartMode>("chart mode", kSonarChartModeItem, 1, kChartModeFields);
const SonarRecordLayout kSimulatorLayout =
    Layout<SonarSimulatorSettings>("simulator", kSonarSimulatorItem, 0, kSimulatorFields);
const SonarRecordLayout kDebugLayout = Layout<SonarDebugSettings>("debug", kSonarDebugItem, 0, kDebugFields);
const SonarRecordLayout kFrequencyModeLayout =
    Layout<SonarFrequencyMode>("frequency mode", kSonarFrequencyModeItem, 0, kFrequencyModeFields);
const SonarRecordLayout kTransducerLayout =
    Layout<SonarFrequencyMode>("transducer type", kSonarTransducerItem, 0, kTransducerFields);
const SonarRecordLayout kCustomPalette1Layout =
    Layout<PaletteSource>("custom palette", kSonarCustomPalette1Item, 0, kPaletteFields);
// Three palettes lie one after another in the same record, both in memory and in the stream.
const SonarRecordLayout kCustomPalette2Layout =
    Layout<PaletteSource>("custom palette set", kSonarCustomPalette2Item, 0, kPaletteFields, 3);
const SonarRecordLayout kLevelsLayout = Layout<SonarLevelsRecord>("levels", kSonarLevelsItem, 1, kLevelsFields);
const SonarRecordLayout kActivePresetLayout =
    Layout<uint32_t>("active preset", kSonarActivePresetItem, 0, kActivePresetFields);

// Gives any numeric field as a double, whatever its held type; byte runs and spares give 0.
double SonarFieldValue(const SonarRecordField& field, const void* record) {
  double value = 0.0;
  ReadHeld(field.held, static_cast<const uint8_t*>(record) + field.offset, &value);
  return value;
}

// Writes the record as it stands, without a check, so callers with ranged fields check it first.
// For a layout with several entries, `record` must point to all of them in a row.
void WriteSonarRecord(Stream& stream, const SonarRecordLayout& layout, const void* record) {
  const auto* base = static_cast<const uint8_t*>(record);
  for (int32_t i = 0; i < layout.count; ++i) {
    for (const SonarRecordField& field : layout.fields) WriteField(stream, field, base + i * layout.record_size);
  }
}

// Goes on after a field that could not be read, so the record ends up as the supplied values over
// what the caller had put there. A features record of two bytes gives the first two, the other
// three stay at their defaults, and the result is false.
bool ReadSonarRecord(Stream& stream, const SonarRecordLayout& layout, void* record) {
  auto* base = static_cast<uint8_t*>(record);
  bool whole = true;
  for (int32_t i = 0; i < layout.count; ++i) {
    for (const SonarRecordField& field : layout.fields) {
      if (!ReadField(stream, field, base + i * layout.record_size)) whole = false;
    }
  }
  return whole;
}

// Mends field by field: a noise rejection of 5 takes the default, while a surface clarity of 2
// beside it stays. `defaults` must hold as many entries as the record, since each entry falls back
// to its own counterpart. True means that something was replaced.
bool CheckSonarRecord(const SonarRecordLayout& layout, void* record, const void* defaults) {
  auto* base = static_cast<uint8_t*>(record);
  const auto* fallback = static_cast<const uint8_t*>(defaults);
  bool changed = false;
  for (int32_t i = 0; i < layout.count; ++i) {
    for (const SonarRecordField& field : layout.fields) {
      uint8_t* at = base + i * layout.record_size;
      if (InRange(field, at)) continue;
      // Copies the default in its held form, so no conversion is involved.
      std::memcpy(at + field.offset, fallback + i * layout.record_size + field.offset, HeldSize(field.held));
      changed = true;
    }
  }
  return changed;
}

// A range per field cannot express that one limit lies above the other, so the pair is mended
// here, in steps that build on each other. Limits that are already in order stay as they are.
bool MendChartLimits(SonarChartSettings* chart) {
  const SonarChartSettings before = *chart;
  // One unusable limit replaces both, because a default for one half could contradict the other
  // half.
  if (!std::isfinite(chart->upper) || !std::isfinite(chart->lower) || chart->lower <= 0.0f) {
    SonarChartSettings defaults;
    chart->upper = defaults.upper;
    chart->lower = defaults.lower;
  }
  // The lower limit is capped before the two are compared, since the cap can bring it down to the
  // upper limit or past it.
  if (chart->lower > kChartDeepestLimit) chart->lower = kChartDeepestLimit;
  if (chart->upper < 0.0f) chart->upper = 0.0f;
  // The upper limit gives way, not the lower: 60 over 40 becomes 40 less the least span over 40.
  // When the lower limit is no greater than that span, the upper goes to 0 instead of below it.
  if (chart->upper >= chart->lower) chart->upper = chart->lower > kChartLeastSpan ? chart->lower - kChartLeastSpan : 0.0f;
  // Compares just the two limits with their old bits; true makes `LoadSonarRecord` write the
  // mended record back.
  return std::memcmp(&before.upper, &chart->upper, 4) != 0 || std::memcmp(&before.lower, &chart->lower, 4) != 0;
}

// Does not check the values; the result of the store is handed on, and the caller may ignore it.
int32_t StoreSonarRecord(const SonarRecordLayout& layout, uint32_t field, const void* record) {
  SettingsStream stream;
  WriteSonarRecord(stream, layout, record);
  return DataStorage::WriteField(&layout.item, field, &stream);
}

// Expects the defaults in `record` on entry. Whatever goes wrong, the record is usable afterwards;
// false only tells that something in it was missing or replaced.
bool LoadSonarRecord(const SonarRecordLayout& layout, uint32_t field, void* record, const void* defaults) {
  SettingsStream stream;
  // When the read fails, the stream is not parsed and the record keeps the values it came with.
  bool sound = DataStorage::ReadField(&layout.item, static_cast<int32_t>(field), &stream) == 0;
  if (sound) sound = ReadSonarRecord(stream, layout, record);
  // Runs after a failed or short read too, so all repairs are made before the single write below.
  if (CheckSonarRecord(layout, record, defaults)) sound = false;
  // The item is what justifies the cast: a record loaded under it must be a `SonarChartSettings`.
  // The mend follows the field check because it handles the limits, which have no range in the
  // table.
  if (layout.item == kSonarChartItem && MendChartLimits(static_cast<SonarChartSettings*>(record))) sound = false;
  // Written back at most once per load, so the next load normally finds a whole record and writes
  // nothing.
  if (!sound) StoreSonarRecord(layout, field, record);
  return sound;
}

// ---- defaults ----

// Models with two frequencies, and those of product type 0, show no fish
// symbols or labels by default.
void GetDefaultFeatures(uint16_t preset, SonarFeatures* out) {
  *out = kDefaultFeatures[Row(preset)];
  if (GetProductSonarFrequencies() == 2 || GetProductType() == 0) {
    out->bytes[2] = 0;
    out->bytes[3] = 0;
  }
}

// This and the getters below pass the preset through `Row`, so callers need not check it first.
void GetDefaultGrayline(uint16_t preset, SonarGrayline* out) { *out = kDefaultGraylines[Row(preset)]; }
void GetDefaultNoiseSettings(uint16_t preset, SonarNoiseSettings* out) { *out = kDefaultNoise[Row(preset)]; }
void GetDefaultChartSettings(uint16_t preset, SonarChartSettings* out) { *out = kDefaultCharts[Row(preset)]; }
void GetDefaultChartMode(uint16_t preset, SonarChartMode* out) { *out = kDefaultChartModes[Row(preset)]; }
void GetDefaultLevels(uint16_t preset, SonarLevelsRecord* out) { *out = kDefaultLevels[Row(preset)]; }
void GetDefaultPresetNames(uint16_t preset, String* out) { *out = String(kDefaultPresetNames[Row(preset)]); }

PaletteSource DefaultCustomPalette(int32_t part) {
  PaletteSource palette;
  // Part 0, which is also the default of the single custom palette, has its width marked as not
  // defined by -1; the other parts of the set start with a width of 0.
  palette.white_line_width = part == 0 ? -1 : 0;
  return palette;
}

// The number of names is not written, so a change of `kSonarPresets` changes the stored format.
void WritePresetNames(Stream& stream, const String names[kSonarPresets]) {
  for (int i = 0; i < kSonarPresets; ++i) stream << names[i];
}

bool ReadPresetNames(SettingsStream& stream, String names[kSonarPresets]) {
  for (int i = 0; i < kSonarPresets; ++i) {
    // Reads into a copy, so a name that fails halfway leaves the entry already in the list
    // untouched.
    String name = names[i];
    stream >> name;
    // Stops at the first failure: the names before it are kept, those after it stay as the caller
    // filled them.
    if (stream.Failed()) return false;
    names[i] = name;
  }
  return true;
}

// Both in f64, as the menus and the scale compute them.
double ExpandChartRange(float upper, float lower) {
  // The upper limit stays fixed and only the span grows: 20 to 120 gives 20 + 100 x 1.0738255 =
  // 127.38255. The cast comes before the subtraction so that the span is not rounded to a float.
  return static_cast<double>(upper) + (static_cast<double>(lower) - upper) * 1.0738255;
}

double ChartSpanToRange(float upper, float lower) {
  // Undoes `ExpandChartRange` almost exactly, as the two factors multiply to 0.999999997: an upper
  // limit of 20 with 127.38255 gives 120 again, apart from rounding. Change one factor only
  // together with the other.
  return static_cast<double>(upper) + (static_cast<double>(lower) - upper) * 0.93125;
}
