#!/usr/bin/env bash
# The Device Configuration page in the emulator's window under Xvfb (SF420),
# on a replayed bus (tools/n2k_loggen/device_configuration_scenario.txt: the
# maker's own fuel sender at 0x23, instance 0, which reports bus code 3, and
# its GPS receiver at 0x2A, version 1.7.3, which reports WAAS off), its
# traffic recorded. On the Flasher page (PAGES, fourth page down) MENU,
# "NMEA 2000", "Bus Setup", ENT on the sender opens the page; its "Device
# Information" box is device_configuration_information.png beside this
# script. The name changed to "Gluid Level Sender" is stored at once.
# "StarBoard", "Yes", then "Fresh Water Level", "Yes" send the sender's
# 130836 `00 23 01 FF ..` and `00 23 00 F1 ..`; each opens the "Configuring"
# box (its title bar device_configuring_title.png), which closes by itself
# once the sender is heard again. ENT on a data row opens Data Information
# (its title bar device_data_information_title.png). EXIT, ENT on the
# receiver: its ISO request for 65293 is in the recorded log; unticking
# "Disable WAAS" sends 65293 `2A FF DF FF FF FF`; the key presses of the
# build settings show the serial-number controls and "Send Serial" sends a
# 130828 to 0x2A, as tools/n2k_devices --messages reads them. Ctrl+Q powers
# off: the settings file's bus list (item 107, as tools/datdump shows it)
# holds the new name, and at the next start Bus Setup lists the sender by it
# (device_configuration_renamed.png). Skips (77) where the X tools are
# missing.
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
# Until the receiver's mode report (14.5 s into the log) has come.
start_on_replayed_bus device_configuration_scenario.txt " 18FF0D2A#" "mode report of 0x2A"

# The sender's level messages (127505) in the recorded log so far.
heard() { grep -c " 19F21123#" unit.log; }
# Answers "Yes" to a change's question just after the sender was heard, so
# that the "Configuring" box stands until its next message (2 s later); the
# box's title bar matches the golden one, and the box closes by itself once
# the sender is heard again: the page's title bar is black again.
confirm_configuring() {
  local before
  before=$(heard)
  for _ in $(seq 60); do [ "$(heard)" -gt "$before" ] && break; sleep 0.05; done
  press_key Return 6
  expect_part device_configuring_title.png 373x24+53+127
  wait_for_pixel 300 5 0 || { echo "FAIL: the Configuring box did not close"; fail=1; }
}
# The unit's screen: MENU, "NMEA 2000" (the eleventh row of the Flasher
# page's menu), "Bus Setup" (its first row).
open_bus_setup() {
  step F2 4
  for _ in $(seq 10); do step Down 1; done
  step Return 6
  step Return 6
}
fail=0

step F1 8        # PAGES: the Flasher page, the fourth down
for _ in 1 2 3 4; do step Down 1; done
step Return 6
sleep 1
open_bus_setup
step Return 6    # ENT on the first device, the sender
sleep 1
expect_part device_configuration_information.png 245x221+12+28

name="Gluid Level Sender"
step Return 6    # the name, in edit mode on its first letter
step Up 0        # "F" becomes "G"
step Return 6
step Down 1      # "Location"
step Return 6
step Down 1      # "StarBoard"
step Return 6
step Left 2      # "Yes"
confirm_configuring
expect_sent 130836 "00 23 01 FF FF FF FF FF FF FF 7F 7F"
step Down 1      # "Fluid Type"
step Return 6
step Down 1      # "Fresh Water Level"
step Return 6
step Left 2      # "Yes"
confirm_configuring
expect_sent 130836 "00 23 00 F1 FF FF FF FF FF FF 7F 7F"
step Down 1      # "Calibrate"
step Down 1      # the first data row
step Return 6
expect_part device_data_information_title.png 397x24+41+43
step Escape 5    # Data Information closes; the list keeps the focus
step Escape 5
step Escape 5    # back to Bus Setup
sleep 0.5
step Down 1      # the receiver
step Return 6
sleep 1
grep -q " 18EA2A..#0DFF00" unit.log || { echo "FAIL: no ISO request for 65293 to 0x2A"; fail=1; }
step Down 1      # "Disable WAAS", ticked by the report
step Return 6
expect_sent 65293 "2A FF DF FF FF FF"
# The serial-number keys, read from the build settings.
keys=$(sed -n 's/.*kDeviceSerialModeKeys\[6\] = {\([0-9, ]*\)}.*/\1/p' "$here/../../src/build_settings.h" | tr -d ' ' |
  tr ',' ' ')
for key in $keys; do
  if [ "$key" = 10 ]; then press_key z 10; else press_key a 9; fi
  sleep 0.3
done
step Down 1      # "Calibrate"
step Down 1      # "Serial Number"
step Down 1      # "Send Serial"
step Return 6
expect_sent 130828 "2A"
power_off

# The stored bus list holds the name's letters.
letters=$(printf '%s' "$name" | od -An -tx1 | tr -s ' \n' ' ' | tr 'a-f' 'A-F')
stored=$("$build/tools/datdump/datdump" SF420.dat | grep "^item 107 field 0: ")
case "$stored" in
  *"${letters% }"*) ;;
  *) echo "FAIL: item 107 does not hold \"$name\" (${letters% }): $stored"; fail=1 ;;
esac

# The next start: Bus Setup lists the sender by its new name.
start_on_replayed_bus device_configuration_scenario.txt " 18FF0D2A#" "mode report of 0x2A"
open_bus_setup
expect_part device_configuration_renamed.png 454x48+13+56
end_unit

[ $fail -eq 0 ] && echo "device configuration page e2e passed"
exit $fail
