#pragma once
// The texts of a data item in a language (0..10, see `Language`): its name,
// abbreviation and description. "No item" reads "---".

#include <cstdint>

#include "foundation/string.h"

// The name (short form: the abbreviation) of an item's instance.
String DataItemLocationName(uint32_t id, uint8_t instance, int language, bool short_form);

inline String DataItemName(uint32_t id, uint8_t instance, int language) {
  return DataItemLocationName(id, instance, language, false);
}
inline String DataItemAbbreviation(uint32_t id, uint8_t instance, int language) {
  return DataItemLocationName(id, instance, language, true);
}

// The description of ids 0..77; "---" for every other id.
String DataItemDescription(uint32_t id, int language);
