/*
 * Edits the full and empty alarms of one fluid level device and sends them to it after a question.
 * List rows index the alarm list directly, so the selected row is checked against the list's
 * current count before it is used, under the event generator's mutex. Entries are copied out under
 * that mutex and shown after it is released, and on a selection or notice a copy equal to the last
 * one shown is skipped. Edits live in the widgets alone until a yes sends them; another answer
 * puts the stored entry back.
 */
#include "pages/devices/n2k_alarms_page.h"

#include <algorithm>
#include <iterator>

#include "kernel/mutex.h"
#include "nmea/data/device_data_event.h"
#include "services/event_generator.h"
#include "text/device_page_texts.h"
#include "ui/message_box.h"
#include "widgets/check_box.h"
#include "widgets/drop_down.h"
#include "widgets/number_edit.h"
#include "widgets/widget_kind.h"

namespace {

constexpr uint32_t kPageSize = 353 | (353u << 16);
constexpr int8_t kFont = 12;
constexpr uint32_t kPageEvents[] = {kDeviceDataChangedEvent};
constexpr uint32_t kWarningIcon = 72;
constexpr uint16_t kYes = 1;
constexpr int32_t kMaxPercent = 100;

const LocalizedText kPercentSign{{"%", "%", "%", "%", "%", "%", "%", "%", "%", "%", "%"}};

using P = N2kAlarmsPage;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindDropDown, P::kDeviceList, 0, 1, 0, 0, 0, kFont, 0, 12, 32, 333, 57, &kFluidLevelDeviceText, nullptr},
    {kKindCheckBox, P::kFullEnabled, 0, 3, 1, 2, 0, kFont, 0, 28, 144, 109, 21, &kEnabledText, nullptr},
    {kKindNumberEdit, P::kFullPercent, 0, 4, 1, 2, 0, kFont, 0, 196, 124, 105, 57, &kPercentText, nullptr},
    {kKindCheckBox, P::kEmptyEnabled, 1, 5, 3, 4, 0, kFont, 0, 28, 248, 109, 21, &kEnabledText, nullptr},
    {kKindNumberEdit, P::kEmptyPercent, 2, 5, 3, 4, 0, kFont, 0, 196, 228, 105, 57, &kPercentText, nullptr},
    {kKindPushButton, P::kSetConfiguration, 3, 5, 5, 5, 0, kFont, 0, 8, 304, 337, 41, &kSetConfigurationText,
     nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kN2kAlarmsTitle, nullptr},
    {kKindGroupBox, P::kFullGroup, -1, -1, -1, -1, 0, kFont, 0, 8, 104, 337, 89, &kFullAlarmText, nullptr},
    {kKindGroupBox, P::kEmptyGroup, -1, -1, -1, -1, 0, kFont, 0, 8, 208, 337, 89, &kEmptyAlarmText, nullptr},
    {kKindLabel, P::kFullPercentSign, -1, -1, -1, -1, 0, kFont, 0, 308, 164, 33, 17, &kPercentSign, nullptr},
    {kKindLabel, P::kEmptyPercentSign, -1, -1, -1, -1, 0, kFont, 0, 308, 268, 33, 17, &kPercentSign, nullptr},
};
static_assert(std::size(kTable) == N2kAlarmsPage::kWidgets);

// The entry of an empty list, as the page starts.
constexpr FluidAlarm kNoEntry{};

// The caller holds the event generator's mutex for as long as it uses the list.
FluidAlarmList& Alarms() { return EventGenerator::Instance().Devices().FluidAlarms(); }

}  // namespace

N2kAlarmsPage::N2kAlarmsPage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 1, a.parent, a.mutex, a.port, a.factory, a.language) {
  focusable = 1;
  event_ids = kPageEvents;
  event_count = static_cast<int16_t>(std::size(kPageEvents));
}

void N2kAlarmsPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void N2kAlarmsPage::Populate() {
  selected_row_ = 0;
  auto* list = static_cast<DropDown*>(WidgetAt(kDeviceList));
  int32_t count = 0;
  {
    EventGenerator& generator = EventGenerator::Instance();
    MutexGuard guard(generator.TheMutex());
    DataSources& bus = generator.Devices().BusList();
    count = Alarms().Count();
    for (int32_t i = 0; i < count && list; ++i) list->AddItem(bus.GetSourceName(Alarms().At(i).key, 0));
  }
  if (count == 0) {
    if (list) list->AddItem(kNoNetworkDevicesText.Text(static_cast<int>(language)));
    for (int8_t id : {kFullEnabled, kEmptyEnabled, kFullPercent, kEmptyPercent, kSetConfiguration}) {
      if (Widget* widget = WidgetAt(id)) widget->enabled = 0;
    }
  }
  for (int8_t id : {kFullPercent, kEmptyPercent}) {
    if (auto* field = static_cast<NumberEdit*>(WidgetAt(id))) field->SetRange(0, kMaxPercent, 0, 0);
  }
  if (list) list->Select(0);
  // ShowSelectedDevice takes the mutex itself, so it is called after the guarded block has ended.
  if (count > 0) ShowSelectedDevice();
}

