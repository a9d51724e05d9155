/*
 * Shows one bus device and turns the user's edits into configuration messages or stored settings.
 * Populate resets the state, loads the unit and position formats, then calls ShowDevice and
 * FillDataList. ShowDevice copies the device record into device_ and lays out the controls from
 * that copy, advanced_ and serial_mode_, so FillDataList, which reads device_.values, has to
 * follow it. A database notice repeats that pair, while Draw only refreshes the row texts from a
 * newly read record. Edits of location, fluid type or instance go from CommitEdit through Ask, and
 * OnDialogResult later runs the stored action.
 */
#include "pages/devices/device_configuration_page.h"

#include <initializer_list>
#include <iterator>

#include "build_settings.h"
#include "geo/position_format_settings.h"
#include "kernel/mutex.h"
#include "nmea/data/data_item_names.h"
#include "nmea/data/device_data_event.h"
#include "nmea/data/overlay_box.h"
#include "nmea/data/value_format.h"
#include "nmea/device_manager.h"
#include "nmea/n2k/n2k_manufacturer_names.h"
#include "nmea/n2k/n2k_senders.h"
#include "nmea/own_products.h"
#include "nmea/source_config.h"
#include "nmea/source_kinds.h"
#include "pages/data/data_information_page.h"
#include "services/event_generator.h"
#include "text/data_item_texts.h"
#include "text/device_config_texts.h"
#include "text/device_page_texts.h"
#include "text/device_status_names.h"
#include "ui/group_manager_proxy.h"
#include "ui/message_box.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/list_box.h"
#include "widgets/number_edit.h"
#include "widgets/text_field.h"
#include "widgets/widget_kind.h"

