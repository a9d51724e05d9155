#include "pages/page_standins.h"

#include "ui/labelled_window.h"

RefPtr<Window> MakeTestSequencerStandIn(const PageArguments& a) {
  return MakeRef<LabelledWindow>(a, "TestSequencer");
}

RefPtr<Window> MakeSoftwareUpdateStandIn(const PageArguments& a) {
  return MakeRef<LabelledWindow>(a, "SoftwareUpdatePage");
}

RefPtr<Window> MakeContrastTestStandIn(const PageArguments& a) {
  return MakeRef<LabelledWindow>(a, "ContrastTestPage", true);
}

RefPtr<Window> MakeDataViewerStandIn(const PageArguments& a) {
  return MakeRef<LabelledWindow>(a, "DataViewerPage", true);
}
