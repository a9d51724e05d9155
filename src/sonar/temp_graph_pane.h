#pragma once
// `TempGraphPane` (pane 1007): the last 20 minutes of the water temperature,
// and of temperatures 2 and 3 while they deliver, as lines over a
// self-scaling temperature axis (always two steps of a table tall), with a
// legend of each input's current value and a time axis in minutes.
//
// The samples come from the live data's temperature history (three series,
// `HistoryBuffer::kMissing` for a missing sample), which every construction
// fits to one sample per pixel column of the pane. A stale legend value,
// "No Data" and "Out of Range" blink. The pane listens to events 1 (blink
// phase) and 5 (a temperature report); it has no keys, MENU entries or
// settings of its own.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/unit_settings.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class TempGraphPane : public Window {
 public:
  static constexpr uint32_t kMinutes = 20;
  static constexpr int kSeries = 3;  // water, temperature 2, temperature 3

  explicit TempGraphPane(const PageArguments& arguments);

  // The legend's row height and label widths; colour register 17.
  void Populate() override;
  void OnActivate() override;
  void Draw() override;

  // The geometry and the scale, relative to the window's corner.
  int16_t LabelColumn() const { return label_column_; }
  int16_t GraphRight() const { return graph_right_; }
  int16_t SampleCount() const { return samples_; }
  int16_t GraphTop() const { return graph_top_; }
  int16_t GraphBottom() const { return graph_bottom_; }
  float Base() const { return base_; }
  float Top() const { return top_; }
  float Span() const { return span_; }
  bool Present(int series) const { return present_[series] != 0; }
  bool UnderRange() const { return under_range_ != 0; }
  bool OverRange() const { return over_range_ != 0; }

 private:
  bool Fahrenheit() const { return units_.temperature == 0; }
  // In the user's temperature unit.
  float Shown(float celsius) const;
  // The legend rows; returns the bottom of the last row.
  int32_t DrawLegend(uint32_t count);
  void DrawLines(uint32_t count);
  void DrawTimeAxis();
  void DrawTemperatureAxis(float span, float base, float top);
  // The axes' short ticks: three lines in colour 8 and one in colour 7.
  void DrawTick(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool vertical);

  RefPtr<float> samples_of_[kSeries];
  UnitSettings units_;
  uint32_t minutes_ = kMinutes;
  uint8_t blink_ = 0;
  float last_[kSeries] = {0.0f, 0.0f, 0.0f};
  float base_;
  float top_;
  float span_;
  int16_t label_column_ = 0;
  int16_t graph_left_ = 7;
  int16_t graph_right_ = 0;
  int16_t samples_ = 1;
  int16_t header_ = 27;
  int16_t graph_top_ = 0;
  int16_t graph_height_ = 0;
  int16_t graph_bottom_ = 0;
  uint8_t present_[kSeries] = {0, 0, 0};
  int16_t row_height_ = 0;
  int16_t label_width_[kSeries] = {0, 0, 0};
  uint8_t under_range_ = 0;
  uint8_t over_range_ = 0;
};

RefPtr<Window> MakeTempGraphPane(const PageArguments& arguments);