namespace {

using build_settings::OwnProductRole;
using P = DeviceConfigurationPage;

constexpr int8_t kFont = 12;
constexpr int8_t kSmallFont = 11;
constexpr uint32_t kPageEvents[] = {kDeviceDataChangedEvent};
constexpr uint32_t kWarningIcon = 72;
// Answers of the question dialog as OnDialogResult receives them; kNo is also handed to the dialog
// in Ask.
constexpr uint16_t kYes = 1;
constexpr uint16_t kNo = 2;
constexpr uint32_t kCalibrationPage[2] = {1, 48};
constexpr uint32_t kGpsModePgn = 65293;
constexpr uint8_t kGpsRequestPriority = 6;
// Position lines of the GPS receiver's rows: the key's data id 2 in the
// context's format.
constexpr uint32_t kPositionItem = 2;
constexpr uint32_t kLatitudeItem = 3;
constexpr uint32_t kLongitudeItem = 4;
constexpr int32_t kFormatOfContext = 18;
constexpr int32_t kRowTextMode = 1;
// A device id holds the serial number in its low 21 bits and the manufacturer code above them. The
// id 0x200005 therefore gives serial 5 and manufacturer 1.
constexpr uint32_t kSerialMask = 0x1FFFFF;
constexpr uint32_t kManufacturerShift = 21;
constexpr int16_t kNameLength = 32;
constexpr int32_t kMaxInstance = 255;
// Sent as the instance when the "Unknown" row of the location list is chosen.
constexpr uint8_t kUnknownInstance = 255;
// The first software version with the WAAS switch: 1.7.3.
constexpr uint32_t kWaasVersion = 0x10703;
constexpr int32_t kFluidTypes = 7;
// The fluid level items are two ids apart, so type t has its name at 31 + 2 x t: type 0 at 31,
// type 6 at 43.
constexpr uint32_t kFirstFluidLevelItem = 31;
constexpr uint8_t kKeyZoomIn = 10;
constexpr uint8_t kKeyZoomOut = 9;
// Taken from the key array itself, so a longer or shorter sequence needs no change here.
// FeedSequence compares its position with this length.
constexpr int kSequenceLength =
    static_cast<int>(std::size(build_settings::kDeviceSerialModeKeys));

// Command codes of the configuration builders, and their no-change values.
constexpr uint8_t kSetInstance = 0;
constexpr uint8_t kRestore = 2;
// Fields a command leaves alone are filled with these values, one for each field width, so that a
// message changes only what the page means to change.
constexpr uint8_t kNone8 = 0xFF;
constexpr uint8_t kNone7 = 0x7F;
constexpr uint8_t kNone4 = 0xF;
constexpr uint16_t kNone16 = 0xFFFF;
constexpr int16_t kNoneSigned16 = 0x7FFF;
constexpr uint32_t kNone32 = 0xFFFFFFFF;
// The engine interface's fuel field in a restore.
constexpr int16_t kRestoreFuelField = 0x7F;
constexpr uint8_t kEngineInterfaceSides = 3;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindTextField, P::kDeviceName, 0, 1, 0, 0, 0, kFont, 0, 264, 28, 209, 57, &kDeviceNameText, nullptr},
    {kKindDropDown, P::kLocation, 0, 2, 1, 1, 0, kFont, 0, 264, 88, 209, 57, &kLocationText, nullptr},
    {kKindDropDown, P::kFluidType, 1, 3, 2, 2, 0, kFont, 0, 264, 152, 209, 57, &kFluidTypeText, nullptr},
    {kKindCheckBox, P::kSetActive, 2, 4, 3, 3, 0, kFont, 0, 267, 190, 205, 29, &kSetActiveText, nullptr},
    {kKindCheckBox, P::kDisableWaas, 3, 6, 4, 4, 0, kFont, 0, 267, 226, 205, 23, &kDisableWaasText, nullptr},
    {kKindPushButton, P::kAdvancedOptions, 4, 7, 5, 6, 0, kFont, 0, 12, 256, 245, 45, &kAdvancedOptionsText,
     nullptr},
    {kKindPushButton, P::kCalibrate, 4, 8, 5, 6, 0, kFont, 0, 264, 256, 205, 45, &kCalibrateText, nullptr},
    {kKindNumberEdit, P::kInstance, 5, 9, 7, 8, 0, kFont, 0, 12, 308, 245, 57, &kInstanceText, nullptr},
    {kKindPushButton, P::kRestoreDefaults, 6, 9, 7, 8, 0, kFont, 0, 264, 320, 205, 45, &kRestoreDefaultsText,
     nullptr},
    {kKindListBox, P::kDeviceData, 8, 10, 9, 9, 0, kFont, 0, 12, 308, 457, 161, &kDeviceDataText, nullptr},
    {kKindNumberEdit, P::kSerialNumber, 9, 11, 10, 10, 1, kFont, 0, 12, 380, 165, 37, &kSerialNumberText, nullptr},
    {kKindPushButton, P::kSendSerial, 10, 11, 11, 11, 0, kFont, 0, 12, 424, 193, 41, &kSendSerialText, nullptr},
    {kKindLabel, P::kSerialMaximum, -1, -1, -1, -1, 0, kSmallFont, 0, 184, 400, 169, 18, &kSerialMaximumText,
     nullptr},
    {kKindLabel, P::kSerialNumberCaption, -1, -1, -1, -1, 0, kFont, 0, 12, 356, 181, 21, &kSerialNumberLabelText,
     nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kDeviceConfigurationTitle, nullptr},
    {kKindGroupBox, P::kInformationGroup, -1, -1, -1, -1, 0, kFont, 0, 12, 28, 245, 221, &kDeviceInformationText,
     nullptr},
    {kKindLabel, P::kAddressCaption, -1, -1, -1, -1, 0, kFont, 0, 20, 136, 113, 25, &kAddressLabelText, nullptr},
    {kKindLabel, P::kSerialCaption, -1, -1, -1, -1, 0, kFont, 0, 20, 164, 113, 25, &kSerialLabelText, nullptr},
    {kKindLabel, P::kAddressValue, -1, -1, -1, -1, 0, kFont, 0, 136, 136, 117, 25, nullptr, nullptr},
    {kKindLabel, P::kSerialValue, -1, -1, -1, -1, 0, kFont, 0, 136, 164, 117, 25, nullptr, nullptr},
    {kKindLabel, P::kSoftwareCaption, -1, -1, -1, -1, 0, kFont, 0, 20, 80, 113, 25, &kSoftwareLabelText, nullptr},
    {kKindLabel, P::kSoftwareValue, -1, -1, -1, -1, 0, kFont, 0, 136, 80, 117, 25, nullptr, nullptr},
    {kKindLabel, P::kModelCaption, -1, -1, -1, -1, 0, kFont, 0, 20, 108, 113, 25, &kModelLabelText, nullptr},
    {kKindLabel, P::kModelValue, -1, -1, -1, -1, 0, kFont, 0, 136, 108, 117, 25, nullptr, nullptr},
    {kKindLabel, P::kInstanceCaption, -1, -1, -1, -1, 0, kFont, 0, 20, 192, 113, 25, &kInstanceLabelText, nullptr},
    {kKindLabel, P::kInstanceValue, -1, -1, -1, -1, 0, kFont, 0, 136, 192, 117, 25, nullptr, nullptr},
    {kKindLabel, P::kManufacturer, -1, -1, -1, -1, 0, kFont, 0, 20, 52, 233, 25, nullptr, nullptr},
    {kKindLabel, P::kStatusCaption, -1, -1, -1, -1, 0, kFont, 0, 20, 220, 113, 25, &kStatusLabelText, nullptr},
    {kKindLabel, P::kStatusValue, -1, -1, -1, -1, 0, kFont, 0, 136, 220, 117, 25, nullptr, nullptr},
};
// slots_ and rows_ are sized by kWidgets, so a new widget needs its id, its table row and a larger
// count together.
static_assert(std::size(kTable) == DeviceConfigurationPage::kWidgets);

// The role of an own product code; kOther for every other code.
OwnProductRole RoleOf(uint16_t product_code) {
  // The roles are tried in this order and the first match wins. A new own role must be added to
  // this list as well, or its products fall through to kOther and get no commands.
  for (OwnProductRole role :
       {OwnProductRole::kGpsReceiver, OwnProductRole::kTemperatureSensor, OwnProductRole::kSpeedSensor,
        OwnProductRole::kFluidLevelSender, OwnProductRole::kFuelFlowSensor, OwnProductRole::kEngineInterface,
        OwnProductRole::kTrimTabSensor}) {
    if (IsOwnProduct(product_code, role)) return role;
  }
  return OwnProductRole::kOther;
}

// The kinds whose Restore Defaults button advanced mode shows.
bool ShowsRestoreDefaults(OwnProductRole role) {
  return role == OwnProductRole::kTemperatureSensor || role == OwnProductRole::kSpeedSensor ||
         role == OwnProductRole::kFluidLevelSender || role == OwnProductRole::kFuelFlowSensor ||
         role == OwnProductRole::kTrimTabSensor;
}

