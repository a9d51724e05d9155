// "NMEA 2000 Bus Configuration" on the test bus: devices claim and tell
// their products through the unit's device manager; the configuration the
// page broadcasts is read from the unit's frames (130835), and what it
// stores from the fuel manager and the bus list.

#include "pages/devices/bus_configuration_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "foundation/unit_settings.h"
#include "graphics/sheet_fixture.h"
#include "nmea/device_manager_fixture.h"
#include "nmea/n2k_decode_fixture.h"
#include "pages/devices/device_configuration_page.h"
#include "services/event_generator.h"
#include "text/device_page_texts.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"
#include "widgets/drop_down.h"
#include "widgets/list_box.h"
#include "widgets/number_edit.h"
#include "widgets/text_field.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;
using n2k_test::Wire;
using P = BusConfigurationPage;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kPageKey[2] = {1, 46};
constexpr uint16_t kYes = 1;
constexpr uint16_t kNo = 2;
constexpr uint16_t kExit = 0;
constexpr int kLitres = 0;
constexpr int kGallons = 1;

// A configuration report of a maker's device (130834).
Bytes BusConfigurationReport(uint16_t tank1, uint16_t tank2, uint16_t tank3, uint8_t code) {
  return Wire().U16(n2k_test::OwnProprietaryWord()).U8(255).U16(tank1).U16(tank2).U16(tank3).U8(code).Bytes();
}

std::string Plain(const String& text) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) out += static_cast<char>(text.At(i)->code);
  return out;
}

class BusConfigurationPageTest : public ::testing::Test {
 protected:
  // The device manager outlives a test: its bus list and fuel computation
  // start afresh.
  void SetUp() override {
    UseVolumeUnit(kGallons);
    unit_.Bus().Clear();
    unit_.Bus().SetConfigurationCode(P::kUnconfigured);
    Fuel() = FuelManager(&unit_.Bus());
  }

