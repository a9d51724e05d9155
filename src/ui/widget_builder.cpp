// Widgets made from a window's descriptor table.

#include "foundation/debug_trace.h"
#include "ui/window.h"
#include "widgets/control.h"
#include "widgets/keyed_control.h"

void Window::BuildWidgets(const WidgetDescriptor* table) {
  focus = 0;
  focusable = 1;
  for (int16_t i = 0; i < widget_count; ++i) {
    const WidgetDescriptor& record = table[i];
    String text = record.text ? record.text->Text(static_cast<int>(language)) : String();
    if (record.kind == kKindWindowTitle) {
      title = text;
      vertical_title = record.style != 0;
      continue;
    }
    // Codes that name no widget the builder makes (17, 21, 23 and codes
    // outside the table) leave the slot and its row as they were.
    const WidgetKindInfo* kind = FindWidgetKind(record.kind);
    if (!kind || !kind->made_by_builder) continue;
    if (!widgets || record.widget_id < 0 || record.widget_id >= widget_count) {
      DbgPrintf("BuildWidgets: widget id %d outside 0..%d skipped", record.widget_id, widget_count - 1);
      continue;
    }
    Point position{static_cast<int16_t>(x + record.x), static_cast<int16_t>(y + record.y)};
    RefPtr<Widget>& slot = widgets[record.widget_id];
    // A kind whose class is missing counts as a failed allocation.
    slot = kind->make && port ? kind->make(position, PackSize(record.w, record.h), *port, record.style) : nullptr;
    if (!slot) continue;
    if (navigation) {
      SetNavigation(record.widget_id, record.up, record.down, record.left, record.right);
    }
    Widget& widget = *slot;
    if (widget.keyed) {
      auto& keyed = static_cast<KeyedControl&>(widget);
      keyed.side_label_width = record.side_label_width;
      keyed.side_label = record.side_label_width != 0;
    }
    widget.SetFont(record.font);
    widget.SetCaption(text);
    Control* control = AsControl(&widget);
    if (record.help && control) control->SetHelpText(record.help->Text(static_cast<int>(language)));
  }
}

void Window::SetNavigation(int16_t widget, int16_t up, int16_t down, int16_t left, int16_t right) {
  if (!navigation || widget < 0 || widget >= widget_count) return;
  NavigationRow& row = navigation[widget];
  row[kFocusUp] = up;
  row[kFocusDown] = down;
  row[kFocusLeft] = left;
  row[kFocusRight] = right;
}
