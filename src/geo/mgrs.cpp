/*
 * Adds and reads the letters of a military grid reference on top of UTM. MgrsForward projects the
 * position, takes the band from the latitude, and derives the square's letters from easting,
 * northing and zone. Row letters repeat every 2000 km, so MgrsInverse tries each possible northing
 * until one falls inside the band. Both directions must apply the same letter shifts for zone and
 * alternative rows.
 */
#include "geo/mgrs.h"

#include <cstring>

#include "geo/geo_math.h"
#include "geo/utm.h"

namespace {

// 24 letters: I and O are left out.
constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kAlphabetSize = 24;
constexpr int kFirstBand = 2;   // 'C', 80 degrees south
constexpr int kLastBand = 21;   // 'X', up to 84 degrees north
constexpr int32_t kSquare = 100000;
// Twenty row letters of 100 km each.
constexpr int32_t kRowCycle = 2000000;
constexpr int32_t kSouthernFalseNorthing = 10000000;
constexpr int kCandidates = 10;
constexpr double kSouthernLimit = -80.0 * kRadiansPerDegree;
constexpr double kNorthernLimit = 84.0 * kRadiansPerDegree;
// A reference keeps whole metres, so a position on a band edge or a limit
// may read back a few centimetres outside it (1e-6 rad is about 6 m).
constexpr double kBandTolerance = 1e-6;

int LetterIndex(char letter) {
  // Without this, strchr would match the terminator and give index 24.
  if (letter == 0) return -1;
  const char* found = std::strchr(kAlphabet, letter);
  return found == nullptr ? -1 : static_cast<int>(found - kAlphabet);
}

bool EvenZone(uint16_t zone) { return zone % 2 == 0; }

}  // namespace

bool MgrsForward(const PositionFormatContext& context, const LatLon& position,
                 bool alternative_rows, MgrsReference& out) {
  // Written as a negated range test so that a NaN latitude is refused too.
  if (!(position.latitude >= kSouthernLimit && position.latitude <= kNorthernLimit)) return false;
  UtmResult utm;
  if (!UtmForward(context, position, utm)) return false;
  // Leaves eight squares, 100000 to 899999, to match the eight column letters of a set.
  if (utm.easting < kSquare || utm.easting >= 9 * kSquare) return false;

  // 48 degrees north gives 2 + 16 = 18, the letter U. From 80 degrees north the sum reaches 22, so
  // the clamp extends X to 84.
  int band = kFirstBand + static_cast<int>((position.latitude * kDegreesPerRadian + 80.0) / 8.0);
  if (band > kLastBand) band = kLastBand;
  // Column letters repeat every three zones, eight to a set. Zone 32 with easting 500000 has set 1
  // and column 4 + 8 = 12, the letter N.
  int set = (utm.zone - 1) % 3;
  int column = (utm.easting - kSquare) / kSquare + 8 * set;
  int row = utm.northing / kSquare;
  // Even zones start five letters later: in zone 32, northing 5300000 gives 53 + 5 = 58, and 58 %
  // 20 = 18, the letter U.
  if (EvenZone(utm.zone)) row += 5;
  if (alternative_rows) row += 10;

  MgrsReference result;
  result.zone = utm.zone;
  result.band = kAlphabet[band];
  result.column = kAlphabet[column];
  result.row = kAlphabet[row % 20];
  result.easting = utm.easting % kSquare;
  result.northing = utm.northing % kSquare;
  out = result;
  return true;
}

bool MgrsInverse(const PositionFormatContext& context, const MgrsReference& reference,
                 bool alternative_rows, LatLon& out) {
  int band = LetterIndex(reference.band);
  int column = LetterIndex(reference.column);
  int row = LetterIndex(reference.row);
  if (band < kFirstBand || band > kLastBand || column < 0 || row < 0 || row >= 20) return false;
  if (reference.zone < 1 || reference.zone > 60) return false;
  // The column letter must belong to the zone's set of eight, or the reference contradicts itself.
  if ((reference.zone - 1) % 3 != column / 8) return false;
  if (reference.easting < 0 || reference.easting >= kSquare || reference.northing < 0 ||
      reference.northing >= kSquare) {
    return false;
  }

  // Inverts the forward band formula: index 2 gives -80 degrees. The last band is 12 degrees high,
  // the others 8.
  double south = (8.0 * band - 96.0) * kRadiansPerDegree;
  double north = south + (band == kLastBand ? 12.0 : 8.0) * kRadiansPerDegree;
  int32_t easting = reference.easting + (column % 8 + 1) * kSquare;
  // Adding 15 modulo 20 takes back the forward shift of 5; the shift of 10 is its own inverse.
  if (EvenZone(reference.zone)) row += 15;
  if (alternative_rows) row += 10;
  // Signed metres from the equator, starting in the southernmost cycle. The false northing is five
  // whole cycles, so subtracting it keeps the row letter. Row U in zone 32 starts at -8700000 and
  // reaches 5300000 after seven steps.
  int32_t candidate = reference.northing + (row % 20) * kSquare - kSouthernFalseNorthing;

  for (int i = 0; i < kCandidates; ++i, candidate += kRowCycle) {
    bool southern = candidate < 0;
    int32_t northing = southern ? candidate + kSouthernFalseNorthing : candidate;
    LatLon position;
    if (!UtmInverse(context, reference.zone, easting, northing, southern ? 0 : 1, position)) {
      return false;
    }
    // A band is shorter than a 2000 km cycle, so the row letter picks out one candidate within it.
    if (position.latitude < south - kBandTolerance || position.latitude > north + kBandTolerance) {
      continue;
    }
    if (position.latitude < kSouthernLimit - kBandTolerance ||
        position.latitude > kNorthernLimit + kBandTolerance) {
      return false;
    }
    // A square can run over the zone's edge; a point that belongs to a neighbouring zone is
    // refused.
    if (UtmZone(position) != reference.zone) return false;
    out = position;
    return true;
  }
  return false;
}
