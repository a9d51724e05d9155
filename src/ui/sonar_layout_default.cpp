// The default layout: the three menus (pages of group 0), the Sonar mode
// (group 2) and the single-window groups of the factory test (6) and the
// software update (7).

#include "nmea/data_value.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "text/sonar_layout_texts.h"
#include "ui/group_manager_proxy.h"
#include "ui/sonar_layout.h"

namespace {

// One pane of a page.
struct SonarModeWindow {
  uint32_t class_id;  // page key {0, class_id}
  uint16_t x, y, width, height;
  uint32_t data_item;
};

// One page of the mode.
struct SonarMode {
  const SonarModeWindow* windows;
  uint32_t page;
  int16_t pane_count;
  const LocalizedText* title;
  uint16_t value;
};

// The mode written: its pages, group, title and value.
struct SonarLayoutFamily {
  const SonarMode* modes;
  uint32_t group;
  uint32_t mode_count;
  const LocalizedText* title;
  uint32_t value;
};

// A menu: a page of group 0 with one window {4, item} per item.
struct SonarMenu {
  uint32_t class_group;
  const uint32_t* items;
  uint32_t page;
  int16_t item_count;
};

// Rows are class_id, x, y, width, height and data_item, and the panes of a page tile 480 by 480.
// In kDigitalData the gauges fill 140 + 5 * 68 = 480 down, and gauges and chart fill 130 + 350 =
// 480 across.
constexpr SonarModeWindow kFullChart[] = {{1001, 0, 0, 480, 480, kNoDataItem}};
constexpr SonarModeWindow kSplitZoom[] = {{1003, 0, 0, 480, 480, kNoDataItem}};
constexpr SonarModeWindow kSplitFrequency[] = {{1004, 0, 0, 480, 480, kNoDataItem}};
// One temperature input: five gauges beside the narrow chart.
constexpr SonarModeWindow kDigitalDataOneInput[] = {
    {2001, 0, 0, 130, 160, 10},   {2000, 0, 160, 130, 80, 13}, {2000, 0, 240, 130, 80, 12},
    {2000, 0, 320, 130, 80, 14},  {2000, 0, 400, 130, 80, 9},  {1000, 130, 0, 350, 480, kNoDataItem}};
// Otherwise a sixth gauge for the second temperature.
constexpr SonarModeWindow kDigitalData[] = {
    {2001, 0, 0, 130, 140, 10},  {2000, 0, 140, 130, 68, 13}, {2000, 0, 208, 130, 68, 12},
    {2000, 0, 276, 130, 68, 14}, {2000, 0, 344, 130, 68, 15}, {2000, 0, 412, 130, 68, 9},
    {1000, 130, 0, 350, 480, kNoDataItem}};
constexpr SonarModeWindow kFlasher[] = {{1005, 0, 0, 480, 480, kNoDataItem}};
constexpr SonarModeWindow kCustomGauges[] = {{500, 0, 0, 240, 480, kNoDataItem},
                                             {1001, 240, 0, 240, 480, kNoDataItem}};

// Takes the count from the array's type, so a table can gain or lose a pane with no number to
// edit.
template <size_t N>
constexpr int16_t Count(const SonarModeWindow (&)[N]) {
  return static_cast<int16_t>(N);
}

constexpr uint32_t kSplitFrequencyPage = 2;
constexpr uint32_t kDigitalDataPage = 3;
constexpr uint32_t kFlasherPage = 5;
constexpr uint32_t kTypeZeroOnlyPage = 6;  // no page of the table

// `index` is the row, 0 to 5, and not the page number: row 4 is page 5 and row 5 is page 7. The
// result is a copy, but its pointers stay valid because they refer to constants outside this
// function.
SonarMode SonarModes(bool one_input, int index) {
  const SonarMode modes[] = {
      {kFullChart, 0, Count(kFullChart), &kFullSonarChartTitle, 10},
      {kSplitZoom, 1, Count(kSplitZoom), &kSplitZoomChartTitle, 20},
      {kSplitFrequency, kSplitFrequencyPage, Count(kSplitFrequency), &kSplitFrequencyChartTitle, 30},
      one_input ? SonarMode{kDigitalDataOneInput, kDigitalDataPage, Count(kDigitalDataOneInput), &kDigitalDataTitle, 40}
                : SonarMode{kDigitalData, kDigitalDataPage, Count(kDigitalData), &kDigitalDataTitle, 40},
      {kFlasher, kFlasherPage, Count(kFlasher), &kFlasherTitle, 50},
      {kCustomGauges, 7, Count(kCustomGauges), &kCustomGaugesTitle, 60},
  };
  return modes[index];
}

// Must match the number of rows in SonarModes; a larger value would read past its table.
constexpr uint32_t kSonarModeCount = 6;
constexpr uint32_t kSonarGroup = 2;
constexpr uint16_t kSonarGroupValue = 10;

constexpr uint32_t kMainMenu[] = {2, 3, 1017, 1016, 1001, 1002, 1003, 1018, 1000, 4, 6, 8, 1};
constexpr uint32_t kSonarMenu[] = {1018, 1001, 1002, 1003, 1000};
constexpr uint32_t kThirdMenu[] = {22, 23, 24};
// Each row is class_group, items, page and item_count. The counts are kept by hand and must follow
// the lists, since WriteMenus reads that many items through a bare pointer.
constexpr SonarMenu kMenus[] = {{4, kMainMenu, 1, 13}, {4, kSonarMenu, 6, 5}, {4, kThirdMenu, 14, 3}};
constexpr uint32_t kMenuGroup = 0;
constexpr uint16_t kMenusWhenFewerPages = 3;

constexpr uint32_t kFactoryTestGroup = 6;
constexpr uint32_t kSoftwareUpdateGroup = 7;

const uint32_t kEmptyOptions[4] = {0, 0, kNoDataItem, 0};

// Writes all the menus or none. With 2 pages stored, all three are deleted and rebuilt; with 3 or
// more, nothing is touched.
void WriteMenus() {
  uint16_t pages = 0;
  DataStorage::GetPageCount(&kMenuGroup, &pages);
  if (pages >= kMenusWhenFewerPages) return;
  const uint16_t origin[2] = {0, 0};
  for (const SonarMenu& menu : kMenus) {
    // Without this, items of a menu that is already stored would remain beside the new ones.
    DataStorage::DeletePage(&kMenuGroup, &menu.page);
    for (int16_t i = 0; i < menu.item_count; ++i) {
      const uint32_t key[2] = {menu.class_group, menu.items[i]};
      uint16_t index = 0;
      // `origin` serves as both position and size, so menu windows are stored as 0 by 0.
      DataStorage::AddWindow(&kMenuGroup, &menu.page, key, origin, origin, kEmptyOptions, &index);
    }
    DataStorage::MarkPageChanged(&kMenuGroup, &menu.page);
  }
}

// Writes one group with its pages, unless it already has pages and its stored title equals the
// title in `language`. A changed language therefore rewrites the group whenever the two titles
// differ, which also renews the page names.
void WriteMode(const SonarLayoutFamily& family, uint32_t language) {
  uint16_t pages = 0;
  String stored;
  uint16_t stored_value = 0;
  DataStorage::GetPageCount(&family.group, &pages);
  DataStorage::GetGroup(&family.group, &stored, &stored_value);
  const String title = family.title->Text(static_cast<int>(language));
  if (pages > 0 && stored == title) return;
  DataStorage::SetGroup(&family.group, &title, static_cast<uint16_t>(family.value));
  const bool two_frequencies = GetProductSonarFrequencies() >= 2;
  const bool type_zero = GetProductType() == 0;
  for (uint32_t m = 0; m < family.mode_count; ++m) {
    const SonarMode& mode = family.modes[m];
    // Deleted before the product checks below, so a page this unit does not offer is also removed
    // if it was stored earlier. With one frequency and a product type other than 0, pages 2 and 5
    // go and pages 0, 1, 3 and 7 are written.
    DataStorage::DeletePage(&family.group, &mode.page);
    // The page numbers tested below have this meaning in the Sonar group only.
    if (family.group == kSonarGroup) {
      if (mode.page == kSplitFrequencyPage && !two_frequencies) continue;
      if ((mode.page == kFlasherPage || mode.page == kTypeZeroOnlyPage) && !type_zero) continue;
    }
    for (int16_t i = 0; i < mode.pane_count; ++i) {
      const SonarModeWindow& pane = mode.windows[i];
      const uint32_t key[2] = {0, pane.class_id};
      const uint16_t position[2] = {pane.x, pane.y};
      const uint16_t size[2] = {pane.width, pane.height};
      const uint32_t options[4] = {0, 0, pane.data_item, 0};
      uint16_t index = 0;
      DataStorage::AddWindow(&family.group, &mode.page, key, position, size, options, &index);
    }
    const String name = mode.title->Text(static_cast<int>(language));
    DataStorage::SetPage(&family.group, &mode.page, &name, mode.value);
    DataStorage::MarkPageChanged(&family.group, &mode.page);
  }
}

// A group of one full-screen window on page 0, neither named nor listed.
void WriteSingleWindowGroup(uint32_t group, uint32_t class_id) {
  // Unlike the menus and the mode, these groups are replaced on each Write, whatever is stored.
  DataStorage::DeleteGroup(&group);
  const uint32_t page = 0;
  const uint32_t key[2] = {0, class_id};
  const uint16_t position[2] = {0, 0};
  const uint16_t size[2] = {480, 480};
  uint16_t index = 0;
  DataStorage::AddWindow(&group, &page, key, position, size, kEmptyOptions, &index);
}

}  // namespace

