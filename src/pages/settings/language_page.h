#pragma once
// "Language" {1, 12}: the languages the unit offers, each named in its own
// tongue, in `kLanguageOrder` order (Czech is not offered), the current one
// selected. Closing the page on another language makes it GroupManager's
// layout set, which rebuilds every window in it; closing it on the current
// one, or with no row selected, changes nothing.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "ui/page_factory.h"
#include "ui/window.h"

// The language numbers the page offers, in its order.
inline constexpr uint32_t kLanguageOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
inline constexpr int kOfferedLanguages = 10;

class LanguagePage : public Window {
 public:
  enum WidgetId : int8_t { kList = 0, kTitle = 1 };
  static constexpr int kWidgets = 2;

  explicit LanguagePage(const PageArguments& arguments);

  void CreateWidgets() override;
  // The names in the window's language; no row is selected when the
  // window's language is not offered.
  void Populate() override;
  // The base dismiss, then the selected language sent to GroupManager when
  // it differs from the window's (once).
  void Dismiss() override;

  // The selected row, -1 for none.
  int32_t SelectedRow() const;

 private:
  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
};

RefPtr<Window> MakeLanguagePage(const PageArguments& arguments);
