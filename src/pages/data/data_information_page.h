#pragma once
// "Data Information": describes one data value and lets the user give it a
// caption. Opened by the overlay list page for one of its boxes (opener id
// 22), it also sets the box's size and style, opens the gauge editor,
// removes the box or starts moving it; every change goes back to the opener
// at once. Opened for a device's value, it offers only the caption.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "nmea/data/overlay_box.h"
#include "nmea/data_source_key.h"
#include "nmea/data_value.h"
#include "pages/data/overlay_edit_state.h"
#include "ui/window.h"

class DataInformationPage : public Window {
 public:
  // Widget ids of the page's table.
  enum WidgetId : int8_t {
    kRemove = 0,
    kMove = 1,
    kSize = 2,
    kChangeSize = 3,
    kStyle = 4,
    kGaugeSetup = 5,
    kCaption = 6,
    kShowCaption = 7,
    kDescriptionGroup = 8,
    kTitle = 9,
    kDescription = 10,
    kOverlayGroup = 11,
  };
  static constexpr int kWidgets = 12;
  static constexpr uint32_t kPageKey[2] = {1, 33};
  // The opener id of the overlay list page.
  static constexpr uint32_t kOverlayOpener = 22;
  static constexpr int16_t kWidth = 397;
  static constexpr int16_t kHeight = 393;
  // What the plain form leaves out: the overlay controls' band.
  static constexpr int16_t kOverlayBand = 188;

  // For a box of the overlay list page, with its operations.
  DataInformationPage(const RefPtr<Window>& opener, const OverlayEditState& state);
  // For a plain value: no operations and a default box.
  DataInformationPage(const RefPtr<Window>& opener, const DataSourceKey& key);

  void CreateWidgets() override;
  // The controls of the path, the caption and title from the value's label
  // (else its abbreviation), the wrapped description, and on the overlay
  // path the box's size and style.
  void Populate() override;
  // ENT and EXIT released while the caption is being edited store the bus
  // list after the edit has ended, so the new caption survives a restart.
  void OnKeyEnter(uint8_t pressed) override;
  void OnKeyExit(uint8_t pressed) override;
  // 2 size class, 4 display kind, 6 caption, 7 show-caption flag; on the
  // overlay path the box then goes back to the opener and all is redrawn.
  void OnControlAction(uint16_t widget) override;
  // 0 "Remove" and 1 "Move" close the page first; 5 opens the gauge editor.
  void OnButton(uint16_t widget) override;

  // The gauge editor's apply callback: under the page's mutex, the edited
  // box goes to the opener and becomes the working box.
  static void ApplyGaugeSetup(Window& page, OverlayBox& box);

  bool FromOverlay() const { return opener_id_ == kOverlayOpener; }
  const OverlayBox& WorkingBox() const { return state_.box; }
  const DataSourceKey& Key() const { return key_; }
  // The caption: the value's label when it has one, else its abbreviation.
  const String& Caption() const { return caption_; }

 private:
  void ReadValue();
  void ShowPlainForm();
  void FillOverlayControls();
  void SetStyle(uint32_t display_kind);
  void SetCaptionLabel();
  // The box back to the opener and the display redrawn (overlay path only).
  void HandBack();
  void Show(int8_t widget, bool shown);
  void Enable(int8_t widget, bool enabled);

  RefPtr<Widget> slots_[kWidgets];
  NavigationRow rows_[kWidgets] = {};
  uint32_t opener_id_ = 0;
  OverlayEditState state_;
  DataSourceKey key_;
  DataValue value_;
  int32_t source_kind_ = 0;
  String caption_;
};
