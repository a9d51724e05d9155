/*
 * Checks how display settings and the custom colour scheme travel between their structs, the
 * stored records and the running display. Saving writes the record and applies it to the global
 * display; loading repairs what is missing or out of range and writes a missing or short record
 * back. The helpers read and write the raw bytes of items 1 and 2, so the stored layout is tested
 * apart from the code that produces it. Store, display and lamp state carry over from one call to
 * the next, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/settings_stream.h"
#include "graphics/display_api.h"
#include "graphics/display_manager.h"
#include "platform/lcd_panel.h"
#include "services/data_storage.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The settings store is one static object: each test runs in a process of its
// own, starting with an empty store.
Bytes StoredField(uint32_t item) {
  SettingsStream stream;
  // A failed read gives an empty vector, which a caller can't tell from a field of no bytes.
  if (DataStorage::ReadField(&item, 0, &stream) != 0) return {};
  return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

// The settings store is the program's one: a test of a missing or short
// record starts without the item (a field never shrinks).
void DeleteItem(uint32_t item) { DataStorage::DeleteItem(&item); }

void StoreField(uint32_t item, const Bytes& bytes) {
  SettingsStream stream;
  stream.WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  ASSERT_EQ(DataStorage::WriteField(&item, 0, &stream), 0);
}

// Builds a whole record of 14 bytes: version 5, backlight, 10, scheme, contrast as a four-byte
// float, 30. The 16-bit values are stored low byte first; the float is copied in the byte order of
// the machine.
Bytes DisplayRecord(uint16_t backlight, uint16_t scheme, float contrast) {
  Bytes bytes = {5, 0, static_cast<uint8_t>(backlight), static_cast<uint8_t>(backlight >> 8), 10, 0,
                 static_cast<uint8_t>(scheme), static_cast<uint8_t>(scheme >> 8)};
  uint8_t f[4];
  std::memcpy(f, &contrast, 4);
  bytes.insert(bytes.end(), f, f + 4);
  bytes.insert(bytes.end(), {30, 0});
  return bytes;
}

TEST(DisplaySettings, MissingRecordGetsTheDefaultsWrittenBack) {
  DeleteItem(1);
  DisplaySettings settings;
  // Set to something other than the default, so that the 10 expected below must come from the
  // load.
  settings.contrast = 3;
  LoadDisplaySettings(&settings);
  EXPECT_EQ(settings.contrast, 10);
  EXPECT_EQ(settings.backlight, 10);
  EXPECT_EQ(settings.reserved1, 10);
  EXPECT_EQ(settings.scheme, 0);
  EXPECT_EQ(settings.reserved2, 30);
  // Version 5, backlight 10, 10, scheme 0, contrast (10 - 10) / 10 as f32, 30.
  EXPECT_EQ(StoredField(1), (Bytes{5, 0, 10, 0, 10, 0, 0, 0, 0, 0, 0, 0, 30, 0}));
}

TEST(DisplaySettings, StoredContrastIsCheckedAndRoundedBack) {
  struct Case {
    float stored;
    uint16_t contrast;
  };
  // The contrast is 10 + 10 * stored, rounded to the nearest step: 0.04 gives 10.4 and so 10, 0.05
  // gives 10.5 and so 11. Finite values out of range go to the nearer end, 0 or 20, but NaN and
  // infinity give the default 10.
  const Case cases[] = {{0.5f, 15}, {-1.0f, 0}, {0.0f, 10}, {1.0f, 20}, {0.04f, 10}, {0.05f, 11},
                        {7.0f, 20}, {-3.0f, 0}, {NAN, 10}, {INFINITY, 10}};
  for (const Case& c : cases) {
    StoreField(1, DisplayRecord(4, 2, c.stored));
    DisplaySettings settings;
    LoadDisplaySettings(&settings);
    EXPECT_EQ(settings.contrast, c.contrast) << c.stored;
    EXPECT_EQ(settings.backlight, 4);
    EXPECT_EQ(settings.scheme, 2);
  }
  // Tenths such as 0.3 have no exact float, so the round trip relies on loading rounding to the
  // nearest step; cutting off could lose one.
  for (uint16_t contrast = 0; contrast <= 20; ++contrast) {
    DisplaySettings saved;
    saved.contrast = contrast;
    SaveDisplaySettings(&saved);
    DisplaySettings back;
    LoadDisplaySettings(&back);
    EXPECT_EQ(back.contrast, contrast) << "every contrast survives the round trip";
  }
  StoreField(1, DisplayRecord(40, 0xFFFF, 0.0f));
  DisplaySettings settings;
  LoadDisplaySettings(&settings);
  EXPECT_EQ(settings.backlight, 10) << "backlight kept to 0..10";
  EXPECT_EQ(settings.scheme, -1) << "sign-extended as stored";
}

TEST(DisplaySettings, ShortRecordKeepsWhatItHoldsAndIsWrittenBackWhole) {
  DeleteItem(1);
  // The record breaks off in the middle of its third value. The backlight 3 is whole and is kept;
  // the lone byte 7 is dropped and that value becomes the default 10.
  StoreField(1, Bytes{5, 0, 3, 0, 7});
  DisplaySettings settings;
  LoadDisplaySettings(&settings);
  EXPECT_EQ(settings.backlight, 3);
  EXPECT_EQ(settings.reserved1, 10);
  EXPECT_EQ(StoredField(1), (Bytes{5, 0, 3, 0, 10, 0, 0, 0, 0, 0, 0, 0, 30, 0}));
}

TEST(DisplaySettings, SavingStoresAndApplies) {
  // The snapshot at the end of the test reads the panel's palette, so the panel is set up before
  // the settings are applied.
  lcd::CreateFrameBuffer();
  DisplaySettings settings;
  settings.contrast = 15;
  settings.backlight = 7;
  settings.scheme = 1;
  SaveDisplaySettings(&settings);
  DisplaySettings back;
  LoadDisplaySettings(&back);
  EXPECT_EQ(back.contrast, 15);
  EXPECT_EQ(back.backlight, 7);
  EXPECT_EQ(back.scheme, 1);
  EXPECT_EQ(TheDisplay().scheme, 1);
  EXPECT_EQ(TheDisplay().backlight_level, 7);
  lcd::Frame frame;
  lcd::Palette palette;
  lcd::TakeSnapshot(&frame, &palette);
  EXPECT_EQ(palette, lcd::BuildPalette(15, 7, false)) << "the first application never switches the lamp";
}

TEST(DisplaySettings, LampFollowsTheLevelOnlyAfterTheFirstApplication) {
  uint8_t on = 0;
  // The lamp has to be on at the start, or the first save with level 0 could not show that it
  // leaves the lamp alone.
  SetBacklight(1);
  DisplaySettings settings;
  settings.backlight = 0;
  SaveDisplaySettings(&settings);  // right after start: the lamp stays as it was
  EXPECT_EQ(GetBacklight(&on), 1);
  // The lamp reacts to a change of level, not to the level itself: a second save of 0 still leaves
  // it on.
  SaveDisplaySettings(&settings);  // same level again: no change
  EXPECT_EQ(GetBacklight(&on), 1);
  settings.backlight = 5;
  SaveDisplaySettings(&settings);
  EXPECT_EQ(GetBacklight(&on), 1);
  // The first step from a level above 0 down to 0 after the initial application, and so the first
  // save that switches the lamp off.
  settings.backlight = 0;
  SaveDisplaySettings(&settings);
  EXPECT_EQ(GetBacklight(&on), 0);
  settings.backlight = 5;
  SaveDisplaySettings(&settings);
  EXPECT_EQ(GetBacklight(&on), 1);
  // Turns the lamp off although the saved level is still 5, so lamp and level can disagree.
  ToggleBacklight();
  EXPECT_EQ(GetBacklight(&on), 0);
  EXPECT_EQ(on, 0);
}

TEST(CustomColourScheme, SavingCopiesTheFirstHundredValuesIntoTheUserScheme) {
  DisplayManager& display = TheDisplay();
  // A copy taken before saving, to show afterwards that the rows in front of kUserScheme have not
  // changed.
  uint8_t before[kColourSchemes][kLogicalColours];
  std::memcpy(before, display.schemes, sizeof(before));
  CustomColourScheme custom;
  // Twenty more values than a scheme has colours: the display takes the first 100, while the
  // stored item keeps all 120.
  custom.count = 120;
  custom.values = MakeRefArray<uint8_t>(120);
  // Counting from 1 keeps every value different from 0, so an entry that was never written stands
  // out from a copied one.
  for (int i = 0; i < 120; ++i) custom.values[i] = static_cast<uint8_t>(i + 1);
  SaveCustomColourScheme(&custom);
  for (int c = 0; c < kLogicalColours; ++c) EXPECT_EQ(display.schemes[kUserScheme][c], c + 1);
  EXPECT_EQ(std::memcmp(display.schemes, before, sizeof(before[0]) * kUserScheme), 0) << "other schemes untouched";

  Bytes stored = StoredField(2);
  // Two bytes of count, low byte first, and then one byte per value: 2 + 120 = 122, with the last
  // value at offset 121.
  ASSERT_EQ(stored.size(), 122u);
  EXPECT_EQ(stored[0], 120);
  EXPECT_EQ(stored[1], 0);
  EXPECT_EQ(stored[121], 120);

  CustomColourScheme back;
  LoadCustomColourScheme(&back);
  ASSERT_EQ(back.count, 120);
  EXPECT_EQ(back.values[119], 120);
}

TEST(CustomColourScheme, ShortSchemeChangesOnlyItsOwnColours) {
  DisplayManager& display = TheDisplay();
  // Remembered before saving, as a scheme of two values must leave colour 5 at whatever it was.
  uint8_t colour_five = display.schemes[kUserScheme][5];
  CustomColourScheme custom;
  custom.count = 2;
  custom.values = MakeRefArray<uint8_t>(2);
  custom.values[0] = 15;
  custom.values[1] = 8;
  SaveCustomColourScheme(&custom);
  EXPECT_EQ(display.schemes[kUserScheme][0], 15);
  EXPECT_EQ(display.schemes[kUserScheme][1], 8);
  EXPECT_EQ(display.schemes[kUserScheme][5], colour_five);
}

TEST(CustomColourScheme, MissingOrShortItemIsWrittenBack) {
  DeleteItem(2);
  CustomColourScheme custom;
  LoadCustomColourScheme(&custom);
  // A missing item loads as an empty scheme without an array, so callers have to look at count
  // before using values. The item is then stored as a bare count of 0.
  EXPECT_EQ(custom.count, 0);
  EXPECT_EQ(custom.values, nullptr);
  EXPECT_EQ(StoredField(2), (Bytes{0, 0}));

  StoreField(2, Bytes{4, 0, 7, 8});  // four values announced, two there
  LoadCustomColourScheme(&custom);
  // The announced count wins over the bytes present: it stays 4, and the two missing values are
  // written back as 0.
  EXPECT_EQ(custom.count, 4);
  EXPECT_EQ(StoredField(2), (Bytes{4, 0, 7, 8, 0, 0}));
}

}  // namespace
