#pragma once
// The characters an entry-field position may hold: for each of the eleven
// languages sixteen sets, numbered like the segment kinds 0..15. Up and Down
// step through a set with wrap-around. Only the text alphabet (set 2) and
// the direction letters (sets 4, 5, 11, 12) differ between languages.

#include <cstdint>

#include "foundation/string.h"

class EntryCharSet {
 public:
  // Builds the sets; call once before the tasks start (later calls change
  // nothing). The sets live for the whole run.
  static void Build();
  // Set `set` (0..15) of `language` (0..10; another number gives English);
  // an empty text for a set outside 0..15.
  static const String& Get(uint32_t language, uint32_t set);
};
