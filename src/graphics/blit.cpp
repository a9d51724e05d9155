#include "graphics/blit.h"

#include <algorithm>
#include <cstring>

#include "graphics/nibble.h"

namespace {

constexpr uint8_t kLeave = 1;
constexpr uint8_t kMarkPen = 2;
constexpr uint8_t kMarkFill = 3;

// One row whose source and target start on the same nibble phase: an odd
// leading nibble, the whole bytes between, a trailing nibble.
void CopyRowInPhase(uint8_t* target, size_t t, const uint8_t* source, size_t s, int width) {
  if (t & 1) {
    SetNibble(target, t++, GetNibble(source, s++));
    --width;
  }
  size_t bytes = static_cast<size_t>(width) / 2;
  std::memmove(target + t / 2, source + s / 2, bytes);
  if (width & 1) SetNibble(target, t + 2 * bytes, GetNibble(source, s + 2 * bytes));
}

// One row whose source starts on the other nibble phase: after an odd
// leading nibble, each target byte takes the low nibble of one source byte
// and the high nibble of the next.
void CopyRowAcrossPhase(uint8_t* target, size_t t, const uint8_t* source, size_t s, int width) {
  if (t & 1) {
    SetNibble(target, t++, GetNibble(source, s++));
    --width;
  }
  uint8_t* out = target + t / 2;
  const uint8_t* in = source + s / 2;
  const int bytes = width / 2;
  for (int k = 0; k < bytes; ++k) out[k] = static_cast<uint8_t>(in[k] << 4 | in[k + 1] >> 4);
  if (width & 1) SetNibble(target, t + 2 * bytes, GetNibble(source, s + 2 * bytes));
}

int Wrap(int v, int size) {
  v %= size;
  return v < 0 ? v + size : v;
}

}  // namespace

void BlitTransparent4(uint8_t* target, size_t target_nibble, const uint8_t* source, size_t source_nibble, int width,
                      int height, size_t target_pitch, size_t source_pitch, uint8_t colour2, uint8_t colour3) {
  for (int row = 0; row < height; ++row) {
    size_t t = target_nibble + row * target_pitch;
    size_t s = source_nibble + row * source_pitch;
    for (int i = 0; i < width; ++i) {
      uint8_t grey = GetNibble(source, s + i);
      if (grey == kMarkPen) grey = colour2;
      else if (grey == kMarkFill) grey = colour3;
      if (grey != kLeave) SetNibble(target, t + i, grey);
    }
  }
}

void BlitOpaque4(uint8_t* target, size_t target_nibble, const uint8_t* source, size_t source_nibble, int width,
                 int height, size_t target_pitch, size_t source_pitch) {
  if (width <= 0) return;
  for (int row = 0; row < height; ++row) {
    size_t t = target_nibble + row * target_pitch;
    size_t s = source_nibble + row * source_pitch;
    if ((t & 1) == (s & 1)) {
      CopyRowInPhase(target, t, source, s, width);
    } else {
      CopyRowAcrossPhase(target, t, source, s, width);
    }
  }
}

namespace {

bool GlyphBit(const uint8_t* source, size_t bit) { return source[bit >> 3] & (0x80 >> (bit & 7)); }

// The n bits of the source from `bit` on (2 <= n <= 56), the first in the
// word's top bit, the rest of the word clear. Reads only the bytes that hold
// them.
uint64_t GlyphBits(const uint8_t* source, size_t bit, int n) {
  const int offset = static_cast<int>(bit & 7);
  const int bytes = (offset + n + 7) / 8;
  const uint8_t* first = source + (bit >> 3);
  uint64_t word = 0;
  for (int j = 0; j < bytes; ++j) word = word << 8 | first[j];
  word <<= 8 * (8 - bytes) + offset;
  return word & (~uint64_t{0} << (64 - n));
}

// The 8 bits of the source from `bit` on, the first in bit 7; all of them
// are the glyph's.
unsigned GlyphByte(const uint8_t* source, size_t bit) {
  const int offset = static_cast<int>(bit & 7);
  const uint8_t* first = source + (bit >> 3);
  if (offset == 0) return first[0];
  return (static_cast<unsigned>(first[0]) << offset | first[1] >> (8 - offset)) & 0xFF;
}

// For 8 glyph bits, the nibbles they set in the 4 target bytes that hold
// 8 pixels from an even one, in memory order.
struct NibbleMasks {
  uint8_t bytes[256][4];
  constexpr NibbleMasks() : bytes() {
    for (int bits = 0; bits < 256; ++bits) {
      for (int p = 0; p < 8; ++p) {
        if (bits & (0x80 >> p)) bytes[bits][p / 2] |= (p & 1) ? 0x0F : 0xF0;
      }
    }
  }
};
constexpr NibbleMasks kNibbleMasks;

}  // namespace

