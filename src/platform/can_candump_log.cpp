/*
 * Converts between candump log lines and CAN frames, one line at a time and without shared state.
 * The parser trims the line, cuts off time, interface and frame in that order, and returns the
 * status of the first part that fails. The identifier is parsed before the data because it sets
 * the frame flags to which the data step adds the remote flag. The formatter writes the same
 * layout, so its lines can be read back.
 */
#include "platform/can_candump_log.h"

#include <algorithm>
#include <cstdio>

namespace {

// Lies just above the 29 identifier bits, so it shares the eight-digit field with an extended
// identifier.
constexpr uint32_t kErrorFrameBit = 0x20000000;
constexpr size_t kMaxLoggedBytes = 64;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool ParseDecimal(std::string_view text, uint64_t& value) {
  // Twelve digits at most keep the sum in ParseTime within 64 bits: under 10^12 seconds is under
  // 10^18 microseconds.
  if (text.empty() || text.size() > 12) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return true;
}

// "(seconds.micros)" with exactly six digits of microseconds.
bool ParseTime(std::string_view field, uint64_t& time_us) {
  if (field.size() < 4 || field.front() != '(' || field.back() != ')') return false;
  field = field.substr(1, field.size() - 2);
  size_t dot = field.find('.');
  uint64_t seconds = 0;
  uint64_t micros = 0;
  // Exactly six digits let the fraction count as microseconds without scaling: (12.000345) gives
  // 12 * 1000000 + 345 = 12000345.
  if (dot == std::string_view::npos || field.size() - dot - 1 != 6) return false;
  if (!ParseDecimal(field.substr(0, dot), seconds) || !ParseDecimal(field.substr(dot + 1), micros)) return false;
  time_us = seconds * 1000000 + micros;
  return true;
}

bool ParseIdentifier(std::string_view text, CanFrame& frame) {
  // The number of digits, not the value, tells the kinds apart: 123 is a standard frame and
  // 00000123 an extended one.
  if (text.size() != 3 && text.size() != 8) return false;
  uint32_t value = 0;
  for (char c : text) {
    int digit = HexValue(c);
    if (digit < 0) return false;
    value = value << 4 | static_cast<uint32_t>(digit);
  }
  if (text.size() == 3) {
    if (value > kCanStandardIdMask) return false;
    frame.flags = kCanFlagStandard;
    frame.identifier = value;
    return true;
  }
  // Any bit besides the identifier and the error bit is refused. 20000004 becomes an extended
  // error frame with identifier 4.
  if (value & ~(kCanExtendedIdMask | kErrorFrameBit)) return false;
  frame.flags = kCanFlagExtended;
  if (value & kErrorFrameBit) frame.flags |= kCanFlagError;
  frame.identifier = value & kCanExtendedIdMask;
  return true;
}

CandumpParse ParseData(std::string_view text, CanFrame& frame) {
  // The caller splits at the first '#', so a second one, the mark of an FD frame, arrives here as
  // the first character.
  if (!text.empty() && text.front() == '#') return CandumpParse::FdFrame;
  if (!text.empty() && (text.front() == 'R' || text.front() == 'r')) {
    frame.flags |= kCanFlagRemote;
    frame.length = 0;
    if (text.size() == 2 && text[1] >= '0' && text[1] <= '8') frame.length = static_cast<uint8_t>(text[1] - '0');
    else if (text.size() != 1) return CandumpParse::BadData;
    return CandumpParse::Ok;
  }
  // Bytes may be separated by dots (candump -L never writes them, canplayer
  // reads them).
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '.') {
      ++i;
      continue;
    }
    if (i + 1 >= text.size() || count >= kMaxLoggedBytes) return CandumpParse::BadData;
    int high = HexValue(text[i]);
    int low = HexValue(text[i + 1]);
    if (high < 0 || low < 0) return CandumpParse::BadData;
    // Bytes past kCanMaxDataLength are checked and counted but not stored, so `length` can exceed
    // the data held, up to 64. Code that reads `data` must limit it, as FormatCandumpLine does.
    if (count < kCanMaxDataLength) frame.data[count] = static_cast<uint8_t>(high << 4 | low);
    ++count;
    i += 2;
  }
  frame.length = static_cast<uint8_t>(count);
  return CandumpParse::Ok;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// Cuts the next blank-separated field off the front of `text`.
std::string_view NextField(std::string_view& text) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    text = {};
    return {};
  }
  text.remove_prefix(start);
  size_t end = text.find_first_of(" \t");
  std::string_view field = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end);
  return field;
}

}  // namespace

CandumpParse ParseCandumpLine(std::string_view line, CandumpRecord& out) {
  line = Trim(line);
  if (line.empty() || line.front() == '#') return CandumpParse::Empty;
  // An empty or comment line leaves `out` as it was; after a later failure it holds the parts
  // parsed so far.
  out = CandumpRecord{};
  if (!ParseTime(NextField(line), out.time_us)) return CandumpParse::BadTime;
  out.interface = NextField(line);
  if (out.interface.empty() || out.interface.size() > 15) return CandumpParse::BadInterface;
  std::string_view frame_text = NextField(line);
  size_t hash = frame_text.find('#');
  if (hash == std::string_view::npos) return CandumpParse::BadIdentifier;
  if (!ParseIdentifier(frame_text.substr(0, hash), out.frame)) return CandumpParse::BadIdentifier;
  return ParseData(frame_text.substr(hash + 1), out.frame);
}

std::string FormatCandumpLine(uint64_t time_us, std::string_view interface, const CanFrame& frame) {
  char head[64];
  // A frame with both kind flags, or neither, is written as extended.
  bool standard = (frame.flags & kCanFlagStandard) && !(frame.flags & kCanFlagExtended);
  uint32_t id = frame.identifier & (standard ? kCanStandardIdMask : kCanExtendedIdMask);
  // This bit makes the identifier eight digits long even under %03X, so an error frame reads back
  // as extended.
  if (frame.flags & kCanFlagError) id |= kErrorFrameBit;
  int n = std::snprintf(head, sizeof(head), "(%010llu.%06llu) ", static_cast<unsigned long long>(time_us / 1000000),
                        static_cast<unsigned long long>(time_us % 1000000));
  std::string line(head, static_cast<size_t>(n));
  line.append(interface);
  n = std::snprintf(head, sizeof(head), standard ? " %03X#" : " %08X#", static_cast<unsigned>(id));
  line.append(head, static_cast<size_t>(n));
  // A remote frame is written without its length, which reads back as 0.
  if (frame.flags & kCanFlagRemote) {
    line += 'R';
  } else {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    uint8_t length = std::min<uint8_t>(frame.length, kCanMaxDataLength);
    for (uint8_t i = 0; i < length; ++i) {
      line += kDigits[frame.data[i] >> 4];
      line += kDigits[frame.data[i] & 0xF];
    }
  }
  line += '\n';
  return line;
}
