// "Data Viewer" on the window tests' screen. The sources are set up through
// the source lists' own calls (the bus list, the unit's water and
// temperature lists, the fuel computation); the overlay path runs with a
// recording opener, the layout path on the stored layout, read back.

#include "pages/data/data_viewer_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "build_settings.h"
#include "graphics/sheet_fixture.h"
#include "kernel/mutex.h"
#include "nmea/device_events_fixture.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "ui/window_fixture.h"
#include "widgets/category_picker.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;
using P = DataViewerPage;
using Strings = std::vector<std::string>;

// The unit's own lists file their values under this key; it reads "@0" in the expected texts.
constexpr DeviceKey kLocal{0, 0};
// Each key is a device id followed by the bus address. KeyText() prints only the address, so the
// tank reads "@40" and the engine "@30".
constexpr DeviceKey kGps{0x9301, 20};
constexpr DeviceKey kTank{0xF1, 40};
constexpr DeviceKey kSilent{0xE7, 41};
constexpr DeviceKey kEngine{0xE1, 30};
constexpr DeviceKey kPositionOnly{0xE8, 42};
constexpr uint32_t kSonarGroup = 2;
constexpr uint32_t kFullChartPage = 0;

// Keeps one byte of each character code, enough for the English texts compared here.
std::string Plain(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

std::string KeyText(const DataSourceKey& key) {
  return std::to_string(key.data_id) + "/" + std::to_string(key.instance) + "@" + std::to_string(key.device.address);
}

// `last` is filled by the add operation, so after an unmarking it still holds the box added
// before.
struct Recorder {
  Strings calls;
  OverlayBox last;
};
Recorder recorder;

// The move and replace slots are null: these tests lead the page only to add and remove, and
// nothing would record the other two.
const OverlayEditOperations kRecordingOperations{
    [](Window&, const OverlayBox& box) {
      recorder.calls.push_back("add " + KeyText(box.key));
      recorder.last = box;
    },
    [](Window&, const DataSourceKey& key) { recorder.calls.push_back("remove " + KeyText(key)); }, nullptr, nullptr};

struct Item {
  uint32_t id;
  uint8_t instance;
  double value;
};

class DataViewerPageTest : public ::testing::Test {
 protected:
  // The device manager and the stored layout outlive a test: the fuel
  // computation and the groups start afresh.
  void SetUp() override {
    product_identity_testing::UseBaseName("SF420");
    DataStorage::ClearGroups();
    EventGenerator& generator = EventGenerator::Instance();
    MutexGuard guard(generator.TheMutex());
    Bus() = DataSources();
    // The fuel computation keeps working on the bus list through this pointer. Assigning a new
    // DataSources to Bus() replaces the contents but not the object, so the address stays good.
    generator.Devices().Fuel() = FuelManager(&Bus());
    Bus().SetLoaded(1);
    Local(generator.Live().DepthSources(), {10, 11});
    Local(generator.Live().TemperatureSources(), {14});
  }
  void TearDown() override {
    recorder = Recorder{};
    product_identity_testing::UseBaseName("sonar_emulator");
  }
  static DataSources& Bus() { return EventGenerator::Instance().Devices().BusList(); }
  // Takes no guard of its own: callers hold the generator's mutex, as SetUp() does. An empty
  // `items` leaves the local device without values, which makes its category disappear from the
  // tree.
  static void Local(DataSources& list, std::initializer_list<uint32_t> items) {
    list = DataSources();
    list.SetLoaded(1);
    list.AddDevice(DeviceRecord(kLocal));
    for (uint32_t item : items) {
      list.AddDeviceValue(kLocal, DataValue(item));
      list.StoreDeviceValue(kLocal, DataValue(item, 1, 12.5));
    }
  }
  // Takes the mutex itself, so tests close their own guarded block before calling it. The record
  // goes in first, because the state and the values are then attached to it by key.
  static void Device(const DeviceKey& key, const char* name, uint16_t product_code, int32_t state,
                     std::initializer_list<Item> items) {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    DeviceRecord record(key);
    record.product_code = product_code;
    record.name = String(name);
    Bus().AddDevice(record);
    Bus().SetConfigState(key, state);
    for (const Item& item : items) Bus().AddDeviceValue(key, DataValue(item.id, item.instance, 1, item.value));
  }
  // The own GPS receiver, a fuel tank sender, a device without product
  // information and one whose only values are never offered.
  static void Scene() {
    Device(kGps, "GPS 1", OwnProductCode(OwnProductRole::kGpsReceiver), 0, {{1, 0, 6.5}, {3, 0, 0.5}, {6, 0, 1.0}});
    Device(kTank, "Fluid Level", 0, 4, {{31, 0, 60.0}, {32, 0, 50.0}});
    // Item 17 is offered for the engine in other tests, so this device is missing from the tree
    // because of its state 7 and not because of its item.
    Device(kSilent, "Silent", 0, 7, {{17, 0, 1500.0}});
    // The reverse case: state 4, the same as the listed tank, but with items 2 and 4 only, neither
    // of which is offered.
    Device(kPositionOnly, "Plotter", 0, 4, {{2, 0, 0.5}, {4, 0, 0.5}});
  }
  // The layout shows `page` of the sonar group with windows of these page
  // ids, the window `active` active.
  static void Layout(uint32_t page, std::initializer_list<DataSourceKey> gauges, uint16_t active) {
    uint32_t group = kSonarGroup;
    const String name("page");
    DataStorage::SetPage(&group, &page, &name, 0);
    DataStorage::SetCurrentGroup(&group);
    DataStorage::SetGroupCurrentPage(&group, &page);
    uint16_t x = 0;
    for (const DataSourceKey& key : gauges) {
      // Item 9 is stored under pane id 2003 and other items under 2000, the same pairing the
      // rewritten windows are expected to have.
      const uint32_t pane[2] = {0, key.data_id == 9 ? 2003u : 2000u};
      const uint16_t at[2] = {x, 0}, size[2] = {120, 240};
      // StoredWindows() reads the options back in this same order: device id, address, item,
      // instance.
      const uint32_t options[4] = {key.device.device_id, key.device.address, key.data_id, key.instance};
      uint16_t index = 0;
      DataStorage::AddWindow(&group, &page, pane, at, size, options, &index);
      x = static_cast<uint16_t>(x + 120);
    }
    DataStorage::SetActiveWindow(&group, &page, active);
  }
  // The stored windows as "{group, id} x key".
  static Strings StoredWindows(uint32_t page) {
    uint32_t group = kSonarGroup;
    uint16_t count = 0;
    DataStorage::GetWindowCount(&group, &page, &count);
    Strings out;
    for (int16_t i = 0; i < count; ++i) {
      uint32_t key[2];
      uint16_t at[2], size[2];
      uint32_t options[4];
      DataStorage::GetWindow(&group, &page, i, key, at, size, options);
      out.push_back(
          "{" + std::to_string(key[0]) + ", " + std::to_string(key[1]) + "} " + std::to_string(at[0]) + " " +
          KeyText({{options[0], static_cast<uint8_t>(options[1])}, options[2], static_cast<uint8_t>(options[3])}));
    }
    return out;
  }
  // The layout path has no opener and no operations: the page comes from the factory and works on
  // the stored layout.
  void OpenLayout(uint32_t language = 0) {
    const PageArguments arguments{
        P::kPageKey, 0, 0, &kNoMailbox, &bench_.mutex, bench_.port, &SonarLayout::Active(), language, nullptr};
    page_ = MakeDataViewerPage(arguments);
    Start();
  }
  // Each key becomes a digital box of size class 2. The edited box is an empty one, as the viewer
  // is opened to choose an item and not to change a given box.
  void OpenOverlay(const std::vector<DataSourceKey>& boxes, uint32_t language = 0) {
    opener_ = bench_.Make({1, 22}, 40, 58, 400, 364);
    opener_->language = language;
    OverlayBoxArray list;
    for (const DataSourceKey& key : boxes) list.Append(OverlayBox(key, 2, 0, 0, 1, 0, 0));
    const OverlayEditState state(OverlayEditor(RefPtr<Window>(opener_.get()), kRecordingOperations), list,
                                 OverlayBox());
    page_ = MakeRef<DataViewerPage>(RefPtr<Window>(opener_.get()), state);
    Start();
  }
  // The unchecked cast relies on both ways of opening making a DataViewerPage. Mail from opening
  // is dropped, so tests see only what follows.
  void Start() {
    viewer_ = static_cast<DataViewerPage*>(page_.get());
    page_->HandleEvent(kEventOpen, 0, 0);
    bench_.mails.Take();
  }
  CategoryPicker& Picker() { return *viewer_->Picker(); }
  // Every entry, indented by its depth, "*" when marked, "+" when open.
  Strings Tree() {
    Strings lines;
    for (const CategoryNode* node = Picker().top_level.First(); node; node = node->Next(false)) {
      lines.push_back(std::string(2 * (node->Depth() - 1), ' ') + Plain(node->text) + (node->checked ? " *" : "") +
                      (node->IsCategory() && node->expanded ? " +" : ""));
    }
    return lines;
  }
  // Selects the entry of that text and presses ENT on it.
  void Enter(const char* text) {
    CategoryNode* found = nullptr;
    for (CategoryNode* node = Picker().top_level.First(); node && !found; node = node->Next(false)) {
      if (Plain(node->text) == text) found = node;
    }
    ASSERT_NE(found, nullptr) << text;
    // The picker selects by index, not by text. The page must hear of the new selection before ENT
    // arrives, hence the order of the next two calls.
    Picker().RevealItem(static_cast<int16_t>(found->index), 0);
    viewer_->OnControlAction(P::kPicker);
    viewer_->OnEditEnter(P::kPicker);
  }
  // An engine reporting its RPM for `count` instances.
  static void EngineRpms(uint8_t count) {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    DeviceRecord record(kEngine);
    record.name = String("Engine");
    Bus().AddDevice(record);
    Bus().SetConfigState(kEngine, 4);
    for (uint8_t i = 0; i < count; ++i) Bus().AddDeviceValue(kEngine, DataValue(17, i, 1, 1000.0 + i));
  }
  // Selects the last entry and presses ENT on it.
  void EnterLast() {
    CategoryNode* last = nullptr;
    for (CategoryNode* node = Picker().top_level.First(); node; node = node->Next(false)) last = node;
    ASSERT_NE(last, nullptr);
    Picker().RevealItem(static_cast<int16_t>(last->index), 0);
    viewer_->OnControlAction(P::kPicker);
    viewer_->OnEditEnter(P::kPicker);
  }
  // Unlike Layout(), this adds no windows and makes none active.
  static void ShowPage(uint32_t group, uint32_t page) {
    const String name("page");
    DataStorage::SetPage(&group, &page, &name, 0);
    DataStorage::SetCurrentGroup(&group);
    DataStorage::SetGroupCurrentPage(&group, &page);
  }

  n2k_test::DeviceEvents events_;
  ui_test::WindowBench bench_;
  RefPtr<ui_test::TestWindow> opener_;
  RefPtr<Window> page_;
  // A second, not owning view of the object held by page_; it is valid only as long as page_ keeps
  // that object.
  DataViewerPage* viewer_ = nullptr;
};

TEST_F(DataViewerPageTest, SourcesGoUnderTheirCategoriesAndEmptyOnesAreLeftOut) {
  Scene();
  Layout(kFullChartPage, {{kLocal, 10, 0}}, 0);
  // The one box is the tank's item 31, which is why "Fuel Level" alone carries the mark in the
  // expected tree.
  OpenOverlay({{kTank, 31, 0}});
  EXPECT_EQ(Tree(), (Strings{"GPS Data", "  GPS 1", "    Ground Speed", "    Position", "    Track", "Sonar Data",
                             "  Temperature", "    Water Temp", "  Depth: 200kHz", "  Depth: 50kHz", "Sensor Data",
                             "  Voltage", "NMEA 2000", "  Fluid Level", "    Fuel Level *", "    Fuel Capacity"}))
      << "no device without product information, none without offered values, no empty category";
  EXPECT_EQ(viewer_->Limit(), 10);
  EXPECT_EQ(Picker().entry_font, 13);
  EXPECT_EQ(Plain(page_->title), "Data Viewer");
}

// The layout path starts with the active window's item marked and its category open, and it offers
// no bus devices. The overlay path starts with everything closed and, having no boxes, with
// nothing marked.
TEST_F(DataViewerPageTest, OfferedItemsDependOnThePathAndTheModel) {
  struct Case {
    const char* model;
    bool overlay;
    Strings tree;
  } const cases[] = {
      {"SF420",
       true,
       {"GPS Data", "  GPS 1", "    Position", "Sonar Data", "  Depth: 200kHz", "  Depth: 50kHz", "Sensor Data",
        "  Voltage", "NMEA 2000", "  Trim", "    Trim Tabs"}},
      {"SF420", false, {"Sonar Data +", "  Depth: 200kHz *", "  Depth: 50kHz", "Sensor Data", "  Voltage"}},
      {"SF400", true, {"Sonar Data", "  Depth", "Sensor Data", "  Voltage"}},
  };
  for (const Case& c : cases) {
    product_identity_testing::UseBaseName(c.model);
    {
      // The block ends the guard before Device() takes the same mutex.
      MutexGuard guard(EventGenerator::Instance().TheMutex());
      Bus() = DataSources();
      Bus().SetLoaded(1);
      // Without a value in the temperature list, "Temperature" is missing from every expected
      // tree.
      Local(EventGenerator::Instance().Live().TemperatureSources(), {});
    }
    // Bus devices are added only for a model whose N2K level is not zero.
    if (GetProductN2kLevel() != 0) {
      Device(kGps, "GPS 1", OwnProductCode(OwnProductRole::kGpsReceiver), 0, {{3, 0, 0.5}});
      Device(kEngine, "Trim", 0, 4, {{75, 0, 10.0}});
    }
    Layout(kFullChartPage, {{kLocal, 10, 0}}, 0);
    if (c.overlay) {
      OpenOverlay({});
    } else {
      OpenLayout();
    }
    EXPECT_EQ(Tree(), c.tree) << c.model << (c.overlay ? " overlay" : " layout");
  }
}

TEST_F(DataViewerPageTest, FuelComputationValuesShowOnlyWhileValid) {
  Layout(kFullChartPage, {{kLocal, 10, 0}}, 0);
  OpenOverlay({});
  Strings tree = Tree();
  EXPECT_EQ(std::find(tree.begin(), tree.end(), "Fuel Management"), tree.end());
  // Two engines reporting their fuel rates: the vessel's rate is computed.
  constexpr DeviceKey kSecondEngine{0xE2, 31};
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    // Set before the two engines are made fuel sources; without two reporting engines there is no
    // vessel rate to offer.
    Bus().SetConfigurationCode(2);
  }
  Device(kEngine, "Engine", 0, 4, {{24, 0, 3.0}});
  Device(kSecondEngine, "Engine", 0, 4, {{24, 1, 4.5}});
  EventGenerator::Instance().Devices().Fuel().SetEngineSource(kEngine, 0);
  EventGenerator::Instance().Devices().Fuel().SetEngineSource(kSecondEngine, 1);
  // The open page picks up changed sources at a notice, so the tree is read again only after it.
  viewer_->OnDeviceDatabaseNotice(2);
  tree = Tree();
  const auto fuel = std::find(tree.begin(), tree.end(), "Fuel Management");
  ASSERT_NE(fuel, tree.end());
  // Compares from the category to the end of the tree, so it must hold just this one value and be
  // the last category.
  EXPECT_EQ(Strings(fuel, tree.end()), (Strings{"Fuel Management", "  Vessel Fuel Rate"}));
}

