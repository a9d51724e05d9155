/*
 * Maps a unit category to a starting gauge kind, with bars decided before the category switch; the
 * item version looks up the category first.
 */
#include "nmea/data/data_item_gauge_kind.h"

#include "nmea/data/data_item_catalog.h"
#include "text/unit_texts.h"

int32_t GaugeKindForCategory(int32_t display_kind, int32_t unit_category) {
  // On a bar even positions and "no item" get 12, never kNoGaugeKind.
  if (display_kind == kBarDisplay) return unit_category == kUnitSignedPercent ? 11 : 12;
  switch (unit_category) {
    case kUnitDistance:
    case kUnitShortDistance:
    case kUnitPosition:
    case kUnitNone:
      return kNoGaugeKind;
    case kUnitHeadingReference: return 3;
    case kUnitPressure: return 8;
    case kUnitSpeed: return 1;
    case kUnitTemperature: return 9;
    case kUnitVoltage:
    case kUnitCurrent:
      return 4;
    case kUnitDepth: return 5;
    case kUnitFlow: return 10;
    case kUnitEngineSpeed: return 6;
    case 16: return 2;  // a category no row has
    case kUnitSignedPercent: return 11;
    // Volume, economy, percent and hours also end here.
    default: return 0;  // altitude and the categories without a gauge of their own
  }
}

int32_t DataItemGaugeStyle(int32_t display_kind, uint32_t id) {
  return GaugeKindForCategory(display_kind, DataItemUnitCategory(id));
}
