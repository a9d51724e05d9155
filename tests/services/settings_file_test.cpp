/*
 * Tests how a settings store is turned into bank bytes, read back and saved to a two-bank file.
 * Stores are compared through the text from Describe, so one string comparison covers items and
 * layout together. Hand-made banks from Body pin the byte format and feed the decoder broken
 * input, while the write budget of MemoryFile stops a save at a chosen byte. The power-cut cases
 * save over known bytes with such a budget, lift it, load again and accept nothing but the
 * settings the file would have loaded before or the new ones.
 */
#include "services/settings_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/debug_trace.h"
#include "foundation/string.h"
#include "services/settings_file_dump.h"
#include "services/settings_file_fixture.h"
#include "services/settings_store.h"

namespace {

using Bytes = std::vector<uint8_t>;
using settings_test::Body;
using settings_test::MemoryFile;
using settings_test::MemoryFileState;
using settings_test::ReadFileBytes;
using settings_test::TempDir;
using settings_test::WriteFileBytes;

constexpr uint32_t kBank = settings_file::kBankBytes;

// Bank 0 comes first, so bank 1 starts at offset 16384.
Bytes File(const Bytes& bank0, const Bytes& bank1) {
  Bytes file = bank0;
  file.insert(file.end(), bank1.begin(), bank1.end());
  return file;
}

std::string Describe(const SettingsStore& store) { return DescribeSettings(store.Items(), store.Layout()); }

int32_t Write(SettingsStore& store, uint32_t item, uint32_t field, const Bytes& bytes) {
  return store.Items().WriteField(item, field, bytes.data(), static_cast<int32_t>(bytes.size()));
}

// A store with a little of everything, including a page-1 name.
void FillSample(SettingsStore& store, uint8_t flavour) {
  // A failed ASSERT returns from this function only, so the calling test goes on with a
  // half-filled store.
  LayoutTable& layout = store.Layout();
  layout.SetCurrentGroup(2);
  ASSERT_EQ(layout.SetGroup(2, String("Sonar"), 2), 0);
  ASSERT_EQ(layout.SetGroupCurrentPage(2, 1), 0);
  ASSERT_EQ(layout.SetPage(2, 1, String("|1|\xCA\xE0\xF0|0|ta"), 7), 0);
  ASSERT_EQ(layout.SetPage(2, 0, String("Split"), 0xFFFF), 0);
  LayoutWindow window;
  window.class_id = 1001;
  window.w = 480;
  window.h = 480;
  window.options[0] = 0x12345678;
  uint16_t index = 0;
  ASSERT_EQ(layout.AddWindow(2, 1, window, &index), 0);
  window.class_id = 1005;
  window.x = 240;
  window.w = 240;
  // The flavour goes into this option, into item 7 and into item 199, so two stores of different
  // flavour differ both in the layout and in the records.
  window.options[2] = flavour;
  ASSERT_EQ(layout.AddWindow(2, 1, window, &index), 0);
  ASSERT_EQ(layout.SetActiveWindow(2, 1, 1), 0);
  ASSERT_EQ(layout.SetGroup(0, String("Menus"), 0xFFFF), 0);
  ASSERT_EQ(Write(store, 3, 0, {1, 1, 0, 0, 0, 0, 4, 0, 0, 0}), kStoreOk);
  // Fields 0 and 1 of item 7 are never written, which leaves a gap that has to survive a save and
  // a load.
  ASSERT_EQ(Write(store, 7, 2, {flavour, 0x20, 0x41, 0x00}), kStoreOk);
  ASSERT_EQ(Write(store, 64, 0, {}), kStoreOk);
  // 199 and 24 are the highest item and field numbers a record can have.
  ASSERT_EQ(Write(store, 199, 24, Bytes(300, flavour)), kStoreOk);
}

FlashFile MemoryFlash(std::shared_ptr<MemoryFileState> state) {
  FlashFile flash;
  // The file object takes this shared pointer, while the caller keeps its own copy to read the
  // bytes and to set the budget.
  flash.Attach(std::make_unique<MemoryFile>(std::move(state)));
  return flash;
}

TEST(SettingsFileTest, AnEmptyStoreGivesTheGoldenBanks) {
  // Declared before the flash file, so the folder is removed only after that object is destroyed.
  TempDir dir;
  std::string path = dir.Path("unit.dat");
  FlashFile flash;
  ASSERT_TRUE(flash.Open(path));
  SettingsStore store;
  ASSERT_EQ(store.Save(flash), 0);

  Bytes file = ReadFileBytes(path);
  ASSERT_EQ(file.size(), 32768u);
  Bytes bank(kBank, 0xFF);
  // The check word, a group count of 0 and the current group 1000 (0x3E8), which stands for none.
  // The 16380 bytes after the check word add up to 0x3FB6F5, and the word 0xFFC0490A is the
  // bitwise complement of that sum.
  const uint8_t head[] = {0x0A, 0x49, 0xC0, 0xFF, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00};
  std::memcpy(bank.data(), head, sizeof head);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + kBank), bank);
  EXPECT_EQ(Bytes(file.begin() + kBank, file.end()), bank);
}

