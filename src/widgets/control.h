#pragma once
// A widget that can take the focus, carries a help text shown in a callout
// and receives the ENT key.

#include <cstdint>

#include "widgets/widget.h"

// How a focused widget shows the focus: the box behind its caption and the
// text flags of the caption.
struct FocusLook {
  int32_t box_style;
  uint32_t text_flags;
};

// The strong look (box style 2, text flag 0x04) while the window is active
// and the widget not editing; else the weak one (style 3, flags 0x14).
FocusLook FocusLookFor(bool strong);

class Control : public Widget {
 public:
  Control(Point pos, uint32_t size, const GraphicsPort& port);

  // ENT: pressed 1 on key-down, 0 on key-up.
  virtual void OnKeyEnter(uint8_t pressed) {}
  // The help text in a callout beside the widget.
  virtual void ShowHelp();
  virtual void SetHelpText(const String& text) { help_text = text; }

  int16_t radio_group = -1;  // -1: none
  String help_text;
  uint8_t focused = 0;  // set by the window on the widget that has the focus

 protected:
  // The callout anchored at the top-left corner and at (right, bottom).
  void ShowHelpAt(int32_t right, int32_t bottom);
};
