/*
 * Lists the devices on the bus and lets the user choose the engine and tank layout and the tank
 * sizes. The edits live in code_ and capacities_: the configuration row gives the code, the code
 * gives the tank count, and count and tank row give the slot whose capacity is shown. They are
 * sent and stored only after the user has confirmed the question; any other answer reloads the
 * stored values. Fuel and bus data are reached under the event generator's mutex, taken in short
 * blocks. A device notice or the device page's callback fills the list again.
 */
#include "pages/devices/bus_configuration_page.h"

#include <iterator>

#include "build_settings.h"
#include "foundation/rounding.h"
#include "foundation/unit_conversions.h"
#include "kernel/mutex.h"
#include "nmea/data/device_data_event.h"
#include "nmea/n2k/n2k_senders.h"
#include "pages/devices/device_configuration_page.h"
#include "services/event_generator.h"
#include "text/bus_configuration_texts.h"
#include "text/device_page_texts.h"
#include "text/fuel_page_texts.h"
#include "text/unit_texts.h"
#include "ui/message_box.h"
#include "widgets/drop_down.h"
#include "widgets/list_box.h"
#include "widgets/number_edit.h"
#include "widgets/widget_kind.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;
using P = BusConfigurationPage;

constexpr uint32_t kPageKey[2] = {1, 46};
constexpr uint32_t kPageSize = 480 | (480u << 16);
constexpr int8_t kFont = 12;
constexpr uint32_t kPageEvents[] = {kDeviceDataChangedEvent};
constexpr uint32_t kRefusalIcon = 69;
constexpr uint32_t kQuestionIcon = 72;
constexpr uint16_t kYes = 1;
constexpr uint16_t kNo = 2;
constexpr int32_t kMaxTankSize = 999;
constexpr uint16_t kTankSizeDecimals = 1;
// Capacities go on the bus in 0.1 L; 0xFFFF is no tank.
constexpr float kTenthLitresPerGallon = 37.85412f;
constexpr uint16_t kNoTankCapacity = 0xFFFF;
constexpr uint8_t kBroadcast = 255;
// The record of the unit's own inputs is listed by no one.
constexpr DeviceKey kUnlistedDevice{0, 0};

// The engines and tanks of configuration codes 0..5.
constexpr int32_t kEnginesTanks[6][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 3}};
// The maker's products that take a location from the configuration.
constexpr OwnProductRole kConfiguredRoles[] = {OwnProductRole::kEngineInterface, OwnProductRole::kFuelFlowSensor,
                                               OwnProductRole::kFluidLevelSender, OwnProductRole::kEngineGateway};
// The widgets that exist only for a configuration.
constexpr int8_t kConfigurationWidgets[] = {P::kEngineTankConfig, P::kSetConfiguration, P::kTankSelect, P::kTankSize,
                                            P::kVolumeUnit};

// A stand-by caption: Populate replaces it with the name of the user's volume unit.
const LocalizedText kGallonsPlaceholder{
    {"gal.", "gal.", "gal.", "gal.", "gal.", "gal.", "gal.", "gal.", "gal.", "gal.", "gal."}};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindListBox, P::kDeviceList, 0, 1, 0, 0, 0, kFont, 0, 12, 32, 457, 301, &kN2kDevicesText, nullptr},
    {kKindPushButton, P::kLoadUserData, 0, 3, 1, 2, 0, kFont, 0, 12, 244, 225, 41, &kLoadUserDataText, nullptr},
    {kKindPushButton, P::kSaveUserData, 0, 4, 1, 2, 0, kFont, 0, 244, 244, 225, 41, &kSaveUserDataText, nullptr},
    {kKindDropDown, P::kEngineTankConfig, 1, 5, 3, 4, 0, kFont, 0, 12, 344, 253, 57, &kEngineTankConfigText, nullptr},
    {kKindPushButton, P::kSetConfiguration, 2, 6, 3, 4, 0, kFont, 0, 270, 356, 200, 45, &kSetConfigurationText,
     nullptr},
    {kKindDropDown, P::kTankSelect, 3, 5, 5, 6, 0, kFont, 0, 12, 410, 253, 57, &kTankSelectText, nullptr},
    {kKindNumberEdit, P::kTankSize, 4, 6, 5, 6, 0, kFont, 0, 270, 410, 156, 57, &kTankSizeText, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kBusConfigurationTitle, nullptr},
    {kKindLabel, P::kVolumeUnit, -1, -1, -1, -1, 0, kFont, 0, 432, 446, 40, 22, &kGallonsPlaceholder, nullptr},
};
static_assert(std::size(kTable) == BusConfigurationPage::kWidgets);

