#pragma once
// The reference ellipsoids that the map datums name: semi-major axis and
// inverse flattening. Row 20 is WGS 84, 11 GRS 80, 14 International 1924,
// 4 Clarke 1866, 3 Bessel 1841, 0 Airy 1830.

#include <cstdint>

struct Ellipsoid {
  double semi_major_axis;     // a, metres
  double inverse_flattening;  // 1/f

  double Flattening() const { return 1.0 / inverse_flattening; }
  // First eccentricity squared, 2f - f^2.
  double EccentricitySquared() const {
    double f = Flattening();
    return 2.0 * f - f * f;
  }
};

inline constexpr uint32_t kEllipsoidCount = 26;
inline constexpr uint32_t kWgs84Ellipsoid = 20;

// Row `index`; null outside 0..25.
const Ellipsoid* EllipsoidAt(uint32_t index);
