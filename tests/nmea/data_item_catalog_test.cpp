/*
 * Looks up data items by id and checks what the catalogue says of them: group, unit category,
 * field width, decimals, texts, slot count, instance kind and gauge. An id without a row gives
 * fixed defaults, so callers get a usable answer for it. The gauge is found in two steps, from
 * item to unit category and from category and display to gauge kind, and the last two tests check
 * these steps one after the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/localized_text.h"
#include "foundation/text_helpers.h"
#include "nmea/data/data_item_catalog.h"
#include "nmea/data/data_item_gauge_kind.h"
#include "nmea/data/data_item_names.h"

namespace {

TEST(DataItemCatalogTest, NoItemGivesTheDefaultsOfEveryAccessor) {
  // 0xFFFFFFFF would be -1 if it were taken as signed, and would then slip past a check against an
  // upper limit.
  for (uint32_t id : {78u, 79u, 200u, 0xFFFFFFFFu}) {
    EXPECT_EQ(DataItemGroup(id), 7) << id;
    EXPECT_EQ(DataItemUnitCategory(id), 24) << id;
    EXPECT_EQ(DataItemFieldWidth(id), 3) << id;
    EXPECT_EQ(DataItemDecimals(id), 1) << id;
    EXPECT_EQ(FindDataItem(id), nullptr) << id;
    for (int language : {kEnglish, kRussian}) {
      // Instances 0 and 1 are the ones that can carry a side; the dashes stay bare for both.
      EXPECT_EQ(Markup(DataItemName(id, 0, language)), "---") << id;
      EXPECT_EQ(Markup(DataItemAbbreviation(id, 1, language)), "---") << id;
      EXPECT_EQ(Markup(DataItemDescription(id, language)), "---") << id;
    }
  }
}

TEST(DataItemCatalogTest, RowsAcrossTheGroups) {
  // Items 10 and 11 have the same texts and formats, so a name does not identify an item; the id
  // does.
  struct Row {
    uint32_t id;
    int32_t group, category;
    uint8_t width, decimals;
    const char* name;
    const char* abbreviation;
  } rows[] = {
      {0, 0, 2, 5, 0, "Altitude", "ALT"},
      {10, 1, 9, 4, 1, "Depth", "Depth"},
      {11, 1, 9, 4, 1, "Depth", "Depth"},
      {17, 4, 12, 6, 0, "Engine RPM", "RPM"},
      {27, 4, 19, 6, 2, "Engine Hours", "EHRS"},
      {31, 4, 20, 3, 0, "Fuel Level", "FLL"},
      {48, 4, 22, 3, 2, "K-Value", "K-Value"},
      {49, 5, 14, 3, 2, "Fuel Economy: WTR", "WECO"},
      {60, 5, 10, 3, 2, "Vessel Fuel Remaining", "FREM (V)"},
      {75, 4, 21, 3, 0, "Trim Tabs", "Trim Tabs"},
      {77, 4, 21, 3, 0, "STBD Trim Tab", "TTB (S)"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DataItemGroup(row.id), row.group) << row.id;
    EXPECT_EQ(DataItemUnitCategory(row.id), row.category) << row.id;
    EXPECT_EQ(DataItemFieldWidth(row.id), row.width) << row.id;
    EXPECT_EQ(DataItemDecimals(row.id), row.decimals) << row.id;
    // Instance 5 never carries a suffix, whatever the bus holds.
    EXPECT_EQ(Markup(DataItemName(row.id, 5, kEnglish)), row.name) << row.id;
    EXPECT_EQ(Markup(DataItemAbbreviation(row.id, 5, kEnglish)), row.abbreviation) << row.id;
  }
}

TEST(DataItemCatalogTest, DescriptionsAsGivenOrTheName) {
  EXPECT_EQ(Markup(DataItemDescription(5, kEnglish)),
            "The maximum error radius for a position fix.  Measured as distance from current position.");
  EXPECT_EQ(Markup(DataItemDescription(52, kEnglish)),
            "Estimated disance to travel using the average of all NMEA 2000 water speeds");
  EXPECT_EQ(Markup(DataItemDescription(53, kEnglish)), "Estimated disance to travel using the GPS ground speed");
  // Items 17 and 77 show the fallback: their description is the name itself.
  EXPECT_EQ(Markup(DataItemDescription(17, kEnglish)), "Engine RPM");
  EXPECT_EQ(Markup(DataItemDescription(77, kEnglish)), "STBD Trim Tab");
}

TEST(DataItemCatalogTest, SlotCountsInstanceKindsAndTheComputedRange) {
  for (uint32_t id : {49u, 50u, 51u}) EXPECT_EQ(DataItemSlotCount(id), 3) << id;
  // 48 and 52 are the neighbours just outside the three-slot items; 79 is no item and still counts
  // one slot.
  for (uint32_t id : {48u, 52u, 79u}) EXPECT_EQ(DataItemSlotCount(id), 1) << id;

  EXPECT_EQ(DataItemInstanceKind(69), kPerEngineItem);
  EXPECT_EQ(DataItemInstanceKind(40), kPerTankItem);
  EXPECT_EQ(DataItemInstanceKind(33), kSingleItem);  // fresh water has no sides
  EXPECT_EQ(DataItemInstanceKind(72), kSingleItem);

  // 3 and 7 are marks to see whether the call writes. Group 4 leaves both as they were, so a
  // caller must set them beforehand; group 5 replaces them with 49 and 61, the end being one past
  // item 60.
  uint32_t first = 3, end = 7;
  ComputedItemRange(4, &first, &end);
  EXPECT_EQ(first, 3u);
  EXPECT_EQ(end, 7u);
  ComputedItemRange(5, &first, &end);
  EXPECT_EQ(first, 49u);
  EXPECT_EQ(end, 61u);
}

TEST(DataItemCatalogTest, GaugeKindOfEveryCategory) {
  // The index is the unit category. The last entry, 24, is the category given for ids without a
  // row, so these get gauge 14.
  const int32_t dial[25] = {14, 14, 0, 0, 3, 8, 1, 9, 4, 5, 0, 10, 6, 4, 0, 0, 2, 0, 0, 0, 0, 11, 0, 14, 14};
  for (int32_t category = 0; category < 25; ++category) {
    EXPECT_EQ(GaugeKindForCategory(kDialDisplay, category), dial[category]) << category;
  }
  // Category 21 has the same gauge on both displays, while 5 and 24, which differ on the dial,
  // share 12 on the bar.
  EXPECT_EQ(GaugeKindForCategory(kBarDisplay, 21), 11);
  EXPECT_EQ(GaugeKindForCategory(kBarDisplay, 5), 12);
  EXPECT_EQ(GaugeKindForCategory(kBarDisplay, 24), 12);
}

TEST(DataItemCatalogTest, GaugeKindOfAnItemFollowsItsCategory) {
  // Item 17, for example, has category 12, and entry 12 of the dial table above is 6. On the bar
  // display the same item gives 12.
  struct Case {
    int32_t display;
    uint32_t id;
    int32_t kind;
  } cases[] = {
      {kDialDisplay, 17, 6},  {kDialDisplay, 10, 5},  {kDialDisplay, 62, 4}, {kDialDisplay, 2, 14},
      {kDialDisplay, 79, 14}, {kDialDisplay, 31, 0},  {kBarDisplay, 76, 11}, {kBarDisplay, 17, 12},
  };
  for (const Case& c : cases) EXPECT_EQ(DataItemGaugeStyle(c.display, c.id), c.kind) << c.id;
}

}  // namespace
