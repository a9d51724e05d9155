/*
 * Keeps a settings file as a list of text lines and parses a line again each time it is looked at,
 * so there is no second model to keep in step. Lookups find a section header first and then scan
 * for the key up to the next header. Changes replace or insert whole lines in memory, and nothing
 * reaches the disk until the document is saved.
 */
#include "platform/ini_file.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;
  std::string_view value;
};

// The result is a view into `text`, so it lives only as long as the caller's characters; all-blank
// text gives an empty view.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x != y && std::tolower(x) != std::tolower(y)) return false;
  }
  return true;
}

// Sorts a line into header, key or other. Name and value are views into `line`, so they must be
// used before that line is changed or moved.
ParsedLine Parse(std::string_view line) {
  ParsedLine parsed;
  std::string_view text = Trim(line);
  if (text.empty() || text.front() == ';') return parsed;
  if (text.front() == '[') {
    size_t close = text.find(']');
    parsed.kind = LineKind::Section;
    // For "[ A ]" the bracket is at 4, so 3 characters from index 1 give " A ", trimmed to "A".
    // Without a closing bracket the rest of the line is the name.
    parsed.name = Trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return parsed;
  }
  // The first '=' splits the line, so a value may contain more of them.
  size_t equals = text.find('=');
  if (equals == std::string_view::npos) return parsed;
  parsed.kind = LineKind::Key;
  parsed.name = Trim(text.substr(0, equals));
  std::string_view value = Trim(text.substr(equals + 1));
  // Blanks were trimmed before the quotes come off, so blanks inside the quotes survive. The size
  // test keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  parsed.value = value;
  return parsed;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

bool IniFile::Load(const std::string& path) {
  lines_.clear();
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line)) {
    // getline removes only '\n', so a file with CRLF line ends would otherwise keep '\r' on every
    // line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
  }
  // A byte-order mark written by some editors would hide the first header.
  if (!lines_.empty() && lines_.front().starts_with("\xEF\xBB\xBF")) lines_.front().erase(0, 3);
  return true;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  int header = FindSection(section);
  if (header < 0) return std::nullopt;
  int at = FindKey(header, key);
  if (at < 0) return std::nullopt;
  return std::string(Parse(lines_[at]).value);
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  // These checks come before any change, so a refused call leaves the lines alone. A key such as
  // "[x" would be read back as a header and ";x" as a comment.
  if (section.empty() || key.empty() || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
      key.find('=') != std::string_view::npos || section.find(']') != std::string_view::npos || key.front() == '[' ||
      key.front() == ';') {
    return false;
  }
  std::string line = std::string(key) + "=" + std::string(value);
  int header = FindSection(section);
  if (header < 0) {
    // A new section is set off by one blank line, unless the file is empty or already ends in one.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::move(line));
    return true;
  }
  int at = FindKey(header, key);
  if (at >= 0) {
    lines_[at] = std::move(line);
    return true;
  }
  // After the last non-blank line of the section, so that the blank line
  // before the next section stays where it is.
  int last = header;
  // With the header at 0, a key at 1, a blank at 2 and the next header at 3, `last` ends as 1 and
  // the new line goes in at index 2.
  for (int i = header + 1; i < static_cast<int>(lines_.size()); ++i) {
    if (Parse(lines_[i]).kind == LineKind::Section) break;
    if (!Trim(lines_[i]).empty()) last = i;
  }
  lines_.insert(lines_.begin() + last + 1, std::move(line));
  return true;
}

bool IniFile::Save(const std::string& path) const {
  // The temporary file lies beside the target, so the rename normally stays within one file system
  // and can replace the target in one step.
  std::string temporary = path + ".new";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    for (const std::string& line : lines_) file << line << '\n';
    // Stream writes are buffered, so a full disk may show only at the flush; it must be checked
    // before the old file is replaced. The enclosing block closes the stream before the rename.
    file.flush();
    if (!file) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

int IniFile::FindSection(std::string_view section) const {
  section = Trim(section);
  for (size_t i = 0; i < lines_.size(); ++i) {
    ParsedLine parsed = Parse(lines_[i]);
    if (parsed.kind == LineKind::Section && EqualsIgnoringCase(parsed.name, section)) return static_cast<int>(i);
  }
  return -1;
}

int IniFile::FindKey(int header, std::string_view key) const {
  key = Trim(key);
  // Callers pass a header index already checked to be non-negative. Stopping at the next header
  // keeps a key of the same name in a later section from matching.
  for (size_t i = header + 1; i < lines_.size(); ++i) {
    ParsedLine parsed = Parse(lines_[i]);
    if (parsed.kind == LineKind::Section) break;
    if (parsed.kind == LineKind::Key && EqualsIgnoringCase(parsed.name, key)) return static_cast<int>(i);
  }
  return -1;
}
