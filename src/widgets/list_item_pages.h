#pragma once
// The entries of a list box, a drop-down's list or an option selector: a
// text and an enabled flag each, by index. A disabled entry draws shadowed.

#include <cstdint>

#include "foundation/string.h"
#include "widgets/paged_array.h"

struct ListItem {
  String text;
  uint8_t enabled = 1;
};

class ListItemPages {
 public:
  static constexpr int32_t kPageSize = 128;

  int32_t Count() const { return items_.Count(); }
  // Entry `index`; null outside the entries.
  ListItem* At(int32_t index) const { return items_.At(index); }
  // False when the heap is exhausted (nothing is added).
  bool Add(const String& text, uint8_t enabled);
  void Clear() { items_.Clear(); }

 private:
  PagedArray<ListItem, kPageSize> items_;
};
