#!/usr/bin/env bash
# The hidden Sonar Debug page in the emulator's window under Xvfb (SF420).
# Popup help is turned off first (through the main menu). On "Full Sonar
# Chart" ZIN zooms in and UP asks whether to turn the automatic depth range
# off (it is on by default); the five-key sequence typed on that question box
# opens Sonar Debug, whose rectangle is that of sonar_debug_page.png; EXIT
# closes the page, EXIT the box, and ZOUT zooms out again. "Stop Chart" (the
# chart's context menu) holds the chart still for the comparison that
# follows. WPT opens Sonar Alarms, and its three-press sequence opens Sonar
# Debug in its place (the same rectangle); DOWN, DOWN, ENT tick "Show
# Parameters" and EXIT closes the page: against the still chart before, the
# screen differs in the rows of the diagnostic lines (y 70 to 340, 15 apart),
# from x 10 on, and in the two lines of y 250 and 265 only from x 90 on. The
# first rows lie under the data boxes, whose values change: the rows below
# them carry the check. Both sequences are read from the build settings
# header and never printed.
# Skips (77) where Xvfb or the X tools are missing.
set -u
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
settings="$here/../../src/build_settings.h"
source "$here/x_session.sh"
need_x_tools

work=$(mktemp -d)
app=""
xvfb=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
fail=0
ln -s "$program" "$work/SF420"  # layout A: the screen at (118, 112)

chart_edge=2x480+478+0
debug_page=429x417+25+31

# The numbers of the key list $1 of the build settings header.
key_list() {
  sed -n "s/.*[[:space:]]$1\[[0-9]*\] = {\([^}]*\)}.*/\1/p" "$settings" | tr ',' '\n' | grep -Eo '^ *[0-9]+' | tr -d ' '
}

# Presses the keys of a hidden sequence: $1 names how its codes map to keys
# ("box": the codes of a message box; "alarms": those of the Sonar Alarms
# page), the codes follow. Nothing of them is printed.
press_hidden() {
  local map="$1" code pair
  shift
  for code in "$@"; do
    case "$map:$code" in
      box:0) pair="Up 0" ;;
      box:1) pair="Down 1" ;;
      box:2) pair="Left 2" ;;
      box:3) pair="Right 3" ;;
      box:4) pair="F2 4" ;;
      box:5) pair="Escape 5" ;;
      box:6) pair="Return 6" ;;
      box:8) pair="F1 8" ;;
      box:9 | alarms:9) pair="a 9" ;;
      box:10 | alarms:10) pair="z 10" ;;
      alarms:11) pair="F3 12" ;;
      *) echo "FAIL: a key of a hidden sequence has no key of the bezel"; exit 1 ;;
    esac
    # shellcheck disable=SC2086
    (press_once $pair > /dev/null) || { echo "FAIL: a key of a hidden sequence did not reach the firmware"; exit 1; }
  done
}

# For each line of the diagnostic text below the data boxes (rows 5 to 18,
# y = 70 + 15 x row): the first column in which $work/after.png differs from
# $work/before.png within the line's height, or -1 where it does not differ;
# one "row column" a line.
first_differing_columns() {
  local w=480 h=480
  convert "$work/before.png" -colorspace gray -depth 8 gray:"$work/before.gray"
  convert "$work/after.png" -colorspace gray -depth 8 gray:"$work/after.gray"
  python3 - "$work/before.gray" "$work/after.gray" <<'PY'
import sys
before = open(sys.argv[1], "rb").read()
after = open(sys.argv[2], "rb").read()
for row in range(5, 19):
    top = 70 + 15 * row
    first = -1
    for x in range(0, 240):
        if any(before[y * 480 + x] != after[y * 480 + x] for y in range(top + 3, top + 12)):
            first = x
            break
    print(row, first)
PY
}

start_in_window SF420
expect_screen_crop full_sonar_chart.png $chart_edge || exit 1
press_once F2 4                    # the chart's context menu
press_once F2 4                    # the main menu, "Screen..." selected
for _ in 1 2 3; do press_once Up 0; done  # wraps to the last row, then up to "Popup Help"
press_once Return 6
press_once Escape 5
expect_screen_crop full_sonar_chart.png $chart_edge || exit 1

# ---- the question box of the chart ----
press_once z 10
press_once Up 0                    # the automatic range question
sleep 1
mapfile -t box_keys < <(key_list kHiddenPageKeys2)
press_hidden box "${box_keys[@]}"
expect_screen_crop sonar_debug_page.png $debug_page
press_once Escape 5                # the page closes
press_once Escape 5                # the box closes unanswered
press_once a 9

# ---- the chart held still ----
press_once F2 4
for _ in $(seq 6); do press_once Down 1; done  # "Stop Chart"
press_once Return 6
press_once Escape 5
sleep 2
shoot_screen "$screen_x" "$screen_y"
cp "$work/screen.png" "$work/before.png"

# ---- Sonar Alarms ----
press_once F3 12
sleep 1
mapfile -t alarm_keys < <(key_list kSonarAlarmsHiddenKeys)
press_hidden alarms "${alarm_keys[@]}"
expect_screen_crop sonar_debug_page.png $debug_page
press_once Down 1
press_once Down 1                  # "Show Parameters"
press_once Return 6
press_once Escape 5
sleep 2
shoot_screen "$screen_x" "$screen_y"
cp "$work/screen.png" "$work/after.png"
columns=$(first_differing_columns)
while read -r row first; do
  want=10
  [ "$row" = 12 ] || [ "$row" = 13 ] && want=90
  # The halo reaches a column left of the text.
  if [ "$first" -lt $((want - 1)) ] || [ "$first" -gt $((want + 2)) ]; then
    echo "FAIL: the line of y $((70 + 15 * row)) differs first at x $first, not at x $want"
    fail=1
  fi
done <<< "$columns"
[ $fail -eq 0 ] || { cp "$work/before.png" "$here/sonar_debug_before_actual.png"; cp "$work/after.png" "$here/sonar_debug_after_actual.png"; }

[ $fail -eq 0 ] && echo "sonar debug e2e passed"
exit $fail
