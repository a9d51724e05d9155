// "Device Status" for a device of the unit's bus list (a bus device that
// claimed and told its product through the device manager on the test bus):
// what each of the three cases shows, the dots and the closing of page 44 as
// it is redrawn, and what the button asks GroupManager for.

#include "pages/devices/device_status_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/sheet_fixture.h"
#include "nmea/device_manager_fixture.h"
#include "nmea/n2k/n2k_network.h"
#include "ui/sonar_layout.h"
#include "ui/window_fixture.h"

namespace {

using P = DeviceStatusPage;

constexpr uint8_t kAddress = 0x23;
// The id is sent inside the claimed name, and IndexOf later finds the list entry by it. Open's
// default DeviceKey must carry the same id and address as Join, or the page would show "Unknown
// Device" instead of "Bilge Sensor".
constexpr uint32_t kId = 0x00400023;

// Narrows every character code to one char, so it suits captions whose codes fit in a char; wider
// codes lose their upper bits.
std::string Plain(const String& text) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) out += static_cast<char>(text.At(i)->code);
  return out;
}

class DeviceStatusPageTest : public ::testing::Test {
 protected:
  // A bus device named "Bilge Sensor" at 0x23 in `status`.
  void Join(int32_t status) {
    // 255 in the low byte of the PGN is the global destination address, so the claim is addressed
    // to the whole bus. The status is written last because SetStatusAt needs the index of an entry
    // that is already in the list.
    unit_.Send(kPgnAddressClaim | 255, kAddress, n2k_test::DeviceName(kId));
    unit_.Tick();
    unit_.Send(126996, kAddress, n2k_test::ProductInformation(4321, "Bilge Sensor", "1.0", "A"));
    unit_.Tick();
    SetStatus(status);
  }
  // Writes straight into the bus list without any bus traffic. The device must have joined first,
  // and an open page is not told of the change.
  void SetStatus(int32_t status) { unit_.Bus().SetStatusAt(unit_.IndexOf(kId), status); }

  // Builds a new page on every call; assigning made_ drops the fixture's reference to the previous
  // one. The status has to be set before this call if the title is to show it.
  void Open(uint32_t page, uint32_t language = 0, DeviceKey device = DeviceKey{kId, kAddress}) {
    const uint32_t key[2] = {1, page};
    const DataSourceKey options{device, kNoDataItem, 0};
    const PageArguments arguments{key,      0,        0,          &kNoMailbox, &bench_.mutex, bench_.port,
                                  &SonarLayout::Active(), language, &options};
    made_ = MakeDeviceStatusPage(arguments);
    page_ = static_cast<DeviceStatusPage*>(made_.get());
    page_->HandleEvent(kEventOpen, 0, 0);
    // Throws away the mails of opening, so that a later Take holds just what the tested action
    // caused.
    bench_.mails.Take();
  }
  std::string Caption(int8_t id) { return Plain(page_->WidgetAt(id)->caption); }
  bool Visible(int8_t id) { return page_->WidgetAt(id)->visible != 0; }
  // ENT pressed and released on the button: the mails but the redraws.
  std::vector<std::string> PressButton() {
    page_->HandleEvent(kEventEnterPress, 0, 0);
    page_->HandleEvent(kEventEnterPress + 1, 0, 0);
    std::vector<std::string> out;
    for (const std::string& mail : bench_.mails.Take()) {
      // A mail's text starts with its number, and rfind at position 0 is a prefix test. The space
      // after 23 keeps a number such as 230 from matching.
      if (mail.rfind("23 ", 0) != 0) out.push_back(mail);
    }
    return out;
  }
  // Draws once itself, which counts towards the dots on the configuring page.
  void ExpectPage(const char* name, uint64_t golden) {
    page_->Draw();
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }

  // Members are destroyed in reverse order, so made_ gives up the page before the bench, whose
  // mutex and port the page was handed, and before the bus.
  n2k_test::DeviceBus unit_;
  ui_test::WindowBench bench_;
  RefPtr<Window> made_;
  // The same object as made_, without a reference of its own; valid only while made_ holds the
  // page.
  DeviceStatusPage* page_ = nullptr;
};

TEST_F(DeviceStatusPageTest, TheUnconfiguredBusLeadsToTheBusConfiguration) {
  Open(P::kUnconfiguredBusPage);
  EXPECT_EQ(Plain(page_->title), "Unconfigured Bus");
  EXPECT_EQ(Caption(P::kButton), "Configure Bus");
  EXPECT_EQ(Plain(page_->Message()),
            "The NMEA 2000 bus has not been configured.  Press the CONFIGURE BUS button to configure the bus.");
  // Message() gives the unbroken text and the caption the one with line breaks, which is why the
  // wording is compared through Message().
  EXPECT_NE(Caption(P::kBusMessage).find('\n'), std::string::npos) << "wrapped to the label";
  for (int8_t id : {P::kMessage, P::kDeviceName, P::kStatusGroup}) EXPECT_FALSE(Visible(id)) << int(id);
  EXPECT_TRUE(Visible(P::kBusMessage));
  page_->HandleEvent(kEventEnterPress, 0, 0);
  page_->HandleEvent(kEventEnterPress + 1, 0, 0);
  std::vector<RefPtr<Window>> pushed;
  std::vector<std::string> mails;
  // PressButton would not do here, since it takes the mails without collecting the pushed windows.
  for (const std::string& mail : bench_.mails.Take(&pushed)) {
    if (mail.rfind("23 ", 0) != 0) mails.push_back(mail);
  }
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].rfind("4 {1, 46} ", 0), 0u) << mails[0];
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0]->parent.get(), page_) << "above this page";
}

TEST_F(DeviceStatusPageTest, AnUnconfiguredDeviceLeadsToItsConfiguration) {
  Join(1);
  Open(P::kUnconfiguredDevicePage);
  EXPECT_EQ(Plain(page_->title), "Unconfigured");
  EXPECT_EQ(Caption(P::kDeviceName), "Bilge Sensor");
  EXPECT_EQ(Plain(page_->Message()),
            "This device has not been configured.  Press SETUP DEVICE button to configure device.");
  EXPECT_FALSE(Visible(P::kBusMessage));
  EXPECT_FALSE(Visible(P::kBusGroup));
  EXPECT_TRUE(Visible(P::kButton));
  page_->HandleEvent(kEventEnterPress, 0, 0);
  page_->HandleEvent(kEventEnterPress + 1, 0, 0);
  std::vector<RefPtr<Window>> pushed;
  std::vector<std::string> mails;
  for (const std::string& mail : bench_.mails.Take(&pushed)) {
    if (mail.rfind("23 ", 0) != 0) mails.push_back(mail);
  }
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].rfind("4 {1, 42} ", 0), 0u) << mails[0];
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0]->parent.get(), page_) << "above this page";
  // The pushed page has not been opened yet; its title is read after it has handled the open
  // event.
  pushed[0]->HandleEvent(kEventOpen, 0, 0);
  EXPECT_NE(Plain(pushed[0]->title).find("Bilge Sensor"), std::string::npos) << "for this device";
}

// Status 2 and 3 hide the button; a device not in the bus list is named
// "Unknown Device" with the list's status of no record, 7.
TEST_F(DeviceStatusPageTest, TheTitleIsTheStatusAndSomeStatusesHideTheButton) {
  struct Case {
    int32_t status;
    const char* title;
    bool button;
  } const cases[] = {{0, "OK", true}, {2, "Configuring", false}, {3, "Not Responding", false}, {8, "Not Found", true}};
  Join(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SetStatus(c.status);
    Open(P::kUnconfiguredDevicePage);
    EXPECT_EQ(Plain(page_->title), c.title);
    EXPECT_EQ(Visible(P::kButton), c.button);
  }
  // The bus list still holds the joined device, so "Unknown" comes from the key not matching, not
  // from an empty list.
  Open(P::kUnconfiguredDevicePage, 0, DeviceKey{0x00400099, 0x60});
  EXPECT_EQ(Plain(page_->title), "Unknown");
  EXPECT_EQ(Caption(P::kDeviceName), "Unknown Device");
}