// Command 0 (set the instance) or 2 (restore defaults) by kind; `fuel_field`
// is the engine interface's signed 16-bit field. Other kinds get nothing.
void SendCommand(OwnProductRole role, uint8_t address, uint8_t command, uint8_t instance, int16_t fuel_field) {
  // Each builder gets the command and the instance, and the remaining settings mostly go out as
  // no-change values. The caller has to pass an instance even for a restore, since these messages
  // carry both.
  switch (role) {
    case OwnProductRole::kSpeedSensor:
      N2kSendConfigCommand65290(address, command, instance, kNoneSigned16, kNone8);
      break;
    case OwnProductRole::kFluidLevelSender:
      N2kSendFluidSenderCommand(address, command, instance, kNone8, kNone8, kNone32, kNone8, kNone8, kNone8, kNone8,
                                kNone7, kNone7);
      break;
    case OwnProductRole::kTemperatureSensor:
      N2kSendTemperatureSensorCommand(address, command, instance, kNone8, kNone8);
      break;
    case OwnProductRole::kEngineInterface:
      // Only this kind uses fuel_field: SendInstance passes the no-change value 0x7FFF,
      // RestoreDefaults passes 0x7F.
      N2kSendFuelDeviceCommand(address, command, instance, fuel_field, kNone16, kNone16, kEngineInterfaceSides,
                               kNone4, kNone8, kNone8, kNone8, kNone7, kNone7);
      break;
    case OwnProductRole::kFuelFlowSensor:
      N2kSendFuelFlowCommand(address, command, instance, kNone16, kNone16, kNone16, kNone8, kNone8, kNone8, kNone7,
                             kNone7);
      break;
    case OwnProductRole::kTrimTabSensor:
      if (command == kSetInstance) N2kSendTrimTabCommand(address, command, instance, kNone8);
      break;
    case OwnProductRole::kGpsReceiver:
      // The GPS message has no command byte, so a restore cannot be expressed with it and is
      // dropped. The two trailing fields stay unchanged, which keeps the WAAS mode as it is.
      if (command == kSetInstance) N2kSendGpsConfigCommand(address, instance, kNone8, kNone7);
      break;
    default:
      break;
  }
}

// "a.b.c" as (a x 256 + b) x 256 + c, read within the text's length: a
// part's digits stop at its first other character, a missing part counts 0.
uint32_t SoftwareVersionNumber(const String& text) {
  // Parts start at zero, so "2.1" reads as 2.1.0. With "1.7.3" the result is (1 x 256 + 7) x 256 +
  // 3 = 67331, which is 0x10703 and equals kWaasVersion.
  uint32_t parts[3] = {0, 0, 0};
  int part = 0;
  bool in_digits = true;
  // Reading ends at the third dot, because part is then 3 and would index past the array; a fourth
  // number is ignored.
  for (int32_t i = 0; i < text.Length() && part < 3; ++i) {
    const uint16_t code = text.At(i)->code;
    if (code == '.') {
      ++part;
      in_digits = true;
    } else if (in_digits && code >= '0' && code <= '9') {
      parts[part] = parts[part] * 10 + (code - '0');
      // Held at 255 so that a large part cannot carry into the one before it, and so that a long
      // run of digits cannot overflow. "1.300.0" counts as 1.255.0.
      if (parts[part] > 0xFF) parts[part] = 0xFF;
    } else {
      // Digits after another character are skipped until the next dot: in "1.7b2.3" the middle
      // part stays 7.
      in_digits = false;
    }
  }
  return (parts[0] * 256 + parts[1]) * 256 + parts[2];
}

String Decimal(uint32_t value) { return DecimalText(static_cast<int64_t>(value)); }

EventGenerator& Generator() { return EventGenerator::Instance(); }

}  // namespace

// The factory form has neither an opener nor a callback, so NotifyOpener does nothing for a page
// made this way.
DeviceConfigurationPage::DeviceConfigurationPage(const PageArguments& a)
    : Window(a.key, 0, PackSize(480, 480), 0, a.parent, a.mutex, a.port, a.factory, a.language), key_(kNullDevice) {
  focusable = 1;
  event_ids = kPageEvents;
  event_count = static_cast<int16_t>(std::size(kPageEvents));
}

DeviceConfigurationPage::DeviceConfigurationPage(const RefPtr<Window>& opener, const DeviceKey& device,
                                                 LocationChanged callback)
    : Window(opener, kPageKey, 0, PackSize(480, 480), 0), key_(device), callback_(callback), opener_(opener) {
  focusable = 1;
  // The array has static storage, so the pointer stays valid for the whole life of the window.
  event_ids = kPageEvents;
  event_count = static_cast<int16_t>(std::size(kPageEvents));
}

DeviceConfigurationPage::~DeviceConfigurationPage() = default;

