/*
 * Builds a labelled window for a sonar chart pane, one that takes the focus but cannot be
 * selected; a failed allocation gives a null pane.
 */
#include "sonar/sonar_pane_standins.h"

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
