#!/usr/bin/env bash
# The live data on the simulator's road. A fresh headless run ended by
# SIGTERM leaves the sonar alarms, the water calibration and the water
# distance at their defaults in the ".dat" file, and the chart record of
# preset 0 at the automatic range of the simulated depth (about 15 ft: the
# 30 ft range, stored stretched by 480 / 447). datdump then switches the
# shallow alarm on at 35 ft, and a second run, in a window under Xvfb, shows
# the "Shallow Alarm" popup over the Full Sonar Chart (the inside of the
# popup of shallow_alarm.png beside this script). The window part skips (77) where the X tools are
# missing.
set -u
program="$1"
build="$2"
datdump="$build/tools/datdump/datdump"
source "$(dirname "$0")/x_session.sh"
work=$(mktemp -d)
app=""
xvfb=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
ln -s "$program" "$work/SF400"
cd "$work"

start_headless SF400
sleep 3  # pings with the simulated depth
end_unit
"$datdump" SF400.dat > first.txt
fail=0
expect() {
  grep -qx "item $1 field 0: $2" first.txt || { echo "FAIL: item $1 is not $2"; fail=1; }
}
expect 7 "01 08 00 00 00 00 00 EB DB 00 42 01 00 00 00 00"
expect 9 "00 00 00 80 3F 00 00 C8 42 00 00 A0 41 00 00 20 42"
expect 10 "00 00 00 00 00 00"
expect 13 "00 00 00 00 00 00 00 00"
[ $fail -eq 0 ] || { grep -E "^item (7|9|10|13) " first.txt; exit 1; }

"$datdump" --write 9 0 0100000c420000c8420000a04100002042 SF400.dat || { echo "FAIL: datdump --write"; exit 1; }
grep -q "^item 9 field 0: 01 00 00 0C 42" <("$datdump" SF400.dat) || { echo "FAIL: item 9 not written"; exit 1; }

need_x_tools
start_in_window SF400
# The first depth report raises the alarm; its popup stays while the depth
# stays under 37 ft.
differing=""
for _ in $(seq 50); do
  shoot_screen "$screen_x" "$screen_y"
  differing=$(crop_differs_from 240x70+120+205 "$(dirname "$0")/shallow_alarm.png")
  [ "$differing" = "0" ] && break
  sleep 0.2
done
end_unit
if [ "$differing" != "0" ]; then
  echo "FAIL: $differing pixels of the popup differ from the Shallow Alarm frame"
  cp "$work/screen.png" "$build/live_data_e2e_screen.png" 2> /dev/null
  exit 1
fi
echo "live data e2e passed"
