/*
 * Turns generated bytes into C++ source text and puts finished text on disk. The private helpers
 * decide, byte by byte, between the character itself and an octal escape. The public functions
 * share no state and can be called in any order.
 */
#include "byte_blob.h"

#include <fstream>
#include <sstream>

namespace fontgen {

namespace {

// '?' is escaped along with the quote and the backslash, so that no trigraph can form in the
// literal.
bool Printable(uint8_t b) { return b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?'; }

// An octal escape as short as the next character allows: an escape takes up
// to three octal digits, so one followed by a digit 0..7 is written in full.
std::string OctalEscape(uint8_t b, bool digit_follows) {
  std::string digits;
  for (int v = b; v > 0 || digits.empty(); v >>= 3) digits.insert(digits.begin(), static_cast<char>('0' + (v & 7)));
  // Byte 7 before the character '1' becomes \0071; written as \71 it would read as the single
  // character '9'.
  if (digit_follows) digits.insert(0, 3 - digits.size(), '0');
  return "\\" + digits;
}

}  // namespace

std::string CppStringLiteral(const std::vector<uint8_t>& bytes, const std::string& indent) {
  constexpr size_t kLineLength = 100;
  std::string out;
  std::string line = indent + "\"";
  for (size_t i = 0; i < bytes.size(); ++i) {
    uint8_t b = bytes[i];
    if (Printable(b)) {
      line += static_cast<char>(b);
    } else {
      bool digit_follows = i + 1 < bytes.size() && bytes[i + 1] >= '0' && bytes[i + 1] <= '7';
      line += OctalEscape(b, digit_follows);
    }
    if (line.size() >= kLineLength) {
      out += line + "\"\n";
      line = indent + "\"";
    }
  }
  out += line + "\"";
  return out;
}

std::vector<uint8_t> PackZeroRuns(const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> packed;
  for (size_t i = 0; i < bytes.size();) {
    if (bytes[i] != 0) {
      packed.push_back(bytes[i++]);
      continue;
    }
    size_t run = 0;
    while (i + run < bytes.size() && bytes[i + run] == 0 && run < 255) ++run;
    // The cap of 255 lets the count fit one byte: 300 zeros pack as 0, 255, 0, 45.
    packed.push_back(0);
    packed.push_back(static_cast<uint8_t>(run));
    i += run;
  }
  return packed;
}

bool WriteFileIfChanged(const std::string& path, const std::string& text) {
  std::ifstream old(path, std::ios::binary);
  if (old) {
    std::ostringstream current;
    current << old.rdbuf();
    // An unchanged file is never opened for writing, so it keeps its modification time.
    if (current.str() == text) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace fontgen
