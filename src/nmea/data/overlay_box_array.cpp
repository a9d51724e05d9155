/*
 * Keeps the boxes of an overlay in one reference-counted block and stores and loads whole lists.
 * Growth builds a new block and swaps it in, so pointers and references to boxes must not be kept
 * across At, Append or Reserve. Lists copied from each other see each other's box edits until one
 * of them gets a new block.
 */
#include "nmea/data/overlay_box_array.h"

#include <algorithm>

#include "foundation/settings_stream.h"

namespace {

// Counts from 1 to this less one are read; others mean an empty list.
constexpr uint16_t kStoredCountLimit = 100;

}  // namespace

OverlayBox* OverlayBoxArray::At(int32_t i) {
  if (i < 0) return nullptr;
  if (i >= capacity_ && !Reserve(i + i / 2 + 2)) return nullptr;
  // Places skipped on the way to i join the list too; in an unshared block they are default boxes.
  if (i >= count_) count_ = i + 1;
  return &boxes_[i];
}

bool OverlayBoxArray::Append(const OverlayBox& box) {
  // A copy first: `box` may lie in the block that Reserve replaces.
  OverlayBox copy = box;
  if (count_ >= capacity_ && !Reserve(count_ + count_ / 2 + 1)) return false;
  boxes_[count_++] = copy;
  return true;
}

void OverlayBoxArray::RemoveAt(int32_t i) {
  if (i < 0 || i >= count_) return;
  for (int32_t k = i; k + 1 < count_; ++k) boxes_[k] = boxes_[k + 1];
  // Resetting the vacated place drops its second reference to the gauge and keeps the places past
  // the count at defaults, as At expects.
  boxes_[count_ - 1] = OverlayBox();
  --count_;
}

bool OverlayBoxArray::Reserve(int32_t n) {
  if (n < 0) return false;
  RefPtr<OverlayBox> block;
  if (n > 0) {
    block = MakeRefArray<OverlayBox>(static_cast<uint32_t>(n));
    if (!block) return false;
  }
  // Reserving less than the count cuts the list: of 6 boxes, Reserve(4) keeps the first 4.
  const int32_t kept = std::min(count_, n);
  for (int32_t k = 0; k < kept; ++k) block[k] = boxes_[k];
  boxes_ = block;
  capacity_ = n;
  count_ = kept;
  return true;
}

void OverlayBoxArray::Clear() {
  boxes_ = nullptr;
  count_ = 0;
  capacity_ = 0;
}

Stream& WriteOverlayBoxArray(Stream& stream, const OverlayBoxArray& list) {
  stream.WriteU16(static_cast<uint16_t>(list.Count()));
  for (int32_t i = 0; i < list.Count(); ++i) WriteOverlayBox(stream, list.ElementAt(i));
  for (uint8_t flag : list.water_temp_added) stream.WriteBool(flag != 0);
  return stream;
}

SettingsStream& ReadOverlayBoxArray(SettingsStream& stream, OverlayBoxArray& list) {
  uint16_t count = 0;
  stream.ReadU16(count);
  list.Clear();
  // Cleared before any return, because the stored flags follow the boxes and a short stream never
  // reaches them.
  std::fill(std::begin(list.water_temp_added), std::end(list.water_temp_added), 0);
  if (count == 0 || count >= kStoredCountLimit) return stream;
  for (uint16_t i = 0; i < count; ++i) {
    OverlayBox box;
    if (!ReadOverlayBox(stream, box)) return stream;
    if (!list.Append(box)) return stream;
  }
  for (uint8_t& flag : list.water_temp_added) {
    bool added = false;
    stream.ReadBool(added);
    flag = added ? 1 : 0;
  }
  return stream;
}
