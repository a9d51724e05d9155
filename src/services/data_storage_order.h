#pragma once
// Ascending lists of ids (settings items, layout groups, layout pages) whose
// records remember their own position in the list.

#include <cstdint>

// Inserts id before the first larger entry of order[0 .. count - 1] and
// counts it; `placed(id, position)` is called for the new entry and for every
// entry that moved. The caller makes sure there is room.
template <class Count, class Placed>
void InsertOrderedId(uint32_t* order, Count& count, uint32_t id, Placed placed) {
  int32_t position = 0;
  while (position < count && order[position] < id) ++position;
  for (int32_t i = count; i > position; --i) {
    order[i] = order[i - 1];
    placed(order[i], static_cast<uint16_t>(i));
  }
  order[position] = id;
  placed(id, static_cast<uint16_t>(position));
  ++count;
}

// Removes the entry at position; later entries move down one place and are
// told their new position.
template <class Count, class Placed>
void RemoveOrderedId(uint32_t* order, Count& count, uint16_t position, Placed placed) {
  for (int32_t i = position; i + 1 < count; ++i) {
    order[i] = order[i + 1];
    placed(order[i], static_cast<uint16_t>(i));
  }
  --count;
}
