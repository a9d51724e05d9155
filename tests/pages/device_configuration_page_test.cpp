// "Device Configuration" on the test bus: the maker's own devices (and an
// outside maker's) claim an address and tell their product; the page is
// opened above a recording opener, its edits are committed as ENT does, the
// question is answered, and what the unit then sends is read from its
// frames on the bus.

#include "pages/devices/device_configuration_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "geo/position_format_settings.h"
#include "graphics/sheet_fixture.h"
#include "kernel/mutex.h"
#include "nmea/device_manager_fixture.h"
#include "nmea/n2k_decode_fixture.h"
#include "nmea/source_config.h"
#include "nmea/source_kinds.h"
#include "pages/data/data_information_page.h"
#include "services/event_generator.h"
#include "ui/window_fixture.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/list_box.h"
#include "widgets/number_edit.h"
#include "widgets/text_field.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;
using n2k_test::Wire;
using P = DeviceConfigurationPage;
using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;

// Results handed to OnDialogResult as the question box would report them; EXIT comes as 0.
constexpr uint16_t kYes = 1;
constexpr uint16_t kNo = 2;
// 42 in decimal: it shows as "2A" in the payload strings and as "42" in the request strings.
constexpr uint8_t kAddress = 0x2A;
// Identity 0x1234 of the own maker's code (2000 << 21).
constexpr uint32_t kOwnId = 0xFA001234;
// Stands in the product information for the role kOther, which has no product code of the maker's
// own.
constexpr uint16_t kOutsideProduct = 4321;

