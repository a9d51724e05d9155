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
// `working_folder`, with only the last component's extension replaced.
// A path with a "/" is made absolute; links are not resolved, so a link named
// after a model keeps files of its own. A bare name was found through the
// search path: the first folder of `search_path` (":"-separated, an empty
// entry is the working folder) whose file of that name is the running
// program `executable` gives the folder, so that the files lie where the
// shell found the program; when no folder holds it, the files lie in the
// folder of `executable` (the program's real path), or in the working folder
// when that is unknown.
SystemFileNames DeriveSystemFileNames(std::string_view program_path, std::string_view working_folder,
                                      std::string_view search_path, std::string_view executable);

// The same with the process's PATH and its real executable.
SystemFileNames DeriveSystemFileNames(std::string_view program_path, std::string_view working_folder);

// The names in force. They are set once by start-up before any task or
// other thread that reads them exists and never change afterwards.
const SystemFileNames& SystemFiles();
void SetSystemFiles(const SystemFileNames& names);
