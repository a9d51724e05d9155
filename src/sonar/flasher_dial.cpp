/*
 * Turns depths and echo samples into places on the flasher's dial, by arithmetic alone and with no
 * state kept between calls. One quarter of the circle and of the ring is computed and the rest
 * follows by mirroring. The colour list then gives each ring position its sample, or 0 where there
 * is none. Ticks get their places from FlasherStepOf, so a depth placed with the same scale and
 * layout lines up with them.
 */
#include "sonar/flasher_dial.h"

#include <algorithm>
#include <cmath>

#include "foundation/rounding.h"
#include "foundation/trigonometry.h"
#include "sonar/grid_steps.h"

namespace {

// Half a step of the circle in radians (pi / 184), as the tables are made.
constexpr double kHalfStep = 0.017073873;

// Samples per ring entry, as fractions over 460800: the whole ring takes
// 93.125 % of the span (the range setting), half the ring the same range.
constexpr int64_t kEntryScale = 460800;
// Half the figure below, so both layouts end on the same sample: entry 960 here and entry 480
// there both give 823481280 / 460800 = 1787.
constexpr int64_t kWholeRingSamples = 857793;
constexpr int64_t kHalfRingSamples = 1715586;

constexpr int32_t kHalfRing = 480;
constexpr int32_t kZoomGapEnd = 490;   // entries 481..490 are blank
constexpr int32_t kZoomFirst = 491;
constexpr int32_t kZoomLast = 951;     // 952..960 are blank
constexpr int32_t kZoomOffset = 10;

uint8_t SampleAt(const FlasherRingInput& input, int64_t index) {
  if (index < 0 || index >= input.count || index >= kFlasherSamples) return 0;
  return input.samples[index];
}

}  // namespace

FlasherQuarter MakeFlasherQuarter(int32_t radius) {
  FlasherQuarter quarter;
  for (int32_t i = 0; i < kFlasherQuarterPoints; ++i) {
    const double angle = i * 2 * kHalfStep;
    quarter.points[i].x = static_cast<int16_t>(RoundDoubleToInt(radius * std::sin(angle)));
    quarter.points[i].y = static_cast<int16_t>(-RoundDoubleToInt(radius * std::cos(angle)));
  }
  return quarter;
}

Point FlasherCirclePoint(const FlasherQuarter& quarter, int32_t step) {
  if (step < 0 || step >= kFlasherCircleSteps) return Point{};
  const Point* t = quarter.points;
  // Odd quarters read the table backwards: step 50 takes point 42 with y negated. Step 138 needs
  // point 46, hence 47 points and not 46.
  switch (step / 46) {
    case 0: return t[step];
    case 1: return Point{t[92 - step].x, static_cast<int16_t>(-t[92 - step].y)};
    case 2: return Point{static_cast<int16_t>(-t[step - 92].x), static_cast<int16_t>(-t[step - 92].y)};
    default: return Point{static_cast<int16_t>(-t[184 - step].x), t[184 - step].y};
  }
}

uint8_t FlasherAngleCode(int32_t j, int32_t c) {
  // A quarter turn gives at most 240, so no code can be mistaken for the 255 outside the ring.
  return static_cast<uint8_t>(240 - IntAtan2(j, c) * kFlasherRingCodes / 2880);
}

int32_t BuildFlasherRingMap(uint8_t* out, int32_t outer, int32_t inner) {
  if (outer < 1) return 0;
  const int32_t hole = (inner - 1) * (inner - 1);
  const int32_t rim = outer * outer;
  int32_t written = 0;
  for (int32_t j = outer - 1; j >= 0; --j) {
    for (int32_t c = 0; c < outer; ++c) {
      const int32_t d = c * c + j * j;
      if (d > rim) {
        // Past the ring: the row ends (a row always has room for this 255,
        // since column c was not written yet).
        out[written++] = kFlasherOutsideRing;
        break;
      }
      // Hole columns keep a byte each, so a code's place in its row is its column. With outer 20
      // and inner 15, row 0 is fourteen 255s and six codes.
      if (d < hole) {
        out[written++] = kFlasherOutsideRing;
        continue;
      }
      out[written++] = FlasherAngleCode(j, c);
    }
  }
  return written;
}