// Clears one settings field, then writes the menus, the mode and the single-window groups, and
// last makes sure of a usable current group. Called with clear 0, it keeps menus and a Sonar group
// that are already complete.
void SonarLayout::Write(uint8_t clear) {
  SonarLayoutSettings record;
  LoadSettings(&record);
  record.a = false;
  SaveSettings(&record);
  // Has to come before the writers, because WriteMenus and WriteMode skip their work when they
  // find enough stored.
  if (clear) DataStorage::ClearGroups();
  uint32_t language = 0;
  GroupManagerProxy::GetLayoutSet(&language);
  WriteMenus();
  // Exactly 1 input selects the five-gauge page; any other count, 0 included, gets six gauges.
  const bool one_input = GetProductTempInputs() == 1;
  SonarMode modes[kSonarModeCount];
  for (uint32_t i = 0; i < kSonarModeCount; ++i) modes[i] = SonarModes(one_input, static_cast<int>(i));
  // `family` only points at `modes`, so the array must live until WriteMode returns.
  const SonarLayoutFamily family{modes, kSonarGroup, kSonarModeCount, &kSonarModeTitle, kSonarGroupValue};
  WriteMode(family, language);
  WriteSingleWindowGroup(kFactoryTestGroup, 1);
  WriteSingleWindowGroup(kSoftwareUpdateGroup, 2);
  uint32_t current = 0;
  // A readable current group is kept, except the software update: 6 stays 6, but 7 becomes 2, so
  // the unit does not return to the update screen.
  if (DataStorage::GetCurrentGroup(&current) != 0 || current == kSoftwareUpdateGroup) {
    DataStorage::SetCurrentGroup(&kSonarGroup);
  }
}
