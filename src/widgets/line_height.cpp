/*
 * Derives a row advance from font metrics; the metrics call fills four outputs, two unused here.
 */
#include "widgets/line_height.h"

#include "graphics/text_api.h"

int32_t LineHeightOf(int32_t font) {
  uint16_t height = 0;
  uint16_t descent = 0;
  uint16_t size_class = 0;
  uint16_t halo = 0;
  GetFontMetrics(&font, &height, &descent, &size_class, &halo);
  return height - descent + 4;
}
