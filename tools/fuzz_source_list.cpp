// libFuzzer target for the stored bus list's reader (built by
// tools/fuzz_source_list.sh, not by CMake). Each input is taken as the bytes
// of settings item 107: the reader must stay inside them and keep at most
// 255 records of at most 255 values; what it kept, written back and read
// again, must give the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "foundation/settings_stream.h"
#include "nmea/data/data_sources_stream.h"

namespace {

DataSources Read(const uint8_t* data, size_t size, int32_t* position) {
  SettingsStream stream;
  stream.SetContents(data, static_cast<int32_t>(size));
  DataSources list;
  ReadDataSources(stream, list);
  *position = stream.ReadPosition();
  return list;
}

// The stored form of the list; empty when it does not fit a settings field.
std::vector<uint8_t> Written(DataSources& list) {
  SettingsStream stream;
  WriteDataSources(stream, list);
  if (stream.WriteFailed()) return {};
  return std::vector<uint8_t>(stream.Bytes(), stream.Bytes() + stream.ByteCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > SettingsStream::kLargestSize) return 0;
  int32_t position = 0;
  DataSources list = Read(data, size, &position);
  if (position > static_cast<int32_t>(size) || list.Count() > 255) std::abort();
  for (int32_t i = 0; i < list.Count(); ++i) {
    if (list.GetValueCountAt(i) > 255) std::abort();
  }
  const std::vector<uint8_t> once = Written(list);
  if (once.empty()) return 0;
  DataSources again = Read(once.data(), once.size(), &position);
  if (position != static_cast<int32_t>(once.size()) || Written(again) != once) {
    std::fprintf(stderr, "the list read back differently (%d records, %d again)\n", list.Count(), again.Count());
    std::abort();
  }
  return 0;
}
