#pragma once
// The wake-up of a serial port thread: any thread signals it (a write was
// queued, a pre-send delay ran out, the port is closing) and the port thread
// waits for it together with its device. A signal stays pending until the
// waiter drains it, so no wake-up is lost between a check and the wait.

class SerialWakeEvent {
 public:
  SerialWakeEvent();
  ~SerialWakeEvent();
  SerialWakeEvent(const SerialWakeEvent&) = delete;
  SerialWakeEvent& operator=(const SerialWakeEvent&) = delete;

  // False when the system had no descriptor left for it.
  bool Valid() const { return fd_ >= 0; }
  void Signal();
  // Clears a pending signal; true when one was pending.
  bool Drain();
  bool Pending() const;
  // The descriptor to wait on (readable while a signal is pending).
  int Handle() const { return fd_; }

 private:
  int fd_;
};
