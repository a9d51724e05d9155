// "Device Calibration" on the test bus: the maker's own fluid-level sender
// and trim-tab sensor claim, tell their products and report through the
// unit's device manager; what the page sends is read from the unit's frames,
// its boxes from the popups it pushes, and the time from the manual clock.

#include "pages/devices/device_calibration_page.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "build_settings.h"
#include "graphics/sheet_fixture.h"
#include "nmea/data/device_data_event.h"
#include "nmea/device_manager_fixture.h"
#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k_decode_fixture.h"
#include "services/event_generator.h"
#include "ui/group_manager.h"
#include "ui/message_box.h"
#include "ui/page_factory.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"
#include "widgets/drop_down.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;
using n2k_test::Wire;
using P = DeviceCalibrationPage;
using Bytes = std::vector<uint8_t>;

// The key the popup manager knows this page by: it goes into the page's arguments here and into
// OpenPopupWithOptions further down, and the second number, 48, is the one the "Calibrate" button
// of "Device Configuration" asks for.
constexpr uint32_t kPageKey[2] = {1, 48};
constexpr uint8_t kFluidAddress = 0x23;
constexpr uint8_t kTrimAddress = 0x31;
// The low 21 bits of an id are the identity number and the bits above them the maker's code, so
// 0x00400023 is 2 << 21 with identity 0x23. The identity repeats the address to make a failing
// test easier to read.
constexpr uint32_t kFluidId = 0x00400023;
constexpr uint32_t kTrimId = 0x00400031;
// Status values as the device list reports them: 4 after a silent device's expiry step, 6 from the
// moment the trim command is sent until the sensor's positions come in.
constexpr int32_t kStatusPinging = 4;
constexpr int32_t kStatusCalibrating = 6;

// Narrows each character code to one byte, which is enough for the English texts compared here; a
// code above 0xFF would lose its high bits.
std::string Plain(const String& text) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) out += static_cast<char>(text.At(i)->code);
  return out;
}

class DeviceCalibrationPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The flag is reached through free functions and belongs to neither the page nor the bus, so
    // it outlives both. It is cleared before and after each test because some tests end with it
    // set.
    SetDeviceBusyFlag(0);
    // Past the first two seconds, in which the load estimate still lets the
    // idle event through: from here on the test runs every step itself.
    unit_.Run(1500);
  }
  void TearDown() override { SetDeviceBusyFlag(0); }

  // An own device of `role` at `address` with device instance `instance` and
  // sub-type `subtype` (the NAME's system instance) that told its product.
  void Join(uint8_t address, uint32_t id, OwnProductRole role, uint8_t instance, uint8_t subtype) {
    // The claim comes first and gets its own tick, so that the address already belongs to a NAME
    // when the product information arrives from it. 255 in the low byte sends the claim to
    // everyone.
    unit_.Send(kPgnAddressClaim | 255, address, n2k_test::DeviceName(id, instance, subtype));
    unit_.Tick();
    unit_.Send(126996, address, n2k_test::ProductInformation(OwnProductCode(role), "Device", "1.0", "A"));
    unit_.Tick();
  }
  // The fluid-level sender at 0x23, instance 1, fuel (its first value item
  // 31), sub-type 0.
  void JoinFuelSender() {
    Join(kFluidAddress, kFluidId, OwnProductRole::kFluidLevelSender, 1, 0);
    // Fluid level message: the low four bits of the first byte are the instance (1) and the high
    // four the fluid type (0, fuel). 12500 in steps of 0.004 % is 50 %, 2000 in steps of 0.1 l is
    // 200 l, and one reserved byte makes up the eight.
    unit_.Send(127505, kFluidAddress, Wire().U8(0 << 4 | 1).I16(12500).U32(2000).Fill(1).Bytes());
    unit_.Tick();
  }
  void JoinTrimSensor() { Join(kTrimAddress, kTrimId, OwnProductRole::kTrimTabSensor, 0, 2); }
  // Small craft status: the two tabs' positions.
  void ReportTabs(int8_t port, int8_t starboard) {
    // The casts keep the two's-complement bits, so a negative position goes out as the signed byte
    // the message carries.
    unit_.Send(130576, kTrimAddress,
               Wire().U8(static_cast<uint8_t>(port)).U8(static_cast<uint8_t>(starboard)).Fill(6).Bytes(), 2);
    unit_.Tick();
  }

  // Builds the page through its factory function with the device as its options. The mails and
  // frames of the opening are thrown away at the end, so a test counts only what its own steps
  // cause.
  void Open(uint8_t address, uint32_t id, uint32_t language = 0) {
    const DataSourceKey options{{id, address}, 79, 0};
    const PageArguments arguments{kPageKey, 0,        0,        &kNoMailbox, &bench_.mutex, bench_.port,
                                  &SonarLayout::Active(), language, &options};
    made_ = MakeDeviceCalibrationPage(arguments);
    // A plain pointer into the window that made_ owns; it is good for as long as made_ holds the
    // page.
    page_ = static_cast<DeviceCalibrationPage*>(made_.get());
    page_->HandleEvent(kEventOpen, 0, 0);
    bench_.mails.Take();
    unit_.Sent();
  }
  DataSources& Bus() { return unit_.Bus(); }
  int32_t Status(uint32_t id, uint8_t address) { return Bus().GetDeviceStatus(DeviceKey{id, address}); }

  // The cast is unchecked: the id must be that of a drop-down.
  DropDown* List(int8_t id) { return static_cast<DropDown*>(page_->WidgetAt(id)); }
  // Selecting a row does not go through the page by itself here, so the control action is reported
  // by hand; that report is what lets the level list follow the number of points.
  void Choose(int8_t id, int32_t row) {
    List(id)->Select(row);
    page_->OnControlAction(static_cast<uint16_t>(id));
  }
  // Only the selected row's text can be read, so each row is selected in turn on the inner list,
  // without a control action, and the old selection is put back. The page hears nothing of it.
  std::vector<std::string> Items(int8_t id) {
    std::vector<std::string> out;
    DropDown* list = List(id);
    const int32_t selected = list->GetSelection();
    for (int32_t i = 0; i < list->list.GetCount(); ++i) {
      list->list.Select(i, 0);
      out.push_back(Plain(list->GetSelectedText()));
    }
    list->list.Select(selected, 0);
    return out;
  }
  std::string Caption(int8_t id) { return Plain(page_->WidgetAt(id)->caption); }

  // The box the page holds open: "title / text", or "" for none. The mails
  // of the boxes pushed meanwhile are counted into `pushed_`.
  std::string Box() {
    // Take empties the queue, so each mail is counted once however often this is called. The space
    // in "4 " keeps a mail such as "40 ..." from matching.
    for (const std::string& mail : bench_.mails.Take()) pushed_ += mail.rfind("4 ", 0) == 0 ? 1 : 0;
    auto* box = static_cast<MessageBox*>(page_->OpenBox().get());
    return box ? Plain(box->title) + " / " + Plain(box->Text()) : "";
  }
  // "OK" on the open box, as the box reports it.
  void Ok() {
    auto* box = static_cast<MessageBox*>(page_->OpenBox().get());
    // A fatal failure leaves only this helper; the calling test is marked failed but runs on.
    ASSERT_NE(box, nullptr);
    box->OnButton(0);
  }
  // Stands for the device list's change notice. It is also what moves the trim calibration on, one
  // step for each call, so the tests decide when each step happens.
  void Notice() { page_->NotifyDeviceDatabase(kDeviceDataChangedEvent); }
  // Time for the queued frames to go out.
  void Send() { unit_.Tick(4); }
  uint32_t Now() { return unit_.events.clock.NowMs(); }
  void SetNow(uint32_t ms) { unit_.events.clock.Set(ms); }

  // A peer with a NAME of all zeros takes the unit's address: the unit
  // claims another and sends nothing until that claim is done.
  void TakeTheUnitsAddress() {
    // Of two devices claiming one address the lower NAME wins, and eight zero bytes are the lowest
    // NAME there is, so the unit has to give way.
    unit_.Send(kPgnAddressClaim | 255, 5, Bytes(8, 0));
    unit_.Tick();
  }

  // Members are destroyed in reverse order, so the page is released before the window bench and
  // the bus it was built on.
  n2k_test::DeviceBus unit_;
  ui_test::WindowBench bench_;
  RefPtr<Window> made_;
  DeviceCalibrationPage* page_ = nullptr;
  // A running total over the whole test; Box adds to it and nothing resets it.
  int pushed_ = 0;
};

