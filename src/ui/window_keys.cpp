// The event dispatcher of windows, the default keys (focus walk, ENT and
// EXIT with edit mode, PAGES, MENU, WPT, zoom) and the key sequences that
// open hidden pages.

#include "build_settings.h"
#include "ui/group_manager_proxy.h"
#include "ui/menu_server.h"
#include "ui/resize_mode.h"
#include "ui/window.h"
#include "widgets/control.h"
#include "widgets/keyed_control.h"
#include "widgets/push_button.h"

namespace {

constexpr uint32_t kGroupPane = 0;
constexpr uint32_t kPagesPopupKey[2] = {1, 1};
constexpr uint32_t kSonarAlarmsKey[2] = {1, 1010};
constexpr uint32_t kResizeRowKey[2] = {4, 12};
constexpr int16_t kResizeRowPriority = 210;
constexpr uint32_t kContextMenu = 0;
// Pixels moved per key event. From a border at 125 with the left side starting at 0, one step back
// gives 120; the next is refused, because kSplitMinimum is reached.
constexpr int16_t kSplitStep = 5;
constexpr int16_t kSplitMinimum = 120;

struct KeySequenceRow {
  uint32_t owner_window_id;
  const uint32_t* keys;  // ended by kKeySequenceEnd
  int32_t page;          // group-1 page opened, -1 none
};

// Row 0 matches the sequence without opening anything.
constexpr KeySequenceRow kKeySequenceTable[] = {
    {2036, build_settings::kHiddenPageKeys1, -1},
    {1, build_settings::kHiddenPageKeys1, 7},        // "Internal System Information"
    {1001, build_settings::kHiddenPageKeys2, 1014},  // "Sonar Debug"
};
constexpr int16_t kKeySequenceRows = sizeof(kKeySequenceTable) / sizeof(kKeySequenceTable[0]);

}  // namespace

// The result is kept in `KeySequenceMatcher::row`, so the table is searched once per owner and not
// on each key. If an owner had two rows, the first would win.
int16_t KeySequenceRowFor(uint32_t owner_window_id) {
  for (int16_t row = 0; row < kKeySequenceRows; ++row) {
    if (kKeySequenceTable[row].owner_window_id == owner_window_id) return row;
  }
  return -1;
}

