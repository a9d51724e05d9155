#!/usr/bin/env bash
# Settings survive a restart: the first run writes the display settings
# (item 1) to the ".dat" file at power-off; the file is then changed by hand
# (backlight 10 -> 5, check words fixed), and a second run loads it and saves
# it back as it found it. datdump shows both.
set -u
program="$1"
build="$2"
datdump="$build/tools/datdump/datdump"
work=$(mktemp -d)
trap 'kill -9 $app 2> /dev/null; rm -rf "$work"' EXIT
ln -s "$program" "$work/SF520"
cd "$work"

run_once() {
  SDL_VIDEODRIVER=offscreen ./SF520 > out.log 2>&1 &
  app=$!
  for _ in $(seq 600); do grep -q "^run Idle" out.log && break; sleep 0.05; done
  sleep 0.3
  kill -TERM $app
  for _ in $(seq 400); do kill -0 $app 2> /dev/null || break; sleep 0.05; done
  wait $app || { echo "FAIL: exit code $?"; exit 1; }
}

run_once
"$datdump" SF520.dat > first.txt
grep -q "^item 1 field 0: 05 00 0A 00" first.txt || { echo "FAIL: item 1 not saved"; cat first.txt; exit 1; }

# Each record is {u32 item, u16 field, i16 length, bytes}: item 1, field 0
# holds 05 00 0A 00 first.
python3 - SF520.dat <<'PY' || exit 1
import re, struct, sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
for bank in (0, 16384):
    body = data[bank + 4 : bank + 16384]
    found = re.search(rb"\x01\x00\x00\x00\x00\x00..\x05\x00\x0a\x00", bytes(body), re.DOTALL)
    if not found:
        sys.exit("FAIL: no record of item 1 in bank at %d" % bank)
    body[found.start() + 10] = 5
    data[bank + 4 : bank + 16384] = body
    data[bank : bank + 4] = struct.pack("<I", ~sum(body) & 0xFFFFFFFF)
open(path, "wb").write(data)
PY

run_once
"$datdump" SF520.dat > second.txt
if grep -q "^item 1 field 0: 05 00 05 00" second.txt; then
  echo "settings e2e passed"
else
  echo "FAIL: the stored backlight did not survive the restart"
  cat second.txt
  exit 1
fi
