/*
 * Draws lists of overlay boxes onto a small canvas and checks the resulting texts, sizes, corners
 * and pixels. Readings go into a source table under a device key, boxes name that key and an item
 * id, and DrawOverlayList formats the texts, sizes and places the boxes, and paints them. The
 * blink phase belongs to the shared EventGenerator instance, so a test that depends on it sets the
 * phase first.
 */
#include "nmea/data/overlay_drawing.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/text_helpers.h"
#include "graphics/canvas_fixture.h"
#include "graphics/sheet_fixture.h"
#include "nmea/data/overlay_sheet.h"
#include "nmea/source_table_fixture.h"
#include "platform/can_driver.h"
#include "services/event_generator.h"

namespace {

using graphics_test::Canvas;

constexpr DeviceKey kDevice{0x00112233, 0x44};
constexpr uint8_t kSentinel = 9;

// Boxes drawn as a pane draws them, on a canvas in a sentinel grey, with
// the values of a source table.
class OverlayDrawing : public ::testing::Test {
 protected:
  OverlayDrawing() : canvas_(240, 160) {
    canvas_.context().FillRect(0, 0, 239, 159, kSentinel);
    context_.port = canvas_.port;
    context_.units.speed_distance = 1;
    list_.pane = Rect{0, 0, 239, 159};
  }

  // The reference points into the list, so finish with it before the next Add, which may move the
  // boxes when the array grows.
  OverlayBox& Add(uint32_t id, uint32_t size, uint8_t hide = 0, uint8_t frame = 1) {
    list_.Append(OverlayBox(DataSourceKey{kDevice, id, 0}, size, kDigitalDisplay, hide, 1, frame, 0));
    return list_.ElementAt(list_.Count() - 1);
  }

  bool Untouched() const {
    // A sentinel pixel reads as 9 in the picture's text, so this set must change together with
    // kSentinel.
    const std::string picture = canvas_.Picture();
    return picture.find_first_not_of("9\n") == std::string::npos;
  }

  overlay_test::SourceTable sources_;
  Canvas canvas_;
  OverlayContext context_;
  OverlayBoxArray list_;
};

// The reading exists, so the blank canvas is due to the size class and not to missing data.
TEST_F(OverlayDrawing, ASizeClassZeroBoxIsPreparedButNeverDrawn) {
  sources_.Set(kDevice, DataValue(13, 1, 6.5));
  Add(13, 0);
  DrawOverlayList(&list_, 4, &context_);
  EXPECT_TRUE(Untouched());
  EXPECT_EQ(Markup(list_.ElementAt(0).texts.value.text), "6.50") << "formatted all the same";
  EXPECT_EQ(list_.ElementAt(0).height, 0);
}

TEST_F(OverlayDrawing, AHiddenBoxWithoutAReadingTakesNoRoomAndTheNextMovesUp) {
  sources_.Set(kDevice, DataValue(13, 1, 6.5));
  sources_.Set(kDevice, DataValue(73, 1, 4.25));
  Add(13, 1);
  Add(64, 1, 1);  // water temperature: no reading
  Add(73, 1);
  DrawOverlayList(&list_, 1, &context_);
  const OverlayBox& first = list_.ElementAt(0);
  const OverlayBox& hidden = list_.ElementAt(1);
  const OverlayBox& third = list_.ElementAt(2);
  EXPECT_EQ(hidden.width, 0);
  EXPECT_EQ(hidden.height, 0);
  ASSERT_GT(first.height, 0);
  EXPECT_EQ(third.x, first.x);
  EXPECT_EQ(third.y, first.y + first.height + 5);
  EXPECT_FALSE(Untouched());

  // The box grows from height 0, and that change alone brings a new layout, since the test does
  // not set relayout here. The third box moves down by the new height plus the gap of 5.
  sources_.Set(kDevice, DataValue(64, 1, 18.0));  // the reading arrives
  DrawOverlayList(&list_, 1, &context_);
  EXPECT_GT(list_.ElementAt(1).height, 0);
  EXPECT_EQ(list_.ElementAt(2).y, list_.ElementAt(1).y + list_.ElementAt(1).height + 5)
      << "a box that changed size is laid out again";
}

TEST_F(OverlayDrawing, DigitalBoxesMeasureTheirTextsAndKeepTheirCorners) {
  sources_.Set(kDevice, DataValue(13, 1, 6.5));
  for (int i = 0; i < 6; ++i) Add(13, 1);
  list_.pane = Rect{0, 0, 239, 60};
  DrawOverlayList(&list_, 4, &context_);
  const OverlayBox& box = list_.ElementAt(0);
  EXPECT_EQ(box.width, box.texts.value.width + 5 + box.texts.unit.width + 5 + box.texts.caption.width + 5);
  EXPECT_EQ(box.height, box.texts.value.height);
  // Box 5 lies in a corner other than i modulo 4 once the right column is
  // full; it keeps that corner's anchors from one redraw to the next.
  const uint8_t bottom = list_.ElementAt(5).bottom_anchored;
  const uint8_t right = list_.ElementAt(5).right_anchored;
  DrawOverlayList(&list_, 4, &context_);
  EXPECT_EQ(list_.ElementAt(5).bottom_anchored, bottom);
  EXPECT_EQ(list_.ElementAt(5).right_anchored, right);
}

TEST_F(OverlayDrawing, InvalidValuesBlinkWithoutMovingTheirBox) {
  sources_.Set(kDevice, DataValue(13, 0, 6.5));  // not valid
  Add(13, 1);
  EventGenerator& generator = EventGenerator::Instance();
  if (generator.BlinkPhase() != 1) generator.ToggleBlink();  // an earlier test's ticks may have turned it
  DrawOverlayList(&list_, 1, &context_);  // blink phase 1: shown
  EXPECT_EQ(Markup(list_.ElementAt(0).texts.value.text), "6.50");
  // An invalid reading counts as missing even while its value is shown.
  EXPECT_EQ(list_.ElementAt(0).texts.missing, 1);
  const int16_t width = list_.ElementAt(0).width;
  EXPECT_GT(width, 0);
  const std::string shown = canvas_.Picture();

  SetCanEnabled(0);
  // The bound keeps a phase that never turns from hanging the test; the assertion below then
  // reports it.
  for (int tick = 0; tick < 1000 && generator.BlinkPhase() == 1; ++tick) generator.OnTick();  // the blink step
  ASSERT_EQ(generator.BlinkPhase(), 0);
  // Wiped back to the sentinel, so that what is seen afterwards comes from the second draw alone.
  canvas_.context().FillRect(0, 0, 239, 159, kSentinel);
  DrawOverlayList(&list_, 1, &context_);
  EXPECT_TRUE(list_.ElementAt(0).texts.value.text.IsEmpty());
  EXPECT_EQ(list_.ElementAt(0).width, width) << "hidden, the box keeps its room";
  EXPECT_FALSE(Untouched()) << "the frame stays";
  EXPECT_NE(canvas_.Picture(), shown) << "the texts do not";

  // The phase is still 0 here, so the text comes back because of relayout alone.
  list_.relayout = 1;  // a pane asking for a layout shows invalid values
  DrawOverlayList(&list_, 1, &context_);
  EXPECT_EQ(Markup(list_.ElementAt(0).texts.value.text), "6.50");
}

TEST(OverlaySheet, BoxesDialsBarsTrimTabsPositionsAndBatteries) {
  overlay_test::SourceTable sources;
  graphics_test::ExpectSheet(&DrawOverlaySheet, "overlays", 0xb1d337c328ecd305ull);
}

}  // namespace
