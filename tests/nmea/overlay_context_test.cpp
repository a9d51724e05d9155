/*
 * Pins two states of an OverlayContext: the placeholder values it is built with, and the settings
 * it holds after Setup. Setup takes a language and a drawing port from its caller and reads units
 * and position format from the saved settings, so those must be saved before it is called.
 */
#include "nmea/data/overlay_context.h"

#include <gtest/gtest.h>

#include "geo/position_format_settings.h"
#include "graphics/canvas_fixture.h"

namespace {

TEST(OverlayContext, EmptyUntilSetUp) {
  OverlayContext context;
  EXPECT_EQ(context.port.context(), nullptr);
  EXPECT_EQ(context.language, 0u);
  EXPECT_EQ(context.position.format_id, -1);
  EXPECT_EQ(context.position.datum, 0xFFFFFFFFu);
  EXPECT_EQ(context.position.local_origin_y, 0x40000000) << "outside the Mercator range: no local grid";
  EXPECT_EQ(context.position.local_origin_x, 39940651);
  EXPECT_EQ(context.position.local_divisor, 0);
  EXPECT_EQ(context.position.loran_gri, 0);
  EXPECT_EQ(context.position.secondary1, 0);
  EXPECT_EQ(context.value.data_id, kNoDataItem);
  EXPECT_TRUE(context.line1.IsEmpty());
  EXPECT_TRUE(context.line2.IsEmpty());
  EXPECT_EQ(context.caption_first, 0);
  EXPECT_EQ(context.outlined, 1);
}

TEST(OverlayContext, SetupLoadsTheUsersSettings) {
  UnitSettings units;
  units.depth = 2;
  units.pressure = 3;
  SaveUnitSettings(&units);
  PositionFormatSettings format;
  format.format_id = 11;  // a national grid: grid row 3
  format.datum = 4;
  SavePositionFormatSettings(&format);

  graphics_test::Canvas canvas(8, 8);
  OverlayContext context;
  context.Setup(3, canvas.port);
  EXPECT_EQ(context.port.context(), canvas.port.context());
  EXPECT_EQ(context.language, 3u);
  EXPECT_EQ(context.units, units);
  EXPECT_EQ(context.position.format_id, 11);
  EXPECT_EQ(context.position.grid_row, 3u);
  EXPECT_EQ(context.position.datum, 4u);
  EXPECT_EQ(context.position.language, 3u);
  // The test never sets this field, so 9610 comes from a default and not from the values saved
  // above; before Setup it is 0.
  EXPECT_EQ(context.position.loran_gri, 9610);
}

}  // namespace
