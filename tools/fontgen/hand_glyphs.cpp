/*
 * Parses the hand-drawn glyph text into two maps keyed by character code. A glyph is a header
 * line, with a hex code and optionally the word narrow, followed by five rows of '#' and '.'.
 * Malformed input ends the program through Fail, so the caller never receives a partial glyph.
 */
#include "hand_glyphs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace fontgen {

namespace {

constexpr int kRows = 5;

[[noreturn]] void Fail(const std::string& path, int line, const char* what) {
  std::fprintf(stderr, "fontgen: %s:%d: %s\n", path.c_str(), line, what);
  std::exit(1);
}

InkBitmap FromRows(const std::vector<std::string>& rows) {
  InkBitmap ink;
  ink.width = static_cast<int>(rows[0].size());
  ink.rows = kRows;
  ink.top = kRows;
  ink.advance = ink.width;
  for (const std::string& row : rows) {
    for (char c : row) ink.pixels.push_back(c == '#' ? 255 : 0);
  }
  return ink;
}

}  // namespace

HandGlyphs ReadHandGlyphs(const std::string& path) {
  std::ifstream in(path);
  if (!in) Fail(path, 0, "cannot read");
  HandGlyphs glyphs;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Comments and blank lines are recognised only between glyphs; inside one, a leading '#' is
    // ink.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream header(line);
    std::string hex;
    header >> hex;
    char* end = nullptr;
    long code = std::strtol(hex.c_str(), &end, 16);
    // The length test refuses "041", which strtol alone would accept as 0x41.
    if (hex.size() != 2 || *end || code < 0x20 || code > 0x7E) Fail(path, number, "expected a code in hex");
    // Must come before the row loop, which overwrites `line`.
    bool narrow = line.find(" narrow") != std::string::npos;
    std::vector<std::string> rows;
    for (int r = 0; r < kRows; ++r) {
      if (!std::getline(in, line)) Fail(path, number, "glyph cut short");
      ++number;
      if (line.empty() || line.find_first_not_of("#.") != std::string::npos) Fail(path, number, "bad row");
      if (!rows.empty() && line.size() != rows[0].size()) Fail(path, number, "rows of different lengths");
      rows.push_back(line);
    }
    (narrow ? glyphs.narrow : glyphs.regular)[static_cast<uint8_t>(code)] = FromRows(rows);
  }
  return glyphs;
}

}  // namespace fontgen
