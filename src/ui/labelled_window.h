#pragma once
// A window that stands in for a pane or page whose own class is still to
// come: a plain frame with the class name in its title bar, and in its middle
// the page key and the data item it was made for ("item 79": none). Its area keeps the layout
// readable on screen while the real class is missing; the real class takes
// its factory row when it lands.

#include <cstdint>

#include "ui/page_factory.h"
#include "ui/window.h"

class LabelledWindow : public Window {
 public:
  // Size of a labelled popup, centred on the screen.
  static constexpr uint32_t kPopupWidth = 300;
  static constexpr uint32_t kPopupHeight = 120;

  // A pane or full-screen page at the place the arguments give.
  LabelledWindow(const PageArguments& arguments, const char* class_name);
  // A popup: centred, kPopupWidth x kPopupHeight; EXIT dismisses it.
  LabelledWindow(const PageArguments& arguments, const char* class_name, bool popup);
  // A dialog of `parent` of `size` (w | h << 16), centred.
  LabelledWindow(const RefPtr<Window>& parent, const uint32_t key[2], const char* class_name, uint32_t size);

  void Draw() override;

  // The data item of the options the window was made with; 79 (none)
  // without options.
  uint32_t DataItem() const { return data_item_; }

 private:
  uint32_t data_item_;
};