void DeviceConfigurationPage::CreateWidgets() {
  // The base class reaches the widget storage through these members, so they are set before
  // BuildWidgets fills it from the table.
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void DeviceConfigurationPage::SetLabel(int8_t id, const String& text) {
  // A missing widget is passed over here, as in Show and Enable, so callers need not test for one.
  if (Widget* widget = WidgetAt(id)) widget->SetCaption(text);
}

void DeviceConfigurationPage::Show(int8_t id, bool shown) {
  if (Widget* widget = WidgetAt(id)) widget->visible = shown ? 1 : 0;
}

void DeviceConfigurationPage::Enable(int8_t id, bool enabled) {
  if (Widget* widget = WidgetAt(id)) widget->enabled = enabled ? 1 : 0;
}

bool DeviceConfigurationPage::Editing(int8_t id) const { return edit_mode && focus == id; }

void DeviceConfigurationPage::Populate() {
  // Both hidden-mode fields go back to the start, so the key sequence has to be entered again
  // after each Populate.
  sequence_position_ = 0;
  serial_mode_ = 0;
  pending_ = nullptr;
  selected_key_ = DataSourceKey{};
  selected_row_ = 0;

  UnitSettings loaded;
  LoadUnitSettings(&loaded);
  PositionFormatSettings format;
  LoadPositionFormatSettings(&format);
  // FormatPosition uses this context, so it has to be ready before FillDataList runs at the end of
  // this method.
  position_ = MakePositionFormatContext(format, language);

  // The table's rectangle is remembered before ShowDevice runs, because ShowDevice moves the fluid
  // list onto the location list's place for devices without a location.
  if (Widget* fluid = WidgetAt(kFluidType)) {
    fluid_home_[0] = fluid->x1;
    fluid_home_[1] = fluid->y1;
    fluid_home_[2] = fluid->x2;
    fluid_home_[3] = fluid->y2;
  }
  // RowText formats with these units, so they are stored before the first rows are made.
  units_ = loaded;
  advanced_ = 0;

  if (auto* entry = static_cast<NumberEdit*>(WidgetAt(kInstance))) entry->SetRange(0, kMaxInstance, 0, 0);
  for (int8_t id : {kSerialNumber, kSendSerial, kSerialMaximum, kSerialNumberCaption}) Show(id, false);

  const int lang = static_cast<int>(language);
  if (auto* fluids = static_cast<DropDown*>(WidgetAt(kFluidType))) {
    fluids->Clear();
    for (int32_t type = 0; type < kFluidTypes; ++type) {
      // Rows are added in the order of the type numbers, so a row's index is the fluid type.
      // ShowDevice selects by that number and SendFluidType sends the index as it is.
      fluids->AddItem(kDataItemNames[kFirstFluidLevelItem + 2 * static_cast<uint32_t>(type)].Text(lang));
    }
  }
  if (auto* name = static_cast<TextField*>(WidgetAt(kDeviceName))) name->SetLength(1, kNameLength);
  if (auto* serial = static_cast<NumberEdit*>(WidgetAt(kSerialNumber))) serial->SetRange(0, kMaxSerialNumber, 0, 0);
  if (auto* list = static_cast<ListBox*>(WidgetAt(kDeviceData))) list->enter_to_window = 1;

  {
    MutexGuard guard(Generator().TheMutex());
    if (IsOwnProduct(Generator().Devices().BusList().GetProductCode(key_), OwnProductRole::kGpsReceiver)) {
      // Asks the receiver to report its GPS mode message, the source of the WAAS state. The answer
      // comes later, so the check box first shows whatever mode is already known.
      N2kSendIsoRequest(kGpsModePgn, key_.address, kGpsRequestPriority);
    }
  }
  ShowDevice();
  FillDataList();
}

void DeviceConfigurationPage::ShowDevice() {
  {
    // The lock covers only the copying. The controls below are filled from device_, which the bus
    // side cannot change meanwhile.
    MutexGuard guard(Generator().TheMutex());
    DataSources& bus = Generator().Devices().BusList();
    device_ = bus.GetDeviceRecord(key_);
    location_device_ = bus.IsPerEngineDevice(key_) || bus.IsFuelTankDevice(key_) ? 1 : 0;
  }
  const OwnProductRole role = RoleOf(device_.product_code);
  const uint32_t serial = device_.key.device_id & kSerialMask;
  // A notice can arrive while the user types, so each entry and list is refilled only when it is
  // not the one being edited. The same test guards the name, instance, fluid type and location
  // below.
  if (!Editing(kSerialNumber)) {
    if (auto* entry = static_cast<NumberEdit*>(WidgetAt(kSerialNumber))) entry->SetValue(static_cast<int32_t>(serial));
  }
  if (!ProductNeedsCalibration(device_.product_code)) Enable(kCalibrate, false);
  Show(kRestoreDefaults, advanced_ && ShowsRestoreDefaults(role));

  const int lang = static_cast<int>(language);
  title = kDeviceConfigurationTitle.Text(lang);
  title += String(": ");
  title += device_.name;
  if (!Editing(kDeviceName)) {
    if (auto* name = static_cast<TextField*>(WidgetAt(kDeviceName))) name->SetText(device_.name);
  }

  String maker;
  N2kManufacturerName(maker, static_cast<uint16_t>(device_.key.device_id >> kManufacturerShift));
  SetLabel(kManufacturer, maker);
  SetLabel(kAddressValue, Decimal(device_.key.address));
  SetLabel(kSerialValue, Decimal(serial));
  // Kept to one byte, the width the commands send, so that the label, the entry and the comparison
  // in SendInstance agree.
  const auto instance = static_cast<uint8_t>(device_.instance);
  SetLabel(kInstanceValue, Decimal(instance));
  SetLabel(kSoftwareValue, device_.software_version);
  SetLabel(kModelValue, device_.model_version);
  SetLabel(kStatusValue, DeviceStatusName(device_.status, lang));

  Enable(kInstanceValue, !IsNonConfigurableProduct(device_.product_code));
  // The instance entry belongs to advanced mode, where the data list that shares its place is
  // hidden.
  Show(kInstance, advanced_ != 0);
  if (!Editing(kInstance)) {
    if (auto* entry = static_cast<NumberEdit*>(WidgetAt(kInstance))) entry->SetValue(instance);
  }

  if (role == OwnProductRole::kGpsReceiver) {
    Show(kDisableWaas, !advanced_);
    auto* box = static_cast<CheckBox*>(WidgetAt(kDisableWaas));
    // Firmware before 1.7.3 lacks the switch: "1.7.2" gives 0x10702 and greys the box, "1.7.3" and
    // "1.10.0" (0x10A00) enable it. A version text without digits counts as 0 and greys it too.
    if (SoftwareVersionNumber(device_.software_version) < kWaasVersion) {
      Enable(kDisableWaas, false);
    } else {
      Enable(kDisableWaas, true);
      MutexGuard guard(Generator().TheMutex());
      // The box says "disable", so mode 0 shows as checked. OnControlAction sends the same mapping
      // back.
      if (box) box->is_checked = Generator().Devices().GpsMode() == 0 ? 1 : 0;
    }
  } else {
    Show(kDisableWaas, false);
  }
  // No path on this page shows this check box.
  Show(kSetActive, false);

  if (role == OwnProductRole::kFluidLevelSender) {
    if (!Editing(kFluidType)) {
      if (auto* fluids = static_cast<DropDown*>(WidgetAt(kFluidType))) {
        // The type is not stored on its own; it follows from the data id of the first value the
        // sender reports.
        fluids->Select(static_cast<int32_t>(FluidTypeOfDataItem(device_.values.GetAt(0).data_id)));
      }
    }
    Show(kFluidType, !advanced_);
  } else {
    Show(kFluidType, false);
  }

  Widget* fluid = WidgetAt(kFluidType);
  if (location_device_) {
    // Puts the fluid list back on its own place, since the location list is shown above it and an
    // earlier call may have moved it.
    if (fluid) fluid->SetRect(Point{fluid_home_[0], fluid_home_[1]}, Point{fluid_home_[2], fluid_home_[3]});
    Show(kLocation, !advanced_);
    if (!Editing(kLocation)) FillLocationList();
  } else {
    if (Widget* location = WidgetAt(kLocation); fluid && location) {
      // Without a location list its place would stay empty, so the fluid list moves up into it.
      fluid->SetRect(Point{location->x1, location->y1}, Point{location->x2, location->y2});
    }
    Show(kLocation, false);
  }

  Show(kDeviceData, !advanced_);
  // The serial-number controls take the data list's place in basic mode. This comes after the line
  // that shows the list, which it overrides.
  if (serial_mode_ && !advanced_) {
    Show(kDeviceData, false);
    for (int8_t id : {kSerialNumber, kSendSerial, kSerialMaximum, kSerialNumberCaption}) Show(id, true);
  }

  // A control that went out of sight takes neither the keys nor the focus.
  if (Widget* focused = WidgetAt(focus); focused && !focused->visible) {
    if (auto* control = AsControl(focused)) {
      // The keyed flag is tested first, since only such a control may be cast to KeyedControl.
      if (edit_mode && control->keyed) static_cast<KeyedControl*>(control)->SetEditing(0);
      control->focused = 0;
    }
    edit_mode = 0;
    // A safe landing place for the focus: this button is not hidden by any path of the page.
    focus = kAdvancedOptions;
    if (auto* control = AsControl(WidgetAt(focus))) control->focused = 1;
  }
}

void DeviceConfigurationPage::FillLocationList() {
  auto* list = static_cast<DropDown*>(WidgetAt(kLocation));
  const int32_t location = GetSourceLocation(kBusSourceKind, key_);
  int32_t count = 1;
  {
    MutexGuard guard(Generator().TheMutex());
    DataSources& bus = Generator().Devices().BusList();
    // An engine device offers one row per engine and a tank device one per tank. Other devices
    // keep the count of 1.
    if (bus.IsPerEngineDevice(key_)) {
      count = bus.GetEngineCount();
    } else if (bus.IsFuelTankDevice(key_)) {
      count = bus.GetTankCount();
    }
  }
  // SendLocation compares the chosen row with this count, so it is stored even if the list widget
  // is missing.
  location_count_ = static_cast<uint32_t>(count);
  if (!list) return;
  const int lang = static_cast<int>(language);
  list->Clear();
  switch (count) {
    case 1:
      list->AddItem(kLocationNames[DataSources::kCentre].Text(lang));
      break;
    // The row index is the instance that gets sent, so the order matters. With two engines port is
    // 0 and starboard 1; with three, port is 0, centre 1 and starboard 2.
    case 2:
      list->AddItem(kLocationNames[DataSources::kPort].Text(lang));
      list->AddItem(kLocationNames[DataSources::kStarboard].Text(lang));
      break;
    case 3:
      for (int32_t side : {DataSources::kPort, DataSources::kCentre, DataSources::kStarboard}) {
        list->AddItem(kLocationNames[side].Text(lang));
      }
      break;
    default:
      // No row but "Unknown": its index is the count of the rows before it.
      location_count_ = 0;
      break;
  }
  list->AddItem(kLocationNames[3].Text(lang));
  const auto instance = static_cast<uint8_t>(device_.instance);
  // A known location selects the row equal to the instance; otherwise "Unknown" is selected, which
  // is always the last row. With two engines that is index 2.
  list->Select(location < 3 ? instance : static_cast<int32_t>(location_count_));
}

void DeviceConfigurationPage::FormatPosition() {
  GaugeTextSet texts;
  // Both lines are emptied first, so an old position cannot remain if the formatter writes
  // nothing. One call fills the two lines, which then serve as the rows of data ids 3 and 4.
  line1_ = String();
  line2_ = String();
  FormatPositionItem(DataSourceKey{key_, kPositionItem, 0}, &texts, position_, &line1_, &line2_, kFormatOfContext);
}

String DeviceConfigurationPage::RowText(const DataValue& value) {
  GaugeTextSet texts;
  // The formatter takes a pointer it may write through, so it gets a copy and the caller's value
  // stays as it was.
  DataValue copy = value;
  const uint8_t keep_invalid = Generator().BlinkPhase();
  FormatDataValue(&texts, &units_, static_cast<int>(language), &copy, 0, kRowTextMode, keep_invalid);
  String text = texts.caption.text;
  text += String(": ");
  text += texts.value.text;
  text += String(" ");
  text += texts.unit.text;
  return text;
}

void DeviceConfigurationPage::FillDataList() {
  auto* list = static_cast<ListBox*>(WidgetAt(kDeviceData));
  // Keys and rows are rebuilt together, because OnEditEnter and RefreshDataList find a row's value
  // by its index in row_keys_.
  row_keys_.Clear();
  if (list) list->Clear();
  const bool gps = IsOwnProduct(device_.product_code, OwnProductRole::kGpsReceiver);
  if (gps) FormatPosition();
  // Data id 75 has neither a row nor a key, so that row i is key i.
  for (int32_t i = 0; i < device_.values.Count(); ++i) {
    const DataValue value = device_.values.GetAt(i);
    if (value.data_id == kTrimTabsItem) continue;
    row_keys_.Append(DataSourceKey{key_, value.data_id, value.instance});
    String text = value.data_id == kLatitudeItem    ? line1_
                  : value.data_id == kLongitudeItem ? line2_
                                                    : RowText(value);
    if (list) list->AddItem(text, 1);
  }
  const int32_t count = list ? list->GetCount() : 0;
  // Keeps the user's row across a rebuild unless the list became shorter: with row 5 selected and
  // 4 rows left, row 3 is taken.
  if (selected_row_ >= count && selected_row_ != 0) selected_row_ = static_cast<int16_t>(count - 1);
  if (list) list->Select(selected_row_, 1);
}

void DeviceConfigurationPage::RefreshDataList() {
  auto* list = static_cast<ListBox*>(WidgetAt(kDeviceData));
  if (!list) return;
  // Reads a new record instead of using device_, so the values move on between notices. The rows
  // themselves and device_ are left unchanged; only FillDataList adds or removes rows.
  DeviceRecord fresh;
  GetSourceRecord(fresh, kBusSourceKind, key_);
  if (IsOwnProduct(device_.product_code, OwnProductRole::kGpsReceiver)) FormatPosition();
  // Bounded by both counts, so that a row without a key, or a key without a row, is not touched.
  for (int32_t row = 0; row < list->GetCount() && row < row_keys_.Count(); ++row) {
    const DataSourceKey key = row_keys_.At(row);
    if (key.data_id == kNoDataItem) continue;
    if (key.data_id == kLatitudeItem || key.data_id == kLongitudeItem) {
      list->SetItemText(row, key.data_id == kLatitudeItem ? line1_ : line2_);
      continue;
    }
    // Looked up by data id and instance, not by row number, because the new record may hold its
    // values in another order or number. A value that is gone keeps its last text.
    const int32_t index = fresh.values.Find(key.data_id, key.instance);
    if (index < 0) continue;
    list->SetItemText(row, RowText(fresh.values.GetAt(index)));
  }
}

void DeviceConfigurationPage::Draw() {
  // Refreshed before the base class draws, so that this frame already shows the new texts.
  RefreshDataList();
  Window::Draw();
}

void DeviceConfigurationPage::OnDeviceDatabaseNotice(uint32_t) {
  ShowDevice();
  FillDataList();
  InvalidateAll();
}

void DeviceConfigurationPage::Ask(Action action, const String& question) {
  // Only one action can wait at a time; a later question replaces it.
  pending_ = action;
  const int lang = static_cast<int>(language);
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), kWarningTitle.Text(lang), question, kWarningIcon, 0, 1, kNo,
                         kYesText.Text(lang), kNoText.Text(lang), none, none, 0);
}

