/*
 * Gives pages one set of functions over sources that live in different places: the bus list, the
 * local GPS, depth and temperature lists, the internal sensors and the computed values. A call
 * takes the EventGenerator mutex, maps the kind to a list with ListOf or PlaceOf, and passes the
 * request on; kinds without a list fall through to the internal sensors or a default. Results are
 * written to the caller's object or returned by value while the mutex is held, so the caller keeps
 * no reference into the lists. LocalGpsSources is the exception: it returns a reference and relies
 * on its caller's lock.
 */
#include "nmea/source_kinds.h"

#include "build_settings.h"
#include "kernel/mutex.h"
#include "nmea/data/data_item_catalog.h"
#include "nmea/internal_sensors.h"
#include "nmea/source_values.h"
#include "services/event_generator.h"
#include "services/product_identity.h"

namespace {

constexpr uint8_t kNotFoundIndex = 255;
constexpr int32_t kCentreLocation = 1;

EventGenerator& Generator() { return EventGenerator::Instance(); }

bool HasBus() { return GetProductN2kLevel() != 0; }

// Kinds 0 and 4 on a model with NMEA 2000.
bool BusOnly(int32_t kind) { return (kind == kSourceGps || kind == kSourceBusDevice) && HasBus(); }

// These accessors lock nothing; the references they give are valid to use only under the mutex
// that the functions below take first.
DataSources& Bus() { return Generator().Devices().BusList(); }

InternalSensors& Sensors() { return Generator().Sensors(); }

// The list of kinds 0, 1, 2 and 4; null for the others.
DataSources* ListOf(int32_t kind) {
  switch (kind) {
    case kSourceGps:
      return HasBus() ? &Bus() : &LocalGpsSources();
    case kSourceWater:
      return &Generator().Live().DepthSources();
    case kSourceTemperature:
      return &Generator().Live().TemperatureSources();
    case kSourceBusDevice:
      // Kind 4 gets the bus list even on a model without NMEA 2000; it is BusOnly, not this
      // switch, that turns the bus-only functions away there.
      return &Bus();
    default:
      return nullptr;
  }
}

bool IsGpsReceiver(const DataSources& bus, int32_t index) {
  // Evaluated at compile time, so OwnProductCode has to stay usable in a constant expression.
  constexpr uint16_t kGpsCode = build_settings::OwnProductCode(build_settings::OwnProductRole::kGpsReceiver);
  return bus.GetProductCodeAt(index) == kGpsCode;
}

// The record index of the bus list's n-th GPS receiver, -1 when none.
int32_t NthGpsReceiver(const DataSources& bus, int32_t n) {
  for (int32_t i = 0; i < bus.Count(); ++i) {
    // The && stops early for other devices, so n counts down only at receivers. With receivers at
    // records 1 and 4, n = 1 passes record 1, becomes 0, and record 4 is returned.
    if (IsGpsReceiver(bus, i) && n-- == 0) return i;
  }
  return -1;
}

// A kind's index-th source: its list (null for kinds without one) and its
// record index there.
struct SourcePlace {
  DataSources* list;
  int32_t index;
};

// Turns a page's index into a record index. Only kind 0 on a model with a bus needs translating,
// because the page counts GPS receivers while the list counts all bus devices. When there is no
// such receiver the index is -1, and it goes on to the list's lookup like any other index.
SourcePlace PlaceOf(int32_t kind, int32_t index) {
  DataSources* list = ListOf(kind);
  if (list && kind == kSourceGps && HasBus()) return {list, NthGpsReceiver(*list, index)};
  return {list, index};
}

}  // namespace

DataSources& LocalGpsSources() {
  // Built on the first call and shared by all callers, so the returned reference stays good for
  // later calls.
  static DataSources list;
  return list;
}

int32_t GetSourceCount(int32_t kind) {
  MutexGuard guard(Generator().TheMutex());
  // Answered before ListOf is asked, since on a model with NMEA 2000 that would give the whole bus
  // list and count devices that are not GPS receivers.
  if (kind == kSourceGps) return LocalGpsSources().Count();
  DataSources* list = ListOf(kind);
  return list ? list->Count() : 1;
}

