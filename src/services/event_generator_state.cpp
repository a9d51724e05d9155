// EventGenerator's state record in the settings store.

#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "services/event_generator.h"

namespace {
constexpr uint32_t kStateRecordItem = 86;
}  // namespace

// The record is copied under the mutex, which the tick holds while it counts
// the seconds, and stored after it is released: the store takes its own.
void EventGenerator::SaveState() {
  StateRecord record;
  {
    MutexGuard guard(mutex_);
    record = state_;
  }
  SettingsStream stream;
  stream.WriteF64(record.reserved);
  stream.WriteI32(static_cast<int32_t>(record.operating_seconds));
  DataStorage::WriteField(&kStateRecordItem, 0, &stream);
}
