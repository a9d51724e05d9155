#include "widgets/widget_sheet.h"

#include "graphics/box_draw.h"
#include "graphics/builtin_images.h"
#include "graphics/sheet_canvas.h"
#include "graphics/test_card.h"
#include "widgets/check_box.h"
#include "widgets/group_box.h"
#include "widgets/label.h"
#include "widgets/push_button.h"
#include "widgets/radio_button.h"
#include "widgets/scroll_bar.h"
#include "widgets/sheet_widgets.h"
#include "widgets/standard_colours.h"
#include "widgets/tick_scale.h"

namespace {

// The font of the sheet's buttons, check boxes and radio buttons: their
// captions then keep one size.
constexpr int32_t kControlFont = 10;

// A widget at (x, y), w x h, captioned in a font.
template <class W>
RefPtr<W> PlaceCaptioned(GraphicsPort& port, int x, int y, int w, int h, const char* caption,
                         int32_t font = kDefaultWidgetFont) {
  RefPtr<W> widget = Place<W>(port, x, y, w, h);
  if (widget) Caption(*widget, caption, font);
  return widget;
}

struct ControlLook {
  const char* caption;
  uint8_t focused;
  uint8_t active;
  uint8_t enabled;
  uint8_t on;  // pressed, checked or selected
};

void ShowControl(Control& control, const ControlLook& look) {
  control.focused = look.focused;
  control.enabled = look.enabled;
  DrawClipped(control, look.active);
}

void DrawPushButtons(GraphicsPort& port, int y) {
  const ControlLook looks[] = {{"Normal", 0, 1, 1, 0},  {"Focused", 1, 1, 1, 0}, {"Inactive", 1, 0, 1, 0},
                               {"Pressed", 0, 1, 1, 1}, {"Held", 1, 1, 1, 1},    {"Disabled", 0, 1, 0, 0}};
  int x = 4;
  for (const ControlLook& look : looks) {
    RefPtr<PushButton> button = PlaceCaptioned<PushButton>(port, x, y, 74, 30, look.caption, kControlFont);
    if (!button) return;
    button->pressed = look.on;
    ShowControl(*button, look);
    x += 79;
  }
}

// Two rows of four: off, on, focused, focused in an inactive window; then
// the same disabled.
constexpr ControlLook kMarkLooks[] = {
    {"Off", 0, 1, 1, 0},      {"On", 0, 1, 1, 1},          {"Focused", 1, 1, 1, 0},    {"Inactive", 1, 0, 1, 1},
    {"Disabled", 0, 1, 0, 0}, {"Disabled on", 0, 1, 0, 1}, {"Dis. focus", 1, 1, 0, 1}, {"Dis. inactive", 1, 0, 0, 0}};

template <class W>
void DrawMarkedControls(GraphicsPort& port, int y, uint8_t W::*mark) {
  for (int i = 0; i < 8; ++i) {
    RefPtr<W> widget =
        PlaceCaptioned<W>(port, 4 + (i % 4) * 119, y + (i / 4) * 23, 114, 22, kMarkLooks[i].caption, kControlFont);
    if (!widget) return;
    (*widget).*mark = kMarkLooks[i].on;
    ShowControl(*widget, kMarkLooks[i]);
  }
}

void DrawGroupBoxes(GraphicsPort& port, int y) {
  struct Box {
    int x, w;
    const char* caption;
    uint8_t enabled;
  };
  const Box boxes[] = {{4, 150, "Group", 1}, {160, 100, "", 1}, {266, 60, "Settings", 1}, {332, 144, "Disabled", 0}};
  for (const Box& box : boxes) {
    RefPtr<GroupBox> group = PlaceCaptioned<GroupBox>(port, box.x, y, box.w, 56, box.caption);
    if (!group) return;
    group->enabled = box.enabled;
    DrawClipped(*group, 1);
  }
}

// Each label in a thin frame that shows its box.
void DrawLabels(GraphicsPort& port, int y) {
  SetSheetGrey(port, kSlotPen, 4);
  struct Text {
    const char* caption;
    uint32_t alignment;
    uint8_t enabled;
  };
  const Text texts[] = {
      {"Left", kAlignLeft, 1}, {"Centre", kAlignCentre, 1}, {"Right", kAlignRight, 1}, {"Disabled", kAlignCentre, 0}};
  int x = 4;
  for (const Text& text : texts) {
    RefPtr<Label> label = PlaceCaptioned<Label>(port, x + 1, y + 1, 114, 24, text.caption);
    if (!label) return;
    label->alignment = text.alignment;
    label->enabled = text.enabled;
    port.DrawBox(x, y, x + 115, y + 25, kBoxFrame);
    DrawClipped(*label, 1);
    x += 119;
  }
}

// A quarter of 0..99 in view at the start, the middle and the end; the
// middle one once more highlighted; and a bar with nothing to scroll that is
// drawn all the same.
void DrawScrollBars(GraphicsPort& port, int y) {
  const int32_t views[][2] = {{0, 24}, {38, 62}, {75, 99}, {38, 62}};
  for (int i = 0; i < 4; ++i) {
    RefPtr<ScrollBar> bar = Place<ScrollBar>(port, 4 + i * 23, y, ScrollBar::Thickness, 150, uint8_t{1});
    if (!bar) return;
    bar->SetRange(0, 99);
    bar->SetView(views[i][0], views[i][1]);
    bar->highlighted = i == 3;
    DrawClipped(*bar, 1);
  }
  RefPtr<ScrollBar> full = Place<ScrollBar>(port, 4 + 4 * 23, y, ScrollBar::Thickness, 50, uint8_t{1});
  if (full) {
    full->always_draw = 1;
    DrawClipped(*full, 1);
  }
  for (int i = 0; i < 3; ++i) {
    RefPtr<ScrollBar> bar = Place<ScrollBar>(port, 125, y + i * 30, 200, ScrollBar::Thickness, uint8_t{0});
    if (!bar) return;
    bar->SetRange(0, 99);
    bar->SetView(views[i][0], views[i][1]);
    DrawClipped(*bar, 1);
  }
}

// Wedges and columns at levels 2, 5 and 9 of 0..10.
void DrawTickScales(GraphicsPort& port, int y) {
  const int16_t levels[] = {2, 5, 9};
  for (int i = 0; i < 3; ++i) {
    RefPtr<TickScale> wedge = Place<TickScale>(port, 340 + i * 46, y, 40, 100);
    RefPtr<TickScale> columns = Place<TickScale>(port, 340 + i * 46, y + 110, 45, 60);
    if (!wedge || !columns) return;
    wedge->SetLevel(levels[i]);
    columns->SetLevel(levels[i]);
    columns->SetStyle(2);
    DrawClipped(*wedge, 1);
    DrawClipped(*columns, 1);
  }
}

// The strip of the start card: a group box holding one widget of each
// simple kind, on the page background.
void DrawCardStrip(GraphicsPort& port) {
  constexpr int kTop = 232;
  constexpr int kBottom = 296;
  SetStandardColours(port);
  Rect whole{0, 0, kSheetSize - 1, kSheetSize - 1};
  port.SetClipRect(&whole);
  port.DrawBox(8, kTop, 471, kBottom, kBoxFill);
  RefPtr<GroupBox> group = PlaceCaptioned<GroupBox>(port, 8, kTop, 464, kBottom - kTop + 1, "Widgets");
  RefPtr<CheckBox> check = PlaceCaptioned<CheckBox>(port, 18, 258, 100, 22, "Alarm");
  RefPtr<RadioButton> radio = PlaceCaptioned<RadioButton>(port, 122, 258, 80, 22, "Fish");
  RefPtr<PushButton> button = PlaceCaptioned<PushButton>(port, 206, 254, 64, 30, "OK");
  RefPtr<Label> label = PlaceCaptioned<Label>(port, 278, 258, 60, 24, "Depth");
  RefPtr<ScrollBar> bar = Place<ScrollBar>(port, 342, 260, 120, ScrollBar::Thickness, uint8_t{0});
  if (!group || !check || !radio || !button || !label || !bar) return;
  check->is_checked = 1;
  check->focused = 1;
  radio->selected = 1;
  bar->SetRange(0, 99);
  bar->SetView(30, 59);
  for (Widget* widget :
       {static_cast<Widget*>(group.get()), static_cast<Widget*>(check.get()), static_cast<Widget*>(radio.get()),
        static_cast<Widget*>(button.get()), static_cast<Widget*>(label.get()), static_cast<Widget*>(bar.get())}) {
    DrawClipped(*widget, 1);
  }
}

}  // namespace

void DrawWidgetSheet(GraphicsPort& port) {
  StartWidgetSheet(port);
  DrawPushButtons(port, 4);
  DrawMarkedControls<CheckBox>(port, 40, &CheckBox::is_checked);
  DrawMarkedControls<RadioButton>(port, 90, &RadioButton::selected);
  DrawGroupBoxes(port, 140);
  DrawLabels(port, 202);
  DrawScrollBars(port, 236);
  DrawTickScales(port, 236);
}

void DrawStartCard(GraphicsPort& port) {
  DrawTestCard(port);
  DrawCardStrip(port);
}

void PresentStartCard() {
  // The strip's check box, radio button and scroll bar draw images of list
  // 0; registering them again later puts the same images back.
  RegisterBuiltinImages();
  PresentTestCard(&DrawStartCard);
}
