#pragma once
// Counts the live serial port threads so that closing every port can wait
// until the last thread has ended. Once closing, no further thread is counted
// in (a port made then starts none).

#include <condition_variable>
#include <cstdint>
#include <mutex>

class CountedEvent {
 public:
  // Counts one more thread in; false (nothing counted) once closing.
  bool Increment();
  // Counts a thread out; the last one wakes `WaitIdle`.
  void Decrement();
  bool Closing() const;
  int16_t BusyCount() const;

  // Marks closing and waits until no thread is counted, at most `max_ms`
  // (-1: no limit); false when the time ran out. A task waits without
  // holding the processor.
  bool WaitIdle(int32_t max_ms = -1);

 private:
  mutable std::mutex mutex_;
  std::condition_variable idle_;
  uint8_t closing_ = 0;
  int16_t busy_ = 0;
};
