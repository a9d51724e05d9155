/*
 * Lists the languages as rows and turns the chosen row back into a language number when the page
 * closes. Row and number are tied by kLanguageOrder, which Populate and Dismiss both index by row.
 * Moving the selection applies nothing by itself.
 */
#include "pages/settings/language_page.h"

#include <iterator>

#include "text/settings_page_texts.h"
#include "ui/group_manager_proxy.h"
#include "widgets/list_box.h"
#include "widgets/widget_kind.h"

namespace {

using P = LanguagePage;

// The count bounds the loop in Populate and the check in SelectedRow, so it must match the table.
// Row and number can differ: row 8 is language 9.
static_assert(std::size(kLanguageOrder) == kOfferedLanguages);

constexpr uint32_t kPageSize = 273 | (305u << 16);
constexpr int8_t kFont = 12;
constexpr uint8_t kNoCaption = 1;

// kind, id, up, down, left, right, style, font, side label, x, y, w, h, text, help
constexpr WidgetDescriptor kTable[] = {
    {kKindListBox, P::kList, 0, 0, 0, 0, kNoCaption, kFont, 0, 16, 32, 241, 257, nullptr, nullptr},
    {kKindWindowTitle, P::kTitle, -1, -1, -1, -1, 0, kFont, 0, 0, 0, 0, 0, &kLanguageTitle, nullptr},
};
static_assert(std::size(kTable) == P::kWidgets);

}  // namespace

LanguagePage::LanguagePage(const PageArguments& a)
    : Window(a.key, 0, kPageSize, 1, a.parent, a.mutex, a.port, a.factory, a.language) {
  focusable = 1;
}

void LanguagePage::CreateWidgets() {
  widgets = slots_;
  navigation = rows_;
  widget_count = kWidgets;
  BuildWidgets(kTable);
}

void LanguagePage::Populate() {
  auto* list = static_cast<ListBox*>(WidgetAt(kList));
  if (!list) return;
  list->Clear();
  int32_t current = -1;
  for (int row = 0; row < kOfferedLanguages; ++row) {
    list->AddItem(kLanguageNames[kLanguageOrder[row]].Text(static_cast<int>(language)), 1);
    if (kLanguageOrder[row] == language) current = row;
  }
  if (current >= 0) {
    list->Select(current, 1);
  } else {
    // With -1 here SelectedRow reports no row, and closing the page untouched keeps the language.
    list->selected = -1;
  }
}

int32_t LanguagePage::SelectedRow() const {
  const auto* list = static_cast<const ListBox*>(WidgetAt(kList));
  return list && list->selected >= 0 && list->selected < kOfferedLanguages ? list->selected : -1;
}

void LanguagePage::Dismiss() {
  if (dismissed) return;
  // The list is read after the base dismiss, which must therefore leave the widgets in place.
  Window::Dismiss();
  const int32_t row = SelectedRow();
  if (row < 0 || kLanguageOrder[row] == language) return;
  GroupManagerProxy().SetLayoutSet(kLanguageOrder[row]);
}

RefPtr<Window> MakeLanguagePage(const PageArguments& arguments) { return MakeRef<LanguagePage>(arguments); }
