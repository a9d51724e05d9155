#include "pages/card_format_error_popup.h"

#include <algorithm>

#include "graphics/builtin_images.h"
#include "graphics/text_api.h"
#include "graphics/text_draw.h"
#include "text/dialog_texts.h"

namespace {

// The notices' key: the popup is one of them.
constexpr uint32_t kPopupKey[2] = {1, 3};
constexpr const char* kMessage = "Unrecognized MMC card format";
// Where the title bar ends and the frame's inner edge lies.
constexpr int16_t kTitleBottom = 23;
constexpr int16_t kFrameEdge = 2;
// The icon's middle and the text's start, from the box's left edge: the box
// is 44 pixels wider than the text, which leaves the icon 2 pixels inside
// the frame, 4 between icon and text, and 5 after the text.
constexpr int16_t kIconMiddle = 19;
constexpr int16_t kTextStart = 39;

}  // namespace

CardFormatErrorPopup::CardFormatErrorPopup(const RefPtr<Window>& parent)
    : Window(parent, kPopupKey, 0, PackSize(1, 1), 0), text_(kMessage) {
  title = String(kErrorTitle.Text(static_cast<int>(language)));
}

Rect CardFormatErrorPopup::Layout(int16_t text_width, int16_t text_height) {
  const int16_t half_icon = kIconWidth / 2;
  const int16_t height = std::max(text_height, kIconWidth);
  Rect box;
  box.x1 = static_cast<int16_t>(233 - text_width / 2 - half_icon);
  box.x2 = static_cast<int16_t>(247 + half_icon + text_width / 2);
  box.y1 = static_cast<int16_t>(235 - height / 2);
  box.y2 = static_cast<int16_t>(264 + height / 2);
  return box;
}

void CardFormatErrorPopup::Populate() {
  int32_t font = kFont;
  String wrapped;
  TextSize size{};
  WrapText(&font, String(kMessage), kMaxTextWidth, &wrapped, &size);
  text_ = wrapped;
  const Rect box = Layout(static_cast<int16_t>(size.width), static_cast<int16_t>(size.height));
  x = box.x1;
  y = box.y1;
  right = box.x2;
  bottom = box.y2;
  w = static_cast<int16_t>(right - x + 1);
  h = static_cast<int16_t>(bottom - y + 1);
}

void CardFormatErrorPopup::Draw() {
  Window::Draw();
  if (!port) return;
  const int32_t middle = (y + kTitleBottom + bottom - kFrameEdge) / 2;
  port->DrawImage(x + kIconMiddle, middle, kImageErrorIcon, true, false);
  port->SetFont(kFont);
  port->DrawText(x + kTextStart, middle, text_, kTextCentreY);
}

RefPtr<CardFormatErrorPopup> MakeCardFormatErrorPopup(const RefPtr<Window>& parent) {
  return MakeDialog<CardFormatErrorPopup>(parent);
}
