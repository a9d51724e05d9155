/*
 * Sends fuel and calibration commands for one tank location at a time, each after a yes or no
 * question. Populate maps the list's rows to locations, and the chosen location then steers the
 * displayed values and the tank and calibration commands; the trip and seasonal resets carry no
 * location. A button stores its action as a member pointer and opens a dialog, whose result runs
 * that action, which may ask or warn again. The entered volume stays in display units until it is
 * sent. The event generator's mutex is held for each use of the fuel manager or bus list.
 */
#include "pages/devices/fuel_management_page.h"

#include <iterator>

#include "foundation/unit_conversions.h"
#include "kernel/mutex.h"
#include "nmea/own_products.h"
#include "services/event_generator.h"
#include "text/device_page_texts.h"
#include "text/fuel_page_texts.h"
#include "text/unit_texts.h"
#include "ui/group_manager_proxy.h"
#include "ui/message_box.h"
#include "widgets/drop_down.h"
#include "widgets/number_edit.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageSize = 375 | (402u << 16);
constexpr int8_t kFont = 12;
constexpr uint32_t kWarningIcon = 72;
constexpr uint16_t kYes = 1;
constexpr uint16_t kNo = 2;
constexpr uint32_t kCalibrationConstantItem = 48;
constexpr int32_t kMaxFuelAdded = 999;
constexpr uint16_t kFuelAddedDecimals = 2;
// Commands of the fuel added to a tank: 7 to the second tank of a
// one-engine, two-tank boat (bus configuration code 1). The device manager
// sends them in 130837 and then 130831 command 1, as it sends every command
// but 8 and 11; the maker's devices take these codes.
constexpr uint8_t kFuelAddedCommand = 6;
constexpr uint8_t kSecondTankFuelAddedCommand = 7;
constexpr uint32_t kOneEngineTwoTanks = 1;
constexpr uint32_t kDeviceStatusPopup[2] = {1, 3};

// Placeholders of the labels the page fills.
const LocalizedText kGallonsPlaceholder{{"gal", "gal", "gal", "gal", "gal", "gal", "gal", "gal", "gal", "gal", "gal"}};
const LocalizedText kCapacityPlaceholder{
    {"100.0", "100.0", "100.0", "100.0", "100.0", "100.0", "100.0", "100.0", "100.0", "100.0", "100.0"}};
const LocalizedText kConstantPlaceholder{{"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}};

using P = FuelManagementPage;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindDropDown, P::kTankSelect, 0, 2, 0, 1, 0, kFont, 0, 21, 57, 160, 56, &kTankSelectText, nullptr},
    {kKindNumberEdit, P::kFuelAdded, 1, 3, 0, 1, 0, kFont, 0, 192, 57, 124, 57, &kFuelAddedText, nullptr},
    {kKindPushButton, P::kAddFuel, 0, 4, 2, 3, 0, kFont, 0, 21, 186, 160, 44, &kAddFuelText, nullptr},
    {kKindPushButton, P::kFillTank, 1, 4, 2, 3, 0, kFont, 0, 192, 186, 160, 44, &kFillTankText, nullptr},
    {kKindPushButton, P::kResetCalibration, 2, 5, 4, 4, 0, kFont, 0, 21, 237, 331, 45, &kResetCalibrationText,
     nullptr},
    {kKindPushButton, P::kResetTrip, 4, 6, 5, 5, 0, kFont, 0, 12, 297, 352, 45, &kResetTripText, nullptr},
    {kKindPushButton, P::kResetSeasonal, 5, 6, 6, 6, 0, kFont, 0, 12, 348, 352, 45, &kResetSeasonalText, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kFuelManagementTitle, nullptr},
    {kKindLabel, P::kCapacityUnit, -1, -1, -1, -1, 0, kFont, 0, 321, 120, 33, 24, &kGallonsPlaceholder, nullptr},
    {kKindLabel, P::kFuelAddedUnit, -1, -1, -1, -1, 0, kFont, 0, 321, 87, 33, 25, &kGallonsPlaceholder, nullptr},
    {kKindLabel, P::kCapacityCaption, -1, -1, -1, -1, 0, kFont, 0, 24, 120, 233, 25, &kTankCapacityText, nullptr},
    {kKindLabel, P::kCapacityValue, -1, -1, -1, -1, 0, kFont, 0, 264, 120, 52, 25, &kCapacityPlaceholder, nullptr},
    {kKindGroupBox, P::kGroup, -1, -1, -1, -1, 0, kFont, 0, 12, 30, 352, 262, &kFuelAndTankText, nullptr},
    {kKindLabel, P::kConstantCaption, -1, -1, -1, -1, 0, kFont, 0, 24, 153, 235, 25, &kCalibrationConstantText,
     nullptr},
    {kKindLabel, P::kConstantValue, -1, -1, -1, -1, 0, kFont, 0, 264, 153, 88, 25, &kConstantPlaceholder, nullptr},
};
static_assert(std::size(kTable) == FuelManagementPage::kWidgets);