TEST(SettingsFileTest, EncodingMatchesAHandWrittenBankAndReadsBackFromIt) {
  SettingsStore store;
  LayoutTable& layout = store.Layout();
  layout.SetCurrentGroup(3);
  ASSERT_EQ(layout.SetGroup(3, String("Ab"), 9), 0);
  ASSERT_EQ(layout.SetPage(3, 4, String("|1|\xC0"), 6), 0);
  ASSERT_EQ(layout.SetGroupCurrentPage(3, 4), 0);
  ASSERT_EQ(layout.SetActiveWindow(3, 4, 0), 0);
  LayoutWindow window;
  // The options keep their defaults, which have to come out as 0, 0, 79, 0 to match what
  // Body::Window writes.
  window.class_id = 1001;
  window.x = 12;
  window.w = 240;
  window.h = 480;
  uint16_t index = 0;
  ASSERT_EQ(layout.AddWindow(3, 4, window, &index), 0);
  ASSERT_EQ(Write(store, 5, 1, {0xAA, 0xBB}), kStoreOk);

  Body body;
  // The order is group count and current group; then per group its index, page count, current
  // page, name and value; then per page its index, active window, name, value and window count,
  // followed by the windows. The records come after the last page.
  body.U16(1).U32(3);
  body.U32(3).U16(1).U32(4).Name("Ab").U16(9);
  body.U32(4).U16(0).Name("|1|\xC0").U16(6).U16(1).Window(1001, 12);
  // Field 0 of item 5 was never written, yet it is stored, as a record of length 0 in front of
  // field 1.
  body.Record(5, 0, {}).Record(5, 1, {0xAA, 0xBB});
  Bytes expected = body.Bank();

  Bytes bank(kBank);
  ASSERT_TRUE(settings_file::EncodeBank(store.Items(), store.Layout(), bank.data()));
  EXPECT_EQ(bank, expected);

  SettingsStore loaded;
  EXPECT_EQ(settings_file::DecodeBank(expected.data(), loaded.Items(), loaded.Layout()),
            settings_file::BankEnd::kComplete);
  EXPECT_EQ(Describe(loaded), Describe(store));
}

TEST(SettingsFileTest, ABankReadAndWrittenAgainKeepsItsBytes) {
  Body body;
  body.U16(1).U32(1000);
  // The explicit length of 3 is needed because a plain literal would end at the zero character.
  body.U32(6).U16(1).U32(1000).Name(std::string("a\0b", 3)).U16(0);  // a code-0 character inside a name
  body.U32(19).U16(0xFFFF).Name("x|1|\xC4\xC5|0|y").U16(2).U16(0);
  // Four 0xFF data bytes look like the erased fill, but the length in front of them makes them
  // data. The records end where an item number is read from the fill itself.
  body.Record(0, 0, {}).Record(0, 1, {0xFF, 0xFF, 0xFF, 0xFF}).Record(199, 0, {0});
  Bytes bank = body.Bank();
  SettingsStore store;
  ASSERT_EQ(settings_file::DecodeBank(bank.data(), store.Items(), store.Layout()), settings_file::BankEnd::kComplete);
  Bytes again(kBank);
  ASSERT_TRUE(settings_file::EncodeBank(store.Items(), store.Layout(), again.data()));
  EXPECT_EQ(again, bank);
}

