#!/usr/bin/env bash
# The chart's data boxes edited from MENU in the emulator's window under
# Xvfb (SF420, "Full Sonar Chart"). Popup help is turned off and the chart
# stopped first (both through the menus), so that the screen holds still
# behind the pages. MENU, "Overlay Data..." opens the "Overlay Data Shown"
# page (overlay_data_page.png); RIGHT on the depth row makes it "Enormous"
# and the box on the chart grows. ENT opens Data Information: "Analog Gauge"
# turns the box into a dial on the chart; "Gauge Setup", "Color Scheme"
# "Black" (the dial's scheme is white), EXIT: the dial on the chart changes
# with it. "Move": the box's outline blinks; UP held moves the box up to the
# pane's edge, ENT drops it. The add row opens the Data Viewer; ticking
# "Temperature 2" adds its box to the list and the chart. After Ctrl+Q,
# item 84 field 0 holds the depth box as a black dial, enormous and
# free-position, moved up, and the Temperature 2 box; the next start shows
# the dial at the edge (overlay_data_restart.png: the chart still stopped,
# so no depth) and the page lists the three boxes. The chart is compared
# only with itself before and after each change (its picture depends on
# when it stopped). Every arrow key is checked on the screen (a loaded
# machine can repeat a key), against the overlay_data_*.png beside this
# script; a missing one is written as NAME_actual.png. Skips (77) where Xvfb
# or the X tools are missing.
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
ln -s "$program" "$work/SF420"  # a layout A model: the screen at (118, 112)
fail=0

# A key that moves no selection but opens, closes or ticks something: then
# up to 10 s until the screen changes, and a moment for the frame.
step() {
  shoot_screen "$screen_x" "$screen_y"
  mv "$work/screen.png" "$work/step_before.png"
  press_once "$@"
  for _ in $(seq 50); do
    shoot_screen "$screen_x" "$screen_y"
    [ "$(screen_differs_from "$work/step_before.png")" != "0" ] && break
    sleep 0.2
  done
  sleep 0.3
}

# The rectangle $1 of the screen now, into $work/$2.
keep_region() {
  shoot_crop "$1" "$work/$2"
}

# Waits up to 10 s until the rectangle $2 (W x H + X + Y of the unit's
# screen) matches the golden PNG $1 of its size; a missing or differing one
# is written as NAME_actual.png.
expect_region() {
  local golden="$here/$1" differing="" until=$((SECONDS + 10))
  [ -f "$golden" ] || { sleep 1; until=0; }
  while :; do
    keep_region "$2" region.png
    differing=$(compare -metric AE "$work/region.png" "$golden" null: 2>&1)
    [ "$differing" = "0" ] && return 0
    [ $SECONDS -lt $until ] || break
    sleep 0.2
  done
  cp "$work/region.png" "${golden%.png}_actual.png"
  echo "FAIL: ${differing:-all} pixels of $2 differ from $1; it is in ${golden%.png}_actual.png"
  fail=1
  return 1
}

# Waits up to 20 s until the rectangle $1 holds still (the same twice, half
# a second apart) and differs from $work/$2; keeps it as $work/$2 then.
expect_new_still() {
  local until=$((SECONDS + 20))
  keep_region "$1" still.png
  while [ $SECONDS -lt $until ]; do
    sleep 0.5
    keep_region "$1" now.png
    if [ "$(compare -metric AE "$work/now.png" "$work/still.png" null: 2>&1)" = "0" ]; then
      [ "$(compare -metric AE "$work/now.png" "$work/$2" null: 2>&1)" != "0" ] && { cp "$work/now.png" "$work/$2"; return 0; }
    fi
    cp "$work/now.png" "$work/still.png"
  done
  echo "FAIL: the rectangle $1 did not change ($3)"
  fail=1
  return 1
}

# Within sixteen grabs of the rectangle $1 in a row, with no key pressed,
# one differs from the first: something in it blinks (on for 0.8 s, off for
# 0.4 s; the grabs are spaced unevenly so as not to keep step with it).
expect_blinking() {
  local i
  keep_region "$1" blink_first.png
  for i in $(seq 16); do
    sleep "0.$((i % 3 + 1))"
    keep_region "$1" blink.png
    [ "$(compare -metric AE "$work/blink.png" "$work/blink_first.png" null: 2>&1)" != "0" ] && return 0
  done
  echo "FAIL: nothing blinks in $1"
  fail=1
  return 1
}

# The boxes of overlay list 0 as stored, one line each: data item, size
# class, display kind, free-position flag, y (of a free-position box: the
# others are laid out) and the gauge's colour scheme.
stored_boxes() {
  "$datdump" "$work/SF420.dat" | sed -n "s/^item 84 field 0: //p" | python3 -c '
import sys
b = bytes(int(w, 16) for w in sys.stdin.read().split())
pos = 0
def take(n):
    global pos
    pos += n
    if pos > len(b):
        sys.exit(0)
    return b[pos - n:pos]
u16 = lambda: int.from_bytes(take(2), "little")
i16 = lambda: int.from_bytes(take(2), "little", signed=True)
u32 = lambda: int.from_bytes(take(4), "little")
for _ in range(u16() if b else 0):
    take(8)                                   # device id, address
    item = u16()
    take(1)                                   # instance
    size, kind = u16(), u16()
    take(2)                                   # hide when missing, caption
    take(2)                                   # x
    y, free = i16(), take(1)[0]
    take(5)                                   # width, height, frame
    colours = "-"
    if u16() != 15:                           # a gauge style follows
        take(4)                               # face, transparency
        colours = u16()
        take(2)                               # needle
        take(u32())                           # caption
        take(u32())                           # units
        take(6 * 4 + 3 * 2 + 1 + 6 * 9)       # values, letters .. bands
    print(item, size, kind, free, y if free else "-", colours)'
}