void Window::HandleEvent(uint32_t event, int32_t, uint32_t) {
  WindowLock lock(mutex);
  // The lock is held until the handler returns, so key handlers and drawing never run at the same
  // time as another holder of this mutex.
  uint8_t pressed = event & 1;
  switch (event) {
    case kEventOpen:
      hidden = 0;
      Open();
      break;
    case 1:
    case 2:
      // `resizeMode` is not a member of the window: while it is set, the arrows move the border
      // and the virtual key slots are not called, so a subclass's override does not see them.
      if (resizeMode) {
        ResizeKey(pressed, -kSplitStep, 0);
      } else {
        OnKeyUp(pressed);
      }
      break;
    case 3:
    case 4:
      if (resizeMode) {
        ResizeKey(pressed, kSplitStep, 0);
      } else {
        OnKeyDown(pressed);
      }
      break;
    case 5:
    case 6:
      if (resizeMode) {
        ResizeKey(pressed, -kSplitStep, 1);
      } else {
        OnKeyLeft(pressed);
      }
      break;
    case 7:
    case 8:
      if (resizeMode) {
        ResizeKey(pressed, kSplitStep, 1);
      } else {
        OnKeyRight(pressed);
      }
      break;
    case 9:
    case 10:
      // In resize mode the release of ENT or EXIT ends it.
      if (resizeMode) {
        // Ending the mode on the press would send the release that follows to `OnKeyEnter`, and in
        // the EXIT case to `OnKeyExit`, which acts on releases and would close the window or beep.
        if (!pressed) resizeMode = 0;
      } else {
        OnKeyEnter(pressed);
      }
      break;
    case 11:
    case 12:
      if (resizeMode) {
        if (!pressed) resizeMode = 0;
      } else {
        OnKeyExit(pressed);
      }
      break;
    case 13:
    case 14:
      OnKeyExtra2(pressed);
      break;
    case 15:
    case 16:
      // PAGES leaves resize mode already on the press and still does its normal work on the
      // release.
      resizeMode = 0;
      OnKeyPages(pressed);
      break;
    case 17:
    case 18:
      resizeMode = 0;
      OnKeyMenu(pressed);
      break;
    case 19:
    case 20:
      OnKeyWaypoint(pressed);
      break;
    case 21:
    case 22:
      OnKeyZoomIn(pressed);
      break;
    case 23:
    case 24:
      OnKeyZoomOut(pressed);
      break;
    case 25:
    case 26:
      OnKeyExtra1(pressed);
      break;
    case 27:
    case 28:
      OnKeyPower(pressed);
      break;
    case kEventDrawInactive:
      // The blink phase is passed through unchanged; only the two selection events set a new one.
      SetDrawFlags(0, 0, 0, 0, blink_on);
      Refresh();
      break;
    case kEventDrawActive:
      SetDrawFlags(1, 1, 0, 0, blink_on);
      Refresh();
      break;
    case kEventDrawActivePartial:
      SetDrawFlags(1, 1, 0, 0, blink_on);
      // `partial` holds for this one refresh only. Left set, it would make the next full draw look
      // like a partial one.
      partial = 1;
      Refresh();
      partial = 0;
      break;
    case kEventDrawCovered:
      SetDrawFlags(0, 1, 0, 0, blink_on);
      Refresh();
      break;
    case kEventDrawHelp:
    case kEventDrawHelpPartial:
      SetDrawFlags(1, 1, 1, 0, blink_on);
      partial = event == kEventDrawHelpPartial;
      Refresh();
      partial = 0;
      break;
    case kEventDrawSelectBlinkOn:
    case kEventDrawSelectBlinkOff:
      SetDrawFlags(1, 1, 0, 1, event == kEventDrawSelectBlinkOn);
      Refresh();
      break;
    case kEventHide:
      hidden = 1;
      break;
    case kEventAnnounceActive:
      OnBecomeActive();
      // The resize row is offered again at each activation, since the answer depends on the page
      // on show at that moment.
      if (CanAdjustSplit()) MenuServerProxy(owner).RegisterWindow(kResizeRowKey, kResizeRowPriority);
      break;
    case kEventSettingsChanged:
      OnActivate();
      break;
    default:  // 29..40 and above 51
      break;
  }
}

void Window::SetDrawFlags(uint8_t is_active, uint8_t is_current, uint8_t help, uint8_t select, uint8_t blink) {
  // A window that is told to draw is no longer covered, so each draw event also undoes an earlier
  // kEventHide.
  hidden = 0;
  active = is_active;
  current = is_current;
  help_shown = help;
  selecting = select;
  blink_on = blink;
}

// A held arrow that repeats its press moves the border again each time. At the limit it beeps
// once, and the latch stays set until the release clears it.
void Window::ResizeKey(uint8_t pressed, int16_t delta, uint8_t horizontal_keys) {
  if (!pressed) {
    beep_latch = 0;
  } else if (!AdjustSplit(delta, kSplitMinimum, horizontal_keys)) {
    BeepOnce();
  }
}

void Window::BeepOncePerPress(uint8_t pressed) {
  if (pressed) {
    BeepOnce();
  } else {
    beep_latch = 0;
  }
}