void GetSourceKeyAt(DeviceKey& out, int32_t kind, int32_t index) {
  MutexGuard guard(Generator().TheMutex());
  const SourcePlace place = PlaceOf(kind, index);
  if (place.list) {
    out = place.list->GetKeyAt(place.index);
  } else {
    out = kind == kSourceInternal ? Sensors().Record().key : DeviceKey{0, 0};
  }
}

void GetSourceNameAt(String& out, int32_t kind, int32_t index, uint8_t plain) {
  MutexGuard guard(Generator().TheMutex());
  const SourcePlace place = PlaceOf(kind, index);
  if (place.list) {
    out = place.list->GetSourceNameAt(place.index, plain);
  } else {
    out = kind == kSourceInternal ? Sensors().Record().name : DeviceRecord().name;
  }
}

void GetSourceName(String& out, int32_t kind, const DeviceKey& key, uint8_t plain) {
  MutexGuard guard(Generator().TheMutex());
  // A key needs no translation from receiver number to record. For kind 0 on a model with a bus it
  // is therefore looked up among all bus devices, whether or not it belongs to a GPS receiver.
  if (DataSources* list = ListOf(kind)) {
    out = list->GetSourceName(key, plain);
  } else {
    out = kind == kSourceInternal ? Sensors().Record().name : DeviceRecord().name;
  }
}

// A caller walks from first to end - 1 and passes each number to GetSourceValueAt as value_index.
// For a list or the internal sensors that number is a position starting at 0; for kind 5 it is
// itself a data id, so the walk starts at 49.
void GetSourceValueCount(int32_t kind, int32_t index, uint32_t* first, uint32_t* end) {
  MutexGuard guard(Generator().TheMutex());
  *first = 0;
  *end = 0;
  const SourcePlace place = PlaceOf(kind, index);
  if (place.list) {
    *end = static_cast<uint32_t>(place.list->GetValueCountAt(place.index));
  } else if (kind == kSourceInternal) {
    *end = static_cast<uint32_t>(Sensors().Values().Count());
  } else {
    ComputedItemRange(kind, first, end);
  }
}

void GetSourceValueAt(DataValue& out, int32_t kind, int32_t source_index, int32_t value_index, uint8_t instance) {
  MutexGuard guard(Generator().TheMutex());
  const SourcePlace place = PlaceOf(kind, source_index);
  if (place.list) {
    out = place.list->GetValueAt(place.index, value_index);
  } else if (kind == kSourceInternal) {
    out = Sensors().Values().GetAt(value_index);
  } else if (kind == kSourceFuelComputation) {
    // Here value_index is a data id. GetComputedValue takes the same mutex again, which works only
    // because the mutex is recursive.
    GetComputedValue(out, static_cast<uint32_t>(value_index), instance);
  } else {
    out = DataValue();
  }
}

void GetSourceRecord(DeviceRecord& out, int32_t kind, const DeviceKey& key) {
  MutexGuard guard(Generator().TheMutex());
  if (DataSources* list = ListOf(kind)) {
    out = list->GetDeviceRecord(key);
  } else {
    out = kind == kSourceInternal ? Sensors().Record() : DeviceRecord();
  }
}

void GetSourceRecordAt(DeviceRecord& out, int32_t kind, int32_t index) {
  MutexGuard guard(Generator().TheMutex());
  const SourcePlace place = PlaceOf(kind, index);
  if (place.list) {
    out = place.list->GetRecordAt(place.index);
  } else {
    out = kind == kSourceInternal ? Sensors().Record() : DeviceRecord();
  }
}

int32_t GetSourceConfigStateAt(int32_t kind, int32_t index) {
  MutexGuard guard(Generator().TheMutex());
  if (!BusOnly(kind)) return kind;
  const SourcePlace place = PlaceOf(kind, index);
  // The list cannot be null here: BusOnly lets through just kinds 0 and 4 on a model with a bus,
  // and ListOf gives the bus list for both.
  return place.list->GetConfigStateAt(place.index);
}

int32_t GetSourceLocation(int32_t kind, const DeviceKey& key) {
  MutexGuard guard(Generator().TheMutex());
  return BusOnly(kind) ? Bus().GetLocation(key) : kCentreLocation;
}

int8_t GetSourceInstance(int32_t kind, const DeviceKey& key) {
  MutexGuard guard(Generator().TheMutex());
  return BusOnly(kind) ? Bus().GetInstance(key) : static_cast<int8_t>(-1);
}

