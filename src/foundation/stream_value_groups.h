#pragma once
// Small groups of values written and read member by member through a
// `Stream` (sizes of bitmaps, corner pairs, ...). Each returns the stream.

#include <cstdint>

#include "foundation/stream.h"

Stream& operator<<(Stream& stream, uint16_t value);
Stream& operator>>(Stream& stream, uint16_t& value);

Stream& WriteU16Pair(Stream& stream, uint16_t first, uint16_t second);
Stream& ReadU16Pair(Stream& stream, uint16_t& first, uint16_t& second);
Stream& WriteU16Triple(Stream& stream, uint16_t first, uint16_t second, uint16_t third);
Stream& ReadU16Triple(Stream& stream, uint16_t& first, uint16_t& second, uint16_t& third);
Stream& WriteU16Quad(Stream& stream, const uint16_t values[4]);
Stream& ReadU16Quad(Stream& stream, uint16_t values[4]);
Stream& WriteU32Pair(Stream& stream, uint32_t first, uint32_t second);
Stream& ReadU32Pair(Stream& stream, uint32_t& first, uint32_t& second);
Stream& ReadU32Quad(Stream& stream, uint32_t values[4]);
Stream& WriteF32Pair(Stream& stream, float first, float second);
Stream& ReadF32Pair(Stream& stream, float& first, float& second);
