// Whole sheets compared by a hash of the 4-bit frame. On a mismatch the test
// writes the frame it got as a PNG beside the test program, so that a person
// can look at it; a new golden hash is taken only after looking.

#include <gtest/gtest.h>

#include "graphics/test_card.h"
#include "sheet_fixture.h"

namespace {

using graphics_test::ExpectSheet;

TEST(TestSheets, LineStyles) { ExpectSheet(&DrawLineStyleSheet, "lines", 0xc13f422be2317164ull); }
TEST(TestSheets, Polygons) { ExpectSheet(&DrawPolygonSheet, "polygons", 0x8efcdba9e22f8bd0ull); }
TEST(TestSheets, ImageListZero) { ExpectSheet(&DrawImageListSheet, "images", 0x19caa5b25f4a5fbfull); }
TEST(TestSheets, TestCard) { ExpectSheet(&DrawTestCard, "testcard", 0xe96350ca767d3c83ull); }

}  // namespace
