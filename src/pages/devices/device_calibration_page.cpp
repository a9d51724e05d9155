/*
 * Drives the calibration dialog for a single bus device, choosing a fluid-level or a trim-tab
 * procedure from the product code read at construction. The fluid path is one command per button
 * press, with its result box shown at once. The trim path is a state machine: the button, box
 * answers and page events all enter the same step method, which sends the command, polls the
 * device status and enforces a timeout. Both paths share one open-box reference, which holds back
 * the trim command until the user answers. Bus data is used under the event generator's mutex, and
 * a device busy flag set by the trim path must be cleared on every way out.
 */
#include "pages/devices/device_calibration_page.h"

#include <iterator>

#include "graphics/builtin_images.h"
#include "kernel/clock.h"
#include "kernel/mutex.h"
#include "nmea/data/device_data_event.h"
#include "nmea/n2k/n2k_senders.h"
#include "nmea/own_products.h"
#include "services/event_generator.h"
#include "text/device_calibration_texts.h"
#include "text/device_config_texts.h"
#include "text/dialog_texts.h"
#include "ui/message_box.h"
#include "widgets/drop_down.h"
#include "widgets/widget_kind.h"

namespace {

using build_settings::OwnProductRole;
using P = DeviceCalibrationPage;

// Packs the page size in one word, the width 480 in the low 16 bits and the height 348 in the high
// 16 bits.
constexpr uint32_t kPageSize = 480 | (348u << 16);
constexpr int8_t kFont = 12;
// The idle event matters as much as the data event: it keeps the trim steps running when the
// device reports nothing, so the timeout can still be reached.
constexpr uint32_t kPageEvents[] = {kDeviceDataChangedEvent, EventGenerator::kIdleEvent};
constexpr uint32_t kInformationIcon = kImageInformationIcon;
constexpr uint32_t kErrorIcon = kImageErrorIcon;
constexpr uint8_t kCalibrateCommand = 1;
constexpr uint8_t kTrimCalibrateCommand = 0;
// Fillers for the fluid command's arguments that this page does not set.
constexpr uint8_t kNoChange = 0xFF;
constexpr uint8_t kNoChange7 = 0x7F;
constexpr uint32_t kNoValue = 0xFFFFFFFF;
// Device statuses the trim calibration reads and sets.
constexpr int32_t kStatusOk = 0;
constexpr int32_t kStatusUncalibrated = 5;
constexpr int32_t kStatusCalibrating = 6;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindDropDown, P::kFluidLevel, 6, 6, 5, 0, 0, kFont, 0, 301, 253, 152, 57, &kFluidLevelText, nullptr},
    {kKindDropDown, P::kNumPoints, 5, 5, 0, 6, 0, kFont, 0, 200, 255, 93, 57, &kNumPointsText, nullptr},
    {kKindPushButton, P::kCalibrateButton, 0, 0, 6, 5, 0, kFont, 0, 27, 271, 165, 41, &kStartCalibrationText,
     nullptr},
    {kKindGroupBox, P::kCalibrationGroup, -1, -1, -1, -1, 0, kFont, 0, 12, 226, 457, 109, &kTrimCalibrationText,
     nullptr},
    {kKindLabel, P::kInstructions, -1, -1, -1, -1, 0, kFont, 0, 24, 55, 433, 157, &kInstructionsPlaceholder, nullptr},
    {kKindGroupBox, P::kInstructionsGroup, -1, -1, -1, -1, 0, kFont, 0, 12, 27, 457, 193, &kCalibrationInstructionsText,
     nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kDeviceCalibrationTitle, nullptr},
};
// The constant also sizes slots_ and rows_, which CreateWidgets hands to the window before
// building from this table, so a row added here needs the constant and a widget id changed with
// it.
static_assert(std::size(kTable) == DeviceCalibrationPage::kWidgets);

// The calibration points offered and, for each, the levels by their index
// in the five-level list (the index the device is sent).
constexpr int32_t kPointCounts[] = {2, 3, 5};
const LocalizedText* const kLevelNames[5] = {&kEmptyLevelText, &kQuarterLevelText, &kHalfLevelText,
                                             &kThreeQuarterLevelText, &kFullLevelText};
constexpr uint8_t kTwoLevels[] = {0, 4};
constexpr uint8_t kThreeLevels[] = {0, 2, 4};
constexpr uint8_t kFiveLevels[] = {0, 1, 2, 3, 4};

// A view of one of the constant index arrays above; it owns nothing, and a null index always comes
// with count 0.
struct Levels {
  const uint8_t* index;
  int32_t count;
};