TEST_F(DataViewerPageTest, ADeviceThatLeavesIsGoneAtTheNextNoticeAndTheOthersKeepTheirExpansion) {
  Scene();
  Device(kEngine, "Engine", 0, 4, {{17, 0, 1500.0}});
  Layout(kFullChartPage, {{kLocal, 10, 0}}, 0);
  OpenOverlay({});
  // Both levels are opened first, so that the rebuild has an expansion to lose.
  Enter("NMEA 2000");
  Enter("Engine");
  EXPECT_EQ(Tree().back(), "    Engine RPM");
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    // Removed under the mutex, in a block of its own; the page is told only after the guard has
    // gone.
    Bus().RemoveDevice(kTank);
  }
  viewer_->OnDeviceDatabaseNotice(2);
  Strings tree = Tree();
  // The tank is gone from the bus list, while the category and the engine still carry their "+"
  // after the rebuild.
  EXPECT_EQ(Strings(tree.end() - 3, tree.end()), (Strings{"NMEA 2000 +", "  Engine +", "    Engine RPM"}));
  for (const std::string& line : tree) EXPECT_EQ(line.find("Fluid"), std::string::npos) << line;
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    Bus().RemoveDevice(kEngine);
  }
  viewer_->OnDeviceDatabaseNotice(2);
  tree = Tree();
  EXPECT_EQ(std::find(tree.begin(), tree.end(), "NMEA 2000 +"), tree.end()) << "gone with its last device";
  // With no bus device left, the last entry belongs to "Sensor Data".
  EXPECT_EQ(tree.back(), "  Voltage");
}