// One byte for each character, so the degree sign arrives as the single byte 0xB0 that the
// position rows are compared with.
std::string Plain(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

std::string Hex(const Bytes& bytes) {
  std::string out;
  // Two digits, the space and the closing zero: exactly what one call of snprintf writes here.
  char text[4];
  for (uint8_t b : bytes) {
    snprintf(text, sizeof text, "%02X ", b);
    out += text;
  }
  // Drops the space after the last byte; pop_back on an empty string is undefined, hence the test.
  if (!out.empty()) out.pop_back();
  return out;
}

// The page takes a plain function pointer, which can carry no state, so the calls are counted in a
// variable outside the fixture and reset in SetUp.
int Refills = 0;
void CountRefill(RefPtr<Window>) { ++Refills; }

class DeviceConfigurationPageTest : public ::testing::Test {
 protected:
  void SetUp() override { Refills = 0; }

  // An own device of `role` (or an outside maker's, kOther) at `address`
  // that told its product, with device instance `instance`.
  DeviceKey Join(OwnProductRole role, uint8_t instance = 0, const std::string& software = "1.0",
                 uint8_t address = kAddress, uint32_t id = kOwnId) {
    // Claim first, product information in a later tick, so that the address has its device before
    // the product is told. The defaults let a test join one device after another under the same
    // key, provided the list is cleared in between.
    unit_.Claim(address, id, instance);
    unit_.Tick();
    const uint16_t code = role == OwnProductRole::kOther ? kOutsideProduct : OwnProductCode(role);
    unit_.Send(126996, address, n2k_test::ProductInformation(code, "Model X", software, "B2"));
    unit_.Tick();
    // Throws away what the unit sent while the device joined.
    unit_.Sent();
    return DeviceKey{id, address};
  }
  // A value of the device, as its decoded messages would add it.
  void AddValue(const DeviceKey& key, uint32_t data_id, double value, uint8_t instance = 0) {
    DataValue v;
    v.data_id = data_id;
    v.value = value;
    v.valid = 1;
    v.instance = instance;
    // The device list is shared with the event generator's work, so it is touched under that
    // mutex; the guard holds it until the function returns.
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    unit_.Bus().AddDeviceValue(key, v);
  }
  void Open(const DeviceKey& key, uint32_t language = 0) {
    // The page is built from its opener, so the language is set on the opener beforehand. The
    // factory form has a test of its own further down.
    opener_ = bench_.Make({1, 46}, 0, 0, 480, 480);
    opener_->language = language;
    made_ = MakeRef<DeviceConfigurationPage>(RefPtr<Window>(opener_.get()), key, &CountRefill);
    page_ = made_.get();
    page_->HandleEvent(kEventOpen, 0, 0);
    // Only the mails of the opening are dropped. Frames stay, because the request sent to a GPS
    // receiver at opening is checked by later tests.
    bench_.mails.Take();
  }
  // Time for queued fast packets to go out.
  void Send() { unit_.Tick(40); }
  // The unit's configuration messages as "pgn>destination bytes", payload
  // from byte 2 (after the proprietary word); its own periodic messages and
  // requests are left out.
  Strings Sent(size_t from = 2) {
    // Commands longer than eight bytes leave as fast packets: 14 bytes take three frames of 6, 7
    // and 1, so the bus needs its ticks before the messages are read.
    Send();
    Strings out;
    for (const n2k_test::SentMessage& m : unit_.Sent()) {
      if (m.pgn == 128267 || m.pgn == 59904) continue;
      // The min keeps the start inside a payload shorter than `from`, which then gives an empty
      // string.
      out.push_back(std::to_string(m.pgn) + ">" + std::to_string(m.destination) + " " +
                    Hex(Bytes(m.data.begin() + static_cast<long>(std::min(from, m.data.size())), m.data.end())));
    }
    return out;
  }
  // The focused control edited and its edit ended with ENT's release.
  void Commit(int8_t id) {
    // Both the control and the page keep an editing flag, and both must be set for the release of
    // ENT to count as the end of an edit.
    page_->focus = id;
    auto* control = static_cast<KeyedControl*>(page_->WidgetAt(id));
    control->SetEditing(1);
    page_->edit_mode = 1;
    page_->OnKeyEnter(0);
  }
  // Counts the boxes pushed since the last call.
  int Boxes(std::vector<RefPtr<Window>>* pushed = nullptr) {
    // Takes all waiting mails, not just the boxes. A test that calls this before the answer
    // therefore sees in Popups only what the answer caused.
    int count = 0;
    for (const std::string& mail : bench_.mails.Take(pushed)) count += mail.rfind("4 ", 0) == 0 ? 1 : 0;
    return count;
  }
  Strings Mails() { return bench_.mails.Take(); }
  // The popups asked for by key (mail 3) since the last call.
  Strings Popups() {
    Strings out;
    for (const std::string& mail : bench_.mails.Take()) {
      if (mail.rfind("3 ", 0) == 0) out.push_back(mail);
    }
    return out;
  }
  int32_t Status(const DeviceKey& key) {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    return unit_.Bus().GetDeviceStatus(key);
  }
  void SetInstanceEntry(int32_t value) { static_cast<NumberEdit*>(page_->WidgetAt(P::kInstance))->SetValue(value); }
  DropDown* List(int8_t id) { return static_cast<DropDown*>(page_->WidgetAt(id)); }
  ListBox* Data() { return static_cast<ListBox*>(page_->WidgetAt(P::kDeviceData)); }
  std::string Label(int8_t id) { return Plain(page_->WidgetAt(id)->caption); }
  std::string Row(int32_t row) { return Plain(Data()->items.At(row)->text); }
  bool Visible(int8_t id) { return page_->WidgetAt(id)->visible != 0; }
  // The serial-number sequence of the build settings, typed on the page.
  void TypeSequence() {
    // An entry of 10 is typed as ZOOM IN and every other one as ZOOM OUT, each as a press followed
    // by a release.
    for (uint32_t key : build_settings::kDeviceSerialModeKeys) {
      if (key == 10) {
        page_->OnKeyZoomIn(1);
        page_->OnKeyZoomIn(0);
      } else {
        page_->OnKeyZoomOut(1);
        page_->OnKeyZoomOut(0);
      }
    }
  }

  // Declared in this order so that the page goes first and its opener, the bench and the bus after
  // it.
  n2k_test::DeviceBus unit_;
  ui_test::WindowBench bench_;
  RefPtr<ui_test::TestWindow> opener_;
  RefPtr<DeviceConfigurationPage> made_;
  DeviceConfigurationPage* page_ = nullptr;
};

// What one kind of device must be sent. In most of these messages the payload starts with command,
// address and instance: "00 2A 03" sets instance 3 on the device at 0x2A. The GPS receiver's has
// no command byte and starts with the address.
struct KindCase {
  OwnProductRole role;
  uint32_t pgn;
  const char* instance_bytes;  // instance 3 to 0x2A, after the proprietary word
  const char* restore_bytes;   // command 2 with instance 0; null: nothing
};

// A field that is to stay as it is carries its "not available" value, FF or 7F. The engine
// interface is the one kind whose defaults command also fills two further bytes, "7F 00".
const KindCase kKinds[] = {
    {OwnProductRole::kSpeedSensor, 65290, "00 2A 03 FF 7F FF", "02 2A 00 FF 7F FF"},
    {OwnProductRole::kTemperatureSensor, 65287, "00 2A 03 FF FF FF", "02 2A 00 FF FF FF"},
    {OwnProductRole::kTrimTabSensor, 65289, "00 2A 03 FF FF FF", nullptr},
    {OwnProductRole::kFluidLevelSender, 130836, "00 2A 03 FF FF FF FF FF FF FF 7F 7F",
     "02 2A 00 FF FF FF FF FF FF FF 7F 7F"},
    {OwnProductRole::kFuelFlowSensor, 130837, "00 2A 03 FF FF FF FF FF FF FF FF 7F 7F",
     "02 2A 00 FF FF FF FF FF FF FF FF 7F 7F"},
    {OwnProductRole::kEngineInterface, 130831, "00 2A 03 FF 7F FF FF FF FF FF FF FF 7F 7F",
     "02 2A 00 7F 00 FF FF FF FF FF FF FF 7F 7F"},
    {OwnProductRole::kGpsReceiver, 65293, "2A 03 FF FF FF FF", nullptr},
};

// The text the bench records for a popup asked for by key, with id and address in decimal. 79/0
// are the data item and instance that go along with the device in the options.
std::string PopupMail(uint32_t id, const DeviceKey& key) {
  return "3 {1, " + std::to_string(id) + "} for " + std::to_string(key.device_id) + "@" + std::to_string(key.address) +
         " item 79/0";
}

// The Instance entry of advanced mode, confirmed: the kind's command 0 to
// the device, its status "Configuring" and the Device Status popup asked
// for; an outside maker's device gets the status and the popup only.
TEST_F(DeviceConfigurationPageTest, InstanceGoesOutByKind) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.pgn);
    const DeviceKey key = Join(c.role);
    Open(key);
    page_->OnButton(P::kAdvancedOptions);
    ASSERT_TRUE(Visible(P::kInstance));
    // Join gives instance 0, so 3 is a real change; an unchanged entry would send nothing.
    SetInstanceEntry(3);
    Commit(P::kInstance);
    // Also empties the mails, so that the popup found below can only come from the answer.
    EXPECT_EQ(Boxes(), 1);
    EXPECT_EQ(Sent(), Strings{}) << "nothing before the answer";
    page_->OnDialogResult(kYes);
    EXPECT_EQ(Sent(), Strings{std::to_string(c.pgn) + ">255 " + c.instance_bytes});
    EXPECT_EQ(Status(key), kDeviceConfiguring);
    EXPECT_EQ(Popups(), Strings{PopupMail(44, key)});
    // Every kind joins under the same id and address, so the previous one has to leave the list
    // first.
    unit_.Bus().Clear();
  }
  const DeviceKey outside = Join(OwnProductRole::kOther);
  Open(outside);
  page_->OnButton(P::kAdvancedOptions);
  SetInstanceEntry(3);
  Commit(P::kInstance);
  page_->OnDialogResult(kYes);
  EXPECT_EQ(Sent(), Strings{});
  EXPECT_EQ(Status(outside), kDeviceConfiguring);
  EXPECT_EQ(Popups(), Strings{PopupMail(44, outside)});
}