Levels LevelsOf(int32_t points) {
  switch (points) {
    case 2:
      return {kTwoLevels, 2};
    case 3:
      return {kThreeLevels, 3};
    case 5:
      return {kFiveLevels, 5};
    // A count that is not offered gives no levels, so FillLevels leaves the list empty and
    // CalibrateFluidLevel finds no valid row and sends nothing.
    default:
      return {nullptr, 0};
  }
}

EventGenerator& Generator() { return EventGenerator::Instance(); }
// Getting the reference takes no lock; each use in this file is made while holding the generator's
// mutex.
DataSources& Bus() { return Generator().Devices().BusList(); }

}  // namespace

// Product code, instance and subtype are read once, under a single hold of the mutex, and kept for
// the page's life. Populate chooses the procedure from the stored code, and the commands are
// addressed with the stored instance and subtype.
DeviceCalibrationPage::DeviceCalibrationPage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 1, a.parent, a.mutex, a.port, a.factory, a.language) {
  focusable = 1;
  event_ids = kPageEvents;
  event_count = static_cast<int16_t>(std::size(kPageEvents));
  if (a.options) device_ = *a.options;
  MutexGuard guard(Generator().TheMutex());
  product_code_ = Bus().GetProductCode(device_.device);
  instance_ = Bus().GetInstance(device_.device);
  subtype_ = Bus().GetDeviceSubtype(device_.device);
}

// Covers destruction without a close. After OnClose the state is already idle, so this second
// release does nothing.
DeviceCalibrationPage::~DeviceCalibrationPage() { ReleaseBusyFlag(); }

void DeviceCalibrationPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void DeviceCalibrationPage::SetCaption(int8_t id, const String& text) {
  if (Widget* widget = WidgetAt(id)) widget->SetCaption(text);
}

void DeviceCalibrationPage::Show(int8_t id, uint8_t visible) {
  if (Widget* widget = WidgetAt(id)) widget->visible = visible;
}

void DeviceCalibrationPage::Populate() {
  if (IsOwnProduct(product_code_, OwnProductRole::kFluidLevelSender)) {
    kind_ = Kind::kFluidLevelSender;
    SetUpFluidCalibration();
  } else if (IsOwnProduct(product_code_, OwnProductRole::kTrimTabSensor)) {
    kind_ = Kind::kTrimTabSensor;
    // Start 0 leaves the machine idle, so opening the page neither shows a box nor sends a
    // command; only the button does.
    SetUpTrimCalibration(0);
  }
}

void DeviceCalibrationPage::SetUpFluidCalibration() {
  const int lang = static_cast<int>(language);
  SetCaption(kCalibrationGroup, kFluidLevelCalibrationText.Text(lang));
  SetCaption(kInstructions, kFluidCalibrationSteps.Text(lang));
  Show(kNumPoints, 1);
  Show(kFluidLevel, 1);
  SetCaption(kCalibrateButton, kCalibrateText.Text(lang));
  if (auto* points = static_cast<DropDown*>(WidgetAt(kNumPoints))) {
    points->Clear();
    for (int32_t count : kPointCounts) {
      String text;
      text.AppendInt(count);
      points->AddItem(text);
    }
    points->Select(0);
  }
  // Row 0 was just selected, so the levels are filled for its count, 2: empty and full.
  FillLevels(kPointCounts[0]);
}

void DeviceCalibrationPage::FillLevels(int32_t points) {
  auto* levels = static_cast<DropDown*>(WidgetAt(kFluidLevel));
  if (!levels) return;
  levels->Clear();
  const Levels shown = LevelsOf(points);
  for (int32_t i = 0; i < shown.count; ++i) levels->AddItem(kLevelNames[shown.index[i]]->Text(static_cast<int>(language)));
  levels->Select(0);
}

void DeviceCalibrationPage::SetUpTrimCalibration(uint8_t start) {
  const int lang = static_cast<int>(language);
  SetCaption(kCalibrationGroup, kTrimCalibrationText.Text(lang));
  SetCaption(kInstructions, kTrimCalibrationSteps.Text(lang));
  Show(kNumPoints, 0);
  Show(kFluidLevel, 0);
  SetCaption(kCalibrateButton, kStartCalibrationText.Text(lang));
  trim_state_ = start ? kTrimAskRaise : kTrimIdle;
  TrimCalibrationStep();
}

