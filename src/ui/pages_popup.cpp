/*
 * Lets the keys walk through ModeServer's modes and windows, asking the group manager to show each
 * page as it is chosen. Populate picks the starting mode and window from storage, the step methods
 * move mode_ and window_, and Draw paints the tabs and list from those same two references.
 * ChooseMode also sets the popup's geometry, so it has to run before Draw. Draw in turn records
 * several_panes_, which decides what the PAGES key does.
 */
#include "ui/pages_popup.h"

#include "build_settings.h"
#include "graphics/box_draw.h"
#include "graphics/callout.h"
#include "graphics/text_draw.h"
#include "services/data_storage.h"
#include "text/menu_texts.h"
#include "ui/group_manager.h"
#include "ui/group_manager_proxy.h"
#include "ui/resize_mode.h"

namespace {

constexpr uint32_t kOneByOne = 1 | (1u << 16);
constexpr int32_t kListFont = ModeServer::kListFont;
constexpr int16_t kRowHeight = ModeServer::kRowHeight;
constexpr uint32_t kSonarDebug[2] = {1, 1014};
constexpr int16_t kHintX = 240;
constexpr int16_t kHintBelow = 40;
// The key codes of the zoom keys; the spare key has none, so it matches no
// key of the hidden sequence.
constexpr uint32_t kZoomInCode = 10;
constexpr uint32_t kZoomOutCode = 9;
constexpr uint32_t kSpareKeyCode = 0xFFFFFFFF;
constexpr uint32_t kHiddenKeyCount = sizeof(build_settings::kPagesPopupHiddenKeys) / sizeof(uint32_t);
constexpr int32_t kListLineColour = 1;
constexpr int32_t kTabEdgeColour = 4;

// The active flag picks the text colours here just as it picks kBoxFill11 or kBoxFill13 for the
// box underneath, so the two choices must change together.
uint32_t SelectedTextFlags(uint8_t active) {
  return (active ? kTextFlagColours : kTextFlagColours | kTextAltColour) | kTextCapTop;
}

}  // namespace

// The position and size in the arguments are not used: the window starts as a one by one
// placeholder, since its real size depends on the lists and is set by ChooseMode.
PagesPopup::PagesPopup(const PageArguments& a)
    : Window(a.key, 0, kOneByOne, 0, a.parent, a.mutex, a.port, a.factory, a.language) {
  resizeMode = 0;
}

RefPtr<Window> MakePagesPopup(const PageArguments& arguments) { return MakeRef<PagesPopup>(arguments); }

// ---- choosing ----

void PagesPopup::Populate() {
  hidden_step_ = 0;
  ModeServer& modes = ModeServer::Instance();
  uint32_t group = 0;
  // A failed read, or a stored group that is not listed, falls back to the first mode; with no
  // modes at all ChooseMode receives null.
  ModeRecord* mode = DataStorage::GetCurrentGroup(&group) == 0 ? modes.FindMode(group) : nullptr;
  ChooseMode(mode ? mode : modes.Head().get());
}

void PagesPopup::ChooseMode(ModeRecord* mode) {
  mode_ = RefPtr<ModeRecord>(mode);
  window_ = nullptr;
  if (mode) {
    uint32_t page = 0;
    if (DataStorage::GetGroupCurrentPage(&mode->mode_id, &page) == 0) {
      for (ModeWindowRecord* at = mode->head.get(); at && !window_; at = at->next.get()) {
        if (at->window_id == page) window_ = RefPtr<ModeWindowRecord>(at);
      }
    }
    // Reached without a match when the page could not be read or is not in the list. For a mode
    // without windows, window_ stays null.
    if (!window_) window_ = mode->head;
  }
  w = ModeServer::Instance().PopupWidth();
  // Three windows give a list_height of 75 and so h = 121; with y = 119 the bottom is 239. The
  // right and bottom edges are inclusive, hence the - 1.
  h = static_cast<int16_t>((mode ? mode->list_height : 0) + kExtraHeight);
  x = static_cast<int16_t>((screen_width - w) / 2);
  y = kTop;
  right = static_cast<int16_t>(x + w - 1);
  bottom = static_cast<int16_t>(y + h - 1);
}