// ---- fluid-level sender ----

TEST_F(DeviceCalibrationPageTest, AFluidSenderGetsTheFluidSetUp) {
  JoinFuelSender();
  Open(kFluidAddress, kFluidId);
  EXPECT_EQ(Caption(P::kCalibrationGroup), "Fluid Level Calibration");
  EXPECT_EQ(Caption(P::kCalibrateButton), "Calibrate");
  // rfind with position 0 tests the beginning of the text only, so the steps that follow can
  // change without breaking this.
  EXPECT_EQ(Caption(P::kInstructions).rfind("Calibration Steps for Fluid Level Device:\n 1) ", 0), 0u);
  EXPECT_EQ(List(P::kNumPoints)->visible, 1);
  EXPECT_EQ(List(P::kFluidLevel)->visible, 1);
  EXPECT_EQ(Items(P::kNumPoints), (std::vector<std::string>{"2", "3", "5"}));
  EXPECT_EQ(Items(P::kFluidLevel), (std::vector<std::string>{"Empty Level", "Full Level"}));
  // Row 2 is "5". The level list is rebuilt from the number of points: two entries before, five
  // now, and two again after row 0 is chosen below.
  Choose(P::kNumPoints, 2);
  EXPECT_EQ(Items(P::kFluidLevel),
            (std::vector<std::string>{"Empty Level", "1 Qtr Level", "Half Level", "3 Qtr Level", "Full Level"}));
  EXPECT_EQ(List(P::kFluidLevel)->GetSelection(), 0);
  Choose(P::kNumPoints, 0);
  EXPECT_EQ(Items(P::kFluidLevel), (std::vector<std::string>{"Empty Level", "Full Level"}));
}

// One choice of the two lists with the command and the box it must lead to. The bytes left out, 0
// and 1, are the proprietary word.
struct FluidCase {
  int32_t points_row;
  int32_t level_row;
  Bytes bytes;  // payload bytes 2..13
  const char* box;
};

// Lets the test framework name a case by its box text; without it the parameter would be printed
// as raw bytes.
void PrintTo(const FluidCase& c, std::ostream* out) { *out << c.box; }

class FluidCalibration : public DeviceCalibrationPageTest, public ::testing::WithParamInterface<FluidCase> {};

TEST_P(FluidCalibration, CalibrateSendsTheLevelAndTheNumberOfPoints) {
  const FluidCase& c = GetParam();
  JoinFuelSender();
  Open(kFluidAddress, kFluidId);
  // The number of points has to be chosen before the level: row 4 exists in the level list only
  // once five points are set.
  Choose(P::kNumPoints, c.points_row);
  Choose(P::kFluidLevel, c.level_row);
  page_->OnButton(P::kCalibrateButton);
  Send();
  const std::vector<n2k_test::SentMessage> sent = unit_.Sent(130836);
  ASSERT_EQ(sent.size(), 1u);
  // The message is a broadcast; the sender it is meant for is named in the payload, by address
  // 0x23 and instance 1.
  EXPECT_EQ(sent[0].destination, 255);
  ASSERT_EQ(sent[0].data.size(), 14u);
  EXPECT_EQ(Bytes(sent[0].data.begin() + 2, sent[0].data.end()), c.bytes);
  EXPECT_EQ(Box(), std::string("Calibration Done / ") + c.box);
  EXPECT_EQ(pushed_, 1);
  auto* box = static_cast<MessageBox*>(page_->OpenBox().get());
  // Icon 70 goes with success; the error box below has 71.
  EXPECT_EQ(box->Icon(), 70u);
  EXPECT_EQ(box->ButtonNumber(0), 1);
  // "OK" releases the box.
  Ok();
  EXPECT_EQ(Box(), "");
}

