#pragma once
// Stream forms of small records that several owners store.

#include <cstdint>

#include "foundation/ref_ptr.h"
#include "foundation/stream.h"

// The sonar layout record (settings item 26). Stored as a, b, e, c, d; the
// default record is all zero.
struct SonarLayoutSettings {
  bool a = false;
  bool b = false;
  bool c = false;
  bool d = false;
  uint32_t e = 0;
};

Stream& operator<<(Stream& stream, const SonarLayoutSettings& settings);
Stream& operator>>(Stream& stream, SonarLayoutSettings& settings);

// A counted list of u32, stored as u16 count and the values.
struct U32List {
  int16_t count = 0;
  RefPtr<uint32_t> values;
};

Stream& operator<<(Stream& stream, const U32List& list);
// A count beyond the values the stream still holds is cut to them.
Stream& operator>>(Stream& stream, U32List& list);
