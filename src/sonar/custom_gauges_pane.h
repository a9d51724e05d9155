#pragma once
// `CustomGaugesPane` (pane 500): a pane titled "Custom Gauges" whose client
// area is a data overlay, the list of data boxes and gauges that belongs to
// the page showing it. It loads that list (the stored one or its default),
// keeps the boxes' drawing context up to date, draws them in one column
// corner, and offers the MENU entries through which the user edits the list:
// "Overlay Data" and, on a model with an NMEA 2000 network, "NMEA 2000".
//
// It listens to events 1 (blink phase) and 41 (idle) and redraws on both.

#include <cstdint>

#include "foundation/unit_settings.h"
#include "nmea/data/overlay_box_array.h"
#include "nmea/data/overlay_context.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class CustomGaugesPane : public Window {
 public:
  // MENU entries (menu-row keys {4, id}) and their priorities.
  static constexpr uint32_t kOverlayDataRow = 11;
  static constexpr int16_t kOverlayDataPriority = 200;
  static constexpr uint32_t kNmea2000Row = 25;
  static constexpr int16_t kNmea2000Priority = 201;

  explicit CustomGaugesPane(const PageArguments& arguments);
  ~CustomGaugesPane() override;

  // The list, and the title in the pane's language.
  void Populate() override;
  // The units, the list again and the drawing context.
  void OnActivate() override;
  // Makes the list the one the overlay editing page works on, over the
  // whole pane, and registers the MENU entries.
  void OnBecomeActive() override;
  void OnDeviceDatabaseNotice(uint32_t event) override { Invalidate(); }
  // The frame and title bar, then the boxes under the title bar.
  void Draw() override;

  const OverlayBoxArray& Boxes() const { return boxes_; }

 private:
  // The list of the current page of the current layout group: the stored
  // one, or its default when nothing is stored.
  void LoadList();

  UnitSettings units_;
  OverlayBoxArray boxes_;
  OverlayContext context_;
};

RefPtr<Window> MakeCustomGaugesPane(const PageArguments& arguments);
