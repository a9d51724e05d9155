/*
 * Checks that a table of markup strings, one per language in a fixed order, yields the right text,
 * with null entries giving an empty string.
 */
#include "foundation/localized_text.h"

#include <gtest/gtest.h>

#include "text_helpers.h"

namespace {

constexpr LocalizedText kDepth = {{
    "Depth", "Profondeur", "Tiefe", "Profundidad", "Profondit\xE0", "Dybde", "Djup",
    "|1|\xC3\xEB\xF3\xE1\xE8\xED\xE0", nullptr, "Diepte", "Syvyys",
}};

TEST(LocalizedTextTest, EachLanguageConvertsItsOwnMarkup) {
  EXPECT_EQ(kDepth.Text(kEnglish), "Depth");
  EXPECT_EQ(kDepth.Text(kItalian).At(9)->code, 0xE0);
  // The leading |1| selects page 1 and adds no character, leaving seven.
  String russian = kDepth.Text(kRussian);
  ASSERT_EQ(russian.Length(), 7);
  EXPECT_EQ(*russian.At(0), (FontChar{1, 0xC3}));
  EXPECT_EQ(kDepth.Text(kFinnish), "Syvyys");
}

TEST(LocalizedTextTest, MissingTextsAndUnknownLanguages) {
  EXPECT_TRUE(kDepth.Text(kCzech).IsEmpty());
  // The table has entries 0 to 10, so 11 is the first index past it; both out-of-range indexes
  // fall back to English.
  EXPECT_EQ(kDepth.Text(11), "Depth");
  EXPECT_EQ(kDepth.Text(-1), "Depth");
  EXPECT_EQ(kDepth.Markup(kDutch), std::string("Diepte"));
}

}  // namespace
