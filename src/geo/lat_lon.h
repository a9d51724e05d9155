#pragma once
// A geographic position: latitude and longitude in radians, north and east
// positive, WGS 84 unless the caller names another datum.

struct LatLon {
  double latitude = 0.0;
  double longitude = 0.0;

  // Both components equal as doubles.
  friend bool operator==(const LatLon&, const LatLon&) = default;
};

// One step: a longitude at or above pi loses 2 pi, one below -pi gains 2 pi.
void NormaliseLongitude(LatLon& position);

// The longitude difference form of the one step above, for projections.
double NormaliseLongitudeStep(double longitude);

// After a datum shift, which may push a position over a pole: a latitude past
// +-pi/2 is reflected back and the longitude moves half a turn; a longitude
// far outside the circle is first reduced by the remainder of 2 pi; then the
// longitude is brought into -pi .. pi (pi itself becomes -pi).
void NormaliseFully(LatLon& position);
