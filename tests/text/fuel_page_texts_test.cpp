#include "text/fuel_page_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A Czech letter written as a hex escape must not swallow the letters after
// it ("n\xE1" then "dr": "\xE1" followed by "d" would read as one escape).
TEST(FuelPageTextsTest, CzechAccentedLettersKeepTheLettersAfterThem) {
  struct Case {
    const LocalizedText& text;
    const char* markup;
  } cases[] = {
      {kFuelAndTankText, "Palivo a n\xE1" "dr|2|z|0|"},
      {kTankSelectText, "V\xFD" "b|2|e|0|r n\xE1" "dr|2|z|0|e"},
      {kTankCapacityText, "Objem n\xE1" "dr|2|z|0|e:"},
      {kFillTankText, "Naplnit n\xE1" "dr|2|z|0|"},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string(c.text.Markup(kCzech)), c.markup);
}

}  // namespace