// Restore Defaults: command 2 with the device's instance, for the kinds that
// take it; the user's mark on the name is cleared.
TEST_F(DeviceConfigurationPageTest, RestoreDefaultsByKind) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.pgn);
    const DeviceKey key = Join(c.role);
    // Set before the page opens, so that Restore Defaults has a mark to clear.
    MarkSourceConfigured(kBusSourceKind, key, 1);
    Open(key);
    page_->OnButton(P::kRestoreDefaults);
    EXPECT_EQ(Boxes(), 1);
    page_->OnDialogResult(kYes);
    // The trim-tab sensor and the GPS receiver have no defaults command. The question is still
    // asked and the status still changes, but nothing goes out.
    const Strings expected =
        c.restore_bytes ? Strings{std::to_string(c.pgn) + ">255 " + c.restore_bytes} : Strings{};
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(Status(key), kDeviceConfiguring);
    {
      MutexGuard guard(EventGenerator::Instance().TheMutex());
      EXPECT_EQ(unit_.Bus().GetDeviceRecord(key).user_named, 0);
    }
    unit_.Bus().Clear();
  }
}

// Restore Defaults shows in advanced mode for the kinds so marked.
TEST_F(DeviceConfigurationPageTest, RestoreDefaultsShowsInAdvancedModeForItsKinds) {
  const struct {
    OwnProductRole role;
    bool shown;
  } cases[] = {{OwnProductRole::kTrimTabSensor, true},
               {OwnProductRole::kFluidLevelSender, true},
               {OwnProductRole::kEngineInterface, false},
               {OwnProductRole::kGpsReceiver, false}};
  // Switches advanced mode on and off again for each kind: the data list gives way in advanced
  // mode and comes back after it.
  for (const auto& c : cases) {
    Open(Join(c.role));
    EXPECT_FALSE(Visible(P::kRestoreDefaults));
    page_->OnButton(P::kAdvancedOptions);
    EXPECT_EQ(Visible(P::kRestoreDefaults), c.shown) << static_cast<int>(c.role);
    EXPECT_FALSE(Visible(P::kDeviceData));
    page_->OnButton(P::kAdvancedOptions);
    EXPECT_FALSE(Visible(P::kRestoreDefaults));
    EXPECT_TRUE(Visible(P::kDeviceData));
    unit_.Bus().Clear();
  }
}

TEST_F(DeviceConfigurationPageTest, NothingGoesOutUnchangedOrUnconfirmed) {
  // Code 3 stands for two engines and two tanks; only with these does instance 1 read as
  // "StarBoard".
  unit_.Bus().SetConfigurationCode(3);
  const DeviceKey key = Join(OwnProductRole::kFuelFlowSensor, 1);
  Open(key);
  // The current instance and the current location send nothing.
  page_->OnButton(P::kAdvancedOptions);
  // The device joined with instance 1, so the entry and its "Yes" change nothing.
  SetInstanceEntry(1);
  Commit(P::kInstance);
  page_->OnDialogResult(kYes);
  page_->OnButton(P::kAdvancedOptions);
  ASSERT_EQ(List(P::kLocation)->GetSelectedText(), "StarBoard");
  Commit(P::kLocation);
  page_->OnDialogResult(kYes);
  EXPECT_EQ(Sent(), Strings{});
  EXPECT_NE(Status(key), kDeviceConfiguring);
  EXPECT_EQ(Refills, 1) << "the opener hears of the location all the same";
  // "No" and EXIT on the question keep the pending action: a later "Yes"
  // still sends.
  List(P::kLocation)->Select(0);
  Commit(P::kLocation);
  page_->OnDialogResult(kNo);
  // Neither answer discards the pending action, so the one "Yes" below still has it to run.
  page_->OnDialogResult(0);
  EXPECT_EQ(Sent(), Strings{});
  EXPECT_NE(Status(key), kDeviceConfiguring);
  page_->OnDialogResult(kYes);
  // Row 0 is "Port", which is instance 0: command 00, address 2A, instance 00, and the rest left
  // as it is.
  EXPECT_EQ(Sent(), Strings{"130837>255 00 2A 00 FF FF FF FF FF FF FF FF 7F 7F"});
  page_->OnDialogResult(kYes);
  EXPECT_EQ(Sent(), Strings{}) << "the action ran once";
}

