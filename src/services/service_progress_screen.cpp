#include "services/service_progress_screen.h"

#include "foundation/string.h"
#include "graphics/box_draw.h"

namespace {

constexpr int32_t kChunkBytes = 4096;
constexpr int32_t kBarLeft = 48;
constexpr int32_t kBarWidth = 384;
constexpr int32_t kBarTop = 384;
constexpr int32_t kBarBottom = 432;
constexpr int32_t kTextFont = 12;

// The bar's right edge once `handled` of `total` bytes are done. In 64 bits:
// 384 x handled passes 32 bits from about 5.6 MB on.
int32_t BarEdge(int32_t handled, int32_t total) {
  return kBarLeft + static_cast<int32_t>(int64_t{kBarWidth} * handled / total);
}

}  // namespace

void DrawFlashProgrammingScreen(GraphicsPort& port) {
  port.AttachToWindow();
  port.SetColourIndex(5, 15);
  port.SetColourIndex(1, 0);
  port.SetFont(kTextFont);
  port.DrawBox(0, 0, 479, 479, kBoxFill);
  // These two stay in English whatever the language.
  port.DrawText(10, 10, String("Flash programming status"), 0);
  port.DrawText(10, 30, String("DO NOT disconnect power!"), 0);
  port.SetColourIndex(5, 0);
  port.SetColourIndex(0, 0);
  port.DrawBox(kBarLeft, kBarTop, kBarLeft + kBarWidth, kBarBottom, kBoxFrame);
}

void DrawServiceProgressScreen(GraphicsPort& port, int32_t image_bytes) {
  DrawFlashProgrammingScreen(port);
  if (image_bytes <= 0) return;
  int32_t edge = kBarLeft;
  for (int32_t handled = 0; handled < image_bytes; handled += kChunkBytes) {
    int32_t next = BarEdge(handled, image_bytes);
    port.DrawBox(edge, kBarTop + 1, next, kBarBottom - 1, kBoxFill);
    edge = next;
  }
}