  static void UseVolumeUnit(int32_t volume) {
    UnitSettings units = GetDefaultUnitSettings();
    units.volume = volume;
    SaveUnitSettings(&units);
  }
  // A device at `address` with identity `id` that has told its product.
  void Join(uint8_t address, uint32_t id, uint16_t product_code, const char* model, uint8_t instance = 0) {
    unit_.Claim(address, id, instance);
    unit_.Tick();
    unit_.Send(126996, address, n2k_test::ProductInformation(product_code, model, "1.0", "A"));
    unit_.Tick();
  }
  // One of the maker's products, named as its row of the own product table.
  void JoinOwn(uint8_t address, OwnProductRole role, uint8_t instance = 0) {
    const char* model = "Own";
    for (const build_settings::OwnProductRow& row : build_settings::kOwnProductTable) {
      if (row.role == role) model = row.name;
    }
    Join(address, 0x00400000u + address, OwnProductCode(role), model, instance);
  }
  void Open(uint32_t language = 0) {
    const PageArguments arguments{kPageKey, 0,      0, &kNoMailbox, &bench_.mutex, bench_.port, &SonarLayout::Active(),
                                  language, nullptr};
    made_ = MakeBusConfigurationPage(arguments);
    page_ = static_cast<BusConfigurationPage*>(made_.get());
    page_->HandleEvent(kEventOpen, 0, 0);
    bench_.mails.Take();
    unit_.Sent();
  }
  // The controls as a user sets them: the configuration, then each tank's
  // size in the volume unit by its Tank Select row.
  void ChooseCode(int32_t code) {
    Config()->Select(code);
    page_->OnControlAction(P::kEngineTankConfig);
  }
  void EnterTank(int32_t row, float size) {
    TankSelect()->Select(row);
    page_->OnControlAction(P::kTankSelect);
    TankSize()->SetFloatValue(size);
    page_->OnControlAction(P::kTankSize);
  }
  // "Set Configuration", then the answer; returns the boxes it opened.
  int SetConfiguration(uint16_t answer) {
    page_->OnButton(P::kSetConfiguration);
    const int boxes = Boxes();
    page_->OnDialogResult(answer);
    unit_.Tick(40);
    return boxes;
  }
  int Boxes(std::vector<RefPtr<Window>>* pushed = nullptr) {
    int count = 0;
    for (const std::string& mail : bench_.mails.Take(pushed)) count += mail.rfind("4 ", 0) == 0 ? 1 : 0;
    return count;
  }
  // Bytes 2..9 of each 130835 the unit sent.
  std::vector<Bytes> Broadcasts() {
    std::vector<Bytes> out;
    for (const n2k_test::SentMessage& m : unit_.Sent(130835)) {
      EXPECT_EQ(m.destination, 255);
      out.emplace_back(m.data.begin() + 2, m.data.begin() + 10);
    }
    return out;
  }
  std::vector<std::string> Rows(DropDown* drop_down) { return Rows(&drop_down->list); }
  // The rows' texts; the selection is left as it was.
  std::vector<std::string> Rows(ListBox* list) {
    const int32_t selected = list->selected;
    std::vector<std::string> rows;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
      list->Select(i, 0);
      rows.push_back(Plain(list->GetSelectedText()));
    }
    list->Select(selected, 0);
    return rows;
  }
  void Key(uint32_t press) {
    page_->HandleEvent(press, 0, 0);
    page_->HandleEvent(press + 1, 0, 0);
  }
  ListBox* List() { return static_cast<ListBox*>(page_->WidgetAt(P::kDeviceList)); }
  DropDown* Config() { return static_cast<DropDown*>(page_->WidgetAt(P::kEngineTankConfig)); }
  DropDown* TankSelect() { return static_cast<DropDown*>(page_->WidgetAt(P::kTankSelect)); }
  NumberEdit* TankSize() { return static_cast<NumberEdit*>(page_->WidgetAt(P::kTankSize)); }
  FuelManager& Fuel() { return unit_.Devices().Fuel(); }
  bool ControlsShown() {
    bool all = true, none = true;
    for (int8_t id : {P::kEngineTankConfig, P::kSetConfiguration, P::kTankSelect, P::kTankSize, P::kVolumeUnit}) {
      all = all && page_->WidgetAt(id)->visible;
      none = none && !page_->WidgetAt(id)->visible;
    }
    EXPECT_TRUE(all || none) << "the controls show together";
    return all;
  }

  n2k_test::DeviceBus unit_;
  ui_test::WindowBench bench_;
  RefPtr<Window> made_;
  BusConfigurationPage* page_ = nullptr;
};

struct LayoutCase {
  const char* name;
  std::vector<OwnProductRole> roles;
  bool shown;
  int16_t list_bottom;
};

class BusConfigurationLayout : public BusConfigurationPageTest, public ::testing::WithParamInterface<LayoutCase> {};

