// "Fuel Management" on the test bus: the maker's own fuel-flow devices claim,
// tell their products and report their fuel used and calibration constant
// (130832) through the unit's device manager; what the page sends after each
// answer is read from the unit's frames on the bus.

#include "pages/devices/fuel_management_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "foundation/unit_settings.h"
#include "graphics/sheet_fixture.h"
#include "nmea/device_manager_fixture.h"
#include "nmea/n2k_decode_fixture.h"
#include "services/event_generator.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"
#include "widgets/drop_down.h"
#include "widgets/number_edit.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;
using n2k_test::Wire;
using P = FuelManagementPage;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kPageKey[2] = {1, 47};
constexpr uint16_t kYes = 1;
constexpr uint16_t kNo = 2;

class FuelManagementPageTest : public ::testing::Test {
 protected:
  // The device manager outlives a test: its fuel computation starts afresh.
  void SetUp() override {
    UseVolumeUnit(1);
    Fuel() = FuelManager(&unit_.Bus());
  }

  static void UseVolumeUnit(int32_t volume) {
    UnitSettings units = GetDefaultUnitSettings();
    units.volume = volume;
    SaveUnitSettings(&units);
  }
  // An own fuel-flow device at `address` that has told its product and
  // reports engine `instance`'s fuel used with the calibration constant
  // `k` (0.004 a step).
  void Join(uint8_t address, uint8_t instance, double k = 1.0,
            OwnProductRole role = OwnProductRole::kFuelFlowSensor) {
    unit_.Claim(address, 0x00400000u + address, instance);
    unit_.Tick();
    unit_.Send(126996, address, n2k_test::ProductInformation(OwnProductCode(role), "Flow", "1.0", "A"));
    unit_.Tick();
    const auto steps = static_cast<uint16_t>(static_cast<int16_t>(k / 0.004 + 0.5));
    unit_.Send(130832, address,
               Wire()
                   .U16(n2k_test::OwnProprietaryWord())
                   .U8(instance)
                   .U32(1000)
                   .U32(0xFFFFFFFF)
                   .U32(200)
                   .U32(300)
                   .U8(0xFF)
                   .U16(steps)
                   .Bytes());
    unit_.Tick();
  }
  void Open(uint32_t language = 0) {
    const PageArguments arguments{kPageKey, 0,      0, &kNoMailbox, &bench_.mutex, bench_.port, &SonarLayout::Active(),
                                  language, nullptr};
    made_ = MakeFuelManagementPage(arguments);
    page_ = static_cast<FuelManagementPage*>(made_.get());
    page_->HandleEvent(kEventOpen, 0, 0);
    bench_.mails.Take();
    unit_.Sent();
  }
  void Enter(float volume) {
    Field()->SetFloatValue(volume);
    page_->OnControlAction(P::kFuelAdded);
  }
  void Choose(int32_t row) {
    List()->Select(row);
    page_->OnControlAction(P::kTankSelect);
  }
  // The button, then the answer; the question (or warning) boxes the page
  // opened are counted.
  int Press(int8_t button, uint16_t answer) {
    page_->OnButton(static_cast<uint16_t>(button));
    const int asked = Boxes();
    page_->OnDialogResult(answer);
    Send();
    return asked;
  }
  // Time for the queued fast packets to go out.
  void Send() { unit_.Tick(40); }
  int Boxes() {
    int pushed = 0;
    for (const std::string& mail : bench_.mails.Take()) pushed += mail.rfind("4 ", 0) == 0 ? 1 : 0;
    return pushed;
  }
  // "pgn command target instance" of each message sent, and the bytes
  // `first`.. of each.
  std::vector<std::string> Commands() {
    std::vector<std::string> out;
    for (const n2k_test::SentMessage& m : unit_.Sent()) {
      if (m.pgn != 130837 && m.pgn != 130831) continue;
      out.push_back(std::to_string(m.pgn) + " " + std::to_string(m.data.at(2)) + " " + std::to_string(m.data.at(3)) +
                    " " + std::to_string(m.data.at(4)));
      last_.push_back(m);
    }
    return out;
  }
  std::string Text(int8_t id) {
    std::string text;
    const String& caption = page_->WidgetAt(id)->caption;
    for (int i = 0; i < caption.Length(); ++i) text += static_cast<char>(caption.At(i)->code);
    return text;
  }
  NumberEdit* Field() { return static_cast<NumberEdit*>(page_->WidgetAt(P::kFuelAdded)); }
  DropDown* List() { return static_cast<DropDown*>(page_->WidgetAt(P::kTankSelect)); }
  FuelManager& Fuel() { return unit_.Devices().Fuel(); }

