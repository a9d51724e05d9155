/*
 * One mutex on the bus guards the station list, the stations' queues and the failure counter. A
 * send copies the frame into the other stations' queues on the sender's own thread, and receivers
 * poll with `Take`. The bus holds stations by bare pointer, so a station must be detached before
 * it is destroyed.
 */
#include "platform/can_virtual_bus.h"

#include <algorithm>

#include "platform/can_driver.h"

bool VirtualCanBus::Station::Take(CanFrame& frame) {
  // The lock lives in the bus, so a station that was never attached has nothing to lock and
  // answers as empty.
  if (!bus_) return false;
  std::lock_guard<std::mutex> lock(bus_->mutex_);
  if (queue_.empty()) return false;
  frame = queue_.front();
  queue_.pop_front();
  return true;
}

size_t VirtualCanBus::Station::Waiting() {
  if (!bus_) return 0;
  std::lock_guard<std::mutex> lock(bus_->mutex_);
  return queue_.size();
}

VirtualCanBus& VirtualCanBus::Shared() {
  // Never destroyed: stations of other static objects may outlive it.
  static VirtualCanBus* bus = new VirtualCanBus;
  return *bus;
}

void VirtualCanBus::Attach(Station& station) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (std::find(stations_.begin(), stations_.end(), &station) != stations_.end()) return;
  stations_.push_back(&station);
  station.bus_ = this;
  station.queue_.clear();
}

void VirtualCanBus::Detach(Station& station) {
  std::lock_guard<std::mutex> lock(mutex_);
  stations_.erase(std::remove(stations_.begin(), stations_.end(), &station), stations_.end());
  station.queue_.clear();
}

int16_t VirtualCanBus::Transmit(const Station& from, const CanFrame& frame) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (failures_left_ > 0) {
    --failures_left_;
    return failure_status_;
  }
  DeliverLocked(from, frame);
  return 0;
}

void VirtualCanBus::Deliver(const Station& from, const CanFrame& frame) {
  std::lock_guard<std::mutex> lock(mutex_);
  DeliverLocked(from, frame);
}

void VirtualCanBus::FailNextTransmits(uint32_t count, int16_t status) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Replaces what is left of an earlier count instead of adding to it: 3 followed by 1 leaves one
  // failure, and 0 cancels them.
  failures_left_ = count;
  failure_status_ = status;
}

void VirtualCanBus::DeliverLocked(const Station& from, const CanFrame& frame) {
  for (Station* station : stations_) {
    // A full queue costs only that station its copy; the others still get the frame and `Transmit`
    // still returns 0.
    if (station == &from || station->queue_.size() >= Station::kQueueLimit) continue;
    station->queue_.push_back(frame);
  }
}

void VirtualCanBackend::Start() {
  if (attached_) return;
  bus_.Attach(station_);
  attached_ = true;
}

void VirtualCanBackend::Close() {
  if (!attached_) return;
  bus_.Detach(station_);
  attached_ = false;
}

int16_t VirtualCanBackend::Send(const CanFrame& frame) {
  if (!attached_) return kCanErrTransmit;
  return bus_.Transmit(station_, frame);
}
