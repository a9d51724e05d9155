/*
 * Reads the link Linux keeps at /proc/self/exe and turns any error into an empty string.
 */
#include "platform/executable_path.h"

#include <filesystem>
#include <system_error>

namespace os {

std::string ExecutablePath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

}  // namespace os
