#pragma once
// Operating-system threads for the kernel and the drivers: a thread with a
// stack of a given size and a debugger-visible name.

#include <cstddef>
#include <functional>

namespace os {

// The smallest stack a firmware thread gets (the unit's own sizes are far
// below what Linux threads need).
constexpr size_t kMinThreadStack = 256 * 1024;

// Starts a detached thread running `body`; false when the system refuses it.
bool StartThread(std::function<void()> body, size_t stack_bytes, const char* name);

// Names the calling thread (cut to the 15 characters Linux keeps).
void NameCurrentThread(const char* name);

}  // namespace os
