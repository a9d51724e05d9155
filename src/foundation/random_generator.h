#pragma once
// The shared pseudo-random generator of the sonar simulator: the additive
// feedback generator of BSD random(), type 3 (31 words, separation 3), in
// its initial state for seed 1. It is never reseeded, so every run draws the
// same sequence.

#include <cstdint>

class RandomGenerator {
 public:
  static constexpr int kDegree = 31;
  static constexpr int kSeparation = 3;

  // The next value: the new front word shifted right by one bit with its
  // sign copied, so it lies in -2^30 .. 2^30 - 1. Callers wanting a range
  // take it as u32 modulo the range. Under the KernelLock.
  static int32_t Next();

  // Back to the initial state, so the sequence starts again (tests and
  // tools). Under the KernelLock.
  static void Restart();

  // The words of the initial state, for checking against their derivation.
  static const int32_t* InitialState();
};
