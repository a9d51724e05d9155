// GroupManager's redraw requests, frames, colours and banners, its stored
// settings, and the task entry.

#include <cstdio>
#include <cstring>

#include "foundation/debug_trace.h"
#include "foundation/settings_stream.h"
#include "graphics/box_draw.h"
#include "graphics/display_api.h"
#include "graphics/display_settings.h"
#include "graphics/font.h"
#include "graphics/text_api.h"
#include "kernel/clock.h"
#include "kernel/kernel_lock.h"
#include "kernel/mailbox.h"
#include "kernel/task.h"
#include "pages/tests_server.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "ui/group_manager.h"
#include "ui/group_manager_proxy.h"
#include "ui/sonar_layout.h"
#include "ui/window.h"
#include "widgets/progress_bar.h"

namespace {

// Turns redraw requests into frames for the GroupManager task. A request records a level and marks
// one window or the whole screen; DrawFrame later reloads changed settings, sends draw events to
// the base windows and then the popups, adds the banners, presents the port and clears the
// request. Level 0 waits for a one-shot timer, while higher levels stay pending for the idle step.
// No frame is drawn before InitGraphics has made the port. The stored popup help and language fall
// back to defaults that are written back. The task loop serves waiting mail before each idle step.
constexpr uint32_t kPopupHelpItem = 44;
constexpr uint32_t kLayoutSetItem = 64;
constexpr uint32_t kLanguages = 11;

}  // namespace

// ---- redraw requests ----

void GroupManager::RequestRedraw(uint32_t level) {
  // When the active base window is alone on the screen only it is marked, which lets DrawWindows
  // send it event 43; any other arrangement asks for a full redraw.
  if (base_count_ == 1 && active_ == 0 && popup_count_ == 0) base_[0].needs_redraw = 1;
  else full_redraw_ = 1;
  // The highest level wins until a frame is drawn. A new level 1 above two or more popups counts
  // as 0, so with nothing pending it waits for the timer.
  if (level == 2 || pending_level_ == 2) {
    pending_level_ = 2;
  } else if ((level == 1 && popup_count_ < 2) || pending_level_ == 1) {
    pending_level_ = 1;
  } else {
    pending_level_ = 0;
    // One timer serves the level 0 requests made while it runs; restarting it for each would keep
    // putting the frame off.
    if (!timer_running_) {
      frame_tag_ = NextFrame();
      timer_running_ = 1;
      EventGeneratorProxy().StartOneShotTimer(200, frame_tag_, own_);
    }
  }
  redraw_pending_ = 1;
}

// Levels below 2 are plain requests. Level 2 for the topmost popup draws that popup at once,
// unless a stronger request is already pending and the coming frame will cover it.
void GroupManager::InvalidateWindow(const WindowId& id, int32_t level) {
  if (level != 2) {
    RequestRedraw(static_cast<uint32_t>(level));
    return;
  }
  if (redraw_pending_ && pending_level_ > 0) {
    RequestRedraw(2);
  } else if (popup_count_ > 0 && popups_[popup_count_ - 1].handle && popups_[popup_count_ - 1].handle->id == id) {
    popups_[popup_count_ - 1].needs_redraw = 1;
    // Limits this frame to marked windows. Earlier level 0 requests are dropped with it, so the
    // RequestRedraw(0) after the frame asks for the full redraw again.
    full_redraw_ = 0;
    DrawFrame();
    RequestRedraw(0);
  } else {
    RequestRedraw(2);
  }
}

void GroupManager::Redraw() {
  if (port_) RequestRedraw(2);
  settings_changed_ = 1;
  ApplyDisplaySettings();
}

void GroupManager::ApplyDisplaySettings() {
  if (!port_) return;
  DisplaySettings settings;
  LoadDisplaySettings(&settings);
  SaveDisplaySettings(&settings);
  CustomColourScheme custom;
  LoadCustomColourScheme(&custom);
  SaveCustomColourScheme(&custom);
}

// ---- frames ----

void GroupManager::DrawFrame() {
  last_frame_ms_ = SystemClock().NowMs();
  // Leaving here keeps settings_changed_ set, so the reload waits for the first frame that has a
  // port.
  if (!port_) return;
  if (settings_changed_) {
    LoadSettings();
    SetupColours();
    NotifyAll();
    settings_changed_ = 0;
  }
  DrawWindows();
  DrawBatteryBanner();
  if (BuildFlag() || DebugDisplay()) DrawDebugOverlay();
  port_->Present();
  ++frames_drawn_;
  pending_level_ = 0;
  redraw_pending_ = 0;
  // A level-0 timer still running is not wanted any more (see StopTimer).
  if (timer_running_) StopTimer(&frame_tag_);
  // NextFrame stops at 65534, so kNone can't equal the tag of a timer that expires late.
  timer_running_ = 0;
  frame_tag_ = kNone;
}

void GroupManager::DrawWindows() {
  if (!full_redraw_ && popup_count_ > 0) RefreshDisplay();
  int top_opaque = -1;
  int last_visible = -1;
  // Searches from the top down to the first visible opaque popup. If there is none, last_visible
  // ends as the lowest visible popup, the one lying directly over the base windows.
  for (int i = popup_count_ - 1; i >= 0; --i) {
    if (!popups_[i].visible) continue;
    last_visible = i;
    if (popups_[i].opaque) {
      top_opaque = i;
      break;
    }
  }
  uint32_t active_event = 42;
  if (help_shown_) active_event = (full_redraw_ || (top_opaque < 0 && covered_)) ? 45 : 46;
  int first_popup = 0;
  if (top_opaque >= 0) {
    covered_ = 1;
    // Hidden base windows get event 49 instead of a draw event and keep their needs_redraw marks;
    // covered_ tells the first frame after uncovering that their pixels are gone.
    for (int i = 0; i < base_count_; ++i) Deliver(base_[i], 49);
    first_popup = top_opaque;
  } else {
    bool other_drawn = false;
    // The active window is left for last, so that its drawing lies over its neighbours'.
    for (int i = 0; i < base_count_; ++i) {
      if (i == active_ || !(full_redraw_ || base_[i].needs_redraw)) continue;
      base_[i].needs_redraw = 0;
      Deliver(base_[i], 41);
      other_drawn = true;
    }
    if (active_ != kNone && active_ < base_count_ && (full_redraw_ || base_[active_].needs_redraw)) {
      uint32_t event = active_event;
      // Event 43 needs the active window to be the only change on an intact screen. A lone window
      // after RequestRedraw(2) gets 43, but the very first frame gets 42 because full_redraw_ and
      // covered_ start at 1.
      if (event == 42 && popup_count_ == 0 && !other_drawn && !full_redraw_ && !covered_) event = 43;
      base_[active_].needs_redraw = 0;
      // A popup above, unless its group is 3, takes precedence over the selection blink, and both
      // replace the help events 45 and 46.
      if (last_visible >= 0 && popups_[last_visible].group != 3) event = 44;
      else if (selecting_) event = blink_phase_ ? 47 : 48;
      Deliver(base_[active_], event);
    }
    covered_ = 0;
  }
  for (int i = first_popup; i < popup_count_;) {
    GroupManagerWindowSlot& slot = popups_[i];
    if (!slot.HasWindow()) {
      // The index stays where it is, because the loop counts on RemovePopup to move the next popup
      // into this place.
      RemovePopup(i);
      continue;
    }
    if (slot.visible && (full_redraw_ || slot.needs_redraw)) {
      slot.needs_redraw = 0;
      Deliver(slot, i == popup_count_ - 1 ? active_event : 44);
    }
    ++i;
  }
  DrawProgressBanner();
  full_redraw_ = 0;
}

void GroupManager::DrawBatteryBanner() {
  Tests& tests = Tests::Instance();
  if (!tests.lowBattery || EventGenerator::Instance().BlinkPhase() != 1) return;
  const Rect screen{0, 0, 479, 479};
  port_->SetFont(8);
  port_->SetClipRect(&screen);
  port_->DrawText(479, 2, String(tests.noBattery ? "NO BATT" : "LOW BATT"), 0x440);
}

// The lines, times and task names are copied under the kernel lock, under
// which they are written, so that none changes halfway through drawing.
void GroupManager::DrawDebugOverlay() {
  static char lines[20][DebugTrace::kLineBytes];
  static TaskTimeTable times;
  static char names[Kernel::kTaskNameSlots][16];
  {
    KernelLockGuard lock;
    const uint32_t head = DebugTrace::Head();
    for (int k = 0; k < 20; ++k) {
      // Steps back from the line before head. With head 0 and k 0 this gives the last line of the
      // ring; adding kLines twice keeps the unsigned sum from wrapping below zero.
      const int index = static_cast<int>((head + DebugTrace::kLines * 2 - 1 - k) % DebugTrace::kLines);
      std::strncpy(lines[k], DebugTrace::Line(index), DebugTrace::kLineBytes - 1);
      // strncpy leaves no terminator when the source fills the whole count.
      lines[k][DebugTrace::kLineBytes - 1] = 0;
    }
    times = Kernel::TaskTimes();
    for (int slot = 0; slot < Kernel::kTaskNameSlots; ++slot) {
      const char* name = Kernel::TaskName(static_cast<uint32_t>(slot));
      std::snprintf(names[slot], sizeof names[slot], "%s", name ? name : "");
    }
  }
  const Rect screen{0, 0, 479, 479};
  port_->SetClipRect(&screen);
  port_->SetColourIndex(0, 0);
  port_->SetColourIndex(2, 15);
  port_->SetColourIndex(1, 0);
  port_->SetFont(3);
  for (int k = 0; k < 20; ++k) port_->DrawText(50, k * 12, String(lines[k]), 0x400);
  port_->SetColour(1, 7);
  port_->SetColour(2, 8);
  // The build flag alone shows only the trace lines; the task bars need the debug display.
  if (!DebugDisplay()) return;
  port_->SetColourIndex(5, 8);
  port_->SetFont(3);
  uint32_t sum = 0;
  for (int slot = 0; slot < 25 && slot < Kernel::kTaskNameSlots; ++slot) {
    const uint32_t t = times.snapshot[slot];
    if (t == 0) continue;
    sum += t;
    const int32_t x = slot * 15;
    // A time of 250000 gives h = 250 * 480 / 1000 = 120, a bar from y 419 to 479 labelled 25. The
    // cap at 479 keeps bars in the lower half.
    uint64_t h = static_cast<uint64_t>(t / 1000) * 480 / 1000;
    if (h > 479) h = 479;
    port_->DrawBox(x, 479 - static_cast<int32_t>(h / 2), x + 14, 479, kBoxFill);
    if (names[slot][0]) port_->DrawText(x, 460, String(names[slot]), 0x408, 90);
    char value[16];
    std::snprintf(value, sizeof value, "%u", static_cast<unsigned>(t / 10000));
    port_->DrawText(x, 477, String(value), 0x480);
  }
  char total[16];
  std::snprintf(total, sizeof total, "%u", static_cast<unsigned>(sum / 1000));
  port_->DrawText(0, 0, String(total), 0x400);
  port_->SetColour(5, 6);
}

void GroupManager::ShowProgress(int32_t value, int32_t) {
  if (!port_) return;
  // The box is measured only when the bar is made. A text 100 wide and 15 high gives height 16 and
  // a corner at (373, 444), with the opposite corner at (479, 479).
  if (!progress_bar_) {
    const int32_t font = 9;
    TextSize size;
    MeasureText(&font, progress_text_, &size);
    const int16_t height = static_cast<int16_t>(size.height + 1);
    progress_x1_ = static_cast<int16_t>(473 - size.width);
    progress_y1_ = static_cast<int16_t>((238 - height) * 2);
    progress_x2_ = progress_y2_ = 479;
    progress_bar_ = MakeRef<ProgressBar>(Point{240 - 100, 241 - 10}, 200 | (20u << 16), *port_);
    if (!progress_bar_) return;
    progress_bar_->SetMin(-1000);
    progress_bar_->SetMax(1000);
  }
  progress_bar_->SetValue(value < -1000 ? -1000 : value > 1000 ? 1000 : value);
}

void GroupManager::SetProgressText(const String& text) {
  if (text == progress_text_) return;
  // Dropping the bar hides the banner until the next ShowProgress, which measures the new text.
  progress_bar_ = nullptr;
  progress_text_ = text;
}

void GroupManager::DrawProgressBanner() {
  if (!progress_bar_ || !port_) return;
  const Rect screen{0, 0, 479, 479};
  port_->SetClipRect(&screen);
  port_->DrawBox(progress_x1_, progress_y1_, progress_x2_, progress_y2_, 4);
  port_->SetFont(9);
  port_->DrawText(progress_x1_ + 3, progress_y1_ + 3, progress_text_, 0);
  progress_bar_->Draw(1);
}

// ---- graphics ----

void GroupManager::InitGraphics() {
  if (port_) return;
  uint32_t size = 480 | (480u << 16);
  int32_t kind = kSurfaceOwn;
  SurfaceHandle surface;
  // A failure here or in GetPort leaves port_ null, so a later call tries again.
  if (CreateSurface(&size, 0, &kind, &surface) != 0) return;
  surface_ = surface;
  port_ = SonarLayout::Active().GetPort(&surface_);
  if (!port_) return;
  // Has to follow GetPort, since ApplyDisplaySettings does nothing without a port.
  ApplyDisplaySettings();
  DisplaySettings settings;
  LoadDisplaySettings(&settings);
  SetBacklight(settings.backlight != 0 ? 1 : 0);
}

void GroupManager::SetupColours() {
  if (!port_) InitGraphics();
  if (!port_) return;
  static constexpr int32_t kPairs[15][2] = {{7, 1},  {6, 2},  {9, 3},  {8, 4},   {5, 6},   {11, 10}, {10, 9}, {1, 7},
                                            {2, 5},  {3, 15}, {4, 16}, {12, 13}, {13, 14}, {14, 17}, {15, 18}};
  for (const auto& pair : kPairs) port_->SetColour(pair[0], pair[1]);
  port_->SetImageList(0);
}

// ---- stored settings ----

void GroupManagerProxy::StorePopupHelp(uint8_t on) {
  SettingsStream stream;
  stream.WriteBool(on != 0);
  DataStorage::WriteField(&kPopupHelpItem, 0, &stream);
}

void GroupManagerProxy::GetPopupHelp(uint8_t* on) {
  SettingsStream stream;
  bool value = true;
  if (DataStorage::ReadField(&kPopupHelpItem, 0, &stream) == 0) {
    stream.ReadBool(value);
    if (!stream.Failed()) {
      *on = value ? 1 : 0;
      return;
    }
  }
  // A missing or unreadable value counts as on, and storing it lets later reads find it.
  StorePopupHelp(1);
  *on = 1;
}

void GroupManagerProxy::StoreLayoutSet(uint32_t language) {
  SettingsStream stream;
  WriteEnum16(stream, language);
  DataStorage::WriteField(&kLayoutSetItem, 0, &stream);
}

// Every text table and the font table have one entry per language: an index
// outside 0..10 reads as 0, which is written back.
void GroupManagerProxy::GetLayoutSet(uint32_t* language) {
  SettingsStream stream;
  if (DataStorage::ReadField(&kLayoutSetItem, 0, &stream) == 0) {
    // Starts out of range, so a read that leaves it untouched also ends in the default.
    int32_t value = -1;
    ReadEnum16(stream, value);
    if (!stream.Failed() && value >= 0 && value < static_cast<int32_t>(kLanguages)) {
      *language = static_cast<uint32_t>(value);
      return;
    }
  }
  StoreLayoutSet(0);
  *language = 0;
}

void GroupManagerProxy::ShowProgress(int32_t value, int32_t unused) {
  // Runs directly in the caller's task, not by mail, and only changes the bar; the next frame
  // shows it.
  GroupManager::Instance().ShowProgress(value, unused);
}

void GroupManagerProxy::SetProgressText(const String* text) {
  if (text) GroupManager::Instance().SetProgressText(*text);
}

int16_t GroupManagerProxy::GetActiveWindowIndex() { return GroupManager::Instance().GetActiveWindowIndex(); }

// ---- task ----

void GroupManagerTask(uint32_t) {
  Mailbox mailbox;
  GroupManager& manager = GroupManager::Instance();
  manager.Start(mailbox.Address());
  for (;;) {
    if (mailbox.Wait() != 0) continue;
    bool more = true;
    while (more) {
      RefPtr<Mail> mail;
      if (mailbox.Take(&mail) == 0 && mail) {
        manager.Dispatch(*mail);
      } else {
        // One key or timer at a time, so mail that arrives meanwhile is served before the next.
        // The task waits again only when the mailbox and the queue are both empty.
        more = !manager.IdleStep();
      }
    }
  }
}
