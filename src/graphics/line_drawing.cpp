// Lines: clipping, the walk and the per-pixel routines of the plain, thick,
// dashed and side-filling styles. Marker styles are in line_markers.cpp, the
// wide line in wide_line.cpp.

#include <cstdint>
#include <cstdlib>

#include "graphics/circle_walk.h"
#include "graphics/drawing_context.h"
#include "graphics/line_state.h"
#include "graphics/line_walk.h"

namespace {

bool IsMarkerStyle(int32_t style) { return style >= 9 && style <= 11; }
bool IsVectorStyle(int32_t style) { return style >= 12 && style <= 16; }
// These styles take pen-pattern steps while they walk. A walk visits both its ends, so the last
// step is undone for a following line that starts on the same pixel.
bool StepsBackAfterWalk(int32_t style) { return (style >= 4 && style <= 7) || (style >= 12 && style <= 14); }

// A line counts as diagonal unless one extent is more than twice the other: (10, 4) gives 2, but
// (10, 5) gives 1. A single point also gives 1.
int32_t MarkerOrientation(int dx, int dy) {
  int ax = std::abs(dx);
  int ay = std::abs(dy);
  if (ax > 2 * ay) return 2;
  if (ay > 2 * ax) return 0;
  return (dx < 0) == (dy < 0) ? 1 : 3;
}

// Moves end a along the line to a on the given coordinate of the first axis,
// finding its other coordinate by the line equation (divided last, truncated).
void MoveEnd(int* a_first, int* a_second, int b_first, int b_second, int to) {
  // The product is taken in 64 bits so that long lines do not overflow. Moving (-10, 0) to first
  // coordinate 0 on the way to (10, 7) adds 10 * 7 / 20, which is 3. The two first coordinates
  // must differ.
  int64_t delta = static_cast<int64_t>(to - *a_first) * (b_second - *a_second) / (b_first - *a_first);
  *a_second += static_cast<int>(delta);
  *a_first = to;
}

}  // namespace

bool DrawingContext::ClipLine(int* x1, int* y1, int* x2, int* y2) const {
  const Rect& c = state_.clip;
  if (c.x1 > c.x2 || c.y1 > c.y2) return false;
  // An end on the clip edge counts as outside, so a line with both ends on or beyond the same edge
  // is refused. This also means that an end moved below has its partner on the other side of the
  // edge, which keeps MoveEnd from dividing by zero.
  auto outside_x = [&] { return (*x1 <= c.x1 && *x2 <= c.x1) || (*x1 >= c.x2 && *x2 >= c.x2); };
  auto outside_y = [&] { return (*y1 <= c.y1 && *y2 <= c.y1) || (*y1 >= c.y2 && *y2 >= c.y2); };
  if (outside_x() || outside_y()) return false;
  // The x edges come first. Each move changes y as well, so the y test is repeated: the part that
  // is left may pass above or below the clip.
  if (*x1 < c.x1) {
    MoveEnd(x1, y1, *x2, *y2, c.x1);
    if (outside_y()) return false;
  }
  if (*x2 < c.x1) {
    MoveEnd(x2, y2, *x1, *y1, c.x1);
    if (outside_y()) return false;
  }
  if (*x1 > c.x2) {
    MoveEnd(x1, y1, *x2, *y2, c.x2);
    if (outside_y()) return false;
  }
  if (*x2 > c.x2) {
    MoveEnd(x2, y2, *x1, *y1, c.x2);
    if (outside_y()) return false;
  }
  // Both x values are inside the clip by now, and a move in y picks an x between them, so the x
  // edges need no second cut.
  if (*y1 < c.y1) {
    MoveEnd(y1, x1, *y2, *x2, c.y1);
    if (outside_x()) return false;
  }
  if (*y2 < c.y1) {
    MoveEnd(y2, x2, *y1, *x1, c.y1);
    if (outside_x()) return false;
  }
  if (*y1 > c.y2) {
    MoveEnd(y1, x1, *y2, *x2, c.y2);
    if (outside_x()) return false;
  }
  if (*y2 > c.y2) {
    MoveEnd(y2, x2, *y1, *x1, c.y2);
    if (outside_x()) return false;
  }
  return true;
}