void DeviceConfigurationPage::OnDialogResult(uint16_t button) {
  if (button != kYes || !pending_) return;
  const Action action = pending_;
  // Cleared before the call, so that the action runs once for one answer and may itself ask a new
  // question.
  pending_ = nullptr;
  (this->*action)(1);
  InvalidateAll();
}

void DeviceConfigurationPage::SetStatusConfiguring() {
  const uint32_t status = kDeviceConfiguring;
  SetSourceStatus(kBusSourceKind, key_, &status);
}

void DeviceConfigurationPage::NotifyOpener() {
  if (callback_) callback_(opener_);
}

void DeviceConfigurationPage::SendInstance(uint8_t instance) {
  // An unchanged instance sends nothing and leaves the status alone. Otherwise the page would show
  // "Configuring" for a change that never takes place.
  if (instance == static_cast<uint8_t>(device_.instance)) return;
  SetStatusConfiguring();
  SendCommand(RoleOf(device_.product_code), device_.key.address, kSetInstance, instance, kNoneSigned16);
}

void DeviceConfigurationPage::SendInstanceFromEntry(uint32_t) {
  auto* entry = static_cast<NumberEdit*>(WidgetAt(kInstance));
  if (!entry) return;
  const int32_t value = entry->GetInt();
  // Tested before the cast to one byte, where 256 would turn into 0 and address the wrong
  // instance.
  if (value < 0 || value > kMaxInstance) return;
  SendInstance(static_cast<uint8_t>(value));
}