  n2k_test::DeviceBus unit_;
  ui_test::WindowBench bench_;
  RefPtr<Window> made_;
  FuelManagementPage* page_ = nullptr;
  std::vector<n2k_test::SentMessage> last_;
};

// 10 gal and 37.85 L are both 378 x 0.1 L (7A 01): 130837 command 6 with
// the volume in bytes 9..10, then 130831 command 1 with it in bytes 7..8.
TEST_F(FuelManagementPageTest, AddFuelSendsTheSameVolumeInGallonsAndLitres) {
  unit_.Bus().SetConfigurationCode(3);
  Join(0x40, 0);
  for (const auto& [volume_unit, entered] : {std::pair{1, 10.00f}, std::pair{0, 37.85f}}) {
    SCOPED_TRACE(volume_unit);
    UseVolumeUnit(volume_unit);
    Open();
    Enter(entered);
    EXPECT_EQ(Press(P::kAddFuel, kYes), 1);
    last_.clear();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"130837 6 64 0", "130831 1 64 0"}));
    ASSERT_EQ(last_.size(), 2u);
    EXPECT_EQ(Bytes(last_[0].data.begin() + 9, last_[0].data.begin() + 11), (Bytes{0x7A, 0x01}));
    EXPECT_EQ(Bytes(last_[1].data.begin() + 7, last_[1].data.begin() + 9), (Bytes{0x7A, 0x01}));
  }
}

// The location decides the command: with code 1 (one engine, two tanks) the
// instance-0 device is the centre's, the only row, and takes command 7; with
// code 3 port and starboard both take 6.
TEST_F(FuelManagementPageTest, AddFuelOnTheCentreOfOneEngineIsForTheSecondTank) {
  unit_.Bus().SetConfigurationCode(1);
  Join(0x40, 0);
  Open();
  ASSERT_EQ(List()->list.GetCount(), 1);
  EXPECT_EQ(List()->GetSelectedText(), "Center");
  Enter(5.0f);
  Press(P::kAddFuel, kYes);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"130837 7 64 0", "130831 1 64 0"}));
}

TEST_F(FuelManagementPageTest, AddFuelOnPortAndStarboardOfTwoEngines) {
  unit_.Bus().SetConfigurationCode(3);
  Join(0x40, 0);
  Join(0x41, 1);
  Open();
  ASSERT_EQ(List()->list.GetCount(), 2);
  EXPECT_EQ(List()->GetSelectedText(), "Port");
  Enter(5.0f);
  Press(P::kAddFuel, kYes);
  Choose(1);
  EXPECT_EQ(List()->GetSelectedText(), "StarBoard");
  Press(P::kAddFuel, kYes);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"130837 6 64 0", "130831 1 64 0", "130837 6 65 1", "130831 1 65 1"}));
}

TEST_F(FuelManagementPageTest, ZeroOrNoSendsNothing) {
  unit_.Bus().SetConfigurationCode(3);
  Join(0x40, 0);
  Open();
  EXPECT_EQ(Press(P::kAddFuel, kYes), 1);
  EXPECT_EQ(Boxes(), 1) << "the warning";
  Enter(10.0f);
  Press(P::kAddFuel, kNo);
  EXPECT_EQ(Commands(), std::vector<std::string>{});
}

