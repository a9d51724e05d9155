#include "services/system_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/executable_path.h"

namespace fs = std::filesystem;

namespace {

// Written only by start-up, before the threads that read it are started
// (starting a thread orders the write before all its reads), and never
// again: readers may therefore hold a plain reference without a lock.
SystemFileNames g_files;

bool IsTheProgram(const fs::path& candidate, std::string_view executable) {
  std::error_code error;
  return fs::is_regular_file(candidate, error) && fs::equivalent(candidate, fs::path(executable), error);
}

// Where the shell found a program started by its bare `name`.
fs::path FolderOfBareName(std::string_view name, const fs::path& working_folder, std::string_view search_path,
                          std::string_view executable) {
  if (!executable.empty()) {
    size_t start = 0;
    while (!search_path.empty() && start <= search_path.size()) {
      size_t end = search_path.find(':', start);
      if (end == std::string_view::npos) end = search_path.size();
      fs::path folder = working_folder / fs::path(search_path.substr(start, end - start));
      if (IsTheProgram(folder / name, executable)) return folder;
      start = end + 1;
    }
    return fs::path(executable).parent_path();
  }
  return working_folder;
}

}  // namespace

SystemFileNames DeriveSystemFileNames(std::string_view program_path, std::string_view working_folder,
                                      std::string_view search_path, std::string_view executable) {
  fs::path path(program_path);
  if (program_path.find('/') == std::string_view::npos) {
    path = FolderOfBareName(program_path, fs::path(working_folder), search_path, executable) / path;
  } else if (path.is_relative()) {
    path = fs::path(working_folder) / path;
  }
  path = path.lexically_normal();
  auto with = [&](const char* extension) {
    fs::path named = path;
    named.replace_extension(extension);
    return named.string();
  };
  return {with(".dat"), with(".ini"), with(".fl0")};
}

SystemFileNames DeriveSystemFileNames(std::string_view program_path, std::string_view working_folder) {
  const char* search_path = std::getenv("PATH");
  return DeriveSystemFileNames(program_path, working_folder, search_path ? search_path : "", os::ExecutablePath());
}

const SystemFileNames& SystemFiles() { return g_files; }

void SetSystemFiles(const SystemFileNames& names) { g_files = names; }