TEST_F(DataViewerPageTest, MarkingAddsTheBoxAndUnmarkingRemovesEveryCopy) {
  Scene();
  Layout(kFullChartPage, {{kLocal, 10, 0}}, 0);
  // The same key twice: unmarking its entry must clear both boxes, not just the first one found.
  OpenOverlay({{kTank, 31, 0}, {kTank, 31, 0}});
  Enter("Fuel Capacity");
  EXPECT_EQ(recorder.calls, (Strings{"add 32/0@40"}));
  const OverlayBox& box = recorder.last;
  // A new box gets its own defaults, size class 1 here, and does not copy the size class 2 of the
  // boxes already in the list.
  EXPECT_EQ(box.size_class, 1u);
  EXPECT_EQ(box.display_kind, kDigitalDisplay);
  EXPECT_EQ(box.hide_when_missing, 0);
  EXPECT_EQ(box.show_caption, 1);
  EXPECT_EQ(box.frame, 0);
  // Two boxes from opening plus the new one, which is appended at index 2.
  ASSERT_EQ(viewer_->CopiedList().Count(), 3);
  EXPECT_EQ(viewer_->CopiedList().ElementAt(2).key, (DataSourceKey{kTank, 32, 0}));
  EXPECT_TRUE(Picker().IsSelectedChecked());
  EXPECT_EQ(viewer_->ChosenKey(), (DataSourceKey{kTank, 32, 0}));

  recorder.calls.clear();
  Enter("Fuel Level");
  // The opener is called once with the key although two boxes carry it; the page's own list drops
  // from three to one.
  EXPECT_EQ(recorder.calls, (Strings{"remove 31/0@40"}));
  ASSERT_EQ(viewer_->CopiedList().Count(), 1) << "both copies of the key gone";
  EXPECT_FALSE(Picker().IsSelectedChecked());
}

