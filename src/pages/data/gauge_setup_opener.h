#pragma once
// Opens the gauge editor on a data box as a popup of `parent`. Every change
// the user makes reaches `apply` with the parent and the edited box.

#include "foundation/ref_ptr.h"
#include "nmea/data/overlay_box.h"
#include "pages/gauge_setup_page.h"

class Window;

void OpenGaugeSetup(const RefPtr<Window>& parent, const OverlayBox& box, GaugeSetupApply apply);
