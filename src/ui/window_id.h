#pragma once
// The name the page factory gives a window when it registers it: the
// factory's mailbox (slot, generation) and a serial number that only grows,
// so that an id is never reused during a run.

#include <cstdint>

struct WindowId {
  uint16_t slot = 0xFFFF;
  uint16_t generation = 0;
  uint32_t serial = 0;

  bool operator==(const WindowId& other) const = default;
};
