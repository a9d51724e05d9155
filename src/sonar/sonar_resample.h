#pragma once
// Stretching or squeezing a run of sonar samples to another length: a
// shorter output takes the maximum of the samples each output sample covers
// (a thin echo is never lost), a longer one repeats samples. Used for the
// column, for ping records of a subscriber's sample count and for the chart
// images.

#include <cstdint>

// Resamples src_len samples into dst_len; nothing when either length is not
// positive, a copy when they are equal. 1920 -> 2000 writes every 24th
// source sample twice.
void SonarResample(int32_t src_len, const uint8_t* src, int32_t dst_len, uint8_t* dst);
