#pragma once
// `FlasherPane`: the newest sonar ping as a ring. The depth range runs once
// round the dial, clockwise from 12 o'clock (ring layout 1: round the right
// half, with a zoom on the bottom in the left half); the echo strength at
// each depth colours the ring; a radial marker points at the bottom and the
// depth stands in digits in the middle. Pane 1005 shows the frequency of the
// sonar features; pane 1006 both frequencies side by side. UP and RIGHT raise,
// DOWN and LEFT lower the flasher's own sensitivity level (1, or 2 when the
// sonar layout record's flag is set) of the 200 kHz channel.
//
// Listens to events 3 (a ping was drawn), 1 (the blink phase) and 8 (the
// depth range changed, which reloads the settings).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "foundation/unit_settings.h"
#include "nmea/data/overlay_box_array.h"
#include "nmea/data/overlay_context.h"
#include "sonar/colour_palettes.h"
#include "sonar/colour_ramp.h"
#include "sonar/flasher_dial.h"
#include "sonar/sonar_settings.h"
#include "ui/page_factory.h"
#include "ui/window.h"

// Settings item 87, field 0: stored as f32, then the layout as u16 (read
// back sign-extended), 6 bytes. No page writes it.
constexpr uint32_t kFlasherSettingsItem = 87;
struct FlasherSettings {
  float spare = 60.0f;     // not used
  int32_t ring_layout = 0;  // 0 the range round the whole ring, 1 range right and bottom zoom left; others draw as 0
};
extern const SonarRecordLayout kFlasherSettingsLayout;

class FlasherPane : public Window {
 public:
  static constexpr uint32_t kSinglePane = 1005;
  static constexpr uint32_t kDualPane = 1006;

  explicit FlasherPane(const PageArguments& arguments);
  ~FlasherPane() override;

  void OnKeyUp(uint8_t pressed) override { AdjustSensitivity(pressed, +1); }
  void OnKeyDown(uint8_t pressed) override { AdjustSensitivity(pressed, -1); }
  void OnKeyLeft(uint8_t pressed) override { AdjustSensitivity(pressed, -1); }
  void OnKeyRight(uint8_t pressed) override { AdjustSensitivity(pressed, +1); }
  // The MENU entries: the data-box list becomes the current overlay list.
  void OnBecomeActive() override;
  // Settings, units, data boxes, the scale and the title.
  void OnActivate() override;
  // Key repeat: LEFT and RIGHT every 200 ms, UP and DOWN every 20 ms, the
  // zoom keys every 200 ms.
  void PostSelfRequests() override;
  // The dial's geometry, the data boxes and the centre font.
  void Populate() override;
  void Draw() override;
  // Event 8 reloads the settings.
  void OnDeviceDatabaseNotice(uint32_t event) override;

  // Item 87 over the defaults {60.0, 0}; a missing or short record is
  // written back and marked changed.
  static void LoadSettings(const MailboxAddress& mailbox, FlasherSettings* out);

  // ---- what the pane worked out, for tests ----
  int32_t OuterRadius() const { return outer_; }
  int32_t InnerRadius() const { return inner_; }
  // Label radius for a text of 1..4 characters (longer texts use the 4th).
  int32_t LabelRadius(int32_t characters) const;
  // The quarter tables: 0 radius r, 1 R, 2 r - 10, 3..6 the label radii.
  const FlasherQuarter& Quarter(int32_t table) const { return quarters_[table]; }
  const uint8_t* RingMap() const { return ring_map_.get(); }
  int32_t RingMapBytes() const { return ring_map_bytes_; }
  int32_t CentreFont() const { return centre_font_; }
  uint32_t LevelIndex() const { return level_index_; }
  float ScaleTop() const { return top_; }
  float ScaleBottom() const { return bottom_; }
  int32_t RingLayout() const { return settings_.ring_layout == 1 ? 1 : 0; }
  // The step of a depth (display units) on the scale, and whether the
  // marker shows at it.
  int32_t StepOf(double depth) const;
  bool MarkerShown(double depth) const;
  // The colour list and ramp of the last drawn dial.
  const uint8_t* ColourList() const { return colours_; }
  const ColourRamp& Ramp() const { return ramp_; }
  // Whether the last dial drew its ring (the ping matched the chart), and
  // what its colour list was filled from.
  bool RingDrawn() const { return ring_drawn_; }
  const FlasherRingInput& RingInput() const { return ring_input_; }
  const OverlayBoxArray& Boxes() const { return boxes_; }

  // The digits of a depth in the middle of the dial.
  static String CentreDigits(double depth);

 private:
  // Which data boxes a frame draws.
  enum class FrameBoxes : uint8_t { kAll, kDepthOnly };

  // A pane too small for the dial (R below 15, so the centre disc's radius
  // r - 11 below 0) draws its frame and texts only.
  bool DialFits() const { return outer_ >= 15; }
  void AdjustSensitivity(uint8_t pressed, int16_t step);
  void LoadBoxes();
  void MakeTitle();
  void DrawFlasherFrame(const Rect& frame, FrameBoxes boxes, uint8_t label, uint8_t frequency, uint8_t dual);
  void DrawFlasherDial(const Rect& frame, int32_t cx, int32_t cy, uint8_t frequency);
  // Copies the ping of the frequency when it matches the chart record; false
  // when it does not or the chart is stopped.
  bool TakePing(uint8_t frequency, int32_t* top_entry, int32_t* bottom_entry);
  void DrawMarker(int32_t cx, int32_t cy);
  void DrawFlasherScale(const Rect& frame, int32_t cx, int32_t cy, uint8_t label, uint8_t frequency);
  void DrawTick(int32_t cx, int32_t cy, int32_t step, int32_t style);
  void DrawLabel(int32_t cx, int32_t cy, int32_t step, const String& text, int32_t font);
  void DrawBoxes(const Rect& frame, FrameBoxes boxes, int32_t corner_count);

  uint32_t level_index_ = 1;
  uint32_t preset_ = 0;
  UnitSettings units_;
  double depth_factor_ = 1.0;
  FlasherSettings settings_;
  SonarFeatures features_;
  SonarChartSettings chart_;
  OverlayBoxArray boxes_;
  OverlayContext overlay_;
  uint8_t simulator_on_ = 0;
  uint8_t chart_running_ = 0;
  String keel_suffix_;
  float keel_ = 0.0f;
  float top_ = 0.0f;     // T, display units
  float bottom_ = 0.0f;  // B
  float span_ = 0.0f;    // S = B - T
  double depth_ = 0.0;   // display units
  uint8_t depth_valid_ = 0;
  int16_t percent_ = 0;  // the sensitivity of the ping taken
  int16_t image_width_ = 0;

  int32_t outer_ = 0;  // R
  int32_t inner_ = 0;  // r
  int32_t label_radii_[4] = {};
  FlasherQuarter quarters_[7] = {};
  RefPtr<uint8_t> ring_map_;
  int32_t ring_map_bytes_ = 0;
  int32_t centre_font_ = 26;
  int32_t digit_height_ = 0;

  ColourPalettes palettes_;
  ColourRamp ramp_{palettes_};
  uint8_t samples_[kFlasherSamples] = {};
  uint8_t colours_[kFlasherColourCount] = {};
  bool ring_drawn_ = false;
  FlasherRingInput ring_input_;
};

RefPtr<Window> MakeFlasherPane(const PageArguments& arguments);
