#pragma once
// Where the running program's file really lies.

#include <string>

namespace os {

// The absolute path of the running executable with every link resolved;
// empty when the system does not tell.
std::string ExecutablePath();

}  // namespace os
