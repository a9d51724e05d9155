/*
 * Checks how a path is divided into drive, directory, name and extension. The drive needs a
 * letter, a colon and a backslash; the directory runs through the last backslash, and the
 * extension starts at the last dot after it. Both forms of PathSplit are used, the one with output
 * pointers and the one returning PathParts.
 */
#include "foundation/path_split.h"

#include <gtest/gtest.h>

#include "text_helpers.h"

namespace {

TEST(PathSplitTest, DriveDirectoryNameAndExtension) {
  struct Case {
    const char* path;
    const char* drive;
    const char* directory;
    const char* name;
    const char* extension;
  };
  const Case cases[] = {
      {"C:\\LOGS\\TRACK.DAT", "C:\\", "LOGS\\", "TRACK", ".DAT"},
      {"d:\\a\\b\\c.tar.gz", "d:\\", "a\\b\\", "c.tar", ".gz"},
      {"C:\\TRACK.DAT", "C:\\", "", "TRACK", ".DAT"},
      {"C:\\", "C:\\", "", "", ""},
      {"C:\\LOGS\\", "C:\\", "LOGS\\", "", ""},
      {"C:\\README", "C:\\", "", "README", ""},
      {"C:\\NAME.", "C:\\", "", "NAME", "."},
      {"C:\\.hidden", "C:\\", "", "", ".hidden"},
      // Without a letter, ":" and a backslash the unit's own drive is meant.
      {"LOGS\\TRACK.DAT", "A:\\", "LOGS\\", "TRACK", ".DAT"},
      {"TRACK.DAT", "A:\\", "", "TRACK", ".DAT"},
      {"C:TRACK.DAT", "A:\\", "", "C:TRACK", ".DAT"},
      {"1:\\X.Y", "A:\\", "1:\\", "X", ".Y"},
      {"C:/X.Y", "A:\\", "", "C:/X", ".Y"},
      {"", "A:\\", "", "", ""},
      // A dot in a folder's name is not the file's extension.
      {"C:\\V1.2\\README", "C:\\", "V1.2\\", "README", ""},
      {"C:\\V1.2\\NOTES.TXT", "C:\\", "V1.2\\", "NOTES", ".TXT"},
  };
  for (const Case& c : cases) {
    // Every output starts as junk, so a part absent from the path must be actively emptied, not
    // left as it was.
    String drive("junk"), directory("junk"), name("junk"), extension("junk");
    PathSplit(String(c.path), &drive, &directory, &name, &extension);
    EXPECT_EQ(Markup(drive), c.drive) << c.path;
    EXPECT_EQ(Markup(directory), c.directory) << c.path;
    EXPECT_EQ(Markup(name), c.name) << c.path;
    EXPECT_EQ(Markup(extension), c.extension) << c.path;
  }
}

TEST(PathSplitTest, CyrillicNamesSplitAtTheirOwnDotAndBackslash) {
  // Both pages hold the ASCII punctuation at the same codes.
  const String path("C:\\|1|\xc0\\\xc1.txt");
  String name;
  // Null outputs are allowed for parts the caller does not want.
  PathSplit(path, nullptr, nullptr, &name, nullptr);
  EXPECT_EQ(CharsOf(name), (std::vector<FontChar>{{1, 0xc1}}));
  PathParts parts = PathSplit(path);
  // Separators are recognised by code whatever their page, and each part keeps the page of its
  // characters, here page 1 even for the backslash and the dot.
  EXPECT_EQ(CharsOf(parts.directory), (std::vector<FontChar>{{1, 0xc0}, {1, '\\'}}));
  EXPECT_EQ(CharsOf(parts.extension), (std::vector<FontChar>{{1, '.'}, {1, 't'}, {1, 'x'}, {1, 't'}}));
}

}  // namespace
