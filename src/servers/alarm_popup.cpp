/*
 * Lays out and draws the popup for the alarm at the head of AlarmList. Populate copies that
 * alarm's text and kind and derives the window's size from the wrapped text; Draw and OnKeyExit
 * then work from these copies, so Populate has to run before them.
 */
#include "servers/alarm_popup.h"

#include <algorithm>

#include "graphics/text_api.h"
#include "graphics/text_draw.h"
#include "servers/alarms.h"
#include "text/alarm_texts.h"

namespace {

constexpr int32_t kWrapWidth = 209;
constexpr int32_t kMostTextHeight = 461;
constexpr int16_t kScreen = 480;
constexpr int16_t kTextMargins = 67;  // the image column and the margins
constexpr int16_t kLeastTextHeight = 31;
constexpr int16_t kFrameHeight = 43;  // title bar and margins
constexpr int16_t kTitleHeight = 19;
constexpr int16_t kImageX = 12;
constexpr int16_t kImageY = 31;
constexpr int16_t kTextX = 55;
constexpr int32_t kAlarmImage = 69;

// A side of the window and its start, centred on the screen; a side above
// the screen's is cut to it and starts at 0.
void Centre(int16_t side, int16_t* length, int16_t* start) {
  *length = std::min(side, kScreen);
  *start = side > kScreen ? 0 : static_cast<int16_t>((kScreen - side) / 2);
}

}  // namespace

AlarmPopup::AlarmPopup(const PageArguments& a)
    : Window(a.key, a.position, a.size, 0, a.parent, a.mutex, a.port, a.factory, a.language) {}

void AlarmPopup::Populate() {
  title = kAlarmTitle.Text(static_cast<int>(language));
  font_ = kTextFont;
  // With no alarm listed the window becomes an empty rectangle, right and bottom lying one before
  // x and y, and Draw skips it.
  if (!AlarmList::Instance().Head(&kind_, &text_)) {
    w = h = 0;
    right = static_cast<int16_t>(x - 1);
    bottom = static_cast<int16_t>(y - 1);
    return;
  }
  if (text_.Length() == 0) return;
  String wrapped;
  TextSize size{};
  if (WrapText(&font_, text_, kWrapWidth, &wrapped, &size) != 0) {
    // An alarm whose text cannot be wrapped is taken off the list, as it could not be shown.
    AlarmList::Instance().ClearKind(kind_);
    return;
  }
  if (size.height > kMostTextHeight) {
    String fitted;
    int32_t fitted_font = font_;
    // If fitting fails, the wrapped text and font stay, and Centre cuts the window to the screen.
    if (FitText(&font_, text_, kWrapWidth, kMostTextHeight, &fitted_font, &fitted, &size) == 0) {
      wrapped = fitted;
      font_ = fitted_font;
    }
  }
  text_ = wrapped;
  const int16_t width = static_cast<int16_t>(size.width + kTextMargins);
  // A text 20 high counts as 31, so the window is 74 high and starts at y = (480 - 74) / 2 = 203.
  const int16_t height = static_cast<int16_t>(std::max<int32_t>(size.height, kLeastTextHeight) + kFrameHeight);
  Centre(width, &w, &x);
  Centre(height, &h, &y);
  right = static_cast<int16_t>(x + w - 1);
  bottom = static_cast<int16_t>(y + h - 1);
}

void AlarmPopup::Draw() {
  if (h <= 0 || !port) return;
  Window::Draw();
  port->SetFont(font_);
  port->DrawImage(x + kImageX, y + kImageY, kAlarmImage, false, false);
  // Centres the text below the title bar: with h = 74 the middle is y + 27 + 19.
  port->DrawText(x + kTextX, y + (h - kTitleHeight) / 2 + kTitleHeight, text_, kTextCentreY);
}

void AlarmPopup::OnKeyExit(uint8_t pressed) {
  // Uses the kind copied by Populate, so the alarm shown is the one ended even if another has
  // become the head since.
  if (!pressed) AlarmList::Instance().ClearKind(kind_);
}

RefPtr<Window> MakeAlarmPopup(const PageArguments& arguments) { return MakeRef<AlarmPopup>(arguments); }
