// Conversions per second of the coordinate library beside GeographicLib and
// PROJ on the same points, with the largest difference in metres reported as
// counters (max_diff_m). Our UTM rounds to whole metres like the unit shows
// it; the plane comparison (utm_plane_*) is before that rounding.

#include <benchmark/benchmark.h>
#include <proj.h>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <GeographicLib/UTMUPS.hpp>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "floor_ratio.h"
#include "geo/datum.h"
#include "geo/geo_math.h"
#include "geo/loran.h"
#include "geo/mgrs.h"
#include "geo/sodano_inverse.h"
#include "geo/transverse_mercator.h"
#include "geo/utm.h"

namespace {

constexpr int kPoints = 4096;

// The same place in both units: the coordinate library takes radians, GeographicLib and the PROJ
// grid transformations take degrees. Keeping both, and the zone, leaves the conversions out of the
// timed loops.
struct Point {
  double latitude;   // degrees
  double longitude;  // degrees
  LatLon position;   // radians
  uint16_t zone;
};

// Random points over the whole UTM band, the same in every benchmark.
const std::vector<Point>& Points() {
  // Built once on first use from a fixed seed, so every benchmark of the run walks the same list
  // in the same order.
  static const std::vector<Point> points = [] {
    std::mt19937 random(12345);
    // The latitudes stay half a degree inside the UTM limits of 80 south and 84 north. The
    // longitudes stay 0.1 degree off the 180 degree meridian, so a small shift cannot wrap round
    // it and spoil the plain longitude subtraction in BM_DatumShift.
    std::uniform_real_distribution<double> latitude(-79.5, 83.5), longitude(-179.9, 179.9);
    std::vector<Point> result;
    for (int i = 0; i < kPoints; ++i) {
      Point p;
      p.latitude = latitude(random);
      p.longitude = longitude(random);
      p.position = LatLon{p.latitude * kRadiansPerDegree, p.longitude * kRadiansPerDegree};
      p.zone = UtmZone(p.position);
      result.push_back(p);
    }
    return result;
  }();
  return points;
}

PositionFormatContext Wgs84Context() {
  PositionFormatContext context;
  context.datum = 0;
  return context;
}

// One PROJ transformation per UTM zone and hemisphere, longitude first.
class ProjUtm {
 public:
  ProjUtm() : context_(proj_context_create()) {}
  // The transformations were created in this context, so they are destroyed before it. Slots never
  // asked for are still null and are skipped.
  ~ProjUtm() {
    for (PJ* pj : transforms_) {
      if (pj != nullptr) proj_destroy(pj);
    }
    proj_context_destroy(context_);
  }
  // Creates a transformation the first time its zone and hemisphere are asked for and keeps it.
  // The slot is zone * 2, plus 1 for north: zone 60 north gives 121, the last of the 122 slots, so
  // the zone must not exceed 60. The caller borrows the pointer and must not destroy it.
  PJ* For(uint16_t zone, bool northern) {
    int index = zone * 2 + (northern ? 1 : 0);
    if (transforms_[index] == nullptr) {
      char target[16];
      // EPSG numbers the WGS 84 UTM zones 326zz in the north and 327zz in the south: zone 33 is
      // 32633 or 32733.
      std::snprintf(target, sizeof target, "EPSG:%d", (northern ? 32600 : 32700) + zone);
      PJ* raw = proj_create_crs_to_crs(context_, "EPSG:4326", target, nullptr);
      // EPSG:4326 is defined with latitude first. This call returns a second object that takes
      // longitude first, in degrees, so the raw one is destroyed separately and only the new one
      // is kept.
      transforms_[index] = proj_normalize_for_visualization(context_, raw);
      proj_destroy(raw);
    }
    return transforms_[index];
  }

