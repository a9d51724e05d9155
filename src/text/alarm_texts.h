#pragma once
// The names of the alarm kinds that have one, the title of the alarm popup
// and the texts raised with an alarm, in the eleven languages.

#include "foundation/localized_text.h"

extern const LocalizedText kDeepAlarmName;
extern const LocalizedText kShallowAlarmName;
extern const LocalizedText kChartLogTenMinutesName;
extern const LocalizedText kChartLogFiveMinutesName;
extern const LocalizedText kDemoModeName;
extern const LocalizedText kHighFluidAlarmName;
extern const LocalizedText kLowFluidAlarmName;
extern const LocalizedText kAlarmTitle;
// The text of the device alarm a product update request raises.
extern const LocalizedText kProductUpdateNotice;
