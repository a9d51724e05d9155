#!/usr/bin/env bash
# The service port on a pseudo-terminal: its terminal end is COM2 in the
# ".ini", service_client talks on its far end. A fresh unit answers serial
# number 0, takes 123456789 and echoes it, and "baud 9600" moves the unit's
# line to 9600 baud, which the script reads from its own descriptor of the
# terminal end. Both ends stay open for the whole run (a hang-up would end
# the unit's port). SIGTERM ends the program with exit code 0.
set -u
program="$1"
build="$2"
client="$build/tools/service_client/service_client"
[ -x "$client" ] || { echo "SKIP: no service_client in $build"; exit 77; }

# Re-run under a holder of a fresh pseudo-terminal: descriptors PTY_FAR_FD and
# PTY_NEAR_FD stay open in this shell for the whole run.
if [ -z "${PTY_FAR_FD:-}" ]; then
  exec python3 -c '
import os, sys
far, near = os.openpty()
os.set_inheritable(far, True)
os.set_inheritable(near, True)
os.environ.update(PTY_FAR_FD=str(far), PTY_NEAR_FD=str(near), PTY_PATH=os.ttyname(near))
os.execvp("bash", ["bash"] + sys.argv[1:])
' "$0" "$@"
fi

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

kill -TERM $app
for _ in $(seq 400); do kill -0 $app 2> /dev/null || break; sleep 0.05; done
wait $app
code=$?
[ $code -eq 0 ] || { echo "FAIL: exit code $code after SIGTERM"; fail=1; }
if [ $fail -eq 0 ]; then echo "service port e2e passed"; else cat out.log; fi
exit $fail
