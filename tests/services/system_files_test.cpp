/*
 * Checks where the program's settings and flash files are placed, given the name it was started
 * by, the working folder, the search path and the path of the real executable. The first test
 * feeds in made-up paths; the fixture builds real folders, because a bare name is resolved by
 * finding the search path entry that leads to the running program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/executable_path.h"
#include "services/system_files.h"

namespace fs = std::filesystem;

namespace {

struct NamesCase {
  const char* program;
  const char* folder;
  const char* dat;
  const char* ini;
  const char* fl0;
};

TEST(SystemFilesTest, NamesLieBesideTheProgramWithOnlyTheLastExtensionReplaced) {
  const NamesCase cases[] = {
      {"/opt/unit/SF520", "/home", "/opt/unit/SF520.dat", "/opt/unit/SF520.ini", "/opt/unit/SF520.fl0"},
      {"/x/unit.exe", "/", "/x/unit.dat", "/x/unit.ini", "/x/unit.fl0"},
      {"/srv/v1.2/build.d/SF400", "/", "/srv/v1.2/build.d/SF400.dat", "/srv/v1.2/build.d/SF400.ini",
       "/srv/v1.2/build.d/SF400.fl0"},
      {"./bin/SF700", "/home/me", "/home/me/bin/SF700.dat", "/home/me/bin/SF700.ini", "/home/me/bin/SF700.fl0"},
      {"links/SF350Stretch", "/w", "/w/links/SF350Stretch.dat", "/w/links/SF350Stretch.ini",
       "/w/links/SF350Stretch.fl0"},
      // A bare name that no folder of the search path holds: beside the real program.
      {"unit.v2.bin", "/a.b", "/opt/real/unit.v2.dat", "/opt/real/unit.v2.ini", "/opt/real/unit.v2.fl0"},
  };
  for (const NamesCase& c : cases) {
    // The last argument supplies only a folder, for a bare name the search does not find:
    // unit.v2.bin becomes /opt/real/unit.v2.dat, keeping its own name rather than emulator. Dots
    // in folder names, as in /srv/v1.2/build.d, do not count as an extension.
    SystemFileNames names = DeriveSystemFileNames(c.program, c.folder, "/nowhere", "/opt/real/emulator");
    EXPECT_EQ(names.settings_store, c.dat) << c.program;
    EXPECT_EQ(names.shell_settings, c.ini) << c.program;
    EXPECT_EQ(names.flash_image, c.fl0) << c.program;
  }
}

// A temporary folder with a link named after a model that points at this
// very test program, as a unit installed as a link in a folder of PATH is.
class ProgramFoundThroughPath : public ::testing::Test {
 protected:
  void SetUp() override {
    executable_ = os::ExecutablePath();
    ASSERT_FALSE(executable_.empty());
    // The random suffix keeps test runs at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("system_files_test." + std::to_string(std::random_device()()));
    fs::create_directories(root_ / "links");
    fs::create_directories(root_ / "other");
    fs::create_directories(root_ / "work");
    fs::create_symlink(executable_, root_ / "links" / "SF520");
    // Same name, but another program: never taken for this one.
    std::ofstream(root_ / "other" / "SF520") << "#!/bin/sh\n";
    // Made executable, so that a search testing only the name and the execute permission would
    // wrongly accept it.
    fs::permissions(root_ / "other" / "SF520", fs::perms::owner_all);
  }
  // Removes the link itself, not the test program it points at.
  void TearDown() override { fs::remove_all(root_); }

  std::string Dat(std::string_view search_path, const fs::path& working_folder) const {
    return DeriveSystemFileNames("SF520", working_folder.string(), search_path, executable_).settings_store;
  }

  std::string executable_;
  fs::path root_;
};

TEST_F(ProgramFoundThroughPath, FilesLieInTheFolderWhereTheSearchFoundTheProgram) {
  std::string links = (root_ / "links").string();
  std::string other = (root_ / "other").string();
  std::string expected = (root_ / "links" / "SF520.dat").string();
  // The folder with the other SF520 comes before links, so the search must pass over a matching
  // name and go on. The expected path is the link's folder, not that of the executable behind it.
  EXPECT_EQ(Dat("/nowhere:" + other + ":" + links, root_ / "work"), expected) << "an absolute entry";
  EXPECT_EQ(Dat("other:links", root_), expected) << "entries relative to the working folder";
  EXPECT_EQ(Dat("/nowhere::/usr/bin", root_ / "links"), expected) << "an empty entry is the working folder";
}

TEST_F(ProgramFoundThroughPath, WithoutAFolderThatHoldsItTheFilesLieBesideTheRealProgram) {
  std::string real_folder = fs::path(executable_).parent_path().string();
  // The only SF520 on this path is the other program, so the folder comes from the real executable
  // while the file name still comes from the name used to start it.
  EXPECT_EQ(Dat((root_ / "other").string(), root_ / "work"), real_folder + "/SF520.dat");
  EXPECT_EQ(Dat("", root_ / "work"), real_folder + "/SF520.dat");
  EXPECT_EQ(DeriveSystemFileNames("SF520", "/w", "/nowhere", "").settings_store, "/w/SF520.dat")
      << "the working folder when the real program is unknown";
}

}  // namespace
