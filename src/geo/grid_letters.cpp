/*
 * Turns grid coordinates in metres into 100 km square letters, and letters back into offsets,
 * through one string indexed as row * 5 + column. The forward functions reject coordinates and the
 * reverse ones reject letters. Both British functions must agree that S is the square at the
 * origin.
 */
#include "geo/grid_letters.h"

#include <cstring>

namespace {

constexpr char kMatrix[] = "VWXYZQRSTULMNOPFGHJKABCDE";
constexpr int kSide = 5;
constexpr int32_t kSquare = 100000;
constexpr int32_t kLargeSquare = 500000;

// Index into the matrix, or -1.
int MatrixIndex(char letter) {
  // strchr also finds the terminator, so a zero letter would otherwise give index 25.
  if (letter == 0) return -1;
  const char* found = std::strchr(kMatrix, letter);
  return found == nullptr ? -1 : static_cast<int>(found - kMatrix);
}

bool InMatrix(int index) { return index >= 0 && index < kSide * kSide; }

}  // namespace

bool BritishGridLetters(int32_t easting, int32_t northing, char out[2]) {
  if (easting < 0 || northing < 0) return false;
  // 7 is the index of S. Easting 530000, northing 180000 gives first = 8 (T) and second = 5 (Q).
  int first = 7 + kSide * (northing / kLargeSquare) + easting / kLargeSquare;
  int second = kSide * ((northing / kSquare) % kSide) + (easting / kSquare) % kSide;
  if (!InMatrix(first)) return false;
  out[0] = kMatrix[first];
  out[1] = kMatrix[second];
  return true;
}

bool IrishGridLetter(int32_t easting, int32_t northing, char& out) {
  if (easting < 0 || northing < 0 || easting >= kSide * kSquare || northing >= kSide * kSquare) {
    return false;
  }
  out = kMatrix[kSide * (northing / kSquare) + easting / kSquare];
  return true;
}

bool BritishGridLetterOffsets(char first, char second, int32_t& easting, int32_t& northing) {
  int large = MatrixIndex(first);
  int small = MatrixIndex(second);
  if (large < 0 || small < 0) return false;
  // Undoes the 7 as column 2, row 1: T adds 500000 east and Q adds 100000 north.
  easting = (large % kSide - 2) * kLargeSquare + (small % kSide) * kSquare;
  northing = (large / kSide - 1) * kLargeSquare + (small / kSide) * kSquare;
  return true;
}

bool IrishGridLetterOffset(char letter, int32_t& easting, int32_t& northing) {
  int index = MatrixIndex(letter);
  if (index < 0) return false;
  easting = (index % kSide) * kSquare;
  northing = (index / kSide) * kSquare;
  return true;
}