TEST(SettingsFileTest, RoundTripKeepsItemsFieldsAndTheWholeLayout) {
  auto state = std::make_shared<MemoryFileState>();
  FlashFile flash = MemoryFlash(state);
  SettingsStore store;
  FillSample(store, 5);
  ASSERT_EQ(store.Save(flash), 0);

  SettingsStore loaded;
  ASSERT_EQ(loaded.Load(flash), 0);
  EXPECT_EQ(Describe(loaded), Describe(store));

  // Spot checks of what owners see, beyond the listing.
  const uint8_t* bytes = nullptr;
  int32_t n = 0;
  EXPECT_EQ(loaded.Items().FieldCount(64), 1);
  EXPECT_EQ(loaded.Items().ReadField(64, 0, &bytes, &n), kStoreFieldAbsent) << "a length-0 field stays empty";
  EXPECT_EQ(loaded.Items().ReadField(7, 1, &bytes, &n), kStoreFieldAbsent);
  ASSERT_EQ(loaded.Items().ReadField(7, 2, &bytes, &n), kStoreOk);
  EXPECT_EQ(Bytes(bytes, bytes + n), (Bytes{5, 0x20, 0x41, 0x00}));
  String name;
  uint16_t value = 0;
  ASSERT_EQ(loaded.Layout().GetPage(2, 1, &name, &value), 0);
  EXPECT_TRUE(name == String("|1|\xCA\xE0\xF0|0|ta"));
  // The |1| mark sets the page of the three characters after it, indices 0 to 2, and |0| switches
  // back from index 3 on. The marks themselves are not characters of the name.
  EXPECT_EQ(name.At(0)->page, 1);
  EXPECT_EQ(name.At(3)->page, 0);
  EXPECT_EQ(loaded.UsedBytes(), store.UsedBytes()) << "the load rebuilds the estimate through the same rules";
}

TEST(SettingsFileTest, AFullLayoutOfFifteenGroupsAndTwentyPagesSurvives) {
  auto state = std::make_shared<MemoryFileState>();
  FlashFile flash = MemoryFlash(state);
  SettingsStore store;
  // A page with an empty name takes 12 bytes and a window 32, so 300 pages and 30 windows need
  // 3600 + 960 bytes and the full table still fits a bank.
  for (uint32_t group = 0; group < LayoutTable::kMaxGroups; ++group) {
    for (uint32_t page = 0; page < LayoutTable::kMaxPages; ++page) {
      // No SetGroup is called: setting a page has to create its group too, or the count of 15
      // below would not be reached.
      ASSERT_EQ(store.Layout().SetPage(group, page, String(), static_cast<uint16_t>(page)), 0);
    }
  }
  uint16_t index = 0;
  for (int i = 0; i < 30; ++i) ASSERT_EQ(store.Layout().AddWindow(14, 19, LayoutWindow(), &index), 0);
  ASSERT_EQ(store.Save(flash), 0);
  SettingsStore loaded;
  ASSERT_EQ(loaded.Load(flash), 0);
  EXPECT_EQ(loaded.Layout().GroupCount(), 15);
  EXPECT_EQ(loaded.Layout().PageCount(14), 20);
  EXPECT_EQ(loaded.Layout().WindowCount(14, 19), 30);
  EXPECT_EQ(Describe(loaded), Describe(store));
}

// Loads an image and returns what the load said on standard error.
std::string LoadSaying(const Bytes& file, size_t size, SettingsStore& store, int* bank) {
  // The capture must be ended by GetCapturedStderr before another one starts, so the load is the
  // only step in between.
  testing::internal::CaptureStderr();
  *bank = settings_file::LoadImage(file.data(), size, store.Items(), store.Layout());
  return testing::internal::GetCapturedStderr();
}

TEST(SettingsFileTest, ADamagedBankZeroLoadsBankOneAndTwoDamagedBanksNothingAndTheUserIsTold) {
  Body newer;
  newer.U16(0).U32(1000).Record(1, 0, {0x11});
  Body older;
  older.U16(0).U32(1000).Record(1, 0, {0x22});
  Bytes bank0 = newer.Bank();
  Bytes bank1 = older.Bank();
  bank0[9] ^= 0x01;  // inside the record's data
  int bank = 0;

  SettingsStore from_mirror;
  DebugTrace::Clear();
  EXPECT_EQ(LoadSaying(File(bank0, bank1), 2 * kBank, from_mirror, &bank),
            "settings file: bank 0 is damaged (check word wrong), the settings come from bank 1\n");
  EXPECT_EQ(bank, 1);
  EXPECT_EQ(Describe(from_mirror), "current group none\nitem 1 field 0: 22\n");
  EXPECT_STREQ(DebugTrace::Line(0),
               "settings file: bank 0 is damaged (check word wrong), the settings come from bank 1");

  // The last byte of the bank lies far behind the one record, so this fails only if the check word
  // covers the whole bank.
  bank1[kBank - 1] = 0xFE;  // the erased fill counts too
  SettingsStore empty;
  DebugTrace::Clear();
  const char* said =
      "settings file: bank 0 is damaged (check word wrong), bank 1 is damaged (check word wrong); the store starts "
      "empty";
  EXPECT_EQ(LoadSaying(File(bank0, bank1), 2 * kBank, empty, &bank), std::string(said) + "\n");
  EXPECT_EQ(bank, -1);
  EXPECT_EQ(Describe(empty), "current group none\n");
  EXPECT_STREQ(DebugTrace::Line(0), said);
}