// The controls show with any engine interface, fuel-flow sensor, fluid-level
// sender or engine gateway; the list then ends 11 pixels above them (its
// right margin), else 12 above the page's bottom (its left margin).
TEST_P(BusConfigurationLayout, TheControlsShowOnlyForDevicesThatTakeALocation) {
  const LayoutCase& c = GetParam();
  uint8_t address = 0x20;
  for (OwnProductRole role : c.roles) JoinOwn(address++, role);
  Open();
  EXPECT_EQ(ControlsShown(), c.shown);
  EXPECT_EQ(List()->y1, 32);
  EXPECT_EQ(List()->y2, c.list_bottom);
  EXPECT_EQ(page_->WidgetAt(P::kLoadUserData)->visible, 0);
  EXPECT_EQ(page_->WidgetAt(P::kSaveUserData)->visible, 0);
  EXPECT_EQ(List()->editing, 1);
  EXPECT_EQ(page_->edit_mode, 1);
  EXPECT_EQ(page_->focus, P::kDeviceList);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, BusConfigurationLayout,
    ::testing::Values(LayoutCase{"none", {}, false, 468},
                      LayoutCase{"gps_and_temperature",
                                 {OwnProductRole::kGpsReceiver, OwnProductRole::kTemperatureSensor},
                                 false,
                                 468},
                      LayoutCase{"fluid_level_sender", {OwnProductRole::kFluidLevelSender}, true, 333},
                      LayoutCase{"fuel_flow_sensor", {OwnProductRole::kFuelFlowSensor}, true, 333},
                      LayoutCase{"engine_interface", {OwnProductRole::kEngineInterface}, true, 333},
                      LayoutCase{"engine_gateway", {OwnProductRole::kEngineGateway}, true, 333}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(BusConfigurationPageTest, TheDevicesWhoseConfigurationGoesAwayHideTheControlsAndTheFocusComesBack) {
  JoinOwn(0x23, OwnProductRole::kFluidLevelSender);
  Open();
  Key(kEventDownPress);  // the only row is the last
  ASSERT_EQ(page_->focus, P::kEngineTankConfig);
  unit_.Bus().RemoveAt(0);
  page_->OnDeviceDatabaseNotice(2);
  EXPECT_FALSE(ControlsShown());
  EXPECT_EQ(List()->y2, 468);
  EXPECT_EQ(page_->focus, P::kDeviceList);
  EXPECT_EQ(List()->focused, 1);
  EXPECT_EQ(Config()->focused, 0);
  EXPECT_EQ(page_->edit_mode, 1);
}

TEST_F(BusConfigurationPageTest, TheConfigurationRowsAndTheTanksOfEachCode) {
  JoinOwn(0x23, OwnProductRole::kFluidLevelSender);
  Open();
  EXPECT_EQ(Rows(Config()), (std::vector<std::string>{"1 Engine(s) / 1 Tank(s)", "1 Engine(s) / 2 Tank(s)",
                                                       "2 Engine(s) / 1 Tank(s)", "2 Engine(s) / 2 Tank(s)",
                                                       "3 Engine(s) / 1 Tank(s)", "3 Engine(s) / 3 Tank(s)",
                                                       "Unconfigured Bus"}));
  const uint32_t counts[] = {1, 2, 1, 2, 1, 3, 0};
  const std::vector<std::vector<std::string>> tanks = {{"Center"},
                                                       {"Port", "StarBoard"},
                                                       {"Center"},
                                                       {"Port", "StarBoard"},
                                                       {"Center"},
                                                       {"Port", "Center", "StarBoard"},
                                                       {"No network devices..."}};
  for (int32_t code = 0; code <= 6; ++code) {
    SCOPED_TRACE(code);
    ChooseCode(code);
    EXPECT_EQ(page_->TankCount(), counts[code]);
    EXPECT_EQ(Rows(TankSelect()), tanks[code]);
  }
}

// A new bus list holds code 6: the drop-down shows "Unconfigured Bus"; a
// stored code above 6 shows as 6 too.
TEST_F(BusConfigurationPageTest, TheStoredCodeIsSelected) {
  JoinOwn(0x40, OwnProductRole::kFuelFlowSensor);
  for (const auto& [stored, shown] : {std::pair{6u, 6}, std::pair{4u, 4}, std::pair{9u, 6}}) {
    SCOPED_TRACE(stored);
    unit_.Bus().SetConfigurationCode(stored);
    Open();
    EXPECT_EQ(Config()->GetSelection(), shown);
  }
}

TEST_F(BusConfigurationPageTest, TankSizeInLitres) {
  UseVolumeUnit(kLitres);
  JoinOwn(0x23, OwnProductRole::kFluidLevelSender);
  unit_.Bus().SetConfigurationCode(0);
  Fuel().StoreTankCapacity(1, 100.0f);
  Open();
  EXPECT_EQ(Plain(page_->WidgetAt(P::kVolumeUnit)->caption), "L");
  EXPECT_EQ(Plain(TankSelect()->GetSelectedText()), "Center");
  EXPECT_EQ(Plain(TankSize()->caption), "Tank Size");
  EXPECT_NEAR(TankSize()->GetFloat(), 378.5f, 1e-3);
  EXPECT_EQ(TankSize()->RangeMax(), 999);
  EXPECT_EQ(TankSize()->Decimals(), 1);
  EnterTank(0, 50.0f);
  EXPECT_NEAR(page_->Capacity(P::kCentreTank), 13.2086f, 1e-4);
  EXPECT_NEAR(Fuel().TankCapacity(1), 100.0f, 1e-4) << "stored only once confirmed";
}

TEST_F(BusConfigurationPageTest, TankSizeInGallonsAndWithNoTank) {
  JoinOwn(0x23, OwnProductRole::kFluidLevelSender);
  unit_.Bus().SetConfigurationCode(3);
  Fuel().StoreTankCapacity(0, 100.0f);
  Fuel().StoreTankCapacity(2, 50.5f);
  Open();
  EXPECT_EQ(Plain(page_->WidgetAt(P::kVolumeUnit)->caption), "gal");
  EXPECT_NEAR(TankSize()->GetFloat(), 100.0f, 1e-3);
  TankSelect()->Select(1);
  page_->OnControlAction(P::kTankSelect);
  EXPECT_EQ(page_->SelectedTankSlot(), P::kStarboardTank);
  EXPECT_NEAR(TankSize()->GetFloat(), 50.5f, 1e-3);
  // Unconfigured: Tank Select names no tank; Tank Size shows 0 and an entry
  // there changes no capacity.
  ChooseCode(6);
  EXPECT_EQ(page_->SelectedTankSlot(), P::kNoTank);
  EXPECT_EQ(TankSize()->GetFloat(), 0.0f);
  EnterTank(0, 70.0f);
  for (int32_t slot : {0, 1, 2}) EXPECT_NEAR(page_->Capacity(slot), slot == 0 ? 100.0f : slot == 2 ? 50.5f : 0.0f, 1e-4);
}

struct BroadcastCase {
  const char* name;
  int32_t code;
  std::vector<std::pair<int32_t, float>> sizes;  // Tank Select row, gallons
  Bytes bytes;
  float port, centre, starboard;
};

class BusConfigurationBroadcast : public BusConfigurationPageTest,
                                  public ::testing::WithParamInterface<BroadcastCase> {};

// "Yes" broadcasts 130835 to all: the own word, 0xFF, the code's tanks in
// 0.1 L (100 gal 3785, 50 gal 1893; 0xFFFF none) and the code; the fuel
// manager keeps the three capacities without sending them, and the bus list
// the code.
TEST_P(BusConfigurationBroadcast, YesSendsTheConfigurationAndStoresIt) {
  const BroadcastCase& c = GetParam();
  JoinOwn(0x40, OwnProductRole::kFuelFlowSensor);
  Open();
  ChooseCode(c.code);
  for (const auto& [row, gallons] : c.sizes) EnterTank(row, gallons);
  EXPECT_EQ(SetConfiguration(kYes), 1);
  const std::vector<Bytes> sent = Broadcasts();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], c.bytes);
  EXPECT_TRUE(unit_.Sent(130837).empty());
  EXPECT_EQ(unit_.Bus().ConfigurationCode(), static_cast<uint32_t>(c.code));
  EXPECT_NEAR(Fuel().TankCapacity(0), c.port, 1e-4);
  EXPECT_NEAR(Fuel().TankCapacity(1), c.centre, 1e-4);
  EXPECT_NEAR(Fuel().TankCapacity(2), c.starboard, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BusConfigurationBroadcast,
    ::testing::Values(BroadcastCase{"two_and_two", 3, {{0, 100.0f}, {1, 50.0f}}, {0xFF, 0xC9, 0x0E, 0x65, 0x07, 0xFF, 0xFF, 0x03},
                                    100.0f, 0.0f, 50.0f},
                      BroadcastCase{"one_and_one", 0, {{0, 100.0f}}, {0xFF, 0xC9, 0x0E, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, 0.0f, 100.0f,
                                    0.0f},
                      // Three tanks, the centre's second; 378.54 and 3.785 (0.1 L) round up.
                      BroadcastCase{"three_and_three", 5, {{0, 10.0f}, {1, 0.1f}, {2, 20.0f}},
                                    {0xFF, 0x7B, 0x01, 0x04, 0x00, 0xF5, 0x02, 0x05}, 10.0f, 0.1f, 20.0f}),
    [](const ::testing::TestParamInfo<BroadcastCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  int32_t code;
  std::vector<std::pair<int32_t, float>> sizes;
};

class BusConfigurationRefusal : public BusConfigurationPageTest, public ::testing::WithParamInterface<RefusalCase> {};

// A tank of the code without a size, or an unconfigured bus, opens the
// warning box; nothing is sent or stored, and its EXIT shows the stored
// configuration again.
TEST_P(BusConfigurationRefusal, IsWarnedAndSendsNothing) {
  const RefusalCase& c = GetParam();
  JoinOwn(0x40, OwnProductRole::kFuelFlowSensor);
  unit_.Bus().SetConfigurationCode(2);
  Open();
  ChooseCode(c.code);
  for (const auto& [row, gallons] : c.sizes) EnterTank(row, gallons);
  page_->OnButton(P::kSetConfiguration);
  std::vector<RefPtr<Window>> pushed;
  ASSERT_EQ(Boxes(&pushed), 1);
  pushed[0]->HandleEvent(kEventOpen, 0, 0);
  bench_.mails.Take();
  EXPECT_EQ(pushed[0]->title, kWarningTitle.Text(0));
  page_->OnDialogResult(kExit);
  unit_.Tick(40);
  EXPECT_TRUE(Broadcasts().empty());
  EXPECT_EQ(unit_.Bus().ConfigurationCode(), 2u);
  EXPECT_EQ(Config()->GetSelection(), 2);
  for (int32_t slot : {0, 1, 2}) EXPECT_EQ(Fuel().TankCapacity(slot), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Refusals, BusConfigurationRefusal,
                         ::testing::Values(RefusalCase{"starboard_empty", 3, {{0, 100.0f}}},
                                           RefusalCase{"centre_empty", 0, {}},
                                           RefusalCase{"one_of_three_empty", 5, {{0, 1.0f}, {2, 1.0f}}},
                                           RefusalCase{"unconfigured", 6, {}}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(BusConfigurationPageTest, NoAndExitShowTheStoredConfigurationAgain) {
  JoinOwn(0x40, OwnProductRole::kFuelFlowSensor);
  unit_.Bus().SetConfigurationCode(3);
  Fuel().StoreTankCapacity(0, 40.0f);
  Fuel().StoreTankCapacity(2, 60.0f);
  for (uint16_t answer : {kNo, kExit}) {
    SCOPED_TRACE(answer);
    Open();
    ChooseCode(5);
    EnterTank(0, 11.0f);
    EnterTank(1, 22.0f);
    EnterTank(2, 33.0f);
    EXPECT_EQ(SetConfiguration(answer), 1);
    EXPECT_TRUE(Broadcasts().empty());
    EXPECT_EQ(page_->ConfigurationCode(), 3);
    EXPECT_EQ(Config()->GetSelection(), 3);
    EXPECT_EQ(Rows(TankSelect()), (std::vector<std::string>{"Port", "StarBoard"}));
    EXPECT_NEAR(page_->Capacity(0), 40.0f, 1e-4);
    EXPECT_NEAR(page_->Capacity(1), 0.0f, 1e-4);
    EXPECT_NEAR(page_->Capacity(2), 60.0f, 1e-4);
  }
}

TEST_F(BusConfigurationPageTest, ARecordOfKeyZeroGetsNoRowAndNoNumber) {
  Join(0x30, 0x00100030, 1402, "A");
  unit_.Claim(0, 0);
  unit_.Tick();
  Join(0x31, 0x00100031, 1403, "B");
  ASSERT_EQ(unit_.Bus().Count(), 3);
  ASSERT_EQ(unit_.Bus().GetKeyAt(1), (DeviceKey{0, 0}));
  Open();
  EXPECT_EQ(Rows(List()), (std::vector<std::string>{"1.) A", "2.) B"}));
  EXPECT_EQ(page_->DeviceCount(), 3);
  EXPECT_EQ(page_->KeyAtRow(1), (DeviceKey{0x00100031, 0x31}));
  EXPECT_EQ(page_->KeyAtRow(2), kNullDevice);
}

TEST_F(BusConfigurationPageTest, WithoutRecordsTheListSaysSo) {
  Open();
  EXPECT_EQ(Rows(List()), (std::vector<std::string>{"No network devices..."}));
  EXPECT_EQ(page_->DeviceCount(), 0);
  // ENT on that row finds the null device.
  Key(kEventEnterPress);
  EXPECT_EQ(page_->EnteredKey(), kNullDevice);
}

TEST_F(BusConfigurationPageTest, EntOnARowFindsItsDevicesKey) {
  Join(0x30, 0x00100030, 1402, "A");
  Join(0x31, 0x00100031, 1403, "B");
  Open();
  Key(kEventDownPress);
  page_->OnControlAction(P::kDeviceList);
  ASSERT_EQ(List()->selected, 1);
  Key(kEventEnterPress);
  EXPECT_EQ(page_->EnteredKey(), (DeviceKey{0x00100031, 0x31}));
  EXPECT_EQ(List()->editing, 1) << "ENT stays in the list";
}

// ENT opens Device Configuration above the page for the row's device; a name
// stored there comes back into the list.
TEST_F(BusConfigurationPageTest, EntOpensTheDevicesConfigurationWhichRefillsTheList) {
  Join(0x30, 0x00100030, 1402, "A");
  Join(0x31, 0x00100031, 1403, "B");
  Open();
  Key(kEventDownPress);
  page_->OnControlAction(P::kDeviceList);
  Key(kEventEnterPress);
  std::vector<RefPtr<Window>> pushed;
  ASSERT_EQ(Boxes(&pushed), 1);
  auto* configuration = static_cast<DeviceConfigurationPage*>(pushed[0].get());
  EXPECT_EQ(configuration->parent.get(), page_);
  configuration->HandleEvent(kEventOpen, 0, 0);
  EXPECT_EQ(configuration->Device().key, (DeviceKey{0x00100031, 0x31}));
  configuration->focus = DeviceConfigurationPage::kDeviceName;
  auto* name = static_cast<KeyedControl*>(configuration->WidgetAt(DeviceConfigurationPage::kDeviceName));
  static_cast<TextField*>(name)->SetText(String("Bait Well"));
  name->SetEditing(1);
  configuration->edit_mode = 1;
  configuration->OnKeyEnter(0);
  EXPECT_EQ(Rows(List()), (std::vector<std::string>{"1.) A", "2.) Bait Well"}));
}

// The Device Configuration page's callback fills the list again; a list
// that shrank keeps the selection on its last device.
TEST_F(BusConfigurationPageTest, TheCallbackRefillsTheList) {
  Join(0x30, 0x00100030, 1402, "A");
  Join(0x31, 0x00100031, 1403, "B");
  Open();
  List()->Select(1, 0);
  page_->OnControlAction(P::kDeviceList);
  Join(0x32, 0x00100032, 1404, "C");
  unit_.Bus().RemoveAt(1);
  unit_.Bus().RemoveAt(0);
  const int32_t references = RefCountWord(made_.get());
  BusConfigurationPage::RefillDeviceList(made_);
  EXPECT_EQ(List()->selected, 0);
  EXPECT_EQ(Rows(List()), (std::vector<std::string>{"1.) C"}));
  EXPECT_EQ(RefCountWord(made_.get()), references) << "the callback's reference is released";
}

// Event 2: a configuration report from a maker's device (the flag set)
// replaces the edits and clears the flag; without the flag the edits stay.
TEST_F(BusConfigurationPageTest, AReceivedConfigurationReplacesTheEdits) {
  JoinOwn(0x40, OwnProductRole::kFuelFlowSensor);
  unit_.Bus().SetConfigurationCode(0);
  Open();
  ChooseCode(5);
  EnterTank(0, 12.0f);
  page_->OnDeviceDatabaseNotice(2);
  EXPECT_EQ(page_->ConfigurationCode(), 5);
  EXPECT_EQ(Config()->GetSelection(), 5);
  EXPECT_NEAR(page_->Capacity(0), 12.0f, 1e-4);

  // Code 3 with port 757 (20 gal) and starboard 1136 (30 gal).
  unit_.Send(130834, 0x40, BusConfigurationReport(757, 1136, 0xFFFF, 3));
  unit_.Tick();
  ASSERT_EQ(unit_.Devices().ConfigurationChanged(), 1);
  page_->OnDeviceDatabaseNotice(2);
  EXPECT_EQ(unit_.Devices().ConfigurationChanged(), 0);
  EXPECT_EQ(page_->ConfigurationCode(), 3);
  EXPECT_EQ(Config()->GetSelection(), 3);
  EXPECT_EQ(Rows(TankSelect()), (std::vector<std::string>{"Port", "StarBoard"}));
  EXPECT_NEAR(page_->Capacity(0), 20.0f, 0.01);
  EXPECT_NEAR(page_->Capacity(2), 30.0f, 0.01);
}

// DOWN on the last device row leaves the list's edit mode for the
// configuration; UP back onto the list edits it again.
TEST_F(BusConfigurationPageTest, KeysBetweenTheListAndTheControls) {
  JoinOwn(0x40, OwnProductRole::kFuelFlowSensor);
  Join(0x30, 0x00100030, 1402, "A");
  Open();
  Key(kEventDownPress);
  EXPECT_EQ(List()->selected, 1);
  EXPECT_EQ(page_->focus, P::kDeviceList) << "the first row is not the last";
  Key(kEventDownPress);
  EXPECT_EQ(page_->focus, P::kEngineTankConfig);
  EXPECT_EQ(List()->editing, 0);
  EXPECT_EQ(List()->focused, 0);
  EXPECT_EQ(Config()->focused, 1);
  EXPECT_EQ(page_->edit_mode, 0);
  Key(kEventUpPress);
  EXPECT_EQ(page_->focus, P::kDeviceList);
  EXPECT_EQ(List()->editing, 1);
  EXPECT_EQ(page_->edit_mode, 1);
  EXPECT_EQ(List()->selected, 1);
  // With the controls shown, EXIT first leaves the list's edit mode.
  Key(kEventExitPress);
  EXPECT_EQ(page_->edit_mode, 0);
  EXPECT_EQ(page_->dismissed, 0);
  Key(kEventExitPress);
  EXPECT_EQ(page_->dismissed, 1);
}

TEST_F(BusConfigurationPageTest, WithoutTheControlsExitClosesAtOnce) {
  Join(0x30, 0x00100030, 1402, "A");
  Open();
  Key(kEventDownPress);
  EXPECT_EQ(page_->focus, P::kDeviceList);
  bench_.mails.Take();
  Key(kEventExitPress);
  EXPECT_EQ(page_->dismissed, 1);
  EXPECT_EQ(bench_.mails.Take(), std::vector<std::string>{"5 {1, 46}"});
}

TEST_F(BusConfigurationPageTest, OpensAsAPopupAboveAParent) {
  const RefPtr<ui_test::TestWindow> parent = bench_.Make({1, 43}, 0, 0, 480, 480);
  RefPtr<BusConfigurationPage> popup = MakeDialog<BusConfigurationPage>(RefPtr<Window>(parent));
  ASSERT_TRUE(popup);
  std::vector<RefPtr<Window>> pushed;
  ASSERT_EQ(Boxes(&pushed), 1);
  EXPECT_EQ(pushed[0].get(), popup.get());
  EXPECT_EQ(popup->PageKey()[0], 1u);
  EXPECT_EQ(popup->PageKey()[1], 46u);
  EXPECT_EQ(popup->mutex, &bench_.mutex);
  EXPECT_EQ(popup->x, 0);
  EXPECT_EQ(popup->w, 480);
  EXPECT_EQ(popup->h, 480);
  popup->HandleEvent(kEventOpen, 0, 0);
  EXPECT_EQ(popup->subscribed, 1);
  EXPECT_EQ(popup->KeyAtRow(0), kNullDevice);
  popup->Close();
}

// Frames of the page: with its controls (code 3, litres) in English and in
// Russian; three own devices as the page first opens with them (code 6,
// gallons; the end-to-end test's bus_configuration_page.png to the pixel);
// without controls; the refusal box.
class BusConfigurationPageFrames : public BusConfigurationPageTest {
 protected:
  // The devices of the end-to-end test's log, in the order they claim; the
  // fluid-level sender's first level names its fluid, fuel.
  void ThreeDevices() {
    JoinOwn(0x10, OwnProductRole::kGpsReceiver);
    JoinOwn(0x23, OwnProductRole::kFluidLevelSender);
    JoinOwn(0x40, OwnProductRole::kFuelFlowSensor);
    unit_.Send(127505, 0x23, Wire().U8(0x00).I16(12000).U32(2000).U8(0xFF).Bytes());
    unit_.Tick();
  }
  void TwoTanks() {
    ThreeDevices();
    unit_.Bus().SetConfigurationCode(3);
    Fuel().StoreTankCapacity(0, 100.0f);
    Fuel().StoreTankCapacity(2, 50.0f);
  }
  // Drawn as the active page, as the end-to-end test sees it.
  void ExpectPage(const char* name, uint64_t golden) {
    page_->HandleEvent(kEventDrawActive, 0, 0);
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }
};

TEST_F(BusConfigurationPageFrames, WithControlsInLitres) {
  UseVolumeUnit(kLitres);
  TwoTanks();
  Open();
  ExpectPage("bus_configuration_litres", 0xa08f96b8a00d60d2ull);
}

TEST_F(BusConfigurationPageFrames, WithControlsInLitresInRussian) {
  UseVolumeUnit(kLitres);
  TwoTanks();
  Open(7);
  ExpectPage("bus_configuration_litres_russian", 0xd53bb80251168edeull);
}

TEST_F(BusConfigurationPageFrames, ThreeOwnDevicesUnconfigured) {
  ThreeDevices();
  Open();
  ExpectPage("bus_configuration_unconfigured", 0x2cfe43f3ea66da7cull);
}

TEST_F(BusConfigurationPageFrames, WithoutControls) {
  Join(0x30, 0x00100030, 1402, "GNSS Antenna");
  Join(0x31, 0x00100031, 1403, "Depth Transducer");
  Open();
  ExpectPage("bus_configuration_no_controls", 0x634d480fe252a454ull);
}

TEST_F(BusConfigurationPageFrames, TheRefusal) {
  ThreeDevices();
  Open();
  page_->Draw();
  page_->OnButton(P::kSetConfiguration);
  std::vector<RefPtr<Window>> pushed;
  ASSERT_EQ(Boxes(&pushed), 1);
  pushed[0]->HandleEvent(kEventOpen, 0, 0);
  pushed[0]->Draw();
  graphics_test::ExpectFrame(bench_.canvas.surface->target(), "bus_configuration_refusal", 0x79d55981f8ff55e1ull);
}

}  // namespace
