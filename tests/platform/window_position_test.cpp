#include <gtest/gtest.h>

#include "platform/window_position.h"

namespace {

TEST(WindowPositionTest, StoredPositionIsKeptOnlyWhenTheWindowOverlapsTheDesktop) {
  const shell::Area desk{0, 0, 1920, 1040};
  struct Case {
    const char* x;
    const char* y;
    int64_t expected_x, expected_y;
  };
  // Centred: ((1920 - 945 - 3) / 2, (1080 - 717 - 3) / 2).
  const int64_t cx = 486, cy = 180;
  const Case cases[] = {
      {"100", "50", 100, 50},
      {"-900", "-700", -900, -700},            // a corner still on the desktop
      {"-946", "50", cx, cy},                  // just off the left edge
      {"1921", "50", cx, cy},                  // off the right edge
      {"2147483648", "2147483648", cx, cy},    // the default, past 32 bits
      {"-9223372036854775808", "0", cx, cy},   // lowest 64-bit value
      {"99999999999999999999", "0", cx, cy},   // past 64 bits
      {"abc", "10", cx, cy},
      {"", "", cx, cy},
  };
  for (const Case& c : cases) {
    shell::Position at = shell::PlaceWindow(c.x, c.y, 945, 717, desk, 1920, 1080, 0);
    EXPECT_EQ(at.x, c.expected_x) << c.x << "," << c.y;
    EXPECT_EQ(at.y, c.expected_y) << c.x << "," << c.y;
  }
}

}  // namespace
