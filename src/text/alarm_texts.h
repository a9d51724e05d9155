#pragma once
// The names of the alarm kinds that have one, and the title of the alarm
// popup, in the eleven languages.

#include "foundation/localized_text.h"

extern const LocalizedText kDeepAlarmName;
extern const LocalizedText kShallowAlarmName;
extern const LocalizedText kChartLogTenMinutesName;
extern const LocalizedText kChartLogFiveMinutesName;
extern const LocalizedText kDemoModeName;
extern const LocalizedText kHighFluidAlarmName;
extern const LocalizedText kLowFluidAlarmName;
extern const LocalizedText kAlarmTitle;
