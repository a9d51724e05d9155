#pragma once
// The texts of the NMEA 2000 Bus Configuration page: its title and
// captions, the two words of the engine and tank rows, the unconfigured
// bus, the refusal of an empty tank and the question before a change.

#include "foundation/localized_text.h"

extern const LocalizedText kBusConfigurationTitle;
extern const LocalizedText kN2kDevicesText;
extern const LocalizedText kLoadUserDataText;
extern const LocalizedText kSaveUserDataText;
extern const LocalizedText kEngineTankConfigText;
extern const LocalizedText kTankSizeText;
// A configuration row: "<engines> Engine(s) / <tanks> Tank(s)".
extern const LocalizedText kEnginesWord;
extern const LocalizedText kTanksWord;
extern const LocalizedText kUnconfiguredBusText;
extern const LocalizedText kTankSizeZeroWarning;
extern const LocalizedText kChangeBusConfigurationQuestion;
