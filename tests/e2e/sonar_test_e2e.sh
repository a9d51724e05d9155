#!/usr/bin/env bash
# The Sonar Test page in a real window under Xvfb. SF420 TUNINGTEST shows
# screen 0, the 200 kHz tuning screen: its title bar is the golden one and
# the amplitude trace stands in the grid (dark bars above the bottom rows,
# which an empty grid does not have); DOWN keeps screen 0. SF420 TEST: EXIT
# three times leads through the first factory test pages to the Sonar Test
# page, whose title bar is the same; DOWN ten times reaches screen 10, the
# first digital screen, whose check fails on the supply voltage (the
# emulator's supply reads 11.70 V): the error box names "Voltage out of spec"
# on its first line.
# Skips (77) where Xvfb or the X tools are missing.
set -u
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
need_x_tools

work=$(mktemp -d)
app=""
trap 'kill $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
start_xvfb
fail=0

# Starts SF420 with the command line word $1 and sets `app`, `window` and the
# place of the unit's screen (layout A: (118, 112) of the window).
start_unit() {
  ln -sf "$program" "$work/SF420"
  (cd "$work" && exec ./SF420 "$1" > "$work/out.log" 2>&1) &
  app=$!
  find_window "SF420 Emulator" || { echo "FAIL: no window"; cat "$work/out.log"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
  screen_x=$((X + 118))
  screen_y=$((Y + 112))
}

stop_unit() {
  kill -9 "$app" 2> /dev/null  # its end is not what this test is about
  wait "$app" 2> /dev/null
  app=""
}

# Waits up to 10 s for the part $2 (WxH+X+Y) of the unit's screen to match
# the golden PNG $1 pixel for pixel; a missing golden is written (to look at).
expect_part() {
  local golden="$here/$1" differing="" until=$((SECONDS + 10))
  [ -f "$golden" ] || { sleep 3; until=0; }
  while :; do
    shoot_screen "$screen_x" "$screen_y"
    convert "$work/screen.png" -crop "$2" +repage "$work/part.png"
    [ -f "$golden" ] || cp "$work/part.png" "$golden"
    differing=$(compare -metric AE "$work/part.png" "$golden" null: 2>&1)
    [ "$differing" = "0" ] && return 0
    [ $SECONDS -lt $until ] || break
    sleep 0.2
  done
  cp "$work/part.png" "${golden%.png}_actual.png"
  echo "FAIL ($step): $differing pixels of $2 differ from $1; the part is in ${golden%.png}_actual.png"
  fail=1
  return 1
}

# The pixels of the grid above its bottom rows that are black (the trace's
# bars; the grid lines and the background are lighter).
trace_pixels() {
  shoot_screen "$screen_x" "$screen_y"
  convert "$work/screen.png" -crop 476x300+2+160 +repage -colorspace gray -threshold 10% -negate \
    -format "%[fx:round(mean*w*h)]" info:
}

title_bar="480x24+0+0"

step="TUNINGTEST"
start_unit TUNINGTEST
expect_part sonar_test_tuning_title.png "$title_bar"
traced=0
for _ in $(seq 50); do
  [ "$(trace_pixels)" -gt 100 ] && { traced=1; break; }
  sleep 0.2
done
[ $traced -eq 1 ] || { echo "FAIL: no trace in the grid"; cp "$work/screen.png" "$here/sonar_test_trace_actual.png"; fail=1; }
step="TUNINGTEST, DOWN"
press_key Down 1
expect_part sonar_test_tuning_title.png "$title_bar"
stop_unit

step="TEST, EXIT three times"
start_unit TEST
for _ in 1 2 3; do press_key Escape 5; done
expect_part sonar_test_tuning_title.png "$title_bar"
step="screen 10"
for _ in $(seq 10); do press_key Down 1; done
expect_part sonar_test_voltage_failure.png "244x22+140+188"
stop_unit

[ $fail -eq 0 ] && echo "sonar test e2e passed"
exit $fail
