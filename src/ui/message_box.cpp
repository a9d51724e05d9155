/*
 * Lays out a dialog around its text and buttons and reports at most one result to its owner. The
 * constructor packs the non-empty labels together and remembers their original numbers;
 * CreateWidgets then chooses a font, wraps the text, sizes and centres the box and makes the
 * buttons, and Draw relies on those measurements. A button, EXIT or the time-out ends the box, and
 * results pass through DismissReporting, which guards against a second report. Activate starts the
 * timer and OnClose cancels it.
 */
#include "ui/message_box.h"

#include <algorithm>

#include "graphics/text_api.h"
#include "services/event_generator.h"

namespace {

const uint32_t kMessageBoxKey[2] = {1, 3};
// The box listens to the delayed event while a time-out is set.
constexpr uint32_t kTimeoutEvents[] = {0};

constexpr int16_t kScreenLimit = 480;
constexpr int16_t kMinButtonWidth = 43;
constexpr int16_t kMinButtonHeight = 19;
constexpr int16_t kButtonMargin = 14;
constexpr int16_t kButtonGap = 8;
constexpr int32_t kTextWrapWidth = 409;
constexpr int32_t kTitleFont = 10;
constexpr int16_t kMaxTitleWidth = 456;
constexpr int16_t kTextMargins = 24;     // left and right of the text
constexpr int16_t kIconTextMargins = 67;  // the same with the icon column
// Added to twice kTextMargins this gives 67, the same as kIconTextMargins.
constexpr int16_t kIconColumn = 19;       // what the icon takes off a rewrapped text
constexpr int16_t kMinIconTextHeight = 31;
constexpr int16_t kTitleHeight = 19;
constexpr int16_t kTextX = 12;
constexpr int16_t kIconTextX = 55;
constexpr int16_t kIconY = 31;
constexpr uint32_t kTextFlags = 0x02;

// Firmware codes of the keys in the hidden-page key sequences.
enum SequenceKey : uint32_t {
  kSeqUp = 0,
  kSeqDown = 1,
  kSeqLeft = 2,
  kSeqRight = 3,
  kSeqMenu = 4,
  kSeqExit = 5,
  kSeqEnter = 6,
  kSeqPages = 8,
  kSeqZoomOut = 9,
  kSeqZoomIn = 10,
};

TextSize Measure(int32_t font, const String& text) {
  TextSize size{};
  MeasureText(&font, text, &size);
  return size;
}

TextSize Wrap(int32_t font, const String& text, int32_t width, String* out) {
  TextSize size{};
  WrapText(&font, text, width, out, &size);
  return size;
}

}  // namespace

MessageBox::MessageBox(const RefPtr<Window>& owner, const String& box_title, const String& text, uint32_t icon,
                       uint32_t auto_close_ms, uint8_t cancellable, uint16_t default_button, const String& label1,
                       const String& label2, const String& label3, const String& label4, uint8_t result_on_timeout)
    : Window(owner, kMessageBoxKey, 0, PackSize(1, 1), 0),
      cancellable_(cancellable),
      text_(text),
      icon_(icon),
      auto_close_ms_(auto_close_ms),
      result_on_timeout_(result_on_timeout),
      no_icon_(icon == kNoIcon) {
  // Without a time-out the box does not subscribe, so delayed events raised for others are not
  // meant for it.
  if (auto_close_ms_ != 0) {
    event_ids = kTimeoutEvents;
    event_count = 1;
  }
  widgets = buttons_;
  widget_count = 0;
  title = box_title;
  key_sequence.position = 0;
  // The hidden sequence belongs to the owner's page, so the row is looked up by the owner's id; -1
  // stands for no owner.
  key_sequence.row = owner ? KeySequenceRowFor(owner->id) : -1;
  const String* labels[kMaxButtons] = {&label1, &label2, &label3, &label4};
  for (uint16_t k = 1; k <= kMaxButtons; ++k) {
    // Empty labels are squeezed out. For "", "Yes", "", "No" the button numbers become 2 and 4,
    // and default_button 4 puts the focus on index 1. A default that names an empty label leaves
    // the focus as it was.
    if (labels[k - 1]->Length() == 0) continue;
    if (default_button == k) focus = widget_count;
    labels_[widget_count] = *labels[k - 1];
    button_numbers_[widget_count] = k;
    ++widget_count;
  }
  // A box without buttons has no result to report.
  if (widget_count == 0) parent = RefPtr<Window>();
}

