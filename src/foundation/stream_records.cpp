/*
 * Writes and reads each record as a fixed sequence of fields without tags, so the two operators of
 * a type must change together. A list goes through a checked count first, which limits how much is
 * allocated and read.
 */
#include "foundation/stream_records.h"

#include <algorithm>

Stream& operator<<(Stream& stream, const SonarLayoutSettings& settings) {
  return stream.WriteBool(settings.a).WriteBool(settings.b).WriteU32(settings.e).WriteBool(settings.c).WriteBool(
      settings.d);
}

Stream& operator>>(Stream& stream, SonarLayoutSettings& settings) {
  return stream.ReadBool(settings.a).ReadBool(settings.b).ReadU32(settings.e).ReadBool(settings.c).ReadBool(
      settings.d);
}

Stream& operator<<(Stream& stream, const U32List& list) {
  int16_t count = std::max<int16_t>(list.count, 0);
  stream.WriteU16(static_cast<uint16_t>(count));
  for (int i = 0; i < count; ++i) stream.WriteU32(list.values[i]);
  return stream;
}

Stream& operator>>(Stream& stream, U32List& list) {
  uint16_t stored = 0;
  int32_t before = stream.ReadPosition();
  stream.ReadU16(stored);
  // The count itself could not be read, so the list keeps its old contents.
  if (stream.ReadPosition() == before) return stream;
  // A stored count of 5 with 13 bytes left gives 13 / 4 = 3 values.
  int32_t count = std::min<int32_t>({stored, stream.BytesLeftToRead() / 4, INT16_MAX});
  list = U32List();
  if (count > 0) {
    list.values = MakeRefArray<uint32_t>(static_cast<uint32_t>(count));
    if (!list.values) return stream;
    for (int i = 0; i < count; ++i) stream.ReadU32(list.values[i]);
    // Set only after the array exists, so a failed allocation leaves an empty list and not a count
    // over a null array.
    list.count = static_cast<int16_t>(count);
  }
  if (count < stored) stream.Underflow();
  return stream;
}