TEST_F(FuelManagementPageTest, FillTankAsksAboutRecalibrating) {
  unit_.Bus().SetConfigurationCode(3);
  Join(0x40, 0);
  Open();
  EXPECT_EQ(page_->WidgetAt(P::kResetCalibration)->enabled, 1);
  // "Yes", then "Yes" to re-calibrating with nothing entered: a warning.
  EXPECT_EQ(Press(P::kFillTank, kYes), 1);
  EXPECT_EQ(Boxes(), 1) << "the re-calibration question";
  page_->OnDialogResult(kYes);
  EXPECT_EQ(Boxes(), 1) << "the warning";
  Send();
  EXPECT_EQ(Commands(), std::vector<std::string>{});
  // "No": the volume (0) with command 8, then 130831 command 6.
  Press(P::kFillTank, kYes);
  Boxes();
  page_->OnDialogResult(kNo);
  Send();
  last_.clear();
  EXPECT_EQ(Commands(), (std::vector<std::string>{"130837 8 64 0", "130831 6 64 0"}));
  EXPECT_EQ(Bytes(last_[0].data.begin() + 9, last_[0].data.begin() + 11), (Bytes{0x00, 0x00}));
  // 20 gal re-calibrates: command 11 with 757 (F5 02).
  Enter(20.0f);
  Press(P::kFillTank, kYes);
  Boxes();
  page_->OnDialogResult(kYes);
  Send();
  last_.clear();
  EXPECT_EQ(Commands(), (std::vector<std::string>{"130837 11 64 0", "130831 6 64 0"}));
  EXPECT_EQ(Bytes(last_[0].data.begin() + 9, last_[0].data.begin() + 11), (Bytes{0xF5, 0x02}));
}

// The engine interface's calibration is not set here: Fill Tank sends at
// once, and Reset Calibration and the constant are disabled.
TEST_F(FuelManagementPageTest, TheFixedKindFillsAtOnce) {
  unit_.Bus().SetConfigurationCode(3);
  Join(0x40, 0, 1.0, OwnProductRole::kEngineInterface);
  Open();
  for (int8_t id : {P::kResetCalibration, P::kConstantCaption, P::kConstantValue}) {
    EXPECT_EQ(page_->WidgetAt(id)->enabled, 0) << int(id);
  }
  Enter(3.0f);
  EXPECT_EQ(Press(P::kFillTank, kYes), 1);
  EXPECT_EQ(Boxes(), 0) << "no re-calibration question";
  EXPECT_EQ(Commands(), (std::vector<std::string>{"130837 8 64 0", "130831 6 64 0"}));
}

TEST_F(FuelManagementPageTest, ResetCalibrationGoesToTheDeviceOrToAll) {
  unit_.Bus().SetConfigurationCode(3);
  Join(0x40, 0);
  Open();
  Press(P::kResetCalibration, kYes);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"130837 16 64 0"}));
  unit_.Bus().SetConfigurationCode(1);
  Open();
  Press(P::kResetCalibration, kYes);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"130837 16 255 127"}));
}

TEST_F(FuelManagementPageTest, ResetTripAndSeasonalGoToEveryFlowDevice) {
  unit_.Bus().SetConfigurationCode(3);
  Join(0x40, 0);
  Join(0x41, 1);
  Open();
  Press(P::kResetTrip, kYes);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"130837 14 64 0", "130831 8 64 0", "130837 14 65 1",
                                                  "130831 8 65 1"}));
  Press(P::kResetSeasonal, kYes);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"130837 15 64 0", "130831 9 64 0", "130837 15 65 1",
                                                  "130831 9 65 1"}));
  Press(P::kResetSeasonal, kNo);
  EXPECT_EQ(Commands(), std::vector<std::string>{});
}

