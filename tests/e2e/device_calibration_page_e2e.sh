#!/usr/bin/env bash
# The Device Calibration page in the emulator's window under Xvfb (SF420), on
# a replayed bus (tools/n2k_loggen/device_calibration_scenario.txt: the
# maker's own fuel sender at 0x23, instance 0, sub-type 0, which reports bus
# code 3, and its trim-tab sensor at 0x31, instance 0, sub-type 2, both
# sending every second), its traffic recorded. On the Flasher page (PAGES,
# fourth page down) MENU, "NMEA 2000", "Bus Setup", ENT on the sender and
# "Calibrate" open the page: "5" points, "Full Level" and "Calibrate" send
# the sender's 130836 with bytes 2..13 `01 23 00 40 FF FF FF FF 20 FF 7F 7F`
# (as tools/n2k_devices --messages reads the recorded log) and open
# "Calibration Done" (device_calibration_fluid_done.png beside this script).
# The same way for the sensor, "Start Calibration" and "OK" send 65289
# `00 31 00 F2 FF FF`, and "Calibration Done" opens by itself once the
# sensor is heard again (device_calibration_trim_done.png). Skips (77) where
# the X tools are missing.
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
# Until the sensor's product information (14 s into the log) has come.
start_on_replayed_bus device_calibration_scenario.txt " 19F01431#" "product information of 0x31"

# A drop-down's row: ENT opens its list, $1 times down, ENT takes the row.
choose() {
  step Return 6
  for _ in $(seq "$1"); do step Down 1; done
  step Return 6
}
fail=0

step F1 8        # PAGES: the Flasher page, the fourth down
for _ in 1 2 3 4; do step Down 1; done
step Return 6
sleep 1
step F2 4        # MENU, "NMEA 2000", "Bus Setup"
for _ in $(seq 10); do step Down 1; done
step Return 6
step Return 6

step Return 6    # ENT on the first device, the sender
sleep 1
for _ in 1 2 3; do step Down 1; done  # "Location", "Fluid Type", "Calibrate"
step Return 6    # Device Calibration, on its "Calibrate" button
sleep 1
step Right 3     # "Num Pts"
choose 2         # "5"
step Right 3     # "Fluid Level"
choose 4         # "Full Level"
step Right 3     # "Calibrate"
step Return 6
expect_sent 130836 "01 23 00 40 FF FF FF FF 20 FF 7F 7F" exactly
expect_part device_calibration_fluid_done.png 473x119+4+181
step Return 6    # "OK"
step Escape 5    # back to Device Configuration
step Escape 5    # back to Bus Setup
sleep 0.5

step Down 1      # the sensor
step Return 6
sleep 1
step Down 1      # "Calibrate"
step Return 6    # Device Calibration, on "Start Calibration"
sleep 1
step Return 6    # the box asks to raise the tabs
step Return 6    # "OK": the command goes out
expect_sent 65289 "00 31 00 F2 FF FF" exactly
expect_part device_calibration_trim_done.png 345x119+68+181
end_unit

[ $fail -eq 0 ] && echo "device calibration page e2e passed"
exit $fail
