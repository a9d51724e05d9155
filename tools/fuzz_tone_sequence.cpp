// libFuzzer target for the stored form of tone sequences (built by
// tools/fuzz_tone_sequence.sh, not by CMake). Each input is read as an alarm
// sound item; a list that was accepted is written back and read again, which
// must give the same steps, and must never hold a sweep of 0 ms.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/settings_stream.h"
#include "servers/tone_notation.h"
#include "servers/tone_sequence_stored.h"

namespace {

bool HasEmptySweep(const ToneSequence& sequence) {
  for (const ToneStep* step = sequence.First(); step; step = step->NextStep()) {
    const auto* sweep = step->As<ToneStepSweep>();
    if (sweep && sweep->duration == 0) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > SettingsStream::kLargestSize) return 0;  // no stored item is longer
  SettingsStream stream;
  stream.SetContents(data, static_cast<int32_t>(size));
  RefPtr<ToneSequence> sequence;
  if (ReadToneSequence(stream, &sequence) != 0 || !sequence) return 0;
  std::string first = DescribeToneSequence(*sequence);
  if (HasEmptySweep(*sequence)) {
    std::fprintf(stderr, "a sweep of 0 ms was kept: %s\n", first.c_str());
    std::abort();
  }
  SettingsStream written;
  WriteToneSequence(written, sequence);
  if (written.WriteFailed()) return 0;  // longer than a record: never stored
  SettingsStream again;
  again.SetContents(written.Bytes(), written.ByteCount());
  RefPtr<ToneSequence> reread;
  if (ReadToneSequence(again, &reread) != 0 || !reread || DescribeToneSequence(*reread) != first) {
    std::fprintf(stderr, "written list read back differently:\n%s\n", first.c_str());
    std::abort();
  }
  return 0;
}
