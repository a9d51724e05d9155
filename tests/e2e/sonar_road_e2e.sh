#!/usr/bin/env bash
# The shallow alarm on the simulator's road. With the alarm switched on at
# 20 ft in the ".dat" file, a run in a window under Xvfb shows the "Shallow
# Alarm" popup over the Full Sonar Chart (the inside of the popup of
# shallow_alarm.png) while the simulated bottom is shallower than 20 ft, and
# the popup goes once the bottom passes 22 ft (the chart scrolls where it
# stood). The track is shallower than
# 20 ft at positions 0..46 and 545..584 of its 585-ping lap (29.25 s) and
# deeper than 22 ft from position 56: the popup is waited for up to a lap
# plus the start (one missed in the first 2.8 s, before the screen is up,
# comes back at the lap's end), then up to 6 s for it to go (it stays about
# 4.8 s at the lap's end). Skips (77) where the X tools are missing.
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
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
ln -s "$program" "$work/SF400"
cd "$work"

# A first, headless run makes the ".dat" file.
start_headless SF400
end_unit
# Item 9: the shallow alarm on at 20 ft, the rest at the defaults.
"$datdump" --write 9 0 010000a0410000c8420000a04100002042 SF400.dat || { echo "FAIL: datdump --write"; exit 1; }

start_xvfb
launch() {
  ./SF400 > out.log 2>&1 &
  app=$!
  find_window "SF400 Emulator"
}
# A slow first map on a loaded machine gets one more try.
if ! launch; then
  kill -9 $app 2> /dev/null
  wait $app 2> /dev/null
  launch || { echo "FAIL: no window"; cat out.log; exit 1; }
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
# Layout A puts the screen at (118, 112) of the bezel.
popup=240x70+120+205
shows_popup() {
  shoot_screen $((X + 118)) $((Y + 112))
  [ "$(crop_differs_from $popup "$here/shallow_alarm.png")" = "0" ]
}
until=$((SECONDS + 60))
until shows_popup; do
  [ $SECONDS -lt $until ] || { echo "FAIL: no Shallow Alarm popup within a lap"; cp screen.png "$build/sonar_road_e2e_screen.png"; exit 1; }
  sleep 0.2
done
until=$((SECONDS + 6))
while shows_popup; do
  [ $SECONDS -lt $until ] || { echo "FAIL: the popup stayed past 22 ft"; cp screen.png "$build/sonar_road_e2e_screen.png"; exit 1; }
  sleep 0.2
done
end_unit
echo "sonar road e2e passed"