TEST_F(DeviceStatusPageTest, ConfiguringAddsADotEveryEleventhRedrawAndClosesWhenDone) {
  Join(2);
  Open(P::kConfiguringPage);
  const std::string message = "Configuring Device: Please Wait.";
  EXPECT_EQ(Plain(page_->Message()), message);
  EXPECT_EQ(Plain(page_->title), "Configuring");
  EXPECT_EQ(page_->WidgetAt(P::kButton)->enabled, 0);
  EXPECT_FALSE(Visible(P::kButton));
  std::vector<std::string> dots;
  for (int draw = 1; draw <= 33; ++draw) {
    // The status is already 0 at redraw 23, yet the closing mail comes at 33: the page acts on the
    // status at the redraw that adds a dot, here 11, 22 and 33.
    if (draw == 23) SetStatus(0);
    page_->Draw();
    for (const std::string& mail : bench_.mails.Take()) dots.push_back(std::to_string(draw) + ": " + mail);
    if (draw == 11) { EXPECT_EQ(Plain(page_->Message()), message + "."); }
    if (draw == 22) { EXPECT_EQ(Plain(page_->Message()), message + ".."); }
  }
  // Redraw mails are not filtered out here, so this also proves that the 33 redraws post nothing
  // but the closing mail.
  EXPECT_EQ(dots, (std::vector<std::string>{"33: 5 {1, 44}"}));
  EXPECT_EQ(Plain(page_->Message()), message + "...");
  EXPECT_EQ(page_->Status(), 0);
}

TEST_F(DeviceStatusPageTest, TheDisabledButtonOfPageFortyFourOnlyBeeps) {
  Join(1);
  Open(P::kConfiguringPage);
  // Status 1 leaves the button usable on the unconfigured device page, so it is the page that
  // disables it here. No mail starting with 4 means no page is asked for.
  EXPECT_EQ(PressButton(), std::vector<std::string>{"13"});
}

// Adds nothing to the fixture; the separate suite name lets a gtest filter pick or skip the frame
// comparisons.
class DeviceStatusFrames : public DeviceStatusPageTest {};

TEST_F(DeviceStatusFrames, UnconfiguredBus) {
  Open(P::kUnconfiguredBusPage);
  ExpectPage("device_status_bus", 0x73e3846035f6d768ull);
}

TEST_F(DeviceStatusFrames, ConfiguringWithTwoDots) {
  Join(2);
  Open(P::kConfiguringPage);
  // ExpectPage adds redraw 23, which still shows two dots, as the third comes at 33.
  for (int draw = 0; draw < 22; ++draw) page_->Draw();
  ExpectPage("device_status_configuring", 0xc5883c83b8a7b512ull);
}

TEST_F(DeviceStatusFrames, UnconfiguredDevice) {
  Join(1);
  Open(P::kUnconfiguredDevicePage);
  ExpectPage("device_status_unconfigured", 0xc061c722d1b77726ull);
}

TEST_F(DeviceStatusFrames, NotResponding) {
  Join(3);
  Open(P::kUnconfiguredDevicePage);
  ExpectPage("device_status_not_responding", 0xd842374a44d63fcdull);
}

TEST_F(DeviceStatusFrames, NotRespondingInRussian) {
  Join(3);
  // Checked by its frame alone, as Plain would cut Cyrillic codes down to a char.
  Open(P::kUnconfiguredDevicePage, 7);
  ExpectPage("device_status_not_responding_russian", 0x68227203381fa9d1ull);
}

}  // namespace
