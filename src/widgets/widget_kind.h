#pragma once
// The widget kind codes: what `Widget::GetKind` returns and what the kind
// byte of a widget descriptor names, with one row per code that the widget
// builder of the window framework reads.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "graphics/geometry.h"

class GraphicsPort;
class Widget;

enum WidgetKind : uint32_t {
  kKindGroupBox = 0,
  kKindLabel = 1,
  kKindProgressBar = 2,
  kKindScrollBar = 3,
  kKindPushButton = 4,
  kKindCheckBox = 5,
  kKindRadioButton = 6,
  kKindDropDown = 7,
  kKindListBox = 8,
  kKindColumnList = 9,
  kKindStepSlider = 10,
  kKindOptionSelector = 11,
  kKindTextBox = 12,
  kKindKnobSlider = 13,
  kKindValueBox = 14,
  kKindTextEntry = 15,
  kKindNumberEdit = 16,
  kKindPositionEntry = 17,
  kKindTimeEntry = 18,
  kKindTextField = 19,
  kKindWindowTitle = 20,  // no widget: the descriptor sets the window's title
  kKindGaugeElement = 21,
  kKindCategoryPicker = 22,
  kKindTickScale = 23,
};
constexpr int kWidgetKinds = 24;

// Makes a widget of one kind at `pos` with the packed size w | h << 16,
// drawing through a copy of `port`; `style` is the descriptor's style byte,
// whose meaning the kind gives (label alignment, radio group, scroll-bar
// orientation, caption row). Null when the heap is exhausted.
using WidgetFactory = RefPtr<Widget> (*)(Point pos, uint32_t size, const GraphicsPort& port, uint8_t style);

struct WidgetKindInfo {
  WidgetKind kind;
  const char* class_name;  // null for a code that names no class
  bool made_by_builder;    // a descriptor of this kind makes a widget
  WidgetFactory make;      // null until the class exists, and for codes the builder skips
};

// The row of a kind code; null outside 0..23.
const WidgetKindInfo* FindWidgetKind(int32_t kind);