TEST_F(DataViewerPageTest, TheLimitCountsMarkedEntriesAndOpensTheLimitBox) {
  EngineRpms(11);
  std::vector<DataSourceKey> boxes;
  // Ten of the eleven instances already have boxes, which is exactly the limit, so the one left
  // unmarked is the first to be refused.
  for (uint8_t i = 0; i < 10; ++i) boxes.push_back({kEngine, 17, i});
  Layout(kFullChartPage, {{kLocal, 10, 0}}, 0);
  OpenOverlay(boxes);
  EXPECT_EQ(viewer_->ListNumber(), 0);
  EXPECT_EQ(Picker().checked_count, 10);
  Enter("NMEA 2000");
  Enter("Engine");
  // Drops the mail of opening the categories, so the beep and the pushed box counted below come
  // from the refused entry.
  bench_.mails.Take();
  EnterLast();
  std::vector<RefPtr<Window>> pushed;
  const Strings mails = bench_.mails.Take(&pushed);
  EXPECT_EQ(std::count(mails.begin(), mails.end(), "13"), 1) << "one beep";
  ASSERT_EQ(pushed.size(), 1u) << "the limit box";
  pushed[0]->HandleEvent(kEventOpen, 0, 0);
  EXPECT_EQ(Plain(pushed[0]->title), "Overlay Limit");
  EXPECT_TRUE(recorder.calls.empty()) << "no box added";
  // The refused entry must end unmarked, otherwise picker and list would disagree about which
  // boxes exist.
  EXPECT_FALSE(Picker().IsSelectedChecked());
}

