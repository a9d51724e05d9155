#pragma once
// Values that a maker sets per build. Guard constants and key sequences kept
// here are never written to a log, the trace or the screen.

#include <cstdint>

namespace build_settings {

}  // namespace build_settings
