#pragma once
// "Screen" {1, 5}: contrast (0..20) and brightness (0..10) on two sliders,
// stored and applied at every step, and the display mode (the colour
// scheme: "Normal", "High Contrast", "Night Viewing", and "User" while a
// custom scheme is stored), applied once its list is no longer edited,
// with a full redraw. The record is the display settings (item 1).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "graphics/display_settings.h"
#include "pages/settings/slider_keys_page.h"

class ScreenPage : public SliderKeysPage {
 public:
  enum WidgetId : int8_t {
    kContrast = 0,
    kBrightness = 1,
    kDisplayMode = 2,
    kTitle = 3,
    kBrightnessHigh = 4,
    kBrightnessLow = 5,
    kContrastHigh = 6,
    kContrastLow = 7,
  };
  static constexpr int kWidgets = 8;

  explicit ScreenPage(const PageArguments& arguments);

  void CreateWidgets() override;
  // The record loaded into the sliders and the mode list.
  void Populate() override;
  // 0, 1: the slider's value stored and applied; 2: the chosen scheme,
  // stored and applied (the brightness slider set back to the record, then
  // a full redraw) unless its list is still being edited.
  void OnControlAction(uint16_t widget) override;
  // The record reloaded first: the backlight level can change elsewhere.
  void Draw() override;

  const DisplaySettings& Record() const { return record_; }

 private:
  DisplaySettings record_;
  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
};

RefPtr<Window> MakeScreenPage(const PageArguments& arguments);
