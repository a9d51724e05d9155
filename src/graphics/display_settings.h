#pragma once
// The display settings (settings item 1) and the user colour scheme
// (settings item 2), as the Screen settings page and GroupManager edit them.

#include <cstdint>

#include "foundation/ref_ptr.h"

struct DisplaySettings {
  static constexpr uint16_t kMaxContrast = 20;
  static constexpr uint16_t kMaxBacklight = 10;

  uint16_t contrast = 10;   // panel contrast 0..20
  uint16_t backlight = 10;  // backlight level 0..10; 0 is lamp off
  int32_t reserved1 = 10;   // kept and stored, not interpreted
  int32_t scheme = 0;       // colour scheme 0..3
  int32_t reserved2 = 30;   // kept and stored, not interpreted
};

struct CustomColourScheme {
  uint16_t count = 0;
  RefPtr<uint8_t> values;  // count palette indices for logical colours 0..count-1
};
