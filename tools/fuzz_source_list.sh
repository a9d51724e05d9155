#!/usr/bin/env bash
# Fuzzes the reader of the stored bus list (settings item 107) with
# libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer: hostile
# counts, cut records and texts, random bytes. Not part of CI.
#
#   tools/fuzz_source_list.sh [seconds, default 300] [work folder, default build/fuzz-source-list]
#
# A crash leaves its input in the work folder as crash-<hash>.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
work="${2:-$root/build/fuzz-source-list}"
mkdir -p "$work/project" "$work/corpus"

cat > "$work/project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(source_list_fuzz C CXX)
set(CMAKE_CXX_STANDARD 20)
add_subdirectory("$root" firmware)
add_executable(source_list_fuzz "$root/tools/fuzz_source_list.cpp")
target_link_libraries(source_list_fuzz PRIVATE firmware)
target_link_options(source_list_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
CMAKE

cmake -S "$work/project" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSANITIZE=ON -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" > "$work/configure.log"
cmake --build "$work/build" --target source_list_fuzz -j3 > "$work/build.log"

# Seeds: an empty list, and one device named by the user with a labelled
# value, as the unit stores them.
printf '\x00\x00\x00\x00' > "$work/corpus/seed-empty"
printf '\x01\x00\x00\x00\x78\x56\x34\x12\x23\x00\x00\x00\x01\x00\x11\x00\x01\x01\x04\x00\x00\x00Port\x01\x04\x00\x00\x00Main' \
  > "$work/corpus/seed-main"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$work"
"$work/build/source_list_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$work/corpus"
