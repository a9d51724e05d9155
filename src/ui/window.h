#pragma once
// The base class of every page, pane, popup, dialog, menu and menu row.
//
// A window is made by the page factory for a page key {group, id}, or from a
// parent window (a dialog, which then asks GroupManager to push it as a
// popup). GroupManager hands it key and draw events through `HandleEvent`;
// it draws through the shared `GraphicsPort`, owns its widgets (built from a
// `WidgetDescriptor` table by `BuildWidgets`), and asks GroupManager for
// redraws, beeps and popups by mail.
//
// Groups of page keys: 0 panes, 1 pages, menus and dialogs, 2 the alarm
// popup, 4 menu rows.
//
// Key operations take `pressed`: 1 on key-down, 0 on key-up. Every call from
// GroupManager and from other tasks runs under the window's mutex (shared by
// the page, its parent and its dialogs).

#include <cstdint>

#include "foundation/localized_text.h"
#include "foundation/ref_ptr.h"
#include "foundation/string.h"
#include "graphics/geometry.h"
#include "graphics/graphics_port.h"
#include "kernel/mailbox_address.h"
#include "kernel/mutex.h"
#include "ui/widget_descriptor.h"
#include "ui/window_id.h"
#include "widgets/widget.h"

class Control;
class KeyedControl;
class SonarLayout;

// Events that GroupManager delivers (keys come in press/release pairs:
// the odd code is the press).
enum WindowEvent : uint32_t {
  kEventOpen = 0,
  kEventUpPress = 1,
  kEventDownPress = 3,
  kEventLeftPress = 5,
  kEventRightPress = 7,
  kEventEnterPress = 9,
  kEventExitPress = 11,
  kEventExtra2Press = 13,
  kEventPagesPress = 15,
  kEventMenuPress = 17,
  kEventWaypointPress = 19,
  kEventZoomInPress = 21,
  kEventZoomOutPress = 23,
  kEventZoomChordPress = 25,
  kEventPowerPress = 27,
  kEventDrawInactive = 41,        // an inactive pane
  kEventDrawActive = 42,          // the window has the keys
  kEventDrawActivePartial = 43,   // as 42, only this window changes
  kEventDrawCovered = 44,         // current, but a popup has the keys
  kEventDrawHelp = 45,            // active, with the focused control's help
  kEventDrawHelpPartial = 46,     // as 45, only this window changes
  kEventDrawSelectBlinkOn = 47,   // a window-selection candidate, blink on
  kEventDrawSelectBlinkOff = 48,  // ... blink off
  kEventHide = 49,                // an opaque popup covers the window
  kEventAnnounceActive = 50,      // the window became the active window
  kEventSettingsChanged = 51,
};

// Directions of the focus walk and rows of the navigation table.
enum FocusDirection : uint32_t { kFocusUp = 0, kFocusDown = 1, kFocusLeft = 2, kFocusRight = 3 };

// One row of the navigation table: the up, down, left and right neighbours
// of a widget, -1 for none.
using NavigationRow = int16_t[4];

// The key sequences that open hidden pages from a message box: the box's
// owner window id picks the row, `row` and `position` are the matcher state.
struct KeySequenceMatcher {
  int16_t row = -1;  // -1: the owner has no sequence
  int16_t position = 0;
};

// The row of the key-sequence table for an owner window id, -1 for none.
int16_t KeySequenceRowFor(uint32_t owner_window_id);

// The widget as a control (the kinds from the push button on, but for the
// title and gauge-element codes); null for any other widget and for null.
Control* AsControl(Widget* widget);

// Holds a window's mutex for one scope; a window without one runs unlocked.
class WindowLock {
 public:
  explicit WindowLock(Mutex* mutex);
  ~WindowLock();
  WindowLock(const WindowLock&) = delete;
  WindowLock& operator=(const WindowLock&) = delete;

 private:
  Mutex* mutex_;
};

class Window : public CountedObject {
 public:
  static constexpr uint32_t kDefaultTitleFont = 10;
  static constexpr int16_t kNoNeighbour = -1;
  static constexpr uint32_t kKeyRepeatMs = 200;

  // A window for the page key {group, id} at the packed position x | y << 16
  // and size w | h << 16 (centred on the port's surface when `centred`),
  // owned by the component at `owner`, sharing the page mutex and the port.
  Window(const uint32_t key[2], uint32_t position, uint32_t size, uint8_t centred, const MailboxAddress* owner,
         Mutex* mutex, const RefPtr<GraphicsPort>& port, SonarLayout* factory, uint32_t language);
  // A dialog of `parent`: owner, language, factory, mutex and port are the
  // parent's. `MakeDialog` builds one and pushes it as a popup.
  Window(const RefPtr<Window>& parent, const uint32_t key[2], uint32_t position, uint32_t size, uint8_t centred);
  ~Window() override;

