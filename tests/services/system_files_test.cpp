#include <gtest/gtest.h>

#include "services/system_files.h"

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
      {"unit.v2.bin", "/a.b", "/a.b/unit.v2.dat", "/a.b/unit.v2.ini", "/a.b/unit.v2.fl0"},
  };
  for (const NamesCase& c : cases) {
    SystemFileNames names = DeriveSystemFileNames(c.program, c.folder);
    EXPECT_EQ(names.settings_store, c.dat) << c.program;
    EXPECT_EQ(names.shell_settings, c.ini) << c.program;
    EXPECT_EQ(names.flash_image, c.fl0) << c.program;
  }
}

}  // namespace