TEST(SettingsFileTest, WhatTheUserIsToldNamesTheBankAndWhy) {
  Body body;
  body.U16(0).U32(1000).Record(1, 0, {0x33});
  Bytes valid = body.Bank();
  // An erased bank is reported in other words than a damaged one, and two erased banks are not
  // reported at all.
  Bytes erased(kBank, 0xFF);
  Bytes damaged = valid;
  damaged[0] ^= 0x10;  // the check word itself
  struct Case {
    Bytes file;
    size_t size;
    int bank;
    const char* said;  // on standard error, without the line end
  };
  // A size of kBank + 100 hides most of bank 1 although the vector holds it whole, so a valid bank
  // 1 is still refused as cut short.
  const Case cases[] = {
      {File(valid, erased), 2 * kBank, 0, ""},
      {File(erased, valid), 2 * kBank, 1, "settings file: bank 0 is erased, the settings come from bank 1"},
      {File(erased, erased), 2 * kBank, -1, ""},  // never written: nothing rolled back
      {File(damaged, valid), kBank + 100, -1,
       "settings file: bank 0 is damaged (check word wrong), bank 1 is cut short; the store starts empty"},
      {File(erased, valid), kBank + 100, -1, "settings file: bank 0 is erased, bank 1 is cut short; the store starts empty"},
  };
  for (const Case& c : cases) {
    SettingsStore store;
    int bank = 0;
    std::string said = LoadSaying(c.file, c.size, store, &bank);
    EXPECT_EQ(bank, c.bank) << c.said;
    EXPECT_EQ(said, *c.said ? std::string(c.said) + "\n" : "") << c.said;
  }
}

TEST(SettingsFileTest, AMissingFileIsCreatedErasedAndTheStoreStartsEmpty) {
  TempDir dir;
  std::string path = dir.Path("fresh.dat");
  FlashFile flash;
  ASSERT_TRUE(flash.Open(path));
  SettingsStore store;
  // A new file holds two erased banks, neither of which counts as loadable, hence -1 and not an
  // error when opening.
  EXPECT_EQ(store.Load(flash), -1);
  EXPECT_EQ(store.Items().Count(), 0);
  EXPECT_EQ(ReadFileBytes(path), Bytes(32768, 0xFF));
}

TEST(SettingsFileTest, ItemTwoHundredOrFieldTwentyFiveEndsTheRecords) {
  // The third pair is what a record header reads as in the erased fill. The first two sit just
  // past the item range and the field range.
  for (auto [item, field] : {std::pair<uint32_t, uint16_t>{200, 0}, {0, 25}, {0xFFFFFFFF, 0xFFFF}}) {
    Body body;
    // Item 6 is well formed but stands behind the ending record, so it must not be loaded.
    body.U16(0).U32(1000).Record(4, 0, {1}).Record(item, field, {2}).Record(6, 0, {3});
    SettingsStore store;
    Bytes bank = body.Bank();
    EXPECT_EQ(settings_file::DecodeBank(bank.data(), store.Items(), store.Layout()), settings_file::BankEnd::kComplete);
    EXPECT_EQ(Describe(store), "current group none\nitem 4 field 0: 01\n") << item << "/" << field;
  }
}

