#pragma once
// A control that also takes the four arrow keys and has an edit mode,
// entered and left with ENT.
//
// The key handlers get pressed 1 on key-down and 0 on key-up and return true
// when the key was not used (the window then beeps).

#include <cstdint>

#include "widgets/control.h"

class KeyedControl : public Control {
 public:
  KeyedControl(Point pos, uint32_t size, const GraphicsPort& port);

  virtual bool OnKeyDown(uint8_t pressed) { return pressed != 0; }
  virtual bool OnKeyUp(uint8_t pressed) { return pressed != 0; }
  virtual bool OnKeyLeft(uint8_t pressed) { return pressed != 0; }
  virtual bool OnKeyRight(uint8_t pressed) { return pressed != 0; }
  // Enters (1) or leaves (0) edit mode, keeping what was edited; returns
  // the edit flag.
  virtual uint8_t SetEditing(uint8_t on);
  // Leaves edit mode; subclasses that keep a value put back the one saved
  // when editing began.
  virtual void CancelEdit() { editing = 0; }
  // ENT goes to `OnKeyEnter` instead of toggling edit mode.
  virtual bool WantsEnter() const { return false; }

  // The strong look while the window is active and the control not editing.
  FocusLook Look(uint8_t active) const { return FocusLookFor(active && !editing); }
  // The caption at (x1 + 2, y1 + 2) on a box from the top edge down to
  // `bottom`: the focus box when focused (with a focus frame), else a box
  // in `unfocused_style`.
  void DrawCaptionBox(uint8_t active, int32_t bottom, int32_t unfocused_style);

  uint8_t caption_above = 0;  // caption in the upper half, value in the lower
  uint8_t editing = 0;
  uint8_t enter_to_window = 0;     // ENT in the window's edit mode goes to the window
  uint8_t enter_toggles_edit = 1;  // 0: ENT is refused unless `WantsEnter`
  uint8_t focus_frame = 1;         // a focus frame around the caption when focused
  uint8_t side_label = 0;          // caption left of the value, `side_label_width` percent wide
  int32_t side_label_width = 0;

 protected:
  void LimitCaptionBox(int32_t* max_width, int32_t* max_height) const override;
};
