#pragma once
// The narrow popups at the screen's left edge that change one sonar value
// while the chart stays in view: Sensitivity {1, 1003}, Grayline {1, 1004},
// Chart Speed {1, 1006} and Ping Speed {1, 1018}. Each is one knob slider in
// edit mode from the start with its value in a label below it; every press
// that moves the slider is written at once. EXIT acts as ENT (ending the
// edit closes the popup).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "sonar/sonar_menu_page.h"
#include "sonar/sonar_settings.h"

class KnobSlider;

// A slider popup: the slider (id 0), its value label and the title.
class SliderPopup : public SonarMenuPage {
 public:
  static constexpr int16_t kSlider = 0;
  static constexpr int32_t kValueFont = 19;

  SliderPopup(const PageArguments& arguments, const WidgetDescriptor* table, int16_t label_id);

  void OnKeyExit(uint8_t pressed) override { OnKeyEnter(pressed); }

  KnobSlider* Slider() const;
  // The value label's text.
  String ValueText() const;

 protected:
  // Range, step and value, the label's font, edit mode on.
  void SetUpSlider(int16_t min, int16_t max, uint16_t step, int16_t value);
  // The label: the number followed by "%".
  void ShowPercent(int32_t percent);

 private:
  int16_t label_id_;
};

// The live sensitivity of the chosen frequency and level; every change goes
// to the sonar as a step, and the slider follows event 7.
class SensitivityPage : public SliderPopup {
 public:
  static constexpr uint32_t kLevelsEvent = 7;

  explicit SensitivityPage(const PageArguments& arguments);

  void Populate() override;
  void OnControlAction(uint16_t widget) override;
  void OnDialogResult(uint16_t button) override;
  void OnDeviceDatabaseNotice(uint32_t event) override;
  void Dismiss() override;

  // The slider set to the live percent of (frequency, level index).
  void ShowLevel();
  uint8_t Frequency() const { return frequency_; }
  uint32_t LevelIndex() const { return level_index_; }

 private:
  void Start();

  int16_t last_value_ = 0;
  uint8_t frequency_ = kFrequency200;
  uint32_t level_index_ = 0;
};

// The grayline of the chosen frequency's record at the level index (0..50,
// shown as twice that in percent).
class GraylinePage : public SliderPopup {
 public:
  explicit GraylinePage(const PageArguments& arguments);

  void Populate() override;
  void OnControlAction(uint16_t widget) override;
  void OnDialogResult(uint16_t button) override;
  void Dismiss() override;

  void ShowLevel();
  uint8_t Frequency() const { return frequency_; }

 private:
  SonarGrayline record_;
  uint8_t frequency_ = kFrequency200;
  uint32_t level_index_ = 0;
};

// The chart record's speed 0..8, shown as speed x 100 / 8 percent.
class ChartSpeedPage : public SliderPopup {
 public:
  explicit ChartSpeedPage(const PageArguments& arguments);

  void Populate() override;
  void OnControlAction(uint16_t widget) override;
  void Dismiss() override;
};

// The chart record's ping speed -1.0..1.0 in steps of 0.5, shown as 0..100 %.
class PingSpeedPage : public SliderPopup {
 public:
  explicit PingSpeedPage(const PageArguments& arguments);

  void Populate() override;
  void OnControlAction(uint16_t widget) override;
  void Dismiss() override;
};

RefPtr<Window> MakeSensitivityPage(const PageArguments& arguments);
RefPtr<Window> MakeGraylinePage(const PageArguments& arguments);
RefPtr<Window> MakeChartSpeedPage(const PageArguments& arguments);
RefPtr<Window> MakePingSpeedPage(const PageArguments& arguments);
