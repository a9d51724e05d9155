// Prints what a settings file (".dat") holds: the state of its two banks,
// then the layout table and every field of every item of the bank that the
// unit would load, as stored (before the start-up reset that a non-zero Demo
// Mode flag asks for).
//
//   datdump <file.dat>
//
// Exit status: 0 when a bank is valid, 1 when neither is (the unit would
// start empty), 2 when the file cannot be read.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "services/settings_file_dump.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: datdump <file.dat>\n");
    return 2;
  }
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
