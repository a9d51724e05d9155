#pragma once
// PNG files of 0xAARRGGBB images (screen copies, test sheets), through libpng.

#include <cstdint>
#include <string>
#include <vector>

namespace png_file {

// The PNG bytes of a width x height image, `pitch` pixels a row; empty on
// failure.
std::vector<uint8_t> Encode(const uint32_t* pixels, int width, int height, int pitch);

// Writes the image to `path`; false when the file cannot be written.
bool Write(const std::string& path, const uint32_t* pixels, int width, int height, int pitch);

}  // namespace png_file
