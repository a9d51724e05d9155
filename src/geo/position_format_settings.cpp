/*
 * Stores the position format settings as one fixed sequence of fields and reads them back. Writing
 * and reading must name the fields in the same order and widths, since the record carries no tags
 * or version. Loading does not report failure to its caller: a record that cannot be read is
 * replaced by the defaults, which are saved at once.
 */
#include "geo/position_format_settings.h"

#include "foundation/settings_stream.h"
#include "services/data_storage.h"

void WritePositionFormatSettings(Stream& stream, const PositionFormatSettings& settings) {
  // The 16-bit fields keep only the low half of the value; a datum of -1 is stored as FFFF and
  // reads back as -1 through the signed read.
  stream.WriteI16(static_cast<int16_t>(settings.format_id));
  stream.WriteI16(static_cast<int16_t>(settings.option));
  stream.WriteI16(static_cast<int16_t>(settings.datum));
  stream.WriteU32(static_cast<uint32_t>(settings.local_origin_y));
  stream.WriteU32(static_cast<uint32_t>(settings.local_origin_x));
  stream.WriteU32(static_cast<uint32_t>(settings.local_divisor));
  stream.WriteU16(settings.loran_gri);
  stream.WriteU8(static_cast<uint8_t>(settings.secondary1));
  stream.WriteU8(static_cast<uint8_t>(settings.secondary2));
}

bool ReadPositionFormatSettings(SettingsStream& stream, PositionFormatSettings& out) {
  int16_t format_id = 0, option = 0, datum = 0;
  uint32_t origin_y = 0, origin_x = 0, divisor = 0;
  uint16_t gri = 0;
  uint8_t secondary1 = 0, secondary2 = 0;
  stream.ReadI16(format_id).ReadI16(option).ReadI16(datum);
  stream.ReadU32(origin_y).ReadU32(origin_x).ReadU32(divisor);
  stream.ReadU16(gri).ReadU8(secondary1).ReadU8(secondary2);
  // One check after the reads is enough, because they fill locals and nothing reaches the caller's
  // settings before it.
  if (stream.Failed()) return false;
  out.format_id = format_id;
  out.option = option;
  out.datum = datum;
  out.local_origin_y = static_cast<int32_t>(origin_y);
  out.local_origin_x = static_cast<int32_t>(origin_x);
  out.local_divisor = static_cast<int32_t>(divisor);
  out.loran_gri = gri;
  out.secondary1 = static_cast<char>(secondary1);
  out.secondary2 = static_cast<char>(secondary2);
  return true;
}

void LoadPositionFormatSettings(PositionFormatSettings* out) {
  SettingsStream stream;
  PositionFormatSettings stored;
  if (DataStorage::ReadField(&kPositionFormatItem, 0, &stream) == 0 &&
      ReadPositionFormatSettings(stream, stored)) {
    *out = stored;
    return;
  }
  PositionFormatSettings defaults;
  *out = defaults;
  SavePositionFormatSettings(&defaults);
}

void SavePositionFormatSettings(const PositionFormatSettings* settings) {
  SettingsStream stream;
  WritePositionFormatSettings(stream, *settings);
  DataStorage::WriteField(&kPositionFormatItem, 0, &stream);
  DataStorage::MarkItemChanged(&kPositionFormatItem, 0);
}
