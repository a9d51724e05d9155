#!/usr/bin/env bash
# Started where there is no display, no sound card and no session folder, the
# program's own notice is the first thing it says beyond its start-up lines:
# no driver's complaint ("XDG_RUNTIME_DIR is invalid", ALSA's lines) comes
# before it. SIGTERM then ends it with exit code 0.
set -u
program="$1"
work=$(mktemp -d)
trap 'kill -9 $app 2> /dev/null; rm -rf "$work"' EXIT
ln -s "$program" "$work/SF400"
cd "$work"
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER -u PULSE_SERVER \
  ./SF400 > out.log 2>&1 &
app=$!
for _ in $(seq 600); do grep -q "^No display" out.log && break; sleep 0.05; done

fail=0
first=$(grep -v -E '^(model|task|server|run) ' out.log | head -1)
case "$first" in
  "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the firmware runs headless"*) ;;
  *) echo "FAIL: the first notice is '$first'"; fail=1 ;;
esac
if [ -d /dev/snd ] && ls /dev/snd | grep -q '^pcm'; then
  echo "(this host has a sound card: ALSA may speak)"
elif grep -q "^ALSA lib" out.log; then
  echo "FAIL: ALSA's lines on a host without a sound card"
  fail=1
fi
kill -TERM $app
for _ in $(seq 400); do kill -0 $app 2> /dev/null || break; sleep 0.05; done
wait $app
code=$?
[ $code -eq 0 ] || { echo "FAIL: exit code $code after SIGTERM"; fail=1; }
if [ $fail -eq 0 ]; then echo "headless e2e passed"; else cat out.log; fi
exit $fail
