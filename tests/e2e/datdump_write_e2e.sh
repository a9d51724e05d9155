#!/usr/bin/env bash
# datdump --write on the settings file of a headless run: switching Demo Mode
# on (item 85, field 0, "01") changes that field and the check words, and
# every other line of datdump's listing stays as it was; the unit loads the
# file and, in Demo Mode, keeps the flag. An item outside 0..199, a field
# outside 0..24, no bytes, bad hex digits and a word for a number are
# refused with a message and exit status 2, the file left byte for byte as
# it was.
set -u
program="$1"
build="$2"
datdump="$build/tools/datdump/datdump"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
work=$(mktemp -d)
app=""
trap 'kill -9 $app 2> /dev/null; rm -rf "$work"' EXIT
ln -s "$program" "$work/SF400"
cd "$work"

run_headless() {
  SDL_AUDIODRIVER=dummy start_headless SF400
  end_unit
}
run_headless
"$datdump" SF400.dat > before.txt || { echo "FAIL: datdump cannot read the file"; exit 1; }
grep -qx "item 85 field 0: 00" before.txt || { echo "FAIL: Demo Mode is not off after a fresh run"; exit 1; }

fail=0
cp SF400.dat original.dat
refused() {
  local message
  message=$("$datdump" --write "$@" SF400.dat 2>&1 > /dev/null)
  local code=$?
  [ $code -eq 2 ] || { echo "FAIL: --write $* gave exit status $code"; fail=1; }
  [ -n "$message" ] || { echo "FAIL: --write $* said nothing"; fail=1; }
  cmp -s SF400.dat original.dat || { echo "FAIL: --write $* changed the file"; fail=1; }
}
refused 200 0 01
refused 85 25 01
refused 85 0 ""
refused 85 0 0G
refused 85 0 012
refused x 0 01

"$datdump" --write 85 0 01 SF400.dat || { echo "FAIL: --write 85 0 01"; exit 1; }
"$datdump" SF400.dat > after.txt
grep -qx "item 85 field 0: 01" after.txt || { echo "FAIL: item 85 is not 01"; fail=1; }
# Besides the field, only the check words and the Demo Mode note may differ.
changed=$(diff <(grep -v "check word\|^Demo Mode" before.txt) <(grep -v "check word\|^Demo Mode" after.txt) |
  grep "^[<>]")
expected=$'< item 85 field 0: 00\n> item 85 field 0: 01'
[ "$changed" = "$expected" ] || { echo "FAIL: the listing changed beyond item 85:"; echo "$changed"; fail=1; }
grep -q "^bank 1: .*same as bank 0" after.txt || { echo "FAIL: the banks differ"; fail=1; }

# The unit takes the file: a second run keeps Demo Mode on.
run_headless
grep -qx "item 85 field 0: 01" <("$datdump" SF400.dat) || { echo "FAIL: the unit did not keep Demo Mode"; fail=1; }

[ $fail -eq 0 ] && echo "datdump write e2e passed"
exit $fail