EventGenerator& Generator() { return EventGenerator::Instance(); }
// Fuel() and Bus() return references into shared device data, so a caller holds the generator's
// mutex for as long as it uses them.
FuelManager& Fuel() { return Generator().Devices().Fuel(); }
DataSources& Bus() { return Generator().Devices().BusList(); }

// A capacity in 0.1 L as the broadcast carries it: rounded, and 0 (no tank
// or an empty one) as 0xFFFF.
uint16_t TenthLitres(float gallons) {
  // For example, 10 gallons give 378.54 and go out as 379, while 999 gallons give 37816, which
  // still fits 16 bits and stays below the 0xFFFF mark.
  const int32_t tenths = RoundFloatToInt(gallons * kTenthLitresPerGallon);
  return tenths == 0 ? kNoTankCapacity : static_cast<uint16_t>(tenths);
}

}  // namespace

BusConfigurationPage::BusConfigurationPage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
  Initialise();
}

BusConfigurationPage::BusConfigurationPage(const RefPtr<Window>& parent)
    : Window(parent, kPageKey, 0, kPageSize, 0) {
  Initialise();
}

// Shared by both constructors, so the page behaves the same as a layout page and as a child of
// another page.
void BusConfigurationPage::Initialise() {
  focusable = 1;
  event_ids = kPageEvents;
  event_count = static_cast<int16_t>(std::size(kPageEvents));
}

void BusConfigurationPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

// Repeats the tank column of kEnginesTanks, and the two must agree: code 3 is two engines with 2
// tanks, code 5 three engines with 3. Any other code, the unconfigured one included, has 0 tanks.
uint32_t BusConfigurationPage::TankCountOf(int32_t code) {
  switch (code) {
    case 0:
    case 2:
    case 4:
      return 1;
    case 1:
    case 3:
      return 2;
    case 5:
      return 3;
    default:
      return 0;
  }
}

// Turns a row of the tank drop-down into a capacity slot. The same row means different tanks: row
// 1 is starboard with two tanks but centre with three. The order must match the one in which
// FillTankSelect adds its rows. A count or row outside the table gives kNoTank.
int32_t BusConfigurationPage::TankSlotOf(uint32_t tank_count, int32_t row) {
  static constexpr int32_t kSlots[3][3] = {{kCentreTank, kNoTank, kNoTank},
                                           {kPortTank, kStarboardTank, kNoTank},
                                           {kPortTank, kCentreTank, kStarboardTank}};
  if (tank_count < 1 || tank_count > 3 || row < 0 || row > 2) return kNoTank;
  return kSlots[tank_count - 1][row];
}

// A slot such as kNoTank reads as 0, so the size field can be filled without a test by the caller.
float BusConfigurationPage::Capacity(int32_t slot) const {
  return slot >= kPortTank && slot <= kStarboardTank ? capacities_[slot] : 0.0f;
}

// Capacities are kept in gallons. This factor is multiplied in for display and divided out on
// input.
double BusConfigurationPage::VolumeFactor() const { return UnitFactor(UnitQuantity::kVolume, units_); }

// The caller must hold the generator's mutex. Edits not yet applied are overwritten.
void BusConfigurationPage::LoadStoredConfiguration() {
  for (int32_t slot = kPortTank; slot <= kStarboardTank; ++slot) capacities_[slot] = Fuel().TankCapacity(slot);
  code_ = static_cast<int32_t>(Bus().ConfigurationCode());
}