void DrawingContext::DrawLine(int x1, int y1, int x2, int y2, int32_t style, bool clip, bool cap) {
  // An unknown style is drawn as a plain line, not refused.
  if (style < 0 || style >= kLineStyles) style = 0;
  // Side-filling styles fill towards the same side of a contour whichever way
  // it runs.
  if (y1 >= y2 && (style == 17 || style == 18)) style = 35 - style;
  // The base line is drawn whole first, from the unclipped ends; the walk below then adds only the
  // ticks. The base styles are 0, 1 and 8, none of them a marker style, so this goes one level
  // deep.
  if (IsMarkerStyle(style)) DrawLine(x1, y1, x2, y2, MarkerBaseStyle(style), clip, cap);

  LineState line;
  line.style = style;
  line.first_point = IsMarkerStyle(style);
  line.cap = cap;
  if (clip) {
    // From here on the ends are the clipped ones, so steepness, orientation and marker vector
    // follow the visible part.
    if (!ClipLine(&x1, &y1, &x2, &y2)) return;
    if (style == 17 || style == 18) FillBeyondEnds(style, x1, y1, x2, y2);
  }
  int dx = x2 - x1;
  int dy = y2 - y1;
  line.steep = std::abs(dy) > std::abs(dx);
  if (IsMarkerStyle(style)) line.orientation = MarkerOrientation(dx, dy);
  // Without the clip flag a line is still kept inside the target.
  line.bounded = !clip && !(target_.Contains(x1, y1) && target_.Contains(x2, y2));
  if (IsVectorStyle(style)) ComputeMarkerVector(line, dx, dy, style);

  if (style == 8) {
    DrawWideLine(x1, y1, x2, y2, cap);
    return;
  }
  if (style == 0) {
    WalkPlainLine(line, x1, y1, x2, y2);
    return;
  }
  WalkStyledLine(line, x1, y1, x2, y2);
  // A line that visited no pattern step has nothing to undo.
  if (StepsBackAfterWalk(style) && line.stepped) state_.pen.StepBack(line.last_step_on);
  if (style == 16 && state_.pen.counter > 0) state_.pen.EmptyRun();
}

// Extends the side fill to clip rows the line does not reach, using the x of the nearer end: with
// the clip top at 0 and the upper end at row 20, rows 0 to 19 are filled from that end's x. Style
// 18 fills to the left, 17 to the right. It expects ends already cut to the clip.
void DrawingContext::FillBeyondEnds(int style, int x1, int y1, int x2, int y2) {
  const Rect& c = state_.clip;
  int upper_x = y1 <= y2 ? x1 : x2;
  int upper_y = y1 <= y2 ? y1 : y2;
  int lower_x = y1 <= y2 ? x2 : x1;
  int lower_y = y1 <= y2 ? y2 : y1;
  for (int row = c.y1; row < upper_y; ++row) {
    if (style == 18) DrawHLine(c.x1, row, upper_x);
    else DrawHLine(upper_x, row, c.x2);
  }
  for (int row = lower_y; row < c.y2; ++row) {
    if (style == 18) DrawHLine(c.x1, row, lower_x);
    else DrawHLine(lower_x, row, c.x2);
  }
}

void DrawingContext::WalkPlainLine(const LineState& line, int x1, int y1, int x2, int y2) {
  uint8_t pen = state_.colours[kSlotPen];
  // The test is chosen once per line, so that a line known to lie inside the target pays nothing
  // per pixel.
  if (line.bounded) {
    WalkLine(x1, y1, x2, y2, [&](int x, int y) {
      if (target_.Contains(x, y)) PutPixel(x, y, pen);
    });
  } else {
    WalkLine(x1, y1, x2, y2, [&](int x, int y) { PutPixel(x, y, pen); });
  }
}

void DrawingContext::WalkStyledLine(LineState& line, int x1, int y1, int x2, int y2) {
  WalkLine(x1, y1, x2, y2, [&](int x, int y) {
    // The visit must come before the update: the routines compare the pixel with last_x and last_y
    // to spot a new row or a diagonal step.
    VisitStyledPixel(line, x, y);
    line.has_last = true;
    line.last_x = x;
    line.last_y = y;
  });
}

void DrawingContext::PlotLinePixel(const LineState& line, int x, int y, uint8_t grey) {
  if (line.bounded && !target_.Contains(x, y)) return;
  PutPixel(x, y, grey);
}

// Pixels beside the line can fall outside the clip even when the walked pixel is inside, so this
// test is made whatever the line's clip flag.
void DrawingContext::PlotInClip(int x, int y, uint8_t grey) {
  const Rect& c = state_.clip;
  if (x < c.x1 || x > c.x2 || y < c.y1 || y > c.y2) return;
  PutPixel(x, y, grey);
}

void DrawingContext::PlotAcross(const LineState& line, int x, int y, int offset, uint8_t grey) {
  if (line.steep) PlotInClip(x + offset, y, grey);
  else PlotInClip(x, y + offset, grey);
}

