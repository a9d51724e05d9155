#pragma once
// The texts of a data item in a language (0..10, see `Language`): its name
// and abbreviation with the suffix of the engine, tank or sensor it belongs
// to, and its description. "No item" reads "---".

#include <cstdint>

#include "foundation/string.h"

// The name (short form: the abbreviation) of an item's instance. When the
// bus configuration has exactly two of the item's engines or tanks, instance
// 0 ends in " : PORT" (" (P)") and instance 1 in " : STBD" (" (S)"); with
// exactly two own temperature sensors on the bus, "Temperature" (item 72) of
// instance k > 0 ends in " k". Reads the bus list under the EventGenerator
// mutex.
String DataItemLocationName(uint32_t id, uint8_t instance, int language, bool short_form);

inline String DataItemName(uint32_t id, uint8_t instance, int language) {
  return DataItemLocationName(id, instance, language, false);
}
inline String DataItemAbbreviation(uint32_t id, uint8_t instance, int language) {
  return DataItemLocationName(id, instance, language, true);
}

// The description of ids 0..77; "---" for every other id.
String DataItemDescription(uint32_t id, int language);
