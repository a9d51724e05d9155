#pragma once
// A settings file of sections and keys (".ini"):
//
//   [SERIAL PORTS]
//   COM2=/dev/ttyUSB0
//
// Section and key names match without regard to case; blanks around names
// and values are dropped, and so is one pair of double quotes around a value.
// Lines starting with ';' are comments. Writing changes only the line of the
// key written (or adds it), so other sections, comments and unknown lines
// stay as they were.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniFile {
 public:
  // Reads the file. A missing or unreadable file reads as an empty one and
  // gives false.
  bool Load(const std::string& path);

  // The value of `key` in the first section named `section`, or nothing when
  // the section or key is absent. The first of repeated keys counts.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;

  // Sets `key` in `section`, adding the key at the end of the section or the
  // section at the end of the file when absent. False (nothing changed) for
  // an empty name, or text that would break the line structure: a line break
  // anywhere, '=' in the key or a key starting with '[' or ';', ']' in the
  // section.
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  // Writes the document to `path`, replacing the file in one step so that a
  // failure never leaves half a file; false when it cannot be written.
  bool Save(const std::string& path) const;

 private:
  // Index of the header line of the first section named `section`, or -1.
  int FindSection(std::string_view section) const;
  // Index of the line holding `key` in the section whose header is at
  // `header`, or -1.
  int FindKey(int header, std::string_view key) const;

  std::vector<std::string> lines_;
};
