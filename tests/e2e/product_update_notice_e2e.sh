#!/usr/bin/env bash
# A device of the maker asking for an update, in the emulator's window under
# Xvfb (SF420) on a replayed bus (tools/n2k_loggen/update_request_scenario.txt:
# an own speed sensor at 0x35 sends an own-word 130820 at 5 s and at 15 s).
# The first reply raises the device alarm with "A product on the NMEA 2000
# bus needs to be updated.": its popup is product_update_notice.png beside
# this script. EXIT ends it; the second reply, seen in the recorded log,
# opens no new popup. Skips (77) where the X tools are missing.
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
"$build/tools/n2k_loggen/n2k_loggen" "$here/../../tools/n2k_loggen/update_request_scenario.txt" > bus.log ||
  { echo "FAIL: n2k_loggen"; exit 1; }
ln -s "$program" SF420
printf '[CAN]\nDevice=replay:bus.log\nRecord=unit.log\n' > SF420.ini

start_in_window SF420

# The popup's rectangle over the chart.
crop="274x128+103+176"
golden="$here/product_update_notice.png"
popup_shows() {
  convert "$work/screen.png" -crop "$crop" +repage "$work/popup.png"
  [ "$(compare -metric AE "$work/popup.png" "$golden" null: 2>&1)" = "0" ]
}
keep_screen() {
  cp "$work/screen.png" "$build/product_update_notice_e2e_screen.png" 2> /dev/null
  cp "$work/popup.png" "${golden%.png}_actual.png" 2> /dev/null
  echo "FAIL: $1; the screen is in $build/product_update_notice_e2e_screen.png"
  exit 1
}

shown=""
for _ in $(seq 150); do
  shoot_screen "$screen_x" "$screen_y"
  popup_shows && { shown=1; break; }
  sleep 0.2
done
[ -n "$shown" ] || keep_screen "no update notice 30 s after the start"
press_key Escape 5
# The second reply (0x35's 130820) is on the bus 15 s into the log.
for _ in $(seq 300); do grep -c " 19FF0435#" unit.log 2> /dev/null | grep -qx 2 && break; sleep 0.1; done
[ "$(grep -c " 19FF0435#" unit.log)" = 2 ] || { echo "FAIL: the second reply is not in the recorded log"; exit 1; }
for _ in $(seq 15); do
  shoot_screen "$screen_x" "$screen_y"
  popup_shows && keep_screen "the second reply opened the notice again"
  sleep 0.2
done
end_unit
echo "product update notice e2e passed"
