/*
 * Checks a list of data values that is searched by data id and instance and holds at most 255
 * entries. Tests fill a list with Add or ListOf, then look at what searching, storing, removing,
 * copying and expiry do to positions, stamps and labels. Find fills caches kept by instance, which
 * may be out of date after a removal and must still lead to the right entry. Where age matters, a
 * DeviceEvents object is created before the list, because Add and Store stamp entries from its
 * clock.
 */
#include "nmea/data/device_value_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "nmea/device_events_fixture.h"

namespace {

using n2k_test::DeviceEvents;

// Entries of data ids 20, 23, 26, ... for each of the instances given, in
// that order (instance-major).
DeviceValueList ListOf(std::initializer_list<uint8_t> instances, int ids_per_instance) {
  DeviceValueList list;
  for (uint8_t instance : instances) {
    // The value tells where an entry came from: instance 2 with i = 1 has id 23 and value 201.
    for (int i = 0; i < ids_per_instance; ++i) list.Add(DataValue(20 + 3 * i, instance, 1, instance * 100.0 + i));
  }
  return list;
}

// Each step adds half the capacity, rounded down, plus one: 7 becomes 7 + 3 + 1 = 11. From 209
// that would be 314, so the limit of 255 applies.
TEST(DeviceValueList, GrowsByHalfPlusOneUpTo255EntriesAndRefusesMore) {
  DeviceEvents events;
  DeviceValueList list;
  std::vector<int32_t> capacities;
  for (int i = 0; i < 300; ++i) {
    // Splitting i by 78 gives each of the 300 values its own pair of id and instance, so none is a
    // duplicate. The refused 256th value is id 21 of instance 3.
    list.Add(DataValue(static_cast<uint32_t>(i % 78), static_cast<uint8_t>(i / 78), 1, i));
    if (capacities.empty() || capacities.back() != list.Capacity()) capacities.push_back(list.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<int32_t>{1, 2, 4, 7, 11, 17, 26, 40, 61, 92, 139, 209, 255}));
  EXPECT_EQ(list.Count(), 255);
  EXPECT_EQ(list.GetAt(254).value, 254.0);
  EXPECT_EQ(list.Find(255 % 78, 255 / 78), -1) << "the 256th value was refused";
}

TEST(DeviceValueList, AddIgnoresTheNoItemIdAndStampsTheClock) {
  DeviceEvents events(1234);
  DeviceValueList list;
  list.Add(DataValue(kNoDataItem, 0, 1, 1.0));
  EXPECT_EQ(list.Count(), 0);
  list.Add(DataValue(17, 2, 1, 3000.0));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetAt(0).last_update_ms, 1234u);
  EXPECT_EQ(list.GetAt(0).instance, 2);
  EXPECT_EQ(list.GetAt(1).data_id, kNoDataItem) << "past the count: a default value";
}

TEST(DeviceValueList, FindAnswersThroughEachInstanceCacheAndSharesTheFirstAboveTwo) {
  DeviceValueList list = ListOf({0, 1, 2, 3, 7}, 4);
  for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from the caches
    for (uint8_t instance : {0, 1, 2, 3, 7}) {
      // Turns an instance into its place in the list: instance 7 was added fifth, so it has slot
      // 4, and its id 26 (i = 2) is at 4 * 4 + 2 = 18.
      int slot = instance < 3 ? instance : (instance == 3 ? 3 : 4);
      for (int i = 0; i < 4; ++i) {
        int32_t index = list.Find(20 + 3 * i, instance);
        EXPECT_EQ(index, slot * 4 + i) << "instance " << int(instance) << " pass " << pass;
      }
    }
  }
  EXPECT_EQ(list.Find(20, 4), -1) << "the shared cache names instance 3's or 7's entry, not instance 4's";
  EXPECT_EQ(list.Find(21, 0), -1);
}

TEST(DeviceValueList, RemoveMovesLaterEntriesDownAndStaleCachesNeverMislead) {
  DeviceValueList list = ListOf({0, 1, 2}, 3);
  for (uint8_t instance : {0, 1, 2}) {
    // The caches must be filled before the removal, or there would be no outdated positions to
    // test.
    for (int i = 0; i < 3; ++i) list.Find(20 + 3 * i, instance);  // fill the caches
  }
  list.Remove(23, 0);
  ASSERT_EQ(list.Count(), 8);
  EXPECT_EQ(list.Find(23, 0), -1);
  EXPECT_EQ(list.Find(26, 0), 1);
  // Instances 1 and 2 kept their caches, which now name the wrong places.
  for (uint8_t instance : {1, 2}) {
    for (int i = 0; i < 3; ++i) {
      int32_t index = list.Find(20 + 3 * i, instance);
      ASSERT_GE(index, 0);
      EXPECT_EQ(list.GetAt(index).data_id, 20u + 3 * i);
      EXPECT_EQ(list.GetAt(index).instance, instance);
      // Two entries of instance 0 are left in front, so id 26 of instance 2 is now at 2 + 3 + 2 =
      // 7, one lower than before.
      EXPECT_EQ(index, 2 + 3 * (instance - 1) + i);
    }
  }
  list.Remove(99, 1);
  EXPECT_EQ(list.Count(), 8) << "removing a missing entry changes nothing";
}