TEST_F(DataViewerPageTest, TheGaugesPageListTakesSixteen) {
  EngineRpms(12);
  std::vector<DataSourceKey> boxes;
  for (uint8_t i = 0; i < 11; ++i) boxes.push_back({kEngine, 17, i});
  // Group 1, page 1 selects list number 10, the one with a limit of sixteen.
  ShowPage(1, 1);
  OpenOverlay(boxes);
  EXPECT_EQ(viewer_->ListNumber(), 10);
  EXPECT_EQ(viewer_->Limit(), 16);
  Enter("NMEA 2000");
  Enter("Engine");
  EnterLast();
  EXPECT_EQ(recorder.calls, (Strings{"add 17/11@30"})) << "the eleventh box is within sixteen";
  // Sixteen belongs to particular list numbers: 12 is above 10 and still gets ten.
  EXPECT_EQ(OverlayLimitFor(12), 10);
}

// Nothing is written while choosing; the rewrite comes with Dismiss(). It also happens without a
// choice, where the window keeps its item 13 and the same mail is sent.
TEST_F(DataViewerPageTest, LeavingTheLayoutPathRewritesTheWindowAsAGaugeWindow) {
  struct Case {
    const char* what;
    const char* choice;  // null: leave without choosing
    Strings windows;
  } const cases[] = {
      {"voltage", "Voltage", {"{0, 2000} 0 10/0@0", "{0, 2003} 120 9/0@0"}},
      {"depth", "Depth: 50kHz", {"{0, 2000} 0 10/0@0", "{0, 2000} 120 11/0@0"}},
      {"nothing chosen", nullptr, {"{0, 2000} 0 10/0@0", "{0, 2000} 120 13/0@0"}},
  };
  for (const Case& c : cases) {
    uint32_t group = kSonarGroup, page = 6;
    // Layout() adds windows to whatever the page holds, so the two windows of the row before must
    // go first.
    DataStorage::DeletePage(&group, &page);
    // The second window is the active one, so the first must come through unchanged in every row.
    Layout(6, {{kLocal, 10, 0}, {kLocal, 13, 0}}, 1);
    OpenLayout();
    if (c.choice) Enter(c.choice);
    bench_.mails.Take();
    page_->Dismiss();
    EXPECT_EQ(StoredWindows(6), c.windows) << c.what;
    uint16_t active = 0;
    DataStorage::GetActiveWindow(&group, &page, &active);
    EXPECT_EQ(active, 1) << "the new window takes the old one's place";
    // The order counts: the page's own dismissal first, then the mail for page 6 of group 2, then
    // the one for the place at x 120.
    EXPECT_EQ(bench_.mails.Take(), (Strings{"5 {1, 29}", "1 {2, 6}", "10 at 120,0 again"})) << c.what;
  }
}

