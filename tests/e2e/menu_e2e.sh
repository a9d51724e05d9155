#!/usr/bin/env bash
# The menus in the emulator's window under Xvfb. MENU on "Full Sonar Chart"
# opens the chart's context menu, MENU again the main menu (12 rows on the
# SF400); "Sonar Simulator" ticks its box
# and the power-off stores the simulator record with on = 1; "Software
# Information" shows the name and version, and its hidden key sequence opens
# the Internal System Information page. On "Sonar With Custom Gauges" the
# context menu offers "Resize Window...", LEFT then moves the border and ENT
# ends resize mode; on "Digital Data" the chart's "Customize..." starts the blinking
# selection and EXIT ends it. "Reset Options", "Yes" finally
# drops the simulator record (or leaves its default, on = 0). Each screen is
# a golden frame beside this script (menu_*.png; a missing one is written as
# NAME_actual.png to look at).
# Popup help is turned off first (through the menu), so that no help callout
# comes up 3 s after a key on a loaded machine and covers a frame.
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
trap 'kill $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
start_xvfb
fail=0

ln -s "$program" "$work/SF400"  # a layout A model: the screen at (118, 112)
start() {
  launch_in_window SF400
  sleep 0.5
}

# The stored simulator record (item 8: on, chart, position) as datdump lists it.
simulator_record() {
  "$datdump" "$work/SF400.dat" | sed -n "s/^item 8 field 0: //p"
}

# Presses a PC key $1 times ($2, $3 as press_once takes them: "Up 0").
press_times() {
  local count="$1"
  shift
  for _ in $(seq "$count"); do press_once "$@"; done
}

# Waits up to 10 s until the region $2 (W x H + X + Y of the unit's screen)
# matches the golden PNG $1, for screens whose live values (the gauges of
# "Digital Data") are no golden frame; as expect_screen otherwise.
expect_region() {
  local golden="$here/$1" differing="" until=$((SECONDS + 10))
  [ -f "$golden" ] || { sleep 1; until=0; }
  while :; do
    shoot_screen "$screen_x" "$screen_y"
    convert "$work/screen.png" -crop "$2" +repage "$work/region.png"
    differing=$(compare -metric AE "$work/region.png" "$golden" null: 2>&1)
    [ "$differing" = "0" ] && return 0
    [ $SECONDS -lt $until ] || break
    sleep 0.2
  done
  cp "$work/region.png" "${golden%.png}_actual.png"
  echo "FAIL: $differing pixels of the region $2 differ from $1; it is in ${golden%.png}_actual.png"
  fail=1
  return 1
}


# Waits up to 10 s until the region $2 has shown the golden PNG $1 (the
# title bar of the selected pane as the manager draws it lit) and something
# else (its other blink phase).
expect_blinking() {
  local golden="$here/$1" lit=0 other=0 until=$((SECONDS + 10))
  while [ $SECONDS -lt $until ]; do
    shoot_screen "$screen_x" "$screen_y"
    convert "$work/screen.png" -crop "$2" +repage "$work/region.png"
    if [ "$(compare -metric AE "$work/region.png" "$golden" null: 2>&1)" = "0" ]; then lit=1; else other=1; fi
    [ $lit -eq 1 ] && [ $other -eq 1 ] && return 0
    sleep 0.1
  done
  cp "$work/region.png" "${golden%.png}_actual.png"
  echo "FAIL: the region $2 did not blink between $1 and another phase (lit $lit, other $other)"
  fail=1
  return 1
}

# The parts of the screen that do not scroll with the chart: its right edge,
# the main menu, the boxes over it, the context menu of "Sonar With Custom
# Gauges" and its left pane.
chart_edge=2x480+478+0
menu=320x307+0+0
information_box=255x100+114+190
question_box=330x110+76+185
context_menu=320x50+0+0
left_pane=232x480+0+0

