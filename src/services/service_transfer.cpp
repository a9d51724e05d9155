// The tick side of the serial service protocol's software transfers: the
// start (the update page shown, the chart stopped), the frames (CRC-16,
// block numbers, resync), the block time-out with its request, the silence
// of a single image, and the chart given back when a transfer does not
// succeed. It runs in the EventGenerator task with the mutex held; what it
// shares with the receive side it reads and changes only under the
// KernelLock, each change whole, and buffers are let go only after they are
// out of the receive side's reach.

#include <cstring>

#include "foundation/checksums.h"
#include "kernel/clock.h"
#include "kernel/kernel_lock.h"
#include "pages/tests_server.h"
#include "platform/com_port_manager.h"
#include "services/event_generator.h"
#include "services/service_port.h"
#include "services/service_progress_screen.h"
#include "sonar/sonar.h"
#include "ui/group_manager_proxy.h"

namespace {

// The software update page's mode and window.
constexpr uint32_t kUpdateMode = 7;
constexpr uint32_t kUpdateWindow = 0;
constexpr int32_t kBlockRequestBytes = 13;

bool ClockPast(uint32_t now, uint32_t moment) { return static_cast<int32_t>(now - moment) > 0; }

uint16_t WordAt(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]); }

void PutWord(uint8_t* bytes, uint16_t word) {
  bytes[0] = static_cast<uint8_t>(word >> 8);
  bytes[1] = static_cast<uint8_t>(word);
}

// The chart record of the active preset, and that preset.
SonarChartSettings ActiveChart(uint16_t* preset) {
  uint32_t active = 0;
  Sonar::Instance().GetActivePreset(&active);
  *preset = static_cast<uint16_t>(active);
  SonarChartSettings chart;
  Sonar::Instance().GetChartSettings(*preset, &chart);
  return chart;
}

void WriteChartRunning(uint8_t running) {
  uint16_t preset = 0;
  SonarChartSettings chart = ActiveChart(&preset);
  chart.running = running;
  Sonar::Instance().SetChartSettings(preset, chart);
}

}  // namespace

// A ready frame as the tick side checks it; the receive side leaves a ready
// frame alone.
struct ServicePort::Frame {
  const uint8_t* bytes;
  int32_t length;
  bool block;
};

bool ServicePort::TransferActive() const {
  KernelLockGuard lock;
  return transfer_active_ != 0;
}

SerialServiceProtocolState ServicePort::State() const {
  KernelLockGuard lock;
  SerialServiceProtocolState state;
  state.update_data_receiving = transfer_active_;
  state.expected_bytes = frame_length_;
  state.received_bytes = received_count_;
  state.packet_mode = block_mode_;
  state.packets_expected = block_count_;
  state.packets_received = expected_block_;
  state.buffer_size = receive_capacity_;
  state.wrong_product = product_mismatch_;
  state.success = done_;
  state.failed = failed_;
  state.bytes_accepted = bytes_accepted_;
  state.product_bytes[0] = product_bytes_[0];
  state.product_bytes[1] = product_bytes_[1];
  return state;
}

void ServicePort::TransferStep(EventGenerator& owner) {
  bool ends_at_once = false;
  if (TakeStart(&ends_at_once)) {
    GroupManagerProxy().ShowPage(kUpdateMode, kUpdateWindow);
    HoldChart();
    if (ends_at_once) EndTransfer(false);
  }
  Frame frame;
  while (NextFrame(&frame)) {
    CheckFrame(owner, frame);
    KernelLockGuard lock;
    frame_ready_ = 0;
    if (!frame.block) EndTransfer(done_ != 0);
  }
  BlockTimeoutStep();
  ImageSilenceStep(owner);
  GiveChartBackAfterEnd();
}

// A transfer the receive side started and the tick has not seen: true once.
// A wrong product, or a buffer the heap could not give, ends it at once.
bool ServicePort::TakeStart(bool* ends_at_once) {
  KernelLockGuard lock;
  if (!transfer_active_ || screen_switched_) return false;
  screen_switched_ = 1;
  *ends_at_once = product_mismatch_ || failed_;
  return true;
}

// Block mode: the next 1028 received bytes become the frame once they are
// all there. True while a frame is ready.
bool ServicePort::NextFrame(Frame* frame) {
  KernelLockGuard lock;
  if (!transfer_active_) return false;
  if (block_mode_ && !frame_ready_ && received_count_ >= kBlockBytes && frame_buffer_ && receive_buffer_) {
    uint8_t* received = receive_buffer_.get();
    std::memcpy(frame_buffer_.get(), received, kBlockBytes);
    received_count_ -= kBlockBytes;
    std::memmove(received, received + kBlockBytes, static_cast<size_t>(received_count_));
    frame_ready_ = 1;
  }
  *frame = {frame_buffer_.get(), frame_length_, block_mode_ != 0};
  return frame_ready_ != 0;
}

