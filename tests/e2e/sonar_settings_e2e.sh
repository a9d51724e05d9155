#!/usr/bin/env bash
# The sonar's stored records at start-up. A fresh headless run of the SF500
# (one frequency, so its features keep fish symbols and depth labels on)
# ended by SIGTERM leaves every record that the start re-applies at its
# default in the ".dat" file, and the levels of the active preset (item 77),
# which the first processed ping after the start's level load stores.
set -u
program="$1"
build="$2"
datdump="$build/tools/datdump/datdump"
source "$(dirname "$0")/x_session.sh"
work=$(mktemp -d)
app=""
trap 'kill -9 $app 2> /dev/null; rm -rf "$work"' EXIT
ln -s "$program" "$work/SF500"
cd "$work"

start_headless SF500
sleep 1  # a few pings on the simulator's road
end_unit
"$datdump" SF500.dat > dump.txt || { echo "FAIL: datdump"; exit 1; }

fail=0
# The bytes of item $1, field 0, as datdump lists them.
stored() {
  sed -n "s/^item $1 field 0: //p" dump.txt
}
expect() {
  [ "$(stored "$1")" = "$2" ] || { echo "FAIL: item $1 is '$(stored "$1")', not '$2'"; fail=1; }
}
# Item $1 holds $2 bytes starting with $3.
expect_start() {
  local bytes
  bytes=$(stored "$1")
  local count=$(( (${#bytes} + 1) / 3 ))
  [ "$count" = "$2" ] && [ "${bytes#"$3"}" != "$bytes" ] ||
    { echo "FAIL: item $1 has $count bytes from '${bytes:0:30}', not $2 from '$3'"; fail=1; }
}
zeros() {
  local out="00"
  for _ in $(seq 2 "$1"); do out="$out 00"; done
  echo "$out"
}

expect 5 "01 00 01 01 00"
expect 6 "00 00 01 00 00 00 00 01 00 00 00"
expect 71 "00 00 01 00 00 00 00 01 00 00 00"
expect 8 "00 FF FF FF FF 01"
expect 12 "$(zeros 12)"
expect 16 "$(zeros 7)"
expect 72 "02 00 00 00 00"
expect 94 "20 00 20 00 20 00"
expect 95 "20 00 20 00 20 00"
expect 108 "00 00 00 00"
expect 15 "03 00 A4 02"
expect_start 73 772 "FF FF 00 00"
expect_start 74 2316 "FF FF 00 00"
# Levels 70, 70, 70 of the 50 kHz channel, then those of the 200 kHz channel
# and the six offsets. The 200 kHz levels follow the automatic sensitivity
# from the first pings on, so what is stored depends on how many pings ran
# before the start's level load: only the idle channel's are fixed.
expect_start 77 24 "46 00 46 00 46 00"

if [ $fail -ne 0 ]; then
  grep -E "^item (5|6|8|12|15|16|71|72|73|74|77|94|95|108) " dump.txt | cut -c1-120
  exit 1
fi
echo "sonar settings e2e passed"
