#pragma once
// The titles and captions of the factory test pages and the software
// information page, in the eleven languages (English, French, German,
// Spanish, Italian, Danish, Swedish, Russian, Czech, Dutch, Finnish).

#include "foundation/localized_text.h"

extern const LocalizedText kSoftwareInformationTitle;
