#!/usr/bin/env bash
# Builds the settings-file fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs it.
#
#   tools/fuzz_settings_file.sh [seconds, default 600] [extra libFuzzer flags...]
#
# The corpus is kept in build/fuzz/settings_corpus; a crash leaves its input
# in build/fuzz as crash-<hash>.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
build="$root/build/fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"

cmake -S "$root" -B "$build/firmware" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$build/firmware" --target services foundation kernel platform -j4

libs=()
for area in services foundation kernel platform; do libs+=("$build/firmware/src/$area/lib$area.a"); done
clang++ -std=c++20 $flags -fsanitize=fuzzer -I"$root/src" \
  "$root/tools/fuzz_settings_file.cpp" -Wl,--start-group "${libs[@]}" -Wl,--end-group -lpthread \
  -o "$build/settings_file_fuzzer"

# Seeds: bank bodies with a layout header and records, so that the search
# starts from the file's structure.
mkdir -p "$build/settings_corpus"
cd "$build"
printf '\x00\x00\xe8\x03\x00\x00\x03\x00\x00\x00\x01\x00\x02\x00\x2a\x00\x55\x00\x00\x00\x00\x00\x01\x00\x01' \
  > settings_corpus/seed-records
{
  printf '\x01\x00\x02\x00\x00\x00'                                  # 1 group, current group 2
  printf '\x02\x00\x00\x00\x01\x00\x00\x00\x00\x00\x05\x00|1|\xca\xe0\xff\xff'  # group 2, 1 page, named
  printf '\x00\x00\x00\x00\x00\x00\x02\x00Pq\x01\x00\x01\x00'        # page 0, active 0, 1 window
  printf '\x00\x00\x00\x00\xe9\x03\x00\x00\x00\x00\x00\x00\xf0\x00\xe0\x01'
  printf '\x00\x00\x00\x00\x00\x00\x00\x00\x4f\x00\x00\x00\x00\x00\x00\x00'
  printf '\x04\x00\x00\x00\x02\x00\x03\x00\x01\x02\x03'                # item 4, field 2
} > settings_corpus/seed-layout
./settings_file_fuzzer -max_total_time="$seconds" -max_len=40000 -rss_limit_mb=4096 "$@" settings_corpus
