#!/usr/bin/env bash
# Builds the service-protocol fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs it. Not part of CI.
#
#   tools/fuzz_service_protocol.sh [seconds, default 300] [extra libFuzzer flags...]
#
# The corpus is kept in build/fuzz/service_protocol_corpus; a crash leaves its
# input in build/fuzz as crash-<hash>.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
shift || true
build="$root/build/fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"

cmake -S "$root" -B "$build/firmware" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF > /dev/null
# The transfer's tick reaches the sonar, GroupManager, the pages and the
# settings store: the whole firmware is linked.
areas=(kernel foundation services platform graphics widgets ui servers sonar nmea geo pages text)
cmake --build "$build/firmware" --target "${areas[@]}" -j3

libs=()
for area in "${areas[@]}"; do libs+=("$build/firmware/src/$area/lib$area.a"); done
clang++ -std=c++20 $flags -fsanitize=fuzzer -I"$root/src" -I"$root/tools/service_client" \
  "$root/tools/fuzz_service_protocol.cpp" "$root/tools/service_client/service_frames.cpp" \
  -Wl,--start-group "${libs[@]}" -Wl,--end-group -ljpeg -lpng -lSDL2 -lpthread \
  -o "$build/service_protocol_fuzzer"

# Seeds: a read, a set, a rate change and the loopback frame; a whole image
# with a tick; a block transfer of 2 blocks with a spoilt first block 1,
# ticks and clock steps past the block time-out.
mkdir -p "$build/service_protocol_corpus"
cd "$build"
printf '\x00' > service_protocol_corpus/seed-read
printf '\x01\x00\x00\x00\x00\x07\x5b\xcd\x15\x00' > service_protocol_corpus/seed-set
printf '\x02\x00\x25\x80' > service_protocol_corpus/seed-baud
printf '\x03\x01' > service_protocol_corpus/seed-loopback
printf '\x05\x00\x00\x64\x08' > service_protocol_corpus/seed-image
printf '\x06\x00\x03\x02\x00\x07\x00\x00\x07\x01\x01\x08\x09\x0b\x07\x01\x00\x08' > service_protocol_corpus/seed-blocks
./service_protocol_fuzzer -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=4096 "$@" service_protocol_corpus
