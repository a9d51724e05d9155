#pragma once
// The three files that lie beside the executable and take its name: the
// settings store (".dat"), the shell settings (".ini") and a third name
// (".fl0") of which only the folder is used.

#include <string>
#include <string_view>

struct SystemFileNames {
  std::string settings_store;   // ".dat"
  std::string shell_settings;   // ".ini"
  std::string flash_image;      // ".fl0"
};

// The names for a program started as `program_path` (argv[0]) from the folder
// `working_folder`: the path made absolute (links are not resolved, so a link
// named after a model keeps files of its own) with only the last component's
// extension replaced.
SystemFileNames DeriveSystemFileNames(std::string_view program_path, std::string_view working_folder);

// The names in force, set once by start-up.
const SystemFileNames& SystemFiles();
void SetSystemFiles(const SystemFileNames& names);