// The fourth byte holds the level in quarters in its high half and the fluid type, 0 for fuel, in
// its low half. "Half Level" is row 1 of three points but quarter 2, hence 0x20, while "Full
// Level" with five points gives 0x40. The ninth byte holds the row of the points list in its high
// half: 0x00, 0x10 or 0x20 for 2, 3 or 5 points.
INSTANTIATE_TEST_SUITE_P(
    Levels, FluidCalibration,
    ::testing::Values(
        FluidCase{2, 4, {0x01, 0x23, 0x01, 0x40, 0xFF, 0xFF, 0xFF, 0xFF, 0x20, 0xFF, 0x7F, 0x7F},
                  "Full Level Calibration Completed"},
        FluidCase{1, 1, {0x01, 0x23, 0x01, 0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0xFF, 0x7F, 0x7F},
                  "Half Level Calibration Completed"},
        FluidCase{0, 0, {0x01, 0x23, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x7F, 0x7F},
                  "Empty Level Calibration Completed"}));

TEST_F(DeviceCalibrationPageTest, AFirstValueThatIsNoFluidLevelSendsFluidTypeSix) {
  Join(kFluidAddress, kFluidId, OwnProductRole::kFluidLevelSender, 1, 0);
  // Put straight into the device list in place of a fluid-level message, so the sender's first
  // value is item 17 and not 31, the fuel level.
  Bus().AddDeviceValue(DeviceKey{kFluidId, kFluidAddress}, DataValue(17, 1, 3.0));
  Open(kFluidAddress, kFluidId);
  page_->OnButton(P::kCalibrateButton);
  Send();
  const std::vector<n2k_test::SentMessage> sent = unit_.Sent(130836);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].data.at(5), 0x06) << "empty level (0), unknown fluid (6)";
}

TEST_F(DeviceCalibrationPageTest, ARefusedFluidCommandShowsTheErrorBox) {
  JoinFuelSender();
  Open(kFluidAddress, kFluidId);
  // Done after the page is open and just before the button, so that the command falls into the
  // time in which the unit may not send. The fluid command reports its failure at once, with no
  // notice needed.
  TakeTheUnitsAddress();
  unit_.Sent();
  page_->OnButton(P::kCalibrateButton);
  Send();
  EXPECT_TRUE(unit_.Sent(130836).empty());
  EXPECT_EQ(Box(), "Calibration Error / An error ocurred while trying to calibrate the device.");
  EXPECT_EQ(static_cast<MessageBox*>(page_->OpenBox().get())->Icon(), 71u);
}

// ---- trim-tab sensor ----

TEST_F(DeviceCalibrationPageTest, TrimCalibrationRunsFromRaiseToDone) {
  // The whole run: the button opens the "raise" box, "OK" sends the command, the next step shows
  // the "lower" box and waits, and a later step finds the device's result. Each stage checks the
  // state, the busy flag and the box together.
  JoinTrimSensor();
  Open(kTrimAddress, kTrimId);
  EXPECT_EQ(Caption(P::kCalibrationGroup), "Trim Calibration");
  EXPECT_EQ(Caption(P::kCalibrateButton), "Start Calibration");
  EXPECT_EQ(List(P::kNumPoints)->visible, 0);
  EXPECT_EQ(List(P::kFluidLevel)->visible, 0);
  EXPECT_EQ(page_->TrimStateNow(), P::kTrimIdle);
  Notice();
  EXPECT_EQ(Box(), "") << "state 0 waits";

  page_->OnButton(P::kCalibrateButton);
  EXPECT_EQ(Box(), "Calibration Start / Please fully raise trim tabs.");
  Notice();
  Send();
  EXPECT_TRUE(unit_.Sent(65289).empty()) << "nothing is sent while the box is open";

  // "OK" is the point where it becomes real: the command goes out, the device's status turns to
  // calibrating and the busy flag is raised.
  Ok();
  Send();
  EXPECT_EQ(Status(kTrimId, kTrimAddress), kStatusCalibrating);
  EXPECT_EQ(DeviceBusyFlag(), 1);
  const std::vector<n2k_test::SentMessage> sent = unit_.Sent(65289);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].destination, 255);
  EXPECT_EQ(sent[0].priority, 6);
  // Command 0, address 0x31, instance 0, then 0xF2 where the plain instance command of the same
  // message carries 0xFF. With the proprietary word these six bytes fill one eight-byte frame.
  EXPECT_EQ(Bytes(sent[0].data.begin() + 2, sent[0].data.begin() + 8), (Bytes{0x00, 0x31, 0x00, 0xF2, 0xFF, 0xFF}));
  EXPECT_EQ(Box(), "");

  Notice();
  EXPECT_EQ(Box(), "Calibrating / Please fully lower trim tabs.");
  Notice();
  EXPECT_EQ(page_->TrimStateNow(), P::kTrimWaiting) << "status 6: it waits";
  EXPECT_EQ(DeviceBusyFlag(), 1);

  // The sensor's first position report ends the calibrating status. No earlier position exists, so
  // it cannot count as a jump.
  ReportTabs(100, 100);
  // The page learns of the result only at this step: it clears the flag and replaces the "lower"
  // box by the final one.
  Notice();
  EXPECT_EQ(DeviceBusyFlag(), 0);
  EXPECT_EQ(Box(), "Calibration Done / Calibration Completed");
  EXPECT_EQ(page_->TrimStateNow(), P::kTrimFinished);
  Ok();
  EXPECT_EQ(page_->TrimStateNow(), P::kTrimFinished) << "until the page closes or starts again";
}

