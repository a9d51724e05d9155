#pragma once
// The 100 km square letters of the British and Irish grids, taken from one
// 5 x 5 letter matrix laid out row by row from the south.

#include <cstdint>

// British grid: the 500 km square letter, then the 100 km square letter.
// False for coordinates outside the lettered area.
bool BritishGridLetters(int32_t easting, int32_t northing, char out[2]);
// Irish grid: the 100 km square letter.
bool IrishGridLetter(int32_t easting, int32_t northing, char& out);

// What the letters add to the easting and northing within the square.
// False for letters that are not in the matrix.
bool BritishGridLetterOffsets(char first, char second, int32_t& easting, int32_t& northing);
bool IrishGridLetterOffset(char letter, int32_t& easting, int32_t& northing);
