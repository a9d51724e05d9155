#pragma once
// The midpoint walk of a circle of radius r: calls point(x, y) for the points
// of the octant from (0, r) to the diagonal, the diagonal point included when
// the walk ends on it. Callers mirror each point into the other octants.

template <class Point>
void WalkCircleOctant(int r, Point&& point) {
  int x = 0;
  int y = r;
  int d = 3 - 2 * r;
  while (x < y) {
    point(x, y);
    if (d >= 0) {
      d += 4 * (x - y) + 10;
      --y;
    } else {
      d += 4 * x + 6;
    }
    ++x;
  }
  if (x == y) point(x, y);
}
