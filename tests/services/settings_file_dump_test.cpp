/*
 * Checks the text listing of a two-bank settings file and the change of one field inside such a
 * file. The cases build bank bytes by hand with Body, join two banks of 16384 bytes into a
 * 32768-byte image and compare the listing with literal text, so a change of wording or spacing
 * fails them. The write cases expect the asked-for difference and nothing else in the listing, and
 * an untouched image when the write is refused.
 */
#include "services/settings_file_dump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/settings_file.h"
#include "services/settings_file_fixture.h"

namespace {

using settings_test::Body;

TEST(SettingsFileDumpTest, ListsTheBanksAndWhatTheUnitWouldLoad) {
  Body stored;
  stored.U16(1).U32(2);
  // The quote inside this name has to be listed as \x22, so that it cannot be taken for the
  // closing quote.
  stored.U32(2).U16(1).U32(0).Name("|1|\xCA\"|0|x").U16(0xFFFF);
  stored.U32(0).U16(0).Name("Chart").U16(1).U16(1).Window(1001, 0);
  stored.Record(64, 0, {3, 0}).Record(85, 0, {1}).Record(85, 1, {});
  std::vector<uint8_t> file = stored.Bank();
  std::vector<uint8_t> bank1 = file;
  // Offset 100 is the 4 check-word bytes plus body offset 96, the one data byte of item 85 field
  // 0, which goes from 01 to FE. The stored check word is not touched, so both banks show the same
  // word while the bytes of bank 0 give another.
  file[100] ^= 0xFF;  // bank 0 damaged
  file.insert(file.end(), bank1.begin(), bank1.end());

  std::string listing;
  EXPECT_EQ(DescribeSettingsFile(file.data(), file.size(), &listing), 1);
  uint32_t check = settings_file::CheckWord(bank1.data());
  // Eight hex digits and the terminating zero.
  char words[2][9];
  std::snprintf(words[0], sizeof words[0], "%08X", check);
  std::snprintf(words[1], sizeof words[1], "%08X", settings_file::CheckWord(file.data()));
  EXPECT_EQ(listing, std::string("32768 bytes\n") +
                         "bank 0: check word " + words[0] + ", damaged (its bytes give " + words[1] + ")\n" +
                         "bank 1: check word " + words[0] + ", differs from bank 0\n"
                         "loads bank 1: read to its end\n"
                         "Demo Mode flag set: at start the unit keeps only items 85 and 86 and no layout\n"
                         "current group 2\n"
                         "group 2 \"|1|\\xCA\\x22|0|x\" value 65535 current page 0\n"
                         "  page 0 \"Chart\" value 1 active window 0\n"
                         "    window 0: class {0, 1001} at 0,0 size 240x480 options 0 0 79 0\n"
                         "item 64 field 0: 03 00\n"
                         "item 85 field 0: 01\n"
                         "item 85 field 1: empty\n");
}

TEST(SettingsFileDumpTest, ALongNameIsListedWholeWithTheRestOfItsLine) {
  // A line built in a fixed buffer shorter than this name would lose the value and the current
  // page after it, and the search below would fail.
  const std::string name(600, 'n');
  Body stored;
  stored.U16(1).U32(2);
  stored.U32(2).U16(1).U32(0).Name(name.c_str()).U16(7);
  stored.U32(0).U16(0).Name("Chart").U16(1).U16(0);
  std::vector<uint8_t> file = stored.Bank();
  std::vector<uint8_t> bank1 = file;
  file.insert(file.end(), bank1.begin(), bank1.end());

  std::string listing;
  DescribeSettingsFile(file.data(), file.size(), &listing);
  EXPECT_NE(listing.find("group 2 \"" + name + "\" value 7 current page 0\n"), std::string::npos) << listing;
}

TEST(SettingsFileDumpTest, AShortFileHasNoValidBank) {
  std::vector<uint8_t> file(100, 0);
  std::string listing;
  EXPECT_EQ(DescribeSettingsFile(file.data(), file.size(), &listing), -1);
  EXPECT_EQ(listing,
            "100 bytes, not 32768\n"
            "bank 0: missing, the file is too short\n"
            "bank 1: missing, the file is too short\n"
            "no valid bank: the unit starts with an empty store\n");
}

}  // namespace

