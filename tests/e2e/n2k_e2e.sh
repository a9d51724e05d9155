#!/usr/bin/env bash
# The unit on a replayed NMEA 2000 bus, its traffic recorded as a candump
# log: it claims address 5 (18EEFF05 with its NAME) and answers an ISO request
# for product information (PGN 126996) with a fast packet from address 5.
set -u
program="$1"
work=$(mktemp -d)
trap 'kill -9 $app 2> /dev/null; rm -rf "$work"' EXIT
ln -s "$program" "$work/SF520"
cd "$work"
# A peer at address 0x20 sends a heartbeat at once and, from two seconds on,
# well after the claim, asks the unit (address 5) for product information;
# it asks again every two seconds, in case a loaded machine made the claim late.
{
  echo "(10.000000) can0 19F01120#60EA00FFFFFFFFFF"
  for second in 12 14 16 18; do echo "($second.000000) can0 18EA0520#14F001"; done
} > peer.log
printf '[CAN]\nDevice=replay:peer.log\nRecord=unit.log\n' > SF520.ini

SDL_VIDEODRIVER=offscreen ./SF520 > out.log 2>&1 &
app=$!
# Waits for the whole answer (19 frames, see below) before stopping the unit.
for _ in $(seq 400); do
  [ "$(grep -c " 19F01405#" unit.log 2> /dev/null)" -ge 19 ] && break
  sleep 0.05
done
kill -TERM $app
wait $app

fail=0
claim=$(grep -m1 " 18EEFF05#" unit.log)
[ -n "$claim" ] || { echo "FAIL: no address claim from 5"; fail=1; }
# 132 bytes of product information (the standard record without its two
# trailing bytes): a first frame of 6 and 18 more of 7, numbered 0 to 18.
answer=$(grep " 19F01405#" unit.log | head -19 | sed 's/.*#\(..\).*/\1/')
numbers=$(for byte in $answer; do printf '%d ' $((0x$byte & 0x1F)); done)
[ "$numbers" = "$(seq -s ' ' 0 18) " ] || { echo "FAIL: answer frames numbered '$numbers'"; fail=1; }
grep " 19F01405#" unit.log | head -1 | grep -q "#..84" || { echo "FAIL: first frame does not announce 132 bytes"; fail=1; }
if [ $fail -eq 0 ]; then echo "n2k e2e passed"; else cat unit.log out.log; fi
exit $fail
