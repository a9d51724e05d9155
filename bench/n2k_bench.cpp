// Frames per second through the NMEA 2000 receive path: CAN receive poll,
// ring, dispatch, reassembly and the service handing messages to the
// application, for single frames, fast packets and transport transfers; and
// a candump text log replayed through the same path (parse included). Each
// beside its floor: the same frames copied through a plain ring and handed to
// an empty callback (for the log, after the same parse of its lines). Last,
// a boat of a dozen devices (tools/n2k_loggen/bench_boat_scenario.txt)
// replayed into the device manager and its decoder, beside the same replay
// into a callback that discards each message.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "floor_ratio.h"
#include "kernel/clock.h"
#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_node.h"
#include "nmea/n2k_device_replay_fixture.h"
#include "platform/can_backend.h"
#include "platform/can_candump_log.h"
#include "platform/can_driver.h"
#include "platform/can_hardware_ops.h"
#include "platform/can_log_replayer.h"
#include "services/event_generator.h"

namespace {

// A device that plays a prepared batch of frames, once per poll.
std::vector<CanFrame> g_batch;
size_t g_next = 0;
uint64_t g_delivered = 0;

bool BatchRead(CanFrame& frame) {
  if (g_next >= g_batch.size()) return false;
  frame = g_batch[g_next++];
  return true;
}
int16_t AcceptWrite(const CanFrame&) { return 0; }
int16_t OpenChannel(uint8_t) { return 0; }

const CanHardwareOps kBatchOps = {&AcceptWrite, &BatchRead, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr,      nullptr,    nullptr, &OpenChannel, nullptr, nullptr};

void Count(uint32_t, uint8_t, uint8_t, uint16_t, const uint8_t*) { ++g_delivered; }

void OpenCan() {
  uint8_t handle = 0;
  CanOpen(1, kCanModeExtended, &handle);
  CanSetOutputControl(handle, kCanOutputNormal);
  CanSetAcceptance(handle, 0, kCanAcceptExtendedMask);
  CanSetAcceptance(handle, 0, kCanAcceptExtendedCode);
  CanSetBusParams(handle, kCanBitRate250k, 0, 0, 0, 0, 0);
}

// Puts `ops` under the driver (null: the host's backend) with the node up.
void UseDevice(const CanHardwareOps* ops) {
  static bool started = [] {
    CanSetHardwareOps(&kBatchOps);
    StartN2kNode(0, "bench");
    return true;
  }();
  (void)started;
  CanClose(0);
  CanSetHardwareOps(ops);
  OpenCan();
}

CanFrame Frame(uint32_t id, std::initializer_list<uint8_t> bytes) {
  CanFrame frame;
  frame.flags = kCanFlagExtended;
  frame.identifier = id;
  frame.length = static_cast<uint8_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), frame.data);
  return frame;
}

uint32_t Id(uint8_t priority, uint32_t pgn, uint8_t source) { return uint32_t{priority} << 26 | pgn << 8 | source; }

void AddFastPacket(uint32_t pgn, uint8_t source, uint8_t sequence, size_t size) {
  for (uint8_t frame = 0, at = 0; frame == 0 || at < size; ++frame) {
    CanFrame f = Frame(Id(6, pgn, source), {0, 0, 0, 0, 0, 0, 0, 0});
    f.data[0] = static_cast<uint8_t>(sequence << 5 | frame);
    int first = frame == 0 ? 2 : 1;
    if (frame == 0) f.data[1] = static_cast<uint8_t>(size);
    for (int i = first; i < 8; ++i, ++at) f.data[i] = at;
    g_batch.push_back(f);
  }
}

void AddBroadcastTransfer(uint8_t source, uint16_t size) {
  uint8_t packets = static_cast<uint8_t>((size + 6) / 7);
  g_batch.push_back(Frame(Id(7, 60416 | 255, source),
                          {32, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), packets, 0xFF, 0x14, 0xF0, 0x01}));
  for (uint8_t p = 1; p <= packets; ++p) g_batch.push_back(Frame(Id(7, 60160 | 255, source), {p, 1, 2, 3, 4, 5, 6, 7}));
}

void AddConnectionTransfer(uint8_t source, uint16_t size) {
  uint8_t packets = static_cast<uint8_t>((size + 6) / 7);
  g_batch.push_back(Frame(Id(7, 60416 | 5, source),
                          {16, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), packets, 0xFF, 0x14, 0xF0, 0x01}));
  for (uint8_t p = 1; p <= packets; ++p) g_batch.push_back(Frame(Id(7, 60160 | 5, source), {p, 1, 2, 3, 4, 5, 6, 7}));
}

// Claims the address so that frames to the unit are taken.
void Claim() {
  g_batch.clear();
  for (int i = 0; i < 200 && N2kOwnAddress(0) < 0; ++i) {
    N2kService(&Count);
    N2kTimerStep();
  }
}