void DeviceCalibrationPage::OnControlAction(uint16_t widget) {
  if (widget != kNumPoints) return;
  auto* points = static_cast<DropDown*>(WidgetAt(kNumPoints));
  if (!points) return;
  // The count is parsed back from the row's text, so the rows must stay plain numbers as
  // SetUpFluidCalibration writes them. Choosing "3" refills the list with empty, half and full.
  FillLevels(points->GetSelectedText().ToInt());
  InvalidateAll();
}

void DeviceCalibrationPage::OnButton(uint16_t widget) {
  if (widget != kCalibrateButton) return;
  switch (kind_) {
    case Kind::kFluidLevelSender:
      CalibrateFluidLevel();
      break;
    case Kind::kTrimTabSensor:
      // Starts from the first state whatever state the machine was in, so the same button also
      // repeats a finished or failed calibration.
      SetUpTrimCalibration(1);
      break;
    case Kind::kOther:
      break;
  }
}

void DeviceCalibrationPage::CalibrateFluidLevel() {
  auto* points = static_cast<DropDown*>(WidgetAt(kNumPoints));
  auto* levels = static_cast<DropDown*>(WidgetAt(kFluidLevel));
  if (!points || !levels) return;
  // The device is sent the row of the point count, not the count itself: "5" is row 2, so 2 is
  // sent.
  const uint8_t points_index = static_cast<uint8_t>(points->GetSelection());
  const Levels offered = LevelsOf(points->GetSelectedText().ToInt());
  const int32_t row = levels->GetSelection();
  if (row < 0 || row >= offered.count) return;
  // Translates the visible row to the index in the five-level list. With three points, row 1 is
  // kThreeLevels[1] = 2, the half level; with five points the same row is 1, a quarter.
  const uint8_t level = offered.index[row];
  int16_t sent = 0;
  {
    // One hold covers finding the device's row in the bus list and reading the value at that row,
    // so both refer to the same state of the list.
    MutexGuard guard(Generator().TheMutex());
    int32_t index = 255;
    Bus().FindDevice(device_.device, &index);
    // The fluid type is not chosen on the page; it is derived from the data id of the device's
    // first value in the bus list.
    const uint8_t fluid = static_cast<uint8_t>(FluidTypeOfDataItem(Bus().GetValueAt(index, 0).data_id));
    sent = N2kSendFluidSenderCommand(device_.device.address, kCalibrateCommand, static_cast<uint8_t>(instance_), fluid,
                                     level, kNoValue, static_cast<uint8_t>(subtype_), points_index, kNoChange,
                                     kNoChange, kNoChange7, kNoChange7);
  }
  const int lang = static_cast<int>(language);
  // The send result alone picks the box: no device status is awaited here, unlike in the trim
  // calibration.
  if (sent >= 0) {
    ShowBox(kCalibrationDoneTitle.Text(lang),
            kLevelNames[level]->Text(lang) + String(" ") + kCalibrationCompletedText.Text(lang), kInformationIcon);
  } else {
    ShowBox(kCalibrationErrorTitle.Text(lang), kCalibrationErrorText.Text(lang), kErrorIcon);
  }
}

// Replaces box_ without dismissing what it held, so a caller that may find a box still open calls
// CloseBox first, as the waiting step and ShowTrimError do.
void DeviceCalibrationPage::ShowBox(const String& box_title, const String& text, uint32_t icon) {
  const String none;
  box_ = MakeDialog<MessageBox>(RefPtr<Window>(this), box_title, text, icon, 0, 0, 1,
                                kOkText.Text(static_cast<int>(language)), none, none, none, 0);
}

void DeviceCalibrationPage::CloseBox() {
  if (box_) box_->Dismiss();
  box_ = RefPtr<Window>();
}

void DeviceCalibrationPage::ShowTrimError(const String& text) {
  CloseBox();
  ShowBox(kCalibrationErrorTitle.Text(static_cast<int>(language)), text, kErrorIcon);
}

// The reference is dropped before the step because kTrimSend does nothing while box_ is set. The
// button is ignored: any answer to the raise box lets the command go out.
void DeviceCalibrationPage::OnDialogResult(uint16_t) {
  box_ = RefPtr<Window>();
  if (kind_ == Kind::kTrimTabSensor) TrimCalibrationStep();
}

void DeviceCalibrationPage::OnDeviceDatabaseNotice(uint32_t) {
  if (kind_ == Kind::kTrimTabSensor) TrimCalibrationStep();
}