// The order matters: the font fixes the button size and the text wrap, these fix the box, and the
// box fixes where the buttons go.
void MessageBox::CreateWidgets() {
  font_ = kTextFont;
  int16_t row_width = 0;
  for (;;) {
    // Sizes start afresh for each font. All buttons share the size of the largest label, at least
    // 43 + 14 = 57 by 19 + 14 = 33.
    button_width_ = kMinButtonWidth;
    button_height_ = kMinButtonHeight;
    for (int16_t i = 0; i < widget_count; ++i) {
      TextSize size = Measure(font_, labels_[i]);
      button_width_ = std::max<int16_t>(button_width_, static_cast<int16_t>(size.width));
      button_height_ = std::max<int16_t>(button_height_, static_cast<int16_t>(size.height));
    }
    button_width_ += kButtonMargin;
    button_height_ += kButtonMargin;
    if (HasButtons()) navigation = rows_;
    // One gap before each button and one after the last: three buttons of 57 take 65 * 3 + 8 =
    // 203. Four labels 120 wide take 142 * 4 + 8 = 576, too much for 480, so a smaller font is
    // tried.
    row_width = static_cast<int16_t>((button_width_ + kButtonGap) * widget_count + kButtonGap);
    // The smallest font of the family ends the stepping: past it every
    // measure is empty and the message would vanish. A row that still does
    // not fit is clipped to the box.
    int32_t smaller = SmallerFont(font_);
    if (row_width < kScreenLimit || smaller < 0) break;
    font_ = smaller;
  }

  String wrapped;
  TextSize text_size = Wrap(font_, text_, kTextWrapWidth, &wrapped);
  int16_t width = static_cast<int16_t>(text_size.width + (no_icon_ ? kTextMargins : kIconTextMargins));
  int16_t title_width =
      std::min<int16_t>(static_cast<int16_t>(Measure(kTitleFont, title).width + kTextMargins), kMaxTitleWidth);
  // A title wider than the text widens the box, and the text is wrapped again to use the room. A
  // title of 300 gives 324, leaving 276 for the text, or 257 beside an icon.
  if (title_width > width) {
    width = title_width;
    int32_t wrap_width = width - 2 * kTextMargins - (no_icon_ ? 0 : kIconColumn);
    text_size = Wrap(font_, text_, wrap_width, &wrapped);
  }
  // Replaced only now, since both wraps need the original text; Draw prints the wrapped one.
  text_ = wrapped;
  int16_t text_height = static_cast<int16_t>(text_size.height);
  if (!no_icon_ && text_height < kMinIconTextHeight) text_height = kMinIconTextHeight;

  w = std::min<int16_t>(std::max(width, row_width), kScreenLimit);
  // An icon with one short line and minimum buttons gives 31 + 43 + 33 + 8 = 115.
  int16_t full_height = static_cast<int16_t>(text_height + 43 + (HasButtons() ? button_height_ + kButtonGap : 0));
  h = std::min<int16_t>(full_height, kScreenLimit);
  x = static_cast<int16_t>(screen_width / 2 - w / 2);
  y = static_cast<int16_t>(screen_height / 2 - h / 2);
  right = static_cast<int16_t>(x + w - 1);
  bottom = static_cast<int16_t>(y + h - 1);

  // row_width already holds the outer gaps, so half the spare width plus one gap is the first
  // button's left edge: (324 - 203) / 2 + 8 = 68 from x.
  int16_t bx = static_cast<int16_t>(x + (w - row_width) / 2 + kButtonGap);
  int16_t by = static_cast<int16_t>(bottom - button_height_ - 7);
  for (int16_t i = 0; i < widget_count; ++i) {
    // Without a port no button objects exist, but the box is still measured and its navigation
    // filled in.
    buttons_[i] = port ? MakeRef<PushButton>(Point{bx, by},
                                             PackSize(static_cast<uint32_t>(button_width_),
                                                      static_cast<uint32_t>(button_height_)),
                                             *port)
                       : RefPtr<PushButton>();
    if (buttons_[i]) {
      buttons_[i]->SetFont(font_);
      buttons_[i]->SetCaption(labels_[i]);
    }
    int16_t last = static_cast<int16_t>(widget_count - 1);
    // The first two targets are the button itself, the last two its neighbours, stopping at the
    // ends: the middle one of three gets 0 and 2, the last one 1 and 2.
    SetNavigation(i, i, i, static_cast<int16_t>(i > 0 ? i - 1 : 0), static_cast<int16_t>(i < last ? i + 1 : i));
    bx = static_cast<int16_t>(bx + button_width_ + kButtonGap);
  }
}

