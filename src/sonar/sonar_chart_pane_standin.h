#pragma once
// The least of the sonar chart pane that others need before the pane
// exists: its display options, kept as settings item 15 with one field per
// chart. Saving tells the windows that listen to event 9. The pane replaces
// it.

#include <cstdint>

#include "kernel/mailbox_address.h"

constexpr uint32_t kChartDisplayOptionsItem = 15;
constexpr uint32_t kDisplayOptionsChangedEvent = 9;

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

class SonarChartPane {
 public:
  // The options of `chart` over their defaults; a missing or short record is
  // written back whole and marked changed. No event.
  static void LoadDisplayOptions(const MailboxAddress& owner, uint32_t chart, ChartDisplayOptions* out);
  // Writes the options of `chart`, marks them changed and raises event 9.
  static void SaveDisplayOptions(const MailboxAddress& owner, uint32_t chart, const ChartDisplayOptions* options);
};
