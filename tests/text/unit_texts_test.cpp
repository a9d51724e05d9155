/*
 * Checks the table of unit texts by category, choice and language. Two helpers turn a lookup into
 * a plain string, so that a missing entry or missing markup shows up as a readable mismatch. The
 * tests then compare sample texts, the bounds of both indices, full rows across the languages, and
 * the characters behind the Russian texts, which the markup shows with a leading "|1|".
 */
#include <gtest/gtest.h>

#include <string>

#include "text/unit_texts.h"

namespace {

// The RefPtr keeps the markup alive until it is copied. A null result becomes "<null>", because
// building a std::string from a null pointer is undefined.
std::string Markup(const String& text) {
  RefPtr<char> markup = text.ToMarkupText();
  return markup ? std::string(markup.get()) : std::string("<null>");
}

std::string Text(int32_t category, int32_t choice, int language) {
  const LocalizedText* text = UnitText(category, choice);
  return text ? Markup(text->Text(language)) : std::string("<none>");
}

TEST(UnitTextsTest, ARowPerCategoryInEnglishAndAnotherLanguage) {
  struct Case {
    int32_t category, choice;
    const char* english;
    int language;
    const char* translated;
  } cases[] = {
      {kUnitDistance, 1, "nm", kGerman, "zm"},
      {kUnitShortDistance, 0, "ft", kDanish, "fod"},
      {kUnitLength, 0, "ft", kDutch, "vt"},
      {kUnitSmallLength, 0, "\"", kFrench, "\""},
      {kUnitHeadingReference, 0, "true", kFinnish, "tosi"},
      {kUnitPressure, 0, "\"Hg", kSwedish, "\"Hg"},
      {kUnitSpeed, 2, "kph", kFrench, "km/h"},
      {kUnitTemperature, 1, "C", kItalian, "C"},
      {kUnitVoltage, 0, "V", kSpanish, "V"},
      {kUnitDepth, 1, "fa", kItalian, "braccia"},
      {kUnitVolume, 0, "L", kCzech, "L"},
      {kUnitFlow, 1, "gal/hr", kDutch, "gal/hr"},
      {kUnitEngineSpeed, 0, "RPM", kGerman, "RPM"},
      {kUnitCurrent, 0, "Amps", kFinnish, "Amps"},
      {kUnitEconomy, 1, "nm/gal", kDanish, "nm/gal"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.category, c.choice, kEnglish), c.english) << c.category;
    EXPECT_EQ(Text(c.category, c.choice, c.language), c.translated) << c.category << " language " << c.language;
  }
}

TEST(UnitTextsTest, CategoriesHoldOneTextPerValueOfTheirField) {
  // Indexed by category number, so the order matters. Category 5 has 4 texts: choice 3 must be
  // found, choice 4 must give null.
  const int32_t counts[kUnitCategoryCount] = {3, 3, 2, 2, 2, 4, 3, 2, 1, 3, 2, 2, 3, 1, 3};
  for (int32_t category = 0; category < kUnitCategoryCount; ++category) {
    EXPECT_EQ(kUnitTextCategories[category].count, counts[category]) << category;
    EXPECT_NE(UnitText(category, counts[category] - 1), nullptr) << category;
    EXPECT_EQ(UnitText(category, counts[category]), nullptr) << category;
    EXPECT_EQ(UnitText(category, -1), nullptr) << category;
  }
  EXPECT_EQ(UnitText(kUnitCategoryCount, 0), nullptr);
  EXPECT_EQ(UnitText(-1, 0), nullptr);
}

TEST(UnitTextsTest, TheLanguagesThatWriteTheirOwnUnits) {
  struct Case {
    int32_t category, choice;
    // Indexed by language number. A row with fewer strings than kLanguages ends in null pointers,
    // which must not be compared with a std::string, so a new language needs a text in every row.
    const char* texts[LocalizedText::kLanguages];
  } cases[] = {
      {kUnitDistance, 1, {"nm", "Nm", "zm", "nm", "nm", "sm", "nm", "|1|nm", "nm", "zm", "nm"}},
      {kUnitHeadingReference, 0, {"true", "vrai", "rwk", "ver", "vero", "sand", "san", "|1|true", "tru", "war", "tosi"}},
      {kUnitSpeed, 1, {"kn", "kt", "kn", "kn", "kn", "kn", "kn", "|1|kn", "uz", "kn", "kn"}},
      {kUnitSpeed, 2, {"kph", "km/h", "kph", "kph", "kmh", "kmt", "kmh", "|1|kph", "kmh", "kph", "km/h"}},
      {kUnitDepth, 0, {"ft", "ft", "ft", "ft", "ft", "fod", "ft", "|1|ft", "ft", "vt", "ft"}},
      {kUnitDepth, 1, {"fa", "fa", "fa", "fa", "braccia", "fa", "fa", "|1|fa", "Sa", "va", "fa"}},
      {kUnitShortDistance, 1, {"ft", "ft", "ft", "ft", "ft", "fod", "ft", "|1|ft", "ft", "vt", "ft"}},
      {kUnitShortDistance, 2, {"m", "m", "m", "m", "m", "m", "m", "|1|m", "m", "m", "m"}},
  };
  for (const Case& c : cases) {
    for (int language = 0; language < LocalizedText::kLanguages; ++language) {
      EXPECT_EQ(Text(c.category, c.choice, language), c.texts[language])
          << "category " << c.category << " choice " << c.choice << " language " << language;
    }
  }
}

TEST(UnitTextsTest, RussianIsWrittenInTheCyrillicPage) {
  for (int32_t category = 0; category < kUnitCategoryCount; ++category) {
    for (int32_t choice = 0; choice < kUnitTextCategories[category].count; ++choice) {
      String russian = UnitText(category, choice)->Text(kRussian);
      String english = UnitText(category, choice)->Text(kEnglish);
      // Fatal on purpose: the loop below indexes both strings by the Russian length. The page
      // marker is no character of its own, so "|1|nm" has length 2, like "nm".
      ASSERT_EQ(russian.Length(), english.Length()) << category << "/" << choice;
      for (int i = 0; i < russian.Length(); ++i) {
        EXPECT_EQ(russian.At(i)->page, 1) << category << "/" << choice;
        // The codes stay those of the English text; only the page differs.
        EXPECT_EQ(russian.At(i)->code, english.At(i)->code) << category << "/" << choice;
      }
    }
  }
}

}  // namespace
