#!/usr/bin/env bash
# The temperature graph in the running firmware: `ui_demo --window --pane
# 1007` under Xvfb shows the demo page over the graph pane, with every
# server of the firmware started (the sonar simulates, the live data hub
# keeps the temperature history). The graph's title bar ("Temp Graph") and
# its legend's "Water" label match their golden crops beside this script
# (temp_graph_title.png, temp_graph_water.png); within 30 s the simulator's
# water temperature (about 10 C) is drawn as the water line at the graph's
# right end. SIGTERM ends the program. Skips (77) where Xvfb or the X tools
# are missing.
set -u
build="$2"
here=$(cd "$(dirname "$0")" && pwd)
demo="$build/tools/ui_demo/ui_demo"
source "$here/x_session.sh"
need_x_tools
[ -x "$demo" ] || { echo "skip: ui_demo not built"; exit 77; }

work=$(mktemp -d)
app=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
start_xvfb
fail=0
demo_args="--pane 1007"
start_ui_demo "$demo"
expect_lines "mail 1 ShowPage" "page shown"

# The graph pane is 480 x 200 at (0, 280) of the screen: its title bar is
# rows 4..22 of the pane, the legend's first row is centred on row 35, and
# the graph box spans rows 71..182 up to column 452 (the label column takes
# the rest); the axes' ticks stand in its last four rows and columns.
crop_differs() {
  convert "$work/screen.png" -crop "$1" +repage "$work/crop.png"
  compare -metric AE "$work/crop.png" "$here/$2" null: 2>&1
}
expect_crop() {
  local geometry="$1" golden="$2" differing="" until=$((SECONDS + 10))
  [ -f "$here/$golden" ] || { sleep 1; shoot_screen "$screen_x" "$screen_y"; convert "$work/screen.png" -crop "$geometry" +repage "$here/${golden%.png}_actual.png"; echo "FAIL: no $golden; the crop is in ${golden%.png}_actual.png"; fail=1; return 1; }
  while :; do
    shoot_screen "$screen_x" "$screen_y"
    differing=$(crop_differs "$geometry" "$golden")
    [ "$differing" = "0" ] && return 0
    [ $SECONDS -lt $until ] || break
    sleep 0.2
  done
  cp "$work/crop.png" "$here/${golden%.png}_actual.png"
  echo "FAIL: $differing pixels differ from $golden; the crop is in ${golden%.png}_actual.png"
  fail=1
  return 1
}
expect_crop 472x19+4+284 temp_graph_title.png
expect_crop 40x15+5+308 temp_graph_water.png

# The water line: dark pixels in the graph's last columns, clear of the
# ticks, where nothing else is drawn.
line_seen=0
for _ in $(seq 150); do
  shoot_screen "$screen_x" "$screen_y"
  darkest=$(convert "$work/screen.png" -crop 37x106+410+352 +repage -colorspace Gray -format "%[fx:minima]" info:)
  if awk -v d="$darkest" 'BEGIN { exit !(d < 0.25) }'; then line_seen=1; break; fi
  sleep 0.2
done
[ "$line_seen" = 1 ] || { cp "$work/screen.png" "$here/temp_graph_screen_actual.png"; echo "FAIL: no water line at the graph's right end; the screen is in temp_graph_screen_actual.png"; fail=1; }

kill -TERM "$app"
wait_for_exit
[ "$code" = 0 ] || { echo "FAIL: exit code $code"; fail=1; }
[ "$fail" = 0 ] && echo "PASS"
exit "$fail"