TEST_F(DataViewerPageTest, AFullPageKeepsItsLayoutAndBeeps) {
  ShowPage(kSonarGroup, 6);
  uint32_t group = kSonarGroup, page = 6;
  // Thirty windows fill the page, and each add must succeed, or the test would run on a page that
  // still has room.
  for (int i = 0; i < 30; ++i) {
    const uint32_t pane[2] = {0, 2000};
    const uint16_t at[2] = {static_cast<uint16_t>(i), 0}, size[2] = {10, 10};
    const uint32_t options[4] = {0, 0, 10, 0};
    uint16_t index = 0;
    ASSERT_EQ(DataStorage::AddWindow(&group, &page, pane, at, size, options, &index), 0);
  }
  DataStorage::SetActiveWindow(&group, &page, 4);
  const Strings before = StoredWindows(6);
  OpenLayout();
  Enter("Depth: 50kHz");
  bench_.mails.Take();
  page_->Dismiss();
  EXPECT_EQ(StoredWindows(6), before);
  // After the dismissal there is only the beep, "13"; the layout mail of a successful rewrite is
  // missing.
  EXPECT_EQ(bench_.mails.Take(), (Strings{"5 {1, 29}", "13"}));
}

TEST_F(DataViewerPageTest, WithoutAnActiveWindowNothingIsRewritten) {
  // Shows the page without adding a window, so the choice made below has nothing to replace.
  ShowPage(kSonarGroup, 6);
  OpenLayout();
  Enter("Depth: 50kHz");
  bench_.mails.Take();
  page_->Dismiss();
  EXPECT_TRUE(StoredWindows(6).empty());
  // The dismissal alone: neither layout mail nor a beep.
  EXPECT_EQ(bench_.mails.Take(), (Strings{"5 {1, 29}"}));
}