TEST(SettingsFileTest, StoredIndicesThatCouldNotIndexARecordBecomeNone) {
  // The tables hold 15 groups and 20 pages, so 15 and 20 are the first indices that do not fit.
  // These bad references are dropped one by one while the rest of the header is still read, so the
  // bank counts as complete.
  Body body;
  body.U16(1).U32(15);                                  // current group past the table
  body.U32(1).U16(2).U32(20).Name("G").U16(0);          // current page past the table
  body.U32(0).U16(3).Name("").U16(0).U16(3);            // active window past its 3 windows
  body.Window(1, 0).Window(2, 0).Window(3, 0);
  body.U32(5).U16(2).Name("").U16(0).U16(3);            // active window 2 of 3 is kept
  body.Window(1, 0).Window(2, 0).Window(3, 0);
  SettingsStore store;
  Bytes bank = body.Bank();
  ASSERT_EQ(settings_file::DecodeBank(bank.data(), store.Items(), store.Layout()), settings_file::BankEnd::kComplete);
  uint32_t value = 0;
  uint16_t active = 0;
  // The getters return 2 when nothing is selected and 0 when the value is valid.
  EXPECT_EQ(store.Layout().GetCurrentGroup(&value), 2);
  EXPECT_EQ(store.Layout().GetGroupCurrentPage(1, &value), 2);
  EXPECT_EQ(store.Layout().GetActiveWindow(1, 0, &active), 2);
  EXPECT_EQ(store.Layout().GetActiveWindow(1, 5, &active), 0);
  EXPECT_EQ(active, 2);
}

TEST(SettingsFileTest, APageWithTooManyWindowsKeepsTheFirstThirty) {
  Body body;
  body.U16(1).U32(1000).U32(2).U16(1).U32(0).Name("").U16(0);
  body.U32(0).U16(0xFFFF).Name("").U16(0).U16(40);
  // Ten windows more than a page can hold. Their 320 bytes must still be stepped over, or the
  // record for item 9 would be read from the middle of a window.
  for (uint32_t i = 0; i < 40; ++i) body.Window(100 + i, 0);
  body.Record(9, 0, {0x33});
  SettingsStore store;
  Bytes bank = body.Bank();
  ASSERT_EQ(settings_file::DecodeBank(bank.data(), store.Items(), store.Layout()), settings_file::BankEnd::kComplete);
  ASSERT_EQ(store.Layout().WindowCount(2, 0), 30);
  LayoutWindow window;
  store.Layout().GetWindow(2, 0, 29, &window);
  // Windows are numbered from 0 and their ids from 100, so the last one kept, window 29, has id
  // 129.
  EXPECT_EQ(window.class_id, 129u);
  EXPECT_EQ(store.Items().FieldCount(9), 1) << "the records after the windows are still found";
}

// Files that break the format: each loads without reading past the bank and
// gives a bounded store.
struct HostileCase {
  const char* name;
  Body body;
  // kRecordsBroken keeps the layout and the records read before the bad one. With kHeaderBroken
  // nothing is kept, not even groups that were read in full.
  settings_file::BankEnd end;
  const char* described;
};

std::vector<HostileCase> HostileCases() {
  std::vector<HostileCase> cases;
  // The lambda returns a Body by value, so the copy is made before the temporary it was built from
  // is destroyed.
  auto empty_header = [] { return Body().U16(0).U32(1000); };
  cases.push_back({"negative length", empty_header().Record(1, 0, {7}).U32(2).U16(0).I16(-5).Raw({1, 2, 3}),
                   settings_file::BankEnd::kRecordsBroken, "current group none\nitem 1 field 0: 07\n"});
  // 0x7FFF announces 32767 data bytes, more than a whole bank holds.
  cases.push_back({"length past the bank", empty_header().Record(1, 0, {7}).U32(2).U16(0).I16(0x7FFF),
                   settings_file::BankEnd::kRecordsBroken, "current group none\nitem 1 field 0: 07\n"});
  cases.push_back({"name length 65535", Body().U16(1).U32(1000).U32(0).U16(0).U32(1000).U16(0xFFFF).Text("x"),
                   settings_file::BankEnd::kHeaderBroken, "current group none\n"});
  cases.push_back({"sixteen groups", Body().U16(16).U32(0).Record(1, 0, {7}), settings_file::BankEnd::kHeaderBroken,
                   "current group none\n"});
  Body many_pages;
  // Group A is valid and comes first, but the 21 pages of group B break the header, so group A has
  // to be dropped as well.
  many_pages.U16(2).U32(0).U32(0).U16(0).U32(1000).Name("A").U16(0);
  many_pages.U32(1).U16(21).U32(1000).Name("B").U16(0);
  cases.push_back({"twenty-one pages", many_pages, settings_file::BankEnd::kHeaderBroken, "current group none\n"});
  // Group indices run from 0 to 14, and page indices in the case below from 0 to 19. Unlike a bad
  // current group or current page, a bad index of the entry itself breaks the header.
  cases.push_back({"group index 15", Body().U16(1).U32(0).U32(15).U16(0).U32(1000).Name("").U16(0),
                   settings_file::BankEnd::kHeaderBroken, "current group none\n"});
  Body page_index;
  page_index.U16(1).U32(0).U32(0).U16(1).U32(0).Name("").U16(0).U32(20).U16(0).Name("").U16(0).U16(0);
  cases.push_back({"page index 20", page_index, settings_file::BankEnd::kHeaderBroken, "current group none\n"});
  Body windows;
  // 65535 windows of 32 bytes would take about 2 MB. A count over 30 is tolerated only while the
  // windows lie inside the bank.
  windows.U16(1).U32(0).U32(0).U16(1).U32(0).Name("").U16(0).U32(0).U16(0).Name("").U16(0).U16(0xFFFF);
  cases.push_back({"windows past the bank", windows, settings_file::BankEnd::kHeaderBroken, "current group none\n"});
  Body filled;  // a header that fills the bank exactly and then runs out
  // 4 bytes of check word, 6 of header, 10 of group fields and 2 of name length leave 16362 for
  // the name, so no byte remains for the value after it.
  filled.U16(1).U32(0).U32(0).U16(0).U32(1000).Name(std::string(kBank - 4 - 6 - 10 - 2, 'n'));
  cases.push_back({"value past the bank", filled, settings_file::BankEnd::kHeaderBroken, "current group none\n"});
  return cases;
}