# ---- the main menu and the simulator ----
start
expect_screen_crop full_sonar_chart.png $chart_edge || exit 1
press_once F2 4                 # MENU: the chart's context menu
press_once F2 4                 # MENU again: the main menu, "Screen..." selected
press_times 3 Up 0             # wraps to the last row, then up to "Popup Help"
press_once Return 6             # popup help off
expect_screen_crop menu_main_e2e.png $menu
press_times 2 Up 0             # "Sonar Simulator"
press_once Return 6
expect_screen_crop menu_simulator_on.png $menu
power_off
record=$(simulator_record)
[ "${record:0:15}" = "01 00 00 00 00 " ] ||
  { echo "FAIL: the simulator record is '$record', not on = 1 with chart 0"; fail=1; }

# ---- Software Information and its hidden page ----
start
expect_screen_crop full_sonar_chart.png $chart_edge || exit 1
press_once F2 4
press_once F2 4
press_once Up 0                 # "Software Information..."
press_once Return 6
expect_screen_crop menu_software_information.png $menu
expect_screen_crop menu_software_information.png $information_box
# LEFT RIGHT RIGHT LEFT UP DOWN ZIN ZOUT ZIN LEFT UP RIGHT DOWN ZOUT
for key in Left:2 Right:3 Right:3 Left:2 Up:0 Down:1 z:10 a:9 z:10 Left:2 Up:0 Right:3 Down:1 a:9; do
  press_once "${key%%:*}" "${key##*:}"
done
# The title bar, the clock entry and the switch: the groups below show live
# mailbox and heap counts, the history and the trace.
expect_region menu_internal_system_information.png 480x100+0+0
press_once Escape 5                 # the page closes, then the box and the menu
press_once Escape 5
press_once Escape 5
expect_screen_crop full_sonar_chart.png $chart_edge

# ---- Resize Window on "Sonar With Custom Gauges" ----
press_once F1 8                     # the PAGES popup
press_times 4 Down 1           # "Sonar With Custom Gauges"
press_once Return 6
press_once F2 4                     # the context menu: "Overlay Data...", "Resize Window..."
press_once Down 1
expect_screen_crop menu_custom_gauges_context.png $context_menu
press_once Return 6                 # resize mode
expect_screen_crop menu_resize_mode.png $left_pane
press_once Left 2                   # the border 5 pixels to the left
expect_screen_crop menu_resize_left.png $left_pane
press_once Return 6                 # resize mode ends
expect_screen_crop menu_resize_done.png $left_pane

# ---- Customize on "Digital Data" (its gauges show live values and its chart
# scrolls: only the menu's rows and the selected gauge's title bar are
# compared) ----
press_once F1 8
press_times 2 Up 0
press_once Return 6
press_once F2 4                     # the chart's context menu: "Customize..." is its last row
press_once Up 0
expect_region menu_digital_data_context.png 320x240+0+0
press_once Return 6                 # "Customize...": the first selectable gauge's title blinks
expect_blinking menu_customize_selection.png 130x24+0+160
press_once Escape 5                 # ends the selection; the Data Viewer page is checked on its own

# ---- Reset Options, on "Full Sonar Chart" ----
press_once F1 8
press_times 2 Up 0
press_once Return 6
expect_screen_crop full_sonar_chart.png $chart_edge
press_once F2 4
press_once F2 4
press_times 4 Up 0             # "Reset Options"
press_once Return 6
expect_screen_crop menu_reset_options_question.png $menu
expect_screen_crop menu_reset_options_question.png $question_box
press_once Left 2                   # "Yes"
press_once Return 6
power_off
record=$(simulator_record)
[ -z "$record" ] || [ "${record:0:2}" = "00" ] ||
  { echo "FAIL: after Reset Options the simulator record is '$record'"; fail=1; }

[ $fail -eq 0 ] && echo "menu e2e passed"
[ $fail -eq 0 ] || cp "$work/out.log" "$build/menu_e2e_out.log" 2> /dev/null
exit $fail
