// Replays a candump log (the Linux CAN tools' -L format) through the unit's
// CAN driver and prints, in the same format, every frame that `CanRead`
// delivers: what the unit would see of that traffic. The log is played on a
// manual clock, so a capture of an hour takes a moment; printed times are the
// log's start plus the time the unit read the frame (10 ms steps).
//
//   candump <log file> [interface name printed, default can0]

#include <cstdio>
#include <memory>
#include <string>

#include "kernel/clock.h"
#include "platform/can_candump_log.h"
#include "platform/can_driver.h"
#include "platform/can_log_replayer.h"

namespace {

constexpr uint32_t kPollMs = 10;

// The log's first time stamp, read on its own so the output keeps the log's
// clock.
uint64_t FirstTimeUs(const char* path) {
  std::FILE* file = std::fopen(path, "r");
  if (!file) return 0;
  char line[512];
  CandumpRecord record;
  uint64_t first = 0;
  while (std::fgets(line, sizeof(line), file)) {
    if (ParseCandumpLine(line, record) == CandumpParse::Ok) {
      first = record.time_us;
      break;
    }
  }
  std::fclose(file);
  return first;
}

int StartBus(uint8_t& handle) {
  CanInit();
  int16_t result = CanOpen(1, kCanModeExtended, &handle);
  if (result == 0) result = CanSetOutputControl(handle, kCanOutputNormal);
  if (result == 0) result = CanSetAcceptance(handle, 0, kCanAcceptExtendedMask);
  if (result == 0) result = CanSetAcceptance(handle, 0, kCanAcceptExtendedCode);
  if (result == 0) result = CanSetBusParams(handle, kCanBitRate250k, 0, 0, 0, 0, 0);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <candump log> [interface name]\n", argv[0]);
    return 2;
  }
  const char* path = argv[1];
  std::string interface = argc == 3 ? argv[2] : "can0";
  ManualClock clock;
  SetSystemClock(&clock);
  auto replayer = std::make_shared<CanLogReplayer>(path);
  CanUseBackend(replayer);
  uint8_t handle = 0;
  if (int result = StartBus(handle); result != 0) {
    std::fprintf(stderr, "%s: cannot replay %s (CAN result %d)\n", argv[0], path, result);
    return 1;
  }

  uint64_t start_us = FirstTimeUs(path);
  uint64_t printed = 0;
  for (;;) {
    CanReceivePoll();
    CanFrame frame;
    while (CanRead(handle, &frame) == 0) {
      uint64_t at_us = start_us + static_cast<uint64_t>(clock.NowMs()) * 1000;
      std::fputs(FormatCandumpLine(at_us, interface, frame).c_str(), stdout);
      ++printed;
    }
    if (replayer->AtEnd()) break;
    // Skip quiet stretches of the log in one step.
    uint32_t wait = replayer->MsUntilNextFrame();
    clock.Advance(wait > kPollMs ? wait - wait % kPollMs : kPollMs);
  }
  std::fprintf(stderr, "%llu frames delivered, %llu read from the log, %llu lines skipped\n",
               static_cast<unsigned long long>(printed), static_cast<unsigned long long>(replayer->FramesDelivered()),
               static_cast<unsigned long long>(replayer->LinesSkipped()));
  return 0;
}