// In edit mode a keyed control gets both press and release; otherwise only the press walks. The
// walk follows the table in one direction, passing over entries that are not visible controls. If
// 0 links right to 1, 1 is invisible and links to 2, the focus goes from 0 straight to 2.
void Window::MoveFocus(uint8_t pressed, uint32_t direction) {
  Control* focused = FocusedControl();
  if (edit_mode && focused && focused->keyed) {
    auto& keyed = static_cast<KeyedControl&>(*focused);
    bool unused = direction == kFocusUp     ? keyed.OnKeyUp(pressed)
                  : direction == kFocusDown ? keyed.OnKeyDown(pressed)
                  : direction == kFocusLeft ? keyed.OnKeyLeft(pressed)
                                            : keyed.OnKeyRight(pressed);
    // The control's key methods return true when they had no use for the key.
    if (unused) {
      BeepOnce();
      return;
    }
    beep_latch = 0;
    if (pressed) {
      // The new value is reported on the press, so a held key that repeats reports each change and
      // not just the last.
      OnControlAction(static_cast<uint16_t>(focus));
      Invalidate();
    }
    return;
  }
  if (!pressed) {
    beep_latch = 0;
    return;
  }
  // A focus that names no control walks nowhere, as without navigation.
  if (!navigation || !focused) {
    BeepOnce();
    return;
  }
  const int16_t start = focus;
  int16_t at = start;
  // Each step reaches another widget, so a walk longer than the table has
  // rows goes round a loop of invisible widgets: it ends as a link to
  // itself does.
  for (int16_t steps = 0; steps <= widget_count; ++steps) {
    int16_t next = navigation[at][direction];
    // The walk ran off the table, perhaps after passing invisible widgets. The focus has not moved
    // yet, so the hook still sees the old one; the base hooks beep, and a subclass can do
    // something else at that edge.
    if (next < 0 || next >= widget_count) {
      if (direction == kFocusUp) OnEvent3();
      if (direction == kFocusDown) OnEvent4();
      if (direction == kFocusLeft) OnEvent1();
      if (direction == kFocusRight) OnEvent2();
      return;
    }
    // A widget linked to itself is a dead end: the loop stops and the beep at the bottom follows.
    if (next == at) break;
    beep_latch = 0;
    // The walk came back to where it began through invisible widgets only, so the focus stays and
    // there is no beep.
    if (next == start) return;
    Control* target = AsControl(WidgetAt(next));
    if (!target || !target->visible) {
      at = next;
      continue;
    }
    // The flags in the two controls and the index `focus` must change together, as drawing uses
    // the index and the controls carry their own flag.
    focused->focused = 0;
    target->focused = 1;
    focus = next;
    // A push button held down is let go when the focus leaves it.
    if (focused->framed) focused->OnKeyEnter(0);
    Invalidate();
    return;
  }
  BeepOnce();
}

// Keyed controls are tested first, then radio groups, then push buttons, and the rest get the
// plain key. A control that is both keyed and in a radio group is thus treated as keyed.
void Window::OnKeyEnter(uint8_t pressed) {
  Control* focused = FocusedControl();
  if (!navigation || !focused || !focused->enabled) {
    // A release comes once per key stroke, so the latch is not needed here.
    if (!pressed) Beep();
    return;
  }
  if (focused->keyed) {
    if (!pressed) EnterKeyed(pressed, static_cast<KeyedControl&>(*focused));
    Invalidate();
    return;
  }
  if (focused->radio_group >= 0) {
    EnterRadioGroup(pressed, focused->radio_group);
  } else if (focused->framed && focused->GetKind() == kKindPushButton) {
    auto& button = static_cast<PushButton&>(*focused);
    // The release counts only if this button took the press. When ENT went down elsewhere,
    // `pressed` is 0 and `OnButton` is not called.
    if (!pressed && button.pressed) {
      // The button is let go before `OnButton`, so the handler does not find it still held down.
      button.OnKeyEnter(0);
      button.focused = 0;
      OnButton(static_cast<uint16_t>(focus));
      button.focused = 1;
    } else {
      button.OnKeyEnter(pressed);
    }
  } else {
    focused->OnKeyEnter(pressed);
    if (!pressed) OnControlAction(static_cast<uint16_t>(focus));
  }
  Invalidate();
}

// All members get the key before the first action is reported, so a handler that reads the group
// finds it settled. On release every focusable member is reported, not just the chosen one:
// members 2, 3 and 4 give three calls, and the handler must look at the control's state.
void Window::EnterRadioGroup(uint8_t pressed, int16_t radio_group) {
  for (int16_t i = 0; i < widget_count; ++i) {
    Control* member = AsControl(WidgetAt(i));
    if (member && member->focusable && member->radio_group == radio_group) member->OnKeyEnter(pressed);
  }
  if (pressed) return;
  for (int16_t i = 0; i < widget_count; ++i) {
    Control* member = AsControl(WidgetAt(i));
    if (member && member->focusable && member->radio_group == radio_group) OnControlAction(static_cast<uint16_t>(i));
  }
}

