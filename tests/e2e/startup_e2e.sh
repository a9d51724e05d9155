#!/usr/bin/env bash
# The real program started with LCDTEST: the tasks are created in table order
# and first run by priority ("ComponentServer" at once), and SIGTERM ends it
# through the power-off path, quickly and with exit code 0.
set -u
program="$1"
work=$(mktemp -d)
trap 'kill -9 $app 2> /dev/null; rm -rf "$work"' EXIT
cd "$work"
SDL_VIDEODRIVER=offscreen "$program" LCDTEST > out.log 2>&1 &
app=$!
for _ in $(seq 600); do grep -q "^run Idle" out.log && break; sleep 0.05; done

fail=0
expect() {
  local what="$1" want="$2" got
  got=$(grep "^$what " out.log | cut -d' ' -f2 | tr '\n' ' ')
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what order '$got', expected '$want'"
    fail=1
  fi
}
expect task "Idle ComponentServer Audio Sonar DataStorage EventGenerator GroupManager "
expect server "KeyServer Tests Graphics MenuServer ModeServer Alarms "
expect run "ComponentServer Audio Sonar DataStorage EventGenerator GroupManager Idle "
# "ComponentServer" runs during the walk, before the next row is made. Other
# lines (the shell's own notices, printed by the main thread) may fall between.
walk=$(grep -E '^(task|server|run) ' out.log)
if [ "$(echo "$walk" | grep -m1 -A1 '^task ComponentServer' | tail -1)" != "run ComponentServer" ]; then
  echo "FAIL: ComponentServer did not run at once"
  fail=1
fi

# SIGTERM asks GroupManager to power off: it saves, says "power off" and ends
# the program. The shell would also end on its own after its 12 s grace, so
# only a quick end with that line shows the power-off mail got through.
asked=$(date +%s%N)
kill -TERM $app
for _ in $(seq 400); do kill -0 $app 2> /dev/null || break; sleep 0.05; done
if kill -0 $app 2> /dev/null; then
  echo "FAIL: still running 20 s after SIGTERM"
  exit 1
fi
wait $app
code=$?
took_ms=$((($(date +%s%N) - asked) / 1000000))
[ $code -eq 0 ] || { echo "FAIL: exit code $code"; fail=1; }
grep -q "^power off$" out.log || { echo "FAIL: no power off on the log"; fail=1; }
[ $took_ms -lt 11000 ] || { echo "FAIL: ended ${took_ms} ms after SIGTERM"; fail=1; }
[ $fail -eq 0 ] && echo "start-up e2e passed (ended ${took_ms} ms after SIGTERM)" || cat out.log
exit $fail
