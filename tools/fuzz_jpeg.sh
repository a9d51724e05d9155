#!/usr/bin/env bash
# Builds the JPEG codec fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs it. Not part of CI.
#
#   tools/fuzz_jpeg.sh [seconds, default 600] [extra libFuzzer flags...]
#
# Seeds are the JPEG files committed for the codec's tests; the corpus is kept
# in build/fuzz/jpeg_corpus, and a crash leaves its input in build/fuzz as
# crash-<hash>.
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
cmake --build "$build/firmware" --target platform foundation kernel services -j3

libs=()
for area in platform foundation kernel services; do libs+=("$build/firmware/src/$area/lib$area.a"); done
clang++ -std=c++20 $flags -fsanitize=fuzzer -I"$root/src" \
  "$root/tools/fuzz_jpeg.cpp" -Wl,--start-group "${libs[@]}" -Wl,--end-group -ljpeg -lpng -lSDL2 -lpthread \
  -o "$build/jpeg_fuzzer"

mkdir -p "$build/jpeg_corpus"
cp "$root"/tests/platform/jpeg_samples/*.jpg "$build/jpeg_corpus/"
cd "$build"
./jpeg_fuzzer -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=4096 "$@" jpeg_corpus
