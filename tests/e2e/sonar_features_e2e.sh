#!/usr/bin/env bash
# The chart's quick adjustment popups and "Sonar Features" in the emulator's
# window under Xvfb (SF420, two frequencies). Popup help is turned off first
# (through the main menu), so that no help callout covers a page on a loaded
# machine. On "Full Sonar Chart" MENU, DOWN twice, ENT opens Grayline, whose
# rectangle (0, 152, 73 x 176) is that of sonar_features_grayline.png; three
# UP presses and Ctrl+Q leave the 200 kHz grayline record (item 94) at 35
# (from 32). A new start: "Stop Chart" (the chart's context menu) holds the
# chart and with it the automatic range (no pings, no depth), and the Depth
# Range popup sets 100 ft, so that the rows of the chart's depths are fixed.
# MENU, DOWN ten times, ENT opens Sonar Features, whose rectangle (0, 38,
# 480 x 404) is that of sonar_features_page.png (nothing on it follows the
# pings); DOWN five times and ENT tick "Zone Alarm Bar" (its row focused as
# in sonar_features_zone_focused.png), EXIT closes the page: the zone bar
# takes the chart's outermost bar band (x 456 to 477), black from the row of
# 20 ft to that of 40 ft, and the zoom bar that stood there moves left of it
# (see zone_bar_check). Ctrl+Q leaves the zone alarm bar in the chart's
# display options (item 15).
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
menu=320x332+0+0               # the chart's context menu
depth_range=118x315+0+165      # the Depth Range popup

# The chart's bars at 100 ft and zoom 0: the outermost band runs from x 477 -
# w0 - 12 (w0 = 9, a digit of the bars' font) to 477; the zone alarm (20 to
# 40 ft by default) spans the rows of 20 ft, 16 + 20 x 480 / 107.38 = 105,
# to that of 40 ft, 105 + 89 = 194 (the range's lower edge is 107.38 ft).
band_left=456
band_right=477
zone_top=105
zone_bottom=194

# Compares $work/before.png (the zone bar off) with $work/after.png (on).
# The zone colour (35) and the zoom bar's 2X window (34) are the same black
# here, so the band's black before the tick is told by where it goes: the
# zoom bar must stand left of the band afterwards pixel for pixel as it stood
# in it before (so the band held the zoom bar and no zone), and the band
# must then be black from the row of 20 ft to that of 40 ft (the zone box,
# x 457 to 477, light-edged at its top and left; its right column black on
# exactly those rows), with nothing black above it ("ALARM" stands below it,
# black-edged). Prints what differs; 1 when
# anything does.
zone_bar_check() {
  convert "$work/before.png" -colorspace gray -depth 8 gray:"$work/before.gray"
  convert "$work/after.png" -colorspace gray -depth 8 gray:"$work/after.gray"
  python3 - "$work/before.gray" "$work/after.gray" $band_left $band_right $zone_top $zone_bottom <<'PY'
import sys
before = open(sys.argv[1], "rb").read()
after = open(sys.argv[2], "rb").read()
left, right, top, bottom = (int(a) for a in sys.argv[3:7])
shift = right - left + 1
ok = True
moved = [(x, y) for y in range(480) for x in range(left, right + 1)
         if before[y * 480 + x] != after[y * 480 + x - shift]]
if moved:
    print("FAIL: %d pixels of the zoom bar differ once moved left of the band; the first at %s" % (len(moved), moved[0]))
    ok = False
black = lambda x, y: after[y * 480 + x] == 0
# The box (x left + 1 to right) has a light edge at its top and left.
box = [(x, y) for y in range(top + 1, bottom + 1) for x in range(left + 2, right + 1) if not black(x, y)]
box += [(right, top)] if not black(right, top) else []
above = [(x, y) for y in range(top) for x in range(left, right + 1) if black(x, y)]
if box or above or black(right, top - 1) or black(right, bottom + 1):
    print("FAIL: the band is not black from x %d to %d on rows %d to %d only (%d pixels of that not black, %d above "
          "it black, rows %d and %d at x %d: %d %d)" % (left + 2, right, top, bottom, len(box), len(above), top - 1,
          bottom + 1, right, after[(top - 1) * 480 + right], after[(bottom + 1) * 480 + right]))
    ok = False
sys.exit(0 if ok else 1)
PY
}

# Takes the unit's screen into $work/$1 once two grabs half a second apart
# agree (up to 20 s): the stopped chart after a popup closed.
shoot_still() {
  local until=$((SECONDS + 20))
  shoot_screen "$screen_x" "$screen_y"
  cp "$work/screen.png" "$work/$1"
  while [ $SECONDS -lt $until ]; do
    sleep 0.5
    shoot_screen "$screen_x" "$screen_y"
    [ "$(compare -metric AE "$work/screen.png" "$work/$1" null: 2>&1)" = "0" ] && return 0
    cp "$work/screen.png" "$work/$1"
  done
  return 1
}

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

# ---- the chart held still at 100 ft ----
# A stopped chart pings no more, so no depth moves the automatic range; the
# Depth Range popup then sets 100 ft (every row applies without a depth), the
# range in force while the zone alarm bar is checked.
launch_in_window SF420
expect_screen_crop full_sonar_chart.png $chart_edge || exit 1
press_once F2 4
press_until_crop Down 1 6 "$menu" overlay_data_stop_chart.png || exit 1   # "Stop Chart"
press_once Return 6
press_once Escape 5
press_once F2 4
press_until_crop Down 1 3 "$menu" sonar_features_depth_range_row.png || exit 1   # "Depth Range..."
press_once Return 6
for _ in $(seq 17); do press_once Up 0; done   # the list's first row, 5 ft (it stops there)
press_until_crop Down 1 6 "$depth_range" sonar_features_range_100.png || exit 1   # 5 10 20 30 40 60 100
press_once Escape 5                            # EXIT acts as ENT: the popup closes
shoot_still before.png || { echo "FAIL: the stopped chart did not hold still"; exit 1; }

# ---- Sonar Features: the zone alarm bar ticked ----
press_once F2 4
press_until_crop Down 1 10 "$menu" sonar_features_menu_row.png || exit 1   # "Sonar Features..."
press_once Return 6
expect_screen_crop sonar_features_page.png $features
for _ in $(seq 5); do press_once Down 1; done   # "Zone Alarm Bar"
# Its row focused (a key that a loaded machine repeated would have moved on).
expect_screen_crop sonar_features_zone_focused.png $zone_row || { cp "$work/out.log" "$build/sonar_features_e2e_out.log"; exit 1; }
press_once Return 6
press_once Escape 5
# The zone bar takes the outermost band and the zoom bar moves left of it.
for _ in $(seq 50); do
  shoot_screen "$screen_x" "$screen_y"
  cp "$work/screen.png" "$work/after.png"
  zone_bar_check > /dev/null && break
  sleep 0.2
done
if ! zone_bar_check; then
  fail=1
  cp "$work/before.png" "$here/sonar_features_zone_before_actual.png"
  cp "$work/after.png" "$here/sonar_features_zone_after_actual.png"
fi
power_off
options=$(stored 15)
flags=$(echo "$options" | awk '{print "0x" $4 $3}')
[ -n "$options" ] && (( flags & 0x40 )) ||
  { echo "FAIL: the zone alarm bar is not on in the chart's display options (item 15: '$options')"; fail=1; }

[ $fail -eq 0 ] && echo "sonar features e2e passed"
exit $fail