TEST(DeviceValueList, StoreFindsByIdAndInstanceAndAnswersTheStamp) {
  DeviceEvents events(700);
  DeviceValueList list = ListOf({0, 1}, 2);
  // Moved on from 700, so that a stamp from Store can be told from the one Add gave.
  events.clock.Set(4200);
  EXPECT_EQ(list.Store(DataValue(23, 1, 0, -7.5)), 4200u);
  DataValue stored = list.GetValue(23, 1);
  EXPECT_EQ(stored.value, -7.5);
  EXPECT_EQ(stored.valid, 0);
  EXPECT_EQ(stored.last_update_ms, 4200u);
  EXPECT_EQ(list.GetValue(23, 0).value, 1.0) << "the other instance is untouched";
  EXPECT_EQ(list.Store(DataValue(24, 1, 1, 1.0)), 0u) << "no entry: nothing stored";
  EXPECT_EQ(list.Count(), 4);
  // Positions run from 0 to 3, so 4 is just past the end; the answer 0 means that nothing was
  // stored.
  EXPECT_EQ(list.StoreAt(4, DataValue(20, 0, 1, 1.0)), 0u);
  EXPECT_EQ(list.StoreAt(0, DataValue(20, 0, 1, 9.0)), 4200u);
  EXPECT_EQ(list.GetAt(0).value, 9.0);
  // A value that is not in the list comes back with the id and instance asked for, but marked
  // invalid.
  DataValue missing = list.GetValue(50, 2);
  EXPECT_EQ(missing.data_id, 50u);
  EXPECT_EQ(missing.instance, 2);
  EXPECT_EQ(missing.valid, 0);
}

TEST(DeviceValueList, LabelsClearReserveAndCopies) {
  DeviceValueList list = ListOf({0}, 3);
  list.SetLabel(23, 0, String("Port Tank"));
  EXPECT_EQ(list.GetValue(23, 0).text, "Port Tank");
  EXPECT_EQ(list.GetValue(23, 0).text_set, 1);

  DeviceValueList copy(list);
  // Changes the original after the copy was made; the copy must still answer the old value 1.0.
  list.Store(DataValue(23, 0, 1, 55.0));
  EXPECT_EQ(copy.GetValue(23, 0).value, 1.0) << "a copy has entries of its own";
  EXPECT_EQ(copy.GetValue(23, 0).text, "Port Tank");
  copy = list;
  EXPECT_EQ(copy.GetValue(23, 0).value, 55.0);
  copy.SetLabel(23, 0, String());
  EXPECT_EQ(copy.GetValue(23, 0).text_set, 0) << "an empty label clears the label";
  EXPECT_EQ(copy.GetValue(23, 0).text, "");

  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Find(20, 0), -1);
  list.Add(DataValue(26, 0, 1, 2.0));
  EXPECT_EQ(list.Find(26, 0), 0) << "a cleared list starts again from its first entry";

  DeviceValueList reserved;
  // A request above the limit is cut to 255 and does not fail.
  reserved.Reserve(300);
  EXPECT_EQ(reserved.Capacity(), 255);
  reserved.Reserve(10);
  EXPECT_EQ(reserved.Capacity(), 255) << "never shrinks";
}

TEST(DeviceValueList, ExpiryDropsValuesStored10001MsAgoWithOneEventEach) {
  DeviceEvents events(100000);
  DeviceValueList list;
  list.Add(DataValue(20, 0, 1, 1.0));
  list.Add(DataValue(kNoDataItem, 0, 1, 1.0));  // refused, so it never expires either
  events.clock.Advance(1);
  list.Add(DataValue(21, 0, 1, 1.0));
  list.Add(DataValue(22, 1, 1, 1.0));
  events.clock.Advance(10000);  // 20 is 10001 ms old, 21 and 22 10000 ms
  list.ExpireValues();
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Find(20, 0), -1);
  EXPECT_EQ(events.TakeDataChanged(), 1);
  events.clock.Advance(1);
  list.ExpireValues();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(events.TakeDataChanged(), 2);
}

TEST(DeviceValueList, ExpiryCountsAcrossTheClockWrap) {
  DeviceEvents events(0xFFFFF000);
  DeviceValueList list;
  list.Add(DataValue(20, 0, 1, 1.0));
  // The clock goes from 0xFFFFF000 through zero to 5904. Unsigned subtraction still gives an age
  // of 10000 ms, which is not yet too old.
  events.clock.Advance(10000);  // past the wrap
  list.ExpireValues();
  EXPECT_EQ(list.Count(), 1);
  events.clock.Advance(1);
  list.ExpireValues();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
