#!/usr/bin/env bash
# The emulator in a real window under Xvfb: the bezel and the frame show, PC
# keys and clicks on bezel keys reach KeyServer, the bezel drags the window
# and a double click switches to plain mode and back; closing the window (and
# Ctrl+Q) ends the program with exit code 0 and the window position saved;
# the next start opens there.
# Skips (77) where Xvfb or the X tools are missing.
set -u
program="$1"
build="$2"
source "$(dirname "$0")/x_session.sh"
need_x_tools

work=$(mktemp -d)
trap 'kill $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
start_xvfb

ln -s "$program" "$work/SF400"   # a layout A model
start() {
  launch_in_window SF400
  sleep 0.5
  x0=$X
  y0=$Y
}
start
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)]" info:; }
# Wait for the first paint: the bezel beside the screen is not black.
for _ in $(seq 50); do
  import -window root "$work/shot.png"
  [ "$(pixel $((X + 60)) $((Y + 360)))" != "0" ] && break
  sleep 0.2
done
# Layout A puts the screen at (118, 112) of the bezel: the unit boots into
# the Sonar mode's "Full Sonar Chart", whose right edge (the bar lines; the
# chart itself scrolls) is pixel for pixel that of the golden frame beside
# this script (full_sonar_chart.png).
fail=0
convert "$work/shot.png" -crop 480x480+$((X + 118))+$((Y + 112)) +repage "$work/screen.png"
differing=$(crop_differs_from 2x480+478+0 "$(dirname "$0")/full_sonar_chart.png")
if [ "$differing" != "0" ]; then
  echo "FAIL: $differing pixels of the chart's right edge differ from the Full Sonar Chart frame"
  cp "$work/screen.png" "$build/window_e2e_screen.png" 2> /dev/null
  fail=1
fi

arrived() { grep -qx "$1" "$work/out.log"; }
wait_for() {
  for _ in $(seq "$2"); do arrived "$1" && return 0; sleep 0.1; done
  return 1
}

# PC keys. Without a window manager the focus can come late on a loaded
# machine: keys that did not arrive are sent again (a key sent twice may
# arrive twice, which the checks allow).
pending="Return:6 F1:8 a:9"
for _ in 1 2 3 4; do
  xdotool windowfocus --sync "$window" 2> /dev/null
  for entry in $pending; do xdotool key "${entry%%:*}"; done
  left=""
  for entry in $pending; do
    wait_for "key up ${entry##*:}" 30 || left="$left $entry"
  done
  pending=$left
  [ -z "$pending" ] && break
done
for entry in $pending; do echo "FAIL: PC key ${entry%%:*} did not reach the firmware"; fail=1; done
for want in "key down 6" "key down 8" "key down 9"; do
  arrived "$want" || { echo "FAIL: '$want' did not reach the firmware"; fail=1; }
done

# A click on the bezel's PWR key (layout A: 789, 510, 95 x 84), and a press
# that slides off ENT (693, 510) releases it before the button comes up.
xdotool mousemove $((X + 830)) $((Y + 550)) click 1
for want in "key down 11" "key up 11"; do
  wait_for "$want" 100 || { echo "FAIL: '$want' did not reach the firmware"; fail=1; }
done
count() { grep -cx "$1" "$work/out.log"; }
downs=$(count "key down 6")
before=$(count "key up 6")
xdotool mousemove $((X + 740)) $((Y + 550)) mousedown 1
for _ in $(seq 100); do [ "$(count "key down 6")" -gt "$downs" ] && break; sleep 0.1; done
xdotool mousemove $((X + 740)) $((Y + 640))
for _ in $(seq 100); do [ "$(count "key up 6")" -gt "$before" ] && break; sleep 0.1; done
[ "$(count "key up 6")" -gt "$before" ] || { echo "FAIL: sliding off ENT did not release it"; fail=1; }
xdotool mouseup 1

# The bezel beside the screen drags the window (a loaded machine can take
# seconds to handle the motions).
xdotool mousemove $((X + 60)) $((Y + 360)) mousedown 1 mousemove $((X + 90)) $((Y + 380)) \
  mousemove $((X + 110)) $((Y + 400)) mouseup 1