void BusConfigurationPage::Populate() {
  // Units come first, because ShowConfiguration below ends up showing a tank size converted with
  // them.
  LoadUnitSettings(&units_);
  // These two buttons lie inside the list's area, at y 244 where the list runs from 32 to 333, and
  // are hidden before the page is shown.
  for (int8_t id : {kLoadUserData, kSaveUserData}) {
    if (Widget* widget = WidgetAt(id)) widget->visible = 0;
  }
  {
    MutexGuard guard(Generator().TheMutex());
    LoadStoredConfiguration();
  }
  if (auto* field = static_cast<NumberEdit*>(WidgetAt(kTankSize))) {
    field->SetRange(0, kMaxTankSize, kTankSizeDecimals, 0);
  }
  const int lang = static_cast<int>(language);
  if (auto* config = static_cast<DropDown*>(WidgetAt(kEngineTankConfig))) {
    // The row number serves directly as the configuration code, so rows are added in table order:
    // row 3 is the one with 2 engines and 2 tanks. The unconfigured entry follows as row 6.
    for (const auto& [engines, tanks] : kEnginesTanks) {
      config->AddItem(String(engines) + String(" ") + kEnginesWord.Text(lang) + String(" / ") + String(tanks) +
                      String(" ") + kTanksWord.Text(lang));
    }
    config->AddItem(kUnconfiguredBusText.Text(lang));
  }
  if (Widget* unit = WidgetAt(kVolumeUnit)) {
    const LocalizedText* name = UnitText(kUnitVolume, units_.volume);
    unit->SetCaption(name ? name->Text(lang) : String());
  }
  if (auto* list = static_cast<ListBox*>(WidgetAt(kDeviceList))) {
    // The list starts focused and in edit mode. The page's edit_mode and the list's own editing
    // state are changed as a pair here and in the key handlers.
    focus = kDeviceList;
    list->focused = 1;
    list->enter_to_window = 1;
    list->SetEditing(1);
    edit_mode = 1;
  }
  ShowConfiguration();
  FillDeviceList();
}

// Brings the controls in line with code_ and with the products on the bus: the configuration
// controls show only if at least one product that takes a location is present. Takes the mutex
// itself, so callers end their own guarded block first.
void BusConfigurationPage::ShowConfiguration() {
  int32_t configured = 0;
  {
    MutexGuard guard(Generator().TheMutex());
    for (OwnProductRole role : kConfiguredRoles) configured += Bus().CountProduct(OwnProductCode(role)) & 0xFF;
  }
  // FillTankSelect works from tank_count_, so the count is set before the call.
  tank_count_ = TankCountOf(code_);
  FillTankSelect();
  Widget* list = WidgetAt(kDeviceList);
  Widget* config = WidgetAt(kEngineTankConfig);
  if (!list || !config) return;
  const uint8_t shown = configured > 0 ? 1 : 0;
  // The list ends above the controls, as far from them as from the page's
  // right edge; without them as far from the page's bottom as from its left.
  const int32_t bottom = shown ? config->y1 - ((x + w) - (list->x2 + 1)) : (y + h) - (list->x1 - x);
  // With a right page edge of 480, x2 of 468 and the controls at 344, the gap is 11 and the bottom
  // 333. Without the controls, a left gap of 12 and a page bottom of 480 give 468.
  list->SetRect(Point{list->x1, list->y1}, Point{list->x2, static_cast<int16_t>(bottom)});
  for (int8_t id : kConfigurationWidgets) {
    if (Widget* widget = WidgetAt(id)) widget->visible = shown;
  }
  if (shown) {
    // A stored code beyond the last row is shown as the unconfigured entry; code_ itself is not
    // changed by this.
    static_cast<DropDown*>(config)->Select(code_ > kUnconfigured ? kUnconfigured : code_);
  } else if (focus != kDeviceList) {
    // The focus does not stay on a control that is gone: the list takes it
    // back, in edit mode.
    if (Control* focused = FocusedControl()) {
      // An edit still open in the control is cancelled before it loses the focus, so no hidden
      // control is left in edit mode.
      if (focused->keyed && static_cast<KeyedControl*>(focused)->editing) {
        static_cast<KeyedControl*>(focused)->CancelEdit();
      }
      focused->focused = 0;
    }
    focus = kDeviceList;
    auto* device_list = static_cast<ListBox*>(list);
    device_list->focused = 1;
    device_list->SetEditing(1);
    edit_mode = 1;
  }
  InvalidateAll();
}

