/*
 * Replays a CAN log through the driver, the network layer and the device manager on a clock moved
 * by hand. The constructor has to claim the address first, because the log cannot answer the node;
 * only then does it swap the backend under the driver. Run and RunFor repeat Step, which moves the
 * clock 1 ms before it polls.
 */
#include "nmea/n2k_device_replay_fixture.h"

#include "kernel/clock.h"
#include "nmea/n2k/n2k_network.h"
#include "platform/can_backend.h"
#include "platform/can_backend_choice.h"
#include "platform/can_driver.h"
#include "platform/can_log_recorder.h"
#include "platform/can_log_replayer.h"
#include "services/event_generator.h"

namespace n2k_test {

namespace {

constexpr uint32_t kTickMs = 5;
constexpr int kClaimSteps = 100;  // of 10 ms; the claim takes 250 ms

int16_t OpenChannel() {
  uint8_t handle = 0;
  const int16_t opened = CanOpen(kN2kCanChannel, kCanModeExtended, &handle);
  CanSetOutputControl(handle, kCanOutputNormal);
  CanSetAcceptance(handle, 0, kCanAcceptExtendedMask);
  CanSetAcceptance(handle, 0, kCanAcceptExtendedCode);
  CanSetBusParams(handle, kCanBitRate250k, 0, 0, 0, 0, 0);
  return opened;
}

}  // namespace

void ForwardToDeviceManager(uint32_t pgn, uint8_t source, uint8_t own_address, uint16_t length,
                            const uint8_t* data) {
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  generator.Devices().OnN2kMessage(pgn, source, own_address, length, data);
}

DeviceReplay::DeviceReplay(const std::string& log_path, const std::string& record_path)
    : clock_(std::make_unique<ManualClock>(1000)) {
  SetSystemClock(clock_.get());
  SetCanEnabled(1);
  CanChooseBackend("virtual", "");
  N2kNetworkReset();
  // Leaves ready_ false and replayer_ null; Run and RunFor check ready_ before they touch the
  // replayer.
  if (StartN2kNode(0, "replay") != 0) return;
  for (int i = 0; i < kClaimSteps && N2kOwnAddress(N2kNodeHandle()) < 0; ++i) {
    clock_->Advance(10);
    CanReceivePoll();
    N2kService(nullptr);
    N2kTimerStep();
  }
  {
    EventGenerator& generator = EventGenerator::Instance();
    MutexGuard guard(generator.TheMutex());
    const int16_t settings[2] = {0, 0};
    generator.Devices().Init(kNoMailbox, settings);
  }
  // The node keeps its address while the channel reopens on the log.
  replayer_ = std::make_shared<CanLogReplayer>(log_path);
  std::shared_ptr<CanBackend> backend = replayer_;
  // The recorder wraps the replayer, and replayer_ still points to the inner one, so AtEnd and
  // FramesDelivered work with or without recording.
  if (!record_path.empty()) backend = std::make_shared<CanLogRecorder>(replayer_, record_path);
  CanClose(0);
  CanUseBackend(backend);
  ready_ = OpenChannel() == 0 && N2kOwnAddress(N2kNodeHandle()) >= 0;
}

DeviceReplay::~DeviceReplay() {
  // The clock is detached here because clock_ is destroyed right after this body.
  CanClose(0);
  CanChooseBackend("virtual", "");
  SetSystemClock(nullptr);
}

int DeviceReplay::ClaimedAddress() const { return N2kOwnAddress(N2kNodeHandle()); }

void DeviceReplay::Step(N2kMessageCallback callback, bool ticks) {
  clock_->Advance(1);
  ++elapsed_ms_;
  CanReceivePoll();
  N2kService(callback);
  // Four steps out of five end here; the timer runs at 5, 10, 15 ms and so on.
  if (elapsed_ms_ % kTickMs != 0) return;
  RunN2kTimer();
  if (ticks) EventGenerator::Instance().OnTick();
}

uint64_t DeviceReplay::Run(N2kMessageCallback callback, bool ticks, uint32_t quiet_ms) {
  if (!ready_) return 0;
  while (!replayer_->AtEnd()) Step(callback, ticks);
  // Goes on past the last frame so that timers and output still pending can run.
  for (uint32_t i = 0; i < quiet_ms; ++i) Step(callback, ticks);
  return replayer_->FramesDelivered();
}

void DeviceReplay::RunFor(uint32_t ms, N2kMessageCallback callback, bool ticks) {
  if (!ready_) return;
  for (uint32_t i = 0; i < ms; ++i) Step(callback, ticks);
}

}  // namespace n2k_test