  // Slots 1..35 and their base behaviour.
  virtual void Close();
  // Asks GroupManager once to close this popup.
  virtual void Dismiss();
  virtual void OnDialogResult(uint16_t button) {}
  virtual void OnKeyUp(uint8_t pressed) { MoveFocus(pressed, kFocusUp); }
  virtual void OnKeyDown(uint8_t pressed) { MoveFocus(pressed, kFocusDown); }
  virtual void OnKeyLeft(uint8_t pressed) { MoveFocus(pressed, kFocusLeft); }
  virtual void OnKeyRight(uint8_t pressed) { MoveFocus(pressed, kFocusRight); }
  virtual void OnKeyEnter(uint8_t pressed);
  virtual void OnKeyExit(uint8_t pressed);
  virtual void OnKeyPages(uint8_t pressed);
  virtual void OnKeyMenu(uint8_t pressed);
  virtual void OnKeyZoomIn(uint8_t pressed) { BeepOncePerPress(pressed); }
  virtual void OnKeyZoomOut(uint8_t pressed) { BeepOncePerPress(pressed); }
  // The zoom chord (both zoom keys together): a beep on the press.
  virtual void OnKeyExtra1(uint8_t pressed);
  // A spare key that no key reaches: a beep on the release.
  virtual void OnKeyExtra2(uint8_t pressed);
  virtual void OnKeyWaypoint(uint8_t pressed);
  virtual void OnKeyPower(uint8_t pressed) {}
  // The window became the active one; pages offer context-menu rows here.
  virtual void OnBecomeActive() {}
  // Refreshes the window from its settings.
  virtual void OnActivate() {}
  // With navigation: the four arrow keys repeat every 200 ms while held.
  virtual void PostSelfRequests();
  // A control's value changed or its editing ended.
  virtual void OnControlAction(uint16_t widget) {}
  // A push button was released after a press.
  virtual void OnButton(uint16_t widget) {}
  // ENT in edit mode on a control whose `enter_to_window` is set.
  virtual void OnEditEnter(uint16_t widget) {}
  // Makes the widgets (most pages call `BuildWidgets` here).
  virtual void CreateWidgets() {}
  // Fills the widgets from the settings.
  virtual void Populate() {}
  virtual void Activate() { OnActivate(); }
  virtual void OnClose() {}
  // The frame (plain, to the window's bottom), then the widgets.
  virtual void Draw();
  // `Draw`, the resize arrows of a pane in resize mode, the service notice.
  virtual void Refresh();
  // An event of the window's list was raised.
  virtual void OnDeviceDatabaseNotice(uint32_t event) {}
  virtual void OnEvent1() { BeepOnce(); }  // no left neighbour for the focus
  virtual void OnEvent2() { BeepOnce(); }  // no right neighbour
  virtual void OnEvent3() { BeepOnce(); }  // no upper neighbour
  virtual void OnEvent4() { BeepOnce(); }  // no lower neighbour
  virtual void OnEvent5(uint32_t value) {}

  // Event 0: widgets made and filled, the focus set (a window with one
  // editable control opens in edit mode), key repeat asked for, events
  // subscribed, then `Activate`.
  void Open();
  // The dispatcher: runs one event under the window mutex. `a` and `b` are
  // passed on by the callers and not used here.
  void HandleEvent(uint32_t event, int32_t a, uint32_t b);
  // The body of the four arrow slots: edit-mode keys to the focused
  // control, else the walk along the navigation table.
  void MoveFocus(uint8_t pressed, uint32_t direction);

  // Makes one widget per record of `table` (exactly widget_count records)
  // into `widgets` and `navigation`, which the subclass set first.
  void BuildWidgets(const WidgetDescriptor* table);
  void SetNavigation(int16_t widget, int16_t up, int16_t down, int16_t left, int16_t right);

  // GroupManager mail 23 (this window, level 2).
  void Invalidate();
  // GroupManager mail 11, level 2.
  void InvalidateAll();
  // GroupManager mail 13.
  void Beep();
  // `Beep` unless a beep came since the last release; then the latch is set.
  void BeepOnce();
  // EXIT's default: a pane beeps, the alarm popup acknowledges its alarm,
  // any other window dismisses itself.
  void Exit();
  // Under the window mutex: `OnDialogResult`, `Dismiss`, and (only while
  // subscribed) `OnDeviceDatabaseNotice`.
  void DeliverDialogResult(uint16_t button);
  void DismissLocked();
  void NotifyDeviceDatabase(uint32_t event);
  void SetTitleFont(uint32_t new_font) { title_font = new_font; }

  // The frame (plain: one raised box; else a raised empty box with a frame
  // inside) and the title bar; `bottom` below y ends it at the window's
  // bottom. The clip is the frame's area afterwards.
  void DrawFrame(uint8_t plain, int16_t bottom);
  // Every widget clipped to itself, the focused one last (with its help).
  void DrawWidgets();

  // Pushes menu `menu` on the menu stack.
  void OpenMenu(uint32_t menu);
  // Dismisses this window (`base`: without its own override) and every
  // ancestor of group 1, then closes the menus.
  void DismissChain(uint8_t base);
  // Clears chart 0's zone-alarm-adjusting flag, closes every menu and popup.
  void ClearChartOptionAndCloseAll();

