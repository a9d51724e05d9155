#pragma once
// "Copying...": a file being copied, its name over a bar of the share
// copied so far, which the page asks of a progress function at every event
// 29. The copy cannot be left: EXIT beeps. No page request or menu opens
// it; its key is {1, 20}.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "ui/page_factory.h"
#include "ui/window.h"

inline constexpr uint32_t kCopyingPageKey[2] = {1, 20};

class CopyingPage : public Window {
 public:
  enum WidgetId : int8_t { kTitle = 0, kBar = 1 };
  static constexpr int kWidgets = 2;
  static constexpr uint32_t kProgressEvent = 29;

  // The amount copied so far, in the unit of the page's total.
  using ProgressFunction = int32_t (*)();

  // Copying `total` of `file_name`; `progress` may be null (nothing copied).
  CopyingPage(const PageArguments& arguments, const String& file_name, int32_t total, ProgressFunction progress);

  void CreateWidgets() override;
  // The bar captioned with the file name and set once.
  void Populate() override;
  // The bar at progress x 100 / total, truncated; 0 for a total of 0 or
  // less. EventGenerator asks for the redraw after raising the event.
  void OnDeviceDatabaseNotice(uint32_t event) override;
  // The release beeps.
  void OnKeyExit(uint8_t pressed) override;

  int32_t Percent() const;

 private:
  void ShowProgress();

  String file_name_;
  int32_t total_;
  ProgressFunction progress_;
  RefPtr<Widget> slots_[kWidgets];
};
