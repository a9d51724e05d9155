/*
 * Hands the page factory a labelled window in place of a page class.
 */
#include "pages/page_standins.h"

#include "ui/labelled_window.h"

RefPtr<Window> MakeSoftwareUpdateStandIn(const PageArguments& a) {
  return MakeRef<LabelledWindow>(a, "SoftwareUpdatePage");
}
