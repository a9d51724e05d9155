/*
 * Covers the lists of overlay boxes: the defaults for a list number, the stored byte form, the
 * choice of list for a pane, and the box array underneath. LoadOverlayLayout gives the stored list
 * if there is one, even an empty one, and otherwise builds the defaults, where water temperature
 * joins only while a source for it exists. Live data and data storage are shared state, so the
 * tests set the sonar temperature or stored record they rely on before they load or look up a
 * list.
 */
#include "nmea/data/overlay_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "foundation/stream_records.h"
#include "nmea/data/data_item_gauge_kind.h"
#include "nmea/data/sonar_layout_record.h"
#include "nmea/source_values.h"
#include "kernel/mailbox.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "sonar/sonar_mails.h"

namespace {

constexpr DeviceKey kZeroDevice{0, 0};
const DataSourceKey kWaterTemp{{0, 0}, 14, 0};

// The sonar's water temperature in the live data, valid or not: the water
// temperature source is then the sonar's item 14, or none.
void SonarWaterTemp(uint8_t valid) {
  // Never deleted, since the generator is given its address as a subscriber and the subscription
  // outlasts this call.
  static Mailbox* hub = new Mailbox();
  EventGenerator::Instance().Live().SubscribeSonar(hub->Address());
  const SonarReading t[3] = {{18.0f, valid}, {}, {}};
  EventGenerator::Instance().Dispatch(MakeRef<SonarTemperaturesMail>(0, t));
}

std::vector<uint8_t> Bytes(const OverlayBoxArray& list) {
  SettingsStream stream;
  WriteOverlayBoxArray(stream, list);
  return std::vector<uint8_t>(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

OverlayBoxArray Read(const std::vector<uint8_t>& bytes) {
  SettingsStream stream;
  stream.SetContents(bytes.data(), static_cast<int32_t>(bytes.size()));
  OverlayBoxArray list;
  ReadOverlayBoxArray(stream, list);
  return list;
}

void StoreLayoutFlag(bool flag) {
  SonarLayoutSettings record;
  record.c = flag;
  SettingsStream stream;
  stream << record;
  // A fatal assertion needs a void function, and it leaves only this helper; the calling test goes
  // on.
  ASSERT_EQ(DataStorage::WriteField(&kSonarLayoutItem, 0, &stream), 0);
}

TEST(OverlayLists, DefaultListsByNumber) {
  SonarWaterTemp(1);
  OverlayBoxArray list;
  LoadOverlayLayout(&list, 2);
  ASSERT_EQ(list.Count(), 3);
  const uint32_t ids[] = {11, 10, 14};
  const uint32_t sizes[] = {3, 3, 1};
  for (int i = 0; i < 3; ++i) {
    const OverlayBox& box = list.ElementAt(i);
    EXPECT_EQ(box.key.data_id, ids[i]) << i;
    EXPECT_EQ(box.size_class, sizes[i]) << i;
    EXPECT_EQ(box.display_kind, kDigitalDisplay) << i;
    EXPECT_EQ(box.default_box, 1) << i;
    EXPECT_EQ(box.hide_when_missing, i == 2 ? 1 : 0) << i;
    EXPECT_EQ(box.show_caption, 0) << i;
    EXPECT_EQ(box.frame, 0) << i;
  }
  EXPECT_EQ(list.ElementAt(0).key.device, kZeroDevice);
  EXPECT_EQ(list.ElementAt(2).key, kWaterTemp);
  for (int n = 0; n < kOverlayListCount; ++n) EXPECT_EQ(list.water_temp_added[n], n == 2 ? 1 : 0) << n;

  struct Case {
    int32_t number;
    std::vector<uint32_t> ids;
    // 0 means that the first box's size is not checked, as for the empty lists and for list 6.
    uint32_t depth_size;
  } cases[] = {
      {0, {10, 14}, 3}, {1, {10, 14}, 3}, {5, {10, 14}, 2}, {6, {14}, 0},
      {3, {}, 0},       {4, {}, 0},       {7, {}, 0},       {12, {}, 0},
  };
  for (const Case& c : cases) {
    // The same list object is reused, so the exact counts also show that loading replaces what it
    // held.
    LoadOverlayLayout(&list, c.number);
    ASSERT_EQ(list.Count(), static_cast<int32_t>(c.ids.size())) << c.number;
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.ElementAt(i).key.data_id, c.ids[i]) << c.number;
    if (c.depth_size) { EXPECT_EQ(list.ElementAt(0).size_class, c.depth_size) << c.number; }
  }

  // List 2 now loads with two boxes instead of three, so the earlier load did not fix the
  // defaults: they are worked out again according to the sources present.
  SonarWaterTemp(0);
  LoadOverlayLayout(&list, 2);
  EXPECT_EQ(list.Count(), 2) << "no water-temperature source: no box";
  EXPECT_EQ(list.water_temp_added[2], 0);
}

TEST(OverlayLists, StoredListsWinOverTheDefaultsAndRoundTrip) {
  SonarWaterTemp(1);
  OverlayBoxArray list;
  list.Append(OverlayBox(DataSourceKey{{0x1234, 7}, 17, 1}, 2, kDialDisplay, 0, 1, 0, 0));
  list.ElementAt(0).x = 33;
  list.ElementAt(0).y = -4;
  list.ElementAt(0).free_position = 1;
  list.water_temp_added[5] = 1;
  SaveOverlayLayout(5, &list);

  OverlayBoxArray loaded;
  LoadOverlayLayout(&loaded, 5);
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_EQ(loaded.ElementAt(0).key, (DataSourceKey{{0x1234, 7}, 17, 1}));
  EXPECT_EQ(loaded.ElementAt(0).y, -4);
  EXPECT_EQ(loaded.ElementAt(0).default_box, 0);
  EXPECT_EQ(loaded.water_temp_added[5], 1);
  EXPECT_EQ(Bytes(loaded), Bytes(list));

  OverlayBoxArray empty;
  SaveOverlayLayout(5, &empty);
  LoadOverlayLayout(&loaded, 5);
  EXPECT_EQ(loaded.Count(), 0) << "a stored empty list is not replaced by the defaults";
}

TEST(OverlayLists, OneBoxListHasItsExactStoredForm) {
  OverlayBoxArray list;
  OverlayBox box(DataSourceKey{kZeroDevice, 12, 0}, 2, kDigitalDisplay, 0, 1, 1, 0);
  box.x = 10;
  box.y = 20;
  box.width = 0;
  box.height = 0;
  list.Append(box);
  // Numbers of more than one byte are little-endian, so id 12 is 0C 00. The box takes 29 bytes,
  // which makes the whole list 2 + 29 + 13 = 44 bytes long.
  std::vector<uint8_t> expected = {
      0x01, 0x00,                                      // one box
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // zero device
      0x0C, 0x00, 0x00,                                // id 12, instance 0
      0x02, 0x00, 0x00, 0x00,                          // size class 2, digital
      0x00, 0x01,                                      // hide-when-missing, show-caption
      0x0A, 0x00, 0x14, 0x00,                          // x 10, y 20
      0x00,                                            // free-position
      0x00, 0x00, 0x00, 0x00,                          // width, height
      0x01,                                            // frame
      0x0F, 0x00,                                      // the empty style: its kind alone
  };
  // The water_temp_added flags follow the last box, one byte each, and are unset here.
  expected.insert(expected.end(), 13, 0x00);
  EXPECT_EQ(Bytes(list), expected);
}

TEST(OverlayLists, CountsOutsideOneToNinetyNineReadAsEmpty) {
  OverlayBoxArray list;
  list.Append(OverlayBox(DataSourceKey{kZeroDevice, 10, 0}, 3, kDigitalDisplay, 0, 0, 0, 1));
  list.water_temp_added[0] = 1;
  std::vector<uint8_t> bytes = Bytes(list);

  std::vector<uint8_t> zero = {0x00, 0x00};
  // Ones, not zeros, so that flags read after a zero count would show up.
  zero.insert(zero.end(), 13, 0x01);
  OverlayBoxArray read = Read(zero);
  EXPECT_EQ(read.Count(), 0);
  for (uint8_t flag : read.water_temp_added) EXPECT_EQ(flag, 0) << "the flags after a count of 0 are not read";

  std::vector<uint8_t> hundred = bytes;
  hundred[0] = 100;
  EXPECT_EQ(Read(hundred).Count(), 0);
  // The count is only an upper bound: reading stops when the bytes run out, and the 13 flag bytes
  // after the first box are too few for a second.
  hundred[0] = 99;
  EXPECT_EQ(Read(hundred).Count(), 1) << "99 is read: the first box is whole";
}

TEST(OverlayLists, UnknownSizesAndKindsReadAsZeroAndTruncatedListsKeepWholeBoxes) {
  OverlayBoxArray list;
  list.Append(OverlayBox(DataSourceKey{kZeroDevice, 10, 0}, 3, kDigitalDisplay, 0, 0, 0, 1));
  list.Append(OverlayBox(DataSourceKey{kZeroDevice, 17, 0}, 2, kDialDisplay, 0, 0, 0, 0));
  list.Append(OverlayBox(DataSourceKey{kZeroDevice, 13, 0}, 1, kBarDisplay, 0, 0, 0, 0));
  std::vector<uint8_t> bytes = Bytes(list);

  // Box 0's size class lies at bytes 13..14 and its display kind at 15..16.
  std::vector<uint8_t> big_size = bytes;
  big_size[13] = 9;
  OverlayBoxArray read = Read(big_size);
  ASSERT_EQ(read.Count(), 3);
  EXPECT_EQ(read.ElementAt(0).size_class, 0u);
  EXPECT_EQ(read.ElementAt(0).display_kind, 0u);
  // Kind 5 is unknown, and it takes the size class down from 3 to 0 with it. The field still uses
  // up its two bytes, so box 1 is read from its proper place.
  std::vector<uint8_t> big_kind = bytes;
  big_kind[15] = 5;
  read = Read(big_kind);
  EXPECT_EQ(read.ElementAt(0).size_class, 0u);
  EXPECT_EQ(read.ElementAt(0).display_kind, 0u);
  EXPECT_EQ(read.ElementAt(1).size_class, 2u) << "the next box is untouched";

  // Starts at 2 so that the count is whole and says 3. Wherever the cut falls, a box in the result
  // must match the one written at that index.
  for (size_t cut = 2; cut < bytes.size(); ++cut) {
    std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    OverlayBoxArray partial = Read(truncated);
    ASSERT_LE(partial.Count(), 3) << cut;
    for (int i = 0; i < partial.Count(); ++i) {
      EXPECT_EQ(partial.ElementAt(i).key.data_id, list.ElementAt(i).key.data_id) << cut;
      EXPECT_EQ(partial.ElementAt(i).display_kind, list.ElementAt(i).display_kind) << cut;
    }
  }
  std::vector<uint8_t> two_boxes = Bytes(list);
  two_boxes.resize(two_boxes.size() - 13 - 3);  // into the third box
  EXPECT_EQ(Read(two_boxes).Count(), 2);
}

// Some lists follow from group and page, others need the pane too: group 2, page 7 gives 11 for
// pane 500 but 12 for pane 1001. The combinations here that have no list of their own give 0.
TEST(OverlayLists, ListOfAPane) {
  struct Case {
    uint32_t group, page, pane;
    int32_t list;
  } cases[] = {
      {2, 7, 500, 11}, {2, 7, 1001, 12}, {1, 1, 500, 10}, {1, 1, 77, 10},  {1, 0, 500, 0},
      {2, 0, 1, 0},    {2, 1, 1, 1},     {2, 2, 1, 2},    {2, 3, 1, 3},     {2, 4, 1, 0},
      {2, 8, 500, 0},  {2, 6, 1005, 7},  {2, 6, 1002, 0}, {2, 5, 1002, 7},  {2, 5, 1005, 6},
      {3, 1, 500, 0},  {0, 7, 500, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OverlayInstanceFor(c.group, c.page, c.pane), c.list) << c.group << " " << c.page << " " << c.pane;
  }
  // Stored after the table has run, because its page 5 rows expect the flag to be off. Once on, it
  // moves those two panes up by two: 7 becomes 9 and 6 becomes 8.
  StoreLayoutFlag(true);
  EXPECT_EQ(OverlayInstanceFor(2, 5, 1002), 9);
  EXPECT_EQ(OverlayInstanceFor(2, 5, 1005), 8);
}

// The constructor puts the bar in place of the kind the caller passes.
TEST(OverlayBoxes, TrimTabsIsAlwaysABarAndGaugeItemsGetTheirPreset) {
  for (uint32_t kind : {0u, 1u, 2u}) {
    OverlayBox box(DataSourceKey{kZeroDevice, kTrimTabsItem, 0}, 2, kind, 0, 0, 0, 0);
    EXPECT_EQ(box.display_kind, static_cast<uint32_t>(kBarDisplay)) << kind;
  }
  // Item 17 has a gauge kind, which the constructor takes into the style; item 12 has none and
  // keeps the empty style.
  OverlayBox rpm(DataSourceKey{kZeroDevice, 17, 0}, 2, kDialDisplay, 0, 0, 0, 0);
  EXPECT_NE(DataItemGaugeStyle(1, 17), kNoGaugeKind);
  EXPECT_EQ(static_cast<int32_t>(rpm.style.kind), DataItemGaugeStyle(1, 17));
  OverlayBox distance(DataSourceKey{kZeroDevice, 12, 0}, 2, kDigitalDisplay, 0, 0, 0, 0);
  EXPECT_EQ(DataItemGaugeStyle(1, 12), kNoGaugeKind);
  EXPECT_EQ(distance.style.kind, 15u) << "no gauge kind: the empty style";
  OverlayBox empty;
  EXPECT_EQ(empty.key.data_id, kNoDataItem);
  EXPECT_EQ(empty.key.device, kNullDevice);
  EXPECT_EQ(empty.style.kind, 15u);
}

TEST(OverlayBoxes, ArrayGrowsRemovesAndSharesItsBlock) {
  OverlayBoxArray list;
  // Asking for an element past the end grows the list to reach it: index 4 on an empty list gives
  // five boxes.
  ASSERT_NE(list.At(4), nullptr);
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Capacity(), 4 + 2 + 2);
  list.Clear();
  for (uint32_t id = 0; id < 4; ++id) list.Append(OverlayBox(DataSourceKey{kZeroDevice, 10 + id, 0}, 1, 0, 0, 0, 0, 0));
  // Capacities 1, 2, 4 (count + count/2 + 1 when full).
  EXPECT_EQ(list.Capacity(), 4);
  // The block is full at 4 boxes, so it grows to 4 + 4/2 + 1 = 7.
  list.Append(OverlayBox());
  EXPECT_EQ(list.Capacity(), 7);
  // Later boxes close up: ids 10, 11, 12, 13 become 10, 12, 13, with the empty box still last.
  list.RemoveAt(1);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.ElementAt(1).key.data_id, 12u);
  EXPECT_EQ(list.ElementAt(3).key.data_id, kNoDataItem);
  // An index past the end removes nothing.
  list.RemoveAt(9);
  EXPECT_EQ(list.Count(), 4);

  OverlayBoxArray copy;
  copy = list;
  copy.ElementAt(0).x = 77;
  EXPECT_EQ(list.ElementAt(0).x, 77) << "assignment shares the block";
  EXPECT_EQ(copy.Count(), 4);

  // Reserving below the count drops the boxes beyond it and gives this list a block of its own,
  // which ends the sharing: the copy still finds id 13 at index 2.
  ASSERT_TRUE(list.Reserve(2));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.ElementAt(1).key.data_id, 12u);
  EXPECT_EQ(copy.ElementAt(2).key.data_id, 13u) << "the copy keeps the old block";
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
}

}  // namespace