TEST_F(DeviceConfigurationPageTest, UnknownLocationAndFluidType) {
  unit_.Bus().SetConfigurationCode(3);
  const DeviceKey key = Join(OwnProductRole::kFluidLevelSender, 0);
  // The fuel value is what gives the sender a Location; with a fresh-water value the list would be
  // hidden.
  AddValue(key, 31, 50.0);  // fuel
  Open(key);
  ASSERT_TRUE(Visible(P::kLocation));
  List(P::kLocation)->Select(2);
  ASSERT_EQ(List(P::kLocation)->GetSelectedText(), "Unknown");
  Commit(P::kLocation);
  EXPECT_EQ(Boxes(), 1);
  page_->OnDialogResult(kYes);
  // "Unknown" is not a third instance but FF, the value for none.
  EXPECT_EQ(Sent(), Strings{"130836>255 00 2A FF FF FF FF FF FF FF FF 7F 7F"});
  List(P::kFluidType)->Select(1);
  ASSERT_EQ(List(P::kFluidType)->GetSelectedText(), "Fresh Water Level");
  Commit(P::kFluidType);
  EXPECT_EQ(Boxes(), 1);
  page_->OnDialogResult(kYes);
  // The fourth byte is F1: the high half F leaves its field alone and the low half 1 is fresh
  // water. The instance is 00 although FF was sent just before, because the device has not
  // reported a new one and the list still holds 0.
  EXPECT_EQ(Sent(), Strings{"130836>255 00 2A 00 F1 FF FF FF FF FF FF 7F 7F"});
}

TEST_F(DeviceConfigurationPageTest, ANameIsStoredAndMarkedWithoutAQuestion) {
  const DeviceKey key = Join(OwnProductRole::kFluidLevelSender);
  Open(key);
  static_cast<TextField*>(page_->WidgetAt(P::kDeviceName))->SetText(String("Bilge Tank"));
  Commit(P::kDeviceName);
  EXPECT_EQ(Boxes(), 0);
  EXPECT_EQ(Refills, 1);
  EXPECT_EQ(Sent(), Strings{});
  // A separate list read back from the stored configuration, so this shows that the name was saved
  // and not merely changed on the page or the bus.
  DataSources stored;
  LoadSourceConfig(stored, kBusSourceKind);
  ASSERT_GE(stored.IndexOf(key), 0);
  EXPECT_EQ(Plain(stored.GetRecordAt(stored.IndexOf(key)).name), "Bilge Tank");
  EXPECT_EQ(stored.GetRecordAt(stored.IndexOf(key)).user_named, 1);
  // The device's product information keeps the user's name ...
  unit_.Send(126996, kAddress, n2k_test::ProductInformation(OwnProductCode(OwnProductRole::kFluidLevelSender),
                                                            "Sender", "1.0", "B2"));
  unit_.Tick();
  // The page reads its device again at a notice; without it the checks below would look at the old
  // record.
  page_->OnDeviceDatabaseNotice(2);
  EXPECT_EQ(Plain(page_->Device().name), "Bilge Tank");
  EXPECT_EQ(Plain(page_->title), "Device Configuration: Bilge Tank");
  // ... until Restore Defaults.
  page_->OnButton(P::kRestoreDefaults);
  page_->OnDialogResult(kYes);
  unit_.Send(126996, kAddress, n2k_test::ProductInformation(OwnProductCode(OwnProductRole::kFluidLevelSender),
                                                            "Sender", "1.0", "B2"));
  unit_.Tick();
  page_->OnDeviceDatabaseNotice(2);
  EXPECT_EQ(Plain(page_->Device().name), "Sender");
}

// WAAS: a version from 1.7.3 on enables the box; ticking turns WAAS off.
TEST_F(DeviceConfigurationPageTest, WaasSwitchByVersionAndMode) {
  // The parts are compared as numbers: 1.10.0 is above 1.7.3 because 10 is above 7, though as text
  // it would sort below. "1.7" lacks the third part and stays below, and a letter, as in "2.0b.1",
  // does not spoil the comparison.
  const struct {
    const char* version;
    bool enabled;
  } versions[] = {{"1.7.2", false}, {"1.7", false}, {"Unknown", false}, {"", false},
                  {"1.7.3", true},  {"1.10.0", true}, {"2.0b.1", true}};
  for (const auto& v : versions) {
    Open(Join(OwnProductRole::kGpsReceiver, 0, v.version));
    EXPECT_TRUE(Visible(P::kDisableWaas));
    EXPECT_EQ(page_->WidgetAt(P::kDisableWaas)->enabled, v.enabled ? 1 : 0) << v.version;
    unit_.Bus().Clear();
  }
  const DeviceKey key = Join(OwnProductRole::kGpsReceiver, 0, "1.7.3");
  // The receiver reports mode 0 (WAAS off).
  unit_.Send(65293, kAddress, Wire().U16(n2k_test::OwnProprietaryWord()).U8(kAddress).U8(0xFF).U8(0xCF).U8(0xFF).Bytes());
  // Reported before the page opens, so the box must come up ticked from the device's own mode.
  unit_.Tick();
  Open(key);
  // Opening the page asks the receiver at address 42 for its 65293 message.
  EXPECT_EQ(unit_.Requests(), Strings{"65293>42"});
  auto* box = static_cast<CheckBox*>(page_->WidgetAt(P::kDisableWaas));
  EXPECT_EQ(box->is_checked, 1);
  box->is_checked = 0;
  page_->OnControlAction(P::kDisableWaas);
  box->is_checked = 1;
  page_->OnControlAction(P::kDisableWaas);
  // The mode sits in bits 4 and 5 of the third byte. Unticked sends DF, mode 1; ticked sends CF,
  // mode 0, the same byte the receiver reported above. The other fields stay FF.
  EXPECT_EQ(Sent(), (Strings{"65293>255 2A FF DF FF FF FF", "65293>255 2A FF CF FF FF FF"}));
  // This switch acts at once: no question, no "Configuring" status.
  EXPECT_NE(Status(key), kDeviceConfiguring);
  EXPECT_EQ(Boxes(), 0);
}