// The release of ENT on a keyed control: to the window, to the control, or
// into and out of edit mode.
void Window::EnterKeyed(uint8_t, KeyedControl& control) {
  // Outside edit mode this flag has no effect, and ENT goes on to the tests below, which may start
  // editing.
  if (edit_mode && control.enter_to_window) {
    OnEditEnter(static_cast<uint16_t>(focus));
  } else if (!control.enter_toggles_edit) {
    Beep();
  } else if (control.WantsEnter()) {
    // A control that wants ENT for itself keeps it, and `edit_mode` stays as it is.
    control.OnKeyEnter(0);
  } else {
    // `SetEditing` returns the state the control is really in. With `edit_mode` 0 the call asks
    // for 1; an answer of 0 means it refused, which beeps, and an answer of 1 is taken over.
    uint8_t editing = control.SetEditing(edit_mode ? 0 : 1);
    if (editing == edit_mode) {
      Beep();
    } else {
      edit_mode = editing;
      if (!editing) AfterEditing();
    }
  }
}

// Editing ended: the change reported, then a window of one control closes.
void Window::AfterEditing() {
  // Reported before a possible `Exit`, so the subclass can store the value while the window is
  // still there.
  OnControlAction(static_cast<uint16_t>(focus));
  if (single_control) {
    Exit();
  } else {
    InvalidateAll();
  }
}

void Window::OnKeyExit(uint8_t pressed) {
  if (pressed) return;
  Control* focused = FocusedControl();
  if (edit_mode && navigation && focused && focused->keyed) {
    // EXIT does not ask whether the control agrees, unlike ENT. The change is reported just as
    // after ENT, so leaving this way is no cancel at this level; a further EXIT then reaches
    // `Exit`.
    edit_mode = 0;
    static_cast<KeyedControl*>(focused)->SetEditing(0);
    AfterEditing();
    return;
  }
  Exit();
}

void Window::OnKeyPages(uint8_t pressed) {
  if (pressed) return;
  // Only panes open the Pages popup; in any other window the key beeps.
  if (group == kGroupPane) {
    GroupManagerProxy().OpenPopup(kPagesPopupKey);
  } else {
    Beep();
  }
}

void Window::OnKeyMenu(uint8_t pressed) {
  if (pressed) return;
  bool pages_popup = group == kPagesPopupKey[0] && id == kPagesPopupKey[1];
  if (group != kGroupPane && !pages_popup) {
    Beep();
    return;
  }
  // The popup is closed before the menu is pushed, so the menu does not come up on top of it.
  if (pages_popup) GroupManagerProxy().ClosePopup(kPagesPopupKey);
  MenuServerProxy(owner).PushMenu(kContextMenu);
}

void Window::OnKeyWaypoint(uint8_t pressed) {
  if (pressed) return;
  if (group == kGroupPane) {
    GroupManagerProxy().OpenPopup(kSonarAlarmsKey);
  } else {
    Beep();
  }
}

void Window::OnKeyExtra1(uint8_t pressed) {
  if (pressed) Beep();
}

void Window::OnKeyExtra2(uint8_t pressed) {
  if (!pressed) Beep();
}

void Window::FeedKeySequence(uint32_t key_code) {
  KeySequenceMatcher& matcher = key_sequence;
  // An owner without a sequence has row -1, which must not index the table.
  if (matcher.row < 0 || matcher.row >= kKeySequenceRows) return;
  const KeySequenceRow& row = kKeySequenceTable[matcher.row];
  if (key_code != row.keys[matcher.position]) {
    // The wrong key does not start a new attempt.
    matcher.position = 0;
    return;
  }
  ++matcher.position;
  // The next entry is looked at right after a match, so the last key completes the sequence at
  // once. With three keys, the third match moves `position` to 3, where the end mark stands, and
  // it is then reset so that the sequence can be entered again.
  if (row.keys[matcher.position] != build_settings::kKeySequenceEnd) return;
  matcher.position = 0;
  if (row.page >= 0) {
    const uint32_t page[2] = {1, static_cast<uint32_t>(row.page)};
    GroupManagerProxy().OpenPopup(page);
  }
}
