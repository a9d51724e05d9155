// Megabytes per second of a block transfer over the service port: 64 blocks
// (the receive buffer's worth) handed to the receive side in 1274-byte
// chunks (the port's read size) with an EventGenerator tick after each, as
// the port thread and the tick take turns. The start of each transfer (the
// update page, the chart record) is outside the timing. The floor is the
// CRC-16 alone over the same bytes.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "build_settings.h"
#include "floor_ratio.h"
#include "foundation/checksums.h"
#include "kernel/clock.h"
#include "kernel/kernel_lock.h"
#include "platform/can_driver.h"
#include "platform/com_port.h"
#include "services/data_storage.h"
#include "services/event_generator.h"

namespace {

constexpr int kBlocks = 64;
constexpr int kBlockBytes = 1028;
constexpr uint16_t kProductCode = 0x0200 | build_settings::kProductByte;

void PutWord(std::vector<uint8_t>& out, uint16_t word) {
  out.push_back(static_cast<uint8_t>(word >> 8));
  out.push_back(static_cast<uint8_t>(word));
}

// Command 9 for 64 blocks at 115200 baud (table index 4).
std::vector<uint8_t> StartFrame() {
  std::vector<uint8_t> frame = {0xAA, 0x55, 9, 4};
  PutWord(frame, kBlocks);
  PutWord(frame, kProductCode);
  frame.push_back(Crc8(frame.data(), 8));
  return frame;
}

std::vector<uint8_t> Blocks() {
  std::vector<uint8_t> stream;
  for (int n = 0; n < kBlocks; ++n) {
    size_t start = stream.size();
    PutWord(stream, static_cast<uint16_t>(n));
    for (int i = 0; i < 1024; ++i) stream.push_back(static_cast<uint8_t>(n * 7 + i * 13));
    PutWord(stream, Crc16(stream.data() + start, kBlockBytes - 2));
  }
  return stream;
}

void Feed(EventGenerator& generator, const uint8_t* bytes, size_t length) {
  KernelLockGuard lock;  // as the port thread's interrupt bracket holds it
  EventGenerator::OnServicePortBytes(bytes, static_cast<uint32_t>(length), &generator);
}

EventGenerator& Prepared() {
  static ManualClock clock(1000);
  static bool ready = [] {
    SetSystemClock(&clock);
    SetCanEnabled(0);
    DataStorage::SetFilePath("/tmp/service_transfer_bench_" + std::to_string(getpid()) + ".dat");
    DataStorage::ResetItems();
    return true;
  }();
  (void)ready;
  return EventGenerator::Instance();
}

void BM_ServiceBlockTransfer(benchmark::State& state) {
  EventGenerator& generator = Prepared();
  const std::vector<uint8_t> start = StartFrame();
  const std::vector<uint8_t> stream = Blocks();
  for (auto _ : state) {
    state.PauseTiming();
    Feed(generator, start.data(), start.size());
    generator.OnTick();
    state.ResumeTiming();
    for (size_t at = 0; at < stream.size(); at += ComPort::kChunkBytes) {
      Feed(generator, stream.data() + at, std::min<size_t>(ComPort::kChunkBytes, stream.size() - at));
      generator.OnTick();
    }
    state.PauseTiming();
    SerialServiceProtocolState result = generator.ServiceProtocolState();
    if (!result.success || result.bytes_accepted != kBlocks * 1024) {
      state.SkipWithError("the transfer did not end done");
      break;
    }
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_ServiceBlockTransfer)->Unit(benchmark::kMicrosecond);

void BM_FloorCrc16(benchmark::State& state) {
  const std::vector<uint8_t> stream = Blocks();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Crc16(stream.data(), static_cast<int32_t>(stream.size())));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_FloorCrc16)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  int result = RunBenchmarksWithRatios(argc, argv, {{"BM_ServiceBlockTransfer", "BM_FloorCrc16", 2.0}});
  std::remove(("/tmp/service_transfer_bench_" + std::to_string(getpid()) + ".dat").c_str());
  return result;
}
