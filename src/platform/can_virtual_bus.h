#pragma once
// An in-process CAN bus: every frame a station sends reaches every other
// attached station, never the sender. The unit starts on the shared bus with
// no hardware; tests and tools put a `CanTestPeer` on the same bus.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/can_backend.h"
#include "platform/can_frame.h"

class VirtualCanBus {
 public:
  // A station's receive queue. A full queue drops new frames, as a
  // controller's overrun does.
  class Station {
   public:
    static constexpr size_t kQueueLimit = 4096;
    bool Take(CanFrame& frame);
    size_t Waiting();

   private:
    friend class VirtualCanBus;
    VirtualCanBus* bus_ = nullptr;
    std::deque<CanFrame> queue_;
  };

  // The bus the unit's default backend sits on.
  static VirtualCanBus& Shared();

  void Attach(Station& station);
  void Detach(Station& station);

  // A station's send; it may be one of the failures set up below (then it
  // reaches nobody). 0 or the failure's status.
  int16_t Transmit(const Station& from, const CanFrame& frame);
  // A send that never fails (a test peer's).
  void Deliver(const Station& from, const CanFrame& frame);

  // The next `count` calls of `Transmit` fail with `status`.
  void FailNextTransmits(uint32_t count, int16_t status);

 private:
  void DeliverLocked(const Station& from, const CanFrame& frame);

  std::mutex mutex_;
  std::vector<Station*> stations_;
  uint32_t failures_left_ = 0;
  int16_t failure_status_ = 0;
};

// The unit's station on a virtual bus.
class VirtualCanBackend : public CanBackend {
 public:
  explicit VirtualCanBackend(VirtualCanBus& bus) : bus_(bus) {}
  ~VirtualCanBackend() override { Close(); }
  int16_t Open() override { return 0; }
  void Start() override;
  void Close() override;
  int16_t Send(const CanFrame& frame) override;
  bool Receive(CanFrame& frame) override { return station_.Take(frame); }

 private:
  VirtualCanBus& bus_;
  VirtualCanBus::Station station_;
  bool attached_ = false;
};
