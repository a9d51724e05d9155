#include "foundation/wavelet.h"

#include <algorithm>
#include <vector>

namespace {

// Smoothing taps; the detail taps are the same numbers reversed with
// alternating signs (-32, -57, 214, -124).
constexpr int64_t kH0 = 124;
constexpr int64_t kH1 = 214;
constexpr int64_t kH2 = 57;
constexpr int64_t kH3 = -32;

int32_t Shift8(int64_t sum) { return static_cast<int32_t>(sum >> 8); }

void ForwardStep(int32_t* d, uint32_t n, std::vector<int32_t>& out) {
  uint32_t half = n / 2;
  for (uint32_t j = 0; j < half; ++j) {
    int64_t a = d[2 * j];
    int64_t b = d[2 * j + 1];
    int64_t c = d[(2 * j + 2) % n];
    int64_t e = d[(2 * j + 3) % n];
    out[j] = Shift8(kH0 * a + kH1 * b + kH2 * c + kH3 * e);
    out[half + j] = Shift8(kH3 * a - kH2 * b + kH1 * c - kH0 * e);
  }
}

void InverseStep(const int32_t* d, uint32_t n, std::vector<int32_t>& out) {
  uint32_t half = n / 2;
  const int32_t* s = d;
  const int32_t* w = d + half;
  for (uint32_t i = 0; i < half; ++i) {
    uint32_t before = (i + half - 1) % half;
    out[2 * i] = Shift8(kH0 * s[i] + kH3 * w[i] + kH1 * w[before] + kH2 * s[before]);
    out[2 * i + 1] = Shift8(kH1 * s[i] - kH2 * w[i] - kH0 * w[before] + kH3 * s[before]);
  }
}

}  // namespace

void WaveletStep(int32_t* data, uint32_t n, bool forward) {
  if (n < 4) return;
  std::vector<int32_t> out(data, data + n);
  if (forward) {
    ForwardStep(data, n, out);
  } else {
    InverseStep(data, n, out);
  }
  std::copy(out.begin(), out.end(), data);
}

void WaveletTransform(int32_t* data, uint32_t n, bool forward) {
  // The inverse runs the forward levels backwards, so that it also undoes a
  // length that is not a power of two.
  uint32_t levels[32];
  int count = 0;
  for (uint32_t level = n; level >= 4; level /= 2) levels[count++] = level;
  if (forward) {
    for (int i = 0; i < count; ++i) WaveletStep(data, levels[i], true);
  } else {
    for (int i = count; i-- > 0;) WaveletStep(data, levels[i], false);
  }
}
