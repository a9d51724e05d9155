#pragma once
// Writes an uncompressed Windows bitmap file from one byte per pixel (rows
// top-down, `width` bytes a row), packed to 1, 2, 4 or 8 bits per pixel.
// `palette` holds `palette_entries` 4-byte entries (the first three bytes of
// each are written).
//
// Returns 0 when the file was written; 24 for 24 bits per pixel (not
// supported); -1 for another depth that does not divide 8, a negative width,
// a missing palette, or a file that cannot be created or written.

#include <cstdint>

int WriteBmpFile(const char* path, const uint8_t* pixels, int32_t width, uint32_t height, uint32_t bits_per_pixel,
                 uint32_t palette_entries, const uint8_t* palette);
