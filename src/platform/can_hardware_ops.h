#pragma once
// The operations through which the CAN driver reaches the CAN interface. A
// host fills the table; the driver calls every slot through a pointer, so a
// test or another host can supply its own. An empty slot makes the driver use
// the default named beside it.

#include <cstdint>

#include "platform/can_frame.h"

struct CanHardwareOps {
  int16_t (*write)(const CanFrame& frame);                  // 0: interface status; empty: -1
  bool (*read)(CanFrame& frame);                            // 1: false when nothing waits; empty: false
  void (*set_acceptance_mask)(uint8_t kind, uint32_t value); // 2: kind 1 standard, 0 extended
  void (*set_acceptance_code)(uint8_t kind, uint32_t value); // 3: kind 1 standard, 0 extended
  void (*set_driver_mode)(uint8_t mode);                    // 4: 1 sleep, 0/2/3/4 normal
  void (*bus_on)(uint8_t handle);                           // 5: 250 kbit/s, then bus on
  void (*init)();                                           // 6: interface start-up
  void (*unused)();                                         // 7
  uint8_t (*is_present)();                                  // 8: empty: 0
  int16_t (*status)();                                      // 9: empty: -1
  // The interface calls that the driver makes itself.
  int16_t (*open_channel)(uint8_t channel);                 // handle (>= 0) or a negative status
  void (*close_channel)(uint8_t handle);
  void (*set_output_control)(uint8_t handle, uint8_t mode); // 1 silent, 4 normal
};

// The table in force (the host's until a caller installs another; null
// restores the host's).
void CanSetHardwareOps(const CanHardwareOps* ops);
const CanHardwareOps& CanActiveHardwareOps();

// The host's table: the backend chosen with `CanUseBackend` (can_backend.h).
const CanHardwareOps& CanHostHardwareOps();
