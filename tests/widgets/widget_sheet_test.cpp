// Whole sheets: every simple widget in every look, the lists in active and
// inactive windows, and the start card with its strip of widgets (what the
// window shows first, and what the window's end-to-end test compares the
// screen with).

#include <gtest/gtest.h>

#include "widgets/widget_fixture.h"
#include "widgets/list_sheets.h"
#include "widgets/widget_sheet.h"

namespace {

using widget_test::ExpectSheet;

TEST(WidgetSheets, SimpleWidgets) { ExpectSheet(&DrawWidgetSheet, "widgets", 0xd737d6089a42775eull); }

TEST(WidgetSheets, StartCard) { ExpectSheet(&DrawStartCard, "startcard", 0xb9534ec76ea08971ull); }

TEST(WidgetSheets, DropDowns) { ExpectSheet(&DrawDropDownSheet, "drop_downs", 0xcb7a33722fc38461ull); }

TEST(WidgetSheets, ListBoxes) { ExpectSheet(&DrawListBoxSheet, "list_boxes", 0x2a63ceac7cd88679ull); }

TEST(WidgetSheets, ColumnLists) { ExpectSheet(&DrawColumnListSheet, "column_lists", 0x647d3447971e6b35ull); }

}  // namespace
