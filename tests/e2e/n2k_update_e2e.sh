#!/usr/bin/env bash
# An image for the unit over NMEA 2000, replayed from n2k_loggen's image
# sender (tools/n2k_loggen/updater*_scenario.txt, a 20 KiB image made by
# n2k_image, sent from 8 s on) with the unit's traffic recorded (SF420):
# - "updater", blocks 5 and 40 held back, under Xvfb: the recorded replies
#   are a (0, 6) for the command and each window stored, (1, 5), (1, 40)
#   and one (0, 8) last; the
#   screen is the flash-programming screen (flash_programming_screen.png
#   beside this script), and still is 5 s later;
# - "updater-bad", one byte spoilt: one (0, 1) and no (0, 8);
# - "updater-cut", the sender stopping after two windows: the unit sends no
#   depth (128267) from its first (0, 6) until the transfer fails 25 s after
#   its last (0, 6), and its depth is back within about a second of that;
#   SIGTERM ends it with exit code 0, and a second start comes up in the
#   normal layout (current group 2).
# Skips (77) where the X tools are missing.
set -u
program="$1"
build="$2"
here=$(cd "$(dirname "$0")" && pwd)
datdump="$build/tools/datdump/datdump"
source "$here/x_session.sh"
need_x_tools
work=$(mktemp -d)
app=""
xvfb=""
trap 'kill -9 $app $xvfb 2> /dev/null; rm -rf "$work"' EXIT
cd "$work"
for log in updater updater_bad updater_cut; do write_updater_log $log; done
ln -s "$program" SF420
fail=0

use_log() { printf '[CAN]\nDevice=replay:%s.log\nRecord=unit.log\n' "$1" > SF420.ini; rm -f unit.log; }

# ---- updater, under Xvfb ----
use_log updater
start_in_window SF420
wait_for_reply "0 8" 60
expect_screen flash_programming_screen.png
sleep 5
expect_screen flash_programming_screen.png
end_unit
# The command's and four windows' (0, 6), the held blocks asked for (every
# 600 ms until they came), then one (0, 8).
updater_replies > replies.txt
[ "$(grep -cx "0 6" replies.txt)" = 5 ] && grep -qx "1 5" replies.txt && grep -qx "1 40" replies.txt &&
  [ "$(grep -cx "0 8" replies.txt)" = 1 ] && [ "$(grep -cvx "1 5\|1 40\|0 6\|0 8" replies.txt)" = 0 ] &&
  [ "$(tail -1 replies.txt)" = "0 8" ] ||
  { echo "FAIL: updater: the unit replied $(tr '\n' ',' < replies.txt)"; fail=1; }
kill -9 $xvfb 2> /dev/null
xvfb=""

# ---- updater-bad ----
use_log updater_bad
SDL_AUDIODRIVER=dummy start_headless SF420
wait_for_reply "0 1" 60
sleep 1
end_unit
updater_replies | grep -cx "0 1" | grep -qx 1 || { echo "FAIL: updater-bad: no single (0, 1)"; fail=1; }
updater_replies | grep -qx "0 8" && { echo "FAIL: updater-bad: a (0, 8)"; fail=1; }

# ---- updater-cut ----
use_log updater_cut
SDL_AUDIODRIVER=dummy start_headless SF420
wait_for_reply "0 6" 60 3
# 25 s after the last window stored, and a second of depth after that.
sleep 28
end_unit
"$build/tools/n2k_devices/n2k_devices" --messages unit.log | awk '
  $4 == 48 { next }
  $3 == 130820 && $8 == "00" { if (!first) first = $1; last = $1 }
  $3 == 128267 && first && $1 > first { if (!back) back = $1 }
  END {
    if (!first) { print "FAIL: updater-cut: no (0, 6)"; exit 1 }
    if (!back) { print "FAIL: updater-cut: no depth after the transfer"; exit 1 }
    if (back - last < 24.9 || back - last > 27) {
      printf "FAIL: updater-cut: depth back %.2f s after the last (0, 6)\n", back - last; exit 1
    }
  }' || fail=1
SDL_AUDIODRIVER=dummy start_headless SF420
sleep 2
end_unit
"$datdump" SF420.dat | grep -qx "current group 2" ||
  { echo "FAIL: updater-cut: the second start stored $("$datdump" SF420.dat | grep '^current group')"; fail=1; }

[ $fail -eq 0 ] && echo "n2k update e2e passed"
exit $fail
