#pragma once
// "Sonar Debug" {1, 1014}: the hidden service page of the sonar's debug
// switches (the debug record, item 16) and of the transmit and processing
// parameters of the active channel. No menu leads to it: the hidden key
// sequences open it. Nothing takes effect while it is open; closing it
// applies everything at once: the record with the two override values, then
// the parameters, which stay in force ("Override" ticked) until the page is
// closed again with it unticked, or else until the next range change.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class SonarDebugPage : public Window {
 public:
  enum WidgetId : int8_t {
    kDigitalDepth = 0,
    kFishId = 1,
    kShowParameters = 2,
    kDisableDigital = 3,
    kShallowMode = 4,
    kPulseA = 5,        // "BL"
    kPulseB = 6,        // "IntraCorr"
    kHistoryDepth = 7,  // "InterCorr"
    kOverrideDisc = 8,
    kDiscrimination = 9,
    kOverridePeriod = 10,
    kPingPeriod = 11,
    kOverride = 12,
    kMiscBool = 13,
    kVoltage = 14,
    kTitle = 15,
  };
  static constexpr int kWidgets = 16;
  // What closing the page hands to the active channel besides the entries.
  static constexpr uint16_t kRangeStepValue = 20;
  static constexpr uint16_t kSensitivity = 100;

  explicit SonarDebugPage(const PageArguments& arguments);

  void CreateWidgets() override;
  // The ticks from the debug record, the two override values, the active
  // channel's test parameters; "Override" and "Misc Bool" unticked.
  void Populate() override;
  // Applies the page (once), then closes it.
  void Dismiss() override;

 private:
  bool Checked(int8_t id) const;
  void SetChecked(int8_t id, uint8_t on);
  // The entry's value, kept inside its range.
  uint16_t Entry(int8_t id) const;
  void SetEntry(int8_t id, int32_t max, int32_t value);

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  // The active channel's test parameters as read.
  uint8_t channel_code_ = 0;
  uint16_t ping_period_ = 0;
};

RefPtr<Window> MakeSonarDebugPage(const PageArguments& arguments);
