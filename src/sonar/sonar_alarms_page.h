#pragma once
// "Sonar Alarms" {1, 1010}: the shallow, deep, zone and fish alarm switches
// and the shallow and deep alarm depths in the depth unit, written only when
// the page closes (the zone limits stored are kept). "Adjust Zone" opens the
// Adjust Zone Alarm popup over a chart that shows the zone alarm bar. ZIN,
// ZOUT and WPT beep once per press and feed a hidden three-press sequence
// that opens Sonar Debug in the page's place.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/unit_settings.h"
#include "sonar/sonar_menu_page.h"

class SonarAlarmsPage : public SonarMenuPage {
 public:
  enum WidgetId : int8_t {
    kShallowOn = 0,
    kDeepOn = 1,
    kZoneOn = 2,
    kFishOn = 3,
    kShallowDepth = 4,
    kDeepDepth = 5,
    kAdjustZone = 6,
    kTitle = 7,
    kShallowGroup = 8,
    kDeepGroup = 9,
    kZoneGroup = 10,
    kDeepUnit = 11,
    kShallowUnit = 12,
  };
  static constexpr int kWidgets = 13;
  // The deepest alarm depth in feet, in any unit.
  static constexpr double kMaxAlarmFeet = 9000.0;

  explicit SonarAlarmsPage(const PageArguments& arguments);

  void Populate() override;
  // 4, 5: an entry beyond 9000 ft is set back to it.
  void OnControlAction(uint16_t widget) override;
  // "Adjust Zone".
  void OnButton(uint16_t widget) override;
  void OnKeyZoomIn(uint8_t pressed) override { SequenceKey(pressed, kZoomInKey); }
  void OnKeyZoomOut(uint8_t pressed) override { SequenceKey(pressed, kZoomOutKey); }
  void OnKeyWaypoint(uint8_t pressed) override { SequenceKey(pressed, kWaypointKey); }
  // Writes the switches and depths (the stored zone limits kept), marks
  // item 9.
  void Dismiss() override;

  int16_t SequenceState() const { return sequence_; }

  // The codes of the sequence's keys (build_settings.h).
  static constexpr uint32_t kZoomOutKey = 9;
  static constexpr uint32_t kZoomInKey = 10;
  static constexpr uint32_t kWaypointKey = 11;

 private:
  // A press beeps once and moves the matcher; a release clears the latch.
  void SequenceKey(uint8_t pressed, uint32_t key);
  int32_t Entry(int8_t id) const;

  UnitSettings units_;
  double factor_ = 1.0;
  int16_t sequence_ = 0;
};

RefPtr<Window> MakeSonarAlarmsPage(const PageArguments& arguments);
