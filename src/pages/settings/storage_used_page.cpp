/*
 * Shows the used share of the settings store as a progress bar with a label for each end.
 * CreateWidgets builds the widgets from the table, Populate then reads the fraction once and sets
 * the bar, and Percent reads the value back from that bar.
 */
#include "pages/settings/storage_used_page.h"

#include <iterator>

#include "foundation/rounding.h"
#include "services/data_storage.h"
#include "text/settings_page_texts.h"
#include "widgets/progress_bar.h"
#include "widgets/widget_kind.h"

namespace {

using P = StorageUsedPage;

constexpr uint32_t kPageSize = 281 | (111u << 16);
constexpr int8_t kFont = 12;
constexpr uint8_t kRightAligned = 2;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindProgressBar, P::kBar, -1, -1, -1, -1, 0, kFont, 0, 16, 12, 249, 63, &kStorageUsedCaption, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, nullptr, nullptr},
    {kKindLabel, P::kEmpty, -1, -1, -1, -1, 0, kFont, 0, 16, 82, 57, 25, &kEmptyText, nullptr},
    {kKindLabel, P::kFull, -1, -1, -1, -1, kRightAligned, kFont, 0, 200, 82, 65, 25, &kFullText, nullptr},
};
static_assert(std::size(kTable) == P::kWidgets);

}  // namespace

StorageUsedPage::StorageUsedPage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 1, a.parent, a.mutex, a.port, a.factory, a.language) {}

void StorageUsedPage::CreateWidgets() {
  widgets = slots_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void StorageUsedPage::Populate() {
  float used = 0.0f;
  DataStorage::GetUsedFraction(&used);
  // The fraction becomes a whole percentage: 0.375 gives 37.5 and so 38. With used starting at 0,
  // the bar stands at empty unless the call writes a value.
  if (auto* bar = static_cast<ProgressBar*>(WidgetAt(kBar))) bar->SetValue(RoundDoubleToInt(used * 100.0));
  focus = -1;
}

int32_t StorageUsedPage::Percent() const {
  const auto* bar = static_cast<const ProgressBar*>(WidgetAt(kBar));
  // -1 lies outside the percentages and tells the caller that there is no bar.
  return bar ? bar->value : -1;
}