// Needs both mode_ and window_ set; the step methods check this before they call it.
void PagesPopup::ShowCurrent() { GroupManagerProxy().ShowPage(mode_->mode_id, window_->window_id); }

void PagesPopup::StepWindow(bool next) {
  if (!mode_ || !window_ || mode_->window_count < 2) {
    Beep();
    return;
  }
  ModeWindowRecord* to = next ? window_->next.get() : window_->prev;
  // Stepping wraps round: down from the last window goes to the first, up from the first goes to
  // the tail.
  if (!to) to = next ? mode_->head.get() : mode_->tail.get();
  if (!to) {
    Beep();
    return;
  }
  window_ = RefPtr<ModeWindowRecord>(to);
  ShowCurrent();
}

void PagesPopup::StepMode(bool next) {
  ModeServer& modes = ModeServer::Instance();
  ModeRecord* to = mode_ ? (next ? mode_->next.get() : mode_->prev) : nullptr;
  // Serves both the wrap at either end and a popup without a mode. With a single mode the step
  // lands on that mode again and returns to its stored page.
  if (!to) to = next ? modes.Head().get() : modes.Tail();
  if (!to) {
    Beep();
    return;
  }
  ChooseMode(to);
  if (window_) {
    ShowCurrent();
  } else {
    // A mode without a listed window: nothing to show, but the popup's
    // list changed.
    Beep();
    InvalidateAll();
  }
}

// ---- keys ----

void PagesPopup::OnKeyUp(uint8_t pressed) {
  if (pressed) StepWindow(false);
}

void PagesPopup::OnKeyDown(uint8_t pressed) {
  if (pressed) StepWindow(true);
}

void PagesPopup::OnKeyLeft(uint8_t pressed) {
  if (pressed) StepMode(false);
}

void PagesPopup::OnKeyRight(uint8_t pressed) {
  if (pressed) StepMode(true);
}

// The closing keys act on release, whereas the arrow keys act on the press.
void PagesPopup::OnKeyEnter(uint8_t pressed) {
  if (!pressed) Dismiss();
}

void PagesPopup::OnKeyExit(uint8_t pressed) {
  if (!pressed) Dismiss();
}

void PagesPopup::OnKeyPages(uint8_t pressed) {
  if (pressed) return;
  // This is the count from the last Draw, so before a first draw the key just beeps.
  if (!several_panes_) {
    Beep();
    return;
  }
  Dismiss();
  GroupManagerProxy().CycleActiveWindow();
}

void PagesPopup::OnKeyZoomIn(uint8_t pressed) { HiddenKey(pressed, kZoomInCode); }

void PagesPopup::OnKeyZoomOut(uint8_t pressed) { HiddenKey(pressed, kZoomOutCode); }

void PagesPopup::OnKeyExtra2(uint8_t pressed) { HiddenKey(pressed, kSpareKeyCode); }

// A wrong key ends the attempt; the next sequence starts from its first key.
void PagesPopup::HiddenKey(uint8_t pressed, uint32_t key_code) {
  // The release rearms the beep for the next press and does not count as a step.
  if (!pressed) {
    beep_latch = 0;
    return;
  }
  BeepOnce();
  // The wrong key is not tried as a first key either: for a sequence A, B, typing A, A, B ends at
  // step 0. hidden_step_ stays below kHiddenKeyCount, which keeps this index in range.
  if (key_code != build_settings::kPagesPopupHiddenKeys[hidden_step_]) {
    hidden_step_ = 0;
    return;
  }
  if (++hidden_step_ < kHiddenKeyCount) return;
  hidden_step_ = 0;
  Dismiss();
  GroupManagerProxy().OpenPopup(kSonarDebug);
}

void PagesPopup::PostSelfRequests() {
  for (uint32_t code = 0; code < 4; ++code) GroupManagerProxy().SendToWindow(PageKey(), code, 1, kKeyRepeatMs);
}

// ---- drawing ----

void PagesPopup::Draw() {
  if (!port) return;
  GraphicsPort& out = *port;
  const Rect whole{x, y, right, bottom};
  out.SetClipRect(&whole);
  out.SetFont(kListFont);
  // Tabs come before the list because they overlap: tabs reach down to y + 40 while the list frame
  // starts at y + 36 and is drawn over them.
  if (ModeServer::Instance().ModeCount() > 1) DrawTabs(out);
  DrawList(out);
  several_panes_ = GroupManager::Running().CountFocusable() >= 2;
  if (several_panes_) {
    // Packs x into the low and y into the high 16 bits; a bottom of 239 puts the hint at y = 279.
    const uint32_t point = static_cast<uint16_t>(kHintX) | (static_cast<uint32_t>(bottom + kHintBelow) << 16);
    DrawTextBoxAtPoint(out, MenuText(kMenuTextPagesHint).Text(static_cast<int>(language)), point);
  }
}

void PagesPopup::DrawTabs(GraphicsPort& out) {
  int16_t tab_x = x;
  for (ModeRecord* mode = ModeServer::Instance().Head().get(); mode; mode = mode->next.get()) {
    // Tabs adjoin without a gap: from x = 170, widths 80 and 100 cover 170 to 249 and 250 to 349.
    const int16_t tab_right = static_cast<int16_t>(tab_x + mode->tab_width - 1);
    if (mode == mode_.get()) {
      out.DrawBox(tab_x, y, tab_right, y + kTabHeight, kBoxFivePixelFrame);
      out.DrawBox(tab_x + 8, y + 8, tab_x + mode->tab_width - 9, y + 32, active ? kBoxFill11 : kBoxFill13);
      // The 11 pixels before the name are half of ModeServer::kMargin, which tab_width includes,
      // so as many remain after it.
      out.DrawText(tab_x + 11, y + 11, mode->name, SelectedTextFlags(active));
    } else {
      out.DrawBox(tab_x, y, tab_right, y + kTabHeight, kBoxRaised);
      out.DrawText(tab_x + 11, y + 11, mode->name, kTextCapTop);
    }
    tab_x = static_cast<int16_t>(tab_x + mode->tab_width);
  }
}

void PagesPopup::DrawList(GraphicsPort& out) {
  const int16_t list_top = static_cast<int16_t>(y + kListTop);
  out.SetFont(kListFont);
  out.DrawBox(x, list_top, right, bottom, kBoxFivePixelFrame);
  out.SetColour(kSlotPen, kListLineColour);
  ModeServer& modes = ModeServer::Instance();
  if (modes.ModeCount() > 1 && mode_) {
    // The current tab opens into the list.
    int16_t tab_x = x;
    // Adds up the same widths as DrawTabs to find the current tab's left edge.
    for (ModeRecord* mode = modes.Head().get(); mode && mode != mode_.get(); mode = mode->next.get()) {
      tab_x = static_cast<int16_t>(tab_x + mode->tab_width);
    }
    const int16_t tab_width = mode_->tab_width;
    // For a tab at 170 of width 80, these two pixels fall at 171 and 246, and the edge-coloured
    // pair below at 173 and 248.
    out.DrawPixel(tab_x + 1, list_top);
    out.DrawPixel(tab_x + tab_width - 4, list_top);
    out.SetColour(kSlotPen, kTabEdgeColour);
    out.DrawPixel(tab_x + 3, list_top);
    out.DrawPixel(tab_x + tab_width - 2, list_top);
  }
  if (!mode_) return;
  // Rows start 5 pixels below the list's top, clear of its frame. Three rows fill offsets 41 to
  // 115, and the 5 left of the height of 121 hold the bottom frame, which is why kExtraHeight is
  // 46.
  int16_t row = static_cast<int16_t>(y + kFirstRow);
  for (ModeWindowRecord* window = mode_->head.get(); window; window = window->next.get()) {
    if (window == window_.get()) {
      out.DrawBox(x + 5, row, x + w - 5, row + kRowHeight - 1, active ? kBoxFill11 : kBoxFill13);
      out.DrawText(x + 11, row + 3, window->name, SelectedTextFlags(active));
    } else {
      out.DrawText(x + 11, row + 3, window->name, kTextCapTop);
    }
    row = static_cast<int16_t>(row + kRowHeight);
  }
}
