#!/usr/bin/env bash
# tools/n2k_devices on the replayed boat (tools/n2k_loggen/boat_scenario.txt):
# it lists every source kind; it names the depth sounder, labels its depth
# and the engine's rpm and stores the bus list into a settings file, whose
# item 107 datdump shows byte for byte; run again on that file, it shows
# the name and the labels (the name kept over the sounder's product
# information). An address without a device stores nothing. --messages
# prints a hand-written log's messages: a request to one address, fast
# packets of two senders interleaved, one with a lost frame (dropped).
set -u
build="$2"
here=$(cd "$(dirname "$0")" && pwd)
tool="$build/tools/n2k_devices/n2k_devices"
datdump="$build/tools/datdump/datdump"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$build/tools/n2k_loggen/n2k_loggen" "$here/../../tools/n2k_loggen/boat_scenario.txt" > boat.log ||
  { echo "FAIL: n2k_loggen"; exit 1; }

fail=0
has() {  # the output file $1 holds the line matching the pattern $2
  grep -qE -- "$2" "$1" || { echo "FAIL: $1 has no line like '$2'"; fail=1; }
}

"$tool" --settings unit.dat --name 0x23="Main Sounder" --label 0x23:10=Keel --label 38:17:0="Port Engine" boat.log \
  > first.txt || { echo "FAIL: naming ended with $?"; cat first.txt; exit 1; }
for kind in "GPS: 0 sources" "Water: 1 source" "Temperature: 1 source" "Internal sensors: 1 source" \
  "Bus devices: 5 sources" "Fuel computation: 1 source"; do
  has first.txt "^$kind\$"
done
has first.txt "^ 35  .*  Main Sounder  key 10E1A2B3:35  .*status OK  product 1403  instance 0$"
has first.txt "^ +10 Depth +instance 0  [0-9.]+ ft  label \"Keel\"$"
has first.txt "^ +17 Engine RPM +instance 0  [0-9]+ rpm  label \"Port Engine\"$"
has first.txt "^ +9 Voltage +instance 0 "
has first.txt "^ +60 Vessel Fuel Remaining +instance 0  not available$"
[ "$(grep -c "status OK" first.txt)" -eq 9 ] || { echo "FAIL: not every source is OK"; fail=1; }

# Five records; the sounder's: key, one value (id 10, instance 0) labelled
# "Keel", user-named "Main Sounder".
"$datdump" unit.dat > dump.txt
has dump.txt "^item 107 field 0: 05 00 00 00 B3 A2 E1 10 23 00 00 00 01 00 0A 00 00 01 04 00 00 00 4B 65 65 6C 01 0C 00 00 00 4D 61 69 6E 20 53 6F 75 6E 64 65 72 B4 A2 E1 10 24 "
has dump.txt " 11 00 00 01 0B 00 00 00 50 6F 72 74 20 45 6E 67 69 6E 65 "

"$tool" --settings unit.dat boat.log > second.txt || { echo "FAIL: the second run ended with $?"; fail=1; }
has second.txt "^ 35  .*  Main Sounder  key 10E1A2B3:35  "
has second.txt "label \"Keel\"$"
has second.txt "label \"Port Engine\"$"

cp unit.dat kept.dat
"$tool" --settings unit.dat --name 0x30=Nobody boat.log > /dev/null 2> refused.txt
code=$?
[ $code -eq 1 ] || { echo "FAIL: an address without a device gave status $code"; fail=1; }
has refused.txt "no device at address 48"
cmp -s unit.dat kept.dat || { echo "FAIL: a refused name changed the settings file"; fail=1; }
for words in "--name 254=x" "--label 0x23:78=x" "--label 0x23=x" "--name 0x23" "--name 0x23=$(printf 'x%.0s' {1..33})"; do
  # shellcheck disable=SC2086
  "$tool" --settings unit.dat $words boat.log > /dev/null 2>&1
  code=$?
  [ $code -eq 2 ] || { echo "FAIL: $words gave status $code"; fail=1; }
done
"$tool" --name 0x23=x boat.log > /dev/null 2>&1
[ $? -eq 2 ] || { echo "FAIL: --name without --settings was taken"; fail=1; }

# A request from 0x05 to 0x23; a fast packet of 0x23 (9 bytes) interleaved
# with one of 0x24 (9 bytes) whose second frame is lost; then 0x24's next one.
cat > hand.log << 'EOF'
(100.000000) can0 18EA2305#00EE00
(100.010000) can0 19F01423#4009010203040506
(100.011000) can0 19F01424#6009111213141516
(100.020000) can0 19F01423#41070809
(100.030000) can0 19F01424#8009212223242526
(100.031000) can0 19F01424#81272829
EOF
"$tool" --messages hand.log > messages.txt
expected='100.000000 6 59904 5 35 00 EE 00
100.020000 6 126996 35 255 01 02 03 04 05 06 07 08 09
100.031000 6 126996 36 255 21 22 23 24 25 26 27 28 29'
[ "$(cat messages.txt)" = "$expected" ] || { echo "FAIL: --messages printed:"; cat messages.txt; fail=1; }
[ "$("$tool" --messages boat.log | awk '$3 == 126996 && NF == 5 + 134' | wc -l)" -eq 5 ] ||
  { echo "FAIL: not five whole product informations in the boat log"; fail=1; }

[ $fail -eq 0 ] && echo "n2k_devices tool e2e passed"
exit $fail