void BusConfigurationPage::ShowTankSize(int32_t slot) {
  if (auto* field = static_cast<NumberEdit*>(WidgetAt(kTankSize))) {
    field->SetFloatValue(static_cast<float>(Capacity(slot) * VolumeFactor()));
  }
}

// Rows are added in the order port, centre, starboard, leaving out those the count lacks: one tank
// gives centre alone, two give port and starboard. Row 0 is then selected and its slot and size
// shown, so the size field does not keep a tank of the former configuration.
void BusConfigurationPage::FillTankSelect() {
  auto* select = static_cast<DropDown*>(WidgetAt(kTankSelect));
  if (!select) return;
  select->Clear();
  const int lang = static_cast<int>(language);
  // The list still gets one row when there are no tanks; TankSlotOf maps it to kNoTank.
  if (tank_count_ == 0) select->AddItem(kNoNetworkDevicesText.Text(lang));
  if (tank_count_ == 2 || tank_count_ == 3) select->AddItem(kLocationNames[kPortTank].Text(lang));
  if (tank_count_ == 1 || tank_count_ == 3) select->AddItem(kLocationNames[kCentreTank].Text(lang));
  if (tank_count_ == 2 || tank_count_ == 3) select->AddItem(kLocationNames[kStarboardTank].Text(lang));
  select->Select(0);
  tank_slot_ = TankSlotOf(tank_count_, 0);
  ShowTankSize(tank_slot_);
}

// Fills the list and keys_ in step, so that a row's number is also the index of its device key.
// The skipped record gets neither a row nor a key, while device_count_ does count it.
void BusConfigurationPage::FillDeviceList() {
  auto* list = static_cast<ListBox*>(WidgetAt(kDeviceList));
  if (!list) return;
  list->Clear();
  keys_.Clear();
  int32_t rows = 0;
  {
    MutexGuard guard(Generator().TheMutex());
    DataSources& bus = Bus();
    device_count_ = bus.Count();
    for (int32_t index = 0; index < device_count_; ++index) {
      const DeviceKey key = bus.GetKeyAt(index);
      if (key == kUnlistedDevice) continue;
      // Numbers follow the rows shown and not the bus index: if record 0 is skipped, record 1 is
      // listed as "1.)".
      ++rows;
      list->AddItem(String(static_cast<int>(rows)) + String(".) ") + bus.GetSourceNameAt(index, 0), 1);
      keys_.Append(key);
    }
  }
  if (rows == 0) list->AddItem(kNoNetworkDevicesText.Text(static_cast<int>(language)), 1);
  // If devices have left, the remembered row is drawn back to the last record; 5 with three
  // records becomes 2.
  if (selected_row_ >= device_count_ && device_count_ != 0) selected_row_ = static_cast<int16_t>(device_count_ - 1);
  list->Select(selected_row_, 0);
  Invalidate();
}

// A static function so that it can serve as a plain callback. The reference taken by value keeps
// the page alive during the call, and the page's mutex guards its widgets. The cast requires that
// the window is a BusConfigurationPage, as OpenDeviceConfiguration ensures by passing this page.
void BusConfigurationPage::RefillDeviceList(RefPtr<Window> page) {
  if (!page) return;
  WindowLock lock(page->mutex);
  static_cast<BusConfigurationPage*>(page.get())->FillDeviceList();
}

