/*
 * Turns two stored texts into a window position, falling back to the centre unless both parse and
 * the window would touch the work area.
 */
#include "platform/window_position.h"

#include <charconv>

namespace shell {

bool ParseStoredCoordinate(std::string_view text, int64_t* value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // std::from_chars accepts a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  // Text after the digits is tolerated: "12px" gives 12.
  return error == std::errc() && end != text.data();
}

Position PlaceWindow(std::string_view stored_x, std::string_view stored_y, int64_t width, int64_t height,
                     const Area& work_area, int64_t screen_width, int64_t screen_height, int64_t frame_height) {
  int64_t x = 0, y = 0;
  bool stored = ParseStoredCoordinate(stored_x, &x) && ParseStoredCoordinate(stored_y, &y);
  // The stored value may lie anywhere in 64 bits: compare without overflow.
  auto overlaps = [&] {
    return x >= work_area.left - width && x <= work_area.right && y >= work_area.top - height &&
           y <= work_area.bottom;
  };
  if (stored && overlaps()) return {x, y};
  // A 480 by 480 window with a frame height of 40 on a 1024 by 768 screen opens at (270, 122).
  return {(screen_width - width - 3) / 2, (screen_height - height - (frame_height + 3)) / 2};
}

}  // namespace shell
