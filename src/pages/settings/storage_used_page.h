#pragma once
// "Storage Used": how much of the settings store is in use, as a bar
// between "Empty" and "Full". No page request or menu opens it; the caller
// names its key. Nothing on it takes the focus; EXIT closes it.

#include "foundation/ref_ptr.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class StorageUsedPage : public Window {
 public:
  enum WidgetId : int8_t { kBar = 0, kTitle = 1, kEmpty = 2, kFull = 3 };
  static constexpr int kWidgets = 4;

  explicit StorageUsedPage(const PageArguments& arguments);

  void CreateWidgets() override;
  // The bar at the store's used fraction in percent, rounded (halves away
  // from zero).
  void Populate() override;

  int32_t Percent() const;

 private:
  RefPtr<Widget> slots_[kWidgets];
};
