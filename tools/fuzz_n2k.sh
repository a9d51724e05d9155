#!/usr/bin/env bash
# Fuzzes the NMEA 2000 receive path with libFuzzer: random frame sequences
# (hostile lengths and flags included) from a peer on the virtual CAN bus,
# timer steps and the unit's own transport and fast-packet sends, all under
# AddressSanitizer and UndefinedBehaviorSanitizer. Every completed message
# goes on to the device manager (and its decoder), whose own tick runs
# between frames. Some inputs also play an updater: a reprogramming command
# for the unit's own product code, then blocks from that address, with
# ticks and clock steps between them. Not part of CI.
#
#   tools/fuzz_n2k.sh [seconds, default 180] [work folder, default build/fuzz-n2k]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-180}"
work="${2:-$root/build/fuzz-n2k}"
mkdir -p "$work/project" "$work/corpus"

cat > "$work/project/n2k_fuzz.cpp" <<'EOF'
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "build_settings.h"
#include "kernel/clock.h"
#include "kernel/mutex.h"
#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_node.h"
#include "nmea/n2k/n2k_transport.h"
#include "platform/can_driver.h"
#include "platform/can_test_peer.h"
#include "services/event_generator.h"

namespace {

// PGNs worth hitting (destination byte added for PDU1): the network's, the
// device manager's own and the decoder's.
constexpr uint32_t kPgns[] = {59392,  59904,  60160,  60416,  60928,  65240,  126208, 126464, 126996, 129029,
                              128267, 130817, 130835, 127489, 65285,  128275, 65292,  65293,  130828, 130834,
                              130838, 130818, 128259, 127488, 127505, 127508, 130310, 129026, 130830, 130832,
                              130819, 130820};

volatile uint32_t g_sink = 0;

void Touch(uint32_t pgn, uint8_t source, uint8_t own, uint16_t length, const uint8_t* data) {
  if (length > 500) __builtin_trap();
  for (uint16_t i = 0; i < length; ++i) g_sink += data[i];
  g_sink += pgn + source + own;
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  generator.Devices().OnN2kMessage(pgn, source, own, length, data);
}

void DeviceManagerTicks(int count) {
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  for (; count > 0; --count) generator.Devices().OnTick();
}

ManualClock g_clock;
uint8_t g_updater = 0x30;

struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  bool More() const { return at < size; }
  uint8_t Byte() { return at < size ? data[at++] : 0; }
};

void QueueOwnSend(Reader& in, bool transport) {
  N2kMessage* m = nullptr;
  if (N2kAllocMessage(0, transport ? kN2kIsoTransport : kN2kFastPacket, &m) != 0) return;
  uint16_t length = static_cast<uint16_t>(in.Byte() | in.Byte() << 8) % (transport ? 501 : 224);
  m->priority = 6;
  m->pgn = 126996;
  m->length = length;
  std::memset(m->data, in.Byte(), length);
  static int16_t status;
  static uint8_t sequence;
  int16_t result = transport ? N2kSendTransport(0, &m, in.Byte(), &status) : N2kSendFastPacket(0, &m, &sequence);
  if (m) N2kReleaseMessage(0, &m);
  (void)result;
}

// The own proprietary word, as every own PGN starts.
void PutOwnHead(uint8_t* out, uint16_t product) {
  const uint16_t word = build_settings::kN2kManufacturerCode | 4u << 13;
  out[0] = static_cast<uint8_t>(word);
  out[1] = static_cast<uint8_t>(word >> 8);
  out[2] = static_cast<uint8_t>(product);
  out[3] = static_cast<uint8_t>(product >> 8);
}

// A reprogramming command for the unit: header, sum and length from the
// input (the length mostly small, sometimes anything).
void UpdaterCommand(Reader& in) {
  uint8_t command[14];
  g_updater = in.Byte();
  PutOwnHead(command, build_settings::kN2kProductCode);
  for (int i = 4; i < 14; ++i) command[i] = in.Byte();
  if (in.Byte() & 1) {
    command[11] = 0;
    command[12] = 0;
  }
  Touch(130819, g_updater, 5, sizeof command, command);
}

// A block from the updater's address: mostly inside the first windows.
void UpdaterBlock(Reader& in) {
  uint8_t block[134];
  PutOwnHead(block, build_settings::kN2kProductCode);
  block[4] = in.Byte() & 0x7F;
  block[5] = in.Byte() & 0x80 ? in.Byte() : 0;
  std::memset(block + 6, in.Byte(), 128);
  Touch(130818, g_updater, 5, static_cast<uint16_t>(in.Byte() & 1 ? 134 : in.Byte() % 134), block);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CanTestPeer* peer = [] {
    auto* p = new CanTestPeer;
    SetSystemClock(&g_clock);
    StartN2kNode(0, "fuzz");
    return p;
  }();
  Reader in{data, size};
  while (in.More()) {
    uint8_t op = in.Byte();
    switch (op % 16) {
      case 0:
        for (int i = in.Byte() % 130; i > 0; --i) N2kTimerStep();
        break;
      case 1:
        QueueOwnSend(in, true);
        break;
      case 2:
        QueueOwnSend(in, false);
        break;
      case 3:
        DeviceManagerTicks(in.Byte() % 130);
        break;
      case 4:
        UpdaterCommand(in);
        break;
      case 5:
      case 6:
        UpdaterBlock(in);
        break;
      case 7:
        g_clock.Advance(uint32_t{in.Byte()} * 200);
        break;
      default: {
        CanFrame frame;
        uint32_t pgn = kPgns[in.Byte() % (sizeof(kPgns) / sizeof(kPgns[0]))];
        uint8_t destination = in.Byte() & 1 ? 5 : in.Byte();
        if (N2kIsPdu1(pgn)) pgn |= destination;
        frame.identifier = uint32_t{in.Byte()} << 26 | pgn << 8 | in.Byte();
        frame.flags = op & 0x80 ? in.Byte() : kCanFlagExtended;
        frame.length = op & 0x40 ? in.Byte() : 8;
        for (uint8_t& b : frame.data) b = in.Byte();
        peer->Send(frame);
        break;
      }
    }
    if (op & 0x20) {
      CanReceivePoll();
      N2kService(&Touch);
      peer->TakeCaptured();
    }
  }
  CanReceivePoll();
  N2kService(&Touch);
  peer->TakeCaptured();
  return 0;
}
EOF

cat > "$work/project/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(n2k_fuzz C CXX)
set(CMAKE_CXX_STANDARD 20)
add_subdirectory("$root" firmware)
add_executable(n2k_fuzz n2k_fuzz.cpp)
target_link_libraries(n2k_fuzz PRIVATE firmware)
target_link_options(n2k_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
EOF

cmake -S "$work/project" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSANITIZE=ON -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" > "$work/configure.log"
cmake --build "$work/build" --target n2k_fuzz -j3 > "$work/build.log"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$work"
"$work/build/n2k_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$work/corpus"
