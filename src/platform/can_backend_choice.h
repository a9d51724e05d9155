#pragma once
// The CAN device named by a setting: "virtual" (or empty: the in-process
// bus), "socketcan:<interface>" or "replay:<candump log>"; with a record path
// the traffic is also written there as a candump log.

#include <string_view>

// Installs the device for the next `CanOpen`. False, with the device left as
// it was, for a name it does not know.
bool CanChooseBackend(std::string_view device, std::string_view record_path);
