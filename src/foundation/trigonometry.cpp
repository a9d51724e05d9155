/*
 * Supplies floating-point functions backed by a shared result memo, and integer functions backed
 * by two lookup tables or a rounded square root. Each cached call goes through one routine that
 * locks, looks in the slot chosen by the argument, and computes and overwrites on a miss. The
 * integer functions touch neither the memo nor the lock; they fold their input into the range the
 * tables cover and restore the sign or quadrant afterwards.
 */
#include "foundation/trigonometry.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <algorithm>

#include "kernel/kernel_lock.h"

namespace {

constexpr int kCacheSlots = 4096;

// No tag is 0, since the zero-filled memo uses 0 for an unused slot. With a 0 tag, a first call
// for 0.0 would match the empty entry and return its 0.0 result.
enum CacheTag : uint8_t {
  kCosTag = 1,
  kSinTag = 2,
  kAcosTag = 3,
  kAsinTag = 4,
  kTanTag = 5,
  kAtanTag = 6,
  kExpTag = 8,
  kSqrtTag = 9,
};

// One entry is spread over the same index of the three arrays, so the three must be written
// together under the lock.
struct TrigCache {
  std::array<uint8_t, kCacheSlots> tags{};
  std::array<double, kCacheSlots> arguments{};
  std::array<double, kCacheSlots> results{};
};

TrigCache& Cache() {
  static TrigCache cache;
  return cache;
}

// Returns the stored result when both the tag and the argument match, otherwise calls the function
// and replaces whatever the slot held. The lock is held across that call too, so no other caller
// sees a half-written entry. Comparing bits also keeps 0.0 and -0.0 apart, which share a slot.
double Cached(uint8_t tag, double x, double (*function)(double)) {
  KernelLockGuard lock;
  TrigCache& cache = Cache();
  int slot = TrigCacheSlot(x);
  // The bit patterns are compared, so that NaN finds its own slot again.
  if (cache.tags[slot] == tag && std::bit_cast<uint64_t>(cache.arguments[slot]) == std::bit_cast<uint64_t>(x)) {
    return cache.results[slot];
  }
  double result = function(x);
  cache.tags[slot] = tag;
  cache.arguments[slot] = x;
  cache.results[slot] = result;
  return result;
}

// round(cos(i degrees) x 65536), i = 0..90.
constexpr int32_t kCosTable[91] = {
    65536, 65526, 65496, 65446, 65376, 65287, 65177, 65048, 64898, 64729, 64540, 64332, 64104,
    63856, 63589, 63303, 62997, 62672, 62328, 61966, 61584, 61183, 60764, 60326, 59870, 59396,
    58903, 58393, 57865, 57319, 56756, 56175, 55578, 54963, 54332, 53684, 53020, 52339, 51643,
    50931, 50203, 49461, 48703, 47930, 47143, 46341, 45525, 44695, 43852, 42995, 42126, 41243,
    40348, 39441, 38521, 37590, 36647, 35693, 34729, 33754, 32768, 31772, 30767, 29753, 28729,
    27697, 26656, 25607, 24550, 23486, 22415, 21336, 20252, 19161, 18064, 16962, 15855, 14742,
    13626, 12505, 11380, 10252, 9121, 7987, 6850, 5712, 4572, 3430, 2287, 1144, 0,
};

// round(atan(i / 512) in degrees x 8), i = 0..512.
constexpr int16_t kAtanTable[513] = {
    0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 30, 31, 32, 33, 34, 35,
    36, 37, 38, 38, 39, 40, 41, 42, 43, 44, 45, 46, 46, 47, 48, 49, 50, 51, 52, 53,
    53, 54, 55, 56, 57, 58, 59, 60, 61, 61, 62, 63, 64, 65, 66, 67, 68, 68, 69, 70,
    71, 72, 73, 74, 75, 75, 76, 77, 78, 79, 80, 81, 81, 82, 83, 84, 85, 86, 87, 88,
    88, 89, 90, 91, 92, 93, 94, 94, 95, 96, 97, 98, 99, 100, 100, 101, 102, 103, 104, 105,
    106, 106, 107, 108, 109, 110, 111, 111, 112, 113, 114, 115, 116, 116, 117, 118, 119, 120, 121, 122,
    122, 123, 124, 125, 126, 126, 127, 128, 129, 130, 131, 131, 132, 133, 134, 135, 136, 136, 137, 138,
    139, 140, 140, 141, 142, 143, 144, 145, 145, 146, 147, 148, 149, 149, 150, 151, 152, 153, 153, 154,
    155, 156, 157, 157, 158, 159, 160, 161, 161, 162, 163, 164, 164, 165, 166, 167, 168, 168, 169, 170,
    171, 171, 172, 173, 174, 175, 175, 176, 177, 178, 178, 179, 180, 181, 181, 182, 183, 184, 185, 185,
    186, 187, 188, 188, 189, 190, 191, 191, 192, 193, 194, 194, 195, 196, 196, 197, 198, 199, 199, 200,
    201, 202, 202, 203, 204, 205, 205, 206, 207, 207, 208, 209, 210, 210, 211, 212, 213, 213, 214, 215,
    215, 216, 217, 218, 218, 219, 220, 220, 221, 222, 222, 223, 224, 225, 225, 226, 227, 227, 228, 229,
    229, 230, 231, 231, 232, 233, 233, 234, 235, 236, 236, 237, 238, 238, 239, 240, 240, 241, 242, 242,
    243, 244, 244, 245, 246, 246, 247, 248, 248, 249, 250, 250, 251, 252, 252, 253, 253, 254, 255, 255,
    256, 257, 257, 258, 259, 259, 260, 261, 261, 262, 262, 263, 264, 264, 265, 266, 266, 267, 267, 268,
    269, 269, 270, 271, 271, 272, 272, 273, 274, 274, 275, 275, 276, 277, 277, 278, 278, 279, 280, 280,
    281, 281, 282, 283, 283, 284, 284, 285, 286, 286, 287, 287, 288, 289, 289, 290, 290, 291, 292, 292,
    293, 293, 294, 294, 295, 296, 296, 297, 297, 298, 298, 299, 300, 300, 301, 301, 302, 302, 303, 303,
    304, 305, 305, 306, 306, 307, 307, 308, 308, 309, 309, 310, 311, 311, 312, 312, 313, 313, 314, 314,
    315, 315, 316, 317, 317, 318, 318, 319, 319, 320, 320, 321, 321, 322, 322, 323, 323, 324, 324, 325,
    325, 326, 326, 327, 327, 328, 328, 329, 329, 330, 330, 331, 332, 332, 333, 333, 334, 334, 335, 335,
    336, 336, 336, 337, 337, 338, 338, 339, 339, 340, 340, 341, 341, 342, 342, 343, 343, 344, 344, 345,
    345, 346, 346, 347, 347, 348, 348, 349, 349, 349, 350, 350, 351, 351, 352, 352, 353, 353, 354, 354,
    355, 355, 355, 356, 356, 357, 357, 358, 358, 359, 359, 360, 360,
};

}  // namespace