TEST_F(DeviceConfigurationPageTest, TheIsoRequestGoesToTheReceiverAtPriority6) {
  Open(Join(OwnProductRole::kGpsReceiver));
  Send();
  // Only the requests for 65293: the device manager's own product polls of
  // devices an earlier test left go out as ISO requests too.
  std::vector<n2k_test::SentMessage> requests = unit_.Sent(59904);
  std::erase_if(requests, [](const n2k_test::SentMessage& m) { return Hex(m.data) != "0D FF 00"; });
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].destination, kAddress);
  EXPECT_EQ(requests[0].priority, 6);
  // The requested number, lowest byte first: 65293 is 0x00FF0D.
  EXPECT_EQ(Hex(requests[0].data), "0D FF 00");
  // Another id and address, so this sensor joins beside the receiver. Its page asks for nothing.
  Open(Join(OwnProductRole::kTemperatureSensor, 0, "1.0", 0x2B, kOwnId + 1));
  EXPECT_EQ(unit_.Requests(), Strings{});
}

TEST_F(DeviceConfigurationPageTest, LocationsByTheBoatsEnginesAndTanks) {
  unit_.Bus().SetConfigurationCode(3);  // two engines, two tanks
  // Instances 0 and 1 are the two engines; 5 has no engine of its own and falls to "Unknown".
  const struct {
    uint8_t instance;
    const char* selected;
  } cases[] = {{1, "StarBoard"}, {5, "Unknown"}, {0, "Port"}};
  for (const auto& c : cases) {
    Open(Join(OwnProductRole::kFuelFlowSensor, c.instance));
    DropDown* list = List(P::kLocation);
    ASSERT_EQ(list->list.GetCount(), 3);
    EXPECT_EQ(Plain(list->list.items.At(0)->text), "Port");
    EXPECT_EQ(Plain(list->list.items.At(1)->text), "StarBoard");
    EXPECT_EQ(Plain(list->list.items.At(2)->text), "Unknown");
    EXPECT_EQ(list->GetSelectedText(), c.selected);
    unit_.Bus().Clear();
  }
  // One engine: "Center" and "Unknown".
  unit_.Bus().SetConfigurationCode(0);
  // The same instance 0 reads "Center" as soon as the boat has a single engine.
  Open(Join(OwnProductRole::kFuelFlowSensor, 0));
  EXPECT_EQ(List(P::kLocation)->list.GetCount(), 2);
  EXPECT_EQ(List(P::kLocation)->GetSelectedText(), "Center");
}

// A fresh-water sender shows Fluid Type in Location's place; a fuel sender
// both; a temperature sensor neither.
TEST_F(DeviceConfigurationPageTest, FluidTypeTakesTheLocationsPlaceWithoutALocation) {
  unit_.Bus().SetConfigurationCode(3);
  const DeviceKey water = Join(OwnProductRole::kFluidLevelSender);
  // Value 33 is the fresh-water level, and it is the value that decides the fluid type shown.
  AddValue(water, 33, 40.0);
  Open(water);
  EXPECT_FALSE(Visible(P::kLocation));
  EXPECT_TRUE(Visible(P::kFluidType));
  EXPECT_EQ(page_->WidgetAt(P::kFluidType)->x1, 264);
  // The place of Location, 64 pixels above the list's own place at 152, which the fuel sender
  // below uses.
  EXPECT_EQ(page_->WidgetAt(P::kFluidType)->y1, 88);
  EXPECT_EQ(List(P::kFluidType)->GetSelectedText(), "Fresh Water Level");
  unit_.Bus().Clear();
  const DeviceKey fuel = Join(OwnProductRole::kFluidLevelSender);
  AddValue(fuel, 31, 40.0);
  Open(fuel);
  EXPECT_TRUE(Visible(P::kLocation));
  EXPECT_TRUE(Visible(P::kFluidType));
  EXPECT_EQ(page_->WidgetAt(P::kFluidType)->y1, 152);
  EXPECT_EQ(List(P::kFluidType)->GetSelectedText(), "Fuel Level");
  unit_.Bus().Clear();
  Open(Join(OwnProductRole::kTemperatureSensor));
  EXPECT_FALSE(Visible(P::kLocation));
  EXPECT_FALSE(Visible(P::kFluidType));
  EXPECT_FALSE(Visible(P::kDisableWaas));
  EXPECT_FALSE(Visible(P::kSetActive));
}