// Changes touch only the page's working copy; the bus and the stored configuration stay as they
// are until ApplyConfiguration.
void BusConfigurationPage::OnControlAction(uint16_t widget) {
  switch (widget) {
    case kDeviceList:
      if (auto* list = static_cast<ListBox*>(WidgetAt(kDeviceList))) {
        if (device_count_ > 0 && selected_row_ == device_count_ && edit_mode) {
          list->SetEditing(0);
          list->focused = 0;
          edit_mode = 0;
          focus = kEngineTankConfig;
          if (Control* config = FocusedControl()) config->focused = 1;
        }
        // Remembered so that FillDeviceList can select the same row after it has emptied the list.
        selected_row_ = static_cast<int16_t>(list->selected);
      }
      break;
    case kEngineTankConfig:
      if (auto* config = static_cast<DropDown*>(WidgetAt(kEngineTankConfig))) code_ = config->GetSelection();
      tank_count_ = TankCountOf(code_);
      // Another code can mean other tanks, so the tank rows are built again and the selection
      // returns to the first.
      FillTankSelect();
      break;
    case kTankSelect:
      if (auto* select = static_cast<DropDown*>(WidgetAt(kTankSelect))) {
        tank_slot_ = TankSlotOf(tank_count_, select->GetSelection());
      }
      ShowTankSize(tank_slot_);
      break;
    case kTankSize: {
      auto* select = static_cast<DropDown*>(WidgetAt(kTankSelect));
      auto* field = static_cast<NumberEdit*>(WidgetAt(kTankSize));
      if (!select || !field) break;
      tank_slot_ = TankSlotOf(tank_count_, select->GetSelection());
      // A row that names no tank changes no capacity.
      if (tank_slot_ >= kPortTank && tank_slot_ <= kStarboardTank) {
        // Back from the user's unit to gallons: with a factor of 3.785, an entry of 378.5 is kept
        // as 100.
        capacities_[tank_slot_] = static_cast<float>(field->GetFloat() / VolumeFactor());
      }
      break;
    }
    default:
      break;
  }
}

// Tests just the slots the present count uses. With two tanks, a centre capacity of 0 does not
// matter.
bool BusConfigurationPage::TanksFilled() const {
  switch (tank_count_) {
    case 1:
      return capacities_[kCentreTank] != 0.0f;
    case 2:
      return capacities_[kPortTank] != 0.0f && capacities_[kStarboardTank] != 0.0f;
    case 3:
      return capacities_[kPortTank] != 0.0f && capacities_[kCentreTank] != 0.0f &&
             capacities_[kStarboardTank] != 0.0f;
    default:
      return false;  // an unconfigured bus is never sent
  }
}

// Only checks the sizes and asks; the answer arrives in OnDialogResult, which does the work.
void BusConfigurationPage::OnButton(uint16_t widget) {
  if (widget != kSetConfiguration) return;
  const int lang = static_cast<int>(language);
  const String none;
  if (!TanksFilled()) {
    MakeDialog<MessageBox>(RefPtr<Window>(this), kWarningTitle.Text(lang), kTankSizeZeroWarning.Text(lang),
                           kRefusalIcon, 0, 1, 0, none, none, none, none, 0);
    return;
  }
  MakeDialog<MessageBox>(RefPtr<Window>(this), kWarningTitle.Text(lang), kChangeBusConfigurationQuestion.Text(lang),
                         kQuestionIcon, 0, 1, kNo, kYesText.Text(lang), kNoText.Text(lang), none, none, 0);
}

// Any button other than kYes discards the edits: the stored code and capacities are read again and
// the controls rebuilt from them.
void BusConfigurationPage::OnDialogResult(uint16_t button) {
  if (button == kYes) {
    ApplyConfiguration();
    return;
  }
  {
    MutexGuard guard(Generator().TheMutex());
    LoadStoredConfiguration();
  }
  ShowConfiguration();
}

// Sends the configuration to all devices on the bus and then stores it in the unit. The tanks go
// out by place and not by name: two tanks of 50 and 60 gallons are sent as 1893, 2271 and 0xFFFF,
// port first and starboard second.
void BusConfigurationPage::ApplyConfiguration() {
  if (auto* config = static_cast<DropDown*>(WidgetAt(kEngineTankConfig))) code_ = config->GetSelection();
  // The code's tanks in order; the places it has no tank for stay empty.
  float tanks[3] = {0.0f, 0.0f, 0.0f};
  switch (tank_count_) {
    case 1:
      tanks[0] = capacities_[kCentreTank];
      break;
    case 2:
      tanks[0] = capacities_[kPortTank];
      tanks[1] = capacities_[kStarboardTank];
      break;
    case 3:
      tanks[0] = capacities_[kPortTank];
      tanks[1] = capacities_[kCentreTank];
      tanks[2] = capacities_[kStarboardTank];
      break;
    default:
      break;
  }
  // One lock covers the sending and both stores, so no other holder of this mutex sees new
  // capacities beside the old code.
  MutexGuard guard(Generator().TheMutex());
  N2kSendBusConfiguration(kBroadcast, TenthLitres(tanks[0]), TenthLitres(tanks[1]), TenthLitres(tanks[2]),
                          static_cast<uint8_t>(code_));
  // All three slots are stored, including those the chosen code has no tank for.
  for (int32_t slot = kPortTank; slot <= kStarboardTank; ++slot) Fuel().SetTankCapacity(slot, capacities_[slot], false);
  Bus().SetConfigurationCode(static_cast<uint32_t>(code_));
}

