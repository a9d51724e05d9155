#pragma once
// The titles and captions of the factory test pages and the Internal System
// Information page, in the eleven languages (English, French, German,
// Spanish, Italian, Danish, Swedish, Russian, Czech, Dutch, Finnish). The
// software information page's title is the menu texts' "Software
// Information" (text/menu_texts.h).

#include "foundation/localized_text.h"

// Page titles and the captions of their widgets.
extern const LocalizedText kKeyTestTitle;
extern const LocalizedText kBacklightAudioTestTitle;
extern const LocalizedText kUpCaption;
extern const LocalizedText kLeftCaption;
extern const LocalizedText kRightCaption;
extern const LocalizedText kDownCaption;
extern const LocalizedText kAudioVolumeCaption;
extern const LocalizedText kContrastCaption;
// Serial Port Test, CAN Test Page and NMEA Test Page ("Recieve Buffers" is
// spelt so in English).
extern const LocalizedText kSerialPortTestTitle;
extern const LocalizedText kCanTestTitle;
extern const LocalizedText kNmeaTestTitle;
extern const LocalizedText kPort0Caption;
extern const LocalizedText kPort1Caption;
extern const LocalizedText kPort2Caption;
extern const LocalizedText kTestCaption;
extern const LocalizedText kCanStatusCaption;
extern const LocalizedText kTransmitBuffersCaption;
extern const LocalizedText kReceiveBuffersCaption;
extern const LocalizedText kPgnSendCaption;
extern const LocalizedText kPgnReceivedCaption;
// The Internal System Information page's title, captions and group names.
extern const LocalizedText kSystemInformationTitle;
extern const LocalizedText kDebugDataCaption;
extern const LocalizedText kDebugThreadTimesCaption;
extern const LocalizedText kCpuClockCaption;
extern const LocalizedText kResourcesCaption;
extern const LocalizedText kMailboxesCaption;
extern const LocalizedText kHistoryCaption;
extern const LocalizedText kHeapCaption;

// A key's name as printed on the unit ("ZOUT", "PWR"): the same in every
// language.
constexpr LocalizedText KeyName(const char* name) {
  return {{name, name, name, name, name, name, name, name, name, name, name}};
}
