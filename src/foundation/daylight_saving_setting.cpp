/*
 * Loads and saves one settings item: a region number followed by a daylight saving rule. The read
 * and write helpers must handle the fields in the same order and widths, because a stream carries
 * values without names. Loading sets both outputs in either case, to the stored pair or to the
 * default one, and the return value tells which.
 */
#include "foundation/daylight_saving.h"

#include "foundation/settings_stream.h"
#include "services/data_storage.h"

namespace {

// Stored form: u32, u32, u16, u16 for the start, the same for the end, then
// the u16 hour.
void ReadRule(Stream& stream, DstRule* rule) {
  // Signed fields pass through unsigned locals of the same width and are cast back afterwards, so
  // a start_day of -1 travels as 0xFFFF and returns as -1.
  uint32_t start_weekday = static_cast<uint32_t>(rule->start_weekday);
  uint32_t end_weekday = static_cast<uint32_t>(rule->end_weekday);
  uint16_t start_day = static_cast<uint16_t>(rule->start_day);
  uint16_t end_day = static_cast<uint16_t>(rule->end_day);
  stream.ReadU32(rule->start_kind).ReadU32(start_weekday).ReadU16(start_day).ReadU16(rule->start_month);
  stream.ReadU32(rule->end_kind).ReadU32(end_weekday).ReadU16(end_day).ReadU16(rule->end_month);
  stream.ReadU16(rule->hour);
  rule->start_weekday = static_cast<int32_t>(start_weekday);
  rule->end_weekday = static_cast<int32_t>(end_weekday);
  rule->start_day = static_cast<int16_t>(start_day);
  rule->end_day = static_cast<int16_t>(end_day);
}

void WriteRule(Stream& stream, const DstRule& rule) {
  stream.WriteU32(rule.start_kind)
      .WriteU32(static_cast<uint32_t>(rule.start_weekday))
      .WriteU16(static_cast<uint16_t>(rule.start_day))
      .WriteU16(rule.start_month);
  stream.WriteU32(rule.end_kind)
      .WriteU32(static_cast<uint32_t>(rule.end_weekday))
      .WriteU16(static_cast<uint16_t>(rule.end_day))
      .WriteU16(rule.end_month);
  stream.WriteU16(rule.hour);
}

}  // namespace

bool LoadDstSetting(uint32_t* region, DstRule* rule) {
  SettingsStream stream;
  if (DataStorage::ReadField(&kDstSettingItem, 0, &stream) == 0) {
    // Reading into locals keeps a record that fails partway from leaving the caller with a mix of
    // stored and old fields.
    uint32_t stored_region = kDstCustomRegion;
    DstRule stored;
    stream.ReadU32(stored_region);
    ReadRule(stream, &stored);
    // One check after the last read covers the region and the whole rule.
    if (!stream.Failed()) {
      *region = stored_region;
      *rule = stored;
      return true;
    }
  }
  *region = kDstCustomRegion;
  *rule = kDstRegions[0].rule;
  return false;
}

void SaveDstSetting(uint32_t region, const DstRule* rule) {
  SettingsStream stream;
  stream.WriteU32(region);
  WriteRule(stream, *rule);
  DataStorage::WriteField(&kDstSettingItem, 0, &stream);
  DataStorage::MarkItemChanged(&kDstSettingItem, 0);
}