void FillFlasherColourList(uint8_t list[kFlasherColourCount], const FlasherRingInput& input) {
  if (input.layout != 1) {
    for (int32_t i = 0; i < kFlasherColourCount; ++i) list[i] = SampleAt(input, i * kWholeRingSamples / kEntryScale);
    return;
  }
  for (int32_t i = 0; i <= kHalfRing; ++i) list[i] = SampleAt(input, i * kHalfRingSamples / kEntryScale);
  std::fill(list + kHalfRing + 1, list + kZoomGapEnd + 1, 0);
  const double k = kFlasherSamples / static_cast<double>(input.lower - input.upper);
  const int64_t s0 = RoundDoubleToInt((input.zoom_first - input.upper) * k);
  const int64_t s6 = RoundDoubleToInt((input.zoom_last - input.upper) * k);
  // Negative when zoom_first is the deeper end, so the entries then climb towards the surface: s0
  // = 1200 and s6 = 720 give sample 1190 at j = 0 and 730 at j = 460.
  const int64_t d = s6 - s0;
  for (int32_t j = 0; j <= kZoomLast - kZoomFirst; ++j) {
    list[kZoomFirst + j] = SampleAt(input, s0 + (kZoomOffset + j) * d / kHalfRing);
  }
  std::fill(list + kZoomLast + 1, list + kFlasherColourCount, 0);
}

void FadeFlasherSurface(uint8_t* samples, int32_t count, float upper, float lower) {
  const double k = kFlasherSamples / static_cast<double>(lower - upper);
  const int32_t n = std::min(RoundDoubleToInt((20.0 - upper) * k), kFlasherSamples - 1);
  // An upper limit of 20 feet or more has nothing to fade, and n divides below. With limits 0 and
  // 96, n is 400: sample 0 loses 64, sample 200 loses 32.
  if (n <= 0) return;
  const int32_t a = 64 - RoundDoubleToInt(upper * 3.2);
  for (int32_t i = 0; i <= n && i < count; ++i) {
    const int32_t q = a * (n - i) / n;
    samples[i] = static_cast<uint8_t>(std::max(0, samples[i] - q));
  }
}

int32_t FlasherEntryOfSample(int32_t sample_index) {
  return static_cast<int32_t>(sample_index * kEntryScale / kWholeRingSamples);
}

int32_t FlasherStepOf(double depth, double top, double bottom, int32_t layout) {
  const int32_t steps = layout == 1 ? kFlasherCircleSteps / 2 : kFlasherCircleSteps;
  return RoundDoubleToInt((depth - top) / (bottom - top) * steps);
}

int32_t ListFlasherTicks(double top, double bottom, int32_t layout, FlasherTick* out, int32_t capacity) {
  const double span = bottom - top;
  if (!(span > 0.0)) return 0;
  const GridStep grid = GridStepFor(span * 0.108333);
  const double major = grid.major;
  const double minor = grid.minor;
  const double half_step = span / 368.0;
  // Round the whole circle the bottom would fall on the top's place, so the ticks stop a minor
  // step earlier. For 0 to 60 with minor 5 the last is 55, or 60 in layout 1; the half step
  // absorbs rounding.
  const double end = bottom + half_step - (layout == 1 ? 0.0 : minor);
  // Starts at or before the top on a multiple of the minor step, then walks on until at least one
  // minor step past the top: top 3 with minor 5 starts at 10.
  double v = (RoundDoubleToInt(top / minor) - 1) * minor + 0.0001;
  while (v < top + minor) v += minor;
  int32_t count = 0;
  for (; v <= end && count < capacity; v += minor) {
    FlasherTick& tick = out[count++];
    tick.step = FlasherStepOf(v, top, bottom, layout);
    tick.value = v;
    tick.major = std::fabs(RoundDoubleToInt(v / major) * major - v) <= half_step ? 1 : 0;
    tick.last = v > end - minor ? 1 : 0;
  }
  return count;
}