// Reloads the configuration only if the device manager reports a change. When a device merely
// comes or goes, code_ and capacities_ keep what the user has entered but not yet applied.
void BusConfigurationPage::OnDeviceDatabaseNotice(uint32_t) {
  {
    MutexGuard guard(Generator().TheMutex());
    DeviceManager& devices = Generator().Devices();
    if (devices.ConfigurationChanged()) {
      LoadStoredConfiguration();
      // Cleared under the same lock as the reload, so a change made afterwards raises the flag
      // anew and is not lost.
      devices.ClearConfigurationChanged();
    }
  }
  ShowConfiguration();
  FillDeviceList();
}

// The base class moves the focus first. If that brought it back to the list from the controls
// below, the list goes into edit mode again; a list already editing is left alone.
void BusConfigurationPage::OnKeyUp(uint8_t pressed) {
  Window::OnKeyUp(pressed);
  Widget* config = WidgetAt(kEngineTankConfig);
  auto* list = static_cast<ListBox*>(WidgetAt(kDeviceList));
  if (!pressed || focus != kDeviceList || !config || !config->visible || !list || list->editing) return;
  list->SetEditing(1);
  edit_mode = 1;
}

// On the last row the list leaves edit mode before the base class sees the key, so the same press
// can move the focus on to the controls. With three devices this happens at row 2. When the
// controls are hidden, the list stays in edit mode.
void BusConfigurationPage::OnKeyDown(uint8_t pressed) {
  Widget* config = WidgetAt(kEngineTankConfig);
  auto* list = static_cast<ListBox*>(WidgetAt(kDeviceList));
  // The last row is the last device's: records that get no row do not count.
  if (pressed && focus == kDeviceList && config && config->visible && list && list->selected == keys_.Count() - 1) {
    list->SetEditing(0);
    list->focused = 0;
    edit_mode = 0;
  }
  Window::OnKeyDown(pressed);
}

// Without the controls the list is in edit mode all the time, so it is taken out before the base
// class handles EXIT. Otherwise the key would meet a page that is still editing.
void BusConfigurationPage::OnKeyExit(uint8_t pressed) {
  Widget* config = WidgetAt(kEngineTankConfig);
  auto* list = static_cast<ListBox*>(WidgetAt(kDeviceList));
  if (pressed && focus == kDeviceList && config && !config->visible && list) {
    list->SetEditing(0);
    edit_mode = 0;
  }
  Window::OnKeyExit(pressed);
}

void BusConfigurationPage::OnEditEnter(uint16_t widget) {
  auto* list = static_cast<ListBox*>(WidgetAt(kDeviceList));
  if (widget != kDeviceList || !list) return;
  // The list's row is turned into a device key through keys_; kNullDevice opens nothing.
  entered_ = KeyAtRow(list->selected);
  if (!(entered_ == kNullDevice)) OpenDeviceConfiguration(entered_);
}

// The Device Configuration page, above this page, refills the list when a
// device's name or location changed.
void BusConfigurationPage::OpenDeviceConfiguration(const DeviceKey& key) {
  MakeDialog<DeviceConfigurationPage>(RefPtr<Window>(this), key, &BusConfigurationPage::RefillDeviceList);
}

RefPtr<Window> MakeBusConfigurationPage(const PageArguments& arguments) {
  return MakeRef<BusConfigurationPage>(arguments);
}
