// The slider and value-box sheet as a whole frame.

#include <gtest/gtest.h>

#include "widgets/step_slider_sheet.h"
#include "widgets/widget_fixture.h"

namespace {

TEST(StepSliderSheet, SlidersAndValueBoxes) {
  widget_test::ExpectSheet(&DrawSliderAndValueBoxSheet, "sliders_value_boxes", 0x076c6eb1ef5cca75ull);
}

}  // namespace