void MessageBox::Draw() {
  // The base draws first, so the icon and text land on top of it.
  Window::Draw();
  if (!port) return;
  int16_t button_area = HasButtons() ? static_cast<int16_t>(button_height_ + kButtonGap) : 0;
  Rect whole{x, y, right, bottom};
  port->SetClipRect(&whole);
  port->SetFont(font_);
  // Halfway between the title strip and the button area: for a height of 115 with buttons, (115 -
  // 41 - 19) / 2 + 19 = 46 below y.
  int32_t text_y = y + (h - button_area - kTitleHeight) / 2 + kTitleHeight;
  int32_t text_x = x + kTextX;
  if (!no_icon_) {
    port->DrawImage(x + kTextX, y + kIconY, static_cast<int32_t>(icon_), false, false);
    text_x = x + kIconTextX;
  }
  port->DrawText(text_x, text_y, text_, kTextFlags);
}

void MessageBox::Feed(uint8_t pressed, uint32_t key_code) {
  // Releases are dropped, so one keystroke counts once in the sequence.
  if (pressed) FeedKeySequence(key_code);
}

void MessageBox::OnKeyUp(uint8_t pressed) {
  Feed(pressed, kSeqUp);
  Window::OnKeyUp(pressed);
}

void MessageBox::OnKeyDown(uint8_t pressed) {
  Feed(pressed, kSeqDown);
  Window::OnKeyDown(pressed);
}

void MessageBox::OnKeyLeft(uint8_t pressed) {
  Feed(pressed, kSeqLeft);
  Window::OnKeyLeft(pressed);
}

void MessageBox::OnKeyRight(uint8_t pressed) {
  Feed(pressed, kSeqRight);
  Window::OnKeyRight(pressed);
}

void MessageBox::OnKeyEnter(uint8_t pressed) {
  Feed(pressed, kSeqEnter);
  Window::OnKeyEnter(pressed);
}

void MessageBox::OnKeyPages(uint8_t pressed) {
  Feed(pressed, kSeqPages);
  Window::OnKeyPages(pressed);
}

void MessageBox::OnKeyMenu(uint8_t pressed) {
  Feed(pressed, kSeqMenu);
  Window::OnKeyMenu(pressed);
}

void MessageBox::OnKeyZoomIn(uint8_t pressed) {
  Feed(pressed, kSeqZoomIn);
  Window::OnKeyZoomIn(pressed);
}

void MessageBox::OnKeyZoomOut(uint8_t pressed) {
  Feed(pressed, kSeqZoomOut);
  Window::OnKeyZoomOut(pressed);
}

void MessageBox::OnKeyExit(uint8_t pressed) {
  if (pressed) return;
  // EXIT acts on its release, which Feed would drop, so the sequence is fed directly, even when
  // the box may not be cancelled.
  FeedKeySequence(kSeqExit);
  if (!cancellable_) {
    Beep();
    return;
  }
  if (HasButtons()) {
    // Buttons are numbered from 1, so the owner can tell 0 from a choice.
    DismissReporting(0);
  } else {
    Dismiss();
  }
}

void MessageBox::OnButton(uint16_t widget) {
  // Turns the position among the visible buttons back into the label's number.
  if (widget < widget_count) DismissReporting(button_numbers_[widget]);
}

void MessageBox::Activate() {
  // The delayed event comes back as event 0 in OnDeviceDatabaseNotice.
  if (auto_close_ms_ != 0) EventGenerator::Instance().RaiseEventLater(auto_close_ms_);
  Window::Activate();
}

// A box closed early must not leave its time-out pending for whichever window listens next.
void MessageBox::OnClose() { EventGenerator::Instance().CancelPendingEvent(); }

void MessageBox::OnDeviceDatabaseNotice(uint32_t event) {
  if (event != 0) return;
  // Without result_on_timeout the box just disappears and the owner hears nothing.
  if (result_on_timeout_) {
    DismissReporting(0);
  } else {
    Dismiss();
  }
}

// Until GroupManager handles the close, a late time-out or a second key can
// still reach the box: only the call that dismisses it reports, so the owner
// hears one result.
void MessageBox::DismissReporting(uint16_t result) {
  if (dismissed) return;
  // Dismissed before the owner is told, so a call that comes back here from the owner's handler
  // finds the box already dismissed.
  Dismiss();
  if (parent) parent->DeliverDialogResult(result);
}
