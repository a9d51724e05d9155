#pragma once
// The least of the `Alarms` server that windows need before it exists: the
// alarm popup's EXIT acknowledges the shown alarm. Calls are counted for
// tests; the server replaces it.

#include <cstdint>

namespace Alarms {

// Ends every alarm of the kind shown at the top.
void AcknowledgeTop();

// How often `AcknowledgeTop` was called (stand-in only).
int AcknowledgeTopCalls();
void ClearStandInCalls();

}  // namespace Alarms
