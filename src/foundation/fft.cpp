/*
 * Transforms complex integer samples in place with a radix-2 FFT. The inputs are first put into
 * bit-reversed order, then each stage joins pairs of blocks of length m into blocks of 2m, with
 * twiddle factors from one shared sine table. Both public transforms use the same path and differ
 * only in whether a stage may halve its values. The window function uses the same table but is a
 * separate step for the caller.
 */
#include "foundation/fft.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <numbers>
#include <utility>

namespace {

constexpr uint32_t kTableSize = 1u << kFftMaxLog2;
constexpr uint32_t kTableMask = kTableSize - 1;
constexpr uint32_t kQuarterPeriod = kTableSize / 4;
constexpr int kFractionBits = 13;

// 1 MB, so it is made when a transform first needs it and not at start-up.
std::unique_ptr<int32_t[]> g_sine_table;
std::once_flag g_sine_table_built;

// call_once lets several threads ask at the same time: one builds the table and the others wait
// until it is complete.
const int32_t* SineTable() {
  std::call_once(g_sine_table_built, [] {
    g_sine_table = std::make_unique<int32_t[]>(kTableSize);
    for (uint32_t k = 0; k < kTableSize; ++k) {
      g_sine_table[k] = static_cast<int32_t>(std::lround(std::sin(2 * std::numbers::pi * k / kTableSize) * 8192.0));
    }
  });
  return g_sine_table.get();
}

int32_t Sine(const int32_t* table, uint32_t index) { return table[index & kTableMask]; }
// Cosine is sine a quarter period later, so index 0 reads entry 65536, which is 8192. The mask
// wraps indexes past the end.
int32_t Cosine(const int32_t* table, uint32_t index) { return table[(index + kQuarterPeriod) & kTableMask]; }

int32_t MulQ13(int32_t a, int32_t b) { return static_cast<int32_t>((static_cast<int64_t>(a) * b) >> kFractionBits); }

void BitReverse(int32_t* re, int32_t* im, uint32_t n) {
  // j counts in bit-reversed order by carrying from the top bit downwards; for n = 8 it runs 4, 2,
  // 6, 1, 5, 3, 7.
  for (uint32_t i = 1, j = 0; i < n; ++i) {
    uint32_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j |= bit;
    // Swapping only when i < j exchanges each pair once; without the test the second visit would
    // undo the first.
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
}

bool NeedsHalving(const int32_t* re, const int32_t* im, uint32_t n) {
  for (uint32_t k = 0; k < n; ++k) {
    // llabs widens to 64 bits first, so even the most negative int32_t has a valid magnitude.
    if (std::llabs(re[k]) >= 4096 || std::llabs(im[k]) >= 4096) return true;
  }
  return false;
}

// The butterflies of one stage of length m; `halve` is 1 to halve the
// twiddle products and the outputs, else 0.
void RunStage(int32_t* re, int32_t* im, uint32_t n, uint32_t m, int table_shift, int halve, const int32_t* table) {
  for (uint32_t j = 0; j < m; ++j) {
    uint32_t index = j << table_shift;
    int32_t c = Cosine(table, index);
    int32_t minus_s = -Sine(table, index);
    for (uint32_t i = j; i < n; i += 2 * m) {
      uint32_t k = i + m;
      // Both parts of the product are computed before re[k] and im[k] are overwritten, since each
      // part needs both old values.
      int32_t t_re = (MulQ13(re[k], c) - MulQ13(im[k], minus_s)) >> halve;
      int32_t t_im = (MulQ13(re[k], minus_s) + MulQ13(im[k], c)) >> halve;
      int32_t u_re = re[i] >> halve;
      int32_t u_im = im[i] >> halve;
      re[k] = u_re - t_re;
      im[k] = u_im - t_im;
      re[i] = u_re + t_re;
      im[i] = u_im + t_im;
    }
  }
}

int Transform(int32_t* re, int32_t* im, int32_t log2n, bool auto_scale) {
  if (log2n < 0 || log2n > kFftMaxLog2) return -1;
  const int32_t* table = SineTable();
  uint32_t n = 1u << log2n;
  BitReverse(re, im, n);
  int halved_stages = 0;
  // The table step halves as m doubles, so that j covers half a period in every stage. At m = 2
  // the shift is 16, and j = 1 reads index 65536, a quarter period.
  int table_shift = kFftMaxLog2 - 1;
  for (uint32_t m = 1; m < n; m <<= 1, --table_shift) {
    int halve = auto_scale && NeedsHalving(re, im, n) ? 1 : 0;
    halved_stages += halve;
    RunStage(re, im, n, m, table_shift, halve, table);
  }
  return halved_stages;
}

}  // namespace

int32_t FftSine(uint32_t index) { return Sine(SineTable(), index); }

int FixedFft(int32_t* re, int32_t* im, int32_t log2n) {
  return Transform(re, im, log2n, false) < 0 ? -1 : 0;
}

int FixedFftAutoScale(int32_t* re, int32_t* im, int32_t log2n) { return Transform(re, im, log2n, true); }

void ApplyFftWindow(int32_t* samples, int32_t n) {
  if (n <= 0) return;
  const int32_t* table = SineTable();
  for (int32_t k = 0; k <= n / 2; ++k) {
    uint32_t index = static_cast<uint32_t>((static_cast<uint64_t>(k) << kFftMaxLog2) / static_cast<uint64_t>(n));
    // The weight runs from 4096 - 4096 = 0 at k = 0 to 4096 + 4096 = 8192, which is 1.0, at the
    // middle of an even n.
    int32_t weight = 4096 - Cosine(table, index) / 2;
    samples[k] = MulQ13(samples[k], weight);
    int32_t mirror = n - k;
    // The conditions keep a sample from being weighted twice. For n = 8, k = 1 also scales sample
    // 7, while samples 0 and 4 have no partner.
    if (k > 0 && mirror > n / 2 && mirror < n) samples[mirror] = MulQ13(samples[mirror], weight);
  }
}
