#pragma once
// The two stored records of the sonar chart panes: the view (settings item
// 14: zoom level, depth cursor and the first row of each zoom level) and the
// display options (item 15), each in the field of the pane's record field
// (every chart pane uses field 0). Saving the display options tells the
// windows that listen to event 9.

#include <cstdint>

#include "kernel/mailbox_address.h"
#include "sonar/sonar_settings.h"

constexpr uint32_t kSonarChartViewItem = 14;
constexpr uint32_t kChartDisplayOptionsItem = 15;
constexpr uint32_t kDisplayOptionsChangedEvent = 9;

// Stored as u16 zoom level, u8 cursor shown, u16 cursor row, u32 spare,
// 3 x u16 first row (15 bytes).
struct SonarChartView {
  uint16_t zoomLevel = 0;   // 0: the whole drawn span, 1: twice, 2: four times magnified
  uint8_t cursorShown = 0;  // the depth cursor is on
  uint16_t cursorRow = 0;   // in the zoomed view, 0..H-1
  uint32_t spare = 0;
  uint16_t firstRow[3] = {};  // per zoom level z: the view's first row in the chart of H x 2^z rows
  friend bool operator==(const SonarChartView&, const SonarChartView&) = default;
};

// Bits of the flag word.
enum ChartDisplayFlag : uint16_t {
  kShowWaterSpeed = 1u << 0,
  kShowWaterDistance = 1u << 1,
  kShowWaterTemperature = 1u << 2,
  kShowTemperature2 = 1u << 3,
  kShowTemperature3 = 1u << 4,
  kShowZoomBar = 1u << 5,
  kShowZoneAlarmBar = 1u << 6,
  kDisplaySpare = 1u << 7,
  kZoneAlarmAdjusting = 1u << 8,  // set while the "Adjust Zone Alarm" popup is open
  kShowAmplitudeScope = 1u << 9,
};

// Stored as u16 size (read back signed), u16 flag word.
struct ChartDisplayOptions {
  int32_t depth_size = 3;  // digital depth: 0 off, 1 small, 2 medium, 3 large
  uint16_t flags = kShowWaterTemperature | kShowZoomBar | kDisplaySpare | kShowAmplitudeScope;
};

extern const SonarRecordLayout kChartViewLayout;
extern const SonarRecordLayout kChartDisplayOptionsLayout;

// The record operations; `SonarChartPane` (sonar_chart_pane.h) has them as
// its own. The first argument is the caller's mailbox.
class SonarChartRecords {
 public:
  // Writes the view record of the field.
  static void SaveViewSettings(const MailboxAddress& owner, uint32_t field, const SonarChartView* view);
  // The view of the field over the defaults; a missing or short record is
  // written back as it then stands.
  static void LoadViewSettings(const MailboxAddress& owner, uint32_t field, SonarChartView* out);
  // Writes the options of the field, marks them changed and raises event 9.
  static void SaveDisplayOptions(const MailboxAddress& owner, uint32_t field, const ChartDisplayOptions* options);
  // The options of the field over their defaults; a missing or short record
  // is written back and marked changed. No event.
  static void LoadDisplayOptions(const MailboxAddress& owner, uint32_t field, ChartDisplayOptions* out);
};
