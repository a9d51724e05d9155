// Stream form of `String`: u32 byte count, then the markup text.

#include <algorithm>
#include <cstring>

#include "foundation/stream.h"
#include "foundation/string.h"

namespace {
// Both directions share this limit: operator<< cuts longer markup to it, and operator>> takes no
// larger count, because its stack buffer has exactly this size.
constexpr uint32_t kMaxStoredBytes = 1024;
}  // namespace

Stream& operator<<(Stream& stream, const String& text) {
  RefPtr<char> markup = text.ToMarkupText();
  uint32_t count = markup ? static_cast<uint32_t>(std::strlen(markup.get())) : 0;
  count = std::min(count, kMaxStoredBytes);
  stream.WriteU32(count);
  if (count > 0) stream.WriteBytes(markup.get(), static_cast<int32_t>(count));
  return stream;
}

Stream& operator>>(Stream& stream, String& text) {
  uint32_t count = 0;
  // The position tells a stored count of 0, which empties the text, from a read that got nothing,
  // which must not.
  int32_t before = stream.ReadPosition();
  stream.ReadU32(count);
  if (stream.ReadPosition() == before) return stream;  // ran out: the text stays
  text = String();
  if (count < 1 || count > kMaxStoredBytes) return stream;
  char bytes[kMaxStoredBytes] = {};
  stream.ReadBytes(bytes, static_cast<int32_t>(count));
  text = String(bytes, static_cast<int32_t>(count));
  return stream;
}