void RunBatches(benchmark::State& state, uint64_t expected_messages) {
  UseDevice(&kBatchOps);
  std::vector<CanFrame> batch = g_batch;
  Claim();
  g_batch = batch;
  uint64_t frames = 0;
  g_delivered = 0;
  for (auto _ : state) {
    g_next = 0;
    CanReceivePoll();
    N2kService(&Count);
    frames += g_batch.size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(frames));
  state.counters["messages_per_batch"] = static_cast<double>(g_delivered) / static_cast<double>(state.iterations());
  if (g_delivered != expected_messages * state.iterations()) state.SkipWithError("messages were lost");
}

// The floor: a ring of frames with no locking, dispatch or reassembly.
struct PlainRing {
  static constexpr size_t kSlots = 256;
  CanFrame slots[kSlots];
  size_t head = 0;
  size_t tail = 0;
};
void EmptyCallback(const CanFrame& frame) { benchmark::DoNotOptimize(&frame); }
void (*volatile g_empty_callback)(const CanFrame&) = &EmptyCallback;

void PassThroughRing(PlainRing& ring, const CanFrame& frame) {
  ring.slots[ring.head++ % PlainRing::kSlots] = frame;
  if (ring.head - ring.tail == PlainRing::kSlots) {
    while (ring.tail != ring.head) g_empty_callback(ring.slots[ring.tail++ % PlainRing::kSlots]);
  }
}

void Drain(PlainRing& ring) {
  while (ring.tail != ring.head) g_empty_callback(ring.slots[ring.tail++ % PlainRing::kSlots]);
}

void RunFloorBatches(benchmark::State& state) {
  PlainRing ring;
  uint64_t frames = 0;
  for (auto _ : state) {
    for (const CanFrame& frame : g_batch) PassThroughRing(ring, frame);
    Drain(ring);
    frames += g_batch.size();
  }
  state.SetItemsProcessed(static_cast<int64_t>(frames));
}

void SingleFrames() {
  g_batch.clear();
  // 16 frames: the single-frame pool holds 16 messages between services.
  for (uint8_t i = 0; i < 16; ++i) g_batch.push_back(Frame(Id(3, 128267, 0x20 + i), {0xFF, i, 4, 0, 0, 0, 0, 0xFF}));
}

void FastPackets() {
  g_batch.clear();
  for (uint8_t source = 0; source < 7; ++source) AddFastPacket(129029, 0x40 + source, source & 7, 223);
}

void BroadcastTransfers() {
  g_batch.clear();
  for (uint8_t source = 0; source < 3; ++source) AddBroadcastTransfer(0x60 + source, 500);
}

void ConnectionTransfers() {
  g_batch.clear();
  for (uint8_t source = 0; source < 3; ++source) AddConnectionTransfer(0x70 + source, 500);
}

void BM_ReceiveSingleFrames(benchmark::State& state) {
  SingleFrames();
  RunBatches(state, 16);
}
BENCHMARK(BM_ReceiveSingleFrames);

void BM_FloorSingleFrames(benchmark::State& state) {
  SingleFrames();
  RunFloorBatches(state);
}
BENCHMARK(BM_FloorSingleFrames);

void BM_ReceiveFastPackets(benchmark::State& state) {
  FastPackets();
  RunBatches(state, 7);  // 7 x 32 = 224 frames a batch
}
BENCHMARK(BM_ReceiveFastPackets);

void BM_FloorFastPackets(benchmark::State& state) {
  FastPackets();
  RunFloorBatches(state);
}
BENCHMARK(BM_FloorFastPackets);

void BM_ReceiveBroadcastTransfers(benchmark::State& state) {
  BroadcastTransfers();
  RunBatches(state, 3);  // 3 x 73 = 219 frames a batch
}
BENCHMARK(BM_ReceiveBroadcastTransfers);

void BM_FloorBroadcastTransfers(benchmark::State& state) {
  BroadcastTransfers();
  RunFloorBatches(state);
}
BENCHMARK(BM_FloorBroadcastTransfers);

void BM_ReceiveConnectionTransfers(benchmark::State& state) {
  ConnectionTransfers();
  RunBatches(state, 3);
}
BENCHMARK(BM_ReceiveConnectionTransfers);

void BM_FloorConnectionTransfers(benchmark::State& state) {
  ConnectionTransfers();
  RunFloorBatches(state);
}
BENCHMARK(BM_FloorConnectionTransfers);

// A candump log of single frames and fast packets, 1 ms apart, replayed on a
// manual clock in 10 ms polls.
// Written once per run to a fresh temporary file, removed at exit.
std::string WriteLog(int frames) {
  std::string path = (std::filesystem::temp_directory_path() / "n2k_bench_replay_XXXXXX").string();
  int fd = mkstemp(path.data());
  if (fd < 0) return {};
  std::FILE* file = fdopen(fd, "w");
  uint64_t time_us = 1700000000000000;
  uint8_t counter = 0;
  for (int i = 0; i < frames; ++i, time_us += 1000) {
    CanFrame frame;
    if (i % 4 == 3) {
      frame = Frame(Id(2, 129029, 0x11), {static_cast<uint8_t>(counter++ & 0x1F), 9, 1, 2, 3, 4, 5, 6});
      frame.data[0] = 0;  // a 9-byte packet started over each time
      CanFrame next = Frame(Id(2, 129029, 0x11), {1, 7, 8, 9, 0xFF, 0xFF, 0xFF, 0xFF});
      std::fputs(FormatCandumpLine(time_us, "can0", frame).c_str(), file);
      time_us += 1000;
      ++i;
      frame = next;
    } else {
      frame = Frame(Id(3, 128267, static_cast<uint8_t>(0x20 + i % 7)), {0xFF, 1, 2, 3, 4, 5, 6, 0xFF});
    }
    std::fputs(FormatCandumpLine(time_us, "can0", frame).c_str(), file);
  }
  std::fclose(file);
  return path;
}

