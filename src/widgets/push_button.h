#pragma once
// A framed button: raised, sunken while ENT holds it down.

#include <cstdint>

#include "widgets/control.h"

class PushButton : public Control {
 public:
  PushButton(Point pos, uint32_t size, const GraphicsPort& port);

  WidgetKind GetKind() const override { return kKindPushButton; }
  void Draw(uint8_t active) override;
  // Follows the key: down on key-down, up on key-up (and when the focus leaves).
  void OnKeyEnter(uint8_t key_down) override { pressed = key_down; }

  uint8_t pressed = 0;

 private:
  void DrawFocusBox(uint8_t active);
};
