// The four-way mirrored shape: a profile of one quarter, drawn about a centre
// into all four quarters with a colour each.

#include "graphics/display_manager.h"
#include "graphics/shape_draw.h"

namespace {

constexpr uint8_t kEndOfRow = 255;

// The % operator keeps the sign, so -3 with n 16 must be lifted to 13.
int Wrap(int v, int n) {
  v %= n;
  return v < 0 ? v + n : v;
}

}  // namespace

void DrawMirroredShape(DrawingContext& context, int x, int y, const uint8_t* profile, int width, int half_height,
                       const uint8_t* colours, int colour_count) {
  const Bitmap4& target = context.target();
  if (!profile || !colours || colour_count <= 0 || !target.pixels()) return;
  const uint8_t* grey_map = TheDisplay().current_grey_map;
  const int n = colour_count;
  auto put = [&](int px, int py, int colour_index) {
    if (target.Contains(px, py)) context.PutPixel(px, py, grey_map[colours[Wrap(colour_index, n)]]);
  };
  const uint8_t* byte = profile;
  for (int i = 0; i < half_height; ++i) {
    // Profile rows run from the outermost pair of lines towards the centre.
    const int upper = y - half_height + i;
    const int lower = y + half_height - 1 - i;
    int k = 0;
    while (k < width && *byte == kEndOfRow) {
      ++byte;
      ++k;
    }
    // A 255 after the first drawn pixel ends the row early; a row that reaches the full width has
    // no end byte.
    while (k < width) {
      uint8_t p = *byte++;
      if (p == kEndOfRow) break;
      // Each quarter gets its own colour index: with n 16 and p 3 they are 3, 5, 11 and 13.
      put(x + k, upper, p);
      put(x + k, lower, n / 2 - p);
      put(x - k, lower, p + n / 2);
      put(x - k, upper, n - p);
      ++k;
    }
  }
}
