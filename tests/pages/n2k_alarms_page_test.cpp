// "NMEA 2000 Alarms" on the test bus: the maker's own fluid devices claim,
// tell their products and report their alarm settings (130838) through the
// unit's device manager; the page shows them, and what it sends after "Yes"
// is read from the unit's frames on the bus.

#include "pages/devices/n2k_alarms_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "graphics/sheet_fixture.h"
#include "nmea/device_manager_fixture.h"
#include "nmea/n2k_decode_fixture.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/number_edit.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;
using n2k_test::Wire;
using P = N2kAlarmsPage;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kPageKey[2] = {1, 49};

// The tests work in the order Join, Report, Open: the bus devices have to be known to the unit
// before the page opens and shows them. A report sent after Open reaches the controls once the
// test itself calls OnDeviceDatabaseNotice.
class N2kAlarmsPageTest : public ::testing::Test {
 protected:
  // An own device of `role` at `address` that has told its product.
  void Join(uint8_t address, OwnProductRole role, uint8_t instance = 0, const char* model = "Fluid Level") {
    // The claimed name is built from the address, so devices differ without further arguments:
    // address 0x24 gives 0x00300024, the value the two-sender test expects in the page's device
    // key.
    unit_.Claim(address, 0x00300000u + address, instance);
    // The claim is processed before the product information is sent, so that the message comes
    // from a device the unit already has.
    unit_.Tick();
    unit_.Send(126996, address, n2k_test::ProductInformation(OwnProductCode(role), model, "1.0", "A"));
    unit_.Tick();
  }
  // Its alarm report: the two states in byte 5 (full high, empty low), value
  // A (full level) in byte 6, value B (empty level) in byte 7.
  void Report(uint8_t address, uint8_t states, uint8_t a, uint8_t b) {
    // The word fills bytes 0 and 1 and the three zeros bytes 2 to 4, which puts the states at byte
    // 5. A non-zero high half of the states shows the full box checked, a non-zero low half the
    // empty box: 0x21 and 0x11 check both, 0x10 just full, 0x01 just empty.
    unit_.Send(130838, address,
               Wire().U16(n2k_test::OwnProprietaryWord()).U8(0).U8(0).U8(0).U8(states).U8(a).U8(b).Bytes());
    unit_.Tick();
  }
  // The language is passed on to the page as a number; 0 gives the English texts and 7 the Russian
  // ones.
  void Open(uint32_t language = 0) {
    const PageArguments arguments{kPageKey, 0,      0, &kNoMailbox, &bench_.mutex, bench_.port, &SonarLayout::Active(),
                                  language, nullptr};
    made_ = MakeN2kAlarmsPage(arguments);
    // A plain pointer beside the counted one: made_ keeps the page alive, and page_ saves the
    // tests a cast on each call.
    page_ = static_cast<N2kAlarmsPage*>(made_.get());
    page_->HandleEvent(kEventOpen, 0, 0);
    // Mails sent while opening are dropped here, so Confirm counts just those of the button.
    bench_.mails.Take();
  }
  // The page drawn on the screen, compared whole with its golden frame.
  void ExpectPage(const char* name, uint64_t golden) {
    page_->Draw();
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }
  // Edits the controls as a user would leave them.
  void Edit(bool full_on, int32_t full, bool empty_on, int32_t empty) {
    // The values are put into the widgets without OnControlAction, so the page learns of them when
    // it next reads its controls.
    Box(P::kFullEnabled)->is_checked = full_on ? 1 : 0;
    Box(P::kEmptyEnabled)->is_checked = empty_on ? 1 : 0;
    Field(P::kFullPercent)->SetValue(full);
    Field(P::kEmptyPercent)->SetValue(empty);
  }
  // "Set Configuration", then the answer; the question box's mail is taken.
  void Confirm(uint16_t answer) {
    page_->OnButton(P::kSetConfiguration);
    int pushed = 0;
    // Searching backwards from position 0 can match at the start alone, so this counts the mails
    // that begin with "4 ".
    for (const std::string& mail : bench_.mails.Take()) pushed += mail.rfind("4 ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(pushed, 1) << "the question box";
    // No window manager runs here, so the answer goes straight to the page: 1 is Yes and 2 is No.
    page_->OnDialogResult(answer);
    // The bus needs these ticks before the tests can read what the answer made the unit send.
    unit_.Tick(2);
  }
  // What the page shows: the boxes and the two levels.
  std::string Shown() {
    // Full comes first: "1 90 / 0 10" is the full alarm on at 90 and the empty alarm off at 10.
    return std::to_string(Box(P::kFullEnabled)->is_checked) + " " + std::to_string(Field(P::kFullPercent)->GetInt()) +
           " / " + std::to_string(Box(P::kEmptyEnabled)->is_checked) + " " +
           std::to_string(Field(P::kEmptyPercent)->GetInt());
  }
  CheckBox* Box(int8_t id) { return static_cast<CheckBox*>(page_->WidgetAt(id)); }
  NumberEdit* Field(int8_t id) { return static_cast<NumberEdit*>(page_->WidgetAt(id)); }
  DropDown* List() { return static_cast<DropDown*>(page_->WidgetAt(P::kDeviceList)); }

  // Members are destroyed in reverse order, so made_ lets go of the page before the bench, whose
  // mutex and port the page was given, and before the bus.
  n2k_test::DeviceBus unit_;
  ui_test::WindowBench bench_;
  RefPtr<Window> made_;
  N2kAlarmsPage* page_ = nullptr;
};

// One product and the message it expects: `bytes` is compared with the payload from index `first`
// on, and the bytes before that are left unchecked.
struct SendCase {
  OwnProductRole role;
  uint32_t pgn;
  size_t first;
  Bytes bytes;
};

class N2kAlarmsPageSend : public N2kAlarmsPageTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(N2kAlarmsPageSend, YesSendsTheSettingsInTheProductsOwnMessage) {
  const SendCase& c = GetParam();
  Join(0x23, c.role);
  Report(0x23, 0x11, 50, 20);
  Open();
  Edit(true, 90, false, 10);
  // The result is dropped, since messages from joining and opening are no part of this check.
  unit_.Sent();
  Confirm(2);
  EXPECT_TRUE(unit_.Sent(c.pgn).empty()) << "No sends nothing";
  // The edits are made again because No has put the reported 50 and 20 back; without this, Yes
  // would send those.
  Edit(true, 90, false, 10);
  Confirm(1);
  const std::vector<n2k_test::SentMessage> sent = unit_.Sent(c.pgn);
  // Both assertions end the test before sent[0] is indexed or the compared range could run past
  // the payload.
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_GE(sent[0].data.size(), c.first + c.bytes.size());
  EXPECT_EQ(Bytes(sent[0].data.begin() + c.first, sent[0].data.begin() + c.first + c.bytes.size()), c.bytes);
}

// Each expected run ends in states, empty level, full level, so the levels stand the other way
// round than in the report. The edits full on at 90 and empty off at 10 give 0x10, 0x0A, 0x5A.
INSTANTIATE_TEST_SUITE_P(Products, N2kAlarmsPageSend,
                         ::testing::Values(SendCase{OwnProductRole::kFluidLevelSender,
                                                    130836,
                                                    2,
                                                    {0x01, 0x23, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x0A,
                                                     0x5A}},
                                           SendCase{OwnProductRole::kFuelFlowSensor, 130837, 12, {0x10, 0x0A, 0x5A}},
                                           SendCase{OwnProductRole::kEngineInterface, 130831, 13, {0x10, 0x0A, 0x5A}}));

TEST_F(N2kAlarmsPageTest, ReportsAreShownFullAsValueAAndEmptyAsValueB) {
  Join(0x23, OwnProductRole::kFluidLevelSender);
  Report(0x23, 0x21, 90, 10);
  Open();
  EXPECT_EQ(Shown(), "1 90 / 1 10");
  Report(0x23, 0x01, 90, 10);
  // A changed low digit alone is enough: 0x21 to 0x01 clears the full box, while both levels stay
  // as they were.
  page_->OnDeviceDatabaseNotice(2);
  EXPECT_EQ(Shown(), "0 90 / 1 10");
}

TEST_F(N2kAlarmsPageTest, AnUnchangedEntryKeepsTheEditsAChangedOneReplacesThem) {
  Join(0x23, OwnProductRole::kFluidLevelSender);
  Report(0x23, 0x21, 90, 10);
  Open();
  Edit(false, 70, false, 30);
  Report(0x23, 0x21, 90, 10);  // the same report: no change
  page_->OnDeviceDatabaseNotice(2);
  EXPECT_EQ(Shown(), "0 70 / 0 30");
  // One changed value replaces all four controls: the full level goes from 90 to 85, and the
  // edited empty level 30 also returns to 10.
  Report(0x23, 0x21, 85, 10);
  page_->OnDeviceDatabaseNotice(2);
  EXPECT_EQ(Shown(), "1 85 / 1 10");
}

TEST_F(N2kAlarmsPageTest, NoRestoresTheReportedValuesEvenOfAnUnchangedEntry) {
  Join(0x23, OwnProductRole::kFluidLevelSender);
  Report(0x23, 0x21, 90, 10);
  Open();
  Edit(false, 40, false, 60);
  // The entry is the same as when the page opened, so a notice would have kept the edits; No has
  // to reload the controls regardless.
  Confirm(2);
  EXPECT_EQ(Shown(), "1 90 / 1 10");
}

TEST_F(N2kAlarmsPageTest, TwoSendersAreListedByNameInListOrderAndTheSecondCanBeChosen) {
  Join(0x23, OwnProductRole::kFluidLevelSender, 0);
  Join(0x24, OwnProductRole::kFluidLevelSender, 1);
  // 0x23 reports first: it is the list's first entry.
  Report(0x23, 0x11, 90, 10);
  Report(0x24, 0x10, 75, 5);
  Open();
  ASSERT_EQ(List()->list.GetCount(), 2);
  EXPECT_EQ(List()->GetSelectedText(), "Fluid Level: 0");
  EXPECT_EQ(Shown(), "1 90 / 1 10");
  // Select changes the list widget; the page follows with the second device's values when it is
  // told of the control action.
  List()->Select(1);
  page_->OnControlAction(P::kDeviceList);
  EXPECT_EQ(List()->GetSelectedText(), "Fluid Level: 1");
  EXPECT_EQ(page_->SelectedRow(), 1);
  EXPECT_EQ(Shown(), "1 75 / 0 5");
  EXPECT_EQ(page_->Shown().key, (DeviceKey{0x00300024, 0x24}));
}

TEST_F(N2kAlarmsPageTest, WithoutDevicesOnlyTheListIsEnabledAndChoosingItAddsNothing) {
  Open();
  // The single entry is a placeholder text and stands for no device.
  ASSERT_EQ(List()->list.GetCount(), 1);
  EXPECT_EQ(List()->GetSelectedText(), "No network devices...");
  EXPECT_EQ(List()->enabled, 1);
  for (int8_t id : {P::kFullEnabled, P::kEmptyEnabled, P::kFullPercent, P::kEmptyPercent, P::kSetConfiguration}) {
    EXPECT_EQ(page_->WidgetAt(id)->enabled, 0) << int(id);
  }
  // Acting on the placeholder must not create an alarm entry for the null device, hence the count
  // of 0 below.
  page_->OnControlAction(P::kDeviceList);
  page_->OnDeviceDatabaseNotice(2);
  EXPECT_EQ(unit_.Devices().FluidAlarms().Count(), 0);
  EXPECT_EQ(page_->Shown().key, kNullDevice);
}

TEST_F(N2kAlarmsPageTest, APercentAbove100BecomesTheMost) {
  Join(0x23, OwnProductRole::kFluidLevelSender);
  Report(0x23, 0x21, 90, 10);
  Open();
  // Typed text is not limited by the field itself: 150 stays until the page handles the control
  // action and cuts it to 100.
  Field(P::kFullPercent)->SetText(String("150"));
  ASSERT_EQ(Field(P::kFullPercent)->GetInt(), 150);
  page_->OnControlAction(P::kFullPercent);
  EXPECT_EQ(Field(P::kFullPercent)->GetInt(), 100);
  EXPECT_EQ(Field(P::kFullPercent)->RangeMax(), 100);
  EXPECT_EQ(Field(P::kEmptyPercent)->RangeMin(), 0);
}

// Frames of the page: two senders in English and in Russian, no sender, and
// the question over the page.
class N2kAlarmsPageFrames : public N2kAlarmsPageTest {
 protected:
  void TwoSenders() {
    Join(0x23, OwnProductRole::kFluidLevelSender, 0);
    Join(0x24, OwnProductRole::kFluidLevelSender, 1);
    Report(0x23, 0x11, 90, 10);
    Report(0x24, 0x10, 75, 5);
  }
};

TEST_F(N2kAlarmsPageFrames, TwoSendersInEnglish) {
  TwoSenders();
  Open();
  ExpectPage("n2k_alarms_two", 0x760d6ac6074accc9ull);
}

TEST_F(N2kAlarmsPageFrames, TwoSendersInRussian) {
  TwoSenders();
  Open(7);
  ExpectPage("n2k_alarms_two_russian", 0x998dfc33d02b6227ull);
}

TEST_F(N2kAlarmsPageFrames, NoSender) {
  Open();
  ExpectPage("n2k_alarms_none", 0xa3e7981215771551ull);
}

TEST_F(N2kAlarmsPageFrames, TheQuestion) {
  TwoSenders();
  Open();
  // The page is drawn first because the question is drawn onto the same surface, and the golden
  // frame holds both.
  page_->Draw();
  page_->OnButton(P::kSetConfiguration);
  std::vector<RefPtr<Window>> pushed;
  // Take hands over the pushed window, which the test then opens and draws itself in place of a
  // window manager.
  bench_.mails.Take(&pushed);
  ASSERT_EQ(pushed.size(), 1u);
  pushed[0]->HandleEvent(kEventOpen, 0, 0);
  pushed[0]->Draw();
  graphics_test::ExpectFrame(bench_.canvas.surface->target(), "n2k_alarms_question", 0x658e8c1a7951c5b3ull);
}

}  // namespace