void ServicePort::CheckFrame(EventGenerator& owner, const Frame& frame) {
  // An image of no bytes has nothing to check: it ends neither done nor
  // failed.
  if (frame.length <= 2) return;
  int32_t data = frame.length - 2;
  bool good = Crc16(frame.bytes, data) == WordAt(frame.bytes + data);
  int32_t timeouts = 0;
  int32_t expected = 0;
  {
    KernelLockGuard lock;
    timeouts = timeout_count_;
    expected = expected_block_;
  }
  if (good && frame.block) {
    if (WordAt(frame.bytes) == expected) {
      AcceptBlock();
    } else {
      ResyncBlock(frame.bytes);
    }
  } else if (good) {
    if (RefPtr<GraphicsPort> screen = owner.ScreenPort()) DrawServiceProgressScreen(*screen, data);
    {
      KernelLockGuard lock;
      done_ = 1;
    }
    Tests::Instance().PostAudioMessage8();
  } else if (frame.block && timeouts <= kTimeoutsBeforeFailure) {
    ResyncBlock(frame.bytes);
  } else {
    FailTransfer(owner);
  }
}

// The block the transfer waited for: its data count, and after the last one
// the transfer is done and the line back at its usual rate.
void ServicePort::AcceptBlock() {
  bool last = false;
  {
    KernelLockGuard lock;
    deadline_ms_ = SystemClock().NowMs() + kBlockTimeoutMs;
    bytes_accepted_ += kBlockDataBytes;
    last = ++expected_block_ == block_count_;
    if (last) EndTransfer(true);
  }
  if (last) ComPortManager::Instance().SetBaud(kPort, kBaud);
}

// A rejected block may hold the start of the expected one (bytes lost or
// stray bytes before it): from the first place where its number stands,
// the rest goes back in front of the received bytes, when they have room.
void ServicePort::ResyncBlock(const uint8_t* rejected) {
  KernelLockGuard lock;
  uint8_t number[2];
  PutWord(number, static_cast<uint16_t>(expected_block_));
  for (int32_t at = 1; at <= kBlockBytes - 2; ++at) {
    if (rejected[at] != number[0] || rejected[at + 1] != number[1]) continue;
    int32_t back = kBlockBytes - at;
    if (!receive_buffer_ || received_count_ + back > receive_capacity_) return;
    uint8_t* received = receive_buffer_.get();
    std::memmove(received + back, received, static_cast<size_t>(received_count_));
    std::memcpy(received, rejected + at, static_cast<size_t>(back));
    received_count_ += back;
    return;
  }
}

// The port starts afresh at its usual rate, which ends the transfer.
void ServicePort::FailTransfer(EventGenerator& owner) {
  owner.OpenServicePort(kBaud, kPort);
  KernelLockGuard lock;
  EndTransfer(false);
  failed_ = 1;
}

// The transfer is over; its buffers go once they are out of the receive
// side's reach (the KernelLock is recursive: callers may hold it).
void ServicePort::EndTransfer(bool done) {
  RefPtr<uint8_t> frame;
  RefPtr<uint8_t> received;
  {
    KernelLockGuard lock;
    transfer_active_ = 0;
    frame_ready_ = 0;
    block_mode_ = 0;
    receive_capacity_ = 0;
    received_count_ = 0;
    done_ = done ? 1 : 0;
    frame = std::move(frame_buffer_);
    received = std::move(receive_buffer_);
  }
}

// In block mode, each 2000 ms without the expected block asks for it again.
void ServicePort::BlockTimeoutStep() {
  uint8_t request[kBlockRequestBytes] = {0xAA, 0x55, 0, 0x00, 0x00, 0x02, 0x00, 0x00};
  {
    KernelLockGuard lock;
    uint32_t now = SystemClock().NowMs();
    if (!transfer_active_ || !block_mode_ || !ClockPast(now, deadline_ms_)) return;
    deadline_ms_ = now + kBlockTimeoutMs;
    ++timeout_count_;
    request[2] = block_command_;
    PutWord(request + 9, static_cast<uint16_t>(expected_block_));
  }
  request[8] = Crc8(request, 8);
  PutWord(request + 11, Crc16(request + 9, 2));
  ComPortManager::Instance().Send(kPort, request, kBlockRequestBytes);
}

// A single image that stopped arriving fails as a bad one does; a block
// transfer has its requests instead.
void ServicePort::ImageSilenceStep(EventGenerator& owner) {
  {
    KernelLockGuard lock;
    if (!transfer_active_ || block_mode_ || frame_ready_) return;
    if (!ClockPast(SystemClock().NowMs(), last_data_ms_ + kImageSilenceMs)) return;
  }
  FailTransfer(owner);
}

// Stops the chart, keeping the byte it had. A transfer that starts before
// the tick saw the last one end keeps the byte that one kept.
void ServicePort::HoldChart() {
  uint16_t preset = 0;
  SonarChartSettings chart = ActiveChart(&preset);
  if (!chart_held_) chart_running_ = chart.running;
  chart.running = 0;
  Sonar::Instance().SetChartSettings(preset, chart);
  chart_held_ = 1;
}

// Once the transfer is over: the chart stays stopped after success, and
// gets its byte back after any other ending.
void ServicePort::GiveChartBackAfterEnd() {
  if (!chart_held_) return;
  bool done = false;
  {
    KernelLockGuard lock;
    if (transfer_active_) return;
    done = done_ != 0;
  }
  chart_held_ = 0;
  if (!done) WriteChartRunning(chart_running_);
}
