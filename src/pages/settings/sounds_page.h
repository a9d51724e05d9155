#pragma once
// "Sounds" {1, 6}: key press and alarm sounds on or off, the volume
// (0..1024 in steps of 128) and the alarm style ("Beeps", "Sound Effects",
// "Songs"). Every change is stored and applied through the Audio server
// (item 3, GroupManager's and EventGenerator's copies, the volume), except
// while the style list is still being edited, and the screen redrawn.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "pages/settings/slider_keys_page.h"
#include "servers/audio_settings.h"

class SoundsPage : public SliderKeysPage {
 public:
  enum WidgetId : int8_t {
    kKeySounds = 0,
    kAlarmSounds = 1,
    kVolume = 2,
    kAlarmStyle = 3,
    kTitle = 4,
    kVolumeHigh = 5,
    kVolumeLow = 6,
  };
  static constexpr int kWidgets = 7;
  static constexpr int16_t kVolumeStep = 128;

  explicit SoundsPage(const PageArguments& arguments);

  void CreateWidgets() override;
  // The stored settings, a volume above 1024 taken as 1024 and a style
  // outside 0..2 as 0.
  void Populate() override;
  // The control's value into the record, stored and applied unless the
  // style list is being edited; then a full redraw.
  void OnControlAction(uint16_t widget) override;

  const AudioSettings& Record() const { return record_; }

 private:
  AudioSettings record_;
  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
};

RefPtr<Window> MakeSoundsPage(const PageArguments& arguments);