void BlitGlyph(uint8_t* target, size_t target_nibble, const uint8_t* source, size_t source_bit, int width,
               int height, size_t target_pitch, size_t source_pitch, uint8_t colour) {
  static constexpr uint8_t kPairMask[4] = {0x00, 0x0F, 0xF0, 0xFF};
  const uint8_t both = GreyPair(colour);
  for (int row = 0; row < height; ++row) {
    size_t t = target_nibble + row * target_pitch;
    size_t bit = source_bit + row * source_pitch;
    int i = 0;
    // A first pixel in a low nibble alone; then the pixels two by two, each
    // pair with a set bit one target byte written once, found from the
    // row's bits taken up to 56 at a time.
    if (width > 0 && (t & 1)) {
      if (GlyphBit(source, bit)) SetNibble(target, t, colour);
      i = 1;
    }
    // Eight pixels at a time into their 4 bytes while the glyph is wide.
    if (width - i >= 8) {
      uint32_t both4;
      const uint8_t fill[4] = {both, both, both, both};
      std::memcpy(&both4, fill, 4);
      for (; i + 8 <= width; i += 8) {
        const unsigned eight = GlyphByte(source, bit + i);
        if (!eight) continue;
        uint32_t mask;
        uint32_t pixels;
        uint8_t* bytes = target + ((t + i) >> 1);
        std::memcpy(&mask, kNibbleMasks.bytes[eight], 4);
        std::memcpy(&pixels, bytes, 4);
        pixels = (pixels & ~mask) | (both4 & mask);
        std::memcpy(bytes, &pixels, 4);
      }
    }
    while (i + 1 < width) {
      const int n = std::min(width - i, 56) & ~1;
      uint64_t bits = GlyphBits(source, bit + i, n);
      while (bits) {
        const int k = __builtin_clzll(bits) & ~1;
        const uint8_t mask = kPairMask[(bits >> (62 - k)) & 3];
        uint8_t& pair = target[(t + i + k) >> 1];
        pair = static_cast<uint8_t>((pair & ~mask) | (both & mask));
        bits &= ~(uint64_t{3} << (62 - k));
      }
      i += n;
    }
    if (i < width && GlyphBit(source, bit + i)) SetNibble(target, t + i, colour);
  }
}

int SplitRingRect(int x, int y, int width, int height, int ring_width, int ring_height, RingPiece pieces[4]) {
  if (ring_width <= 0 || ring_height <= 0) {
    pieces[0] = RingPiece{};
    return 1;
  }
  x = Wrap(x, ring_width);
  y = Wrap(y, ring_height);
  width = std::clamp(width, 0, ring_width);
  height = std::clamp(height, 0, ring_height);
  int inside_w = std::min(width, ring_width - x);
  int inside_h = std::min(height, ring_height - y);
  int right = width - inside_w;    // columns wrapped to x 0
  int bottom = height - inside_h;  // rows wrapped to y 0
  int n = 0;
  pieces[n++] = RingPiece{x, y, inside_w, inside_h};
  if (right > 0) pieces[n++] = RingPiece{0, y, right, inside_h};
  if (bottom > 0) pieces[n++] = RingPiece{x, 0, inside_w, bottom};
  if (right > 0 && bottom > 0) pieces[n++] = RingPiece{0, 0, right, bottom};
  return n;
}

bool CutBlock(BlockCopy& b, const Rect& bounds, int source_w, int source_h) {
  // Source outside its bitmap first, then target outside the bounds; each
  // cut moves both sides by the same amount.
  int cut = std::max(0, -b.sx);
  b.tx += cut;
  b.sx += cut;
  b.w -= cut;
  cut = std::max(0, -b.sy);
  b.ty += cut;
  b.sy += cut;
  b.h -= cut;
  cut = std::max(0, bounds.x1 - b.tx);
  b.tx += cut;
  b.sx += cut;
  b.w -= cut;
  cut = std::max(0, bounds.y1 - b.ty);
  b.ty += cut;
  b.sy += cut;
  b.h -= cut;
  b.w = std::min({b.w, source_w - b.sx, bounds.x2 - b.tx + 1});
  b.h = std::min({b.h, source_h - b.sy, bounds.y2 - b.ty + 1});
  return b.w > 0 && b.h > 0;
}

namespace {

// A copy within one bitmap, as if through a copy of the source: rows are
// taken in the order that reads each source row before it is overwritten,
// and each row goes through a row buffer, which keeps a row moving sideways
// over itself intact.
void CopyBlockWithin(const Bitmap4& bitmap, const BlockCopy& b, bool transparent, uint8_t colour2, uint8_t colour3) {
  if (b.w <= 0 || b.h <= 0) return;
  RefPtr<uint8_t> row = MakeRefArray<uint8_t>(static_cast<size_t>(b.w + 1) / 2);
  if (!row) return;
  const bool upwards = b.ty > b.sy;
  for (int i = 0; i < b.h; ++i) {
    int k = upwards ? b.h - 1 - i : i;
    BlitOpaque4(row.get(), 0, bitmap.pixels(), NibbleOf(bitmap, b.sx, b.sy + k), b.w, 1, 0, 0);
    if (transparent) {
      BlitTransparent4(bitmap.pixels(), NibbleOf(bitmap, b.tx, b.ty + k), row.get(), 0, b.w, 1, 0, 0, colour2, colour3);
    } else {
      BlitOpaque4(bitmap.pixels(), NibbleOf(bitmap, b.tx, b.ty + k), row.get(), 0, b.w, 1, 0, 0);
    }
  }
}

}  // namespace

void CopyBlock(const Bitmap4& target, const Bitmap4& source, const BlockCopy& b, bool transparent, uint8_t colour2,
               uint8_t colour3) {
  if (target.pixels() == source.pixels()) return CopyBlockWithin(target, b, transparent, colour2, colour3);
  if (transparent) {
    BlitTransparent4(target.pixels(), NibbleOf(target, b.tx, b.ty), source.pixels(), NibbleOf(source, b.sx, b.sy), b.w,
                     b.h, target.even_width(), source.even_width(), colour2, colour3);
  } else {
    BlitOpaque4(target.pixels(), NibbleOf(target, b.tx, b.ty), source.pixels(), NibbleOf(source, b.sx, b.sy), b.w,
                b.h, target.even_width(), source.even_width());
  }
}
