#!/usr/bin/env bash
# GroupManager's keys in ui_demo --window under Xvfb, driven by PC keys, with
# the sound going to SDL's "disk" driver:
# - ENT and EXIT reach the popup the demo opens at start, and EXIT closes it;
# - the arrows and ENT reach the active pane: DOWN moves the focus to "Alarm
#   On", which ENT checks; RIGHT, LEFT, UP and DOWN walk between it and the
#   buttons, and ENT on the "Popup" button opens the demo popup again
#   (mail 2), which takes ENT and EXIT as before;
# - POWER taps (End) step the backlight 10, 5, 1, off and back to 10, 5, and
#   the screen's greys follow;
# - every key press that reached GroupManager left one click (2048 Hz for
#   50 ms) in the capture, the same sound each time (unless the next key's
#   click cut it short), and nothing else sounded;
# - holding POWER for more than a second saves the settings (backlight 5 in
#   the data file) and ends the program with exit code 0.
# Each screen matches its golden frame beside this script (on a mismatch the
# screen is written beside it as NAME_actual.png).
# Skips (77) where Xvfb or the X tools are missing.
set -u
build="$2"
here=$(cd "$(dirname "$0")" && pwd)
demo="$build/tools/ui_demo/ui_demo"
datdump="$build/tools/datdump/datdump"
source "$here/x_session.sh"
need_x_tools
[ -x "$demo" ] && [ -x "$datdump" ] || { echo "skip: ui_demo or datdump not built"; exit 77; }

work=$(mktemp -d)
app=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
start_xvfb
fail=0
start_ui_demo "$demo" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/capture.raw"
expect_lines "popup shown"
[ -f "$work/capture.raw" ] || { echo "FAIL: no sound capture"; exit 1; }

# The popup takes ENT and EXIT; EXIT closes it.
press_key Return 6
expect_lines "  popup: ENT"
press_key Escape 5
expect_lines "  popup: EXIT" "no popup shown"
expect_screen ui_demo_window_page.png

# The arrows and ENT go to the active pane, the demo page.
press_key Down 1
expect_screen ui_demo_keys_focus_down.png
press_key Return 6
expect_lines "  page: OnControlAction(1)"
expect_screen ui_demo_keys_checked.png
press_key Right 3
expect_screen ui_demo_keys_popup_button.png
press_key Left 2
expect_screen ui_demo_keys_checked.png
press_key Right 3
expect_screen ui_demo_keys_popup_button.png
press_key Up 0
expect_screen ui_demo_keys_ask.png
press_key Down 1
expect_screen ui_demo_keys_popup_button.png
press_key Return 6
expect_lines "  page: OnButton(5)" "popup {1, 901} shown"
expect_screen ui_demo_keys_popup.png
press_key Return 6
wait_for_more "  popup: ENT" 1 400 || { echo "FAIL: ENT did not reach the second popup"; fail=1; }
press_key Escape 5
wait_for_more "no popup shown" 1 400 || { echo "FAIL: EXIT did not close the second popup"; fail=1; }
expect_screen ui_demo_keys_popup_button.png

# POWER taps: 10 -> 5 -> 1 -> off -> 10 -> 5.
for screen in backlight_5 backlight_1 backlight_off popup_button backlight_5; do
  press_key End 11
  expect_screen "ui_demo_keys_$screen.png"
done

# The data file does not hold the taps' backlight yet: holding POWER saves it.
if [ -f "$work/SF400.dat" ] && "$datdump" "$work/SF400.dat" | grep -q "^item 1 field 0: 05 00 05 00"; then
  echo "FAIL: backlight 5 saved before POWER was held"
  fail=1
fi
xdotool keydown End
wait_for_line "power off" 300 || echo "FAIL: holding POWER did not power off"
xdotool keyup End 2> /dev/null
wait_for_exit
[ $code -eq 0 ] || { echo "FAIL: exit code $code"; fail=1; }
"$datdump" "$work/SF400.dat" > "$work/after.txt" 2>&1
grep -q "^item 1 field 0: 05 00 05 00" "$work/after.txt" ||
  { echo "FAIL: backlight 5 not saved:"; cat "$work/after.txt"; fail=1; }

# One click per key press GroupManager logged, and no other sound.
presses=$(grep -c "^key down " "$work/out.log")
python3 - "$work/capture.raw" "$presses" <<'PY' || fail=1
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
left = samples[0::2]
presses = int(sys.argv[2])
# Sounds: runs of samples where no 8 in a row are silent.
sounds, start, quiet = [], None, 0
for i, value in enumerate(left):
    if value:
        if start is None:
            start = i
        quiet = 0
    elif start is not None:
        quiet += 1
        if quiet == 8:
            sounds.append((start, i - 7))
            start, quiet = None, 0
if start is not None:
    sounds.append((start, len(left)))
# A click is a 2048 Hz tone of 50 ms with the synthesiser's envelope around
# it, every time the same sound; the next key's click cuts it short (its
# 10 ms rest comes first, so the two stay apart in the capture).
full = max((left[begin:end] for begin, end in sounds), key=len, default=array.array("h"))
for begin, end in sounds:
    run = left[begin:end]
    crossings = sum(1 for a, b in zip(run, run[1:]) if (a < 0) != (b < 0))
    hz = crossings * 8000 / 2 / len(run)
    ms = len(run) / 8
    if not (ms >= 20 and 1950 <= hz <= 2150):
        sys.exit(f"FAIL: a sound of {ms:.1f} ms at about {hz:.0f} Hz at {begin / 8000:.3f} s is no click")
    if run != full[:len(run)]:
        sys.exit(f"FAIL: the sound at {begin / 8000:.3f} s is not the click")
if len(full) < 400:
    sys.exit(f"FAIL: no click lasts 50 ms (the longest {len(full) / 8:.1f} ms)")
clicks = len(sounds)
if clicks != presses:
    sys.exit(f"FAIL: {clicks} clicks in the capture for {presses} key presses")
print(f"disk capture: {clicks} clicks for {presses} key presses")
PY

[ $fail -eq 0 ] && echo "ui_demo keys e2e passed" || cat "$work/out.log"
exit $fail