TEST(SettingsFileTest, HostileBanksEndTheirParsingInsideTheBank) {
  for (HostileCase& c : HostileCases()) {
    SettingsStore store;
    // The bank is handed over in a block of exactly its size, so any read
    // past its end is caught by the address sanitizer.
    Bytes bank = c.body.Bank();
    auto exact = std::make_unique<uint8_t[]>(kBank);
    std::memcpy(exact.get(), bank.data(), kBank);
    EXPECT_EQ(settings_file::DecodeBank(exact.get(), store.Items(), store.Layout()), c.end) << c.name;
    EXPECT_EQ(Describe(store), c.described) << c.name;
  }
}

TEST(SettingsFileTest, ShortAndRandomFilesLoadWithoutHarm) {
  SettingsStore store;
  Bytes hundred(100, 0x00);
  EXPECT_EQ(settings_file::LoadImage(hundred.data(), hundred.size(), store.Items(), store.Layout()), -1);
  // A file that holds bank 0 only still loads from it.
  Bytes bank = Body().U16(0).U32(1000).Record(2, 0, {9}).Bank();
  // The size covers one bank exactly, so bank 1 is missing, which must not matter while bank 0 is
  // valid.
  EXPECT_EQ(settings_file::LoadImage(bank.data(), bank.size(), store.Items(), store.Layout()), 0);
  EXPECT_EQ(store.Items().FieldCount(2), 1);

  // The fixed seed makes each run use the same 200 bodies, so a failing round can be repeated.
  std::mt19937 random(1234);
  for (int round = 0; round < 200; ++round) {
    Bytes body(random() % 600);
    // Mostly small values, so that counts, indices and lengths are often in range and the parser
    // gets past the first fields; about one byte in eight is 0xFF.
    for (uint8_t& b : body) b = static_cast<uint8_t>(random() % 8 == 0 ? 0xFF : random() % 32);
    Bytes bank_bytes = Body().Raw(body).Bank();
    SettingsStore random_store;
    settings_file::DecodeBank(bank_bytes.data(), random_store.Items(), random_store.Layout());
    EXPECT_LE(random_store.Layout().GroupCount(), 15) << round;
    EXPECT_LE(random_store.Items().Count(), 200) << round;
  }
}

TEST(SettingsFileTest, AStoreTooBigForABankIsNotSavedAndTheFileStaysAsItWas) {
  TempDir dir;
  std::string path = dir.Path("unit.dat");
  FlashFile flash;
  ASSERT_TRUE(flash.Open(path));
  SettingsStore store;
  FillSample(store, 1);
  ASSERT_EQ(store.Save(flash), 0);
  Bytes before = ReadFileBytes(path);

  // Either field alone would fit, but 18000 bytes together exceed the 16384 of a bank. The store
  // accepts both, and the size is refused only when saving.
  ASSERT_EQ(Write(store, 150, 0, Bytes(9000, 1)), kStoreOk);
  ASSERT_EQ(Write(store, 151, 0, Bytes(9000, 2)), kStoreOk);
  DebugTrace::Clear();
  EXPECT_NE(store.Save(flash), 0);
  EXPECT_STREQ(DebugTrace::Line(0), "settings file: the settings do not fit a bank, not saved");
  // Equal bytes show that the refusal comes before the first write to the file.
  EXPECT_EQ(ReadFileBytes(path), before);
}

