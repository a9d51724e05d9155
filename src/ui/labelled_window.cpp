/*
 * Draws a placeholder window, either at a given place or as a centred popup or dialog, whose text
 * is built from its page key and data item at each draw.
 */
#include "ui/labelled_window.h"

#include "graphics/text_draw.h"

namespace {

constexpr int32_t kLabelFont = 10;
constexpr uint32_t kLineFlags = kTextCentreX | kTextCentreY;
constexpr int16_t kLineGap = 10;

// Packs the width into the low half and the height into the high half: 300 and 120 give 7864620.
uint32_t PopupSize() { return LabelledWindow::kPopupWidth | (LabelledWindow::kPopupHeight << 16); }

}  // namespace

LabelledWindow::LabelledWindow(const PageArguments& a, const char* class_name)
    : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language),
      data_item_(a.options ? a.options->data_id : kNoDataItem) {
  title = String(class_name);
}

// The bool has no name because its value is never read; it only selects this overload.
LabelledWindow::LabelledWindow(const PageArguments& a, const char* class_name, bool)
    : Window(a.key, 0, PopupSize(), 1, a.parent, a.mutex, a.port, a.factory, a.language),
      data_item_(a.options ? a.options->data_id : kNoDataItem) {
  title = String(class_name);
}

LabelledWindow::LabelledWindow(const RefPtr<Window>& parent, const uint32_t key[2], const char* class_name,
                               uint32_t size)
    : Window(parent, key, 0, size, 1), data_item_(kNoDataItem) {
  title = String(class_name);
}

void LabelledWindow::Draw() {
  DrawFrame(1, -1);
  if (!port) return;
  String key("{");
  key.AppendInt(static_cast<int32_t>(group));
  key += String(", ");
  key.AppendInt(static_cast<int32_t>(id));
  key += '}';
  String item("item ");
  item.AppendInt(static_cast<int32_t>(data_item_));
  port->SetFont(kLabelFont);
  const int32_t middle_x = x + (right - x) / 2;
  // The top 12 pixels are left out of the centring. With y 100 and bottom 220 the middle is 166,
  // so the two lines are centred on 156 and 176.
  const int32_t middle_y = y + 12 + (bottom - y - 12) / 2;
  port->DrawText(middle_x, middle_y - kLineGap, key, kLineFlags);
  port->DrawText(middle_x, middle_y + kLineGap, item, kLineFlags);
}
