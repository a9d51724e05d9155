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