  // Window-split resize mode (the stored layout's border between the two
  // windows of the page on show). Whether the page offers it: not for a
  // full-screen window; else when the page has two windows.
  bool CanAdjustSplit();
  // Moves the border by `delta` pixels, keeping each side at least `minimum`
  // wide, stores the page and asks GroupManager to show it again (mail 1).
  // Arrows of the other axis (`horizontal_keys` 1: LEFT and RIGHT) turn a
  // pair of gauge windows into the other arrangement first. False when
  // nothing moved (the caller beeps).
  bool AdjustSplit(int16_t delta, int16_t minimum, uint8_t horizontal_keys);
  // The arrows at the pane's border, while it is active and the blink phase
  // is on.
  void DrawSplitArrows(uint8_t blink_phase);
  // One arrow head pointing up, turned by `angle` degrees around `point`.
  void DrawArrowHead(Point point, int16_t angle);

  // One key of a message box's key sequence; a whole sequence opens its
  // page (GroupManager mail 2 {1, page}).
  void FeedKeySequence(uint32_t key_code);

  // The focused widget as a control; null when the focus names no widget.
  Control* FocusedControl() const;
  // The widget at `index`, null outside the array.
  Widget* WidgetAt(int32_t index) const;
  const uint32_t* PageKey() const { return key_; }

  uint32_t group;
  uint32_t id;
  MailboxAddress owner;
  uint8_t focusable = 0;
  uint8_t selectable = 0;
  uint8_t opaque = 0;
  uint8_t has_parent = 0;
  int16_t event_count = 0;             // entries of `event_ids`; 0: no events
  const uint32_t* event_ids = nullptr;  // static list, not owned
  RefPtr<Window> parent;
  uint32_t language;
  WindowId window_id;
  uint32_t title_font = kDefaultTitleFont;
  uint8_t available = 1;  // a subclass clears it to refuse being made
  SonarLayout* factory;
  RefPtr<GraphicsPort> port;
  Mutex* mutex;                        // the page mutex, not owned
  RefPtr<Widget>* widgets = nullptr;   // the subclass's array, indexed by widget id
  NavigationRow* navigation = nullptr;  // null: no key navigation
  int16_t focus = 0;
  int16_t widget_count = 0;
  uint8_t edit_mode = 0;
  // Draw flags, set by the draw events.
  uint8_t partial = 0;  // only this window changes (events 43, 46)
  uint8_t active = 0;
  uint8_t current = 0;
  uint8_t help_shown = 0;
  uint8_t selecting = 0;
  uint8_t blink_on = 0;
  int16_t x = 0, y = 0, w = 0, h = 0;
  int16_t right = 0, bottom = 0;
  int16_t screen_width = 0, screen_height = 0;
  uint8_t centred;
  String title;  // empty: no title bar
  uint8_t vertical_title = 0;
  uint8_t beep_latch = 0;
  uint8_t subscribed = 0;
  uint8_t dismissed = 0;
  uint8_t hidden = 0;
  uint8_t spare[3] = {0, 0, 0};
  uint8_t single_control = 0;
  KeySequenceMatcher key_sequence;

 protected:
  // Registers a dialog with its parent's page factory and asks GroupManager
  // to push it (mail 4); false when the factory refused it.
  bool PushAsPopup(const RefPtr<Window>& self);
  template <class W, class... Args>
  friend RefPtr<W> MakeDialog(Args&&... args);

 private:
  void ResetState();
  void SetDrawFlags(uint8_t is_active, uint8_t is_current, uint8_t help, uint8_t select, uint8_t blink);
  void ResizeKey(uint8_t pressed, int16_t delta, uint8_t horizontal_keys);
  void BeepOncePerPress(uint8_t pressed);
  void AfterEditing();
  void EnterRadioGroup(uint8_t pressed, int16_t radio_group);
  void EnterKeyed(uint8_t pressed, KeyedControl& control);
  void ShowServiceNotice();

  uint32_t key_[2];
};

// A dialog of class W built from `args` (the first is its parent) and pushed
// as a popup. The dialog is registered only after it is whole, so that a
// subclass may still refuse (`available` 0): it is then not pushed and goes
// with its last reference. Null when the heap is exhausted.
template <class W, class... Args>
RefPtr<W> MakeDialog(Args&&... args) {
  RefPtr<W> dialog = MakeRef<W>(std::forward<Args>(args)...);
  if (dialog) dialog->PushAsPopup(dialog);
  return dialog;
}

// The record of service codes behind the one-time service notice: five
// codes and whether the notice was shown this run.
struct ServiceNotice {
  uint32_t codes[5];
  uint8_t shown;
};
ServiceNotice& TheServiceNotice();

// The empty pane: a raised box with a pattern inside.
class BlankPage : public Window {
 public:
  using Window::Window;
  void Draw() override;
};
