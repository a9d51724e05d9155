#!/usr/bin/env bash
# The Data Viewer in the emulator's window under Xvfb (SF420), on a replayed
# bus (tools/n2k_loggen/data_viewer_scenario.txt: the maker's own GPS
# receiver at 0x2A and another maker's engine gateway at 0x30, both with
# their product information and sending for ten minutes). PAGES, DOWN three
# times, ENT shows "Digital Data"; MENU, UP ("Customize...", the last row),
# ENT starts the selection on the water speed gauge; ENT opens the Data
# Viewer on it, whose screen with "GPS Data" and "NMEA 2000" is
# data_viewer_page.png beside this script. "Sensor Data" and "NMEA 2000"
# opened (the engine gateway under it) and "Voltage" chosen is
# data_viewer_voltage_chosen.png. EXIT rewrites the gauge window and the
# selection goes on over the page's gauges; EXIT ends it, and the gauge's
# title bar reads "Voltage: BAT" (the rectangle of data_viewer_voltage.png).
# After Ctrl+Q the stored "Digital Data" page holds, in the gauge's place, a
# {0, 2003} window whose options name data id 9.
# Skips (77) where the X tools are missing.
set -u
program="$1"
build="$2"
here=$(cd "$(dirname "$0")" && pwd)
datdump="$build/tools/datdump/datdump"
source "$here/x_session.sh"
need_x_tools
work=$(mktemp -d)
app=""
xvfb=""
trap 'kill -9 $app $xvfb 2> /dev/null; wait 2> /dev/null; rm -rf "$work"' EXIT
cd "$work"
# Both devices' product information (126996) has come.
start_on_replayed_bus data_viewer_scenario.txt " 19F01430#" "product information of 0x30"
for _ in $(seq 100); do grep -q " 19F0142A#" unit.log && break; sleep 0.1; done

fail=0
step F1 8               # the PAGES popup
for _ in 1 2 3; do step Down 1; done
step Return 6           # "Digital Data"
step F2 4               # the chart's context menu
step Up 0               # "Customize...", its last row
step Return 6           # the selection: the water speed gauge blinks
step Return 6           # the Data Viewer on it
expect_screen data_viewer_page.png

step Down 1             # "Water Distance"
step Down 1             # "Sensor Data"
step Right 3            # opened: "Voltage"
step Down 1
step Down 1             # "NMEA 2000"
step Right 3            # opened: the engine gateway
step Up 0               # "Voltage"
step Return 6           # chosen
expect_screen data_viewer_voltage_chosen.png

step Escape 5           # the window rewritten; the selection goes on
step Escape 5           # and ends
expect_screen_crop data_viewer_voltage.png 130x24+0+140

# Ctrl+Q powers off with the settings saved.
for _ in 1 2 3; do
  timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
  xdotool key ctrl+q
  for _ in $(seq 50); do kill -0 "$app" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$app" 2> /dev/null || break
done
wait_for_exit
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code after Ctrl+Q"; fail=1; }
"$datdump" SF420.dat > stored.txt
awk '/^  page / { shown = ($0 ~ /"Digital Data"/) } shown' stored.txt > digital_data.txt
grep -Eq '^    window [0-9]+: class \{0, 2003\} at 0,140 size [0-9]+x[0-9]+ options [0-9]+ [0-9]+ 9 [0-9]+$' digital_data.txt ||
  { echo "FAIL: no voltage window in the gauge's place:"; cat digital_data.txt; fail=1; }

[ $fail -eq 0 ] && echo "data viewer page e2e passed"
[ $fail -eq 0 ] || cp out.log "$build/data_viewer_page_e2e_out.log" 2> /dev/null
exit $fail
