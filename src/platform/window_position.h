#pragma once
// Where the emulator window opens: the position stored in the ".ini" file
// when the window placed there overlaps the desktop, else centred.

#include <cstdint>
#include <string_view>

namespace shell {

struct Area {
  int64_t left, top, right, bottom;
};

struct Position {
  int64_t x, y;
};

// Reads a stored coordinate ("X" or "Y") as a signed decimal number in 64
// bits; text that is not a number (or out of the 64-bit range) gives nothing.
bool ParseStoredCoordinate(std::string_view text, int64_t* value);

// The window's position for a window of the given size. `frame_height` is
// what the window adds above the bezel (caption and menu).
Position PlaceWindow(std::string_view stored_x, std::string_view stored_y, int64_t width, int64_t height,
                     const Area& work_area, int64_t screen_width, int64_t screen_height, int64_t frame_height);

}  // namespace shell
