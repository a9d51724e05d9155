#pragma once
// Writes the traffic of another backend to a candump log (the Linux CAN
// tools' -L format) while passing every call through: the frames the unit
// sends, and the frames it receives as the device delivers them.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/can_backend.h"

class CanLogRecorder : public CanBackend {
 public:
  CanLogRecorder(std::shared_ptr<CanBackend> inner, std::string path, std::string interface_name = "can0",
                 bool record_received = true);
  ~CanLogRecorder() override;

  // kCanErrNoDevice when the log cannot be created, else the inner result.
  int16_t Open() override;
  void Start() override { inner_->Start(); }
  void Close() override;
  int16_t Send(const CanFrame& frame) override;
  bool Receive(CanFrame& frame) override;

 private:
  void Record(const CanFrame& frame);

  std::shared_ptr<CanBackend> inner_;
  std::string path_;
  std::string interface_;
  bool record_received_;
  std::FILE* file_ = nullptr;
  bool started_ = false;
  uint64_t start_epoch_us_ = 0;
  uint32_t start_ms_ = 0;
};
