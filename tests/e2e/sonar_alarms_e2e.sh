#!/usr/bin/env bash
# Sonar Alarms and its zone popup, and the depth unit, in the emulator's
# window under Xvfb (SF420). Popup help is turned off first (through the main
# menu), so that no help callout covers the page on a loaded machine. On
# "Full Sonar Chart" WPT opens Sonar Alarms, whose rectangle is
# sonar_alarms_page.png beside this script; DOWN, DOWN, RIGHT, ENT ("Adjust
# Zone") opens the zone popup, three UP presses raise the zone's upper limit,
# and after Ctrl+Q the stored alarm record (item 9) holds another upper depth
# than the default 20 ft (the bar's rows follow the automatic depth range,
# which moves with the simulated bottom, so the record is the check).
# A new start: MENU, MENU, DOWN three times, ENT opens Units of Measure;
# RIGHT, ENT, DOWN, DOWN, ENT chooses metres for the depth, EXIT closes the
# page onto the main menu and EXIT the menu; WPT opens Sonar Alarms in metres
# (sonar_alarms_metres.png: unit labels "m", the default depths 1 and 100 ft
# shown as 0 and 30), and after Ctrl+Q the unit record (item 4) holds depth
# unit 2.
# Skips (77) where the X tools are missing.
set -u
program="$1"
build="$2"
datdump="$build/tools/datdump/datdump"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
need_x_tools
work=$(mktemp -d)
app=""
xvfb=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
cd "$work"
ln -s "$program" SF420  # layout A: the screen at (118, 112)

start_xvfb
launch() {
  SDL_AUDIODRIVER=dummy ./SF420 > out.log 2>&1 &
  app=$!
  find_window "SF420 Emulator"
}
start() {
  # A slow first map on a loaded machine gets one more try.
  if ! launch; then
    kill -9 $app 2> /dev/null
    wait $app 2> /dev/null
    launch || { echo "FAIL: no window"; cat out.log; exit 1; }
  fi
  for _ in $(seq 600); do grep -q "^run Idle" out.log && break; sleep 0.05; done
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  screen_x=$((X + 118))
  screen_y=$((Y + 112))
}
quit() {
  timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
  xdotool key ctrl+q
  wait_for_exit
}
fail=0
# The Sonar Alarms page's rectangle (353 x 393, centred) against the golden
# crop $1; a differing one is kept beside it as NAME_actual.png, a missing
# golden is written (to be looked at).
expect_page() {
  local golden="$here/$1" differing=""
  for _ in $(seq 50); do
    shoot_screen "$screen_x" "$screen_y"
    convert screen.png -crop 353x393+63+43 +repage page.png
    [ -f "$golden" ] || { cp page.png "$golden"; echo "NOTE: wrote $1"; return 0; }
    differing=$(compare -metric AE page.png "$golden" null: 2>&1)
    [ "$differing" = "0" ] && return 0
    sleep 0.2
  done
  cp page.png "${golden%.png}_actual.png"
  echo "FAIL: $differing pixels of the page differ from $1"
  fail=1
}
stored() { "$datdump" SF420.dat | sed -n "s/^item $1 field 0: //p"; }

start
press_once F2 4                    # the chart's context menu
press_once F2 4                    # the main menu, "Screen..." selected
for _ in 1 2 3; do press_once Up 0; done  # wraps to the last row, then up to "Popup Help"
press_once Return 6
press_once Escape 5
step F3 12
expect_page sonar_alarms_page.png
step Down 1
step Down 1
step Right 3
step Return 6
for _ in 1 2 3; do step Up 0; done
quit
zone_upper=$(stored 9 | awk '{print $10, $11, $12, $13}')
[ -n "$zone_upper" ] || { echo "FAIL: no item 9"; exit 1; }
case "$zone_upper" in
  "00 00 a0 41" | "00 00 A0 41") echo "FAIL: the zone's upper depth is still 20 ft"; fail=1 ;;
esac

# ---- the depth in metres ----
start
press_once F2 4
press_once F2 4
for _ in 1 2 3; do press_once Down 1; done  # "Units of Measure..."
press_once Return 6
press_once Right 3                 # "Depth"
press_once Return 6
press_once Down 1
press_once Down 1                  # "Meters"
press_once Return 6
press_once Escape 5                # the page closes onto the main menu
press_once Escape 5                # the menu closes
step F3 12
expect_page sonar_alarms_metres.png
quit
# Eight 16-bit fields: the depth unit is the third.
depth_unit=$(stored 4 | awk '{print $5, $6}')
[ "$depth_unit" = "02 00" ] || { echo "FAIL: the stored depth unit is '$depth_unit', not 2 (metres)"; fail=1; }

[ $fail -eq 0 ] && echo "sonar alarms e2e passed"
exit $fail
