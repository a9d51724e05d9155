#pragma once
// One of the 100 numbered image lists of the display manager: entries that
// hold an image rendered to 4 bits with its hot spot, and alias ids from
// 10000 that name entries by a second, stable number.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "graphics/bitmap4.h"
#include "graphics/bitmap8.h"

constexpr int32_t kImageAliasBase = 10000;

enum ImageEntryState : uint8_t { kImageEmpty = 0, kImageSet = 2 };

struct ImageEntry {
  RefPtr<Bitmap4> rendered;  // the image as drawn; null when empty
  RefPtr<Bitmap8> source;    // logical-colour source, kept to render again; null for converted entries
  int16_t origin_x = 0;
  int16_t origin_y = 0;
  uint8_t state = kImageEmpty;
  uint16_t checksum = 0;     // byte sum of the source (of the rendered image without one), modulo 65536
};

struct ImageList {
  uint16_t count = 0;
  RefPtr<ImageEntry> entries;
  uint16_t alias_count = 0;
  RefPtr<uint32_t> alias_map;  // image index per alias id

  // The entry an index names: 0..count-1, or an alias id from 10000 whose
  // image index is in range; null otherwise.
  ImageEntry* Resolve(int32_t index) const;
  // Grows to at least the given counts, keeping entries and aliases; never
  // shrinks. False when the heap is out (the list then stays as it was).
  bool Reserve(uint32_t image_count, uint32_t alias_count);
  void Clear();
};
