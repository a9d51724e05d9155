// The marker styles of lines: ticks across the line (styles 9 to 11) and
// segments along the marker vector (12 to 14), the wavy line (15) and the
// arrowhead dots (16).

#include <cstdint>

#include "foundation/trigonometry.h"
#include "graphics/drawing_context.h"
#include "graphics/line_state.h"

namespace {

struct WaveStep {
  int8_t a;
  int8_t b;
};

// Fifths of the marker vector between which the wavy line draws each pixel's
// segment, one entry per pixel in turn.
constexpr WaveStep kWave[] = {{3, 5},   {3, 5},   {2, 4},   {0, 4},   {-3, 3}, {-4, 0}, {-4, -2},
                              {-5, -3}, {-5, -3}, {-4, -2}, {-4, 0},  {-3, 3}, {0, 4},  {2, 4}};
constexpr int kWaveSteps = sizeof(kWave) / sizeof(kWave[0]);

// Where the wave stands: one position shared by all surfaces and carried from
// line to line, so that a polyline waves on without a jump.
int g_wave_position = 0;

int32_t ScaleByFixed(int32_t fixed_16_16, int32_t n) {
  return static_cast<int32_t>((static_cast<int64_t>(fixed_16_16) * n + 32768) >> 16);
}

bool MovedDiagonally(const LineState& line, int x, int y) {
  return line.has_last && x != line.last_x && y != line.last_y;
}

}  // namespace

void DrawingContext::ComputeMarkerVector(LineState& line, int dx, int dy, int style) {
  int32_t angle = IntAtan2Deg(dx, dy) + 90 + (style == 16 ? 135 : 0);
  line.marker_dx = ScaleByFixed(IntSinDeg(angle), state_.marker_size);
  line.marker_dy = ScaleByFixed(IntCosDeg(angle), state_.marker_size);
}

void DrawingContext::DrawMarkerTick(const LineState& line, int x, int y) {
  int half = line.style == 9 ? 2 : (line.style == 10 ? 4 : 2 * state_.marker_size);
  int32_t tick_style = MarkerBaseStyle(line.style);
  bool clip = line.style != 11;
  int k = half / 4 + half / 2 + 1;
  switch (line.orientation) {
    case 0:
      DrawLine(x - half, y, x + half, y, tick_style, clip, line.cap);
      break;
    case 2:
      DrawLine(x, y - half, x, y + half, tick_style, clip, line.cap);
      break;
    case 1:
      DrawLine(x - k, y + k, x + k, y - k, tick_style, clip, line.cap);
      break;
    default:
      DrawLine(x - k, y - k, x + k, y + k, tick_style, clip, line.cap);
      break;
  }
}

void DrawingContext::DrawMarkerSegment(LineState& line, int x, int y) {
  int grey = PatternGrey(line);
  if (grey < 0) return;
  int mx = line.marker_dx;
  int my = line.marker_dy;
  int x1 = line.style == 12 ? x - mx : x;
  int y1 = line.style == 12 ? y - my : y;
  int x2 = line.style == 14 ? x - mx : x + mx;
  int y2 = line.style == 14 ? y - my : y + my;
  DrawLineInGrey(x1, y1, x2, y2, 0, static_cast<uint8_t>(grey));
  // A diagonal step would open a gap between two segments: close it with a
  // copy at the previous pixel's x.
  if (MovedDiagonally(line, x, y)) {
    int shift = line.last_x - x;
    DrawLineInGrey(x1 + shift, y1, x2 + shift, y2, 0, static_cast<uint8_t>(grey));
  }
}

void DrawingContext::DrawWave(LineState& line, int x, int y) {
  const WaveStep& step = kWave[g_wave_position];
  g_wave_position = (g_wave_position + 1) % kWaveSteps;
  int x1 = x + line.marker_dx * step.a / 5;
  int y1 = y + line.marker_dy * step.a / 5;
  int x2 = x + line.marker_dx * step.b / 5;
  int y2 = y + line.marker_dy * step.b / 5;
  uint8_t pen = state_.colours[kSlotPen];
  DrawLineInGrey(x1, y1, x2, y2, 0, pen);
  if (MovedDiagonally(line, x, y)) {
    int sx = line.steep ? line.last_x - x : 0;
    int sy = line.steep ? 0 : line.last_y - y;
    DrawLineInGrey(x1 + sx, y1 + sy, x2 + sx, y2 + sy, 1, pen);
  }
}

void DrawingContext::DrawArrowDot(LineState& line, int x, int y) {
  int grey = PatternGrey(line);
  if (grey < 0) return;
  uint8_t g = static_cast<uint8_t>(grey);
  DrawLineInGrey(x, y, x + line.marker_dx, y + line.marker_dy, 2, g);
  DrawLineInGrey(x, y, x + line.marker_dy, y - line.marker_dx, 2, g);
  // The dot grows with the dash: one pixel for a one-pixel run, up to four.
  int thickness = 2;
  if (state_.pen.counter >= 1) {
    uint32_t run = state_.pen.bit_length;
    thickness = run <= 1 ? 0 : (run >= 4 ? 3 : static_cast<int>(run) - 1);
  }
  PlotThick(line, x, y, thickness, g);
}
