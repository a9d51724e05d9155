/*
 * Sits between the driver and another backend and appends the passing frames to a log. Open fixes
 * a wall-clock start once, and Record stamps each frame with that start plus the milliseconds
 * elapsed since.
 */
#include "platform/can_log_recorder.h"

#include <chrono>

#include "kernel/clock.h"
#include "platform/can_candump_log.h"
#include "platform/can_driver.h"

CanLogRecorder::CanLogRecorder(std::shared_ptr<CanBackend> inner, std::string path, std::string interface_name,
                               bool record_received)
    : inner_(std::move(inner)), path_(std::move(path)), interface_(std::move(interface_name)),
      record_received_(record_received) {}

CanLogRecorder::~CanLogRecorder() { Close(); }

int16_t CanLogRecorder::Open() {
  // The file is opened before the inner backend and stays open if that one fails, so a retry goes
  // on with it.
  if (!file_) {
    // A channel closed and opened again goes on with the same log and clock.
    file_ = std::fopen(path_.c_str(), started_ ? "a" : "w");
    if (!file_) return kCanErrNoDevice;
    // Line by line, so that the log is whole even when the program ends
    // without running destructors.
    std::setvbuf(file_, nullptr, _IOLBF, 0);
    if (!started_) {
      start_epoch_us_ = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                  std::chrono::system_clock::now().time_since_epoch())
                                                  .count());
      start_ms_ = SystemClock().NowMs();
      started_ = true;
    }
  }
  return inner_->Open();
}

void CanLogRecorder::Close() {
  // Passed on even when no file is open, and again from the destructor, so the inner backend must
  // accept repeated closes.
  inner_->Close();
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

int16_t CanLogRecorder::Send(const CanFrame& frame) {
  int16_t result = inner_->Send(frame);
  // Frames the inner backend refused are left out of the log.
  if (result == 0) Record(frame);
  return result;
}

bool CanLogRecorder::Receive(CanFrame& frame) {
  if (!inner_->Receive(frame)) return false;
  if (record_received_) Record(frame);
  return true;
}

void CanLogRecorder::Record(const CanFrame& frame) {
  if (!file_) return;
  // The 32-bit difference survives a wrap of the clock: from 0xFFFFFFF0 to 0x10 gives 32 ms. It is
  // held in 64 bits because the product with 1000 would overflow 32 bits after about 71 minutes.
  uint64_t elapsed_ms = static_cast<uint32_t>(SystemClock().NowMs() - start_ms_);
  std::string line = FormatCandumpLine(start_epoch_us_ + elapsed_ms * 1000, interface_, frame);
  std::fwrite(line.data(), 1, line.size(), file_);
}