namespace {

// A file of two equal banks holding a layout and items 3, 64 and 85.
std::vector<uint8_t> TwoBankFile() {
  Body stored;
  stored.U16(1).U32(2);
  stored.U32(2).U16(1).U32(0).Name("Chart").U16(0xFFFF);
  stored.U32(0).U16(0).Name("Chart").U16(1).U16(1).Window(1001, 0);
  stored.Record(3, 0, {1, 1, 0, 4}).Record(64, 0, {3, 0}).Record(85, 0, {0});
  std::vector<uint8_t> file = stored.Bank();
  std::vector<uint8_t> bank = file;
  file.insert(file.end(), bank.begin(), bank.end());
  return file;
}

// The listing from the loaded bank on (the check words change with it).
std::string Listing(const std::vector<uint8_t>& file) {
  // With no valid bank find returns npos and substr throws std::out_of_range, so the file passed
  // in needs one bank that loads.
  std::string listing;
  DescribeSettingsFile(file.data(), file.size(), &listing);
  return listing.substr(listing.find("loads bank"));
}

TEST(SettingsFileWriteTest, OneFieldChangesAndEverythingElseStaysAsStored) {
  std::vector<uint8_t> file = TwoBankFile();
  const std::string before = Listing(file);
  // Starts non-empty to show that a successful write clears the message.
  std::string error = "x";
  ASSERT_TRUE(WriteSettingsFileField(&file, 85, 0, {1}, &error)) << error;
  EXPECT_EQ(error, "");
  ASSERT_EQ(file.size(), 32768u);
  for (uint32_t b = 0; b < 2; ++b) EXPECT_TRUE(settings_file::CheckMatches(file.data() + b * 16384)) << b;
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + 16384, file.begin() + 16384)) << "both banks alike";
  std::string expected = before;
  // 19 is the length of the old item line. The flag line is added as well because field 0 of item
  // 85 is now non-zero.
  expected.replace(expected.find("item 85 field 0: 00"), 19, "item 85 field 0: 01");
  expected.insert(expected.find("current group"),
                  "Demo Mode flag set: at start the unit keeps only items 85 and 86 and no layout\n");
  EXPECT_EQ(Listing(file), expected) << "no start-up reset: the layout and items 3 and 64 are kept";
  // Item 120 is not in the file yet, so this write has to add to the bank and not just replace
  // bytes.
  ASSERT_TRUE(WriteSettingsFileField(&file, 120, 4, {0xd2, 0x04}, &error));
  EXPECT_NE(Listing(file).find("item 120 field 4: D2 04"), std::string::npos) << Listing(file);
}

TEST(SettingsFileWriteTest, ABadItemFieldOrFileIsRefusedAndLeftAlone) {
  struct Case {
    uint32_t item;
    uint32_t field;
    std::vector<uint8_t> bytes;
    bool damaged;
    const char* error;
  };
  // 200 and 25 are the first numbers past their ranges. The last case has valid arguments and
  // fails because of the file alone.
  const Case cases[] = {
      {200, 0, {1}, false, "item 200 is outside 0..199"},
      {85, 25, {1}, false, "field 25 is outside 0..24"},
      {85, 0, {}, false, "a field holds 1 to 32767 bytes"},
      {85, 0, {1}, true, "no valid bank"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::vector<uint8_t> file = TwoBankFile();
    if (c.damaged) {
      // One flipped byte per bank breaks both check words, which leaves no bank to take the other
      // fields from.
      file[100] ^= 0xFF;
      file[16384 + 100] ^= 0xFF;
    }
    const std::vector<uint8_t> before = file;
    std::string error;
    EXPECT_FALSE(WriteSettingsFileField(&file, c.item, c.field, c.bytes, &error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(file, before);
  }
}

}  // namespace