TEST_F(FuelManagementPageTest, CapacityInLitresAndTheCalibrationConstant) {
  UseVolumeUnit(0);
  unit_.Bus().SetConfigurationCode(3);
  Join(0x40, 0, 2.5);
  Fuel().StoreTankCapacity(0, 100.0f);
  Open();
  EXPECT_EQ(Text(P::kCapacityValue), "378.5");
  EXPECT_EQ(Text(P::kCapacityUnit), "L");
  EXPECT_EQ(Text(P::kConstantValue), "2.50");
  EXPECT_EQ(Field()->GetFloat(), 0.0f);
  EXPECT_EQ(Field()->RangeMax(), 999);
  EXPECT_EQ(Field()->Decimals(), 2);
}

TEST_F(FuelManagementPageTest, WithoutDevicesEveryControlButTheListIsDisabled) {
  Open();
  ASSERT_EQ(List()->list.GetCount(), 1);
  EXPECT_EQ(List()->GetSelectedText(), "No devices...");
  for (int8_t id : {P::kFuelAdded, P::kAddFuel, P::kFillTank, P::kResetCalibration, P::kResetTrip, P::kResetSeasonal,
                    P::kCapacityCaption, P::kCapacityValue, P::kConstantCaption, P::kConstantValue}) {
    EXPECT_EQ(page_->WidgetAt(id)->enabled, 0) << int(id);
  }
  Choose(0);
  EXPECT_EQ(page_->SelectedLocation(), 0);
  EXPECT_EQ(page_->RowCount(), 0);
}

TEST_F(FuelManagementPageTest, ExitsReleaseClosesTheDeviceStatusPopupFirst) {
  Open();
  page_->OnKeyExit(1);
  EXPECT_EQ(bench_.mails.Take(), std::vector<std::string>{});
  page_->OnKeyExit(0);
  const std::vector<std::string> mails = bench_.mails.Take();
  ASSERT_FALSE(mails.empty());
  EXPECT_EQ(mails.front(), "5 {1, 3}");
}

// Frames of the page: two tanks in litres in English and in Russian, two
// devices in gallons, no device, and the re-calibration question.
class FuelManagementPageFrames : public FuelManagementPageTest {
 protected:
  void TwoTanks() {
    unit_.Bus().SetConfigurationCode(3);
    Join(0x40, 0, 2.5);
    Join(0x41, 1, 1.25);
    Fuel().StoreTankCapacity(0, 100.0f);
    Fuel().StoreTankCapacity(2, 50.0f);
  }
  void ExpectPage(const char* name, uint64_t golden) {
    page_->Draw();
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }
};

TEST_F(FuelManagementPageFrames, TwoTanksInLitres) {
  UseVolumeUnit(0);
  TwoTanks();
  Open();
  ExpectPage("fuel_management_litres", 0x84273104c70c3dfbull);
}

TEST_F(FuelManagementPageFrames, TwoTanksInLitresInRussian) {
  UseVolumeUnit(0);
  TwoTanks();
  Open(7);
  ExpectPage("fuel_management_litres_russian", 0xaa0db2ff80068ae1ull);
}

TEST_F(FuelManagementPageFrames, TwoTanksInGallons) {
  TwoTanks();
  Open();
  ExpectPage("fuel_management_gallons", 0x9ab2317df7d6b9e4ull);
}

TEST_F(FuelManagementPageFrames, NoDevice) {
  Open();
  ExpectPage("fuel_management_none", 0x59829fddf2aea8e2ull);
}

TEST_F(FuelManagementPageFrames, TheRecalibrationQuestion) {
  TwoTanks();
  Open();
  page_->Draw();
  page_->OnButton(P::kFillTank);
  bench_.mails.Take();
  page_->OnDialogResult(kYes);
  std::vector<RefPtr<Window>> pushed;
  bench_.mails.Take(&pushed);
  ASSERT_EQ(pushed.size(), 1u);
  pushed[0]->HandleEvent(kEventOpen, 0, 0);
  pushed[0]->Draw();
  graphics_test::ExpectFrame(bench_.canvas.surface->target(), "fuel_management_question", 0x8c0c171097f849c8ull);
}

}  // namespace