TEST_F(DeviceCalibrationPageTest, ATabThatJumpsEndsInTheErrorBox) {
  JoinTrimSensor();
  // The position to jump from. It must be reported before the run, since a first report during the
  // run would complete the calibration.
  ReportTabs(100, 50);
  Open(kTrimAddress, kTrimId);
  page_->OnButton(P::kCalibrateButton);
  Ok();
  Notice();
  ReportTabs(0, 50);  // 100 to 0: status 5
  Notice();
  EXPECT_EQ(DeviceBusyFlag(), 0);
  EXPECT_EQ(Box(), "Calibration Error / An error ocurred while trying to calibrate the device.");
  EXPECT_EQ(page_->TrimStateNow(), P::kTrimFinished);
}

// The time-out is the u32 difference of the clock: a send 2 s before the
// counter wraps waits its whole 30000 ms too.
class TrimTimeOut : public DeviceCalibrationPageTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(TrimTimeOut, After30000MsTheNextStepShowsTheTimeOut) {
  JoinTrimSensor();
  Open(kTrimAddress, kTrimId);
  SetNow(GetParam());
  page_->OnButton(P::kCalibrateButton);
  Ok();
  // Read after "OK", because the time-out counts from the sending of the command and not from the
  // button.
  const uint32_t sent_at = Now();
  Notice();  // the "lower" box
  // Exactly 30000 ms still waits; the limit has to be exceeded.
  for (uint32_t after : {1000u, 29999u, 30000u}) {
    SetNow(sent_at + after);
    Notice();
    EXPECT_EQ(page_->TrimStateNow(), P::kTrimWaiting) << after;
  }
  SetNow(sent_at + 30001);
  Notice();
  // The time-out takes two steps: this one changes the state only, and the next clears the flag,
  // shows the box and goes back to idle.
  EXPECT_EQ(page_->TrimStateNow(), P::kTrimTimedOut);
  EXPECT_EQ(DeviceBusyFlag(), 1) << "cleared at the next step";
  Notice();
  EXPECT_EQ(DeviceBusyFlag(), 0);
  EXPECT_EQ(page_->TrimStateNow(), P::kTrimIdle);
  EXPECT_EQ(Box(),
            "Calibration Error / The calibration timed out.  The device may need to be recalibrated.");
}

// The second start is 0xFFFFF830, 2000 ms before the wrap. There sent_at + 30000 is 28000 on the
// clock, yet the unsigned difference is still 30000; comparing the times themselves would go wrong
// at the wrap.
INSTANTIATE_TEST_SUITE_P(Clock, TrimTimeOut, ::testing::Values(60000u, 0xFFFFFFFFu - 1999u));

TEST_F(DeviceCalibrationPageTest, ARefusedTrimCommandShowsTheErrorAtTheNextStep) {
  JoinTrimSensor();
  Open(kTrimAddress, kTrimId);
  page_->OnButton(P::kCalibrateButton);
  // The address is lost while the "raise" box is open, so it is the send inside "OK" that is
  // refused.
  TakeTheUnitsAddress();
  unit_.Sent();
  Ok();
  // Unlike the fluid command, a refused trim command is only noted here; the error box comes with
  // the next step. The busy flag is down again already.
  EXPECT_EQ(page_->TrimStateNow(), P::kTrimNotSent);
  EXPECT_EQ(DeviceBusyFlag(), 0);
  Notice();
  EXPECT_EQ(page_->TrimStateNow(), P::kTrimIdle);
  EXPECT_EQ(Box(), "Calibration Error / An error ocurred while trying to calibrate the device.");
  Send();
  EXPECT_TRUE(unit_.Sent(65289).empty());
}

