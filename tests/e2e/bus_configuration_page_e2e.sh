#!/usr/bin/env bash
# The NMEA 2000 Bus Configuration page in the emulator's window under Xvfb
# (SF420), on a replayed bus (tools/n2k_loggen/bus_configuration_scenario.txt:
# the maker's own fuel-flow sensor at 0x40, engine instance 0, fluid-level
# sender at 0x23 and GPS receiver at 0x10, and no bus configuration report),
# its traffic recorded. On the Flasher page (PAGES, fourth page down) MENU,
# "NMEA 2000", "Bus Setup" opens the page with the three devices and the configuration controls, the
# code unconfigured (bus_configuration_page.png beside this script). Then "2
# Engine(s) / 2 Tank(s)", Tank Size 100 for "Port" and 50 for "StarBoard"
# (gallons), "Set Configuration" and "Yes" broadcast 130835 with bytes 2..9
# `FF C9 0E 65 07 FF FF 03`, as tools/n2k_devices --messages reads it from
# the recorded log. Opened again, the page names the fuel-flow sensor's side,
# ": PORT" (bus_configuration_port.png). Skips (77) where the X tools are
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
# Until the three product informations have come (the last, 0x40's, 14 s
# into the log), after the claims at 10 s and 12 s.
start_on_replayed_bus bus_configuration_scenario.txt " 19F01440#" "product information of 0x40"

# MENU, "NMEA 2000" (the eleventh row of the Flasher page's menu), "Bus
# Setup" (its first row).
open_page() {
  step F2 4
  for _ in $(seq 10); do step Down 1; done
  step Return 6
  step Return 6
}
# The whole screen is the page.
fail=0

step F1 8        # PAGES: the Flasher page, the fourth down
for _ in 1 2 3 4; do step Down 1; done
step Return 6
sleep 1
open_page
expect_screen bus_configuration_page.png

step Down 1      # the second device
step Down 1      # the third, the last
step Down 1      # "Engine & Tank Config."
step Return 6
for _ in 1 2 3; do step Up 0; done  # from "Unconfigured Bus" to "2 Engine(s) / 2 Tank(s)"
step Return 6
step Down 1      # "Tank Select": "Port"
step Right 3     # "Tank Size"
step Return 6
step Up 0        # 100.0
step Return 6
step Left 2      # "Tank Select"
step Return 6
step Down 1      # "StarBoard"
step Return 6
step Right 3     # "Tank Size"
step Return 6
step Right 3
for _ in 1 2 3 4 5; do step Up 0; done  # 050.0
step Return 6
step Up 0        # "Set Configuration"
step Return 6
step Left 2      # "Yes"
step Return 6

sent=""
for _ in $(seq 50); do
  sent=$("$build/tools/n2k_devices/n2k_devices" --messages unit.log | awk '$3 == 130835 && $5 == 255')
  [ -n "$sent" ] && break
  sleep 0.2
done
[ -n "$sent" ] || { echo "FAIL: no 130835 to all in the recorded log"; fail=1; }
[ "$(echo "$sent" | wc -l)" -le 1 ] || { echo "FAIL: more than one 130835: $sent"; fail=1; }
echo "$sent" | awk '{ print $8, $9, $10, $11, $12, $13, $14, $15 }' | grep -qx "FF C9 0E 65 07 FF FF 03" ||
  { echo "FAIL: the unit sent: $sent"; fail=1; }

step Escape 5    # the page closes
open_page
expect_screen bus_configuration_port.png
end_unit

[ $fail -eq 0 ] && echo "bus configuration page e2e passed"
exit $fail
