#!/usr/bin/env bash
# Cross-checks the unit's NMEA 2000 decoder against canboat's JavaScript port
# (used as a test reference only, never linked into the unit): n2k_loggen
# writes a candump log of the cross-check scenario, both decoders read it and
# n2k_crosscheck.js compares them field by field. With --freeze the log and
# the agreed values become the fixtures of the decoder's recorded-log test,
# so CI needs no canboat. Not part of CI; needs node and npm (Debian
# packages) and the npm registry.
#
#   tools/n2k_crosscheck.sh [--freeze] [build folder, default build/test]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
freeze=0
if [ "${1:-}" = "--freeze" ]; then freeze=1; shift; fi
build="$(cd "${1:-$root/build/test}" && pwd)"
work="$root/build/canboat"

mkdir -p "$work"
if [ ! -d "$work/node_modules/@canboat/canboatjs" ]; then
  (cd "$work" && npm init -y > /dev/null && npm install --no-audit --no-fund @canboat/canboatjs)
fi
cmake --build "$build" --target n2k_loggen n2k_decodelog > /dev/null

"$build/tools/n2k_loggen/n2k_loggen" "$root/tools/n2k_loggen/crosscheck_scenario.txt" > "$work/crosscheck.log"
ASAN_OPTIONS=detect_leaks=0 "$build/tools/n2k_decodelog/n2k_decodelog" "$work/crosscheck.log" > "$work/unit.jsonl"
frozen=()
[ $freeze -eq 1 ] && frozen=("$root/tests/nmea/n2k_crosscheck_agreed.inc")
node "$root/tools/n2k_crosscheck.js" "$work" "$work/crosscheck.log" "$work/unit.jsonl" "${frozen[@]}"
[ $freeze -eq 1 ] && cp "$work/crosscheck.log" "$root/tests/nmea/n2k_crosscheck.log"
exit 0
