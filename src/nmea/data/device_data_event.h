#pragma once
// EventGenerator event 2, "bus device data changed": a device came or went,
// one of its values appeared or expired, or its status changed. The pages
// and panes that show device data reload on it.

#include <cstdint>

constexpr uint32_t kDeviceDataChangedEvent = 2;

// Posts the event to EventGenerator as a mail (message 46). The source lists
// call it with the EventGenerator mutex held, so the event never runs
// directly: the windows it reaches take that mutex themselves.
void RaiseDeviceDataChanged();
