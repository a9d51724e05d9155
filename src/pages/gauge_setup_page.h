#pragma once
// "Gauge Setup" {1, 34}: edits how one data box of an overlay is drawn as a
// gauge (theme, range, caution and danger bands, caption and unit texts)
// with a live preview in the upper left. Four page buttons switch the lower
// half between the Themes, Min & Max, Thresholds and Text controls. Every
// change goes at once to the opener through the apply callback, with the
// box at its own position (not the preview's).
//
// A dialog of the page that shows the box: made with
// `MakeDialog<GaugeSetupPage>(opener, box, apply)`.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "graphics/geometry.h"
#include "nmea/data/overlay_box.h"
#include "nmea/data/overlay_context.h"
#include "ui/window.h"

// The width and height of a rectangle in pixels.
struct RectSize {
  uint16_t w = 0;
  uint16_t h = 0;
};

// Both edges count: {x2 - x1 + 1, y2 - y1 + 1}. Kept beside this page (not in
// geometry.h, which nearly every file includes).
constexpr RectSize GetSize(const Rect& rect) {
  return RectSize{static_cast<uint16_t>(rect.x2 - rect.x1 + 1), static_cast<uint16_t>(rect.y2 - rect.y1 + 1)};
}

// The opener's apply: runs after every change with the page's parent and the
// edited box.
using GaugeSetupApply = void (*)(Window& parent, OverlayBox& box);

class GaugeSetupPage : public Window {
 public:
  enum WidgetId : int8_t {
    kThemesButton = 0,
    kMinMaxButton = 1,
    kThresholdsButton = 2,
    kTextButton = 3,
    kRestoreDefaultsButton = 4,
    kMinValue = 5,
    kMinAngle = 6,
    kMinorTick = 7,
    kMaxValue = 8,
    kMaxAngle = 9,
    kMajorTick = 10,
    kLowerCautionOn = 11,
    kLowerCautionFrom = 12,
    kLowerCautionTo = 13,
    kLowerDangerOn = 14,
    kLowerDangerFrom = 15,
    kLowerDangerTo = 16,
    kUpperCautionOn = 17,
    kUpperCautionFrom = 18,
    kUpperCautionTo = 19,
    kUpperDangerOn = 20,
    kUpperDangerFrom = 21,
    kUpperDangerTo = 22,
    kColourScheme = 23,
    kShowBezel = 24,
    kNeedleStyle = 25,
    kMakeTransparent = 26,
    kBarStyle = 27,
    kNeedleDirection = 28,
    kFillDirection = 29,
    kTransparency = 30,
    kCaption = 31,
    kUnitsText = 32,
    kTextPlacement = 33,
    kTitle = 34,
    kPreviewGroup = 35,
    kFrameGroup = 36,
    kThemesGroup = 37,
    kMinMaxGroup = 38,
    kLowerGroup = 39,
    kUpperGroup = 40,
    kFirstToLabel = 41,  // 41..44, one per band row
    kTextGroup = 45,
  };
  static constexpr int kWidgets = 46;

  // The four pages of controls under the preview.
  enum SetupPage : int { kThemesPage = 0, kMinMaxPage = 1, kThresholdsPage = 2, kTextPage = 3 };

  // The page over `parent` for a copy of `box`.
  GaugeSetupPage(const RefPtr<Window>& parent, const OverlayBox& box, GaugeSetupApply apply);

  void CreateWidgets() override;
  // The preview laid out in its frame, the title, the drop-downs filled and
  // the Themes page shown.
  void Populate() override;
  // Writes the control's value into the style, then applies.
  void OnControlAction(uint16_t widget) override;
  // 0..3 show their page; "Restore Defaults" asks first.
  void OnButton(uint16_t widget) override;
  // "Yes" (1) gives the box the default style of its item; any other answer
  // changes nothing.
  void OnDialogResult(uint16_t button) override;
  // The page, then the preview with the value of its source.
  void Draw() override;

  // Shows one page of controls with the buttons and controls that the
  // box's display kind and style allow, then loads them from the style.
  void ShowPage(int page);
  // Ranges and values of every control from the style.
  void LoadControls();

  const OverlayBox& Box() const { return box_; }
  // The edited box, for tests that give it a style the opener cannot.
  OverlayBox& EditedBox() { return box_; }
  const Rect& PreviewFrame() const { return frame_; }
  uint32_t NeedleDirectionCopy() const { return needle_direction_; }

 private:
  // Where the box stands in its opener's overlay, kept while the preview
  // shows it in the frame.
  struct SavedPlace {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t right_anchored = 0;
    uint8_t bottom_anchored = 0;
    uint8_t centred = 0;
  };

  bool IsDial() const;
  bool IsBar() const;
  // The style has a value range (every kind but the clock and the compass).
  bool IsRanged() const;
  // The gauge widget of the preview (none for a digital box), measured.
  void MakePreviewGauge();
  // Saves the box's place and puts it at the frame's top-left (a Trim Tabs
  // pair centred across it).
  void PlaceInFrame();
  void RestorePlace();
  // Controls reloaded, the box handed to the opener at its own place, and
  // the preview made again.
  void Apply();
  // The entered number within its field's range, written back to the field.
  int32_t EnteredNumber(int8_t id);
  void Show(int8_t id, bool shown, bool enabled);

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  GaugeSetupApply apply_;
  OverlayContext context_;
  OverlayBox box_;
  Rect frame_;
  RectSize label_size_;
  SavedPlace saved_;
  uint32_t needle_direction_ = 0;
};