TEST_F(DeviceCalibrationPageTest, StartCalibrationDuringARunStartsAgain) {
  JoinTrimSensor();
  Open(kTrimAddress, kTrimId);
  page_->OnButton(P::kCalibrateButton);
  Ok();
  Notice();
  // Dismissing the "lower" box does not end the run; the page goes on waiting for the device.
  Ok();
  EXPECT_EQ(page_->TrimStateNow(), P::kTrimWaiting);
  page_->OnButton(P::kCalibrateButton);
  // Back before the send: the new run needs its own "OK" before a command goes out.
  EXPECT_EQ(page_->TrimStateNow(), P::kTrimSend);
  EXPECT_EQ(Box(), "Calibration Start / Please fully raise trim tabs.");
}

TEST_F(DeviceCalibrationPageTest, AnotherProductKeepsTheTableAndSendsNothing) {
  // A product with no calibration of its own on this page, so the captions stay as the page's
  // table has them and the button has nothing to start.
  Join(0x40, 0x00400040, OwnProductRole::kFuelFlowSensor, 0, 0);
  Open(0x40, 0x00400040);
  EXPECT_EQ(Caption(P::kCalibrationGroup), "Trim Calibration");
  EXPECT_EQ(Caption(P::kInstructions), "Instructions go here...");
  EXPECT_EQ(Caption(P::kCalibrateButton), "Start Calibration");
  page_->OnButton(P::kCalibrateButton);
  Notice();
  Send();
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(pushed_, 0);
  // The unit may send messages of its own meanwhile, so the check looks for the two calibration
  // commands and not for silence.
  for (const n2k_test::SentMessage& m : unit_.Sent()) {
    EXPECT_TRUE(m.pgn != 130836 && m.pgn != 65289) << m.pgn;
  }
}

// ---- the busy flag when the page goes ----

class BusyFlagOnClose : public DeviceCalibrationPageTest {
 protected:
  // Runs the trim calibration to the state where the device is waited for.
  void RunToWaiting() {
    // Leaves the "lower" box open on purpose: the tests that check for a released box after
    // closing need one to be there.
    page_->OnButton(P::kCalibrateButton);
    Ok();
    Notice();
    ASSERT_EQ(page_->TrimStateNow(), P::kTrimWaiting);
    ASSERT_EQ(DeviceBusyFlag(), 1);
  }
  // The sensor falls silent: past the list's 4000 ms, one expiry step.
  int32_t StatusAfterSilence() {
    // The manual clock triggers nothing by itself, so the expiry step is called by hand once the
    // device is 100 ms past its limit.
    SetNow(Now() + 4100);
    Bus().ExpireStep();
    return Status(kTrimId, kTrimAddress);
  }
};

TEST_F(BusyFlagOnClose, ClosingWhileWaitingClearsItAndTheSilentDeviceIsPinged) {
  JoinTrimSensor();
  Open(kTrimAddress, kTrimId);
  RunToWaiting();
  page_->Close();
  EXPECT_EQ(DeviceBusyFlag(), 0);
  EXPECT_EQ(page_->OpenBox().get(), nullptr);
  // The run left the device at calibrating (6); set back to 0, it is an ordinary silent device for
  // the expiry step.
  Bus().SetDeviceStatus(DeviceKey{kTrimId, kTrimAddress}, 0);
  EXPECT_EQ(StatusAfterSilence(), kStatusPinging);
}

TEST_F(BusyFlagOnClose, ClosingAfterTheTimeOutBeforeItsStepClearsIt) {
  JoinTrimSensor();
  Open(kTrimAddress, kTrimId);
  RunToWaiting();
  // Now is at or after the sending, so 30001 ms more is past the limit either way.
  SetNow(Now() + 30001);
  Notice();
  ASSERT_EQ(page_->TrimStateNow(), P::kTrimTimedOut);
  // Closed between the two steps of the time-out: the flag is still up and no further step will
  // come, so closing itself has to lower it.
  page_->Close();
  EXPECT_EQ(DeviceBusyFlag(), 0);
}

