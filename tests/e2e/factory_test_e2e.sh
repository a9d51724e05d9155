#!/usr/bin/env bash
# The factory test in a real window under Xvfb. SF420 TEST: the LCD contrast
# test comes first in mode 2; DOWN gives the plain mode, DOWN again the moving
# stripes; EXIT walks Key Test (the held UP arrow shows "Up" pressed),
# Backlight/Audio Test (LEFT moves the volume slider), the Sonar Test page
# (its title bar: the screen below it follows the pings), Serial Port Test
# (no COM2: "Port 1" stays "Failed") and CAN Test Page to software
# information, whose five lines are the frame of the unit test; EXIT there
# starts again with the contrast test. Again with serial_echo's line as COM2:
# Serial Port Test turns "Port 1" to "Passed" (and the backlight off, which
# ZOUT turns on again), EXIT shows the CAN Test Page, EXIT software
# information. SF420 LCDTEST shows the contrast test alone; EXIT closes it
# onto the stored page (the Full Sonar Chart: its right edge, as the chart
# scrolls). SF400 TEST (no CAN bus) goes from Serial Port Test straight
# to software information with four lines; ZOUT there resets the unit and
# powers it off: exit code 0, and the settings file holds item 85 = 1 (Demo
# Mode: a shop unit) and no layout groups.
# Skips (77) where Xvfb or the X tools are missing.
set -u
program="$1"
build="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
need_x_tools
datdump="$build/tools/datdump/datdump"
serial_echo="$build/tools/serial_echo/serial_echo"
[ -x "$serial_echo" ] || { echo "skip: no serial_echo in $build"; exit 77; }

work=$(mktemp -d)
app=""
echo_pid=""
trap 'kill $app $echo_pid $xvfb 2> /dev/null; rm -rf "$work"' EXIT
start_xvfb
fail=0

# Starts the model $1 with the command line word $2 (default "TEST") and sets `app`, `window` and the place of
# the unit's screen (layout A: (118, 112) of the window).
start_test() {
  ln -sf "$program" "$work/$1"
  unit_args="${2:-TEST}" launch_in_window "$1"
}

# software_information*.png are, pixel for pixel, the frames of the unit test
# TestSequenceTest.SoftwareInformationGoldenFrames.
exit_to() {
  press_key Escape 5
  expect_screen "$1"
}

# EXIT, then the Sonar Test page's title bar, the golden one of
# sonar_test_e2e.sh.
exit_to_sonar_test() {
  press_key Escape 5
  local golden="$here/sonar_test_tuning_title.png" until=$((SECONDS + 10))
  while :; do
    shoot_screen "$screen_x" "$screen_y"
    convert "$work/screen.png" -crop 480x24+0+0 +repage "$work/title.png"
    [ "$(compare -metric AE "$work/title.png" "$golden" null: 2>&1)" = "0" ] && return 0
    [ $SECONDS -lt $until ] || break
    sleep 0.2
  done
  cp "$work/screen.png" "$here/factory_test_sonar_test_actual.png"
  echo "FAIL: the Sonar Test page's title bar differs; the screen is in factory_test_sonar_test_actual.png"
  fail=1
}

# Whether two screenshots $1 tenths of a second apart differ.
screen_moves() {
  shoot_screen "$screen_x" "$screen_y"
  cp "$work/screen.png" "$work/before.png"
  sleep "0.$1"
  shoot_screen "$screen_x" "$screen_y"
  [ "$(compare -metric AE "$work/screen.png" "$work/before.png" null: 2>&1)" != "0" ]
}

start_test SF420
expect_screen factory_test_contrast.png
press_key Down 1
expect_screen factory_test_contrast_plain.png
press_key Down 1
moved=0
for _ in 1 2 3; do screen_moves 3 && { moved=1; break; }; done
[ $moved -eq 1 ] || { echo "FAIL: the stripes of mode 4 do not move"; fail=1; }
exit_to factory_test_key_test.png
# UP held: its button shows pressed (the button's place on the page).
timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
before=$(count_lines "key down 0")
xdotool keydown Up
wait_for_more "key down 0" "$before" 50 || { echo "FAIL: UP did not reach the firmware"; fail=1; }
up_button_pressed=0
for _ in $(seq 50); do
  shoot_screen "$screen_x" "$screen_y"
  convert "$work/screen.png" -crop 89x41+196+32 +repage "$work/button.png"
  [ "$(compare -metric AE "$work/button.png" "$here/factory_test_up_pressed.png" null: 2>&1)" = "0" ] &&
    { up_button_pressed=1; break; }
  sleep 0.2
