#!/usr/bin/env bash
# A replayed boat of four devices of which one, the depth sounder at 0x11,
# stops sending 5 s after it started: the unit polls it for product
# information once it is marked Pinging (more than 4001 ms after its last
# frame), drops it 13 to 16 s after its last frame (expiry steps every 3 s)
# and stores the bus list then; powered off before the log ends, its settings
# file holds the three devices still talking in item 107 and not the fourth.
set -u
program="$1"
build="$2"
loggen="$build/tools/n2k_loggen/n2k_loggen"
datdump="$build/tools/datdump/datdump"
work=$(mktemp -d)
trap 'kill -9 $app 2> /dev/null; rm -rf "$work"' EXIT
ln -s "$program" "$work/SF520"
cd "$work"

# NAMEs with the device ids 0x00200110, 0x00200111, 0x00200113, 0x00200117.
cat > boat.txt << 'EOF'
# role   address NAME              period messages instance ramp
gps      0x10    00A3F11200200110  1000   45       0        1
depth    0x11    00A3F11300200111  250    20       0        3
engine   0x13    00A3F11500200113  1000   45       0        1
battery  0x17    00A3F11900200117  1000   45       1        1
EOF
"$loggen" boat.txt > generated.log || { echo "FAIL: n2k_loggen"; exit 1; }
# The replay starts at the unit's bus on, but the unit claims its address
# only after its tasks are up (seconds on a loaded machine) and ignores what
# comes before. So the boat starts 10 s into the log, after a request between
# two other addresses that the unit passes over, and each device claims again
# 1 s and 2 s later.
later() { awk -v by="$1" '{ t = substr($1, 2, length($1) - 2) + by; $1 = sprintf("(%017.6f)", t); print }'; }
{
  echo "(0000001000.000000) can0 18EA3130#00EE00"
  later 10 < generated.log
  grep " 18EEFF" generated.log | later 11
  grep " 18EEFF" generated.log | later 12
} | sort -s -t ')' -k1,1 > boat.log
printf '[CAN]\nDevice=replay:boat.log\nRecord=unit.log\n' > SF520.ini

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./SF520 > out.log 2>&1 &
app=$!
# The sounder's last frame comes about 15 s after bus on, its removal 13 to
# 16 s after that; the others send until 55 s.
sleep 40
kill -TERM $app
for _ in $(seq 400); do kill -0 $app 2> /dev/null || break; sleep 0.05; done

fail=0
seconds() { sed 's/^(\([0-9.]*\)).*/\1/'; }
last=$(grep -E " can0 [0-9A-F]{6}11#" unit.log | tail -1 | seconds)
[ -n "$last" ] || { echo "FAIL: nothing of the sounder in the recorded traffic"; cat out.log; exit 1; }
# The unit's requests for product information (126996) to address 0x11.
requests=$(grep " can0 18EA1105#14F001" unit.log | seconds)
late=$(for t in $requests; do awk -v t="$t" -v l="$last" 'BEGIN { if (t - l > 4.001) print t }'; done | head -1)
[ -n "$late" ] || { echo "FAIL: no request to the sounder once it was Pinging (last frame $last)"; fail=1; }
gone=$(for t in $requests; do awk -v t="$t" -v l="$last" 'BEGIN { if (t - l > 13.0) print t }'; done | head -1)
[ -z "$gone" ] || { echo "FAIL: a request to the sounder at $gone, after its removal (last frame $last)"; fail=1; }

stored=$("$datdump" SF520.dat | grep "^item 107 field 0: ")
case "$stored" in
  "item 107 field 0: 03 00 00 00 "*) ;;
  *) echo "FAIL: item 107 is '$stored'"; fail=1 ;;
esac
for id in "10 01 20 00" "13 01 20 00" "17 01 20 00"; do
  echo "$stored" | grep -q "$id" || { echo "FAIL: device $id is not stored"; fail=1; }
done
if echo "$stored" | grep -q "11 01 20 00"; then echo "FAIL: the silent sounder is still stored"; fail=1; fi
if [ $fail -eq 0 ]; then echo "source list expiry e2e passed"; else cat out.log; fi
exit $fail
