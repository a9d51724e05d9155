/*
 * Wraps an eventfd counter as a wake-up flag: signalling adds one, and a non-zero counter makes
 * the descriptor readable for poll.
 */
#include "platform/serial_wake_event.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

SerialWakeEvent::SerialWakeEvent() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

SerialWakeEvent::~SerialWakeEvent() {
  if (fd_ >= 0) close(fd_);
}

void SerialWakeEvent::Signal() {
  uint64_t one = 1;
  // Fails only when the counter is already huge, which still means pending.
  [[maybe_unused]] ssize_t written = write(fd_, &one, sizeof(one));
}

bool SerialWakeEvent::Drain() {
  uint64_t count = 0;
  // One read returns the whole count and zeroes it, so several signals collapse into one.
  return read(fd_, &count, sizeof(count)) == static_cast<ssize_t>(sizeof(count));
}

bool SerialWakeEvent::Pending() const {
  pollfd watch = {fd_, POLLIN, 0};
  return poll(&watch, 1, 0) == 1 && (watch.revents & POLLIN);
}
