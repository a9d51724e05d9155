#include "pages/settings/copying_page.h"

#include <iterator>

#include "text/settings_page_texts.h"
#include "widgets/progress_bar.h"
#include "widgets/widget_kind.h"

namespace {

using P = CopyingPage;

constexpr uint32_t kPageSize = 305 | (121u << 16);
constexpr int8_t kFont = 12;
constexpr uint32_t kPageEvents[] = {P::kProgressEvent};

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kCopyingTitle, nullptr},
    {kKindProgressBar, P::kBar, -1, -1, -1, -1, 0, kFont, 0, 24, 40, 257, 57, &kFileNameCaption, nullptr},
};
static_assert(std::size(kTable) == P::kWidgets);

}  // namespace

CopyingPage::CopyingPage(const PageArguments& a, const String& file_name, int32_t total, ProgressFunction progress)
    : Window(a.key, 0, kPageSize, 1, a.parent, a.mutex, a.port, a.factory, a.language),
      file_name_(file_name),
      total_(total),
      progress_(progress) {
  event_ids = kPageEvents;
  event_count = static_cast<int16_t>(std::size(kPageEvents));
}

void CopyingPage::CreateWidgets() {
  widgets = slots_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void CopyingPage::Populate() {
  if (Widget* bar = WidgetAt(kBar)) bar->SetCaption(file_name_);
  OnDeviceDatabaseNotice(kProgressEvent);
  focus = -1;
}

// The share is worked out in floating point and kept within the bar before
// it becomes an integer: a total of 0 would give an infinite or undefined
// quotient, whose conversion is undefined.
void CopyingPage::ShowProgress() {
  auto* bar = static_cast<ProgressBar*>(WidgetAt(kBar));
  if (!bar) return;
  double percent = 0.0;
  if (total_ > 0) percent = (progress_ ? progress_() : 0) * 100.0 / total_;
  if (!(percent > 0.0)) percent = 0.0;
  if (percent > 100.0) percent = 100.0;
  bar->SetValue(static_cast<int32_t>(percent));
}

void CopyingPage::OnDeviceDatabaseNotice(uint32_t event) {
  if (event == kProgressEvent) ShowProgress();
}

void CopyingPage::OnKeyExit(uint8_t pressed) {
  if (!pressed) Beep();
}

int32_t CopyingPage::Percent() const {
  const auto* bar = static_cast<const ProgressBar*>(WidgetAt(kBar));
  return bar ? bar->value : -1;
}