EventGenerator& Generator() { return EventGenerator::Instance(); }
// Fuel() and Bus() reach into state that the event generator's mutex guards. Each caller here
// takes that mutex first and keeps it while it uses the reference.
FuelManager& Fuel() { return Generator().Devices().Fuel(); }
DataSources& Bus() { return Generator().Devices().BusList(); }

bool HasDevice(const DeviceKey& key) { return !(key == kNullDevice); }

}  // namespace

FuelManagementPage::FuelManagementPage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 1, a.parent, a.mutex, a.port, a.factory, a.language) {
  focusable = 1;
}

void FuelManagementPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

// Display units per US gallon: values are multiplied by it for the screen and divided by it for
// sending. With a factor of 3.785, as for litres, an entry of 100 goes out as about 26.4 gallons.
double FuelManagementPage::VolumeFactor() const { return UnitFactor(UnitQuantity::kVolume, units_); }

float FuelManagementPage::Gallons() const { return static_cast<float>(entered_ / VolumeFactor()); }

void FuelManagementPage::SetLabel(int8_t id, const String& text) {
  if (Widget* widget = WidgetAt(id)) widget->SetCaption(text);
}

void FuelManagementPage::Populate() {
  pending_ = nullptr;
  seasonal_ = 0;
  entered_ = 0.0f;
  row_count_ = 0;
  // Read once, before the first conversion. All volumes shown or sent until the next Populate use
  // this copy of the settings.
  LoadUnitSettings(&units_);
  const int lang = static_cast<int>(language);
  auto* list = static_cast<DropDown*>(WidgetAt(kTankSelect));
  bool fixed = false;
  {
    MutexGuard guard(Generator().TheMutex());
    for (int32_t location = 0; location < FuelManager::kLocations; ++location) {
      const DeviceKey device = Fuel().GetFlowSource(location);
      if (!HasDevice(device)) continue;
      if (list) list->AddItem(kLocationNames[location].Text(lang));
      if (row_count_ == 0) fixed = IsFixedCalibrationFlowProduct(Bus().GetProductCode(device));
      // Rows are packed while locations may have gaps: devices at locations 0 and 2 give rows 0
      // and 1 and row_locations_ starting {0, 2}. The array has kMaxRows elements, so kLocations
      // must not exceed that.
      row_locations_[row_count_++] = location;
    }
  }
  if (fixed) {
    for (int8_t id : {kResetCalibration, kConstantCaption, kConstantValue}) {
      if (Widget* widget = WidgetAt(id)) widget->enabled = 0;
    }
  }
  // The list itself stays enabled and shows the notice. With row_count_ at 0, ShowConstant returns
  // at once and a selection in the list is ignored.
  if (row_count_ == 0) {
    for (int8_t id : {kFuelAdded, kCapacityCaption, kCapacityValue, kConstantCaption, kConstantValue, kAddFuel,
                      kFillTank, kResetCalibration, kResetTrip, kResetSeasonal}) {
      if (Widget* widget = WidgetAt(id)) widget->enabled = 0;
    }
    if (list) list->AddItem(kNoDevicesText.Text(lang));
  } else {
    location_ = row_locations_[0];
    float capacity = 0.0f;
    {
      MutexGuard guard(Generator().TheMutex());
      capacity = Fuel().TankCapacity(location_);
    }
    SetLabel(kCapacityValue, FormatDoubleToWidth(capacity * VolumeFactor(), 4, 1));
  }
  const LocalizedText* unit = UnitText(kUnitVolume, units_.volume);
  const String unit_name = unit ? unit->Text(lang) : String();
  SetLabel(kCapacityUnit, unit_name);
  SetLabel(kFuelAddedUnit, unit_name);
  if (auto* field = static_cast<NumberEdit*>(WidgetAt(kFuelAdded))) {
    field->SetRange(0, kMaxFuelAdded, kFuelAddedDecimals, 0);
  }
  if (list) list->Select(0);
  if (row_count_ > 0) ShowConstant();
  // The field must match entered_, set to 0 above, because entered_ follows the field only when
  // the control reports an action.
  if (auto* field = static_cast<NumberEdit*>(WidgetAt(kFuelAdded))) field->SetFloatValue(0.0f);
}

