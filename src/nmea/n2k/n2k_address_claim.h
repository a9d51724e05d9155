#pragma once
// The address claim of the node (ISO 11783-5) and the NAME.

#include <cstdint>

// Replaces the NAME and claims an address again.
int16_t N2kSetName(uint8_t handle, const uint8_t name[8]);