TEST(SettingsFileTest, AFailedWriteIsReportedNotSwallowed) {
  auto state = std::make_shared<MemoryFileState>();
  FlashFile flash = MemoryFlash(state);
  SettingsStore store;
  FillSample(store, 1);
  // Enough for a first part of the save but not for a whole bank.
  state->write_budget = 100;
  DebugTrace::Clear();
  EXPECT_NE(store.Save(flash), 0);
  // Head() - 1 picks the newest trace line, so lines traced before it do not matter.
  EXPECT_STREQ(DebugTrace::Line(DebugTrace::Head() - 1), "settings file: save failed in bank 0");
}

// Saves `next` over a file holding `previous`, cut off after `budget` bytes,
// and returns what a restart loads.
std::string LoadAfterCut(const Bytes& previous, const SettingsStore& next, int64_t budget) {
  auto state = std::make_shared<MemoryFileState>();
  state->bytes = previous;
  state->write_budget = budget;
  FlashFile flash = MemoryFlash(state);
  // The result is not looked at, because a cut save is expected to fail. What counts is the bytes
  // it leaves behind.
  next.Save(flash);
  // Power is back for the restart, so the load works on a file without a limit.
  state->write_budget = -1;
  SettingsStore loaded;
  loaded.Load(flash);
  return Describe(loaded);
}

// Fields whose changes cancel out in the byte sum at several cut points
// (+1, -1, +1, -1, +1, each 400 bytes apart): a bank that carries a mixture
// of old and new bytes can pass its check word, so only the order of the
// writes keeps such a mixture from loading.
void FillBalanced(SettingsStore& store, bool newer) {
  // The old values are all 5 and the new ones 6, 4, 6, 4, 6. With the new values in place up to
  // the first, second, third, fourth or fifth field, the byte sum differs from the old one by 1,
  // 0, 1, 0, 1, so such a mixture matches either the new check word or the old one.
  const int8_t changes[] = {+1, -1, +1, -1, +1};
  for (uint32_t i = 0; i < 5; ++i) {
    uint8_t value = static_cast<uint8_t>(5 + (newer ? changes[i] : 0));
    ASSERT_EQ(Write(store, 120 + i, 0, {value}), kStoreOk);
    ASSERT_EQ(Write(store, 120 + i, 1, Bytes(400, 0)), kStoreOk);
  }
}

void ExpectOldOrNewAfterAnyCut(const SettingsStore& old_store, const SettingsStore& new_store) {
  auto old_state = std::make_shared<MemoryFileState>();
  FlashFile old_flash = MemoryFlash(old_state);
  ASSERT_EQ(old_store.Save(old_flash), 0);
  const Bytes previous = old_state->bytes;
  const std::string old_text = Describe(old_store);
  const std::string new_text = Describe(new_store);
  // If both stores were described alike, a mixture could not be told from a correct load and the
  // checks below would mean nothing.
  ASSERT_NE(old_text, new_text);

  auto full = std::make_shared<MemoryFileState>();
  // The uncut save starts from the same bytes as the cut ones, so its byte count is the right
  // upper end for the cuts.
  full->bytes = previous;
  FlashFile full_flash = MemoryFlash(full);
  ASSERT_EQ(new_store.Save(full_flash), 0);
  const int64_t total = full->bytes_written;
  ASSERT_GE(total, 2 * kBank);

  // Every byte around the step boundaries of both banks, and a stride in
  // between.
  std::vector<int64_t> cuts;
  // Up to 6 bytes before and after each step, which covers cuts inside a 4-byte check word as well
  // as right before and after it.
  for (int64_t step : {int64_t{0}, int64_t{4}, int64_t{kBank}, int64_t{kBank + 4}, total / 2,
                       total / 2 + 4, total / 2 + kBank, total}) {
    for (int64_t d = -6; d <= 6; ++d) cuts.push_back(step + d);
  }
  // 97 divides none of the bank sizes, so the stride falls on shifting places inside the records.
  for (int64_t n = 0; n < total; n += 97) cuts.push_back(n);

  int old_count = 0;
  int new_count = 0;
  for (int64_t n : cuts) {
    // A negative budget would mean no limit instead of an early cut, so those values must be
    // skipped.
    if (n < 0 || n > total) continue;
    std::string text = LoadAfterCut(previous, new_store, n);
    if (text == old_text) {
      ++old_count;
    } else if (text == new_text) {
      ++new_count;
    } else {
      ADD_FAILURE() << "cut after " << n << " bytes loads:\n" << text;
      // One mixture is enough to fail, and stopping here keeps the output short.
      return;
    }
  }
  // A cut at 0 has to leave the old settings and one at the full byte count the new ones. Without
  // both counts, a save that never changed the file would pass.
  EXPECT_GT(old_count, 0);
  EXPECT_GT(new_count, 0);
}

