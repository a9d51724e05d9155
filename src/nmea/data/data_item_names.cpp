#include "nmea/data/data_item_names.h"

#include "foundation/localized_text.h"
#include "nmea/data/data_item_catalog.h"
#include "text/data_item_texts.h"

static_assert(kDataItemCount == kDataItemTextRows, "a text row for every catalogue row");

namespace {

constexpr const char* kNoItemText = "---";

}  // namespace

String DataItemLocationName(uint32_t id, uint8_t, int language, bool short_form) {
  if (id >= kDataItemCount) return String(kNoItemText);
  const DataItemTextColumn& texts = short_form ? kDataItemAbbreviations : kDataItemNames;
  return texts[id].Text(language);
}

String DataItemDescription(uint32_t id, int language) {
  if (id >= kDataItemCount) return String(kNoItemText);
  return kDataItemDescriptions[id].Text(language);
}
