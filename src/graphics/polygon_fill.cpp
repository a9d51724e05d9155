// Polygons filled through the edge buffer: one bit per pixel, inverted from
// each edge crossing to the end of its row, so that after all edges a bit is
// set exactly where an odd number of crossings lies at or left of the pixel
// (the even-odd rule). Every crossing is bounded to the target: one left of
// it inverts the whole row, one right of it nothing, one above or below it is
// dropped, which leaves the visible part as an unbounded target would have it.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "graphics/drawing_context.h"
#include "graphics/line_walk.h"
#include "graphics/nibble.h"

namespace {

constexpr uint32_t kAllBits = 0xFFFFFFFFu;

}  // namespace

void DrawingContext::BeginPolygon() {
  if (!edge_buffer_) AllocateEdgeBuffer();
  if (edge_buffer_) {
    std::memset(edge_buffer_.get(), 0, sizeof(uint32_t) * edge_words_per_row_ * target_.height());
  }
  poly_min_y_ = target_.height() + 1;
  poly_max_y_ = -1;
  state_.polygon_mode = kPolygonNone;
}

void DrawingContext::BeginContour(bool use_pattern) {
  contour_ = Contour();
  state_.polygon_mode = use_pattern && state_.fill_pattern ? kPolygonPattern : kPolygonSolid;
}

void DrawingContext::FlagEdgePixel(int x, int y) {
  if (!edge_buffer_ || y < 0 || y >= target_.height()) return;
  int width = target_.width();
  if (x >= width) return;
  if (x < 0) x = 0;
  uint32_t* row = edge_buffer_.get() + static_cast<size_t>(edge_words_per_row_) * y;
  int first = x >> 5;
  int last = (width - 1) >> 5;
  int tail_bits = width - 32 * last;
  for (int w = first; w <= last; ++w) {
    uint32_t bits = kAllBits;
    if (w == first) bits &= kAllBits << (x & 31);
    if (w == last && tail_bits < 32) bits &= (1u << tail_bits) - 1u;
    row[w] ^= bits;
  }
  poly_min_y_ = std::min(poly_min_y_, y);
  poly_max_y_ = std::max(poly_max_y_, y);
}

void DrawingContext::DrawPolygonRun(int x1, int x2, int y, bool include_end) {
  if (x1 > x2) std::swap(x1, x2);
  if (!include_end) --x2;
  if (y < 0 || y >= target_.height()) return;
  ClipRunToTarget(&x1, &x2);
  if (x1 > x2) return;
  if (state_.polygon_mode != kPolygonPattern) {
    FillNibbleRun(target_.Row(y), x1, x2, state_.colours[kSlotFill]);
    return;
  }
  const Bitmap4* pattern = state_.fill_pattern.get();
  if (!pattern || !pattern->pixels()) return;
  for (int x = x1; x <= x2; ++x) {
    uint8_t grey = pattern->PixelAt(x % pattern->width(), y % pattern->height());
    if (grey != kGreyLeave) PutPixel(x, y, grey);
  }
}

void DrawingContext::AddPolygonVertex(int x, int y) {
  Contour& c = contour_;
  if (!c.has_last) {
    c.has_last = true;
    c.last_x = x;
    c.last_y = y;
    return;
  }
  if (y == c.last_y) {
    // Horizontal edges cross no row: they are drawn as they come.
    if (state_.polygon_mode == kPolygonPattern) DrawPolygonRun(c.last_x, x, y, false);
    else DrawPolygonRun(c.last_x, x, y, true);
    c.last_x = x;
    return;
  }
  int16_t dir = y > c.last_y ? 1 : -1;
  // At a turning point the vertex row is crossed twice (or not at all).
  if (c.last_dir != 0 && dir != c.last_dir) FlagEdgePixel(c.last_x, c.last_y);
  WalkPolygonEdge(c.last_x, c.last_y, x, y);
  if (c.first_dir == 0) {
    c.first_dir = dir;
    c.first_x = c.last_x;
    c.first_y = c.last_y;
  }
  c.last_dir = dir;
  c.last_x = x;
  c.last_y = y;
}

// Flags the first pixel the edge puts in each row after its starting row. An
// edge running more across than down and to the left leaves pixels of its
// starting row left of its start that no flag covers: they are drawn now.
void DrawingContext::WalkPolygonEdge(int x0, int y0, int x1, int y1) {
  bool shallow_left = std::abs(x1 - x0) > std::abs(y1 - y0) && x1 < x0;
  int row = y0;
  int start_row_left = x0;
  WalkLine(x0, y0, x1, y1, [&](int x, int y) {
    if (y != row) {
      FlagEdgePixel(x, y);
      row = y;
    } else if (y == y0) {
      start_row_left = std::min(start_row_left, x);
    }
  });
  if (shallow_left && start_row_left < x0) DrawPolygonRun(start_row_left, x0 - 1, y0, true);
}

void DrawingContext::CloseContour() {
  const Contour& c = contour_;
  if (c.first_dir != 0 && c.last_dir != c.first_dir) FlagEdgePixel(c.first_x, c.first_y);
}

void DrawingContext::FillPolygon() {
  if (!edge_buffer_ || state_.polygon_mode == kPolygonNone) return;
  int top = std::max(poly_min_y_, 0);
  int bottom = std::min(poly_max_y_, target_.height() - 1);
  for (int y = top; y <= bottom; ++y) {
    if (state_.polygon_mode == kPolygonPattern) FillPolygonRowPattern(y);
    else FillPolygonRowSolid(y);
  }
}

// Whole words of set flags become 16 bytes at once; other words go by bit
// pairs: bit 2k is the high nibble and bit 2k + 1 the low nibble of byte k.
void DrawingContext::FillPolygonRowSolid(int y) {
  const uint32_t* flags = edge_buffer_.get() + static_cast<size_t>(edge_words_per_row_) * y;
  uint8_t* row = target_.Row(y);
  uint8_t grey = state_.colours[kSlotFill];
  uint8_t pair = GreyPair(grey);
  for (uint32_t w = 0; w < edge_words_per_row_; ++w) {
    uint32_t bits = flags[w];
    if (bits == 0) continue;
    uint8_t* bytes = row + 16 * w;
    if (bits == kAllBits) {
      std::memset(bytes, pair, 16);
      continue;
    }
    while (bits) {
      int k = __builtin_ctz(bits) >> 1;
      uint32_t two = (bits >> (2 * k)) & 3u;
      if (two == 3u) bytes[k] = pair;
      else SetNibble(bytes, static_cast<size_t>(2 * k + (two == 2u ? 1 : 0)), grey);
      bits &= ~(3u << (2 * k));
    }
  }
}

void DrawingContext::FillPolygonRowPattern(int y) {
  const Bitmap4* pattern = state_.fill_pattern.get();
  if (!pattern || !pattern->pixels()) return;
  const uint32_t* flags = edge_buffer_.get() + static_cast<size_t>(edge_words_per_row_) * y;
  int pattern_y = y % pattern->height();
  for (uint32_t w = 0; w < edge_words_per_row_; ++w) {
    uint32_t bits = flags[w];
    while (bits) {
      int i = __builtin_ctz(bits);
      bits &= bits - 1;
      int x = 32 * static_cast<int>(w) + i;
      uint8_t grey = pattern->PixelAt(x % pattern->width(), pattern_y);
      if (grey != kGreyLeave) PutPixel(x, y, grey);
    }
  }
}
