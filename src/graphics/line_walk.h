#pragma once
// The line walk every line, edge and tick is drawn with: it visits each
// pixel from (x1, y1) to (x2, y2) inclusive, (x1, y1) first, stepping one
// pixel along the major axis each time. The error term starts one lower for
// lines running towards negative minor coordinates, so that a line and its
// reverse pick the same pixels.

#include <cstdlib>

template <class Visit>
void WalkLine(int x1, int y1, int x2, int y2, Visit&& visit) {
  int dx = x2 - x1;
  int dy = y2 - y1;
  int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
  int sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
  int ax = std::abs(dx);
  int ay = std::abs(dy);
  int x = x1;
  int y = y1;
  visit(x, y);
  if (ax < ay) {
    int e = -ay - (dx < 0 ? 1 : 0);
    while (y != y2) {
      e += 2 * ax;
      if (e >= 0) {
        e -= 2 * ay;
        x += sx;
      }
      y += sy;
      visit(x, y);
    }
  } else {
    int e = -ax - (dy < 0 ? 1 : 0);
    while (x != x2) {
      e += 2 * ay;
      if (e >= 0) {
        e -= 2 * ax;
        y += sy;
      }
      x += sx;
      visit(x, y);
    }
  }
}

// The same walk taken one step of the major axis at a time, for callers that
// walk two lines side by side: after Step() the walk stands on the next pixel
// of the line (past the end it keeps going along the same slope).
class LineStepper {
 public:
  LineStepper(int x1, int y1, int x2, int y2) : x_(x1), y_(y1) {
    int dx = x2 - x1;
    int dy = y2 - y1;
    steep_ = std::abs(dx) < std::abs(dy);
    int major = steep_ ? dy : dx;
    int minor = steep_ ? dx : dy;
    major_step_ = major < 0 ? -1 : 1;
    minor_step_ = minor > 0 ? 1 : (minor < 0 ? -1 : 0);
    major_length_ = std::abs(major);
    minor_length_ = std::abs(minor);
    error_ = -major_length_ - (minor < 0 ? 1 : 0);
  }

  void Step() {
    int& major = steep_ ? y_ : x_;
    int& minor = steep_ ? x_ : y_;
    error_ += 2 * minor_length_;
    if (error_ >= 0) {
      error_ -= 2 * major_length_;
      minor += minor_step_;
    }
    major += major_step_;
  }

  int x() const { return x_; }
  int y() const { return y_; }

 private:
  int x_;
  int y_;
  bool steep_ = false;
  int major_step_ = 1;
  int minor_step_ = 0;
  int major_length_ = 0;
  int minor_length_ = 0;
  int error_ = 0;
};
