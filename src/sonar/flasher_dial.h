#pragma once
// The geometry and colouring of the flasher's dial, apart from the pane: the
// 184-step circle (step 0 at 12 o'clock, 46 at 3, 92 at 6, 138 at 9, going
// clockwise), the ring map that the mirrored-shape drawer paints the ring
// from, and the 961-entry colour list that the newest ping fills.

#include <cstdint>

#include "graphics/geometry.h"

constexpr int32_t kFlasherCircleSteps = 184;
constexpr int32_t kFlasherQuarterPoints = 47;  // steps 0..46 of one quarter
// Ring positions round the circle (angle codes 0..959) and the colour list,
// one entry more.
constexpr int32_t kFlasherRingCodes = 960;
constexpr int32_t kFlasherColourCount = 961;
// The samples of a ping record that the dial reads.
constexpr int32_t kFlasherSamples = 1920;
// A ring map byte outside the ring.
constexpr uint8_t kFlasherOutsideRing = 255;

// The points of one quarter circle for steps 0..46 relative to the centre:
// (round(radius x sin a), -round(radius x cos a)), a = step x pi / 92.
struct FlasherQuarter {
  Point points[kFlasherQuarterPoints];
};
FlasherQuarter MakeFlasherQuarter(int32_t radius);

// The point of `step` (0..183) on the quarter's circle relative to the
// centre; (0, 0) for any other step.
Point FlasherCirclePoint(const FlasherQuarter& quarter, int32_t step);

// The angle code of column c, row j (both from the centre, c to the right,
// j upwards) of the upper right quarter: 0 straight up, 240 on the
// horizontal axis.
uint8_t FlasherAngleCode(int32_t j, int32_t c);

// The ring between radii r - 1 and R (both inclusive) as the mirrored-shape
// drawer reads it: rows j = R - 1 down to 0, each the 255s of the hole
// inside the ring, the angle codes of the ring's columns and, where the ring
// ends before column R, one 255 that ends the row. `out` holds R x R bytes
// (every row fits in R); returns the bytes written, 0 when R < 1.
int32_t BuildFlasherRingMap(uint8_t* out, int32_t outer, int32_t inner);

// What the colour list is filled from: the ping's samples (a copy the pane
// may change) and how the ring shows them.
struct FlasherRingInput {
  const uint8_t* samples = nullptr;  // `count` samples from the upper depth limit
  int32_t count = 0;
  int32_t layout = 0;         // 0: the whole range round the ring; 1: range right, bottom zoom left
  float upper = 0.0f;         // the chart record's upper and lower depth (feet)
  float lower = 0.0f;
  float zoom_first = 0.0f;    // layout 1: the bottom zoom runs from this depth (feet, below the bottom)
  float zoom_last = 0.0f;     // ... to this one (above it)
};

// Fills the 961 entries with samples: layout 0 entry i = sample[i x 857793
// / 460800]; layout 1 entries 0..480 = sample[i x 1715586 / 460800], 481..490
// and 952..960 = 0 and 491..951 the bottom zoom window. A sample index
// outside the samples gives 0. Any layout but 1 counts as 0.
void FillFlasherColourList(uint8_t list[kFlasherColourCount], const FlasherRingInput& input);

// The surface fade of the shallow sensitivity level: n = round((20 - upper)
// x k) samples (at most 1919, k = 1920 / span) lose a x (n - i) / n each,
// a = 64 - round(upper x 3.2), not below 0.
void FadeFlasherSurface(uint8_t* samples, int32_t count, float upper, float lower);

// A sample index of the ping record as a ring entry (x 460800 / 857793).
int32_t FlasherEntryOfSample(int32_t sample_index);

// One tick of the dial's depth scale below its top.
struct FlasherTick {
  int32_t step;     // on the 184-step circle
  double value;     // depth, display units
  uint8_t major;    // a major tick with its label
  uint8_t last;     // the last tick of the range (its label is larger)
};
// The step of a depth on the scale from `top` to `bottom`: the range round
// the whole circle, or with layout 1 round its right half.
int32_t FlasherStepOf(double depth, double top, double bottom, int32_t layout);
// The ticks below the top of the scale (the top has its own): a minor step
// apart from the first after the top to the bottom (layout 0: the last minor
// step before it; layout 1: the bottom itself, at 6 o'clock), each major
// where it lies within half a circle step of a multiple of the major step,
// using the grid step for a span x 0.108333. At most `capacity` ticks;
// returns the number written.
int32_t ListFlasherTicks(double top, double bottom, int32_t layout, FlasherTick* out, int32_t capacity);
