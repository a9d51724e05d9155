// Lists the built-in alarm sounds, kind by kind and variant by variant, in
// the tone notation (L, Tf/d, Rd, Sa-b/d, J), optionally with the bytes of
// their stored form.
//
//   soundcheck [--bytes]

#include <cstdio>
#include <cstring>

#include "foundation/settings_stream.h"
#include "servers/alarm_sounds.h"
#include "servers/tone_notation.h"
#include "servers/tone_sequence_stored.h"

namespace {

void PrintStoredBytes(const RefPtr<ToneSequence>& sound) {
  SettingsStream stream;
  WriteToneSequence(stream, sound);
  for (int32_t i = 0; i < stream.ByteCount(); ++i) {
    std::printf(i % 32 == 0 ? "    %02x" : " %02x", stream.Bytes()[i]);
    if (i % 32 == 31 || i + 1 == stream.ByteCount()) std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool with_bytes = argc == 2 && std::strcmp(argv[1], "--bytes") == 0;
  if (argc > 2 || (argc == 2 && !with_bytes)) {
    std::fprintf(stderr, "usage: soundcheck [--bytes]\n");
    return 2;
  }
  for (uint32_t kind = 0; kind < kAlarmKindCount; ++kind) {
    for (uint32_t variant = 0; variant < kAlarmSoundVariantCount; ++variant) {
      RefPtr<ToneSequence> sound;
      BuildAlarmSound(kind, variant, &sound);
      if (!sound) return 1;
      std::printf("kind %u variant %u (%d steps): %s\n", kind, variant, sound->Count(),
                  DescribeToneSequence(*sound).c_str());
      if (with_bytes) PrintStoredBytes(sound);
    }
  }
  return 0;
}
