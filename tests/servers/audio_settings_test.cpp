/*
 * Checks how two groups of settings pass between memory and their items in DataStorage, down to
 * the stored bytes. Each test puts an item into a known state, loads or saves through the code
 * under test, and then reads the raw item back, since loading may itself rewrite it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/settings_stream.h"
#include "services/data_storage.h"
#include "servers/audio_settings.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A failed read gives an empty vector, which equals none of the expected byte lists.
Bytes StoredBytes(uint32_t item) {
  SettingsStream stream;
  if (DataStorage::ReadField(&item, 0, &stream) != 0) return {};
  return Bytes(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

void Store(uint32_t item, const Bytes& bytes) {
  // The old item goes first, so a shorter one cannot keep bytes of a longer predecessor.
  DataStorage::DeleteItem(&item);
  SettingsStream stream;
  stream.WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  ASSERT_EQ(DataStorage::WriteField(&item, 0, &stream), 0);
}

// Two switches, then two little-endian 16-bit values: volume 0x0400 = 1024 and variant 0.
const Bytes kDefaultSettingsBytes = {0x01, 0x01, 0x00, 0x04, 0x00, 0x00};

TEST(AudioSettingsTest, MissingItemGivesTheDefaultsAndWritesThemBack) {
  DataStorage::DeleteItem(&kAudioSettingsItem);
  // Each field differs from its default, so a field that loading leaves alone would show.
  AudioSettings loaded{0, 0, 2, 7};
  LoadAudioSettings(&loaded);
  EXPECT_EQ(loaded, (AudioSettings{1, 1, 0, 1024}));
  EXPECT_EQ(StoredBytes(kAudioSettingsItem), kDefaultSettingsBytes);
}

struct StoredSettings {
  const char* name;
  Bytes bytes;
  AudioSettings loaded;
  Bytes afterwards;  // the item once loaded
};

void PrintTo(const StoredSettings& stored, std::ostream* out) { *out << stored.name; }

class AudioSettingsStoredTest : public testing::TestWithParam<StoredSettings> {};

TEST_P(AudioSettingsStoredTest, LoadsWithTheStoredRules) {
  const StoredSettings& stored = GetParam();
  Store(kAudioSettingsItem, stored.bytes);
  AudioSettings loaded;
  LoadAudioSettings(&loaded);
  EXPECT_EQ(loaded, stored.loaded);
  EXPECT_EQ(StoredBytes(kAudioSettingsItem), stored.afterwards);
}

// Limits apply to the loaded value alone: FF 7F is 32767 and loads as 1024, FB FF is -5 and loads
// as 0, yet both items stay as stored. The five-byte item is one short, so it is replaced by the
// defaults.
INSTANTIATE_TEST_SUITE_P(
    Items, AudioSettingsStoredTest,
    testing::Values(
        StoredSettings{"AsStored", {0, 1, 0x00, 0x02, 2, 0}, {0, 1, 2, 512}, {0, 1, 0x00, 0x02, 2, 0}},
        StoredSettings{"AnyNonZeroByteIsOn", {7, 0x80, 0x00, 0x04, 1, 0}, {1, 1, 1, 1024}, {7, 0x80, 0x00, 0x04, 1, 0}},
        StoredSettings{"VariantSignExtended", {1, 0, 0x00, 0x01, 0xFF, 0xFF}, {1, 0, 0xFFFFFFFF, 256},
                       {1, 0, 0x00, 0x01, 0xFF, 0xFF}},
        StoredSettings{"VolumeAboveFullIsFull", {1, 1, 0xFF, 0x7F, 0, 0}, {1, 1, 0, 1024}, {1, 1, 0xFF, 0x7F, 0, 0}},
        StoredSettings{"NegativeVolumeIsSilent", {1, 1, 0xFB, 0xFF, 0, 0}, {1, 1, 0, 0}, {1, 1, 0xFB, 0xFF, 0, 0}},
        StoredSettings{"ShortItemGivesTheDefaults", {0, 0, 0x00, 0x02, 2}, {1, 1, 0, 1024}, kDefaultSettingsBytes}),
    [](const testing::TestParamInfo<StoredSettings>& info) { return std::string(info.param.name); });

TEST(AudioSettingsTest, SavedSettingsAreWrittenAsZeroOrOne) {
  // Any non-zero switch is stored as 1, and 300 is 0x012C, low byte first.
  SaveAudioSettings({5, 0, 2, 300});
  EXPECT_EQ(StoredBytes(kAudioSettingsItem), (Bytes{1, 0, 0x2C, 0x01, 2, 0}));
}

TEST(SoundOptionsTest, MissingOrShortItemGivesTheDefaultsWrittenBack) {
  // Seven 16-bit words; the first is 65533 = 0xFFFD, stored low byte first.
  const Bytes defaults = {0xFD, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (const Bytes& stored : {Bytes{}, Bytes{1, 0, 2, 0}}) {
    if (stored.empty()) {
      DataStorage::DeleteItem(&kSoundOptionsItem);
    } else {
      Store(kSoundOptionsItem, stored);
    }
    SoundOptions loaded;
    loaded.words[3] = 9;
    LoadSoundOptions(&loaded);
    EXPECT_EQ(loaded, SoundOptions{});
    EXPECT_EQ(loaded.words[0], 65533);
    EXPECT_EQ(StoredBytes(kSoundOptionsItem), defaults);
  }
}

TEST(SoundOptionsTest, SavedOptionsLoadBack) {
  SoundOptions saved;
  // The words run 0x0102, 0x0204, 0x0306 and so on, so swapped bytes or exchanged words would not
  // load back equal.
  for (uint16_t i = 0; i < 7; ++i) saved.words[i] = static_cast<uint16_t>(0x0102 * (i + 1));
  SaveSoundOptions(&saved);
  EXPECT_EQ(StoredBytes(kSoundOptionsItem).size(), 14u);
  EXPECT_EQ(StoredBytes(kSoundOptionsItem)[0], 0x02);
  SoundOptions loaded;
  LoadSoundOptions(&loaded);
  EXPECT_EQ(loaded, saved);
}

}  // namespace
