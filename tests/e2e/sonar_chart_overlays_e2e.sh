#!/usr/bin/env bash
# What the sonar chart draws over and beside its image, in the emulator's
# window under Xvfb on a two-frequency layout A model (SF420), which starts
# on "Full Sonar Chart" at zoom level 0 with the zoom bar and the amplitude
# scope on:
# - the depth scale: a column of the span line (colour 7) between two
#   columns of colour 8 on most rows, left of the scope;
# - the zoom bar: its column right of the middle shows the 2X window
#   (colour 34) on some rows and the bar (colour 6) on the others;
# - the scope columns between the scale and the bar change between two
#   screenshots a second apart (live pings);
# - after ZIN the zoom label at the bottom left reads "2X Zoom": every pixel
#   of its outline in sonar_chart_zoom_label.png (a crop of the screen's
#   bottom-left 128 x 32) is black on the screen, and the area differs from
#   before; after Ctrl+Q the ".dat" file holds the view record (item 14) at
#   zoom level 1.
# With SCREENSHOT_OUT set, the level-0 screen (after the chart has filled)
# is written there (the README's docs/sonar-chart-overlays.png).
# Skips (77) where Xvfb or the X tools are missing.
set -u
program="$1"
build="$2"
here="$(cd "$(dirname "$0")" && pwd)"
datdump="$build/tools/datdump/datdump"
source "$here/x_session.sh"
need_x_tools

work=$(mktemp -d)
app=""
xvfb=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
fail=0

# Greys of the panel for the logical colours checked: 7 (span line, 2X
# window 34 alike) black, 8 white, 6 the bars' light grey, 4 the bar edge.
black=0
white=255
bar_grey=208
edge_grey=144

ln -s "$program" "$work/SF420"
start_in_window SF420

# The columns of the frame's right side, found on the screen: the scale
# (its middle column, the span line, with colour 8 on both sides on at least
# 70 % of the rows), the bar's left edge (colour 4 on every row) and the
# zoom bar's 2X column (the bar's right end - 1). Prints "scale edge" or
# nothing.
right_side() {
  convert "$work/screen.png" -depth 8 gray:- | python3 -c '
import sys
black, white, edge = (int(v) for v in sys.argv[1:4])
frame = sys.stdin.buffer.read()
def share(x, grey):
    return sum(frame[y * 480 + x] == grey for y in range(480)) / 480
edges = [x for x in range(300, 478) if share(x, edge) == 1]
scales = [x for x in range(300, 470)
          if share(x, black) >= 0.7 and share(x - 1, white) >= 0.7 and share(x + 1, white) >= 0.7]
if edges and scales and scales[-1] < edges[0]:
    print(scales[-1], edges[0])' "$black" "$white" "$edge_grey"
}

# The chart draws once the tasks run; the scale waits for its first range.
found=""
for _ in $(seq 50); do
  shoot_screen "$screen_x" "$screen_y"
  found=$(right_side)
  [ -n "$found" ] && break
  sleep 0.2
done
if [ -z "$found" ]; then
  echo "FAIL: no depth scale (colours 8, 7, 8) left of a bar edge"
  cp "$work/screen.png" "$build/sonar_chart_overlays_e2e_scale.png"
  exit 1
fi
read -r scale edge <<< "$found"

# The zoom bar right of the edge: the 2X window and the bar in the column
# left of the frame's two edge columns.
column=477
counts=$(convert "$work/screen.png" -depth 8 gray:- | python3 -c '
import sys
x, black, bar = (int(v) for v in sys.argv[1:4])
frame = sys.stdin.buffer.read()
column = [frame[y * 480 + x] for y in range(480)]
print(column.count(black), column.count(bar))' "$column" "$black" "$bar_grey")
read -r window_rows bar_rows <<< "$counts"
[ "$window_rows" -ge 100 ] && [ "$bar_rows" -ge 100 ] && [ $((window_rows + bar_rows)) -eq 480 ] ||
  { echo "FAIL: the zoom bar column has $window_rows rows of the 2X window and $bar_rows of the bar"; fail=1; }

# The scope: between the scale's right column + 1 and the bar edge.
scope="$((edge - scale - 2))x480+$((scale + 2))+0"
cp "$work/screen.png" "$work/first.png"
sleep 1
shoot_screen "$screen_x" "$screen_y"
changed=$(crop_differs_from "$scope" "$work/first.png")
[ "$changed" != "0" ] || { echo "FAIL: the scope ($scope) did not change in a second"; fail=1; }

if [ -n "${SCREENSHOT_OUT:-}" ]; then
  # Some 400 columns at one per ping, and the chart of the first range replaced.
  sleep 40
  shoot_screen "$screen_x" "$screen_y"
  cp "$work/screen.png" "$SCREENSHOT_OUT"
fi

# ZIN: the zoom label at the bottom left.
label=128x32+0+448
cp "$work/screen.png" "$work/level0.png"
press_key z 10
outlined() {
  convert "$work/screen.png" -crop "$label" +repage -depth 8 gray:- | python3 -c '
import subprocess, sys
golden = subprocess.run(["convert", sys.argv[1], "-depth", "8", "gray:-"], capture_output=True).stdout
screen = sys.stdin.buffer.read()
outline = [i for i, grey in enumerate(golden) if grey == int(sys.argv[2])]
sys.exit(0 if outline and all(screen[i] == golden[i] for i in outline) else 1)' "$here/sonar_chart_zoom_label.png" "$black"
}
shown=0
for _ in $(seq 30); do
  shoot_screen "$screen_x" "$screen_y"
  outlined && { shown=1; break; }
  sleep 0.2
done
[ $shown -eq 1 ] || { echo "FAIL: no \"2X Zoom\" at the bottom left after ZIN"; cp "$work/screen.png" "$build/sonar_chart_overlays_e2e_zoom.png"; fail=1; }
[ "$(crop_differs_from "$label" "$work/level0.png")" != "0" ] ||
  { echo "FAIL: the zoom label area did not change on ZIN"; fail=1; }

for _ in 1 2 3; do
  timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
  xdotool key ctrl+q
  for _ in $(seq 50); do kill -0 "$app" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$app" 2> /dev/null || break
done
wait_for_exit
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code"; fail=1; }
"$datdump" "$work/SF420.dat" > "$work/dump.txt"
grep -q "^item 14 field 0: 01 00 " "$work/dump.txt" ||
  { echo "FAIL: item 14 is not at zoom level 1: $(grep '^item 14 ' "$work/dump.txt")"; fail=1; }

[ $fail -eq 0 ] && echo "sonar chart overlays e2e passed"
exit $fail