constexpr int kLogFrames = 100000;

const std::string& ReplayLog() {
  static const std::string path = WriteLog(kLogFrames);
  static const int removed_at_exit = std::atexit([] { std::remove(path.c_str()); });
  (void)removed_at_exit;
  return path;
}

void BM_ReplayCandumpLog(benchmark::State& state) {
  const std::string& path = ReplayLog();
  if (path.empty()) {
    state.SkipWithError("no temporary file for the log");
    return;
  }
  ManualClock clock;
  SetSystemClock(&clock);
  uint64_t frames = 0;
  for (auto _ : state) {
    auto replayer = std::make_shared<CanLogReplayer>(path);
    CanUseBackend(replayer);
    UseDevice(nullptr);
    while (!replayer->AtEnd()) {
      clock.Advance(10);
      CanReceivePoll();
      N2kService(&Count);
    }
    CanReceivePoll();
    N2kService(&Count);
    frames += replayer->FramesDelivered();
  }
  SetSystemClock(nullptr);
  state.SetItemsProcessed(static_cast<int64_t>(frames));
}
BENCHMARK(BM_ReplayCandumpLog)->Unit(benchmark::kMillisecond);

// The log's floor: the same lines read and parsed, the frames passed through
// the plain ring.
void BM_FloorReplayCandumpLog(benchmark::State& state) {
  const std::string& path = ReplayLog();
  PlainRing ring;
  uint64_t frames = 0;
  for (auto _ : state) {
    std::ifstream log(path);
    CandumpRecord record;
    for (std::string line; std::getline(log, line);) {
      if (ParseCandumpLine(line, record) != CandumpParse::Ok) continue;
      PassThroughRing(ring, record.frame);
      ++frames;
    }
    Drain(ring);
  }
  state.SetItemsProcessed(static_cast<int64_t>(frames));
}
BENCHMARK(BM_FloorReplayCandumpLog)->Unit(benchmark::kMillisecond);

// The boat's log replayed on the log's clock, 1 ms polls, with the node
// holding its address; each run starts with an empty bus list. The
// EventGenerator mutex is held throughout, as the tick holds it around the
// network service.
void ReplayBoat(benchmark::State& state, N2kMessageCallback callback) {
  uint64_t frames = 0;
  uint64_t devices = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto replay = std::make_unique<n2k_test::DeviceReplay>(BENCH_BOAT_LOG);
    if (!replay->Ready()) {
      state.SkipWithError("the boat's log cannot be replayed");
      return;
    }
    state.ResumeTiming();
    {
      MutexGuard guard(EventGenerator::Instance().TheMutex());
      frames += replay->Run(callback, false);
      devices = static_cast<uint64_t>(EventGenerator::Instance().Devices().BusList().Count());
    }
    state.PauseTiming();
    replay.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(frames));
  state.counters["devices"] = static_cast<double>(devices);
}

void ToDeviceManager(uint32_t pgn, uint8_t source, uint8_t own_address, uint16_t length, const uint8_t* data) {
  EventGenerator::Instance().Devices().OnN2kMessage(pgn, source, own_address, length, data);
}

void Discard(uint32_t pgn, uint8_t source, uint8_t, uint16_t length, const uint8_t* data) {
  benchmark::DoNotOptimize(data);
}

void BM_ReplayBoatToDeviceManager(benchmark::State& state) {
  ReplayBoat(state, &ToDeviceManager);
  if (state.counters["devices"] != 12) state.SkipWithError("the bus list does not hold the dozen devices");
}
BENCHMARK(BM_ReplayBoatToDeviceManager)->Unit(benchmark::kMillisecond);

void BM_FloorReplayBoat(benchmark::State& state) { ReplayBoat(state, &Discard); }
BENCHMARK(BM_FloorReplayBoat)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_ReceiveSingleFrames", "BM_FloorSingleFrames", 0, nullptr, 2e6},
                                  {"BM_ReceiveFastPackets", "BM_FloorFastPackets", 0, nullptr, 2e6},
                                  {"BM_ReceiveBroadcastTransfers", "BM_FloorBroadcastTransfers", 0, nullptr, 2e6},
                                  {"BM_ReceiveConnectionTransfers", "BM_FloorConnectionTransfers", 0, nullptr, 2e6},
                                  {"BM_ReplayCandumpLog", "BM_FloorReplayCandumpLog", 0, nullptr, 1.5e6},
                                  {"BM_ReplayBoatToDeviceManager", "BM_FloorReplayBoat", 3.0}});
}
