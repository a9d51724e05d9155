#!/usr/bin/env bash
# The sonar chart panes in the emulator's window under Xvfb, on a layout A
# model with two frequencies (SF420). The unit starts on "Full Sonar Chart":
# two screenshots a second apart show echo greys in the chart body, and the
# chart has scrolled between them. PAGES, DOWN, ENT shows "Split Zoom Sonar
# Chart" with the divider's four columns (colours 1, 3, 3, 2: each column
# one grey, the middle two the same). ZIN zooms the left half (stored level
# 0 straight to 2). PAGES, UP, ENT goes back to the full chart, where four
# EXIT presses show page 5 of the Sonar mode (the flasher: its outline
# circles in the greys of the flasher's golden frame, flasher.png). After
# Ctrl+Q the ".dat" file holds the view record (item 14) at zoom level 2
# and page 5 as the Sonar mode's current page.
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
start_xvfb
fail=0

ln -s "$program" "$work/SF420"  # layout A: the screen at (118, 112)
(cd "$work" && exec ./SF420 > "$work/out.log" 2>&1) &
app=$!
find_window "SF420 Emulator" || { echo "FAIL: no window"; cat "$work/out.log"; exit 1; }
for _ in $(seq 600); do grep -q "^run Idle" "$work/out.log" && break; sleep 0.05; done
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
screen_x=$((X + 118))
screen_y=$((Y + 112))

# The greys of the screenshot $1 at the points "x,y ..." ($2), one a line.
greys_at() {
  convert "$1" -depth 8 gray:- | python3 -c '
import sys
frame = sys.stdin.buffer.read()
for point in sys.argv[1].split():
    x, y = map(int, point.split(","))
    print(frame[y * 480 + x])' "$2"
}

# The chart body, clear of the data boxes (top left), the captions (bottom
# left) and the scale and scope (right).
body=200x300+200+120
shoot_screen "$screen_x" "$screen_y"
cp "$work/screen.png" "$work/first.png"
sleep 1
shoot_screen "$screen_x" "$screen_y"
greys=$(convert "$work/screen.png" -crop $body +repage -format "%k" info:)
[ "$greys" -ge 2 ] || { echo "FAIL: the chart body shows $greys grey"; cp "$work/screen.png" "$build/sonar_chart_e2e_screen.png"; fail=1; }
moved=$(crop_differs_from $body "$work/first.png")
[ "$moved" != "0" ] || { echo "FAIL: the chart did not scroll in a second"; fail=1; }

press_key F1 8
press_key Down 1
press_key Return 6
divider_shown() {
  shoot_screen "$screen_x" "$screen_y"
  convert "$work/screen.png" -depth 8 gray:- | python3 -c '
import sys
frame = sys.stdin.buffer.read()
columns = [{frame[y * 480 + x] for y in range(480)} for x in range(239, 243)]
uniform = all(len(c) == 1 for c in columns)
greys = [min(c) for c in columns]
sys.exit(0 if uniform and greys[1] == greys[2] and greys[0] != greys[1] and greys[3] != greys[1] else 1)'
}
shown=0
for _ in $(seq 30); do divider_shown && { shown=1; break; }; sleep 0.3; done
[ $shown -eq 1 ] || { echo "FAIL: no divider of the split zoom chart"; cp "$work/screen.png" "$build/sonar_chart_e2e_split.png"; fail=1; }
press_key z 10

press_key F1 8
press_key Up 0
press_key Return 6
sleep 0.5
for _ in 1 2 3 4; do press_key Escape 5; done
outline_points="240,472 240,463 240,407 10,242 19,242 75,242"
golden_outlines=$(greys_at "$here/flasher.png" "$outline_points")
shown=0
for _ in $(seq 30); do
  shoot_screen "$screen_x" "$screen_y"
  [ "$(greys_at "$work/screen.png" "$outline_points")" = "$golden_outlines" ] && { shown=1; break; }
  sleep 0.3
done
[ $shown -eq 1 ] || { echo "FAIL: four EXIT presses did not show the flasher"; cp "$work/screen.png" "$build/sonar_chart_e2e_exit.png"; fail=1; }

for _ in 1 2 3; do
  timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
  xdotool key ctrl+q
  for _ in $(seq 50); do kill -0 "$app" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$app" 2> /dev/null || break
done
wait_for_exit
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code"; fail=1; }
"$datdump" "$work/SF420.dat" > "$work/dump.txt"
grep -q "^item 14 field 0: 02 00 " "$work/dump.txt" || { echo "FAIL: item 14 is not at zoom level 2: $(grep '^item 14 ' "$work/dump.txt")"; fail=1; }
grep -q "^group 2 .* current page 5$" "$work/dump.txt" || { echo "FAIL: page 5 is not current: $(grep '^group 2 ' "$work/dump.txt")"; fail=1; }

[ $fail -eq 0 ] && echo "sonar chart e2e passed"
exit $fail