// The receiver's latitude and longitude rows are the position's two lines in
// the stored format: degrees and minutes, then degrees alone.
TEST_F(DeviceConfigurationPageTest, TheReceiversPositionRowsInTheStoredFormat) {
  const DeviceKey key = Join(OwnProductRole::kGpsReceiver, 0, "1.7.3");
  // Positions are kept in radians: a quarter of pi is 45 degrees, and minus a third of pi is 60
  // degrees west.
  AddValue(key, 3, 0.7853981633974483);    // 45 N
  AddValue(key, 4, -1.0471975511965976);  // 60 W
  AddValue(key, 1, 5.0);                   // ground speed, knots
  // The degree sign ends its own string literal because a hex escape takes every hex digit that
  // follows; joined up, the minutes' zeros would become part of it.
  const struct {
    int32_t format;
    const char* latitude;
    const char* longitude;
  } cases[] = {{1, "N  45\xB0" "00.000'", "W  60\xB0" "00.000'"}, {0, "N  45.00000\xB0", "W  60.00000\xB0"}};
  for (const auto& c : cases) {
    PositionFormatSettings settings;
    settings.format_id = c.format;
    // Saved before the page opens, so that the rows are built in this format.
    SavePositionFormatSettings(&settings);
    Open(key);
    ASSERT_EQ(Data()->GetCount(), 3);
    EXPECT_EQ(Row(0), c.latitude) << c.format;
    EXPECT_EQ(Row(1), c.longitude) << c.format;
    // 5 knots times 1.1508 is 5.75 miles per hour.
    EXPECT_EQ(Row(2), "Ground Speed: 5.75 mph");
  }
  // The stored format outlives the test, so the defaults are written back for the tests that
  // follow.
  const PositionFormatSettings defaults;
  SavePositionFormatSettings(&defaults);
}

// Values 75, 76 and 77 of a trim-tab sensor: no row for 75; each row shows
// and refreshes its own value; ENT opens Data Information for the row's
// value.
TEST_F(DeviceConfigurationPageTest, DataRowsFollowTheirKeys) {
  const DeviceKey key = Join(OwnProductRole::kTrimTabSensor);
  // Gives no row, so row 0 is the device's second value. Taking a row's number for the value's
  // index would show and refresh the wrong one.
  AddValue(key, 75, 1.0);
  AddValue(key, 76, 10.0);
  AddValue(key, 77, 20.0);
  Open(key);
  ASSERT_EQ(Data()->GetCount(), 2);
  ASSERT_EQ(page_->RowKeys().Count(), 2);
  EXPECT_EQ(page_->RowKeys().At(0).data_id, 76u);
  EXPECT_EQ(page_->RowKeys().At(1).data_id, 77u);
  const std::string first = Row(0);
  const std::string second = Row(1);
  EXPECT_NE(first, second);
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    DataValue v;
    v.data_id = 77;
    v.value = 30.0;
    v.valid = 1;
    // Replaces the 20 stored for item 77 with 30, and only the second row may change.
    unit_.Bus().StoreDeviceValue(key, v);
  }
  // Drawing alone refreshes the rows; no notice is sent.
  page_->Draw();
  EXPECT_EQ(Row(0), first);
  EXPECT_NE(Row(1), second);

  page_->focus = P::kDeviceData;
  Data()->SetEditing(1);
  page_->edit_mode = 1;
  page_->OnKeyEnter(0);
  std::vector<RefPtr<Window>> pushed;
  // A page pushed as a window is counted like a box, and the window itself is handed over for the
  // checks below.
  EXPECT_EQ(Boxes(&pushed), 1);
  ASSERT_EQ(pushed.size(), 1u);
  auto* information = static_cast<DataInformationPage*>(pushed[0].get());
  EXPECT_EQ(information->Key().data_id, 76u);
  EXPECT_EQ(page_->SelectedValueKey(), (DataSourceKey{key, 76, 0}));
}

TEST_F(DeviceConfigurationPageTest, AShrinkingListMovesTheSelectionToTheLastRow) {
  const DeviceKey key = Join(OwnProductRole::kTemperatureSensor);
  for (uint32_t id : {72u, 73u, 9u}) AddValue(key, id, 1.0);
  Open(key);
  // The last of three rows, so the selection has no row to stand on once the list shrinks to two.
  Data()->Select(2, 1);
  page_->OnControlAction(P::kDeviceData);
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    // The index is good only while the lock is held, so finding, clearing and refilling happen
    // under one guard.
    const int32_t index = unit_.Bus().IndexOf(key);
    unit_.Bus().ClearValuesAt(index);
    DataValue v;
    v.data_id = 72;
    v.valid = 1;
    unit_.Bus().AddValueAt(index, v);
    v.data_id = 73;
    unit_.Bus().AddValueAt(index, v);
  }
  page_->OnDeviceDatabaseNotice(2);
  EXPECT_EQ(Data()->GetCount(), 2);
  // Row 2 is gone and the selection moves to row 1, the new last one.
  EXPECT_EQ(Data()->selected, 1);
}

// DOWN onto the list scrolls its rows at once; UP on the first row leaves it.
TEST_F(DeviceConfigurationPageTest, ArrowsOnTheDataList) {
  const DeviceKey key = Join(OwnProductRole::kTemperatureSensor);
  for (uint32_t id : {72u, 73u, 9u}) AddValue(key, id, 1.0);
  Open(key);
  page_->focus = P::kCalibrate;
  // Each key is a press and a release. This DOWN moves the focus from the "Calibrate" button to
  // the list and switches editing on without ENT, so the next DOWN already moves the row.
  page_->OnKeyDown(1);
  page_->OnKeyDown(0);
  EXPECT_EQ(page_->focus, P::kDeviceData);
  EXPECT_EQ(page_->edit_mode, 1);
  page_->OnKeyDown(1);
  page_->OnKeyDown(0);
  EXPECT_EQ(Data()->selected, 1);
  page_->OnKeyUp(1);
  page_->OnKeyUp(0);
  EXPECT_EQ(Data()->selected, 0);
  EXPECT_EQ(page_->edit_mode, 1);
  // Already on row 0, so this UP ends the edit and gives the focus back to "Calibrate".
  page_->OnKeyUp(1);
  page_->OnKeyUp(0);
  EXPECT_EQ(page_->edit_mode, 0);
  EXPECT_EQ(page_->focus, P::kCalibrate);
}

