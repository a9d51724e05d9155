#pragma once
// The texts the NMEA 2000 device pages share: the captions of their controls,
// the notice of an empty device list, the question before a device's
// configuration is changed and its buttons.

#include "foundation/localized_text.h"

extern const LocalizedText kN2kAlarmsTitle;
extern const LocalizedText kFluidLevelDeviceText;
extern const LocalizedText kFullAlarmText;
extern const LocalizedText kEmptyAlarmText;
extern const LocalizedText kEnabledText;
extern const LocalizedText kPercentText;
extern const LocalizedText kSetConfigurationText;
extern const LocalizedText kNoNetworkDevicesText;
extern const LocalizedText kWarningTitle;
extern const LocalizedText kChangeConfigurationQuestion;
extern const LocalizedText kYesText;
extern const LocalizedText kNoText;
// The names of the locations 0 port, 1 centre, 2 starboard and 3 for any
// other.
extern const LocalizedText kLocationNames[4];
