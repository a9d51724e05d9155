#!/usr/bin/env bash
# The Fuel Management page in the emulator's window under Xvfb (SF420), on a
# replayed bus (tools/n2k_loggen/fuel_management_scenario.txt: two of the
# maker's own fuel-flow sensors, port at 0x40 and starboard at 0x41, steady
# values, the first reporting two engines and two tanks of 100 and 50 gal),
# its traffic recorded. On "Full Sonar Chart" MENU, "NMEA 2000", "Fuel
# Management" opens the page on "Port" with "100.0" gal and the sensor's
# K-value; its rectangle is fuel_management_page.png beside this script, and
# "StarBoard" shows its 50 gal tank. 10.00 gal in "Fuel Added", "Add Fuel"
# and "Yes" send 130837 to 0x40 with command 6 and 378 x 0.1 L (bytes
# `7A 01`), then 130831 with command 1 and the same volume; "Reset Trip" and
# "Yes" send 130837 command 14 and 130831 command 8 to both sensors, as
# tools/n2k_devices --messages reads them from the recorded log. Menu rows
# are reached by watching the screen (fuel_management_*.png). Skips (77)
# where the X tools are missing.
set -u
program="$1"
build="$2"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
need_x_tools
work=$(mktemp -d)
app=""
xvfb=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
cd "$work"
fail=0

# Both sensors' fuel used has come (the starboard one's first 13.5 s into the
# log), after their claims at 10 s and 12 s and the port one's bus
# configuration report (14.5 s).
start_on_replayed_bus fuel_management_scenario.txt " 19FF1240#" "bus configuration of 0x40"
grep -q " 19FF1041#" unit.log || { echo "FAIL: no fuel used of 0x41 in the recorded log"; exit 1; }

# A key that moves no selection but opens, closes or changes something:
# then up to 10 s until the screen changes (the chart behind the page
# scrolls: there only the key's arrival is waited for), and a moment for the
# frame.
step() {
  shoot_screen "$screen_x" "$screen_y"
  mv screen.png step_before.png
  press_once "$@"
  for _ in $(seq 50); do
    shoot_screen "$screen_x" "$screen_y"
    [ "$(screen_differs_from step_before.png)" != "0" ] && break
    sleep 0.2
  done
  sleep 0.3
}

# Waits up to 10 s until the rectangle $2 (W x H + X + Y of the unit's
# screen) matches the golden PNG $1 of its size; a missing or differing one
# is written as NAME_actual.png.
expect_region() {
  local golden="$here/$1" differing="" until=$((SECONDS + 10))
  [ -f "$golden" ] || { sleep 1; until=0; }
  while :; do
    shoot_crop "$2" region.png
    differing=$(compare -metric AE region.png "$golden" null: 2>&1)
    [ "$differing" = "0" ] && return 0
    [ $SECONDS -lt $until ] || break
    sleep 0.2
  done
  cp region.png "${golden%.png}_actual.png"
  echo "FAIL: ${differing:-all} pixels of $2 differ from $1; it is in ${golden%.png}_actual.png"
  fail=1
  return 1
}

menu=320x332+0+0            # the chart's MENU
main_menu_end=320x76+0+256  # the main menu's last three rows (popup help's callout stands above them)
submenu=318x74+161+277      # the "NMEA 2000" submenu beside it
page=375x402+52+39          # the page, centred

# Popup help off, so that no callout covers a menu.
step F2 4                   # the chart's MENU
step F2 4                   # the main menu
press_until_crop Up 0 3 "$main_menu_end" fuel_management_main_menu.png   # "Popup Help"
step Return 6
step Escape 5

step F2 4
press_until_crop Up 0 2 "$menu" fuel_management_chart_menu.png          # "NMEA 2000", wrapping
step Return 6
press_until_crop Down 1 1 "$submenu" fuel_management_submenu.png        # "Fuel Management"
step Return 6
expect_region fuel_management_page.png "$page"

# The starboard tank, then port again.
step Return 6
press_until_crop Down 1 1 "$page" fuel_management_starboard_open.png
step Return 6
expect_region fuel_management_starboard.png "$page"
step Return 6
press_until_crop Up 0 1 "$page" fuel_management_port_open.png
step Return 6
expect_region fuel_management_page.png "$page"

# 10.00 in "Fuel Added": its tens digit one up, the edit ended by ENT.
press_until_crop Right 3 1 "$page" fuel_management_fuel_added.png
step Return 6                                                            # edit: 000.00
press_until_crop Right 3 1 "$page" fuel_management_tens.png
press_until_crop Up 0 1 "$page" fuel_management_ten.png
step Return 6                                                            # 10.00
press_until_crop Down 1 1 "$page" fuel_management_fill_tank.png
press_until_crop Left 2 1 "$page" fuel_management_add_fuel.png
step Return 6
expect_region fuel_management_add_fuel_question.png "$page"
step Return 6                                                            # "Yes"

# The unit's messages as n2k_devices reads the recorded log: PGN in column
# 3, payload bytes from column 6 on (command byte 2 in column 8, target
# byte 3 in column 9).
messages() { "$build/tools/n2k_devices/n2k_devices" --messages unit.log; }
# Waits up to 10 s for a message: PGN $1, command $2 and target $3 (hex).
wait_for_command() {
  for _ in $(seq 50); do
    messages | awk -v pgn="$1" -v command="$2" -v to="$3" '$3 == pgn && $8 == command && $9 == to' | grep -q . &&
      return 0
    sleep 0.2
  done
  echo "FAIL: no $1 command $2 to 0x$3 in the recorded log"
  messages | awk -v pgn="$1" '$3 == pgn'
  fail=1
  return 1
}
# Columns $4..$5 of the first message PGN $1, command $2, target $3.
columns_of() {
  messages | awk -v pgn="$1" -v command="$2" -v to="$3" -v first="$4" -v last="$5" '
    $3 == pgn && $8 == command && $9 == to {
      out = $first; for (i = first + 1; i <= last; ++i) out = out " " $i; print out; exit }'
}

# Fuel added: 130837 command 6, volume in bytes 9..10; then 130831 command
# 1, volume in bytes 7..8.
if wait_for_command 130831 01 40; then
  [ "$(columns_of 130837 06 40 15 16)" = "7A 01" ] ||
    { echo "FAIL: 130837 of the fuel added: $(columns_of 130837 06 40 1 20)"; fail=1; }
  [ "$(columns_of 130831 01 40 13 14)" = "7A 01" ] ||
    { echo "FAIL: 130831 of the fuel added: $(columns_of 130831 01 40 1 21)"; fail=1; }
  order=$(messages | awk '($3 == 130837 && $8 == "06") || ($3 == 130831 && $8 == "01") { print $3 }' | head -2 | xargs)
  [ "$order" = "130837 130831" ] || { echo "FAIL: fuel added sent as $order"; fail=1; }
fi

press_until_crop Down 1 2 "$page" fuel_management_reset_trip.png      # past "Reset Calibration"
step Return 6
step Return 6                                                            # "Yes"
for to in 40 41; do
  wait_for_command 130837 0E "$to"
  wait_for_command 130831 08 "$to"
done

end_unit
[ $fail -eq 0 ] && echo "fuel management page e2e passed"
[ $fail -eq 0 ] || cp unit.log "$build/fuel_management_page_e2e_unit.log" 2> /dev/null
exit $fail