// The walked pixel with the extra pixels across of styles 0 to 3.
void DrawingContext::PlotThick(const LineState& line, int x, int y, int thickness_style, uint8_t grey) {
  // The thickness grows to alternating sides: 1 covers offsets 0 and 1, 2 covers -1 to 1, and 3
  // covers -1 to 2, four pixels.
  PlotLinePixel(line, x, y, grey);
  if (thickness_style >= 1) PlotAcross(line, x, y, 1, grey);
  if (thickness_style >= 2) PlotAcross(line, x, y, -1, grey);
  if (thickness_style >= 3) PlotAcross(line, x, y, 2, grey);
}

// One pen-pattern step: the grey it gives, or -1 when the pixel is left.
int DrawingContext::PatternGrey(LineState& line) {
  // Each call moves the pattern on, so call it once per pattern position; the two flags tell
  // DrawLine what to step back.
  bool on = state_.pen.Step();
  line.last_step_on = on;
  line.stepped = true;
  if (on) return state_.colours[kSlotPen];
  uint8_t off = state_.colours[kSlotPatternOff];
  return off == kGreyLeave ? -1 : off;
}

void DrawingContext::VisitStyledPixel(LineState& line, int x, int y) {
  uint8_t pen = state_.colours[kSlotPen];
  switch (line.style) {
    case 1:
    case 2:
    case 3:
      PlotThick(line, x, y, line.style, pen);
      break;
    case 4:
    case 5:
    case 6: {
      int grey = PatternGrey(line);
      if (grey >= 0) PlotThick(line, x, y, line.style == 4 ? 0 : (line.style == 5 ? 1 : 2), static_cast<uint8_t>(grey));
      break;
    }
    case 7: {
      bool on = state_.pen.Step();
      line.last_step_on = on;
      line.stepped = true;
      if (on) {
        int grey = PatternGrey(line);
        if (grey >= 0) PlotThick(line, x, y, 2, static_cast<uint8_t>(grey));
        PlotAcross(line, x, y, -2, pen);
      } else if (state_.colours[kSlotPatternOff] != kGreyLeave) {
        PlotAcross(line, x, y, -2, state_.colours[kSlotPatternOff]);
      }
      break;
    }
    case 9:
    case 10:
    case 11:
      // The counter is loaded on one pixel and counted down on the next ones, so style 9 ticks
      // every 9 pixels and style 10 every 17. It lives in the context's state, which carries the
      // spacing on from line to line.
      if (state_.marker_counter == 0) {
        state_.marker_counter = line.style == 9 ? 8 : (line.style == 10 ? 16 : state_.marker_size * 8);
        if (!line.first_point) DrawMarkerTick(line, x, y);
      } else {
        --state_.marker_counter;
      }
      line.first_point = false;
      break;
    case 12:
    case 13:
    case 14:
      DrawMarkerSegment(line, x, y);
      break;
    case 15:
      DrawWave(line, x, y);
      break;
    case 16:
      DrawArrowDot(line, x, y);
      break;
    case 17:
      // The span is drawn once, at the first pixel of each row. Later pixels of the row are
      // plotted singly: after a span from x 10, a step to x 9 adds just that pixel.
      if (y != line.last_y || !line.has_last) DrawHLine(x, y, state_.clip.x2);
      else PlotLinePixel(line, x, y, pen);
      break;
    case 18:
      if (y != line.last_y || !line.has_last) DrawHLine(state_.clip.x1, y, x);
      else PlotLinePixel(line, x, y, pen);
      break;
    default:
      PlotLinePixel(line, x, y, pen);
      break;
  }
}

// DrawLine takes its colour from the pen slot, so the slot is lent out and put back. The marker
// routines call this in the middle of a walk that still needs the old pen.
void DrawingContext::DrawLineInGrey(int x1, int y1, int x2, int y2, int32_t style, uint8_t grey) {
  uint8_t pen = state_.colours[kSlotPen];
  state_.colours[kSlotPen] = grey;
  DrawLine(x1, y1, x2, y2, style, true, false);
  state_.colours[kSlotPen] = pen;
}

void DrawingContext::FillDisk(int cx, int cy, int r, uint8_t grey) {
  const Rect& c = state_.clip;
  // Gives up early on a negative radius or a disk wholly beyond one clip edge.
  if (r < 0 || cx + r < c.x1 || cx - r > c.x2 || cy + r < c.y1 || cy - r > c.y2) return;
  WalkCircleOctant(r, [&](int x, int y) {
    // One octant point gives four spans by symmetry: (3, 4) fills rows cy - 4 and cy + 4 from cx -
    // 3 to cx + 3, and rows cy - 3 and cy + 3 from cx - 4 to cx + 4.
    DrawHLineColour(cx - x, cy - y, cx + x, grey);
    DrawHLineColour(cx - x, cy + y, cx + x, grey);
    DrawHLineColour(cx - y, cy - x, cx + y, grey);
    DrawHLineColour(cx - y, cy + x, cx + y, grey);
  });
}
