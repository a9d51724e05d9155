#!/usr/bin/env bash
# The PAGES popup in the emulator's window under Xvfb: PAGES on the Sonar
# mode opens it, DOWN shows the next page at once behind it, ENT closes it;
# after a restart the chosen page is the one shown. Each step's screen is
# compared with a golden frame beside this script (pages_popup_*.png; a
# missing one is written as NAME_actual.png to look at) where it does not
# move: the popup's inside, the right edge of the Full Sonar Chart (its bar
# lines) and the divider of the Split Zoom Sonar Chart; the charts scroll.
# Skips (77) where Xvfb or the X tools are missing.
set -u
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
need_x_tools

work=$(mktemp -d)
app=""
trap 'kill $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
start_xvfb
fail=0

ln -s "$program" "$work/SF400"  # a layout A model: the screen at (118, 112)
# The window opens where the last run left it: its place is read once the
# firmware runs.
start() {
  launch_in_window SF400
  sleep 0.5
}

chart_edge=2x480+478+0
divider=4x480+239+0
popup=352x130+63+157
start
expect_screen_crop full_sonar_chart.png $chart_edge || exit 1
press_key F1 8
expect_screen_crop pages_popup_open.png $popup
press_key Down 1
expect_screen_crop pages_popup_down.png $popup
expect_screen_crop pages_popup_down.png $divider
press_key Return 6
expect_screen_crop pages_popup_closed.png $divider

# Ctrl+Q powers off (the settings saved); the next start shows the page.
for _ in 1 2 3; do
  timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
  xdotool key ctrl+q
  for _ in $(seq 50); do kill -0 "$app" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$app" 2> /dev/null || break
done
wait_for_exit
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code"; fail=1; }
start
expect_screen_crop pages_popup_closed.png $divider
xdotool key ctrl+q
wait_for_exit

[ $fail -eq 0 ] && echo "pages popup e2e passed"
exit $fail
