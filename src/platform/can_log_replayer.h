#pragma once
// Plays a candump log (the Linux CAN tools' -L format) to the unit as if the
// frames came from the bus, paced by the system clock: a frame is delivered
// once as much time has passed since bus on as lay between it and the log's
// first frame. Frames the unit sends go nowhere. Lines that do not parse are
// skipped and counted.

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/can_backend.h"
#include "platform/can_candump_log.h"

class CanLogReplayer : public CanBackend {
 public:
  explicit CanLogReplayer(std::string path) : path_(std::move(path)) {}
  ~CanLogReplayer() override { Close(); }

  // kCanErrNoDevice when the log cannot be read.
  int16_t Open() override;
  void Start() override;
  void Close() override;
  int16_t Send(const CanFrame& frame) override { return 0; }
  bool Receive(CanFrame& frame) override;

  // True once every frame of the log was delivered.
  bool AtEnd();
  // Milliseconds until the next frame is due (0 when it is due now or the
  // log is at its end).
  uint32_t MsUntilNextFrame();
  uint64_t FramesDelivered() const { return delivered_; }
  uint64_t LinesSkipped() const { return skipped_; }

 private:
  // Reads ahead to the next frame of the log; false at the end.
  bool LoadNext();
  uint32_t DueMs() const { return static_cast<uint32_t>((next_.time_us - first_time_us_) / 1000); }

  std::string path_;
  std::FILE* file_ = nullptr;
  char line_[512];
  CandumpRecord next_;
  bool has_next_ = false;
  bool has_first_ = false;
  uint64_t first_time_us_ = 0;
  uint32_t start_ms_ = 0;
  uint64_t delivered_ = 0;
  uint64_t skipped_ = 0;
};