done
[ $up_button_pressed -eq 1 ] || { echo "FAIL: the Up button does not show pressed"; fail=1;
  cp "$work/button.png" "$here/factory_test_up_pressed_actual.png"; }
xdotool keyup Up
expect_screen factory_test_key_test.png
exit_to factory_test_backlight_audio.png
press_key Left 2
expect_screen factory_test_backlight_audio_left.png
exit_to_sonar_test
exit_to factory_test_serial_port.png
exit_to factory_test_can.png
exit_to software_information_n2k.png
exit_to factory_test_contrast.png
kill -9 "$app" 2> /dev/null  # its end is not what this test is about
wait "$app" 2> /dev/null
app=""

# The looped line: serial_echo's terminal is COM2.
"$serial_echo" > "$work/echo.out" 2> "$work/echo.err" &
echo_pid=$!
for _ in $(seq 100); do [ -s "$work/echo.out" ] && break; sleep 0.05; done
[ -s "$work/echo.out" ] || { echo "FAIL: serial_echo printed no path"; cat "$work/echo.err"; exit 1; }
printf '[SERIAL PORTS]\nCOM2=%s\n' "$(head -1 "$work/echo.out")" > "$work/SF420.ini"
start_test SF420
expect_screen factory_test_contrast.png
for _ in 1 2 3 4; do press_key Escape 5; done
# "Port 1" as the screen shows it once the frame came back.
port1_passed=0
for _ in $(seq 50); do
  shoot_screen "$screen_x" "$screen_y"
  convert "$work/screen.png" -crop 222x57+246+150 +repage "$work/port1.png"
  [ "$(compare -metric AE "$work/port1.png" "$here/factory_test_serial_passed_port1.png" null: 2>&1)" = "0" ] &&
    { port1_passed=1; break; }
  sleep 0.2
done
[ $port1_passed -eq 1 ] || { echo "FAIL: Port 1 does not show Passed"; fail=1;
  cp "$work/port1.png" "$here/factory_test_serial_passed_port1_actual.png"; }
press_key a 9
exit_to factory_test_can.png
exit_to software_information_n2k.png
kill -9 "$app" 2> /dev/null
wait "$app" 2> /dev/null
app=""
kill "$echo_pid" 2> /dev/null
wait "$echo_pid" 2> /dev/null
echo_pid=""
rm -f "$work/SF420.ini"

start_test SF420 LCDTEST
expect_screen factory_test_contrast.png
press_key Escape 5
expect_screen_crop lcdtest_closed.png 2x480+478+0
kill -9 "$app" 2> /dev/null
wait "$app" 2> /dev/null
app=""

start_test SF400
expect_screen factory_test_contrast.png
exit_to factory_test_key_test.png
exit_to factory_test_backlight_audio.png
exit_to_sonar_test
exit_to factory_test_serial_port.png
exit_to software_information.png
# ZOUT ends the program on its press: no release is waited for.
timeout 5 xdotool windowfocus --sync "$window" 2> /dev/null
xdotool key a
wait_for_exit
[ "$code" -eq 0 ] || { echo "FAIL: exit code $code after ZOUT"; fail=1; }
"$datdump" "$work/SF400.dat" > "$work/dump.txt" || { echo "FAIL: datdump"; fail=1; }
grep -qx "item 85 field 0: 01" "$work/dump.txt" || { echo "FAIL: item 85 is not 1:"; cat "$work/dump.txt"; fail=1; }
if grep -q "^group " "$work/dump.txt"; then
  echo "FAIL: layout groups left:"
  grep "^group " "$work/dump.txt"
  fail=1
fi

[ $fail -eq 0 ] && echo "factory test e2e passed"
exit $fail
