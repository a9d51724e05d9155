// Whole sheets of the dial gauges and the progress bars, as gfx_testcard
// writes them.

#include <gtest/gtest.h>

#include "widgets/gauge_sheets.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::ExpectSheet;

TEST(GaugeSheets, DefaultDialsLow) { ExpectSheet(&DrawGaugeSheetLow, "gauges_low", 0x5008e95207d5915cull); }

TEST(GaugeSheets, DefaultDialsMiddle) { ExpectSheet(&DrawGaugeSheetMiddle, "gauges_middle", 0xfd9a3609c7679e3full); }

TEST(GaugeSheets, DefaultDialsHigh) { ExpectSheet(&DrawGaugeSheetHigh, "gauges_high", 0xe56352fd8b1f5b16ull); }

TEST(GaugeSheets, ArcsNeedlesAndFaces) { ExpectSheet(&DrawGaugeStyleSheet, "gauge_styles", 0x5a288e9fc924242aull); }

TEST(GaugeSheets, ProgressBars) { ExpectSheet(&DrawProgressBarSheet, "progress_bars", 0xba4b7406ad7da6bcull); }

}  // namespace
