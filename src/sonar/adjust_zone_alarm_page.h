#pragma once
// "Adjust Zone Alarm" {1, 1012}: UP and DOWN move the ticked limit of the
// zone alarm along a bar of H = 447 pixels that stands for the chart's shown
// span, faster while held (1, 2 ... 20 pixels per press event), never
// closer than 10 pixels to the other limit nor past the bar's ends (one beep
// per press held there). Every press writes the alarm record and redraws the
// screen, so the chart's zone alarm bar follows. While the popup is open the
// chart pane's display options (field 0) carry the zone-adjusting flag.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "sonar/sonar_menu_page.h"
#include "sonar/sonar_types.h"

class AdjustZoneAlarmPage : public SonarMenuPage {
 public:
  enum WidgetId : int8_t { kUpperLimit = 0, kLowerLimit = 1, kTitle = 2 };
  static constexpr int kWidgets = 3;
  static constexpr int16_t kBarHeight = 447;
  static constexpr int16_t kGap = 10;
  static constexpr uint16_t kMaxStep = 20;

  explicit AdjustZoneAlarmPage(const PageArguments& arguments);

  void Populate() override { step_ = 1; }
  // Reads the record and the chart's span, clamps the limits and writes
  // them; "Upper Limit" ticked.
  void OnActivate() override;
  void OnKeyUp(uint8_t pressed) override { MoveLimit(pressed, -1); }
  void OnKeyDown(uint8_t pressed) override { MoveLimit(pressed, 1); }
  void OnKeyLeft(uint8_t pressed) override { MoveTick(pressed, kFocusLeft); }
  void OnKeyRight(uint8_t pressed) override { MoveTick(pressed, kFocusRight); }
  // Writes the record, clears the zone-adjusting flag, marks item 9, closes
  // and takes away the full chart popup.
  void Dismiss() override;
  // Released without `Dismiss` (every popup closed at power-off): the
  // flag is cleared too, so that no later start shows the zone bar.
  void OnClose() override;

  int16_t UpperPosition() const { return upper_; }
  int16_t LowerPosition() const { return lower_; }
  uint16_t Step() const { return step_; }
  const SonarAlarmSettings& Settings() const { return alarms_; }

 private:
  int16_t Position(float depth) const;
  float DepthAt(int16_t position) const;
  bool UpperTicked() const;
  void MoveLimit(uint8_t pressed, int16_t direction);
  void MoveTick(uint8_t pressed, uint32_t direction);
  static void SetAdjustingFlag(bool on);

  SonarAlarmSettings alarms_;
  float top_ = 0.0f;   // U, feet
  float span_ = 1.0f;  // S, feet
  int16_t upper_ = 0;
  int16_t lower_ = kGap;
  uint16_t step_ = 1;
};

RefPtr<Window> MakeAdjustZoneAlarmPage(const PageArguments& arguments);