 private:
  PJ_CONTEXT* context_;
  PJ* transforms_[122] = {};
};

// One shared instance, so a transformation set up by one benchmark is reused by the others. A PROJ
// context must not be used by two threads at once, so benchmarks that call this have to stay
// single-threaded.
ProjUtm& Proj() {
  static ProjUtm proj;
  return proj;
}

void BM_UtmForward(benchmark::State& state) {
  const auto& points = Points();
  PositionFormatContext context = Wgs84Context();
  size_t i = 0;
  for (auto _ : state) {
    UtmResult utm;
    benchmark::DoNotOptimize(UtmForward(context, points[i].position, utm));
    benchmark::DoNotOptimize(utm);
    i = (i + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations());

  // Largest differences over all points: rounded UTM against GeographicLib,
  // and the unrounded plane against GeographicLib and PROJ.
  const GeographicLib::TransverseMercator& utm_gl = GeographicLib::TransverseMercator::UTM();
  double rounded = 0.0, plane_gl = 0.0, plane_proj = 0.0;
  for (const Point& p : points) {
    UtmResult ours;
    UtmForward(context, p.position, ours);
    // The zone's central meridian in degrees: zone 1 gives -177, zone 31 gives 3. It uses the zone
    // that our conversion chose, so the references project onto the same meridian.
    double lon0 = 6.0 * ours.zone - 183.0;
    double x, y;
    // This projection already includes the 0.9996 scale of UTM but no false easting or northing;
    // the next two lines add them.
    utm_gl.Forward(lon0, p.latitude, p.longitude, x, y);
    double easting = x + 500000.0;
    // South of the equator y is negative and UTM adds 10,000,000 m: -4,000,000 becomes 6,000,000.
    // The sign of y also picks the hemisphere for our plane and for PROJ below, so all three carry
    // the same offset.
    double northing = y < 0.0 ? y + 10000000.0 : y;
    rounded = std::max(rounded, std::hypot(ours.easting - easting, ours.northing - northing));

    PlanePair plane;
    // The origin is the equator on the central meridian. The plane comes back without scale or
    // offsets, which are applied here: an x of 100,000 m becomes 0.9996 * 100,000 + 500,000 =
    // 599,960.
    TmForward(context, LatLon{0.0, lon0 * kRadiansPerDegree}, p.position, plane);
    double our_e = 0.9996 * plane.x + 500000.0;
    double our_n = 0.9996 * plane.y + (y < 0.0 ? 10000000.0 : 0.0);
    plane_gl = std::max(plane_gl, std::hypot(our_e - easting, our_n - northing));

    PJ_COORD c = proj_coord(p.longitude, p.latitude, 0, 0);
    PJ_COORD r = proj_trans(Proj().For(ours.zone, y >= 0.0), PJ_FWD, c);
    plane_proj = std::max(plane_proj, std::hypot(our_e - r.xy.x, our_n - r.xy.y));
  }
  // This one contains the rounding to whole metres; the two plane counters show the projection's
  // own difference.
  state.counters["max_diff_m"] = rounded;
  state.counters["utm_plane_vs_geographiclib_m"] = plane_gl;
  state.counters["utm_plane_vs_proj_m"] = plane_proj;
}
BENCHMARK(BM_UtmForward);

// The zone was worked out with the points, and neither offsets nor rounding are applied here.
// UtmForward gets only a position and returns the zone and the finished grid values, so its ratio
// to this run includes that extra work.
void BM_UtmForwardGeographicLib(benchmark::State& state) {
  const auto& points = Points();
  const GeographicLib::TransverseMercator& utm = GeographicLib::TransverseMercator::UTM();
  size_t i = 0;
  for (auto _ : state) {
    const Point& p = points[i];
    double x, y;
    utm.Forward(6.0 * p.zone - 183.0, p.latitude, p.longitude, x, y);
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
    i = (i + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UtmForwardGeographicLib);

void BM_UtmForwardProj(benchmark::State& state) {
  const auto& points = Points();
  std::vector<PJ*> transforms;
  // Looking up every transformation beforehand keeps PROJ's costly setup out of the timed loop.
  // The pointers still belong to Proj(), so they are not destroyed here.
  for (const Point& p : points) transforms.push_back(Proj().For(p.zone, p.latitude >= 0.0));
  size_t i = 0;
  for (auto _ : state) {
    const Point& p = points[i];
    PJ_COORD r = proj_trans(transforms[i], PJ_FWD, proj_coord(p.longitude, p.latitude, 0, 0));
    benchmark::DoNotOptimize(r);
    i = (i + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UtmForwardProj);

void BM_UtmInverse(benchmark::State& state) {
  const auto& points = Points();
  PositionFormatContext context = Wgs84Context();
  // The grid positions are prepared first so that only the inverse is timed. They are already
  // rounded to whole metres, so the inverse leads back near the original point, not exactly onto
  // it.
  std::vector<UtmResult> grid(points.size());
  for (size_t k = 0; k < points.size(); ++k) UtmForward(context, points[k].position, grid[k]);
  size_t i = 0;
  for (auto _ : state) {
    LatLon out;
    const UtmResult& u = grid[i];
    benchmark::DoNotOptimize(UtmInverse(context, u.zone, u.easting, u.northing, u.northern, out));
    benchmark::DoNotOptimize(out);
    i = (i + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UtmInverse);

void BM_MgrsForward(benchmark::State& state) {
  const auto& points = Points();
  PositionFormatContext context = Wgs84Context();
  size_t i = 0;
  for (auto _ : state) {
    MgrsReference reference;
    // BM_MgrsInverse passes the same flag in both directions, so its references are read back the
    // way they were written.
    benchmark::DoNotOptimize(MgrsForward(context, points[i].position, false, reference));
    benchmark::DoNotOptimize(reference);
    i = (i + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MgrsForward);

void BM_MgrsInverse(benchmark::State& state) {
  const auto& points = Points();
  PositionFormatContext context = Wgs84Context();
  // Filled before the loop, so the cost of making a reference is not counted in the inverse.
  std::vector<MgrsReference> references(points.size());
  for (size_t k = 0; k < points.size(); ++k) {
    MgrsForward(context, points[k].position, false, references[k]);
  }
  size_t i = 0;
  for (auto _ : state) {
    LatLon out;
    benchmark::DoNotOptimize(MgrsInverse(context, references[i], false, out));
    benchmark::DoNotOptimize(out);
    i = (i + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MgrsInverse);

// European 1950 (International 1924; -87, -98, -121), against PROJ's
// standard Molodensky with the same parameters.
void BM_DatumShift(benchmark::State& state) {
  const auto& points = Points();
  size_t i = 0;
  for (auto _ : state) {
    // The shift works in place, so each pass starts from a fresh copy and the shared points stay
    // as they are.
    LatLon p = points[i].position;
    ShiftFromWgs84(52, p);
    benchmark::DoNotOptimize(p);
    i = (i + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations());

  // The parameters describe the way from WGS 84 to the local datum, hence the positive shifts,
  // opposite in sign to those named above. da is 6378388 - 6378137 = 251 m, and df is 1/297 less
  // the WGS 84 flattening, about 1.4193e-05. The null context selects PROJ's default one.
  PJ* molodensky = proj_create(
      nullptr,
      "+proj=molodensky +a=6378137 +f=0.0033528107 +dx=87 +dy=98 +dz=121 +da=251 "
      "+df=1.4192667003e-05");
  double worst = 0.0;
  for (const Point& point : points) {
    LatLon p = point.position;
    ShiftFromWgs84(52, p);
    PJ_COORD r = proj_trans(molodensky, PJ_FWD, proj_coord(point.position.longitude,
                                                             point.position.latitude, 0, 0));
    // A difference in radians times the mean earth radius gives metres: one millionth of a radian
    // is about 6.4 m. The east part is also scaled by the cosine of the latitude, since meridians
    // draw together towards the poles; at 60 degrees it is halved.
    double north = (p.latitude - r.lp.phi) * 6371000.0;
    double east = (p.longitude - r.lp.lam) * 6371000.0 * std::cos(p.latitude);
    worst = std::max(worst, std::hypot(north, east));
  }
  proj_destroy(molodensky);
  state.counters["max_diff_m"] = worst;
}
BENCHMARK(BM_DatumShift);

void BM_DatumShiftProj(benchmark::State& state) {
  const auto& points = Points();
  // The definition must stay the same as in BM_DatumShift, or the speed and the accuracy would be
  // reported for different shifts. A bare projection step like this takes radians, so the
  // positions go in without conversion, unlike in the UTM runs.
  PJ* molodensky = proj_create(
      nullptr,
      "+proj=molodensky +a=6378137 +f=0.0033528107 +dx=87 +dy=98 +dz=121 +da=251 "
      "+df=1.4192667003e-05");
  size_t i = 0;
  for (auto _ : state) {
    const LatLon& p = points[i].position;
    PJ_COORD r = proj_trans(molodensky, PJ_FWD, proj_coord(p.longitude, p.latitude, 0, 0));
    benchmark::DoNotOptimize(r);
    i = (i + 1) % points.size();
  }
  proj_destroy(molodensky);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DatumShiftProj);

// Points around chain 9960 (north-east U.S.), secondaries W and X, kept off
// the baseline extension behind X, where two fixes share the same pair of
// time differences.
const std::vector<LatLon>& LoranPoints() {
  static const std::vector<LatLon> points = [] {
    std::mt19937 random(777);
    std::uniform_real_distribution<double> latitude(41.5, 44.0), longitude(-74.5, -70.0);
    std::vector<LatLon> result;
    for (int i = 0; i < 256; ++i) {
      // Values in a braced list are evaluated from left to right, so the latitude always takes the
      // generator's first number and the points stay the same in each run.
      result.push_back(
          LatLon{latitude(random) * kRadiansPerDegree, longitude(random) * kRadiansPerDegree});
    }
    return result;
  }();
  return points;
}

// The order of the secondaries matters: the time differences and their inverse must be worked out
// with the same chain and the same pair, so every Loran benchmark takes its context from here.
PositionFormatContext LoranContext() {
  PositionFormatContext context = Wgs84Context();
  context.loran_gri = 9960;
  context.secondary1 = 'W';
  context.secondary2 = 'X';
  return context;
}

// Three distances of Sodano's inverse per conversion; the counter is the
// largest distance difference against GeographicLib's exact geodesic.
void BM_LoranTimeDifferences(benchmark::State& state) {
  const auto& points = LoranPoints();
  PositionFormatContext context = LoranContext();
  size_t i = 0;
  for (auto _ : state) {
    LoranTimeDifferencePair td;
    benchmark::DoNotOptimize(LoranTimeDifferences(context, points[i], td));
    benchmark::DoNotOptimize(td);
    i = (i + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations());

  // The accuracy check runs after the timed loop and measures the distances themselves, not the
  // time differences: 256 points to three transmitters make 768 comparisons.
  LoranTransmitters chain;
  LoranChainLookup(context, chain);
  const Ellipsoid& wgs84 = *EllipsoidAt(kWgs84Ellipsoid);
  const GeographicLib::Geodesic& geodesic = GeographicLib::Geodesic::WGS84();
  double worst = 0.0;
  for (const LatLon& p : points) {
    for (const LatLon& t : {chain.master, chain.secondary1, chain.secondary2}) {
      double exact;
      // GeographicLib wants degrees, while the points and the transmitters are kept in radians.
      // The distance comes back in metres on the WGS 84 ellipsoid, the same one that is passed to
      // SodanoInverse.
      geodesic.Inverse(p.latitude * kDegreesPerRadian, p.longitude * kDegreesPerRadian,
                       t.latitude * kDegreesPerRadian, t.longitude * kDegreesPerRadian, exact);
      worst = std::max(worst, std::fabs(SodanoInverse(wgs84, p, t).distance - exact));
    }
  }
  state.counters["max_diff_m"] = worst;
}
BENCHMARK(BM_LoranTimeDifferences);

// Works out one distance per iteration, from a point to the master, just as BM_SodanoInverse does,
// which makes the two a fair pair. BM_LoranTimeDifferences needs three distances and so is not
// compared with it.
void BM_GeodesicInverseGeographicLib(benchmark::State& state) {
  const auto& points = LoranPoints();
  LoranTransmitters chain;
  LoranChainLookup(LoranContext(), chain);
  const GeographicLib::Geodesic& geodesic = GeographicLib::Geodesic::WGS84();
  // The master's position is converted once up front; only the point's own two conversions to
  // degrees remain in the timed loop.
  double master_lat = chain.master.latitude * kDegreesPerRadian;
  double master_lon = chain.master.longitude * kDegreesPerRadian;
  size_t i = 0;
  for (auto _ : state) {
    double distance;
    geodesic.Inverse(points[i].latitude * kDegreesPerRadian,
                     points[i].longitude * kDegreesPerRadian, master_lat, master_lon, distance);
    benchmark::DoNotOptimize(distance);
    i = (i + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GeodesicInverseGeographicLib);

void BM_SodanoInverse(benchmark::State& state) {
  const auto& points = LoranPoints();
  LoranTransmitters chain;
  LoranChainLookup(LoranContext(), chain);
  // Looked up once before the loop, so the timing covers the distance alone.
  const Ellipsoid& wgs84 = *EllipsoidAt(kWgs84Ellipsoid);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SodanoInverse(wgs84, points[i], chain.master));
    i = (i + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SodanoInverse);

// The counter is the largest distance from the position the differences
// came from.
void BM_LoranInverse(benchmark::State& state) {
  const auto& points = LoranPoints();
  PositionFormatContext context = LoranContext();
  // The forward conversion supplies the input, so the inverse can be checked against the positions
  // it should lead back to.
  std::vector<LoranTimeDifferencePair> tds(points.size());
  for (size_t k = 0; k < points.size(); ++k) LoranTimeDifferences(context, points[k], tds[k]);
  size_t i = 0;
  for (auto _ : state) {
    LatLon out;
    benchmark::DoNotOptimize(LoranInverse(context, tds[i].td1, tds[i].td2, out));
    benchmark::DoNotOptimize(out);
    i = (i + 1) % points.size();
  }
  state.SetItemsProcessed(state.iterations());

  double worst = 0.0;
  for (size_t k = 0; k < points.size(); ++k) {
    LatLon out;
    // A point for which no fix is found is passed over, so the counter describes only the fixes
    // that were found.
    if (!LoranInverse(context, tds[k].td1, tds[k].td2, out)) continue;
    // Turns the angular error into metres on a sphere, as in BM_DatumShift; for errors this small
    // the curvature does not matter.
    double north = (out.latitude - points[k].latitude) * 6371000.0;
    double east = (out.longitude - points[k].longitude) * 6371000.0 * std::cos(out.latitude);
    worst = std::max(worst, std::hypot(north, east));
  }
  state.counters["max_diff_m"] = worst;
}
BENCHMARK(BM_LoranInverse);

}  // namespace

int main(int argc, char** argv) {
  // With a target of 0 the ratios are printed without a verdict. The MGRS, UTM inverse and Loran
  // conversions have no counterpart here and appear only in the usual table.
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_UtmForward", "BM_UtmForwardGeographicLib", 0},
                                  {"BM_UtmForward", "BM_UtmForwardProj", 0},
                                  {"BM_DatumShift", "BM_DatumShiftProj", 0},
                                  {"BM_SodanoInverse", "BM_GeodesicInverseGeographicLib", 0}});
}
