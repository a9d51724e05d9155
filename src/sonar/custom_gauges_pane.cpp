/*
 * Shows the overlay boxes stored for the current page and lends that same list to the overlay
 * editor. The list is loaded when the pane is populated and again on activation, which also
 * prepares the units and drawing context that drawing relies on. Becoming active publishes the
 * list's address, so the destructor has to withdraw it.
 */
#include "sonar/custom_gauges_pane.h"

#include <iterator>

#include "nmea/data/overlay_drawing.h"
#include "nmea/data/overlay_lists.h"
#include "services/data_storage.h"
#include "services/product_identity.h"
#include "text/sonar_pane_texts.h"
#include "ui/menu_server.h"

namespace {

constexpr uint32_t kEvents[] = {1, 41};
constexpr uint32_t kMenuRowGroup = 4;
// The boxes stand in one corner of the client area.
constexpr int32_t kCornerCount = 1;

}  // namespace

CustomGaugesPane::CustomGaugesPane(const PageArguments& a)
    : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
  event_ids = kEvents;
  event_count = static_cast<int16_t>(std::size(kEvents));
  focusable = 1;
}

// The editing page must not reach a list that went with its pane.
CustomGaugesPane::~CustomGaugesPane() {
  // Another pane may have published its own list since, and that one must stay.
  if (CurrentOverlayList() == &boxes_) SetCurrentOverlayList(nullptr);
}

void CustomGaugesPane::LoadList() {
  uint32_t group = 0;
  uint32_t page = 0;
  // The group comes first because the page is looked up within it.
  DataStorage::GetCurrentGroup(&group);
  DataStorage::GetGroupCurrentPage(&group, &page);
  LoadOverlayLayout(&boxes_, OverlayInstanceFor(group, page, id));
}

void CustomGaugesPane::Populate() {
  LoadList();
  title = kCustomGaugesPaneTitle.Text(static_cast<int>(language));
}

void CustomGaugesPane::OnActivate() {
  LoadUnitSettings(&units_);
  LoadList();
  if (port) context_.Setup(static_cast<int>(language), *port);
}

void CustomGaugesPane::OnBecomeActive() {
  SetCurrentOverlayList(&boxes_);
  // The editor gets the whole pane; Draw narrows this rectangle again.
  boxes_.pane = Rect{x, y, right, bottom};
  const MenuServerProxy menus(owner);
  const uint32_t overlay_data[2] = {kMenuRowGroup, kOverlayDataRow};
  menus.RegisterWindow(overlay_data, kOverlayDataPriority);
  if (GetProductN2kLevel() != 0) {
    const uint32_t nmea2000[2] = {kMenuRowGroup, kNmea2000Row};
    menus.RegisterWindow(nmea2000, kNmea2000Priority);
  }
}

void CustomGaugesPane::Draw() {
  DrawFrame(1, -1);
  // For a pane at (0, 0) the boxes start at (2, 21), clear of the frame and title bar.
  boxes_.pane = Rect{static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 21), right, bottom};
  DrawOverlayList(&boxes_, kCornerCount, &context_);
}

RefPtr<Window> MakeCustomGaugesPane(const PageArguments& arguments) {
  return MakeRef<CustomGaugesPane>(arguments);
}
