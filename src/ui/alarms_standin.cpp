/*
 * Acknowledging ends no alarm here; it raises one atomic counter that tests read and reset.
 */
#include "ui/alarms_standin.h"

#include <atomic>

namespace {

std::atomic<int> g_acknowledge_calls{0};

}  // namespace

namespace Alarms {

void AcknowledgeTop() { ++g_acknowledge_calls; }
int AcknowledgeTopCalls() { return g_acknowledge_calls.load(); }
void ClearStandInCalls() { g_acknowledge_calls = 0; }

}  // namespace Alarms
