#include "pages/data/gauge_setup_opener.h"

#include "ui/labelled_window.h"
#include "ui/window.h"

// Until the gauge editor's class lands: a labelled popup {1, 34} that EXIT
// closes; no change reaches `apply`.
void OpenGaugeSetup(const RefPtr<Window>& parent, const OverlayBox&, GaugeSetupApply) {
  static constexpr uint32_t kGaugeSetupKey[2] = {1, 34};
  MakeDialog<LabelledWindow>(parent, kGaugeSetupKey, "GaugeSetupPage",
                             PackSize(LabelledWindow::kPopupWidth, LabelledWindow::kPopupHeight));
}
