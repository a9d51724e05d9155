#!/usr/bin/env bash
# The "Flasher" mode in a real window under Xvfb, on a one-frequency layout A
# model. A first run without a window and without keys leaves the levels as
# the sonar keeps them by itself (item 77). With Demo Mode switched on in the
# ".dat" file, the second run's demo cycle shows the Flasher page 4 s after
# start, with the "Demo Mode" alarm over it, which EXIT acknowledges. Then the
# flasher's three outline circles round (240, 242) of the screen stand in the
# pen colour of the golden frame of the unit test (flasher.png beside this
# script), its ring holds echo greys and its title bar is the golden frame's.
# Five DOWNs lower the flasher's sensitivity level, which the power-off
# (Ctrl+Q) stores: item 77 differs from what the first run left.
# Skips (77) where Xvfb or the X tools are missing.
set -u
program="$1"
build="$2"
datdump="$build/tools/datdump/datdump"
source "$(dirname "$0")/x_session.sh"
need_x_tools
golden="$(cd "$(dirname "$0")" && pwd)/flasher.png"
work=$(mktemp -d)
app=""
xvfb=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
ln -s "$program" "$work/SF400"
cd "$work"
fail=0

# A run without keys: the levels as the sonar keeps them by itself.
SDL_VIDEODRIVER=offscreen ./SF400 > out.log 2>&1 &
app=$!
for _ in $(seq 600); do grep -q "^run Idle" out.log && break; sleep 0.05; done
sleep 2
kill -TERM $app
for _ in $(seq 400); do kill -0 $app 2> /dev/null || break; sleep 0.05; done
wait $app || { echo "FAIL: exit code $? of the run without keys"; exit 1; }
"$datdump" SF400.dat | grep "^item 77 field 0:" > levels_before.txt
[ -s levels_before.txt ] || { echo "FAIL: no item 77 after the first run"; exit 1; }
"$datdump" --write 85 0 01 SF400.dat || { echo "FAIL: Demo Mode not switched on"; exit 1; }

start_in_window SF400
sleep 0.5
# Keys that did not arrive (the focus can come late) are sent again.
press() {
  local key="$1" code="$2" before
  before=$(count_lines "key up $code")
  for _ in 1 2 3 4; do
    xdotool windowfocus --sync "$window" 2> /dev/null
    xdotool key "$key"
    wait_for_more "key up $code" "$before" 30 && return 0
  done
  echo "FAIL: $key did not reach the firmware"
  fail=1
}
# The greys of a 480 x 480 PNG ($1) at the points "x,y ..." ($2), one a line.
greys_at() {
  convert "$1" -depth 8 gray:- | python3 -c '
import sys
frame = sys.stdin.buffer.read()
for point in sys.argv[1].split():
    x, y = map(int, point.split(","))
    print(frame[y * 480 + x])' "$2"
}
# The outlines: R + 10 = 230, R + 1 = 221 and r = 165 below and left of the
# centre (240, 242).
outline_points="240,472 240,463 240,407 10,242 19,242 75,242"
golden_outlines=$(greys_at "$golden" "$outline_points")
outlines_shown() { [ "$(greys_at screen.png "$outline_points")" = "$golden_outlines" ]; }
outline_grey=$(greys_at "$golden" "240,472")

shown=0
for _ in $(seq 60); do
  sleep 0.5
  shoot_screen "$screen_x" "$screen_y"
  [ "$(greys_at screen.png "240,472")" = "$outline_grey" ] && { shown=1; break; }
done
[ $shown -eq 1 ] || { echo "FAIL: the demo cycle showed no flasher"; cp screen.png "$build/flasher_e2e_screen.png"; exit 1; }
press Escape 5  # the Demo Mode alarm
shown=0
for _ in $(seq 20); do
  sleep 0.3
  shoot_screen "$screen_x" "$screen_y"
  outlines_shown && { shown=1; break; }
done
if [ $shown -eq 0 ]; then
  echo "FAIL: no flasher outlines at the golden frame's places"
  cp screen.png "$build/flasher_e2e_screen.png" 2> /dev/null
  fail=1
fi
# The ring (between radii 165 and 220) holds more than one grey: every 5
# degrees at three radii.
ring_points=$(python3 -c '
import math
print(" ".join("%d,%d" % (240 + round(r * math.sin(math.radians(a))), 242 - round(r * math.cos(math.radians(a))))
               for a in range(0, 360, 5) for r in (175, 192, 210)))')
greys=$(greys_at screen.png "$ring_points" | sort -u | wc -l)
[ "$greys" -ge 2 ] || { echo "FAIL: the ring shows $greys grey"; cp screen.png "$build/flasher_e2e_screen.png"; fail=1; }
# The title bar, rows 4 to 21 (the ring touches row 22).
convert screen.png -crop 472x18+4+4 +repage bar.png
convert "$golden" -crop 472x18+4+4 +repage golden_bar.png
differing=$(compare -metric AE bar.png golden_bar.png null: 2>&1)
[ "$differing" = "0" ] || { echo "FAIL: $differing pixels of the title bar differ"; fail=1; }

for _ in 1 2 3 4 5; do press Down 1; sleep 0.1; done
end_tries=0
while kill -0 $app 2> /dev/null && [ $end_tries -lt 3 ]; do
  xdotool windowfocus --sync "$window" 2> /dev/null
  xdotool key ctrl+q
  end_tries=$((end_tries + 1))
  for _ in $(seq 50); do kill -0 $app 2> /dev/null || break; sleep 0.1; done
done
kill -0 $app 2> /dev/null && { echo "FAIL: still running after Ctrl+Q"; exit 1; }
wait $app || { echo "FAIL: exit code $?"; fail=1; }
"$datdump" SF400.dat | grep "^item 77 field 0:" > levels_after.txt
if cmp -s levels_before.txt levels_after.txt; then
  echo "FAIL: item 77 did not change: $(cat levels_after.txt)"
  fail=1
fi
[ $fail -eq 0 ] && echo "flasher e2e passed"
exit $fail
