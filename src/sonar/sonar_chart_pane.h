#pragma once
// `SonarChartPane`: the scrolling echo chart of the sonar (panes 1000..1004).
// Depth runs down the pane, time from right to left; the newest ping column
// enters at the right edge of the chart area. The chart images belong to the
// `Sonar`, which paints every ping into them: the pane binds one image per
// chart frame (`Sonar::RenderChart`), moves its view when the zoom window
// moves (`DrawChartColumns`) and copies it on every draw (`DrawChartRect`).
// The pane owns what lies around the image: zoom level, zoom window and
// depth cursor (the view record, item 14), the display options (item 15),
// the frames with their overlays and data boxes, and the keys.
//
//   1000..1002  one chart over the whole pane
//   1003        split zoom: the zoomed chart left, the same frequency at
//               zoom level 0 right
//   1004        split frequency: 200 kHz left, 50 kHz right
//
// Listens to the events of one table shared by every chart pane: {1, 2, 1,
// 8, 9}, whose first entry becomes 3 (chart updates) once a chart image is
// bound: blink phase, first temperature report, chart update, depth range
// changed, display options saved.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/unit_settings.h"
#include "nmea/data/overlay_box_array.h"
#include "nmea/data/overlay_context.h"
#include "sonar/chart_store.h"
#include "sonar/sonar_chart_pane_records.h"
#include "sonar/sonar_settings.h"
#include "ui/page_factory.h"
#include "ui/window.h"

class SonarChartPane : public Window, public SonarChartRecords {
 public:
  static constexpr uint32_t kFirstPane = 1000;
  static constexpr uint32_t kLastPane = 1004;
  static constexpr uint32_t kSplitZoomPane = 1003;
  static constexpr uint32_t kSplitFrequencyPane = 1004;
  // Rows of a frame above the chart's first row, and rows of the pane that
  // are not chart rows (H = pane height - 33).
  static constexpr int32_t kTopMargin = 17;
  static constexpr int32_t kFrameRows = 33;
  static constexpr int32_t kHighestLevel = 2;

  // One chart frame: where, at which zoom level, with which overlays, and
  // which chart image it shows.
  struct Frame {
    int16_t x = 0, y = 0, w = 0, h = 0;
    int16_t zoom = 0;
    uint8_t scope = 0;            // the amplitude scope
    uint8_t all_boxes = 0;        // data boxes: see DrawFrameBoxes
    uint8_t zoom_bar = 0;
    uint8_t zone_bar = 0;
    uint8_t zoom_label = 0;
    uint8_t frequency_label = 0;
    uint8_t frequency = 0;        // 0 200 kHz, 1 50 kHz
    uint8_t image = 0;            // chart image 0 or 1
    uint8_t split_frequency = 0;  // a frame of the split frequency pane
  };

  explicit SonarChartPane(const PageArguments& arguments);
  ~SonarChartPane() override;

  // "Yes" (1) to the auto-range question switches the automatic depth range
  // (and the fish symbols) off.
  void OnDialogResult(uint16_t button) override;
  void OnKeyUp(uint8_t pressed) override { MoveKey(pressed, true); }
  void OnKeyDown(uint8_t pressed) override { MoveKey(pressed, false); }
  void OnKeyLeft(uint8_t pressed) override;
  void OnKeyRight(uint8_t pressed) override;
  // Hides the cursor, or counts releases: the fourth on a product of type 0
  // shows page 5 of layout group 2.
  void OnKeyExit(uint8_t pressed) override;
  void OnKeyZoomIn(uint8_t pressed) override;
  void OnKeyZoomOut(uint8_t pressed) override;
  // The MENU entries; the data-box list becomes the current overlay list.
  void OnBecomeActive() override;
  // Records, units, data boxes, the chart images and the scale.
  void OnActivate() override;
  // Key repeat: the arrows every 20, the zoom keys every 200; then the
  // window flag.
  void PostSelfRequests() override;
  // H and the key acceleration.
  void Populate() override;
  void Draw() override;
  // 2 the data boxes, 8 the chart record, scale and images, 9 the view and
  // the display options.
  void OnDeviceDatabaseNotice(uint32_t event) override;

  // The shared event list.
  static const uint32_t* EventList();

  // ---- what the pane holds, for tests ----
  const SonarChartView& View() const { return view_; }
  const ChartDisplayOptions& Options() const { return options_; }
  int16_t ChartHeight() const { return chart_height_; }
  uint16_t Acceleration() const { return acceleration_; }
  uint16_t ZoomMax() const { return zoom_max_; }
  bool ChartReady() const { return chart_ready_ != 0; }
  uint16_t ExitCount() const { return exit_count_; }
  int16_t EffectiveLevel() const;
  float ScaleTop() const { return top_; }
  float ScaleBottom() const { return bottom_; }
  float ScaleSpan() const { return span_; }
  const OverlayBoxArray& Boxes() const { return boxes_; }
  const CountedPtr<Sonar::ChartHolder>& Image(int32_t i) const { return images_[i == 0 ? 0 : 1]; }

  // ---- the depth mapping of a frame at zoom level z (display units) ----
  static int32_t ClampLevel(int32_t z) { return z < 0 ? 0 : (z > kHighestLevel ? kHighestLevel : z); }
  // Sv = S / 2^z.
  double VisibleSpan(int32_t z) const;
  // Tv = T + first row[z] x S / (H x 2^z).
  double VisibleTop(int32_t z) const;
  // round((d - Tv) x H / Sv): the depth's row below the frame's row 16.
  int32_t DepthRow(double depth, int32_t z) const;

