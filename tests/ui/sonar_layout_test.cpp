// The default layout as the store holds it after a write, read back page by
// page, for the models of the product table; the settings record (item 26)
// and the start-up notices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings_stream.h"
#include "foundation/stream_records.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "ui/group_manager_proxy.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"

namespace {

constexpr uint32_t kSonarGroup = 2;
constexpr uint32_t kMenuGroup = 0;
constexpr uint32_t kRecordItem = 26;
constexpr uint32_t kLanguageItem = 64;

std::string Text(const String& s) {
  std::string out;
  // Narrows each character code to one byte, so an accented letter comes out as a single char such
  // as E9, the form the French names below are compared in.
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

// "page 3 'Digital Data' 40: 0/2001 0,0 130x140 {0 0 10 0}, ..." per page.
std::vector<std::string> Pages(uint32_t group) {
  std::vector<std::string> out;
  // Starts at 0, so a group that the store does not have gives an empty list. The tests use that
  // to show that nothing was written.
  uint16_t pages = 0;
  DataStorage::GetPageCount(&group, &pages);
  for (uint16_t p = 0; p < pages; ++p) {
    uint32_t page = 0;
    // Page ids have gaps, so the index has to be turned into an id first: in the default layout
    // index 2 is page 3.
    DataStorage::GetPageAt(&group, p, &page);
    String name;
    uint16_t value = 0;
    DataStorage::GetPage(&group, &page, &name, &value);
    std::string line = "page " + std::to_string(page) + " '" + Text(name) + "' " + std::to_string(value) + ":";
    uint16_t windows = 0;
    DataStorage::GetWindowCount(&group, &page, &windows);
    for (int16_t w = 0; w < windows; ++w) {
      uint32_t key[2];
      uint16_t position[2];
      uint16_t size[2];
      uint32_t options[4];
      // Windows are read in stored order, so a page with the right panes in the wrong order fails
      // the comparison too.
      DataStorage::GetWindow(&group, &page, w, key, position, size, options);
      line += " " + std::to_string(key[0]) + "/" + std::to_string(key[1]) + " " + std::to_string(position[0]) + "," +
              std::to_string(position[1]) + " " + std::to_string(size[0]) + "x" + std::to_string(size[1]) + " {" +
              std::to_string(options[0]) + " " + std::to_string(options[1]) + " " + std::to_string(options[2]) + " " +
              std::to_string(options[3]) + "}";
    }
    out.push_back(line);
  }
  return out;
}

// The value is an optional output; a caller that wants just the name leaves the pointer null.
std::string GroupName(uint32_t group, uint16_t* value = nullptr) {
  String name;
  uint16_t v = 0;
  DataStorage::GetGroup(&group, &name, &v);
  if (value) *value = v;
  return Text(name);
}

class SonarLayoutTest : public ::testing::Test {
 protected:
  // Starts each test with no groups, no settings record and no stored language, so the first write
  // sees a new store.
  void SetUp() override {
    DataStorage::ClearGroups();
    DataStorage::DeleteItem(&kRecordItem);
    DataStorage::DeleteItem(&kLanguageItem);
    product_identity_testing::UseBaseName("sonar_emulator");
  }
  // The product name is shared by the whole process, so a test that changed the model must not
  // pass it on.
  void TearDown() override { product_identity_testing::UseBaseName("sonar_emulator"); }
  ui_test::GroupManagerMails mails_;
};

// Reads as page id, name and value, then for each window its class key, position, size and four
// options. This page is one chart over the full 480x480.
const std::string kFull = "page 0 'Full Sonar Chart' 10: 0/1001 0,0 480x480 {0 0 79 0}";
const std::string kZoom = "page 1 'Split Zoom Sonar Chart' 20: 0/1003 0,0 480x480 {0 0 79 0}";
const std::string kFrequency = "page 2 'Split Frequency Sonar Chart' 30: 0/1004 0,0 480x480 {0 0 79 0}";
// Six gauges fill a column 130 wide: 140 + 5 * 68 = 480. The chart beside it starts at 130 and is
// 350 wide, which makes up the 480 of the screen.
const std::string kDigitalSix =
    "page 3 'Digital Data' 40: 0/2001 0,0 130x140 {0 0 10 0} 0/2000 0,140 130x68 {0 0 13 0}"
    " 0/2000 0,208 130x68 {0 0 12 0} 0/2000 0,276 130x68 {0 0 14 0} 0/2000 0,344 130x68 {0 0 15 0}"
    " 0/2000 0,412 130x68 {0 0 9 0} 0/1000 130,0 350x480 {0 0 79 0}";
// With five gauges the heights change so that the column still fills the screen: 160 + 4 * 80 =
// 480. The gauge with option 15 is the one left out.
const std::string kDigitalFive =
    "page 3 'Digital Data' 40: 0/2001 0,0 130x160 {0 0 10 0} 0/2000 0,160 130x80 {0 0 13 0}"
    " 0/2000 0,240 130x80 {0 0 12 0} 0/2000 0,320 130x80 {0 0 14 0} 0/2000 0,400 130x80 {0 0 9 0}"
    " 0/1000 130,0 350x480 {0 0 79 0}";
const std::string kFlasher = "page 5 'Flasher' 50: 0/1005 0,0 480x480 {0 0 79 0}";
// Two panes side by side, each 240 wide.
const std::string kCustom =
    "page 7 'Sonar With Custom Gauges' 60: 0/500 0,0 240x480 {0 0 79 0} 0/1001 240,0 240x480 {0 0 79 0}";

TEST_F(SonarLayoutTest, TheSonarModeByModel) {
  struct Case {
    const char* model;
    std::vector<std::string> pages;
  };
  // The models differ in three ways: SF400 has the five-gauge page, SF420 adds the split-frequency
  // page, and SF500 has no flasher page.
  const Case cases[] = {
      {"sonar_emulator", {kFull, kZoom, kDigitalSix, kFlasher, kCustom}},
      {"SF400", {kFull, kZoom, kDigitalFive, kFlasher, kCustom}},
      {"SF420", {kFull, kZoom, kFrequency, kDigitalSix, kFlasher, kCustom}},
      {"SF500", {kFull, kZoom, kDigitalSix, kCustom}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    product_identity_testing::UseBaseName(c.model);
    // The clear is needed because the group left by the previous model is also called "Sonar"; a
    // plain write would keep it, and every model after the first would show the old pages.
    SonarLayoutRewrite(1);
    EXPECT_EQ(Pages(kSonarGroup), c.pages);
    uint16_t value = 0;
    EXPECT_EQ(GroupName(kSonarGroup, &value), "Sonar");
    EXPECT_EQ(value, 10);
  }
}

TEST_F(SonarLayoutTest, GroupTwoIsRewrittenOnlyWhenMissingOrRenamed) {
  // A split-frequency page on a one-frequency unit.
  SonarLayoutWrite(0);
  const uint32_t page = 2;
  const uint32_t key[2] = {0, 1004};
  const uint16_t origin[2] = {0, 0}, screen[2] = {480, 480};
  const uint32_t options[4] = {0, 0, 79, 0};
  uint16_t index = 0;
  // Adding a window to a page that does not exist creates the page, so the group now has 5 + 1 = 6
  // pages and differs from the default.
  DataStorage::AddWindow(&kSonarGroup, &page, key, origin, screen, options, &index);
  // Same name, no clear: kept.
  SonarLayoutWrite(0);
  EXPECT_EQ(Pages(kSonarGroup).size(), 6u);
  // Another name: rewritten, the page is gone.
  const String other("Old name");
  // The name alone decides whether a plain write keeps the group, so renaming it is enough to get
  // the default pages back.
  DataStorage::SetGroup(&kSonarGroup, &other, 10);
  SonarLayoutWrite(0);
  EXPECT_EQ(Pages(kSonarGroup), (std::vector<std::string>{kFull, kZoom, kDigitalSix, kFlasher, kCustom}));
  // With clear, likewise.
  DataStorage::AddWindow(&kSonarGroup, &page, key, origin, screen, options, &index);
  // The name matches this time, so it is the clear that removes the extra page.
  SonarLayoutRewrite(1);
  EXPECT_EQ(Pages(kSonarGroup).size(), 5u);
}

TEST_F(SonarLayoutTest, MenusAreWrittenWhileGroupZeroHasFewerThanThreePages) {
  SonarLayoutWrite(0);
  // The thirteen entries of the main menu. Menu pages are stored with an empty name and the value
  // 65535, and their entries with no position or size.
  const std::string main_menu =
      "page 1 '' 65535: 4/2 0,0 0x0 {0 0 79 0} 4/3 0,0 0x0 {0 0 79 0} 4/1017 0,0 0x0 {0 0 79 0}"
      " 4/1016 0,0 0x0 {0 0 79 0} 4/1001 0,0 0x0 {0 0 79 0} 4/1002 0,0 0x0 {0 0 79 0}"
      " 4/1003 0,0 0x0 {0 0 79 0} 4/1018 0,0 0x0 {0 0 79 0} 4/1000 0,0 0x0 {0 0 79 0}"
      " 4/4 0,0 0x0 {0 0 79 0} 4/6 0,0 0x0 {0 0 79 0} 4/8 0,0 0x0 {0 0 79 0} 4/1 0,0 0x0 {0 0 79 0}";
  const std::string sonar_menu =
      "page 6 '' 65535: 4/1018 0,0 0x0 {0 0 79 0} 4/1001 0,0 0x0 {0 0 79 0} 4/1002 0,0 0x0 {0 0 79 0}"
      " 4/1003 0,0 0x0 {0 0 79 0} 4/1000 0,0 0x0 {0 0 79 0}";
  const std::string third_menu = "page 14 '' 65535: 4/22 0,0 0x0 {0 0 79 0} 4/23 0,0 0x0 {0 0 79 0} 4/24 0,0 0x0 {0 0 79 0}";
  // Exactly three pages, which is the number at which a later write without clear leaves the group
  // alone.
  EXPECT_EQ(Pages(kMenuGroup), (std::vector<std::string>{main_menu, sonar_menu, third_menu}));

  // A user's change to page 1 survives a write without clear ...
  const uint32_t page = 1;
  // Removes the first entry but not the page, so the group still counts three pages and the next
  // write must not restore it.
  DataStorage::DeleteWindow(&kMenuGroup, &page, 0);
  const std::vector<std::string> changed = Pages(kMenuGroup);
  // Makes sure the deletion took effect; otherwise the unchanged list after the next write would
  // prove nothing.
  ASSERT_NE(changed[0], main_menu);
  SonarLayoutWrite(0);
  EXPECT_EQ(Pages(kMenuGroup), changed);
  // ... but not one with clear.
  SonarLayoutRewrite(1);
  EXPECT_EQ(Pages(kMenuGroup)[0], main_menu);
}

TEST_F(SonarLayoutTest, TestGroupsAndTheCurrentGroup) {
  const uint32_t seven = 7;
  // Set before the write, when the store has no groups yet, so the write has to replace a current
  // group that was already stored.
  DataStorage::SetCurrentGroup(&seven);
  SonarLayoutWrite(0);
  // Groups 6 and 7 get one full-screen page each, of class 0/1 and 0/2, with an empty name and the
  // value 65535.
  for (auto [group, class_id] : {std::pair<uint32_t, int>{6, 1}, {7, 2}}) {
    EXPECT_EQ(Pages(group), (std::vector<std::string>{"page 0 '' 65535: 0/" + std::to_string(class_id) +
                                                      " 0,0 480x480 {0 0 79 0}"}));
    uint16_t value = 0;
    EXPECT_EQ(GroupName(group, &value), "");
    EXPECT_EQ(value, 65535);
  }
  uint32_t current = 0;
  ASSERT_EQ(DataStorage::GetCurrentGroup(&current), 0);
  EXPECT_EQ(current, 2u) << "7 becomes 2";

  // No current group becomes 2; another stays.
  DataStorage::ClearGroups();
  SonarLayoutWrite(0);
  ASSERT_EQ(DataStorage::GetCurrentGroup(&current), 0);
  EXPECT_EQ(current, 2u);
  const uint32_t six = 6;
  // Unlike 7, the other test group is kept as the current one by a write.
  DataStorage::SetCurrentGroup(&six);
  SonarLayoutWrite(0);
  DataStorage::GetCurrentGroup(&current);
  EXPECT_EQ(current, 6u);
}

TEST_F(SonarLayoutTest, TheRecordIsWrittenBackWhenMissingAndByteAClearedByEveryWrite) {
  // Filled with values other than the defaults, so the zeros found below must have come from
  // LoadSettings.
  SonarLayoutSettings record{true, true, true, true, 7};
  SonarLayout::LoadSettings(&record);
  SettingsStream stream;
  // The item was deleted in SetUp, so the fact that it can be read now shows that loading a
  // missing record also stores it.
  ASSERT_EQ(DataStorage::ReadField(&kRecordItem, 0, &stream), 0);
  EXPECT_EQ(stream.ByteCount(), 8);
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(stream.Bytes()[i], 0) << i;
  EXPECT_FALSE(record.a || record.b || record.c || record.d || record.e);

  const SonarLayoutSettings customised{true, true, true, false, 3};
  // Saved through the active layout, so the write below has to change both the stored record and
  // the copy held by the object.
  SonarLayout::Active().SaveSettings(&customised);
  SonarLayoutWrite(0);
  SonarLayoutSettings back;
  SonarLayout::LoadSettings(&back);
  // Of the fields checked, the write changes just this one; the others come back as saved.
  EXPECT_FALSE(back.a);
  EXPECT_TRUE(back.b);
  EXPECT_TRUE(back.c);
  EXPECT_EQ(back.e, 3u);
  EXPECT_FALSE(SonarLayout::Active().Settings().a);
}

TEST_F(SonarLayoutTest, TheLayoutIsWrittenOnceAllThreeNoticesCame) {
  SonarLayout& layout = SonarLayout::Active();
  layout.Notify(SonarLayout::kNoticeImages, 0, 0);
  layout.Notify(SonarLayout::kNoticeStore, 0, 0);
  // Two of the three notices are not enough: no pages are written and no mail is sent.
  EXPECT_EQ(Pages(kSonarGroup).size(), 0u);
  EXPECT_TRUE(mails_.Take().empty());
  // The last missing notice triggers the write of the five default pages, followed by a single
  // reload request, "0".
  layout.Notify(SonarLayout::kNoticeLayout, 0, 0);
  EXPECT_EQ(Pages(kSonarGroup).size(), 5u);
  EXPECT_EQ(mails_.Take(), (std::vector<std::string>{"0"}));
  // The layout flag is spent: a repeated store notice writes nothing.
  DataStorage::ClearGroups();
  layout.Notify(SonarLayout::kNoticeStore, 0, 0);
  EXPECT_EQ(Pages(kSonarGroup).size(), 0u);
  // The other object ignores every notice.
  for (uint32_t notice : {10u, 6u, 11u}) SonarLayout::Inactive().Notify(notice, 0, 0);
  EXPECT_EQ(Pages(kSonarGroup).size(), 0u);
  EXPECT_TRUE(mails_.Take().empty());
}

TEST_F(SonarLayoutTest, NamesFollowTheStoredLanguage) {
  // The language is stored before the write, because the names are chosen while the layout is
  // being written.
  GroupManagerProxy::StoreLayoutSet(1);
  SonarLayoutRewrite(1);
  EXPECT_EQ(GroupName(kSonarGroup), "Sondeur");
  const std::vector<std::string> pages = Pages(kSonarGroup);
  ASSERT_EQ(pages.size(), 5u);
  // Compares the part before the colon, so just the id, name and value are checked and the windows
  // are left to the other tests.
  EXPECT_EQ(pages[0].substr(0, pages[0].find(':')), "page 0 'Sondeur Plein Ecran' 10");
  // The literal is split after E9 because a hex escape takes in all hex digits that follow, and
  // the "e" of "es" would be read as one. The second E9 is followed by "r", so it needs no split.
  EXPECT_EQ(pages[2].substr(0, pages[2].find(':')), "page 3 'Donn\xE9" "es Num\xE9riques' 40");
  EXPECT_EQ(pages[3].substr(0, pages[3].find(':')), "page 5 'Instantan\xE9' 50");
  // Back to English: the renamed group is rewritten.
  GroupManagerProxy::StoreLayoutSet(0);
  // No clear is needed: the stored name "Sondeur" differs from "Sonar", which by itself makes the
  // group count as renamed.
  SonarLayoutWrite(0);
  EXPECT_EQ(GroupName(kSonarGroup), "Sonar");
  EXPECT_EQ(Pages(kSonarGroup)[0], kFull);
}

}  // namespace
