/*
 * Keeps the clock choice as one settings record of two 16-bit values. Loading hands over the
 * stored pair only when both reads succeed. Otherwise it builds defaults, picks the clock by
 * product type and saves them through the same routine that callers use.
 */
#include "foundation/time_format.h"

#include "foundation/date_time.h"
#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "services/product_identity.h"

namespace {

constexpr uint32_t kProductTypeWith24HourClock = 4;

}  // namespace

void LoadTimeFormat(TimeFormat* out) {
  SettingsStream stream;
  if (DataStorage::ReadField(&kTimeFormatItem, 0, &stream) == 0) {
    TimeFormat stored;
    ReadEnum16(stream, stored.clock_mode);
    ReadEnum16(stream, stored.second_setting);
    if (!stream.Failed()) {
      *out = stored;
      return;
    }
  }
  TimeFormat defaults;
  if (GetProductType() == kProductTypeWith24HourClock) defaults.clock_mode = kClock24Hour;
  *out = defaults;
  SaveTimeFormat(&defaults);
}

void SaveTimeFormat(const TimeFormat* format) {
  SettingsStream stream;
  // These writes must keep the order of the reads in LoadTimeFormat.
  WriteEnum16(stream, format->clock_mode);
  WriteEnum16(stream, format->second_setting);
  DataStorage::WriteField(&kTimeFormatItem, 0, &stream);
  DataStorage::MarkItemChanged(&kTimeFormatItem, 0);
}
