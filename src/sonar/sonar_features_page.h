#pragma once
// "Sonar Features" {1, 1001}: the chart behaviour of the active preset
// (manual chart, automatic sensitivity and depth range, fish symbols and
// depths), its colour mode, surface clarity and noise rejection per
// frequency, the frequency shown, and three display options of the chart
// pane. Every change is written at once; the sonar's records raise event 42,
// the display options event 9.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "sonar/sonar_chart_pane_records.h"
#include "sonar/sonar_menu_page.h"
#include "sonar/sonar_settings.h"

class SonarFeaturesPage : public SonarMenuPage {
 public:
  enum WidgetId : int8_t {
    kManualMode = 0,
    kAutoSensitivity = 1,
    kAutoDepthRange = 2,
    kAmplitudeScope = 3,
    kZoomBar = 4,
    kZoneAlarmBar = 5,
    kSurfaceClarity = 6,      // the frequency shown (200 kHz in the split view)
    kSurfaceClarity50 = 7,    // split view only
    kNoiseRejection = 8,
    kNoiseRejection50 = 9,
    kFishSymbols = 10,
    kFishDepths = 11,
    kChartMode = 12,
    kRadio200 = 13,
    kRadio50 = 14,
    kFishIdGroup = 15,
    kTitle = 16,
    kFrequencyGroup = 17,
    kGroup50 = 18,
    kLeftGroup = 19,
  };
  static constexpr int kWidgets = 20;
  // Event 42: the sonar's features, noise or chart records were written.
  static constexpr uint32_t kFeaturesChangedEvent = 42;
  static constexpr int kChartModePositions = 6;

  explicit SonarFeaturesPage(const PageArguments& arguments);

  void Populate() override;
  void OnControlAction(uint16_t widget) override;
  void OnButton(uint16_t) override {}
  void OnEditEnter(uint16_t) override {}
  void Dismiss() override;

  // Outside the split view: the radio buttons and the left group's records
  // and caption by the frequency shown.
  void ShowFrequencyControls();

  // The list position of a chart mode and the mode of a list position, as
  // the last populate built them.
  int32_t PositionOfMode(uint32_t mode) const;
  uint32_t ModeAtPosition(int32_t position) const;
  bool SplitView() const { return split_ != 0; }

 private:
  void Tick(int8_t id, bool on);
  bool Ticked(int8_t id) const;
  void SelectLevel(int8_t id, int32_t level);
  int32_t SelectedLevel(int8_t id) const;
  // The noise record that drop-downs 6 and 8 edit.
  SonarNoiseSettings& LeftNoise();
  bool TwoFrequencies() const { return frequencies_ > 1; }

  uint16_t preset_ = 0;
  uint32_t frequencies_ = 1;
  uint32_t options_field_ = 0;
  uint8_t split_ = 0;
  SonarFeatures features_;
  SonarChartSettings chart_;
  SonarChartMode mode_;
  SonarNoiseSettings noise50_;
  SonarNoiseSettings noise200_;
  ChartDisplayOptions options_;
  uint8_t mode_to_position_[9] = {};
  uint8_t position_to_mode_[kChartModePositions] = {};
};

RefPtr<Window> MakeSonarFeaturesPage(const PageArguments& arguments);
