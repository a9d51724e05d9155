/*
 * Steps through input and output with one integer accumulator, so the ratio needs no division or
 * fractions.
 */
#include "sonar/sonar_resample.h"

#include <algorithm>
#include <cstring>

void SonarResample(int32_t src_len, const uint8_t* src, int32_t dst_len, uint8_t* dst) {
  if (src_len <= 0 || dst_len <= 0) return;
  if (src_len == dst_len) {
    std::memcpy(dst, src, static_cast<size_t>(src_len));
    return;
  }
  // The accumulator counts in units of 1 / (src_len x dst_len) of the span.
  int32_t a = 0;
  int32_t j = 0;
  if (dst_len < src_len) {
    // Five samples into two: `a` runs 5, 3, 1 and takes two samples, then 6, 4, 2, 0 and takes the
    // other three.
    for (int32_t i = 0; i < dst_len; ++i) {
      a += src_len;
      uint8_t peak = 0;
      do {
        peak = std::max(peak, src[j++]);
        a -= dst_len;
      } while (a >= dst_len && j < src_len);
      dst[i] = peak;
    }
    return;
  }
  for (int32_t i = 0; i < src_len; ++i) {
    a += dst_len;
    do {
      dst[j++] = src[i];
      a -= src_len;
    } while (a >= src_len && j < dst_len);
  }
}
