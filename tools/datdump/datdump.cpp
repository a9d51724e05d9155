// Prints what a settings file (".dat") holds: the state of its two banks,
// then the layout table and every field of every item of the bank that the
// unit would load, as stored (before the start-up reset that a non-zero Demo
// Mode flag asks for).
//
//   datdump <file.dat>
//   datdump --write <item> <field> <hex bytes> <file.dat>
//
// The second form replaces one field (for example item 85, field 0, "01"
// switches Demo Mode on): the other items stay as stored, without the
// start-up reset, and both banks are written with their check words.
//
// Exit status: 0 when a bank is valid (or the field was written), 1 when
// neither is (the unit would start empty), 2 when the file cannot be read or
// written or the arguments are refused.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "services/settings_file_dump.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: datdump <file.dat>\n       datdump --write <item> <field> <hex bytes> <file.dat>\n");
  return 2;
}

bool ParseNumber(const char* text, uint32_t* out) {
  errno = 0;
  char* end = nullptr;
  unsigned long value = std::strtoul(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || text[0] == '-' || value > 0xFFFFFFFFul) return false;
  *out = static_cast<uint32_t>(value);
  return true;
}

bool ParseHex(const std::string& text, std::vector<uint8_t>* out) {
  if (text.empty() || text.size() % 2 != 0) return false;
  for (size_t i = 0; i < text.size(); i += 2) {
    char pair[3] = {text[i], text[i + 1], '\0'};
    char* end = nullptr;
    unsigned long value = std::strtoul(pair, &end, 16);
    if (end != pair + 2) return false;
    out->push_back(static_cast<uint8_t>(value));
  }
  return true;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& contents) {
  std::unique_ptr<os::RandomAccessFile> file = os::OpenFile(path);
  return file && file->WriteAt(0, contents.data(), contents.size()) && file->Sync();
}

int WriteField(char** argv) {
  uint32_t item = 0, field = 0;
  std::vector<uint8_t> bytes;
  if (!ParseNumber(argv[2], &item) || !ParseNumber(argv[3], &field)) {
    std::fprintf(stderr, "datdump: item and field are decimal numbers\n");
    return 2;
  }
  if (!ParseHex(argv[4], &bytes)) {
    std::fprintf(stderr, "datdump: the field's bytes are pairs of hex digits\n");
    return 2;
  }
  std::vector<uint8_t> file;
  if (!os::ReadWholeFile(argv[5], &file)) {
    std::fprintf(stderr, "datdump: cannot read %s: %s\n", argv[5], os::LastFileError().c_str());
    return 2;
  }
  std::string error;
  if (!WriteSettingsFileField(&file, item, field, bytes, &error)) {
    std::fprintf(stderr, "datdump: %s: %s; the file is left as it was\n", argv[5], error.c_str());
    return 2;
  }
  if (!WriteFile(argv[5], file)) {
    std::fprintf(stderr, "datdump: cannot write %s: %s\n", argv[5], os::LastFileError().c_str());
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "--write") return WriteField(argv);
  if (argc != 2) return Usage();
  std::vector<uint8_t> file;
  if (!os::ReadWholeFile(argv[1], &file)) {
    std::fprintf(stderr, "datdump: cannot read %s: %s\n", argv[1], os::LastFileError().c_str());
    return 2;
  }
  std::string listing = std::string(argv[1]) + ": ";
  int bank = DescribeSettingsFile(file.data(), file.size(), &listing);
  std::fputs(listing.c_str(), stdout);
  return bank < 0 ? 1 : 0;
}
