/*
 * Draws a battery symbol in three layers: terminal, body frame, then a charge bar that grows from
 * the minus end towards the terminal, with the two signs on top. Everything is derived from the
 * box corners and one percentage.
 */
#include "nmea/data/battery_icon.h"

#include "foundation/string.h"
#include "graphics/box_draw.h"
#include "graphics/graphics_port.h"
#include "graphics/text_draw.h"

namespace {

constexpr int64_t kEmptyCentivolts = 760;
constexpr int64_t kFullSpanCentivolts = 500;
constexpr int32_t kSignFont = 20;
// Logical colours: the outline, the charge and the standard fill.
constexpr int32_t kOutlineColour = 7;
constexpr int32_t kChargeColour = 4;
constexpr int32_t kStandardFillColour = 6;
constexpr int32_t kPenSlot = 0;
constexpr int32_t kFillSlot = 5;

}  // namespace

void DrawBatteryIcon(GraphicsPort& port, uint32_t centivolts, Point top_left, Point bottom_right) {
  const int32_t x1 = top_left.x, y1 = top_left.y, x2 = bottom_right.x, y2 = bottom_right.y;
  const int32_t w = x2 - x1, h = y2 - y1;
  const bool lying = w >= h;
  // Signed: a voltage below the empty one must give a negative charge, not
  // a wrapped huge one.
  const int64_t charge = (static_cast<int64_t>(centivolts) - kEmptyCentivolts) * 100 / kFullSpanCentivolts;
  // The terminal takes a tenth of the long side and the body gets the rest.
  const int32_t body_left = lying ? x1 + w / 10 : x1;
  const int32_t body_top = lying ? y1 : y1 + h / 10;
  const int32_t inner = lying ? x2 - body_left : y2 - body_top;

  port.SetColour(kPenSlot, kOutlineColour);
  port.SetColour(kFillSlot, kChargeColour);
  // The percentage is cut to a whole number, so 1264 still gives 100 and 1265 is the first voltage
  // to give 101 and fill the terminal.
  const int32_t terminal_style = charge > 100 ? kBoxFilledFrame : kBoxFrame;
  if (lying) {
    port.DrawBox(x1, y1 + h / 4, x1 + w / 10, y2 - h / 4, terminal_style);
  } else {
    port.DrawBox(x1 + w / 4, y1, x2 - w / 4, y1 + h / 10, terminal_style);
  }
  port.DrawBox(body_left, body_top, x2, y2, kBoxFrame);

  // Two pixels are left for the frame. With x from 0 to 100 the body starts at 10 and inner is 90;
  // at 1010 centivolts the charge is 50, fill is 88 * 50 / 100 = 44, and the bar spans x 55 to 99.
  const int64_t fill = charge <= 100 ? (inner - 2) * charge / 100 : inner - 2;
  // Skips an empty bar and the negative fill of a low voltage.
  if (fill >= 1) {
    const int32_t f = static_cast<int32_t>(fill);
    if (lying) {
      port.DrawBox(x2 - f - 1, y1 + 1, x2 - 1, y2 - 1, kBoxFill);
    } else {
      port.DrawBox(x1 + 1, y2 - f - 1, x2 - 1, y2 - 1, kBoxFill);
    }
  }

  port.SetFont(kSignFont);
  if (lying) {
    port.DrawText(body_left + 3, y1 + h / 2, String("+"), kTextCentreY);
    port.DrawText(x2 - 3, y1 + h / 2, String("-"), kTextCentreY | kTextRightEnd);
  } else {
    port.DrawText(x1 + w / 2 + 1, body_top + 3, String("+"), kTextCentreX);
    port.DrawText(x1 + w / 2 + 1, y2 - 3, String("-"), kTextCentreX | kTextBottomEnd);
  }
  port.SetColour(kFillSlot, kStandardFillColour);
}