// Takes the low 32 bits of the double's pattern, so the slot depends on the argument alone and the
// tag must tell the functions apart. For 1.0 those bits are 0, which gives slot 2. The unsigned
// sum may wrap, and the remainder still lies in 0..4095.
int TrigCacheSlot(double x) {
  uint32_t low_bits = static_cast<uint32_t>(std::bit_cast<uint64_t>(x));
  return static_cast<int>((low_bits + 2u) % kCacheSlots);
}

// A lambda without captures converts to the plain function pointer that Cached takes, and its
// double parameter selects the double overload.
double CachedCos(double x) { return Cached(kCosTag, x, [](double v) { return std::cos(v); }); }
double CachedSin(double x) { return Cached(kSinTag, x, [](double v) { return std::sin(v); }); }
double CachedAcos(double x) { return Cached(kAcosTag, x, [](double v) { return std::acos(v); }); }
double CachedAsin(double x) { return Cached(kAsinTag, x, [](double v) { return std::asin(v); }); }
double CachedTan(double x) { return Cached(kTanTag, x, [](double v) { return std::tan(v); }); }
double CachedAtan(double x) { return Cached(kAtanTag, x, [](double v) { return std::atan(v); }); }
double CachedExp(double x) { return Cached(kExpTag, x, [](double v) { return std::exp(v); }); }
double CachedSqrt(double x) { return Cached(kSqrtTag, x, [](double v) { return std::sqrt(v); }); }