void DeviceConfigurationPage::SendLocation(uint32_t) {
  auto* list = static_cast<DropDown*>(WidgetAt(kLocation));
  if (!list) return;
  const uint32_t row = list->GetSelection();
  // The rows before "Unknown" are numbered like the instances. With two engines row 1 sends 1 and
  // row 2 sends 255.
  SendInstance(row >= location_count_ ? kUnknownInstance : static_cast<uint8_t>(row));
  // The opener is told even if SendInstance found nothing to change.
  NotifyOpener();
}

void DeviceConfigurationPage::SendFluidType(uint32_t) {
  if (RoleOf(device_.product_code) != OwnProductRole::kFluidLevelSender) return;
  auto* fluids = static_cast<DropDown*>(WidgetAt(kFluidType));
  if (!fluids) return;
  SetStatusConfiguring();
  // The fluid type travels in the set-instance command, so the current instance is sent along to
  // keep it as it is.
  N2kSendFluidSenderCommand(device_.key.address, kSetInstance, static_cast<uint8_t>(device_.instance),
                            static_cast<uint8_t>(fluids->GetSelection()), kNone8, kNone32, kNone8, kNone8, kNone8,
                            kNone8, kNone7, kNone7);
}

void DeviceConfigurationPage::RestoreDefaults(uint32_t) {
  SetStatusConfiguring();
  // The flag is cleared here and set to 1 when a name is stored in CommitEdit.
  MarkSourceConfigured(kBusSourceKind, key_, 0);
  // Read from the source list at this moment instead of from the copy in device_, which is as old
  // as the last ShowDevice.
  const auto instance = static_cast<uint8_t>(GetSourceInstance(kBusSourceKind, key_));
  SendCommand(RoleOf(device_.product_code), device_.key.address, kRestore, instance, kRestoreFuelField);
}