// Called with the mutex held. The entry is copied so that the caller can release the mutex before
// it touches widgets; on false *entry is left unchanged.
bool N2kAlarmsPage::SelectedEntry(FluidAlarm* entry) {
  // A row past the list's end (the notice of an empty list) names no entry.
  if (selected_row_ < 0 || selected_row_ >= Alarms().Count()) return false;
  *entry = Alarms().Find(Alarms().At(selected_row_).key);
  return true;
}

void N2kAlarmsPage::ShowSelectedDevice() {
  FluidAlarm entry;
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    if (!SelectedEntry(&entry)) return;
  }
  // A notice can arrive in the middle of an edit. If the stored full level is 90 and the user has
  // typed 80, an entry that is still 90 leaves the 80 alone, while one changed to 85 overwrites
  // it.
  if (entry == shown_) return;
  Show(entry);
}

void N2kAlarmsPage::Show(const FluidAlarm& entry) {
  shown_ = entry;
  // A nonzero state counts as enabled. value_a is the full level and value_b the empty level.
  if (auto* box = static_cast<CheckBox*>(WidgetAt(kFullEnabled))) box->is_checked = entry.full_state != 0 ? 1 : 0;
  if (auto* box = static_cast<CheckBox*>(WidgetAt(kEmptyEnabled))) box->is_checked = entry.empty_state != 0 ? 1 : 0;
  if (auto* field = static_cast<NumberEdit*>(WidgetAt(kFullPercent))) field->SetValue(entry.value_a);
  if (auto* field = static_cast<NumberEdit*>(WidgetAt(kEmptyPercent))) field->SetValue(entry.value_b);
  InvalidateAll();
}

// Writes the clamped value back, so the field shows what is used: 120 becomes 100. A missing field
// reads as 0.
int32_t N2kAlarmsPage::ReadPercent(int8_t id) {
  auto* field = static_cast<NumberEdit*>(WidgetAt(id));
  if (!field) return 0;
  const int32_t percent = std::clamp(field->GetInt(), 0, kMaxPercent);
  field->SetValue(percent);
  return percent;
}

bool N2kAlarmsPage::Checked(int8_t id) {
  auto* box = static_cast<CheckBox*>(WidgetAt(id));
  return box && box->is_checked;
}

void N2kAlarmsPage::OnControlAction(uint16_t widget) {
  switch (widget) {
    case kDeviceList:
      if (auto* list = static_cast<DropDown*>(WidgetAt(kDeviceList))) {
        selected_row_ = static_cast<int16_t>(list->GetSelection());
      }
      ShowSelectedDevice();
      break;
    case kFullPercent:
    case kEmptyPercent:
      // Called for its write-back; the result is not needed. Check boxes need no case, since their
      // state is read when the configuration is applied.
      ReadPercent(static_cast<int8_t>(widget));
      InvalidateAll();
      break;
    default:
      break;
  }
}

void N2kAlarmsPage::OnButton(uint16_t widget) {
  if (widget != kSetConfiguration) return;
  // The dialog brings back only a button number, so the step to run is kept here until
  // OnDialogResult takes it.
  pending_ = &N2kAlarmsPage::ApplyConfiguration;
  const int lang = static_cast<int>(language);
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), kWarningTitle.Text(lang), kChangeConfigurationQuestion.Text(lang),
                         kWarningIcon, 0, 1, kYes, kYesText.Text(lang), kNoText.Text(lang), none, none, 0);
}

void N2kAlarmsPage::OnDialogResult(uint16_t button) {
  void (N2kAlarmsPage::*action)() = pending_;
  pending_ = nullptr;
  // A yes keeps the edits on screen. Any other result falls through to the reload below, which
  // drops them.
  if (button == kYes && action) {
    (this->*action)();
    return;
  }
  // The copy may still equal the entry after edits: show it whatever it holds.
  FluidAlarm entry;
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    if (!SelectedEntry(&entry)) return;
  }
  Show(entry);
}

void N2kAlarmsPage::OnDeviceDatabaseNotice(uint32_t) {
  bool any = false;
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    any = Alarms().Count() > 0;
  }
  // With no entries in the list the fields keep what they show.
  if (any) ShowSelectedDevice();
}

// Reads the widgets before it takes the mutex. ReadPercent keeps the levels in 0..100, so the
// casts to unsigned cannot wrap.
void N2kAlarmsPage::ApplyConfiguration() {
  const uint8_t full_on = Checked(kFullEnabled) ? 1 : 0;
  const uint8_t empty_on = Checked(kEmptyEnabled) ? 1 : 0;
  const auto full_level = static_cast<uint32_t>(ReadPercent(kFullPercent));
  const auto empty_level = static_cast<uint32_t>(ReadPercent(kEmptyPercent));
  MutexGuard guard(EventGenerator::Instance().TheMutex());
  // The list may have shrunk while the question was open, so the row is checked again before At
  // uses it.
  if (selected_row_ < 0 || selected_row_ >= Alarms().Count()) return;
  Alarms().SendToDevice(Alarms().At(selected_row_).key, full_on, empty_on, full_level, empty_level);
}

RefPtr<Window> MakeN2kAlarmsPage(const PageArguments& arguments) { return MakeRef<N2kAlarmsPage>(arguments); }