TEST(SettingsFileTest, APowerCutAtAnyByteLeavesTheOldOrTheNewSettings) {
  SettingsStore old_store;
  FillSample(old_store, 1);
  SettingsStore new_store;
  FillSample(new_store, 2);
  // An extra record in front of items 64 and 199 moves them by 9 bytes, so old and new bytes do
  // not line up behind it.
  ASSERT_EQ(Write(new_store, 20, 0, {0x55}), kStoreOk);
  ExpectOldOrNewAfterAnyCut(old_store, new_store);
}

TEST(SettingsFileTest, APowerCutLeavesNoMixtureEvenWhenTheByteSumsAgree) {
  SettingsStore old_store;
  FillSample(old_store, 1);
  FillBalanced(old_store, false);
  SettingsStore new_store;
  // The same flavour as the old store, so the five balanced values are the only difference.
  FillSample(new_store, 1);
  FillBalanced(new_store, true);
  ExpectOldOrNewAfterAnyCut(old_store, new_store);
}

TEST(SettingsFileTest, AfterACutBetweenTheBanksTheNextCutStillKeepsTheLoadedSettings) {
  // Bank 0 holds what the last start loaded, bank 1 what was saved before it.
  SettingsStore oldest;
  FillSample(oldest, 1);
  SettingsStore loaded_at_start;
  FillSample(loaded_at_start, 2);
  Bytes bank0(kBank);
  Bytes bank1(kBank);
  ASSERT_TRUE(settings_file::EncodeBank(loaded_at_start.Items(), loaded_at_start.Layout(), bank0.data()));
  ASSERT_TRUE(settings_file::EncodeBank(oldest.Items(), oldest.Layout(), bank1.data()));
  // Both banks are valid but differ, and a load takes bank 0. If the save simply overwrote bank 0
  // first, a cut there would make the load fall back to bank 1 and bring back the oldest settings,
  // which are in neither allowed text.
  const Bytes previous = File(bank0, bank1);

  SettingsStore next;
  FillSample(next, 3);
  const std::string allowed[] = {Describe(loaded_at_start), Describe(next)};
  // A budget larger than what the save writes is no cut at all and has to give the new settings.
  for (int64_t n = 0; n < 5 * kBank; n += 331) {
    std::string text = LoadAfterCut(previous, next, n);
    EXPECT_TRUE(text == allowed[0] || text == allowed[1]) << "cut after " << n << " bytes loads:\n" << text;
  }
}

TEST(SettingsFileTest, ANonZeroDemoModeFlagResetsEveryStartUntilCleared) {
  auto state = std::make_shared<MemoryFileState>();
  FlashFile flash = MemoryFlash(state);
  SettingsStore store;
  FillSample(store, 1);
  // Item 85 field 0 is the flag. While it is non-zero, a load keeps items 85 and 86 and drops the
  // layout and the other items.
  ASSERT_EQ(Write(store, 85, 0, {1}), kStoreOk);
  ASSERT_EQ(Write(store, 86, 0, {4, 5}), kStoreOk);
  ASSERT_EQ(store.Save(flash), 0);

  // The second round loads what the first one saved, so it shows that the flag itself survives the
  // reset and acts again.
  for (int start = 0; start < 2; ++start) {
    SettingsStore restarted;
    ASSERT_EQ(restarted.Load(flash), 0);
    EXPECT_EQ(Describe(restarted), "current group none\nitem 85 field 0: 01\nitem 86 field 0: 04 05\n");
    ASSERT_EQ(restarted.Save(flash), 0);
  }

  SettingsStore cleared;
  ASSERT_EQ(cleared.Load(flash), 0);
  // The reset store is filled again before the flag is set to 0, so the last load can show that
  // the sample settings now stay.
  FillSample(cleared, 1);
  ASSERT_EQ(Write(cleared, 85, 0, {0}), kStoreOk);
  ASSERT_EQ(cleared.Save(flash), 0);
  SettingsStore kept;
  ASSERT_EQ(kept.Load(flash), 0);
  EXPECT_EQ(Describe(kept), Describe(cleared));
}

}  // namespace
