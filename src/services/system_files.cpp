#include "services/system_files.h"

#include <filesystem>
#include <mutex>

namespace {

std::mutex g_files_mutex;
SystemFileNames g_files;

}  // namespace

SystemFileNames DeriveSystemFileNames(std::string_view program_path, std::string_view working_folder) {
  std::filesystem::path path(program_path);
  if (path.is_relative()) path = std::filesystem::path(working_folder) / path;
  path = path.lexically_normal();
  auto with = [&](const char* extension) {
    std::filesystem::path named = path;
    named.replace_extension(extension);
    return named.string();
  };
  return {with(".dat"), with(".ini"), with(".fl0")};
}

const SystemFileNames& SystemFiles() {
  std::lock_guard<std::mutex> lock(g_files_mutex);
  return g_files;
}

void SetSystemFiles(const SystemFileNames& names) {
  std::lock_guard<std::mutex> lock(g_files_mutex);
  g_files = names;
}