void DeviceConfigurationPage::SendSerialNumber() {
  auto* entry = static_cast<NumberEdit*>(WidgetAt(kSerialNumber));
  // A device that left the list has no address of its own: a message to the
  // global address would number every device of the maker alike.
  if (!entry || FindSourceResult(kBusSourceKind, key_) > DataSources::kFoundByScan) {
    Beep();
    return;
  }
  const int32_t value = entry->GetInt();
  // Refused here as well as limited in OnControlAction, because a negative value would become a
  // huge unsigned number in the cast below.
  if (value < 0 || value > kMaxSerialNumber) {
    Beep();
    return;
  }
  const uint64_t number = static_cast<uint64_t>(value);
  // The message takes the number as a low and a high 32-bit half. Within the allowed range the
  // high half is 0.
  N2kSendSetSerialNumber(device_.key.address, static_cast<uint32_t>(number), static_cast<uint32_t>(number >> 32));
}

void DeviceConfigurationPage::CommitEdit() {
  const int lang = static_cast<int>(language);
  switch (focus) {
    case kDeviceName: {
      auto* field = static_cast<TextField*>(WidgetAt(kDeviceName));
      if (!field) return;
      // A name is stored at once without a question, since no message goes to the device. Saving
      // comes last, so that it takes in both the name and the configured mark.
      SetSourceDeviceName(kBusSourceKind, DataSourceKey{key_, kNoDataItem, 0}, field->GetText());
      MarkSourceConfigured(kBusSourceKind, key_, 1);
      SaveSourceConfig(kBusSourceKind);
      NotifyOpener();
      return;
    }
    case kLocation:
      // The list is read only when the answer is "Yes": SendLocation takes the selection at that
      // time, and the other two actions read their controls the same way.
      Ask(&DeviceConfigurationPage::SendLocation, kChangeConfigurationQuestion.Text(lang));
      return;
    case kFluidType:
      Ask(&DeviceConfigurationPage::SendFluidType, kChangeConfigurationQuestion.Text(lang));
      return;
    case kInstance:
      Ask(&DeviceConfigurationPage::SendInstanceFromEntry, kChangeConfigurationQuestion.Text(lang));
      return;
    default:
      return;
  }
}

void DeviceConfigurationPage::OnKeyEnter(uint8_t pressed) {
  // Runs before the base class handles the key, while edit_mode and focus still describe the edit
  // that is ending.
  if (!pressed && edit_mode) CommitEdit();
  Window::OnKeyEnter(pressed);
}

