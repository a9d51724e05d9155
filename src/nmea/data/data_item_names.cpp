#include "nmea/data/data_item_names.h"

#include "build_settings.h"
#include "foundation/localized_text.h"
#include "kernel/mutex.h"
#include "nmea/data/data_item_catalog.h"
#include "nmea/data/data_sources.h"
#include "services/event_generator.h"
#include "text/data_item_texts.h"

static_assert(kDataItemCount == kDataItemTextRows, "a text row for every catalogue row");

namespace {

constexpr const char* kNoItemText = "---";
// Item 72: a temperature sensor of the maker's own on the bus.
constexpr uint32_t kBusTemperatureItem = 72;

// How many engines, tanks or own temperature sensors the item is one of; 0
// for an item that repeats across none.
int32_t LocationCount(uint32_t id) {
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  const DataSources& bus = generator.Devices().BusList();
  switch (DataItemInstanceKind(id)) {
    case kPerEngineItem: return bus.GetEngineCount();
    case kPerTankItem: return bus.GetTankCount();
    default: break;
  }
  if (id != kBusTemperatureItem) return 0;
  return bus.CountProduct(build_settings::OwnProductCode(build_settings::OwnProductRole::kTemperatureSensor));
}

// The suffix of an engine's or tank's item: the side of two.
String SideSuffix(uint8_t instance, int language, bool short_form) {
  if (instance > 1) return String();
  if (short_form) return String(instance == 0 ? " (P)" : " (S)");
  const LocalizedText& side = instance == 0 ? kPortSideText : kStarboardSideText;
  return String(" : ") + side.Text(language);
}

// The suffix of a sensor's item: its number from the second on.
String SensorSuffix(uint8_t instance) {
  String suffix;
  if (instance == 0) return suffix;
  suffix += ' ';
  suffix.AppendInt(instance);
  return suffix;
}

}  // namespace

String DataItemLocationName(uint32_t id, uint8_t instance, int language, bool short_form) {
  if (id >= kDataItemCount) return String(kNoItemText);
  const DataItemTextColumn& texts = short_form ? kDataItemAbbreviations : kDataItemNames;
  String text = texts[id].Text(language);
  if (LocationCount(id) != 2) return text;
  return text + (id == kBusTemperatureItem ? SensorSuffix(instance) : SideSuffix(instance, language, short_form));
}

String DataItemDescription(uint32_t id, int language) {
  if (id >= kDataItemCount) return String(kNoItemText);
  return kDataItemDescriptions[id].Text(language);
}