TEST_F(DeviceConfigurationPageTest, TheSerialNumberModeAndItsMessage) {
  const DeviceKey key = Join(OwnProductRole::kFluidLevelSender);
  Open(key);
  EXPECT_FALSE(Visible(P::kSendSerial));
  // A wrong key midway starts again; the wrong key is no first entry.
  const uint32_t* keys = build_settings::kDeviceSerialModeKeys;
  // One key of the sequence, pressed and released: ZOOM IN for 10 and ZOOM OUT for anything else.
  auto press = [&](uint32_t code) {
    if (code == 10) {
      page_->OnKeyZoomIn(1);
      page_->OnKeyZoomIn(0);
    } else {
      page_->OnKeyZoomOut(1);
      page_->OnKeyZoomOut(0);
    }
  };
  for (int i = 0; i < 3; ++i) press(keys[i]);
  // Picks the key the sequence does not expect at its fourth place.
  press(keys[3] == 10 ? 9 : 10);
  // Entries 1 to 5 without entry 0. They would complete the sequence if the wrong key had counted
  // as its first.
  for (int i = 1; i < 6; ++i) press(keys[i]);
  EXPECT_EQ(page_->SerialMode(), 0);
  TypeSequence();
  EXPECT_EQ(page_->SerialMode(), 1);
  // The complete list of mails since the opening, wrong keys included; a beep would show as "13".
  EXPECT_EQ(Mails(), (Strings{"11 level 2"})) << "no beep";
  for (int8_t id : {P::kSerialNumber, P::kSendSerial, P::kSerialMaximum, P::kSerialNumberCaption}) {
    EXPECT_TRUE(Visible(id)) << int(id);
  }
  EXPECT_FALSE(Visible(P::kDeviceData));
  auto* entry = static_cast<NumberEdit*>(page_->WidgetAt(P::kSerialNumber));
  // The serial number is the low 21 bits of the id: 0xFA001234 without the maker's code is 0x1234.
  EXPECT_EQ(entry->GetInt(), 0x1234);
  EXPECT_EQ(entry->RangeMax(), P::kMaxSerialNumber);
  EXPECT_EQ(entry->DigitWidth(), 7);
  EXPECT_EQ(entry->Decimals(), 0);
  entry->SetText(String("2097153"));
  page_->OnControlAction(P::kSerialNumber);
  // One above the maximum is brought down to it when the control reports its change.
  EXPECT_EQ(entry->GetInt(), 2097152);
  entry->SetValue(123456);
  page_->OnButton(P::kSendSerial);
  Send();
  const std::vector<n2k_test::SentMessage> sent = unit_.Sent(130828);
  ASSERT_EQ(sent.size(), 1u);
  const Bytes& data = sent[0].data;
  ASSERT_GE(data.size(), 19u);
  // The device's address, then the number as eight bytes, lowest first: 123456 is 0x0001E240, so
  // 40 E2 01 00 and four zeros.
  EXPECT_EQ(Hex(Bytes(data.begin() + 2, data.begin() + 11)), "2A 40 E2 01 00 00 00 00 00");
  // The top byte is widened to unsigned before the shift; as an int, a byte of 0x80 or more
  // shifted by 24 would run into the sign bit.
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 | uint32_t{data[at + 3]} << 24);
  };
  // Each half of the number is sent a second time combined by XOR with a constant, so XOR with the
  // plain half must give that constant back. The upper half is 0, so its word is the constant
  // itself.
  EXPECT_EQ(u32(11) ^ 123456u, build_settings::kSerialNumberGuardA);
  EXPECT_EQ(u32(15) ^ 0u, build_settings::kSerialNumberGuardB);
  // The mode lasts until the page is populated again.
  page_->Populate();
  EXPECT_EQ(page_->SerialMode(), 0);
  EXPECT_FALSE(Visible(P::kSendSerial));
}

TEST_F(DeviceConfigurationPageTest, CalibrateOpensTheCalibrationPageForItsKinds) {
  Open(Join(OwnProductRole::kGpsReceiver));
  // The button stays on the page for a kind without a calibration, but disabled.
  EXPECT_EQ(page_->WidgetAt(P::kCalibrate)->enabled, 0);
  unit_.Bus().Clear();
  const DeviceKey key = Join(OwnProductRole::kFluidLevelSender);
  Open(key);
  EXPECT_EQ(page_->WidgetAt(P::kCalibrate)->enabled, 1);
  page_->OnButton(P::kCalibrate);
  // 48 is the calibration page's key, and the device travels along as the popup's options.
  EXPECT_EQ(Mails(), Strings{PopupMail(48, key)});
}

