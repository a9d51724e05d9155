#pragma once
// The list of data boxes of one overlay, with the pane rectangle they are
// laid out in. Copies share the block of boxes (an assignment copies every
// field, the block by reference).

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "graphics/geometry.h"
#include "nmea/data/overlay_box.h"

class SettingsStream;
class Stream;

// Stored overlay lists, numbered 0..12.
constexpr int32_t kOverlayListCount = 13;

class OverlayBoxArray {
 public:
  int32_t Count() const { return count_; }
  int32_t Capacity() const { return capacity_; }

  // Box i, unchecked: i must be below the count.
  OverlayBox& ElementAt(int32_t i) { return boxes_[i]; }
  const OverlayBox& ElementAt(int32_t i) const { return boxes_[i]; }
  // Box i; an index past the end grows the list to i + 1 boxes (capacity
  // i + i/2 + 2). Null when no room can be had or i is negative.
  OverlayBox* At(int32_t i);
  // Adds a copy at the end (capacity count + count/2 + 1 when full); false
  // when no room can be had.
  bool Append(const OverlayBox& box);
  // Removes box i; later boxes move down. Nothing for an index outside.
  void RemoveAt(int32_t i);
  // A new block of n default boxes holding the old ones; false when refused.
  bool Reserve(int32_t n);
  // No boxes, no block.
  void Clear();

  uint8_t water_temp_added[kOverlayListCount] = {};
  Rect pane;              // where the boxes are laid out
  uint8_t relayout = 0;   // the pane asks for a new layout

 private:
  int32_t count_ = 0;
  int32_t capacity_ = 0;
  RefPtr<OverlayBox> boxes_;
};

// u16 count, the boxes, then the 13 water-temperature flags.
Stream& WriteOverlayBoxArray(Stream& stream, const OverlayBoxArray& list);
// A count of 1..99 reads that many boxes and the flags; 0 or 100 and above
// empties the list and clears the flags. A box the stream cannot supply
// whole ends the reading; the whole boxes before it are kept.
SettingsStream& ReadOverlayBoxArray(SettingsStream& stream, OverlayBoxArray& list);
