/*
 * Pins the stored form of the position format settings, byte by byte, and what becomes of them on
 * load, on save and when a context is built from them. The first tests stay in memory, where
 * settings go through a SettingsStream into bytes and back. The last two go through DataStorage
 * and share one item, so each first puts that item into a known state and neither depends on the
 * other having run.
 */
#include "geo/position_format_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings_stream.h"
#include "geo/position_format_context.h"
#include "services/data_storage.h"

namespace {

// The bytes are copied out because the stream that holds them ends with this function.
std::vector<uint8_t> Stored(const PositionFormatSettings& settings) {
  SettingsStream stream;
  WritePositionFormatSettings(stream, settings);
  return std::vector<uint8_t>(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

bool ReadBack(const std::vector<uint8_t>& bytes, PositionFormatSettings& out) {
  SettingsStream stream;
  stream.SetContents(bytes.data(), static_cast<int32_t>(bytes.size()));
  return ReadPositionFormatSettings(stream, out);
}

}  // namespace

TEST(PositionFormatSettings, DefaultsAndTheirTwentyTwoStoredBytes) {
  PositionFormatSettings defaults;
  EXPECT_EQ(defaults.format_id, 1);
  EXPECT_EQ(defaults.option, 3);
  EXPECT_EQ(defaults.datum, 0);
  EXPECT_EQ(defaults.loran_gri, 9610);
  EXPECT_EQ(defaults.secondary1, 'X');
  EXPECT_EQ(defaults.secondary2, 'Y');
  // i16 format, i16 option, i16 datum, u32 origin y, u32 origin x, u32
  // divisor, u16 GRI (9610), the two secondary letters.
  const std::vector<uint8_t> expected = {1, 0, 3, 0, 0, 0, 0,    0,    0,   0,  0,
                                         0, 0, 0, 0, 0, 0, 0, 0x8A, 0x25, 'X', 'Y'};
  // 9610 is 0x258A, so the low byte 8A comes before 25. The field widths add up to
  // 2+2+2+4+4+4+2+1+1 = 22.
  EXPECT_EQ(Stored(defaults), expected);
}

TEST(PositionFormatSettings, ReadsBackSignExtendingTheShortFields) {
  PositionFormatSettings settings;
  settings.format_id = 14;
  settings.option = -2;
  settings.datum = 132;
  settings.local_origin_y = -5602674;
  settings.local_origin_x = 19970325;
  settings.local_divisor = 1852;
  settings.loran_gri = 7499;
  settings.secondary1 = 'W';
  settings.secondary2 = 'Z';
  std::vector<uint8_t> bytes = Stored(settings);
  // -2 is 0xFFFE in 16 bits and follows the two bytes of the format. Reading it back without sign
  // extension would give 65534.
  EXPECT_EQ(bytes[2], 0xFE);
  EXPECT_EQ(bytes[3], 0xFF);

  PositionFormatSettings back;
  ASSERT_TRUE(ReadBack(bytes, back));
  EXPECT_EQ(back, settings);
  EXPECT_EQ(back.option, -2);
}

TEST(PositionFormatSettings, AShortRecordIsNotTaken) {
  PositionFormatSettings settings;
  settings.format_id = 3;
  std::vector<uint8_t> bytes = Stored(settings);
  // One byte less leaves 21. The reader must refuse before it stores anything: out keeps its own
  // 77 and the default format 1, not the 3 in the record.
  bytes.pop_back();
  PositionFormatSettings out;
  out.datum = 77;
  EXPECT_FALSE(ReadBack(bytes, out));
  EXPECT_EQ(out.datum, 77);
  EXPECT_EQ(out.format_id, 1);
}

TEST(PositionFormatContext, FilledFromTheSettingsOrEmpty) {
  PositionFormatSettings settings;
  settings.format_id = 12;
  settings.datum = 68;
  settings.local_divisor = 3;
  PositionFormatContext context = MakePositionFormatContext(settings, 5);
  EXPECT_EQ(context.format_id, 12);
  // Formats 8 to 16 map to rows 0 to 8, so format 12 gives 12 - 8 = 4.
  EXPECT_EQ(context.grid_row, 4u);
  EXPECT_EQ(context.datum, 68u);
  EXPECT_EQ(context.local_divisor, 3);
  EXPECT_EQ(context.loran_gri, 9610);
  EXPECT_EQ(context.language, 5u);

  // Starts at 7 so that the reset to 0 on failure shows. Row 0 is also the valid row of format 8,
  // so a caller must go by the return value.
  uint32_t row = 7;
  EXPECT_FALSE(GridIndexForFormat(17, row));
  EXPECT_EQ(row, 0u);
  EXPECT_TRUE(GridIndexForFormat(8, row));
  EXPECT_EQ(row, 0u);
  EXPECT_TRUE(GridIndexForFormat(16, row));
  EXPECT_EQ(row, 8u);

  PositionFormatContext empty;
  EXPECT_EQ(empty.format_id, -1);
  EXPECT_EQ(empty.datum, 0xFFFFFFFFu);
  EXPECT_EQ(empty.local_origin_y, 0x40000000);
  EXPECT_EQ(empty.local_origin_x, 39940651);
  EXPECT_EQ(empty.local_divisor, 0);
}

TEST(PositionFormatSettings, AnEmptyStoreGivesTheDefaultsAndKeepsThem) {
  DataStorage::DeleteItem(&kPositionFormatItem);
  PositionFormatSettings loaded;
  // Values unlike the defaults show that the load overwrites the struct instead of leaving it as
  // it was.
  loaded.format_id = 9;
  loaded.loran_gri = 7499;
  LoadPositionFormatSettings(&loaded);
  EXPECT_EQ(loaded, PositionFormatSettings());

  SettingsStream stream;
  ASSERT_EQ(DataStorage::ReadField(&kPositionFormatItem, 0, &stream), 0);
  ASSERT_EQ(stream.ByteCount(), kPositionFormatRecordSize);
  EXPECT_EQ(std::vector<uint8_t>(stream.Bytes(), stream.Bytes() + stream.ByteCount()),
            Stored(PositionFormatSettings()));
}

TEST(PositionFormatSettings, SavedSettingsLoadBackAndAShortRecordIsReplaced) {
  PositionFormatSettings chosen;
  chosen.format_id = 7;
  chosen.datum = 1;
  chosen.loran_gri = 9960;
  chosen.secondary1 = 'W';
  chosen.secondary2 = 'X';
  SavePositionFormatSettings(&chosen);
  PositionFormatSettings loaded;
  LoadPositionFormatSettings(&loaded);
  EXPECT_EQ(loaded, chosen);

  DataStorage::DeleteItem(&kPositionFormatItem);
  SettingsStream short_record;
  // Two 16-bit fields make 4 bytes instead of 22. loaded still holds the chosen settings here, so
  // finding the defaults in it proves that the load set them afresh.
  short_record.WriteI16(4);
  short_record.WriteI16(3);
  ASSERT_EQ(DataStorage::WriteField(&kPositionFormatItem, 0, &short_record), 0);
  LoadPositionFormatSettings(&loaded);
  EXPECT_EQ(loaded, PositionFormatSettings());
  SettingsStream stream;
  ASSERT_EQ(DataStorage::ReadField(&kPositionFormatItem, 0, &stream), 0);
  EXPECT_EQ(stream.ByteCount(), kPositionFormatRecordSize);
}
