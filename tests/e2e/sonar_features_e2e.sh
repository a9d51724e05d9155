#!/usr/bin/env bash
# The chart's quick adjustment popups and "Sonar Features" in the emulator's
# window under Xvfb (SF420, two frequencies). Popup help is turned off first
# (through the main menu), so that no help callout covers a page on a loaded
# machine. On "Full Sonar Chart" MENU, DOWN twice, ENT opens Grayline, whose
# rectangle (0, 152, 73 x 176) is that of sonar_features_grayline.png; three
# UP presses and Ctrl+Q leave the 200 kHz grayline record (item 94) at 35
# (from 32). A new start: MENU, DOWN ten times, ENT opens Sonar Features,
# whose rectangle (0, 38, 480 x 404) is that of sonar_features_page.png
# (nothing on it follows the pings); DOWN five times and ENT tick "Zone Alarm
# Bar" (its row focused as in sonar_features_zone_focused.png), EXIT closes
# the page, and Ctrl+Q leaves the zone alarm bar in the chart's display
# options (item 15).
# Skips (77) where Xvfb or the X tools are missing.
set -u
program="$1"
build="$2"
datdump="$build/tools/datdump/datdump"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
need_x_tools

work=$(mktemp -d)
app=""
xvfb=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
fail=0
ln -s "$program" "$work/SF420"  # layout A: the screen at (118, 112)

# The rectangles compared: the chart's right edge (no popup over it yet), the
# Grayline popup and the Sonar Features page.
chart_edge=2x480+478+0
grayline=73x176+0+152
features=480x404+0+38
zone_row=219x25+12+230

stored() { "$datdump" "$work/SF420.dat" | sed -n "s/^item $1 field 0: //p"; }

# ---- popup help off, then Grayline ----
start_in_window SF420
expect_screen_crop full_sonar_chart.png $chart_edge || exit 1
press_once F2 4                    # the chart's context menu
press_once F2 4                    # the main menu, "Screen..." selected
for _ in 1 2 3; do press_once Up 0; done  # wraps to the last row, then up to "Popup Help"
press_once Return 6
press_once Escape 5
press_once Escape 5
expect_screen_crop full_sonar_chart.png $chart_edge || exit 1
press_once F2 4
press_once Down 1
press_once Down 1                  # "Grayline..."
press_once Return 6
expect_screen_crop sonar_features_grayline.png $grayline
for _ in 1 2 3; do press_once Up 0; done
power_off
grayline_record=$(stored 94)
[ "${grayline_record:0:5}" = "23 00" ] || { echo "FAIL: item 94 is '$grayline_record', not 35 first"; fail=1; }

# ---- Sonar Features ----
launch_in_window SF420
expect_screen_crop full_sonar_chart.png $chart_edge || exit 1
press_once F2 4
for _ in $(seq 10); do press_once Down 1; done  # "Sonar Features..."
press_once Return 6
expect_screen_crop sonar_features_page.png $features
for _ in $(seq 5); do press_once Down 1; done   # "Zone Alarm Bar"
# Its row focused (a key that a loaded machine repeated would have moved on).
expect_screen_crop sonar_features_zone_focused.png $zone_row || { cp "$work/out.log" "$build/sonar_features_e2e_out.log"; exit 1; }
press_once Return 6
press_once Escape 5
expect_screen_crop full_sonar_chart.png $chart_edge ||
  echo "NOTE: the chart's right edge changed with the zone alarm bar"
power_off
options=$(stored 15)
flags=$(echo "$options" | awk '{print "0x" $4 $3}')
[ -n "$options" ] && (( flags & 0x40 )) ||
  { echo "FAIL: the zone alarm bar is not on in the chart's display options (item 15: '$options')"; fail=1; }

[ $fail -eq 0 ] && echo "sonar features e2e passed"
exit $fail
