#pragma once
// Turns one data value into the texts that a gauge, a data box or a list
// shows: the value converted from its base unit into the user's unit with the
// catalogue's width and decimals, the unit text in the user's language and
// the caption (the item's name or abbreviation, or the value's own label).
// Values are stored in base units (nautical miles, knots, feet, psi, US
// gallons, degrees Celsius, volts, radians, hours, seconds); conversion
// happens only here.

#include <cstdint>

#include "foundation/string.h"
#include "foundation/unit_settings.h"
#include "geo/position_format_context.h"
#include "nmea/data/data_item_catalog.h"
#include "nmea/data/gauge_text_set.h"
#include "nmea/data_source_key.h"
#include "nmea/data_value.h"

// Mode of FormatDataValue that keeps the unit text of a value that is not
// valid.
constexpr int32_t kKeepUnitMode = 3;

// Fills *out from *value (converted in place: pass a copy; its valid flag
// may be set or cleared) in the units of *units and the language 0..10.
// `abbreviate` captions with the item's abbreviation instead of its name;
// `keep_invalid` shows a value that is not valid as if it were. Holds the
// EventGenerator mutex for the whole call and reads the heading mode of the
// sonar layout record.
void FormatDataValue(GaugeTextSet* out, const UnitSettings* units, int language, DataValue* value,
                     uint8_t abbreviate, int32_t mode, uint8_t keep_invalid);

// The same with the catalogue row and the heading mode given: the width,
// decimals and unit category come from `row`.
void FormatDataValueOfRow(GaugeTextSet* out, const DataItemInfo& row, const UnitSettings* units, int language,
                          DataValue* value, uint8_t abbreviate, int32_t mode, uint8_t keep_invalid,
                          uint32_t heading_mode);

// The position of the key's GPS source in two lines, in `format_id` (18: the
// context's format). A format with a third part puts parts 1 and 2 on line 1
// and part 3 on line 2, under the end of line 1. While the position is not
// valid and the blink phase is 0 both lines are empty. out->missing tells
// whether the position was not valid.
void FormatPositionItem(const DataSourceKey& key, GaugeTextSet* out, const PositionFormatContext& format,
                        String* line1, String* line2, int32_t format_id);
