#pragma once
// The least of the live data hub that EventGenerator's start-up needs before
// the hub exists: loading its settings, the sonar set-up and subscription,
// and the water distance of the stored state. Each call is recorded for
// tests; the hub replaces this.

#include <string>
#include <vector>

#include "kernel/mailbox_address.h"

namespace LiveDataStandIn {

void LoadSettings();
void ReapplySonarSettings();
void SubscribeSonar(const MailboxAddress& mailbox);
// The water distance part of EventGenerator::LoadState.
void LoadWaterDistance();

// The calls since the last take, by name, in order (stand-in only).
std::vector<std::string> TakeStandInCalls();

}  // namespace LiveDataStandIn
