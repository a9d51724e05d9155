#!/usr/bin/env bash
# The service port on a pseudo-terminal: its terminal end is COM2 in the
# ".ini", service_client talks on its far end. A fresh unit answers serial
# number 0, takes 123456789 and echoes it, and "baud 9600" moves the unit's
# line to 9600 baud, which the script reads from its own descriptor of the
# terminal end. Then a 3-block software image goes over at 57600 baud with
# block 1 spoilt on its first sending: the unit asks for block 1 again after
# its 2 s time-out, and no more once blocks 1 and 2 came again; the line
# runs at 57600 meanwhile and at 115200 after it. Both ends stay open for
# the whole run (a hang-up would end the unit's port). SIGTERM ends the
# program with exit code 0, and the stored current group is the update
# page's (7).
set -u
program="$1"
build="$2"
client="$build/tools/service_client/service_client"
datdump="$build/tools/datdump/datdump"
[ -x "$client" ] || { echo "SKIP: no service_client in $build"; exit 77; }

source "$(dirname "$0")/x_session.sh"
hold_pseudo_terminal "$0" "$@"

work=$(mktemp -d)
trap 'kill -9 $app 2> /dev/null; rm -rf "$work"' EXIT
ln -s "$program" "$work/SF520"
cd "$work"
printf '[SERIAL PORTS]\nCOM2=%s\n' "$PTY_PATH" > SF520.ini

SDL_VIDEODRIVER=offscreen ./SF520 > out.log 2>&1 &
app=$!
for _ in $(seq 600); do grep -q "^run Idle" out.log && break; sleep 0.05; done

fail=0
check() {
  local what="$1" want="$2" got
  shift 2
  got=$("$client" --fd "$PTY_FAR_FD" "$@" 2> client.err)
  local code=$?
  if [ $code -ne 0 ] || [ "$got" != "$want" ]; then
    echo "FAIL: $what: printed '$got' (exit $code), expected '$want'; $(cat client.err)"
    fail=1
  fi
}
line_rate() { stty -a <&"$PTY_NEAR_FD" | sed -n 's/^speed \([0-9]*\) baud.*/\1/p'; }

check "serial number of a fresh unit" 0 serial
check "serial number set" 123456789 serial 123456789
check "serial number read back" 123456789 serial
check "rate change" "rate 9600" baud 9600
# The unit programs the rate after 17 zero bytes and a 20 ms delay.
for _ in $(seq 40); do [ "$(line_rate)" = 9600 ] && break; sleep 0.05; done
[ "$(line_rate)" = 9600 ] || { echo "FAIL: the line runs at $(line_rate) baud, not 9600"; fail=1; }
check "serial number at the new rate" 123456789 serial

write_service_blocks image.bin
"$client" --fd "$PTY_FAR_FD" blocks image.bin --rate-index 3 --corrupt 1 > blocks.out 2> blocks.err &
sender=$!
seen_57600=0
while kill -0 $sender 2> /dev/null; do
  [ "$(line_rate)" = 57600 ] && seen_57600=1
  sleep 0.05
done
wait $sender
code=$?
[ $code -eq 0 ] || { echo "FAIL: blocks ended with exit $code; $(cat blocks.err)"; fail=1; }
[ $seen_57600 -eq 1 ] || { echo "FAIL: the line never ran at 57600 baud during the transfer"; fail=1; }
for _ in $(seq 40); do [ "$(line_rate)" = 115200 ] && break; sleep 0.05; done
[ "$(line_rate)" = 115200 ] || { echo "FAIL: after the transfer the line runs at $(line_rate) baud, not 115200"; fail=1; }
# block 0, 1 and 2 sent; block 1 asked again no sooner than 2 s after block
# 0; blocks 1 and 2 sent again; then 3 s without a request.
awk '
  / sent at / { sent[++n] = $2 " " $5 }
  /^block 0 sent at / && !first { first = $5 }
  / asked again at / { asked++; block = $2; at = $6; after = n }
  END {
    if (asked != 1 || block != 1) { print "FAIL: asked again " asked " times, last for block " block; exit 1 }
    if (at - first < 2000) { print "FAIL: block 1 asked again " at - first " ms after block 0"; exit 1 }
    if (n != 5 || after != 3 || sent[4] !~ /^1 / || sent[5] !~ /^2 /) { print "FAIL: blocks sent in the wrong order"; exit 1 }
  }' blocks.out || { cat blocks.out; fail=1; }

kill -TERM $app
for _ in $(seq 400); do kill -0 $app 2> /dev/null || break; sleep 0.05; done
wait $app
code=$?
[ $code -eq 0 ] || { echo "FAIL: exit code $code after SIGTERM"; fail=1; }
"$datdump" SF520.dat > stored.txt
# GroupManager shows (and stores) a mode only when the layout holds it.
if grep -q "^group 7 " stored.txt; then
  grep -q "^current group 7$" stored.txt || { echo "FAIL: stored $(grep '^current group' stored.txt), not group 7"; fail=1; }
else
  echo "NOTE: the stored layout holds no group 7: the update page's mode is not checked"
fi
if [ $fail -eq 0 ]; then echo "service port e2e passed"; else cat out.log; fi
exit $fail