for _ in $(seq 200); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$X" -eq $((x0 + 50)) ] && [ "$Y" -eq $((y0 + 40)) ] && break
  sleep 0.1
done
[ "$X" -eq $((x0 + 50)) ] && [ "$Y" -eq $((y0 + 40)) ] || { echo "FAIL: dragged to $X,$Y, not $((x0 + 50)),$((y0 + 40))"; fail=1; }

# A double click beside the keys switches to the plain, resizable window and
# back (the size limits the window asks for show which mode it is in).
sleep 1  # longer than the double-click time: the drag's press is no first click
resizable() { xprop -id "$window" WM_NORMAL_HINTS | grep -q "minimum size: 0 by 0"; }
# A loaded machine can stretch the two clicks past the double-click time:
# then the double click is sent again.
double_click_until() {
  local want="$1"
  for _ in 1 2 3; do
    xdotool click --repeat 2 --delay 80 1
    for _ in $(seq 30); do [ "$(resizable && echo plain || echo skin)" = "$want" ] && return 0; sleep 0.1; done
    sleep 1
  done
  return 1
}
xdotool mousemove $((X + 60)) $((Y + 360))
double_click_until plain || { echo "FAIL: a double click did not switch to plain mode"; fail=1; }
double_click_until skin || { echo "FAIL: a double click did not switch back to skin mode"; fail=1; }

# Asks the program to end ($2, a shell command) up to three times, waiting $1
# tenths of a second each time; then wants exit code 0. Sets `asked`.
end_by() {
  local wait_tenths="$1" how="$2"
  asked=0
  for _ in 1 2 3; do
    eval "$how"
    asked=$((asked + 1))
    for _ in $(seq "$wait_tenths"); do kill -0 $app 2> /dev/null || break; sleep 0.1; done
    kill -0 $app 2> /dev/null || break
  done
  if kill -0 $app 2> /dev/null; then
    echo "FAIL: still running after: $how"
    exit 1
  fi
  wait $app
  code=$?
  [ $code -eq 0 ] || { echo "FAIL: exit code $code"; fail=1; }
}

# Closing the window as a window manager would.
close() {
  end_by 50 'python3 "$(dirname "$0")/x_close_window.py" "$window"'
  # One power-off request per close.
  local offs
  offs=$(grep -c "^power off" "$work/out.log")
  [ "$offs" -ge 1 ] && [ "$offs" -le "$asked" ] || { echo "FAIL: $offs power-off requests for $asked closes"; fail=1; }
}

# Without a window manager the focus can lag behind: asked again if need be.
stop() {
  end_by 30 'xdotool windowfocus --sync "$window" 2> /dev/null; xdotool key ctrl+q'
}
eval "$(xdotool getwindowgeometry --shell "$window")"
close
grep -qx "X=$X" "$work/SF400.ini" && grep -qx "Y=$Y" "$work/SF400.ini" ||
  { echo "FAIL: position $X,$Y not saved:"; cat "$work/SF400.ini"; fail=1; }

# A stored position on the desktop is where the next start opens.
printf '[SERIAL PORTS]\n; kept\n[WINDOW POSITION]\nX=40\nY=30\n' > "$work/SF400.ini"
start
for _ in $(seq 200); do
  [ "$X" -eq 40 ] && [ "$Y" -eq 30 ] && break
  sleep 0.1
  eval "$(xdotool getwindowgeometry --shell "$window")"
done
[ "$X" -eq 40 ] && [ "$Y" -eq 30 ] || { echo "FAIL: opened at $X,$Y, not 40,30"; fail=1; }
stop
grep -q "^; kept" "$work/SF400.ini" || { echo "FAIL: other .ini lines lost"; fail=1; }
if [ -n "${SCREENSHOT_OUT:-}" ]; then cp "$work/shot.png" "$SCREENSHOT_OUT"; fi
[ $fail -eq 0 ] || cp "$work/shot.png" /tmp/window_e2e_failed.png 2> /dev/null
[ $fail -eq 0 ] && echo "window e2e passed"
exit $fail