void FuelManagementPage::ShowConstant() {
  if (row_count_ == 0) return;
  DataValue constant;
  {
    MutexGuard guard(Generator().TheMutex());
    DataSources& bus = Bus();
    const DeviceKey device = Fuel().GetFlowSource(location_);
    // The constant is looked up by device, item and instance. A per-engine device gets the
    // instance that matches the location for the current engine count, and another device uses
    // instance 0.
    const uint8_t instance = bus.IsPerEngineDevice(device)
                                 ? DataSources::LocationToInstance(bus.GetEngineCount(), location_)
                                 : 0;
    bus.GetSourceValue(constant, DataSourceKey{device, kCalibrationConstantItem, instance});
  }
  SetLabel(kConstantValue, FormatDoubleToWidth(constant.value, 4, 2));
}

void FuelManagementPage::Draw() {
  ShowConstant();
  Window::Draw();
}

// Takes the mutex itself. Both callers, ShowLocation and FillTank, call it while they hold no
// guard of their own, and a new caller should keep to that.
bool FuelManagementPage::FixedCalibration() {
  MutexGuard guard(Generator().TheMutex());
  return IsFixedCalibrationFlowProduct(Bus().GetProductCode(Fuel().GetFlowSource(location_)));
}

void FuelManagementPage::ShowLocation() {
  float capacity = 0.0f;
  {
    MutexGuard guard(Generator().TheMutex());
    capacity = Fuel().TankCapacity(location_);
  }
  SetLabel(kCapacityValue, FormatDoubleToWidth(capacity * VolumeFactor(), 4, 1));
  ShowConstant();
  // Set both ways, unlike in Populate: moving from a fixed-calibration device to another must
  // bring the three widgets back.
  const uint8_t enabled = FixedCalibration() ? 0 : 1;
  for (int8_t id : {kResetCalibration, kConstantCaption, kConstantValue}) {
    if (Widget* widget = WidgetAt(id)) widget->enabled = enabled;
  }
  InvalidateAll();
}

void FuelManagementPage::OnControlAction(uint16_t widget) {
  if (widget == kTankSelect) {
    auto* list = static_cast<DropDown*>(WidgetAt(kTankSelect));
    if (!list) return;
    // "No devices..." and a row past the table name no location.
    const int32_t row = list->GetSelection();
    if (row < 0 || row >= row_count_) return;
    location_ = row_locations_[row];
    ShowLocation();
  } else if (widget == kFuelAdded) {
    if (auto* field = static_cast<NumberEdit*>(WidgetAt(kFuelAdded))) entered_ = field->GetFloat();
  }
}

// Stores the step to run and opens the question; the answer comes back through OnDialogResult.
// There is one pending slot, so a second Ask replaces the first.
void FuelManagementPage::Ask(Action action, const String& question) {
  pending_ = action;
  const int lang = static_cast<int>(language);
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), kWarningTitle.Text(lang), question, kWarningIcon, 0, 1, kYes,
                         kYesText.Text(lang), kNoText.Text(lang), none, none, 0);
}

// Leaves pending_ alone. Warnings come from actions, which run after OnDialogResult has cleared
// it, so closing one starts nothing.
void FuelManagementPage::Warn(const String& text) {
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), kWarningTitle.Text(static_cast<int>(language)), text, kWarningIcon, 0,
                         1, 0, none, none, none, none, 0);
}

