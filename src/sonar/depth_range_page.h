#pragma once
// "Depth Range" {1, 1005}: a list of the chart ranges of the depth unit,
// from the surface down, at the screen's bottom left. Scrolling the list in
// edit mode applies each applicable range at once; while the automatic
// depth range is on and the depth is known, a range that would not keep the
// bottom between 40 % and 95 % of it is listed disabled and does nothing.
// EXIT acts as ENT.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/unit_settings.h"
#include "sonar/sonar_menu_page.h"
#include "sonar/sonar_settings.h"

class ListBox;

class DepthRangePage : public SonarMenuPage {
 public:
  static constexpr int16_t kList = 0;
  static constexpr int kMaxRows = 19;
  // Event 8: the chart's depth range changed.
  static constexpr uint32_t kRangeChangedEvent = 8;

  struct Row {
    int16_t range;  // in the depth unit
    uint8_t applicable;
  };

  explicit DepthRangePage(const PageArguments& arguments);

  void Populate() override;
  void OnControlAction(uint16_t widget) override;
  void OnKeyExit(uint8_t pressed) override { OnKeyEnter(pressed); }
  void Dismiss() override;

  int32_t RowCount() const { return row_count_; }
  const Row& RowAt(int32_t index) const { return rows_[index]; }
  ListBox* List() const;

 private:
  void AddRow(int16_t range, uint8_t applicable);

  SonarChartSettings chart_;
  UnitSettings units_;
  double factor_ = 1.0;
  Row rows_[kMaxRows] = {};
  int32_t row_count_ = 0;
};

RefPtr<Window> MakeDepthRangePage(const PageArguments& arguments);
