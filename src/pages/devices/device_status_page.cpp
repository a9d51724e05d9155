/*
 * Shows one of three notices from a single widget table, the case chosen by the page id that the
 * constructor takes from the second word of the page key. CreateWidgets builds every widget, and
 * Populate then hides those the case has no use for and fits the message to its label. On the
 * configuring page the redraws serve as a clock: Draw counts them, lengthens the message and polls
 * the device's status until the page can close.
 */
#include "pages/devices/device_status_page.h"

#include <iterator>

#include "graphics/text_api.h"
#include "nmea/source_kinds.h"
#include "pages/devices/bus_configuration_page.h"
#include "pages/devices/device_configuration_page.h"
#include "text/bus_configuration_texts.h"
#include "text/device_status_names.h"
#include "text/device_status_texts.h"
#include "widgets/widget_kind.h"

namespace {

using P = DeviceStatusPage;

// Width in the low 16 bits, height in the high 16: 373 by 225, so the button, which ends at 168 +
// 45 = 213, lies inside.
constexpr uint32_t kPageSize = 373 | (225u << 16);
constexpr int8_t kFont = 12;
constexpr int32_t kBusDevices = 4;
// Statuses of the bus list's records.
constexpr int32_t kStatusConfiguring = 2;
constexpr int32_t kStatusNotResponding = 3;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindLabel, P::kBusMessage, -1, -1, -1, -1, 0, kFont, 0, 16, 52, 341, 101, &kStatusLabelPlaceholder, nullptr},
    {kKindGroupBox, P::kBusGroup, -1, -1, -1, -1, 0, kFont, 0, 8, 28, 357, 133, &kBusStatusText, nullptr},
    {kKindLabel, P::kMessage, -1, -1, -1, -1, 0, kFont, 0, 16, 84, 345, 65, &kStatusLabelPlaceholder, nullptr},
    {kKindPushButton, P::kButton, 0, 0, 0, 0, 0, kFont, 0, 8, 168, 357, 45, &kSetupDeviceText, nullptr},
    {kKindGroupBox, P::kStatusGroup, -1, -1, -1, -1, 0, kFont, 0, 8, 60, 357, 97, &kStatusGroupText, nullptr},
    {kKindLabel, P::kDeviceName, -1, -1, -1, -1, 0, kFont, 0, 8, 32, 353, 21, &kDeviceNameLabelText, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kDeviceStatusTitle, nullptr},
};
// slots_ and rows_ have kWidgets elements, so a row added to the table alone stops the build here.
static_assert(std::size(kTable) == DeviceStatusPage::kWidgets);

}  // namespace

DeviceStatusPage::DeviceStatusPage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 1, a.parent, a.mutex, a.port, a.factory, a.language), page_id_(a.key[1]) {
  focusable = 1;
  if (a.options) device_ = a.options->device;
}

void DeviceStatusPage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void DeviceStatusPage::SetCaption(int8_t id, const String& text) {
  if (Widget* widget = WidgetAt(id)) widget->SetCaption(text);
}

void DeviceStatusPage::Hide(int8_t id) {
  if (Widget* widget = WidgetAt(id)) widget->visible = 0;
}

int32_t DeviceStatusPage::ReadStatus() const { return GetSourceStatus(kBusDevices, device_); }

// The message wrapped in the page's font to the label's width. A message
// that the label's height would cut (most languages' "not configured"
// texts) takes the next smaller font of the family that shows it whole.
void DeviceStatusPage::ShowMessage(int8_t label) {
  Widget* widget = WidgetAt(label);
  if (!widget) return;
  const int32_t font = kFont;
  int32_t fitted = kFont;
  String wrapped;
  TextSize size{};
  // Only the wrapped copy goes into the widget. message_ keeps its unbroken text, so Draw can
  // append to it and have the whole wrapped anew.
  FitWrappedText(&font, message_, widget->width, widget->height, &fitted, &wrapped, &size);
  widget->SetFont(fitted);
  widget->SetCaption(wrapped);
}

void DeviceStatusPage::Populate() {
  draw_count_ = 0;
  const int lang = static_cast<int>(language);
  // The bus case names no device: it returns before status_ and device_ are used, so Status()
  // stays 0.
  if (page_id_ == kUnconfiguredBusPage) {
    title = kUnconfiguredBusText.Text(lang);
    SetCaption(kButton, kConfigureBusText.Text(lang));
    for (int8_t id : {kMessage, kDeviceName, kStatusGroup}) Hide(id);
    message_ = kBusNotConfiguredText.Text(lang);
    ShowMessage(kBusMessage);
    return;
  }
  Hide(kBusMessage);
  Hide(kBusGroup);
  status_ = ReadStatus();
  String name;
  GetSourceName(name, kBusDevices, device_, 0);
  if (page_id_ == kConfiguringPage) {
    if (Widget* button = WidgetAt(kButton)) button->enabled = 0;
    message_ = kConfiguringDeviceText.Text(lang);
  } else {
    message_ = kDeviceNotConfiguredText.Text(lang);
  }
  ShowMessage(kMessage);
  title = DeviceStatusName(status_, lang);
  SetCaption(kDeviceName, name);
  // Status 2 or 3 removes the button whatever the page id, so the disabled button of the
  // configuring page is seen just with other statuses.
  if (status_ == kStatusConfiguring || status_ == kStatusNotResponding) Hide(kButton);
}

void DeviceStatusPage::Draw() {
  Window::Draw();
  if (page_id_ != kConfiguringPage) return;
  // Draws 1 to 10 stop here and the 11th goes on, so the status too is read only once in eleven
  // redraws.
  if (++draw_count_ <= kDrawsPerDot) return;
  draw_count_ = 0;
  message_ += '.';
  ShowMessage(kMessage);
  status_ = ReadStatus();
  // Each status but 2 closes the page, not responding included.
  if (status_ != kStatusConfiguring) DismissLocked();
}

void DeviceStatusPage::OnButton(uint16_t widget) {
  if (widget != kButton) return;
  if (page_id_ == kUnconfiguredBusPage) {
    MakeDialog<BusConfigurationPage>(RefPtr<Window>(this));
    return;
  }
  MakeDialog<DeviceConfigurationPage>(RefPtr<Window>(this), device_);
}

RefPtr<Window> MakeDeviceStatusPage(const PageArguments& arguments) { return MakeRef<DeviceStatusPage>(arguments); }
