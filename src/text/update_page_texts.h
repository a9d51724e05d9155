#pragma once
// The texts of the Software Update page, in the eleven languages: its
// title and widget captions, and what it shows of a transfer. The box of a
// failed transfer takes "Error" and "OK" from text/dialog_texts.h.

#include "foundation/localized_text.h"

extern const LocalizedText kSoftwareUpdateTitle;
// Widget captions ("Product", "Filename", "Device List" and the two
// buttons belong to widgets the page keeps hidden).
extern const LocalizedText kUpdateProductCaption;
extern const LocalizedText kUpdateInProgressText;
extern const LocalizedText kUpdateProgressCaption;
extern const LocalizedText kUpdateFilenameCaption;
extern const LocalizedText kUpdateDeviceListCaption;
extern const LocalizedText kUpdateOldText;
extern const LocalizedText kUpdateAllText;
// A serial transfer: the main text and the second text. "Receiving
// Packets\n" and "\n\nBuffer status:\n" frame the counts of a block
// transfer; "Wrong product (" starts the announced and the own product.
extern const LocalizedText kWaitingForSerialDataText;
extern const LocalizedText kWritingToMemoryText;
extern const LocalizedText kLoadingFromMemoryText;
extern const LocalizedText kReceivingPacketsText;
extern const LocalizedText kBufferStatusText;
extern const LocalizedText kReceivingUpdateDataText;
extern const LocalizedText kReceivingUserDataText;
extern const LocalizedText kWrongProductText;
extern const LocalizedText kUpdateSuccessText;
extern const LocalizedText kCrcFailedText;
// The box of a failed transfer over NMEA 2000.
extern const LocalizedText kChecksumErrorText;
// The reprogramming of bus devices: the product name of an image for no
// known product, the two questions (their "Warning", "Yes" and "No" are
// text/device_page_texts.h's), the status of a device, the result boxes,
// "Unknown error #" before the device's value, "Updating " before the
// product name, and the start of the box of a device that has the code
// already (the module's name follows).
extern const LocalizedText kUnknownDeviceText;
extern const LocalizedText kUpdateDevicesQuestion;
extern const LocalizedText kTryAnywayQuestion;
extern const LocalizedText kTargetReadyText;
extern const LocalizedText kTargetWaitingText;
extern const LocalizedText kTargetReceivingText;
extern const LocalizedText kTargetCompleteText;
extern const LocalizedText kTargetNotRespondingText;
extern const LocalizedText kTargetUpToDateText;
extern const LocalizedText kTargetChecksumErrorText;
extern const LocalizedText kReprogramTitle;
extern const LocalizedText kReprogramSuccessText;
extern const LocalizedText kDevicesTimedOutText;
extern const LocalizedText kDevicesChecksumErrorsText;
extern const LocalizedText kUnknownErrorText;
extern const LocalizedText kUpdatingText;
extern const LocalizedText kNotNewerSoftwareText;