void DeviceConfigurationPage::OnKeyExit(uint8_t pressed) {
  // EXIT commits just as ENT does; it does not discard the edit.
  if (!pressed && edit_mode) CommitEdit();
  Window::OnKeyExit(pressed);
}

void DeviceConfigurationPage::OnKeyDown(uint8_t pressed) {
  // The base class moves the focus first, so the test below sees where the key has landed. If the
  // list is already being scrolled, edit_mode is set and nothing more happens.
  Window::OnKeyDown(pressed);
  if (!pressed || focus != kDeviceData || edit_mode) return;
  auto* list = static_cast<ListBox*>(WidgetAt(kDeviceData));
  if (!list || !list->visible) return;
  list->SetEditing(1);
  edit_mode = 1;
}

void DeviceConfigurationPage::OnKeyUp(uint8_t pressed) {
  auto* list = static_cast<ListBox*>(WidgetAt(kDeviceData));
  // Here the order is reversed: scrolling must end before the base class sees the key, so that UP
  // on row 0 moves the focus out of the list. On lower rows the list stays in edit mode.
  if (pressed && edit_mode && focus == kDeviceData && list && list->selected == 0) {
    list->SetEditing(0);
    edit_mode = 0;
  }
  Window::OnKeyUp(pressed);
}

void DeviceConfigurationPage::FeedSequence(uint32_t key_code) {
  if (serial_mode_) return;
  const uint32_t* keys = build_settings::kDeviceSerialModeKeys;
  // A wrong key starts the sequence over and is not itself counted as a first key. The position is
  // reset on reaching the full length, so the index stays within the array.
  sequence_position_ = key_code == keys[sequence_position_] ? static_cast<uint8_t>(sequence_position_ + 1) : 0;
  if (sequence_position_ < kSequenceLength) return;
  sequence_position_ = 0;
  serial_mode_ = 1;
  // The new mode becomes visible only through the layout in ShowDevice. In advanced mode the
  // controls wait until the user returns to basic mode.
  ShowDevice();
  InvalidateAll();
}

void DeviceConfigurationPage::OnKeyZoomIn(uint8_t pressed) {
  if (pressed) FeedSequence(kKeyZoomIn);
}

void DeviceConfigurationPage::OnKeyZoomOut(uint8_t pressed) {
  if (pressed) FeedSequence(kKeyZoomOut);
}

void DeviceConfigurationPage::OnControlAction(uint16_t widget) {
  switch (widget) {
    case kDisableWaas:
      // Sent as soon as the box changes, without the question that the edits in CommitEdit go
      // through. Both leading 0xFF bytes leave the other settings alone.
      if (auto* box = static_cast<CheckBox*>(WidgetAt(kDisableWaas))) {
        // Mode 0 turns WAAS off, 1 on.
        N2kSendGpsConfigCommand(device_.key.address, kNone8, kNone8, box->is_checked ? 0 : 1);
      }
      break;
    case kDeviceData:
      if (auto* list = static_cast<ListBox*>(WidgetAt(kDeviceData))) {
        // Remembered so that FillDataList can select the same row after it rebuilds the list.
        selected_row_ = static_cast<int16_t>(list->selected);
      }
      break;
    case kSerialNumber:
      // The entry has seven digits: a number past the largest becomes it.
      if (auto* entry = static_cast<NumberEdit*>(WidgetAt(kSerialNumber)); entry && !entry->editing) {
        // Applied only after editing has ended, so digits are not changed while they are typed:
        // 9999999 becomes 2097152.
        if (entry->GetInt() > kMaxSerialNumber) entry->SetValue(kMaxSerialNumber);
      }
      break;
    default:
      break;
  }
}

void DeviceConfigurationPage::OnButton(uint16_t widget) {
  switch (widget) {
    case kAdvancedOptions:
      advanced_ = advanced_ ? 0 : 1;
      // ShowDevice swaps the controls for the new mode and moves the focus if its widget has just
      // been hidden.
      ShowDevice();
      InvalidateAll();
      break;
    case kCalibrate: {
      // Names the device as a whole, with no data item, so that the calibration page knows which
      // device it was opened for.
      const DataSourceKey options{key_, kNoDataItem, 0};
      GroupManagerProxy().OpenPopupWithOptions(kCalibrationPage, &options);
      break;
    }
    case kRestoreDefaults:
      Ask(&DeviceConfigurationPage::RestoreDefaults, kRestoreDefaultsQuestion.Text(static_cast<int>(language)));
      break;
    case kSendSerial:
      SendSerialNumber();
      break;
    default:
      break;
  }
}

void DeviceConfigurationPage::OnEditEnter(uint16_t widget) {
  if (widget != kDeviceData) return;
  auto* list = static_cast<ListBox*>(WidgetAt(kDeviceData));
  if (!list) return;
  // A row past the end of the keys, as in an empty list, yields the null key, and the next test
  // then opens no page.
  selected_key_ = row_keys_.At(list->selected);
  if (selected_key_ == DataSourceKey{}) return;
  MakeDialog<DataInformationPage>(RefPtr<Window>(this), selected_key_);
}

RefPtr<Window> MakeDeviceConfigurationPage(const PageArguments& arguments) {
  // Goes through the factory's constructor, so the page starts with the null device and without a
  // callback.
  return MakeRef<DeviceConfigurationPage>(arguments);
}
