#pragma once
// The texts of the Device Configuration page: its title, the captions of its
// controls and labels, and the question before a device's defaults are
// restored. The question before any other change, "Yes", "No" and
// "Warning" are the device pages' shared texts (device_page_texts.h).

#include "foundation/localized_text.h"

// The page title.
extern const LocalizedText kDeviceConfigurationTitle;
extern const LocalizedText kDeviceNameText;
extern const LocalizedText kLocationText;
extern const LocalizedText kFluidTypeText;
extern const LocalizedText kSetActiveText;
extern const LocalizedText kDisableWaasText;
extern const LocalizedText kAdvancedOptionsText;
extern const LocalizedText kCalibrateText;
extern const LocalizedText kInstanceText;
extern const LocalizedText kRestoreDefaultsText;
extern const LocalizedText kDeviceDataText;
extern const LocalizedText kSerialNumberText;
extern const LocalizedText kSendSerialText;
// The largest serial number the entry takes.
extern const LocalizedText kSerialMaximumText;
extern const LocalizedText kSerialNumberLabelText;
extern const LocalizedText kDeviceInformationText;
extern const LocalizedText kAddressLabelText;
extern const LocalizedText kSerialLabelText;
extern const LocalizedText kSoftwareLabelText;
extern const LocalizedText kModelLabelText;
extern const LocalizedText kInstanceLabelText;
extern const LocalizedText kStatusLabelText;
// The question before the device's defaults are restored.
extern const LocalizedText kRestoreDefaultsQuestion;
