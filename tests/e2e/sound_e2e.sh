#!/usr/bin/env bash
# Sound through SDL: soundcheck plays an alarm sound into SDL's "disk"
# driver, and the capture holds exactly the buffers it wrote to its WAV file
# (which come from the recording fake), in order, with only silence around
# and between them; a driver that cannot open falls back to the dummy one,
# where buffers still complete; and the start-up test passes with it.
set -u
program="$1"
build="$2"
soundcheck="$build/tools/soundcheck/soundcheck"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/capture.raw" \
  "$soundcheck" --play --wav "$work" --kind 15 --variant 0 > "$work/disk.log" 2>&1
if ! grep -q "^sound driver disk, 8000 Hz, 2 channels, 16 bits$" "$work/disk.log"; then
  echo "FAIL: the disk driver did not play 8000 Hz 16-bit stereo"
  cat "$work/disk.log"
  exit 1
fi
buffers=$(sed -n 's/^  wrote .*: buffers //p' "$work/disk.log")
python3 - "$work/alarm-15-0.wav" "$work/capture.raw" $buffers <<'PY' || fail=1
import sys
wav, capture = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
sizes = [int(n) * 2 for n in sys.argv[3:]]
data = wav[44:]
assert sum(sizes) == len(data) and sizes, "the buffer list does not add up to the WAV data"
at, offset = 0, 0
for i, size in enumerate(sizes):
    chunk = data[offset:offset + size]
    offset += size
    found = capture.find(chunk, at)
    if found < 0 or any(capture[at:found]):
        sys.exit(f"FAIL: buffer {i} is not next in the capture after only silence")
    at = found + size
if any(capture[at:]):
    sys.exit("FAIL: sound after the last buffer")
print(f"disk capture: {len(sizes)} buffers in order, {len(capture)} bytes")
PY

SDL_AUDIODRIVER=no-such-driver "$soundcheck" --play --kind 10 --variant 0 --limit 5 > "$work/fallback.log" 2>&1
if ! grep -q "^sound driver dummy" "$work/fallback.log"; then
  echo "FAIL: no fallback to the dummy driver"
  fail=1
fi
played=$(sed -n 's/^  played for \([0-9.]*\) s$/\1/p' "$work/fallback.log")
if [ -z "$played" ] || ! python3 -c "import sys; sys.exit(0 if float('$played') < 4 else 1)"; then
  echo "FAIL: the buffers did not complete on the dummy driver (played for '$played' s)"
  cat "$work/fallback.log"
  fail=1
fi

SDL_AUDIODRIVER=no-such-driver bash "$here/startup_e2e.sh" "$program" "$build" || fail=1

[ $fail -eq 0 ] && echo "sound e2e passed"
exit $fail
