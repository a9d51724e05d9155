#pragma once
// Loran-C time differences of the context's chain and secondary pair, and
// the position back from two time differences. Distances come from Sodano's
// inverse on the context datum's ellipsoid, turned into microseconds at the
// speed of light in air, with the secondary phase correction for paths over
// sea water. Good to the tens of metres that Loran-C itself gives.

#include <cstdint>

#include "geo/ellipsoid.h"
#include "geo/lat_lon.h"
#include "geo/position_format_context.h"

struct LoranTransmitters {
  LatLon master;
  LatLon secondary1;
  LatLon secondary2;
  double coding_delay1 = 0.0;  // microseconds
  double coding_delay2 = 0.0;
};

struct LoranTimeDifferencePair {
  double td1 = 0.0;  // microseconds
  double td2 = 0.0;
};

struct LoranPropagation {
  double time = 0.0;     // microseconds, phase correction included
  double azimuth = 0.0;  // radians at the first position, 0 .. 2 pi
};

// Finds the context's chain and its two secondaries and shifts the three
// transmitters into the context's datum. False when the GRI, a letter or the
// datum is not in the tables.
bool LoranChainLookup(const PositionFormatContext& context, LoranTransmitters& out);

// The travel time of the ground wave from `from` to `to`.
LoranPropagation LoranPropagationTime(const Ellipsoid& ellipsoid, const LatLon& from,
                                      const LatLon& to);

// The two time differences at a position given in the context's datum.
bool LoranTimeDifferences(const PositionFormatContext& context, const LatLon& position,
                          LoranTimeDifferencePair& out);

// Iterates from a first guess on the chain's baselines until both
// corrections are at most 2 m. False when that takes 25 rounds or more, or
// the chain is unknown. `rounds`, when given, receives the rounds used.
bool LoranInverse(const PositionFormatContext& context, double td1, double td2, LatLon& out,
                  int* rounds = nullptr);
