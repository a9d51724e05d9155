#!/usr/bin/env bash
# The headless unit on a replayed boat (tools/n2k_loggen/boat_scenario.txt:
# depth, speed, temperature and GPS claim at 2 s and send their product
# information at 8 s; the engine sends from 2 s but claims only at 6 s), its
# traffic recorded. The recorded log shows the unit's polls for product
# information to each claimed device, none after the device answered (a
# tenth of a second of slack for a poll already under way), one request for
# the engine's claim before it claims, after the start-up request to all;
# and the unit's water depth once a second from its claim, "no depth" until
# the sonar publishes one and the depth from then on. (A loaded machine can
# stop the unit for seconds: the seconds are checked on average.)
set -u
program="$1"
build="$2"
here=$(cd "$(dirname "$0")" && pwd)
scenario="$here/../../tools/n2k_loggen/boat_scenario.txt"
source "$here/x_session.sh"
work=$(mktemp -d)
app=""
trap 'kill -9 $app 2> /dev/null; rm -rf "$work"' EXIT
ln -s "$program" "$work/SF520"
cd "$work"
"$build/tools/n2k_loggen/n2k_loggen" "$scenario" > boat.log || { echo "FAIL: n2k_loggen"; exit 1; }
printf '[CAN]\nDevice=replay:boat.log\nRecord=unit.log\n' > SF520.ini

start_headless SF520
# The engine's product information comes 12 s after bus on; 2 s more show
# that its polls stopped.
for _ in $(seq 800); do grep -q " 19F01426#" unit.log 2> /dev/null && break; sleep 0.05; done
sleep 2
end_unit
grep -q " 19F01426#" unit.log || { echo "FAIL: the log did not reach the engine's answer"; cat out.log; exit 1; }

fail=0
# "time id data" per line.
awk '{ gsub(/[()]/, "", $1); split($3, f, "#"); print $1, f[1], f[2] }' unit.log > frames.txt
first_time() { awk -v id="$1" '$2 == id { print $1; exit }' frames.txt; }

for device in 23 24 25 26 27; do
  answer=$(first_time "19F014$device")
  polls=$(awk -v id="18EA${device}05" '$2 == id && $3 == "14F001"' frames.txt | wc -l)
  late=$(awk -v id="18EA${device}05" -v t="$answer" '$2 == id && $3 == "14F001" && $1 > t + 0.1' frames.txt | wc -l)
  [ -n "$answer" ] || { echo "FAIL: no product information from 0x$device"; fail=1; }
  [ "$polls" -ge 1 ] || { echo "FAIL: no poll of 0x$device"; fail=1; }
  [ "$late" -eq 0 ] || { echo "FAIL: $late polls of 0x$device after its answer"; fail=1; }
done

grep -q "18EAFF05#00EE00$" unit.log || { echo "FAIL: no start-up request for claims"; fail=1; }
asked=$(grep -c "18EA2605#00EE00$" unit.log)
[ "$asked" -eq 1 ] || { echo "FAIL: the engine was asked for its claim $asked times"; fail=1; }
asked_line=$(grep -n "18EA2605#00EE00$" unit.log | head -1 | cut -d: -f1)
claim_line=$(grep -n " 18EEFF26#" unit.log | head -1 | cut -d: -f1)
[ -n "$asked_line" ] && [ -n "$claim_line" ] && [ "$asked_line" -lt "$claim_line" ] ||
  { echo "FAIL: the engine was not asked before its claim"; fail=1; }

# Water depth from address 5 (priority 3): SID, depth (u32 cm), offset (i16
# mm), range.
awk -v claim="$(first_time 18EEFF05)" '
  $2 == "0DF50B05" {
    n++
    depth = substr($3, 3, 8)
    if (n == 1) { first = $1 }
    if (n == 1 && $1 - claim > 3.0) { print "FAIL: the first water depth " $1 - claim " s after the claim"; bad = 1 }
    if (n > 1 && $1 - last < 0.5) { print "FAIL: water depths " $1 - last " s apart"; bad = 1 }
    if (depth == "FFFFFFFF") {
      if (valid) { print "FAIL: no depth after a depth"; bad = 1 }
      if (substr($3, 11, 4) != "FF7F") { print "FAIL: no depth with offset " substr($3, 11, 4); bad = 1 }
    } else {
      valid++
    }
    last = $1
  }
  END {
    if (n < 5) { print "FAIL: " n " water depths"; bad = 1 }
    if (n >= 5 && (last - first) / (n - 1) > 1.5) { print "FAIL: water depths " (last - first) / (n - 1) " s apart on average"; bad = 1 }
    if (!valid) { print "FAIL: never a depth"; bad = 1 }
    exit bad
  }' frames.txt || fail=1

if [ $fail -eq 0 ]; then echo "n2k devices e2e passed"; else cat unit.log; fi
exit $fail
