// Whole sheets of the category picker, the option selectors with the knob
// sliders, and the text boxes, in active and inactive windows.

#include <gtest/gtest.h>

#include "widgets/selector_sheets.h"
#include "widgets/widget_fixture.h"

namespace {

using widget_test::ExpectSheet;

TEST(SelectorSheets, CategoryPickers) { ExpectSheet(&DrawCategoryPickerSheet, "category_pickers", 0x00fdbeb7526039edull); }

TEST(SelectorSheets, OptionSelectorsAndKnobSliders) {
  ExpectSheet(&DrawOptionSelectorSheet, "option_selectors", 0xbe0702d9d76c5a21ull);
}

TEST(SelectorSheets, TextBoxes) { ExpectSheet(&DrawTextBoxSheet, "text_boxes", 0x1fddc8cdbbbefcbdull); }

}  // namespace
