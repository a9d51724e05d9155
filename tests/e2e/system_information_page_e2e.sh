#!/usr/bin/env bash
# The Internal System Information page in the emulator's window under Xvfb
# (SF420), serial port 1 (COM2) on a pseudo-terminal whose far end the script
# reads. The ".ini" names an unknown CAN device ("none"): the unit writes the
# trace line `CAN device "none" unknown` at start and falls back to the
# virtual bus, so the trace holds at least one line. On "Full Sonar Chart"
# MENU, MENU, UP, ENT shows the Software Information box; the hidden key
# sequence (read from src/build_settings.h, never printed) opens the page,
# whose title bar, switch and group boxes match
# system_information_page.png beside this script (the numbers in the boxes
# and the trace are live, so only those parts are compared). Two screenshots
# some seconds apart differ inside the "History" box (a sample a second).
# No trace line reaches the terminal before "Debug Thread Times" is ticked;
# after it the debug overlay's task bars stand along the bottom rows of the
# screen, and after EXIT the unknown-device line has arrived there.
# Skips (77) where Xvfb or the X tools are missing.
set -u
program="$1"
here=$(cd "$(dirname "$0")" && pwd)

# Re-run under a holder of a fresh pseudo-terminal: descriptors PTY_FAR_FD and
# PTY_NEAR_FD stay open in this shell for the whole run.
if [ -z "${PTY_FAR_FD:-}" ]; then
  exec python3 -c '
import os, sys
far, near = os.openpty()
os.set_inheritable(far, True)
os.set_inheritable(near, True)
os.environ.update(PTY_FAR_FD=str(far), PTY_NEAR_FD=str(near), PTY_PATH=os.ttyname(near))
os.execvp("bash", ["bash"] + sys.argv[1:])
' "$0" "$@"
fi

source "$here/x_session.sh"
need_x_tools
work=$(mktemp -d)
app=""
xvfb=""
reader=""
trap 'kill -9 $app $xvfb $reader 2> /dev/null; wait 2> /dev/null; rm -rf "$work"' EXIT
cd "$work"
ln -s "$program" SF420  # a layout A model: the screen at (118, 112)
printf '[CAN]\nDevice=none\n[SERIAL PORTS]\nCOM2=%s\n' "$PTY_PATH" > SF420.ini
cat <&"$PTY_FAR_FD" > terminal.out &
reader=$!

# The hidden sequence as PC keys; the firmware key codes are those of the
# bezel's key table (UP 0, DOWN 1, LEFT 2, RIGHT 3, ZOUT 9, ZIN 10, WPT 11).
hidden_keys() {
  local codes code
  codes=$(sed -n 's/.*kHiddenPageKeys1\[[0-9]*\] = {\(.*\)};.*/\1/p' "$here/../../src/build_settings.h" | tr -d ' ')
  for code in ${codes//,/ }; do
    case "$code" in
      0) echo "Up:0" ;; 1) echo "Down:1" ;; 2) echo "Left:2" ;; 3) echo "Right:3" ;;
      9) echo "a:9" ;; 10) echo "z:10" ;; 11) echo "F3:11" ;; kKeySequenceEnd) ;;
      *) return 1 ;;
    esac
  done
}
keys=$(hidden_keys) && [ "$(echo "$keys" | wc -l)" -eq 14 ] ||
  { echo "FAIL: the hidden sequence in src/build_settings.h is not 14 known keys"; exit 1; }

trace_line='CAN device "none" unknown'
fail=0
start_in_window SF420
sleep 0.5
grep -qF "$trace_line" terminal.out &&
  { echo "FAIL: a trace line reached the terminal before the switch was ticked"; fail=1; }

# Each step is given a moment: a key that comes before the page or box it is
# meant for goes to the one before.
step() { press_key "$@"; sleep 0.3; }
step F2 4       # the chart's context menu
step F2 4       # the main menu
step Up 0       # "Software Information..."
step Return 6
# Quiet: a key that does not arrive makes press_key print the unit's log,
# which names the keys.
for key in $keys; do
  (press_key "${key%%:*}" "${key##*:}") > /dev/null || { echo "FAIL: a key of the hidden sequence did not arrive"; exit 1; }
done
sleep 1

# The top of the page (title bar, clock entry, switch, the three group boxes'
# captions) and the History box's frame.
top=480x124+0+0
history_left=3x265+8+200
expect_screen_crop system_information_page.png "$top"
expect_screen_crop system_information_page.png "$history_left"

# The graph inside the History box grows by a sample a second.
history_inside=183x253+11+210
shoot_screen "$screen_x" "$screen_y"
convert screen.png -crop "$history_inside" +repage history_before.png
changed=""
for _ in $(seq 30); do
  sleep 0.5
  shoot_screen "$screen_x" "$screen_y"
  convert screen.png -crop "$history_inside" +repage history_after.png
  changed=$(compare -metric AE history_before.png history_after.png null: 2>&1)
  [ "$changed" != "0" ] && break
done
[ "$changed" != "0" ] || { echo "FAIL: the History box did not change in 15 s"; fail=1; }

# Below the History box the page is plain until the debug overlay draws its
# task bars and their times along the bottom rows.
below_history=190x10+4+467
colours_below() { convert screen.png -crop "$below_history" +repage -format "%k" info:; }
shoot_screen "$screen_x" "$screen_y"
[ "$(colours_below)" = 1 ] || { echo "FAIL: the page below the History box is not plain before the switch"; fail=1; }
grep -qF "$trace_line" terminal.out &&
  { echo "FAIL: a trace line reached the terminal before the switch was ticked"; fail=1; }

step Right 3    # from "CPU Clock (MHz)" to "Debug Thread Times"
step Return 6   # ticked
bars=0
for _ in $(seq 50); do
  shoot_screen "$screen_x" "$screen_y"
  [ "$(colours_below)" -gt 1 ] && { bars=1; break; }
  sleep 0.2
done
[ $bars -eq 1 ] ||
  { echo "FAIL: no debug overlay below the History box"; cp screen.png "$here/system_information_overlay_actual.png"; fail=1; }
step Escape 5   # the page closes

sent=0
for _ in $(seq 100); do grep -qF "$trace_line" terminal.out && { sent=1; break; }; sleep 0.1; done
[ $sent -eq 1 ] || { echo "FAIL: the trace line did not reach the terminal after the switch"; fail=1; }

end_unit
[ $fail -eq 0 ] && echo "system information page e2e passed"
exit $fail
