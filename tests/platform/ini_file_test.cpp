/*
 * Checks an INI reader and writer through real files in the test temp folder. Text is written out,
 * loaded into an IniFile, queried with Get or changed with Set, then saved and compared byte for
 * byte. Set changes only the object in memory; the file changes on Save. The cases fix the lookup
 * rules, how much of a hand-written file survives an edit, and which names and values are refused.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The process id keeps test runs going on at the same time from sharing a file.
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + name + "." + std::to_string(getpid());
}

std::string WriteFile(const std::string& name, const std::string& text) {
  std::string path = TempPath(name);
  // Binary mode leaves "\r\n" and the byte order mark as given. The temporary stream is destroyed
  // at the end of the statement, so the file is flushed and closed before its path is returned.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

const char kSample[] =
    "; written by hand\n"
    "stray=before any section\n"
    "[WINDOW POSITION]\n"
    "X=-20\n"
    "  y  =  300  \n"
    "\n"
    "[Serial Ports]\n"
    "COM2 = \"/dev/serial/by-id/usb adapter\"\n"
    "COM2=/dev/ttyS9\n"
    ";COM3=/dev/ttyS2\n"
    "COM4=\n"
    "no equals sign here\n"
    "[SERIAL PORTS]\n"
    "COM1=/dev/second-section\n";

TEST(IniFileTest, ReadsValuesByCaseBlindNamesFirstOneWinning) {
  IniFile ini;
  ASSERT_TRUE(ini.Load(WriteFile("sample.ini", kSample)));
  struct Case {
    const char* section;
    const char* key;
    // nullopt means the key was not found; an empty string means it is there with nothing after
    // the equals sign, as COM4 is.
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"WINDOW POSITION", "X", "-20"},
      {"window position", "Y", "300"},
      {"SERIAL PORTS", "com2", "/dev/serial/by-id/usb adapter"},  // quotes dropped; the repeat is ignored
      {"SERIAL PORTS", "COM3", std::nullopt},                      // commented out
      {"SERIAL PORTS", "COM4", ""},
      {"SERIAL PORTS", "COM1", std::nullopt},  // only the first section of a name counts
      {"SERIAL PORTS", "X", std::nullopt},     // a key of another section
      {"WINDOW POSITION", "stray", std::nullopt},
      {"NO SUCH SECTION", "X", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ini.Get(c.section, c.key), c.value) << c.section << " / " << c.key;
  }
}

TEST(IniFileTest, ReadsFilesWithWindowsLineEndsAndAByteOrderMark) {
  IniFile ini;
  // The byte order mark stands directly before the bracket, so a reader that kept it would miss
  // the section header; a kept "\r" would end up in the value.
  ASSERT_TRUE(ini.Load(WriteFile("crlf.ini", "\xEF\xBB\xBF[SERIAL PORTS]\r\nCOM2=/dev/ttyUSB0\r\n")));
  EXPECT_EQ(ini.Get("SERIAL PORTS", "COM2"), "/dev/ttyUSB0");
}

TEST(IniFileTest, WritingChangesOnlyTheKeyWrittenAndKeepsEverythingElse) {
  std::string path = WriteFile("keep.ini", kSample);
  IniFile ini;
  ASSERT_TRUE(ini.Load(path));
  // The whole line is rewritten with the caller's spelling of the key: "X=-20" becomes "x=150".
  ASSERT_TRUE(ini.Set("window position", "x", "150"));   // replaced where it stands
  ASSERT_TRUE(ini.Set("WINDOW POSITION", "Z", "7"));     // added before the blank line
  // The commented-out COM3 does not count as the key and stays as it is; the new line goes to the
  // end of the first matching section, not the later [SERIAL PORTS].
  ASSERT_TRUE(ini.Set("SERIAL PORTS", "COM3", "/dev/ttyS3"));
  ASSERT_TRUE(ini.Set("NEW SECTION", "Key", "value"));  // added at the end
  ASSERT_TRUE(ini.Save(path));
  EXPECT_EQ(ReadFile(path),
            "; written by hand\n"
            "stray=before any section\n"
            "[WINDOW POSITION]\n"
            "x=150\n"
            "  y  =  300  \n"
            "Z=7\n"
            "\n"
            "[Serial Ports]\n"
            "COM2 = \"/dev/serial/by-id/usb adapter\"\n"
            "COM2=/dev/ttyS9\n"
            ";COM3=/dev/ttyS2\n"
            "COM4=\n"
            "no equals sign here\n"
            "COM3=/dev/ttyS3\n"
            "[SERIAL PORTS]\n"
            "COM1=/dev/second-section\n"
            "\n"
            "[NEW SECTION]\n"
            "Key=value\n");

  // A fresh object reads the values back from the file, not from the memory of the one that wrote
  // them.
  IniFile again;
  ASSERT_TRUE(again.Load(path));
  EXPECT_EQ(again.Get("WINDOW POSITION", "X"), "150");
  EXPECT_EQ(again.Get("SERIAL PORTS", "COM3"), "/dev/ttyS3");
}

TEST(IniFileTest, MissingFileReadsEmptyAndIsMadeOnSave) {
  std::string path = TempPath("missing.ini");
  // Clears away a file left by an earlier run with the same process id; the result does not
  // matter, since the file is normally absent.
  std::remove(path.c_str());
  IniFile ini;
  EXPECT_FALSE(ini.Load(path));
  EXPECT_EQ(ini.Get("WINDOW POSITION", "X"), std::nullopt);
  ASSERT_TRUE(ini.Set("WINDOW POSITION", "X", "-9223372036854775808"));
  ASSERT_TRUE(ini.Save(path));
  // In an empty file the new section starts on the first line, without the blank line that sets it
  // off from earlier text.
  EXPECT_EQ(ReadFile(path), "[WINDOW POSITION]\nX=-9223372036854775808\n");
}

TEST(IniFileTest, RefusesTextThatWouldBreakTheLines) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  // Each of these would read back as something else. Key "X=Y" with value "1" would become key "X"
  // with value "Y=1", "[T]" would look like a section header, ";X" like a comment, and a line
  // break would start a second line.
  const Case cases[] = {
      {"", "X", "1"},        {"S", "", "1"},          {"S]", "X", "1"},       {"S", "X=Y", "1"},
      {"S", "X", "1\nY=2"},  {"S\n[T", "X", "1"},     {"S", "[T]", "1"},      {"S", ";X", "1"},
  };
  IniFile ini;
  for (const Case& c : cases) {
    EXPECT_FALSE(ini.Set(c.section, c.key, c.value)) << c.section << " / " << c.key << " / " << c.value;
  }
  std::string path = TempPath("refused.ini");
  ASSERT_TRUE(ini.Save(path));
  // A refused Set must leave nothing behind, not even the header of the section it named.
  EXPECT_EQ(ReadFile(path), "");
}

TEST(IniFileTest, SaveIntoAMissingFolderFails) {
  IniFile ini;
  ASSERT_TRUE(ini.Set("WINDOW POSITION", "X", "1"));
  // Save makes a missing file but not the folders above it.
  EXPECT_FALSE(ini.Save(TempPath("no/such/folder/file.ini")));
}

}  // namespace
