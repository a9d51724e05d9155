/*
 * Checks the in-memory table of settings items, each a row of numbered byte fields, together with
 * the running estimate of the bytes it uses. The fixture builds an empty table and a zero counter
 * for each test, and its helpers write, read back and walk the table. The expected totals follow
 * one formula: 48 for an item, 20 for each field slot after the first, plus the data bytes.
 * Refused calls are checked twice, by their code and by the table and counter staying as they
 * were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "services/data_storage_items.h"

namespace {

using Bytes = std::vector<uint8_t>;

class ItemsTest : public ::testing::Test {
 protected:
  int32_t Write(uint32_t item, uint32_t field, const Bytes& bytes) {
    return items.WriteField(item, field, bytes.data(), static_cast<int32_t>(bytes.size()));
  }
  // The field's bytes, or the read's code when it fails.
  int32_t Read(uint32_t item, int32_t field, Bytes* out) {
    const uint8_t* bytes = nullptr;
    // Starts at -1 so that the 0 expected after a failed read must have been written by the call.
    int32_t n = -1;
    int32_t code = items.ReadField(item, field, &bytes, &n);
    if (code != kStoreOk) {
      EXPECT_EQ(bytes, nullptr);
      EXPECT_EQ(n, 0);
    }
    // After a failure this copies an empty range, so `out` is emptied and keeps nothing from an
    // earlier read.
    out->assign(bytes, bytes + n);
    return code;
  }
  // Walks the positions and asks for the way back from each id, so the two lookups must agree for
  // every item in the list.
  std::vector<uint32_t> Order() {
    std::vector<uint32_t> ids;
    for (uint32_t position = 0; position < items.Count(); ++position) {
      uint32_t id = 0;
      EXPECT_EQ(items.ItemAt(position, &id), kStoreOk);
      uint16_t back = 0xFFFF;
      EXPECT_EQ(items.ItemPosition(id, &back), kStoreOk);
      EXPECT_EQ(back, position) << "item " << id;
      ids.push_back(id);
    }
    return ids;
  }

  // Must stay declared before `items`: members are initialised in declaration order, and the table
  // keeps updating this counter through the reference it is given.
  uint32_t used = 0;
  SettingsItems items{used};
};

TEST_F(ItemsTest, WritingALaterFieldCreatesEmptyFieldsBeforeIt) {
  ASSERT_EQ(Write(40, 3, {9, 8, 7}), kStoreOk);
  EXPECT_EQ(items.FieldCount(40), 4);
  Bytes out;
  // Fields 0 to 2 exist only as empty slots, and they read the same as field 4, which was never
  // made.
  for (int32_t field : {0, 1, 2}) EXPECT_EQ(Read(40, field, &out), kStoreFieldAbsent) << field;
  EXPECT_EQ(Read(40, 4, &out), kStoreFieldAbsent);
  ASSERT_EQ(Read(40, 3, &out), kStoreOk);
  EXPECT_EQ(out, (Bytes{9, 8, 7}));
  // Four slots, three of them after the first: 60 + 48 + 3 = 111.
  EXPECT_EQ(used, 20u * 3 + 48 + 3);
}

TEST_F(ItemsTest, AShorterRecordOverwritesOnlyTheStartOfTheField) {
  Bytes sixteen;
  for (uint8_t i = 0; i < 16; ++i) sixteen.push_back(100 + i);
  ASSERT_EQ(Write(12, 0, sixteen), kStoreOk);
  Bytes ten(10, 0xEE);
  ASSERT_EQ(Write(12, 0, ten), kStoreOk);
  Bytes out;
  ASSERT_EQ(Read(12, 0, &out), kStoreOk);
  Bytes expected(10, 0xEE);
  // Bytes 10 to 15 of the first record survive, values 110 to 115, so the field keeps its 16
  // bytes.
  for (uint8_t i = 10; i < 16; ++i) expected.push_back(100 + i);
  EXPECT_EQ(out, expected);
}

TEST_F(ItemsTest, UsedBytesFollowGrowthButNotRepeatsOrShrinks) {
  ASSERT_EQ(Write(5, 1, {1, 2, 3, 4}), kStoreOk);
  uint32_t after_first = used;
  EXPECT_EQ(after_first, 20u * 1 + 48 + 4);
  EXPECT_EQ(Write(5, 1, {1, 2, 3, 4}), kStoreOk);
  EXPECT_EQ(used, after_first) << "the same bytes again change nothing";
  EXPECT_EQ(Write(5, 1, {7}), kStoreOk);
  EXPECT_EQ(used, after_first) << "a shorter record keeps the field's length";
  EXPECT_EQ(Write(5, 1, {1, 2, 3, 4, 5, 6}), kStoreOk);
  // The estimate goes 72, 72, 72 and now 74: the field grew from 4 bytes to 6.
  EXPECT_EQ(used, after_first + 2);
  EXPECT_EQ(Write(5, 4, {1}), kStoreOk);
  // Fields 0 and 1 exist, so writing field 4 adds slots 2, 3 and 4: 74 + 60 + 1 = 135.
  EXPECT_EQ(used, after_first + 2 + 20 * 3 + 1) << "three more slots and one byte";
}

TEST_F(ItemsTest, OutOfRangeNumbersGiveTheirCodesAndChangeNothing) {
  struct Case {
    uint32_t item;
    uint32_t field;
    int32_t write_code;
    int32_t read_code;
  };
  const Case cases[] = {
      {200, 0, kStoreBadItem, kStoreItemAbsent},
      {0xFFFFFFFF, 0, kStoreBadItem, kStoreItemAbsent},
      {0, 25, kStoreBadField, kStoreFieldAbsent},
  };
  // Item 0 has to exist, or reading its field 25 would report a missing item instead of a missing
  // field.
  ASSERT_EQ(Write(0, 0, {1}), kStoreOk);
  uint32_t before = used;
  for (const Case& c : cases) {
    EXPECT_EQ(Write(c.item, c.field, {1, 2}), c.write_code) << c.item << "/" << c.field;
    Bytes out;
    EXPECT_EQ(Read(c.item, static_cast<int32_t>(c.field), &out), c.read_code) << c.item << "/" << c.field;
  }
  Bytes out;
  EXPECT_EQ(Read(0, -1, &out), kStoreFieldAbsent);
  EXPECT_EQ(Read(1, 0, &out), kStoreItemAbsent);
  EXPECT_EQ(items.Count(), 1);
  EXPECT_EQ(used, before);
}

TEST_F(ItemsTest, OrderListStaysAscendingThroughInsertsAndDeletes) {
  for (uint32_t id : {7u, 2u, 11u, 0u, 199u, 5u}) ASSERT_EQ(Write(id, 0, {1}), kStoreOk);
  EXPECT_EQ(Order(), (std::vector<uint32_t>{0, 2, 5, 7, 11, 199}));
  items.DeleteItem(5);
  items.DeleteItem(0);
  items.DeleteItem(150);  // absent: nothing
  EXPECT_EQ(Order(), (std::vector<uint32_t>{2, 7, 11, 199}));
  uint32_t id = 1234;
  // Four items remain at positions 0 to 3, so 4 is the first position past the end; the id is
  // cleared as well.
  EXPECT_EQ(items.ItemAt(4, &id), 2);
  EXPECT_EQ(id, 0u);
  uint16_t position = 1234;
  EXPECT_EQ(items.ItemPosition(5, &position), 2);
  // 0 is also the position of the first item, so a caller must look at the code to tell absence
  // apart.
  EXPECT_EQ(position, 0);
  EXPECT_EQ(items.FieldCount(5), 0);
}

TEST_F(ItemsTest, DeletingGivesBackTheEstimateOfFullItems) {
  ASSERT_EQ(Write(3, 0, Bytes(10, 1)), kStoreOk);
  ASSERT_EQ(Write(3, 1, Bytes(7, 2)), kStoreOk);
  ASSERT_EQ(Write(9, 0, Bytes(5, 3)), kStoreOk);
  // Item 3 counted 48 + 10 + 20 + 7 = 85, and all of it comes off the total of 138.
  uint32_t with_nine_only = 48 + 5;
  items.DeleteItem(3);
  EXPECT_EQ(used, with_nine_only);
  Bytes out;
  EXPECT_EQ(Read(3, 0, &out), kStoreItemAbsent);
}

TEST_F(ItemsTest, ResetKeepsOnlyTheDemoModeFlagAndTheStateRecord) {
  for (uint32_t id : {3u, 85u, 86u, 100u, 0u, 199u}) ASSERT_EQ(Write(id, 0, {1}), kStoreOk);
  items.ResetItems();
  EXPECT_EQ(Order(), (std::vector<uint32_t>{85, 86}));
}

TEST_F(ItemsTest, OnlyAOneByteNonZeroDemoModeFlagRequestsTheReset) {
  EXPECT_EQ(Write(85, 0, {0}), kStoreOk);
  EXPECT_EQ(Write(85, 1, {1, 0}), kStoreOk);
  EXPECT_EQ(Write(84, 0, {1}), kStoreOk);
  EXPECT_EQ(items.ResetRequest(), 0);
  // 2 works as well as 1: the request needs a non-zero byte, not one particular value.
  EXPECT_EQ(Write(85, 0, {2}), kStoreOk);
  EXPECT_EQ(items.ResetRequest(), SettingsItems::kResetRequested);
}

TEST_F(ItemsTest, WritesPastTheCeilingAreRefusedAndKeepTheOldField) {
  const Bytes big(SettingsItems::kMaxFieldBytes, 0x5A);
  // Whole items of one big field each, until the next one no longer fits.
  uint32_t item = 0;
  while (Write(item, 0, big) == kStoreOk) ++item;
  // `item` is now the first number that was refused; staying below 150 keeps items 150 and 151
  // unused for the steps below.
  ASSERT_LT(item, 150u);
  ASSERT_GT(used + 48 + big.size(), SettingsItems::kUsedBytesCeiling);
  ASSERT_EQ(Write(150, 0, {1, 2}), kStoreOk);
  uint32_t before = used;
  uint32_t count = items.Count();
  // Field 24 would need 25 slots; the item count checked below shows that a refusal leaves no
  // half-made item behind.
  EXPECT_EQ(Write(151, 24, big), kStoreFull) << "new item";
  EXPECT_EQ(Write(150, 24, big), kStoreFull) << "new fields of an item";
  EXPECT_EQ(Write(150, 0, big), kStoreFull) << "growing a field";
  EXPECT_EQ(used, before);
  EXPECT_EQ(items.Count(), count);
  EXPECT_EQ(items.FieldCount(150), 1);
  Bytes out;
  ASSERT_EQ(Read(150, 0, &out), kStoreOk);
  EXPECT_EQ(out, (Bytes{1, 2}));
}

TEST_F(ItemsTest, AFieldNoBankCouldHoldIsRefused) {
  // One byte over the limit is refused even in an empty table, with the same code as a full one;
  // exactly the limit is accepted.
  EXPECT_EQ(Write(1, 0, Bytes(SettingsItems::kMaxFieldBytes + 1, 1)), kStoreFull);
  EXPECT_EQ(items.Count(), 0);
  EXPECT_EQ(Write(1, 0, Bytes(SettingsItems::kMaxFieldBytes, 1)), kStoreOk);
}

}  // namespace