// A device that left the list: the default record, and no command goes out;
// "Send Serial" beeps instead of numbering every device of the maker.
TEST_F(DeviceConfigurationPageTest, ADeviceGoneFromTheListSendsNothing) {
  const DeviceKey key = Join(OwnProductRole::kFluidLevelSender, 1);
  Open(key);
  // Typed while the device is still in the list, since "Send Serial" is to be tried after the
  // device has gone.
  TypeSequence();
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    unit_.Bus().RemoveDevice(key);
  }
  // The page looks its device up again, finds none and falls back to the default record, whose
  // texts the labels show.
  page_->OnDeviceDatabaseNotice(2);
  EXPECT_EQ(Label(P::kStatusValue), "Unknown");
  EXPECT_EQ(Label(P::kSoftwareValue), "Unknown");
  EXPECT_EQ(Label(P::kModelValue), "Unknown");
  EXPECT_EQ(Plain(page_->title), "Device Configuration: Unknown Device");
  page_->OnButton(P::kAdvancedOptions);
  SetInstanceEntry(3);
  Commit(P::kInstance);
  page_->OnDialogResult(kYes);
  page_->OnButton(P::kRestoreDefaults);
  page_->OnDialogResult(kYes);
  page_->OnButton(P::kAdvancedOptions);
  // Drops the mails of the steps above, so that the beep stands alone in the check.
  Mails();
  page_->OnButton(P::kSendSerial);
  EXPECT_EQ(Mails(), Strings{"13"});
  // Read once at the end, so it covers the instance, the defaults and the serial number together.
  EXPECT_EQ(Sent(), Strings{});
}

TEST_F(DeviceConfigurationPageTest, TheFactoryFormShowsTheNullDevice) {
  Join(OwnProductRole::kFluidLevelSender);
  const uint32_t key[2] = {1, 42};
  // Names a device that really is in the list; the page made by the factory shows the null device
  // all the same.
  const DataSourceKey options{DeviceKey{kOwnId, kAddress}, 79, 0};
  const PageArguments arguments{key,      0, 0, &kNoMailbox, &bench_.mutex, bench_.port, &SonarLayout::Active(),
                                0, &options};
  RefPtr<Window> made = MakeDeviceConfigurationPage(arguments);
  made->HandleEvent(kEventOpen, 0, 0);
  auto* page = static_cast<DeviceConfigurationPage*>(made.get());
  EXPECT_EQ(page->Device().key, kNullDevice);
  EXPECT_EQ(Plain(page->Device().name), "Unknown Device");
}

// Whole frames: a fuel sender in normal (also in Russian), advanced and
// serial-number mode, a GPS receiver, the null device and the question.
class DeviceConfigurationPageFrames : public DeviceConfigurationPageTest {
 protected:
  DeviceKey FuelSender() {
    // Two engines and two tanks with instance 1, so the frames show a Location other than the
    // first entry.
    unit_.Bus().SetConfigurationCode(3);
    const DeviceKey key = Join(OwnProductRole::kFluidLevelSender, 1, "2.4");
    AddValue(key, 31, 75.0, 1);
    AddValue(key, 32, 40.0, 1);
    return key;
  }
  void ExpectPage(const char* name, uint64_t golden) {
    page_->Draw();
    graphics_test::ExpectFrame(bench_.canvas.surface->target(), name, golden);
  }
};

TEST_F(DeviceConfigurationPageFrames, FuelSender) {
  Open(FuelSender());
  ExpectPage("device_configuration_fuel", 0xb9871d3e288d1d0ull);
}

TEST_F(DeviceConfigurationPageFrames, FuelSenderInRussian) {
  Open(FuelSender(), 7);
  ExpectPage("device_configuration_fuel_russian", 0x4a8a87d4bce410b3ull);
}

TEST_F(DeviceConfigurationPageFrames, FuelSenderAdvanced) {
  Open(FuelSender());
  page_->OnButton(P::kAdvancedOptions);
  ExpectPage("device_configuration_fuel_advanced", 0x4838d7b2451653cfull);
}

TEST_F(DeviceConfigurationPageFrames, FuelSenderSerialNumber) {
  Open(FuelSender());
  TypeSequence();
  ExpectPage("device_configuration_fuel_serial", 0xc67471652765a39dull);
}

TEST_F(DeviceConfigurationPageFrames, GpsReceiver) {
  const DeviceKey key = Join(OwnProductRole::kGpsReceiver, 0, "1.7.3");
  AddValue(key, 3, 0.7853981633974483);
  AddValue(key, 4, -1.0471975511965976);
  AddValue(key, 1, 5.0);
  Open(key);
  ExpectPage("device_configuration_gps", 0xf3bfc9a07137fbull);
}

TEST_F(DeviceConfigurationPageFrames, NullDevice) {
  Open(kNullDevice);
  ExpectPage("device_configuration_null", 0xc3b9bb9613e80d1eull);
}

TEST_F(DeviceConfigurationPageFrames, TheQuestion) {
  Open(FuelSender());
  // The page goes onto the canvas first, and the question is then drawn over it on the same
  // surface.
  page_->Draw();
  List(P::kLocation)->Select(0);
  Commit(P::kLocation);
  std::vector<RefPtr<Window>> pushed;
  ASSERT_EQ(Boxes(&pushed), 1);
  // The open event is given by hand, as no popup manager takes the pushed box here.
  pushed[0]->HandleEvent(kEventOpen, 0, 0);
  pushed[0]->Draw();
  graphics_test::ExpectFrame(bench_.canvas.surface->target(), "device_configuration_question", 0x3fc78dfb6dfdc9a4ull);
}

}  // namespace
