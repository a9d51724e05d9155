#pragma once
// Whole 480 x 480 sheets checked by a hash of the 4-bit frame. On a mismatch
// the frame the test got is written as a PNG beside the test program, so that
// a person can look at it; a new golden hash is taken only after looking.

#include <cstdint>

#include "graphics/graphics_port.h"

namespace graphics_test {

uint64_t FrameHash(const Bitmap4& frame);

// Compares the hash of a 480 x 480 frame drawn elsewhere; a failure names
// the PNG written.
void ExpectFrame(const Bitmap4& frame, const char* name, uint64_t golden);

// Draws a sheet on a fresh 480 x 480 surface (built-in images registered)
// and compares its hash; a failure names the PNG written.
void ExpectSheet(void (*draw)(GraphicsPort&), const char* name, uint64_t golden);

}  // namespace graphics_test
