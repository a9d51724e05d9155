#pragma once
// A spin control: an up and a down button left of a number display. Up and
// Down change the value, faster while the key is held; past an end the
// value wraps when asked to, and in angle mode a range whose minimum is
// above its maximum runs through 360/0 (a compass sector). The box never
// writes its display: the page copies the value into it.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "widgets/keyed_control.h"
#include "widgets/number_edit.h"

class ValueBox : public KeyedControl {
 public:
  // Key-downs at the plain step before the held key speeds up, and the
  // largest extra step.
  static constexpr uint16_t kPlainRepeats = 5;
  static constexpr uint16_t kMaxAccel = 10;

  // `caption_row` 1: the caption has a row above the buttons and display.
  ValueBox(Point pos, uint32_t size, const GraphicsPort& port, uint8_t caption_row);

  WidgetKind GetKind() const override { return kKindValueBox; }
  void Draw(uint8_t active) override;

  // Left and Right do nothing and are used.
  bool OnKeyLeft(uint8_t pressed) override { return false; }
  bool OnKeyRight(uint8_t pressed) override { return false; }
  bool OnKeyDown(uint8_t pressed) override;
  bool OnKeyUp(uint8_t pressed) override;
  // Keeps the value that `CancelEdit` goes back to.
  uint8_t SetEditing(uint8_t on) override;
  void CancelEdit() override;

  int32_t GetValue() const { return value; }
  // Stored unchecked.
  void SetValue(int32_t v) { value = v; }
  void SetStep(int32_t s) { step = s; }
  void SetAngleMode(uint8_t on) { angle_mode = on; }
  // Both ends as given: lo above hi is a reversed range (with angle mode,
  // one through 360/0).
  void SetRange(int32_t lo, int32_t hi, uint8_t wrap_around);

  RefPtr<NumberEdit> display;
  int32_t min_value = 0;
  int32_t max_value = 10;
  uint8_t wrap = 0;
  uint8_t angle_mode = 0;
  int32_t value = 5;
  int32_t saved_value = 5;
  int32_t step = 1;
  uint16_t down_repeats = 0;
  uint16_t up_repeats = 0;
  uint16_t accel = 0;
  uint8_t up_held = 0;
  uint8_t down_held = 0;
  uint8_t reversed = 0;
  uint8_t caption_row;

 private:
  // The step of this key-down, counting the key's repeats.
  int64_t HeldStep(uint16_t& repeats);
  bool StepDown(int64_t d);
  bool StepUp(int64_t d);
  bool CompassDown(int64_t d);
  bool CompassUp(int64_t d);
  void DrawButton(int32_t top, int32_t bottom, bool held, int32_t apex_y, int32_t base_y);
};
