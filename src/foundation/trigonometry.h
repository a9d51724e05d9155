#pragma once
// Trigonometry for the drawing and coordinate code.
//
// The cached functions (radians, f64) keep the last result per slot of a
// 4096-slot memo shared by all of them: drawing code asks for the same
// angles again and again (arcs, dials, ellipses). They take the KernelLock.
//
// The integer functions work in whole degrees with results in 16.16 fixed
// point, or in eighths of a degree for the arc tangent (720 = 90 degrees).

#include <cstdint>

double CachedCos(double x);
double CachedSin(double x);
double CachedAcos(double x);
double CachedAsin(double x);
double CachedTan(double x);
double CachedAtan(double x);
double CachedExp(double x);
double CachedSqrt(double x);

// The memo slot of an argument (the same for every function).
int TrigCacheSlot(double x);

// cos(degrees) x 65536 from a table of whole degrees; any angle.
int32_t IntCosDeg(int32_t degrees);
// sin(degrees) x 65536.
int32_t IntSinDeg(int32_t degrees);
// The angle of (x, y) in eighths of a degree, -1440 .. 1440; (0, 0) gives 0.
// Arguments are limited to -(2^31 - 1) .. 2^31 - 1.
int32_t IntAtan2(int32_t y, int32_t x);
// The same in whole degrees, rounded toward minus infinity.
int32_t IntAtan2Deg(int32_t y, int32_t x);
// Rounded square root of v taken as an unsigned 32-bit number.
int32_t IntSqrt(int32_t v);
// Rounded square root of x*x + y*y (the 32-bit sum taken as unsigned).
int32_t IntHypot(int32_t x, int32_t y);
