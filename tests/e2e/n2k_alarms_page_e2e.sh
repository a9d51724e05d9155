#!/usr/bin/env bash
# The NMEA 2000 Alarms page in the emulator's window under Xvfb (SF420), on a
# replayed bus (tools/n2k_loggen/fluid_alarms_scenario.txt: two of the
# maker's own fluid-level senders, fuel at 0x23 with both alarms on at 90 %
# and 10 %, fresh water at 0x24), its traffic recorded. The Flasher page
# (PAGES, fourth page down), MENU, "NMEA 2000", "NMEA 2000 Alarms" opens the
# page on the fuel sender; its rectangle is n2k_alarms_page.png beside this
# script. Unticking "Full Alarm", "Set Configuration" and "Yes" sends the
# sender's 130836 with the full alarm off, the empty alarm on and the levels
# 10 % and 90 % (bytes 11..13 `01 0A 5A`), as tools/n2k_devices --messages
# reads it from the recorded log. Skips (77) where the X tools are missing.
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
# Until both senders' alarm reports have come (the fresh-water sender's
# first one 13.5 s into the log), after their claims at 10 s and 12 s.
start_on_replayed_bus fluid_alarms_scenario.txt " 19FF1624#" "alarm report of 0x24"

step F1 8
for _ in 1 2 3 4; do step Down 1; done
step Return 6
sleep 1
step F2 4
for _ in $(seq 10); do step Down 1; done
step Return 6
step Down 1
step Down 1
step Return 6

# The page's rectangle (353 x 353, centred).
fail=0
expect_part n2k_alarms_page.png 353x353+63+63

step Down 1     # "Full Alarm"'s box
step Return 6   # unticked
step Down 1     # "Empty Alarm"'s box
step Down 1     # "Set Configuration"
step Return 6
step Return 6   # "Yes"
sent=""
for _ in $(seq 50); do
  sent=$("$build/tools/n2k_devices/n2k_devices" --messages unit.log | awk '$3 == 130836 && $9 == "23"')
  [ -n "$sent" ] && break
  sleep 0.2
done
end_unit
[ -n "$sent" ] || { echo "FAIL: no 130836 to 0x23 in the recorded log"; fail=1; }
echo "$sent" | awk '{ print $17, $18, $19 }' | grep -qx "01 0A 5A" ||
  { echo "FAIL: the unit sent: $sent"; fail=1; }

[ $fail -eq 0 ] && echo "n2k alarms page e2e passed"
exit $fail
