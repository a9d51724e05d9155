#pragma once
// Titles and buttons that the dialogs of several pages share, in the eleven
// languages.

#include "foundation/localized_text.h"

// "Error": the title of error boxes.
extern const LocalizedText kErrorTitle;
// "OK": the one button of a notice.
extern const LocalizedText kOkText;
