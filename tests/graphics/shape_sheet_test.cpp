// Whole sheets of boxes, circles, arcs and other shapes compared by a hash of
// the 4-bit frame; on a mismatch the frame is written as a PNG beside the
// test program.

#include <gtest/gtest.h>

#include "graphics/shape_sheets.h"
#include "sheet_fixture.h"

namespace {

TEST(ShapeSheets, Boxes) {
  graphics_test::ExpectSheet(&DrawBoxSheet, "boxes", 0xbe1a191ea2afa3ebull);
}

TEST(ShapeSheets, CirclesAndArcs) {
  graphics_test::ExpectSheet(&DrawCircleSheet, "circles", 0xb2fab574726c640dull);
}

}  // namespace
