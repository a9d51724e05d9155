#!/usr/bin/env bash
# Builds the tone-sequence fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs it. Not part of CI.
#
#   tools/fuzz_tone_sequence.sh [seconds, default 300] [extra libFuzzer flags...]
#
# The corpus is kept in build/fuzz/tone_corpus; a crash leaves its input in
# build/fuzz as crash-<hash>.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
shift || true
build="$root/build/fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
areas=(servers services foundation kernel platform)

cmake -S "$root" -B "$build/firmware" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$build/firmware" --target "${areas[@]}" -j3

libs=()
for area in "${areas[@]}"; do libs+=("$build/firmware/src/$area/lib$area.a"); done
clang++ -std=c++20 $flags -fsanitize=fuzzer -I"$root/src" \
  "$root/tools/fuzz_tone_sequence.cpp" -Wl,--start-group "${libs[@]}" -Wl,--end-group -lpthread \
  -o "$build/tone_sequence_fuzzer"

# Seeds: a two-tone loop, and a list with every step kind.
mkdir -p "$build/tone_corpus"
cd "$build"
printf '\x01\x00\x00\x00\xab\x02\x00\x01\x00\x00\x00\x01\x00\x01\x02\x00\xff\xff\x05\x00' > tone_corpus/seed-loop
printf '\x03\x00\x14\x00\x00\x04\x14\x00\x00\x04\x64\x00\x01\x00\x04\x00\xab\x02\x00\x01\x00\x04\x00\x00\x00\x00\x80\x00\x02\x00\x03\x00\x05\x00' \
  > tone_corpus/seed-kinds
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
./tone_sequence_fuzzer -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=4096 "$@" tone_corpus