int8_t GetSourceInstanceAt(int32_t kind, int32_t index) {
  MutexGuard guard(Generator().TheMutex());
  if (!BusOnly(kind)) return -1;
  const SourcePlace place = PlaceOf(kind, index);
  return static_cast<int8_t>(place.list->GetInstanceAt(place.index));
}

int32_t GetSourceStatus(int32_t kind, const DeviceKey& key) {
  MutexGuard guard(Generator().TheMutex());
  return BusOnly(kind) ? Bus().GetDeviceStatus(key) : 0;
}

void SetSourceStatus(int32_t kind, const DeviceKey& key, const uint32_t* status) {
  MutexGuard guard(Generator().TheMutex());
  // A null status leaves the device as it was.
  if (BusOnly(kind) && status) Bus().SetDeviceStatus(key, static_cast<int32_t>(*status));
}

void SetSourceInstance(int32_t kind, const DeviceKey& key, uint8_t instance) {
  MutexGuard guard(Generator().TheMutex());
  if (BusOnly(kind)) Bus().SetInstance(key, instance);
}

void MarkSourceConfigured(int32_t kind, const DeviceKey& key, uint8_t flag) {
  MutexGuard guard(Generator().TheMutex());
  if (BusOnly(kind)) Bus().SetUserNamed(key, flag);
}

void SetSourceDeviceName(int32_t kind, const DataSourceKey& key, const String& name) {
  MutexGuard guard(Generator().TheMutex());
  if (DataSources* list = ListOf(kind)) {
    // Only the device part of the key picks the record. The internal sensors have a single record,
    // so for kind 3 the key is not looked at.
    list->SetDeviceName(key.device, name);
  } else if (kind == kSourceInternal) {
    Sensors().SetName(name);
  }
}

void SetSourceValueLabel(int32_t kind, const DataSourceKey& key, const String& label) {
  MutexGuard guard(Generator().TheMutex());
  if (DataSources* list = ListOf(kind)) {
    list->SetValueLabel(key, label);
  } else if (kind == kSourceInternal) {
    // The internal values are told apart by data id and instance; the key's device plays no part.
    Sensors().Values().SetLabel(key.data_id, key.instance, label);
  }
}

int32_t FindSourceIndex(int32_t kind, const DeviceKey& key) {
  MutexGuard guard(Generator().TheMutex());
  if (!BusOnly(kind)) return 0;
  DataSources& bus = Bus();
  int32_t index = kNotFoundIndex;
  const int32_t code = bus.FindDevice(key, &index);
  // Only these two codes count as a hit; after any other, the index is not used.
  if (code != DataSources::kFoundByAddress && code != DataSources::kFoundByScan) return kNotFoundIndex;
  if (kind == kSourceBusDevice) return index;
  // The device is on the bus but is not a GPS receiver, so it is no source of kind 0.
  if (!IsGpsReceiver(bus, index)) return kNotFoundIndex;
  int32_t ordinal = 0;
  // The reverse of NthGpsReceiver: counts the receivers ahead of this record. With receivers at
  // records 1 and 4, record 4 gives 1, which PlaceOf turns back into 4.
  for (int32_t i = 0; i < index; ++i) ordinal += IsGpsReceiver(bus, i) ? 1 : 0;
  return ordinal;
}

int32_t FindSourceResult(int32_t kind, const DeviceKey& key) {
  MutexGuard guard(Generator().TheMutex());
  if (DataSources* list = ListOf(kind)) return list->FindResult(key);
  // Kind 3 has no list to search, so its one key is compared directly.
  if (kind == kSourceInternal && key == Sensors().Record().key) return DataSources::kFoundByAddress;
  return DataSources::kNotFound;
}

int32_t GetSourceValueCountByKey(int32_t kind, const DeviceKey& key) {
  MutexGuard guard(Generator().TheMutex());
  if (DataSources* list = ListOf(kind)) return list->GetValueCount(key);
  return kind == kSourceInternal ? Sensors().Values().Count() : 0;
}

void ExpireSources(int32_t kind) {
  MutexGuard guard(Generator().TheMutex());
  // Kinds 0 and 4 share the bus list, so calling this for both runs two expiry steps on the same
  // devices.
  if (BusOnly(kind)) Bus().ExpireStep();
}
