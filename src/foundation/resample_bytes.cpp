/*
 * Carries an integer error term from step to step, which spreads the picked or repeated bytes
 * evenly without any division.
 */
#include "foundation/resample_bytes.h"

int32_t ResampleBytes(int32_t source_count, const uint8_t* source, int32_t target_count, uint32_t* target) {
  if (source_count < 1 || target_count < 1) return 0;
  int64_t error = 0;
  if (source_count >= target_count) {
    // Five bytes onto two targets: the error runs 5, 3, 1, then 6, 4, 2, 0, which picks bytes 0
    // and 2.
    int32_t s = 0;
    for (int32_t t = 0; t < target_count; ++t) {
      target[t] = static_cast<uint32_t>(source[s]) << 8;
      error += source_count;
      while (error >= target_count) {
        error -= target_count;
        ++s;
      }
    }
  } else {
    // Two bytes onto five targets: byte 0 is written twice and byte 1 three times. The error ends
    // at 0, so exactly target_count values are written.
    int32_t t = 0;
    for (int32_t s = 0; s < source_count; ++s) {
      error += target_count;
      while (error >= source_count) {
        error -= source_count;
        target[t++] = static_cast<uint32_t>(source[s]) << 8;
      }
    }
  }
  return static_cast<int32_t>(error);
}