// Each call handles one state and returns; a state set here is acted on by the next event or box
// answer. A successful run goes 1, 3, 4, 5, 6; a refused send goes from 3 to 7 and a timeout from
// 5 to 8, both ending at 0.
void DeviceCalibrationPage::TrimCalibrationStep() {
  const int lang = static_cast<int>(language);
  switch (trim_state_) {
    case kTrimIdle:
      break;
    case kTrimAskRaise:
    case kTrimAskRaiseAgain:
      ShowBox(kCalibrationStartTitle.Text(lang), kRaiseTrimTabsText.Text(lang), kInformationIcon);
      trim_state_ = kTrimSend;
      break;
    case kTrimSend: {
      // Events keep arriving while the raise box is open; the command must wait until the user has
      // answered it.
      if (box_) break;
      int16_t sent = 0;
      {
        MutexGuard guard(Generator().TheMutex());
        // Overwrites the result of an earlier run before the command goes out. A leftover 0 would
        // be taken by the waiting step as success, and a leftover 5 as failure.
        Bus().SetDeviceStatus(device_.device, kStatusCalibrating);
        sent = N2kSendTrimTabCommand(device_.device.address, kTrimCalibrateCommand, static_cast<uint8_t>(instance_),
                                     static_cast<uint8_t>(subtype_));
        if (sent >= 0) {
          // The timeout counts from the successful send, not from the button press. A start of
          // 0xFFFFFF00 and a present time of 0x00000100 give an elapsed 512 ms in unsigned
          // arithmetic.
          trim_start_ms_ = SystemClock().NowMs();
          SetDeviceBusyFlag(1);
          Bus().SetDeviceStatus(device_.device, kStatusCalibrating);
        }
      }
      trim_state_ = sent >= 0 ? kTrimAskLower : kTrimNotSent;
      break;
    }
    case kTrimAskLower:
      ShowBox(kCalibratingTitle.Text(lang), kLowerTrimTabsText.Text(lang), kInformationIcon);
      // Waiting begins as soon as the box is shown, so a device that finishes before the user
      // answers is still noticed; the waiting step then closes this box itself.
      trim_state_ = kTrimWaiting;
      break;
    case kTrimWaiting: {
      int32_t status = 0;
      {
        MutexGuard guard(Generator().TheMutex());
        // The status is copied out so that the mutex is released before any box is opened below.
        status = Bus().GetDeviceStatus(device_.device);
      }
      if (status == kStatusOk) {
        SetDeviceBusyFlag(0);
        CloseBox();
        ShowBox(kCalibrationDoneTitle.Text(lang), kCalibrationCompletedText.Text(lang), kInformationIcon);
        trim_state_ = kTrimFinished;
      } else if (status == kStatusUncalibrated) {
        SetDeviceBusyFlag(0);
        ShowTrimError(kCalibrationErrorText.Text(lang));
        trim_state_ = kTrimFinished;
      } else if (SystemClock().NowMs() - trim_start_ms_ > kTrimTimeoutMs) {
        // The u32 difference: a wrap of the counter does not end it early.
        trim_state_ = kTrimTimedOut;
      }
      break;
    }
    case kTrimFinished:
      SetDeviceBusyFlag(0);
      break;
    case kTrimNotSent:
      // Idle is set before the error box opens, so answering it runs a step that does nothing and
      // the error is shown only once.
      trim_state_ = kTrimIdle;
      SetDeviceBusyFlag(0);
      ShowTrimError(kCalibrationErrorText.Text(lang));
      break;
    case kTrimTimedOut:
      trim_state_ = kTrimIdle;
      SetDeviceBusyFlag(0);
      ShowTrimError(kCalibrationTimedOutText.Text(lang));
      break;
    default:
      SetDeviceBusyFlag(0);
      trim_state_ = kTrimNotSent;
      break;
  }
}

// Only these states have set the flag without clearing it; in any other the
// flag, if set, belongs to someone else (a transfer to bus devices).
void DeviceCalibrationPage::ReleaseBusyFlag() {
  if (trim_state_ == kTrimAskLower || trim_state_ == kTrimWaiting || trim_state_ == kTrimTimedOut) {
    SetDeviceBusyFlag(0);
  }
  // Idle makes a repeated release harmless and stops later events from continuing the calibration.
  trim_state_ = kTrimIdle;
}

void DeviceCalibrationPage::OnClose() {
  box_ = RefPtr<Window>();
  ReleaseBusyFlag();
}

void DeviceCalibrationPage::OnLastUseReleased() { Close(); }

RefPtr<Window> MakeDeviceCalibrationPage(const PageArguments& arguments) {
  return MakeRef<DeviceCalibrationPage>(arguments);
}
