#pragma once
// The data-item catalogue: every value the unit shows besides the sonar
// picture is named by a data id (0..77), and this constant table gives each
// its source kind, unit category and text layout. Ids 78, 79 (`kNoDataItem`)
// and above mean "no item": every accessor answers them with its default.
// The texts of the rows are in text/data_item_texts.h. Nothing here locks
// or fails.

#include <cstdint>

#include "nmea/data_value.h"

// Rows of the catalogue (ids 0..77).
constexpr uint32_t kDataItemCount = 78;

// Which source list supplies an item's values (the item's group).
enum DataItemSourceKind : int32_t {
  kSourceGps = 0,
  kSourceWater = 1,        // depth, water speed and distance
  kSourceTemperature = 2,
  kSourceInternal = 3,     // the unit's own sensors
  kSourceBusDevice = 4,
  kSourceFuelComputation = 5,
  kSourceNone = 7,
};

// Unit categories past those with unit texts (text/unit_texts.h: 0..14).
// Categories 15, 16 and 18 belong to no row.
enum DataItemUnitCategoryCode : int32_t {
  kUnitTimeOfDay = 17,     // hours and minutes
  kUnitHours = 19,
  kUnitPercent = 20,
  kUnitSignedPercent = 21, // trim
  kUnitPlainNumber = 22,
  kUnitPosition = 23,
  kUnitNone = 24,
};

// How an item repeats across a boat's engines, tanks or nothing.
enum DataItemInstanceKindCode : int32_t {
  kPerEngineItem = 0,
  kPerTankItem = 1,
  kSingleItem = 2,
};

struct DataItemInfo {
  int32_t group;          // DataItemSourceKind
  int32_t unit_category;  // UnitCategory or DataItemUnitCategoryCode
  uint8_t field_width;    // characters of the value text
  uint8_t decimals;
};

// The row of an id, null for "no item".
const DataItemInfo* FindDataItem(uint32_t id);

// Source kind; 7 for no item.
int32_t DataItemGroup(uint32_t id);
// Unit category; 24 for no item.
int32_t DataItemUnitCategory(uint32_t id);
// Characters of the value text; 3 for no item.
uint8_t DataItemFieldWidth(uint32_t id);
// Decimals of the value text; 1 for no item.
uint8_t DataItemDecimals(uint32_t id);

// Values per source: 3 (one per engine) for the fuel economies and the fuel
// remaining of ids 49, 50 and 51, else 1.
int32_t DataItemSlotCount(uint32_t id);
// Per engine, per tank or single (DataItemInstanceKindCode).
int32_t DataItemInstanceKind(uint32_t id);

// The ids a source kind computes, first..end-1: 49..60 for the fuel
// computation; any other kind leaves both as they are.
void ComputedItemRange(int32_t source_kind, uint32_t* first, uint32_t* end);
