#!/usr/bin/env bash
# The Data Information page of an overlay box in the emulator's window under
# Xvfb (SF420). On the "Flasher" page (PAGES, fourth page down) MENU, UP four
# times (wrapping to "Overlay Data...") and ENT open the Overlay Data Shown
# page with its water temperature box; ENT on it opens Data Information,
# whose rectangle (397 x 393, centred) is data_information_digital.png beside
# this script: the description, "Remove" and "Move", size "Small", style
# "Digital", no "Gauge Setup". DOWN twice, ENT, DOWN, ENT choose "Analog
# Gauge": "Gauge Setup" shows beside the style (data_information_dial.png).
# EXIT three times closes the pages and the menu; Ctrl+Q ends the program
# with exit code 0. Skips (77) where the X tools are missing.
set -u
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
need_x_tools
work=$(mktemp -d)
app=""
xvfb=""
trap 'kill -9 $app $xvfb 2> /dev/null; wait 2> /dev/null; rm -rf "$work"' EXIT
cd "$work"
ln -s "$program" SF420  # a layout A model: the screen at (118, 112)

start_in_window SF420
sleep 0.5
fail=0
page=397x393+41+43
step F1 8               # the PAGES popup
for _ in 1 2 3 4; do step Down 1; done
step Return 6           # "Flasher"
step F2 4               # its context menu
for _ in 1 2 3 4; do step Up 0; done
step Return 6           # "Overlay Data...": the water temperature box selected
step Return 6           # Data Information on it
expect_screen_crop data_information_digital.png $page

step Down 1             # "Overlay Size"
step Down 1             # "Overlay Style"
step Return 6           # its list
step Down 1             # "Analog Gauge"
step Return 6
expect_screen_crop data_information_dial.png $page

step Escape 5
step Escape 5
step Escape 5
for _ in 1 2 3; do
  timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
  xdotool key ctrl+q
  for _ in $(seq 50); do kill -0 "$app" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$app" 2> /dev/null || break
done
wait_for_exit
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code after Ctrl+Q"; fail=1; }

[ $fail -eq 0 ] && echo "data information page e2e passed"
[ $fail -eq 0 ] || cat out.log
exit $fail