TEST_F(BusyFlagOnClose, AFlagSetElsewhereSurvivesThePageClosingInStateZero) {
  JoinTrimSensor();
  Open(kTrimAddress, kTrimId);
  // No run was started, so this flag is not the page's; closing must lower only a flag that the
  // page's own run raised.
  SetDeviceBusyFlag(1);
  page_->Close();
  EXPECT_EQ(DeviceBusyFlag(), 1);
  EXPECT_NE(StatusAfterSilence(), kStatusPinging) << "a busy bus leaves silent devices alone";
}

// GroupManager opens the page as "Calibrate" asks it to, and closing all
// popups (as a software transfer does) lets it go without a dismissal.
TEST_F(BusyFlagOnClose, ClosingAllPopupsReleasesThePageAndClearsIt) {
  JoinTrimSensor();
  GroupManager manager;
  manager.InitGraphics();
  manager.OpenPopupWithOptions(kPageKey, DataSourceKey{{kTrimId, kTrimAddress}, 79, 0});
  ASSERT_EQ(manager.PopupCount(), 1);
  // A second reference: the page stays alive after the manager drops its popup, so its box and its
  // subscription can still be read.
  made_ = RefPtr<Window>(manager.Popup(0).handle->window.get());
  page_ = static_cast<DeviceCalibrationPage*>(made_.get());
  EXPECT_EQ(page_->Device().device, (DeviceKey{kTrimId, kTrimAddress}));
  RunToWaiting();
  manager.CloseAllPopups();
  EXPECT_EQ(DeviceBusyFlag(), 0);
  EXPECT_EQ(page_->OpenBox().get(), nullptr);
  EXPECT_EQ(page_->subscribed, 0);
}

// ---- frames ----

class DeviceCalibrationFrames : public DeviceCalibrationPageTest {
 protected:
  void ExpectPage(const char* name, uint64_t golden) {
    page_->Draw();
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }
  // The open box drawn over the page.
  void ExpectBox(const char* name, uint64_t golden) {
    page_->Draw();
    std::vector<RefPtr<Window>> pushed;
    // Takes the windows themselves out of the mails. A call of Box between the push and this would
    // use them up and leave nothing to draw.
    bench_.mails.Take(&pushed);
    ASSERT_FALSE(pushed.empty());
    // No manager runs here to open the box, so it gets its open event by hand before it is drawn
    // on the page's canvas.
    pushed.back()->HandleEvent(kEventOpen, 0, 0);
    pushed.back()->Draw();
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }
};

TEST_F(DeviceCalibrationFrames, FluidSenderWithFivePoints) {
  JoinFuelSender();
  Open(kFluidAddress, kFluidId);
  Choose(P::kNumPoints, 2);
  ExpectPage("device_calibration_fluid", 0x3859bb3b96fed078ull);
}

TEST_F(DeviceCalibrationFrames, TrimSensor) {
  JoinTrimSensor();
  Open(kTrimAddress, kTrimId);
  ExpectPage("device_calibration_trim", 0xf13d86daace3d64dull);
}

TEST_F(DeviceCalibrationFrames, CalibrationDone) {
  JoinFuelSender();
  Open(kFluidAddress, kFluidId);
  Choose(P::kNumPoints, 2);
  Choose(P::kFluidLevel, 4);
  page_->OnButton(P::kCalibrateButton);
  ExpectBox("device_calibration_done", 0xd8be389656c04c24ull);
}

TEST_F(DeviceCalibrationFrames, TimeOut) {
  JoinTrimSensor();
  Open(kTrimAddress, kTrimId);
  page_->OnButton(P::kCalibrateButton);
  Ok();
  Notice();
  // Drops the "raise" and "lower" boxes, so that the time-out box is the one left to draw.
  bench_.mails.Take();
  SetNow(Now() + 30001);
  // Two steps again: the first marks the time-out, the second pushes the box.
  Notice();
  Notice();
  ExpectBox("device_calibration_timeout", 0xfb7f0758d3f266cdull);
}

}  // namespace
