// Whole sheets: every simple widget in every look, and the start card with
// its strip of widgets (what the window shows first, and what the window's
// end-to-end test compares the screen with).

#include <gtest/gtest.h>

#include "widgets/widget_fixture.h"
#include "widgets/widget_sheet.h"

namespace {

using widget_test::ExpectSheet;

TEST(WidgetSheets, SimpleWidgets) { ExpectSheet(&DrawWidgetSheet, "widgets", 0xd737d6089a42775eull); }

TEST(WidgetSheets, StartCard) { ExpectSheet(&DrawStartCard, "startcard", 0xb9534ec76ea08971ull); }

}  // namespace