void FuelManagementPage::OnButton(uint16_t widget) {
  struct Row {
    int8_t id;
    const LocalizedText* name;
    Action action;
    uint8_t seasonal;
  };
  static constexpr Row kRows[] = {
      {kAddFuel, &kAddFuelText, &P::AddFuel, 0},
      {kFillTank, &kFillTankText, &P::FillTank, 0},
      {kResetCalibration, &kResetCalibrationText, &P::ResetCalibration, 0},
      {kResetTrip, &kResetTripText, &P::ResetFuelUsed, 0},
      {kResetSeasonal, &kResetSeasonalText, &P::ResetFuelUsed, 1},
  };
  const int lang = static_cast<int>(language);
  for (const Row& row : kRows) {
    if (row.id != widget) continue;
    // The answer brings just a button number, so the flag that tells the two users of
    // ResetFuelUsed apart has to be kept until then.
    seasonal_ = row.seasonal;
    Ask(row.action, kSureToPrefix.Text(lang) + row.name->Text(lang) + kSureToSuffix.Text(lang));
    return;
  }
}

void FuelManagementPage::OnDialogResult(uint16_t button) {
  const Action action = pending_;
  // Cleared before the call, because the action may call Ask and set the next step. Clearing it
  // afterwards would wipe out the recalibration step that FillTank has just stored.
  pending_ = nullptr;
  if (action) (this->*action)(button);
}

void FuelManagementPage::AddFuel(uint16_t answer) {
  if (answer != kYes) return;
  if (entered_ == 0.0f) {
    Warn(kFuelAddedZeroWarning.Text(static_cast<int>(language)));
    return;
  }
  MutexGuard guard(Generator().TheMutex());
  // With configuration code 1, location 0 uses command 6 and any other location command 7; under
  // another code each location uses 6.
  const bool second_tank = Bus().ConfigurationCode() == kOneEngineTwoTanks && location_ != 0;
  Fuel().SendFuelAdded(location_, Gallons(), second_tank ? kSecondTankFuelAddedCommand : kFuelAddedCommand);
}

// The first yes is enough for a device with fixed calibration, which is sent the volume with the
// flag false. For other devices nothing is sent yet: a second question decides whether the fill
// also recalibrates.
void FuelManagementPage::FillTank(uint16_t answer) {
  if (answer != kYes) return;
  if (FixedCalibration()) {
    MutexGuard guard(Generator().TheMutex());
    Fuel().SendCalibrationVolume(location_, Gallons(), false);
    return;
  }
  Ask(&P::CalibrateFuelFlow, kRecalibrateQuestion.Text(static_cast<int>(language)));
}

// No is a real answer here and still sends the volume, zero included, with the flag false. Yes
// sends it with the flag true but needs a volume other than zero.
void FuelManagementPage::CalibrateFuelFlow(uint16_t answer) {
  if (answer == kYes && entered_ == 0.0f) {
    Warn(kCalibrationZeroWarning.Text(static_cast<int>(language)));
    return;
  }
  if (answer != kYes && answer != kNo) return;
  MutexGuard guard(Generator().TheMutex());
  Fuel().SendCalibrationVolume(location_, Gallons(), answer == kYes);
}

void FuelManagementPage::ResetCalibration(uint16_t answer) {
  if (answer != kYes) return;
  MutexGuard guard(Generator().TheMutex());
  Fuel().SendFlowCommand16(location_);
}

// Acts on the flag stored by OnButton: 0 resets the trip totals, 1 the seasonal ones.
void FuelManagementPage::ResetFuelUsed(uint16_t answer) {
  if (answer != kYes) return;
  MutexGuard guard(Generator().TheMutex());
  Fuel().ResetFuelUsed(seasonal_ != 0);
}

void FuelManagementPage::OnKeyExit(uint8_t pressed) {
  if (!pressed) GroupManagerProxy().ClosePopup(kDeviceStatusPopup);
  Window::OnKeyExit(pressed);
}

RefPtr<Window> MakeFuelManagementPage(const PageArguments& arguments) {
  return MakeRef<FuelManagementPage>(arguments);
}
