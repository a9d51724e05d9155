/*
 * Counts reset requests in an atomic, so threads may call freely.
 */
#include "ui/reset_options_standin.h"

#include <atomic>

namespace {
std::atomic<int> g_calls{0};
}  // namespace

void ResetOptions() { ++g_calls; }
int ResetOptionsCalls() { return g_calls.load(); }