menu=320x332+0+0            # a menu at the top left
main_menu_end=320x76+0+256  # the main menu's last three rows (popup help's callout stands above them)
page=400x364+40+58          # the "Overlay Data Shown" page, centred
information=397x393+41+43   # the Data Information page, centred
themes=480x205+0+275        # Gauge Setup's Themes group (the preview above shows live values)
viewer=470x440+5+25         # the Data Viewer's tree
chart=320x340+0+0           # the chart's top left, where its boxes stand
dial=310x150+0+0            # the dial moved to the top (the boxes below it come and go)

# MENU, "Overlay Data..." (the fourth row from the end: UP wraps).
open_page() {
  step F2 4
  press_until_crop Up 0 4 "$menu" overlay_data_menu.png
  step Return 6
}

# Each EXIT closes the top page, box or menu.
close_all() {
  for _ in $(seq "$1"); do step Escape 5; done
}

# ---- popup help off, the chart stopped ----
start_in_window SF420
sleep 1
step F2 4                                         # the chart's MENU
step F2 4                                         # the main menu
press_until_crop Up 0 3 "$main_menu_end" overlay_data_main_menu.png   # "Popup Help"
step Return 6
close_all 1
step F2 4
press_until_crop Down 1 6 "$menu" overlay_data_stop_chart.png  # "Stop Chart"
step Return 6
close_all 1
sleep 1
keep_region "$chart" chart.png

# ---- the page, and a larger box ----
open_page
expect_region overlay_data_page.png "$page"
press_until_crop Right 3 1 "$page" overlay_data_enormous.png
close_all 2
expect_new_still "$chart" chart.png "the depth box did not grow"

# ---- Data Information: a dial ----
open_page
step Return 6                                     # Data Information for the depth box
expect_region overlay_data_information.png "$information"
press_until_crop Down 1 2 "$information" overlay_data_style.png   # "Overlay Style"
step Return 6
press_until_crop Down 1 1 "$information" overlay_data_analog_gauge.png
step Return 6
close_all 3
expect_new_still "$chart" chart.png "the box did not become a dial"

# ---- Gauge Setup: a black dial ----
open_page
step Return 6
press_until_crop Down 1 2 "$information" overlay_data_style_dial.png
press_until_crop Right 3 1 "$information" overlay_data_gauge_setup_button.png
step Return 6
press_until_crop Down 1 5 "$themes" overlay_data_show_bezel.png
press_until_crop Left 2 1 "$themes" overlay_data_color_scheme.png
step Return 6
press_until_crop Up 0 1 "$themes" overlay_data_black.png
step Return 6
expect_region overlay_data_black_chosen.png "$themes"
close_all 4
expect_new_still "$chart" chart.png "the dial did not turn black"

# ---- Move: the outline blinks, UP held moves the box, ENT drops it ----
open_page
step Return 6
press_until_crop Right 3 1 "$information" overlay_data_move.png
step Return 6                                     # the page shows only the box's outline
expect_blinking "$chart"
ups=$(count_lines "key up 0")
timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
xdotool keydown Up                                # held: each repeat moves further, up to the edge
sleep 15
xdotool keyup Up
wait_for_more "key up 0" "$ups" 300 || { echo "FAIL: UP was not released"; exit 1; }
step Return 6                                     # dropped: the page's rows again
expect_region overlay_data_enormous.png "$page"
close_all 2
expect_new_still "$chart" chart.png "the dial did not move"

# ---- the add row: Temperature 2 from the Data Viewer ----
open_page
press_until_crop Down 1 2 "$page" overlay_data_add_row.png
step Return 6
expect_region overlay_data_viewer.png "$viewer"
press_until_crop Right 3 1 "$viewer" overlay_data_sonar_data.png          # "Sonar Data" opens
press_until_crop Down 1 1 "$viewer" overlay_data_temperature.png          # "Temperature"
press_until_crop Right 3 1 "$viewer" overlay_data_temperature_open.png
press_until_crop Down 1 2 "$viewer" overlay_data_temperature_2.png
step Return 6                                     # ticked
expect_region overlay_data_temperature_2_ticked.png "$viewer"
step Escape 5
expect_region overlay_data_added.png "$page"
close_all 2
expect_new_still "$chart" chart.png "no box for Temperature 2"
power_off

boxes=$(stored_boxes)
first=$(echo "$boxes" | head -1)
read -r item size kind free y colours <<< "$first"
[ "$item $size $kind $free $colours" = "10 4 1 1 0" ] ||
  { echo "FAIL: the first stored box is '$first', not a black enormous free-position depth dial"; fail=1; }
[ "${y:-5}" -lt 5 ] 2> /dev/null || { echo "FAIL: the dial stands at y '$y', not moved up"; fail=1; }
echo "$boxes" | awk '$1 == 15 { found = 1 } END { exit !found }' ||
  { echo "FAIL: no Temperature 2 box stored: $boxes"; fail=1; }

# ---- the next start: the chart's boxes and the page's rows as they were left ----
kill "$xvfb"
wait "$xvfb" 2> /dev/null
start_in_window SF420
sleep 1
expect_region overlay_data_restart.png "$dial"
open_page
expect_region overlay_data_added_restart.png "$page"
close_all 2
power_off
[ "$(stored_boxes)" = "$boxes" ] || { echo "FAIL: the boxes changed over a restart: $(stored_boxes)"; fail=1; }

[ $fail -eq 0 ] && echo "overlay data e2e passed"
[ $fail -eq 0 ] || cp "$work/out.log" "$build/overlay_data_e2e_out.log" 2> /dev/null
exit $fail
