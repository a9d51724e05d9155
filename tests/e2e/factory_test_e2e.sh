#!/usr/bin/env bash
# The factory test in a real window under Xvfb. SF420 TEST: the LCD contrast
# test comes first; EXIT walks Key Test, Backlight/Audio Test, the Sonar Test
# page, Serial Port Test and CAN Test Page to software information, whose
# five lines are the frame of the unit test; EXIT there starts again with the
# contrast test. SF400 TEST (no CAN bus) goes from Serial Port Test straight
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

work=$(mktemp -d)
app=""
trap 'kill $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
start_xvfb
fail=0

# Starts the model $1 with "TEST" and sets `app`, `window` and the place of
# the unit's screen (layout A: (118, 112) of the window).
start_test() {
  ln -sf "$program" "$work/$1"
  (cd "$work" && exec "./$1" TEST > "$work/out.log" 2>&1) &
  app=$!
  find_window "$1 Emulator" || { echo "FAIL: no window"; cat "$work/out.log"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
  screen_x=$((X + 118))
  screen_y=$((Y + 112))
}

# software_information*.png are, pixel for pixel, the frames of the unit test
# TestSequenceTest.SoftwareInformationGoldenFrames.
exit_to() {
  press_key Escape 5
  expect_screen "$1"
}

start_test SF420
expect_screen factory_test_contrast.png
exit_to factory_test_key_test.png
exit_to factory_test_backlight_audio.png
exit_to factory_test_sonar_test.png
exit_to factory_test_serial_port.png
exit_to factory_test_can.png
exit_to software_information_n2k.png
exit_to factory_test_contrast.png
kill -9 "$app" 2> /dev/null  # its end is not what this test is about
wait "$app" 2> /dev/null
app=""

start_test SF400
expect_screen factory_test_contrast.png
exit_to factory_test_key_test.png
exit_to factory_test_backlight_audio.png
exit_to factory_test_sonar_test.png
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
