// The names a source list shows for its devices.

#include <iterator>

#include "build_settings.h"
#include "nmea/data/data_sources.h"
#include "nmea/own_products.h"

namespace {

// Fluid types 0..5; type 6, unknown, has no name of its own and keeps
// "Fluid".
constexpr const char* kFluidNames[] = {"Fuel", "Water", "Gray Water", "Live Well", "Oil", "Black Water"};
constexpr const char* kLocationNames[] = {"PORT", "CNTR", "STBD"};
constexpr const char* kUnconfigured = "Unconfigured";
// Instances from this one up are not configured yet.
constexpr uint8_t kFirstUnconfiguredInstance = 253;

// The first "Fluid" in the name becomes the fluid's name.
void NameTheFluid(String& name, uint32_t fluid) {
  if (fluid >= std::size(kFluidNames)) return;
  const String word("Fluid");
  const int at = name.Find(word);
  if (at < 0) return;
  name.Erase(at, at + word.Length() - 1);
  name.Insert(at, String(kFluidNames[fluid]));
}

}  // namespace

String DataSources::GetSourceNameAt(int32_t index, uint8_t plain) const {
  if (!Has(index)) return DeviceRecord().name;
  const DeviceRecord& record = records_[index];
  String name = record.name;
  if (record.user_named || plain || IsNonConfigurableProduct(record.product_code)) return name;
  const bool per_engine = IsPerEngineAt(index);
  const bool tank = IsFuelTankAt(index);
  const int32_t count = per_engine || tank ? LocationCountAt(index) : CountProduct(record.product_code);
  if (::IsOwnProduct(record.product_code, build_settings::OwnProductRole::kFluidLevelSender)) {
    NameTheFluid(name, FluidTypeOfDataItem(record.values.GetAt(0).data_id));
  }
  if (count <= 1 || record.product_code == 0) return name;
  const uint8_t instance = GetInstanceAt(index);
  if (instance >= kFirstUnconfiguredInstance) {
    name += String(" (");
    name += String(kUnconfigured);
    name += ')';
  } else if (!per_engine && !tank) {
    name += String(": ");
    name.AppendInt(instance);
  } else {
    const int32_t location = GetLocationAt(index);
    name += String(": ");
    name += String(location == kNoLocation ? kUnconfigured : kLocationNames[location]);
  }
  return name;
}
