#include "sonar/sonar_pane_standins.h"

#include "pages/sequence_page_standins.h"
#include "ui/labelled_window.h"

namespace {

RefPtr<Window> MakePane(const PageArguments& a, const char* class_name, bool focusable, bool selectable) {
  RefPtr<LabelledWindow> pane = MakeRef<LabelledWindow>(a, class_name);
  if (!pane) return nullptr;
  pane->focusable = focusable ? 1 : 0;
  pane->selectable = selectable ? 1 : 0;
  return pane;
}

}  // namespace

RefPtr<Window> MakeSonarChartStandIn(const PageArguments& a) { return MakePane(a, "SonarChartPane", true, false); }

RefPtr<Window> MakeSonarTestStandIn(const PageArguments& a) {
  return MakeRef<LabelledWindow>(a, "SonarTestPage", true);
}

RefPtr<Window> MakeSonarTestInSequence(const RefPtr<TestSequencer>& sequencer) {
  const uint32_t key[2] = {1, 1015};
  return MakeDialog<SequencePageStandIn>(sequencer, key, "SonarTestPage",
                                         LabelledWindow::kPopupWidth | (LabelledWindow::kPopupHeight << 16));
}