  // A minor tick or a grid label of the depth scale: its row in the frame
  // and its depth.
  struct ScaleMark {
    int16_t row;
    float value;
  };
  // The minor ticks (not at a major step) down to the frame's height, or the
  // grid labels down to it + 2^z, between the range labels; at most
  // `capacity`.
  int32_t DepthScaleMarks(int32_t z, int32_t frame_h, bool labels, ScaleMark* out, int32_t capacity) const;
  // The range labels: an integer within 0.09 of one (the bottom also from
  // 100 on), else one decimal in a field of 3 (top) or 4 (bottom).
  static String TopRangeLabel(float top);
  static String BottomRangeLabel(float bottom);
  // "2X Zoom" on frames wider than 240 pixels, "2X" on others; empty at
  // level 0.
  static String ZoomCaption(int32_t z, int32_t frame_w, int language);
  // "Chart Stopped" is not shown on page 5 of the current layout group.
  static bool StoppedCaptionShown();

 protected:
  // The sonar's chart calls, each in one place.
  virtual uint32_t RenderChartImage(const uint16_t size[2], int16_t shift, int16_t first_row, uint8_t channel_code,
                                    CountedPtr<Sonar::ChartHolder>* out);
  virtual void MoveChartView(int32_t image, int16_t first_row);
  virtual void CopyChartView(int32_t image, int16_t x, int16_t y, uint16_t width, uint16_t rows);

  // The overlays of a frame (sonar_chart_overlays.cpp). The bars take the
  // right edge they may use and return their own left edge - 1; without a
  // chart they draw nothing and return it unchanged, as the scale and the
  // scope draw nothing.
  // The zone alarm's depths as a colour-35 box with "ALARM" on a colour-6 bar.
  virtual int32_t DrawZoneAlarmBar(const Frame& frame, int32_t right);
  // The views of levels 1 (a colour-34 box) and 2 (a colour-9 frame inside
  // it) on a colour-6 bar, labelled "2X" and "4X".
  virtual int32_t DrawZoomBar(const Frame& frame, int32_t right);
  // Per chart row the sample of the newest ping of the frame's frequency as a
  // bar from `left`; the colour-28 area alone while the chart stands or the
  // ping is of another range.
  virtual void DrawAmplitudeScope(const Frame& frame, int32_t left, int32_t width, int32_t inset);
  // Three lines at `scale_x`, the range labels at the top and bottom depths,
  // minor ticks and grid labels.
  virtual void DrawDepthScale(const Frame& frame, int32_t scale_x, int32_t range_font, int32_t grid_font);
  // Zoom and frequency labels, "Simulated" and "Chart Stopped".
  virtual void DrawChartCaptions(const Frame& frame, int32_t scale_x);
  // Two lines at the cursor's depth up to `right` and the depth in a box.
  virtual void DrawDepthCursor(const Frame& frame, int32_t right, int32_t font);

  // One frame (the overlays, the chart body and the data boxes).
  void DrawChartFrame(const Frame& frame);

 private:
  bool ZoneAdjusting() const { return (options_.flags & kZoneAlarmAdjusting) != 0; }
  // Chart rows (H) and the largest first row of level z (H x 2^z - H).
  int32_t LastFirstRow(int32_t z) const;
  // The view record and display options read anew; the view is held within
  // its limits.
  void LoadRecords();
  void HoldView();
  void SaveView();
  void LoadBoxes();
  void ReadChartRecords();
  void UpdateDepthScaleRange();
  void ReadChartLiveValues();
  void BindChartImages();
  // The frames of the pane, in their drawing order.
  int32_t PaneFrames(Frame frames[2]) const;

  void MoveKey(uint8_t pressed, bool up);
  void ShiftZoomWindowUp(int32_t n);
  void ShiftZoomWindowDown(int32_t n);
  // Step 1 of a shift: false when the automatic depth range stops it.
  bool ShiftAllowed();
  void AskAutoRange();
  // Moves the views to the first row of level z.
  void MoveViews(int32_t z, uint16_t level0_before);
  void TrackBottomInZoom(int16_t zoom);

  void DrawFrameBoxes(const Frame& frame);
  void DrawDivider();
  void DrawParameters();

  uint16_t zoom_max_ = 0;
  uint8_t chart_ready_ = 0;
  uint16_t acceleration_ = 4;
  int16_t chart_height_ = 0;  // H
  float top_ = 0.0f;          // T, display units
  float bottom_ = 0.0f;       // B
  float span_ = 0.0f;         // S
  double depth_ = 0.0;        // data item 10, display units
  uint8_t depth_valid_ = 0;
  float zone_upper_ = 0.0f;  // display units
  float zone_lower_ = 0.0f;
  uint16_t record_field_ = 0;
  UnitSettings units_;
  double depth_factor_ = 1.0;
  SonarChartView view_;
  ChartDisplayOptions options_;
  SonarFeatures features_;
  SonarChartSettings chart_;
  uint32_t preset_ = 0;
  OverlayContext overlay_;
  CountedPtr<Sonar::ChartHolder> images_[2];
  uint8_t chart_running_ = 0;
  uint8_t simulator_on_ = 0;
  OverlayBoxArray boxes_;
  int32_t chart_width_ = 0;
  uint16_t exit_count_ = 0;
};

RefPtr<Window> MakeSonarChartPane(const PageArguments& arguments);