// Folds the angle onto the table's 0..90 by symmetry: 120 reads entry 60 and negates it, giving
// -32768, while 300 reads the same entry and gives 32768.
int32_t IntCosDeg(int32_t degrees) {
  int32_t d = degrees % 360;
  // The remainder keeps the sign of the dividend: -450 leaves -90, which becomes 270.
  if (d < 0) d += 360;
  if (d <= 90) return kCosTable[d];
  if (d <= 180) return -kCosTable[180 - d];
  if (d <= 270) return -kCosTable[d - 180];
  return kCosTable[360 - d];
}

// Uses sin(d) = cos(d - 90): 30 becomes -60, then 300, and yields 32768. Reducing first keeps the
// subtraction from overflowing near the lowest integer.
int32_t IntSinDeg(int32_t degrees) { return IntCosDeg(degrees % 360 - 90); }

int32_t IntAtan2(int32_t y, int32_t x) {
  // The lowest integer has no positive counterpart: take it as one above.
  y = std::max(y, -INT32_MAX);
  x = std::max(x, -INT32_MAX);
  // Handles the vertical axis apart; past this line the larger magnitude is at least 1, so the
  // division below has a nonzero divisor.
  if (x == 0) return y == 0 ? 0 : (y > 0 ? 720 : -720);
  int64_t a = std::abs(y);
  int64_t b = std::abs(x);
  // Dropping nine bits from both magnitudes nearly keeps their ratio. Only y is tested; a large x
  // alone is still fine, as the products below are 64-bit.
  if (a > 0x200000) {
    a >>= 9;
    b >>= 9;
  }
  // The smaller magnitude is divided by the larger, which keeps the index in 0..512. Steeper than
  // 45 degrees, the angle is measured from the vertical instead: (1, 1) gives 720 - 360 = 360.
  int32_t t = a >= b ? 720 - kAtanTable[(b * 512) / a] : kAtanTable[(a * 512) / b];
  if (x > 0) return y >= 0 ? t : -t;
  // Mirrors the first-quadrant angle for negative x: with t = 360, y = 1 gives 1080 and y = -1
  // gives -1080. A y of 0 counts as positive and gives 1440.
  return y >= 0 ? 1440 - t : t - 1440;
}

// The shift rounds down for negative angles as well: -4, half a degree, becomes -1, where a
// division by 8 would give 0.
int32_t IntAtan2Deg(int32_t y, int32_t x) { return IntAtan2(y, x) >> 3; }

int32_t IntSqrt(int32_t v) {
  // Going through uint32_t reads a negative v as a value of 2^31 or more, so the root is never
  // taken of a negative number.
  double root = std::sqrt(static_cast<double>(static_cast<uint32_t>(v)));
  return static_cast<int32_t>(root + 0.5);
}

int32_t IntHypot(int32_t x, int32_t y) {
  // The squares are formed unsigned because signed overflow is undefined. A negative leg still
  // squares correctly: -3 and 4 give 25, and the root 5. A sum of 2^32 or more wraps.
  uint32_t sum = static_cast<uint32_t>(x) * static_cast<uint32_t>(x) + static_cast<uint32_t>(y) * static_cast<uint32_t>(y);
  return IntSqrt(static_cast<int32_t>(sum));
}
