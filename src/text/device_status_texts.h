#pragma once
// The Device Status page's texts: its captions, buttons and the messages of
// the unconfigured bus and of a device being configured or not configured
// (its title "Unconfigured Bus" is the Bus Configuration page's text).

#include "foundation/localized_text.h"

extern const LocalizedText kDeviceStatusTitle;
extern const LocalizedText kStatusLabelPlaceholder;
extern const LocalizedText kBusStatusText;
extern const LocalizedText kSetupDeviceText;
extern const LocalizedText kStatusGroupText;
extern const LocalizedText kDeviceNameLabelText;
extern const LocalizedText kConfigureBusText;
extern const LocalizedText kBusNotConfiguredText;
extern const LocalizedText kConfiguringDeviceText;
extern const LocalizedText kDeviceNotConfiguredText;