TEST_F(DataViewerPageTest, AnEntryIdPastTheKeysChangesNothing) {
  Layout(kFullChartPage, {{kLocal, 10, 0}}, 0);
  OpenOverlay({});
  DataSourceKey key;
  EXPECT_FALSE(viewer_->EntryKey(1000, &key));
  // Put straight into the picker, behind the page's back, so that the page has no key for this
  // entry.
  Picker().AddItem(String("stray"), -1, 1, 0, 0, 0, 0);
  Picker().SelectLine(Picker().RowCount() - 1, 0);
  viewer_->OnEditEnter(P::kPicker);
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(viewer_->ChosenKey(), DataSourceKey());
  // A count still at zero shows that the page returned early, before the picker could mark the
  // entry.
  EXPECT_EQ(Picker().checked_count, 0) << "the picker was not handed the key either";
}

// Frames: the categories open with a bus device, and the limit box.
struct FrameCase {
  const char* name;
  uint32_t language;
  // Chooses between two scenes: ten boxes and a refused eleventh, or the example devices with
  // opened categories.
  bool limit_box;
  uint64_t golden;
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class DataViewerFrames : public DataViewerPageTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DataViewerFrames, MatchesItsGoldenFrame) {
  const FrameCase& c = GetParam();
  Layout(kFullChartPage, {{kLocal, 10, 0}}, 0);
  if (c.limit_box) {
    EngineRpms(11);
    std::vector<DataSourceKey> boxes;
    for (uint8_t i = 0; i < 10; ++i) boxes.push_back({kEngine, 17, i});
    OpenOverlay(boxes, c.language);
    Enter("NMEA 2000");
    Enter("Engine");
    bench_.mails.Take();
    EnterLast();
  } else {
    Scene();
    OpenOverlay({{kTank, 31, 0}}, c.language);
    // Opened by index, because headings translated in the Russian case would not match an English
    // text in Enter(). "Fluid Level" is the name the device was given and reads the same in both
    // languages.
    for (int8_t category : {0, 4}) {
      Picker().RevealItem(category, 0);
      viewer_->OnEditEnter(P::kPicker);
    }
    Enter("Fluid Level");
  }
  // The page is drawn first and the limit box afterwards on the same canvas, so the frame shows
  // the box lying over the tree.
  page_->Draw();
  std::vector<RefPtr<Window>> pushed;
  bench_.mails.Take(&pushed);
  if (c.limit_box) {
    ASSERT_EQ(pushed.size(), 1u);
    pushed[0]->HandleEvent(kEventOpen, 0, 0);
    pushed[0]->Draw();
  }
  graphics_test::ExpectFrame(bench_.canvas.surface->target(), c.name, c.golden);
}

// Each scene is drawn in language 0 and in language 7, the Russian one, with a golden value for
// each.
INSTANTIATE_TEST_SUITE_P(Pages, DataViewerFrames,
                         ::testing::Values(FrameCase{"data_viewer_tree", 0, false, 0x224a6e1388f87066ull},
                                           FrameCase{"data_viewer_tree_russian", 7, false, 0x9cd938e1021d5aa2ull},
                                           FrameCase{"data_viewer_limit", 0, true, 0x3c578798a4f49d4cull},
                                           FrameCase{"data_viewer_limit_russian", 7, true, 0xb939d818d448ddf3ull}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace
