/*
 * Carries a window from construction to closing: it works out the geometry, builds and focuses the
 * widgets, subscribes to events and asks GroupManager and the menu server for whatever concerns
 * other windows. Open must run before events are expected, and Close ends the subscription; the
 * destructor does so if Close never ran. The page mutex, which a child window takes over from its
 * parent, guards closing, device notices and dialog results.
 */
#include "ui/window.h"

#include "services/event_generator.h"
#include "sonar/sonar_chart_pane_records.h"
#include "servers/alarms.h"
#include "ui/group_manager_proxy.h"
#include "ui/menu_server.h"
#include "ui/message_box.h"
#include "ui/resize_mode.h"
#include "ui/sonar_layout.h"
#include "widgets/control.h"
#include "widgets/keyed_control.h"

namespace {

constexpr uint32_t kGroupPane = 0;
constexpr uint32_t kGroupPage = 1;
constexpr uint32_t kGroupAlarmPopup = 2;
constexpr int32_t kRedrawWindowLevel = 2;
constexpr uint32_t kServiceNoticeIcon = 69;

// The low half holds x or the width, the high half y or the height: 0x00F00140 is 320 and 240. The
// cast keeps the sign, so 0xFFFF becomes -1.
int16_t PackedLow(uint32_t packed) { return static_cast<int16_t>(packed & 0xFFFF); }
int16_t PackedHigh(uint32_t packed) { return static_cast<int16_t>(packed >> 16); }

}  // namespace

ServiceNotice& TheServiceNotice() {
  static ServiceNotice notice{{0, 0, 0, 0, 0}, 0};
  return notice;
}

Window::Window(const uint32_t key[2], uint32_t position, uint32_t size, uint8_t centred_flag,
               const MailboxAddress* owner_address, Mutex* page_mutex, const RefPtr<GraphicsPort>& shared_port,
               SonarLayout* page_factory, uint32_t language_index)
    : group(key[0]), id(key[1]), owner(owner_address ? *owner_address : kNoMailbox), language(language_index),
      factory(page_factory), port(shared_port), mutex(page_mutex), x(PackedLow(position)), y(PackedHigh(position)),
      w(PackedLow(size)), h(PackedHigh(size)), centred(centred_flag), key_{key[0], key[1]} {
  ResetState();
}

// The parent must not be null: owner, language, factory, port and mutex are all copied from it.
Window::Window(const RefPtr<Window>& parent_window, const uint32_t key[2], uint32_t position, uint32_t size,
               uint8_t centred_flag)
    : group(key[0]), id(key[1]), owner(parent_window->owner), parent(parent_window),
      language(parent_window->language), factory(parent_window->factory), port(parent_window->port),
      mutex(parent_window->mutex), x(PackedLow(position)), y(PackedHigh(position)), w(PackedLow(size)),
      h(PackedHigh(size)), centred(centred_flag), key_{key[0], key[1]} {
  ResetState();
}

Window::~Window() {
  // Close sets event_count to 0, so this runs only for a window destroyed without it.
  if (event_count > 0) {
    event_count = 0;
    EventGenerator::Instance().RemoveEventSubscriber(this);
  }
}

void Window::ResetState() {
  uint32_t size = 0;
  if (port) port->GetSize(&size);
  screen_width = PackedLow(size);
  screen_height = PackedHigh(size);
  if (centred) {
    // On a screen 480 wide, a window 300 wide gets x = 90 and, since the edges are inclusive,
    // right = 389.
    x = static_cast<int16_t>((screen_width - w) >> 1);
    y = static_cast<int16_t>((screen_height - h) >> 1);
  }
  right = static_cast<int16_t>(x + w - 1);
  bottom = static_cast<int16_t>(y + h - 1);
  // Judged by size alone; the position is not looked at.
  opaque = w == screen_width && h == screen_height;
  widgets = nullptr;
  navigation = nullptr;
  event_ids = nullptr;
  focus = widget_count = event_count = 0;
  edit_mode = partial = active = current = help_shown = selecting = blink_on = 0;
  focusable = selectable = has_parent = 0;
  spare[0] = spare[1] = spare[2] = 0;
  beep_latch = subscribed = dismissed = hidden = vertical_title = single_control = 0;
  // RegisterPage refuses the window once this is 0.
  available = 1;
  title_font = kDefaultTitleFont;
}

// `self` must refer to this same window: the handle is made from `self`, while the key and id sent
// with it are this object's. On false, nothing was opened.
bool Window::PushAsPopup(const RefPtr<Window>& self) {
  if (!factory) return false;
  CountedPtr<Window> handle;
  if (factory->RegisterPage(self, &handle, &window_id) != 0) return false;
  GroupManagerProxy().OpenPopupWindow(key_, handle, window_id, opaque);
  return true;
}

Widget* Window::WidgetAt(int32_t index) const {
  if (!widgets || index < 0 || index >= widget_count) return nullptr;
  return widgets[index].get();
}

Control* Window::FocusedControl() const { return AsControl(WidgetAt(focus)); }

void Window::Open() {
  CreateWidgets();
  Populate();
  Control* focused = FocusedControl();
  if (focused) focused->focused = 1;
  int focusable_count = 0;
  // Stops at the second focusable widget, since only "exactly one" matters.
  for (int16_t i = 0; i < widget_count && focusable_count < 2; ++i) {
    Widget* widget = WidgetAt(i);
    if (widget && widget->focusable) ++focusable_count;
  }
  single_control = focusable_count == 1;
  // A window with a single editable control opens in edit mode.
  if (single_control && focused && focused->keyed) {
    edit_mode = 1;
    static_cast<KeyedControl*>(focused)->SetEditing(1);
  }
  PostSelfRequests();
  if (event_count > 0) {
    // Comes after the widgets are filled, so that notices find them ready. NotifyDeviceDatabase
    // drops whatever arrives while `subscribed` is 0.
    EventGenerator::Instance().AddEventSubscriber(this);
    subscribed = 1;
  }
  Activate();
}

void Window::PostSelfRequests() {
  if (!navigation) return;
  for (uint32_t code = 0; code < 4; ++code) GroupManagerProxy().SendToWindow(key_, code, 1, kKeyRepeatMs);
}

void Window::Close() {
  WindowLock lock(mutex);
  // Cleared first: a raise that already holds this window sends nothing more.
  subscribed = 0;
  if (event_count > 0) {
    // Also keeps the destructor from removing the subscriber a second time.
    event_count = 0;
    EventGenerator::Instance().RemoveEventSubscriber(this);
  }
  OnClose();
}

void Window::Dismiss() {
  // However often a window is dismissed, a single ClosePopup is sent.
  if (dismissed) return;
  GroupManagerProxy().ClosePopup(key_);
  dismissed = 1;
}

void Window::Invalidate() { GroupManagerProxy().InvalidateWindow(window_id, kRedrawWindowLevel); }

void Window::InvalidateAll() { GroupManagerProxy().RequestRedraw(kRedrawWindowLevel); }

void Window::Beep() { GroupManagerProxy().Beep(); }

void Window::BeepOnce() {
  if (!beep_latch) Beep();
  beep_latch = 1;
}

// Panes of group 0 cannot be closed, so they only beep. An alarm popup acknowledges the top alarm
// instead of dismissing itself, and other windows are dismissed.
void Window::Exit() {
  if (group == kGroupPane) {
    Beep();
  } else if (group == kGroupAlarmPopup) {
    Alarms::AcknowledgeTop();
  } else {
    Dismiss();
  }
}

void Window::DeliverDialogResult(uint16_t button) {
  WindowLock lock(mutex);
  OnDialogResult(button);
}

void Window::DismissLocked() {
  WindowLock lock(mutex);
  Dismiss();
}

void Window::NotifyDeviceDatabase(uint32_t event) {
  WindowLock lock(mutex);
  // Tested under the mutex that Close holds, so a notice that was waiting while the window closed
  // is dropped.
  if (subscribed) OnDeviceDatabaseNotice(event);
}

void Window::Refresh() {
  Draw();
  // Drawn after the window's content, which would otherwise cover the arrows.
  if (resizeMode && group == kGroupPane) DrawSplitArrows(EventGenerator::Instance().BlinkPhase());
  ShowServiceNotice();
}

// Nothing reports service codes at present, so the notice stays hidden; it
// is shown at most once per run.
void Window::ShowServiceNotice() {
  ServiceNotice& notice = TheServiceNotice();
  // Only the first slot is tested, so a code must be placed there for the notice to appear.
  if (notice.codes[0] == 0 || notice.shown) return;
  notice.shown = 1;
  String text("Please call customer service!");
  for (uint32_t code : notice.codes) {
    text += '\n';
    text.AppendInt(static_cast<int32_t>(code));
  }
  for (int i = 0; i < 4; ++i) notice.codes[i] = 0;
  const String none;
  MakeDialog<MessageBox>(RefPtr<Window>(this), String("Yikes"), text, kServiceNoticeIcon, 0, 1, 0, none, none, none,
                         none, 0);
}

void Window::OpenMenu(uint32_t menu) { MenuServerProxy(owner).PushMenu(menu); }

void Window::DismissChain(uint8_t base) {
  if (base) {
    // The qualified call bypasses an override of Dismiss in a derived class; the other branch
    // allows it.
    Window::Dismiss();
  } else {
    Dismiss();
  }
  // Stops at the first ancestor outside group 1. From a dialog over a page over a pane, the page
  // is dismissed and the pane stays. Each lock is released before the next ancestor is taken.
  for (Window* ancestor = parent.get(); ancestor && ancestor->group == kGroupPage; ancestor = ancestor->parent.get()) {
    WindowLock lock(ancestor->mutex);
    ancestor->Dismiss();
  }
  MenuServerProxy(owner).CloseAll();
}

// The "Adjust Zone Alarm" popup sets chart 0's zone-alarm-adjusting flag
// while it is open: closing every popup must not leave it set.
void Window::ClearChartOptionAndCloseAll() {
  ChartDisplayOptions options;
  SonarChartRecords::LoadDisplayOptions(owner, 0, &options);
  // Clears this one bit and saves the others as they were loaded.
  options.flags &= static_cast<uint16_t>(~kZoneAlarmAdjusting);
  SonarChartRecords::SaveDisplayOptions(owner, 0, &options);
  MenuServerProxy(owner).CloseAll();
  GroupManagerProxy().CloseAllPopups();
}

Control* AsControl(Widget* widget) {
  if (!widget) return nullptr;
  uint32_t kind = widget->GetKind();
  // The static_cast below is unchecked, so a kind in this range whose class is not a Control has
  // to be excluded here, as these two are.
  bool control = kind >= kKindPushButton && kind <= kKindCategoryPicker && kind != kKindWindowTitle &&
                 kind != kKindGaugeElement;
  return control ? static_cast<Control*>(widget) : nullptr;
}

WindowLock::WindowLock(Mutex* mutex) : mutex_(mutex) {
  // Without a mutex the guard does nothing. It does not own the mutex, which must outlive it.
  if (mutex_) mutex_->Lock();
}

WindowLock::~WindowLock() {
  if (mutex_) mutex_->Unlock();
}
