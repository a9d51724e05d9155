/*
 * Creates the gauge editor dialog, handing it box and callback unchanged.
 */
#include "pages/data/gauge_setup_opener.h"

#include "ui/window.h"

void OpenGaugeSetup(const RefPtr<Window>& parent, const OverlayBox& box, GaugeSetupApply apply) {
  MakeDialog<GaugeSetupPage>(parent, box, apply);
}
