// The data-item texts of the eleven languages, as the catalogue gives them.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/localized_text.h"
#include "foundation/text_helpers.h"
#include "nmea/data/data_item_catalog.h"
#include "nmea/data/data_item_names.h"
#include "nmea/device_events_fixture.h"
#include "services/event_generator.h"
#include "text/data_item_texts.h"

namespace {

// The page every character of a text is on, -1 when they differ.
int PageOf(const String& text) {
  // An empty text gives -1, the same answer as a mixed one, so it fails a comparison with any real
  // page.
  int page = text.IsEmpty() ? -1 : text.Chars()[0].page;
  for (int i = 1; i < text.Length(); ++i) {
    // One character on another page decides the answer, so the rest need not be read.
    if (text.Chars()[i].page != page) return -1;
  }
  return page;
}

// The character codes of a text without their pages: the ASCII half of the
// Cyrillic page shows the same letters as page 0.
std::string Codes(const String& text) {
  // Comparing codes lets one plain ASCII ending serve for Russian too, where the same letters sit
  // on page 1 and a comparison of whole characters would fail.
  std::string codes;
  for (int i = 0; i < text.Length(); ++i) codes += static_cast<char>(text.Chars()[i].code);
  return codes;
}

bool EndsWith(const String& text, const std::string& ending) {
  const std::string codes = Codes(text);
  // The size is tested first: for a text shorter than the ending, the unsigned subtraction would
  // wrap to a huge position and compare would throw.
  return codes.size() >= ending.size() && codes.compare(codes.size() - ending.size(), ending.size(), ending) == 0;
}

bool Contains(const String& text, const char* part) { return Codes(text).find(part) != std::string::npos; }

TEST(DataItemTexts, EveryRowInEveryLanguageIsThereWithinItsLength) {
  for (int language = 0; language < LocalizedText::kLanguages; ++language) {
    // Russian texts must lie wholly on page 1, Latin letters and signs included; a single
    // character on page 0 makes PageOf give -1.
    const int page = language == kRussian ? 1 : 0;
    for (uint32_t id = 0; id < kDataItemCount; ++id) {
      // Instance 9 is neither port nor starboard, so no side is added and the limits below measure
      // the text of the row itself.
      const String name = DataItemName(id, 9, language);
      const String abbreviation = DataItemAbbreviation(id, 9, language);
      const String description = DataItemDescription(id, language);
      EXPECT_FALSE(name.IsEmpty()) << id << " in language " << language;
      EXPECT_FALSE(description.IsEmpty()) << id << " in language " << language;
      // The limits count characters, not the bytes of the markup form, which also holds page
      // marks.
      EXPECT_LE(name.Length(), 32) << Markup(name) << " in language " << language;
      EXPECT_GE(abbreviation.Length(), 1) << id << " in language " << language;
      EXPECT_LE(abbreviation.Length(), 9) << Markup(abbreviation) << " in language " << language;
      for (const String* text : {&name, &abbreviation, &description}) {
        EXPECT_EQ(PageOf(*text), page) << Markup(*text) << " in language " << language;
      }
    }
  }
}

TEST(DataItemTexts, OneEnglishTextHasOneTranslation) {
  // Rows that share an English text share it in every language, and a
  // description repeats the name in the same rows everywhere.
  const DataItemTextRow* english = DataItemTextTable(kEnglish);
  for (int language = 1; language < LocalizedText::kLanguages; ++language) {
    const DataItemTextRow* table = DataItemTextTable(language);
    // With b below a, each pair of rows is compared once: four rows would give six pairs.
    for (int a = 0; a < kDataItemTextRows; ++a) {
      // A null description stands for "use the name", so the same rows must leave it out in each
      // language.
      EXPECT_EQ(table[a].description == nullptr, english[a].description == nullptr) << a << " in " << language;
      for (int b = 0; b < a; ++b) {
        // Two nulls do not count as the same text. Without the null tests strcmp would be called
        // on a null pointer for rows that have no description.
        auto same = [](const char* x, const char* y) { return x && y && std::strcmp(x, y) == 0; };
        // The check works both ways. Equal English texts, such as the two "Depth" rows 10 and 11,
        // need equal translations, and different English texts must not fall together in
        // translation.
        EXPECT_EQ(same(english[a].name, english[b].name), same(table[a].name, table[b].name))
            << a << " and " << b << " in " << language;
        EXPECT_EQ(same(english[a].abbreviation, english[b].abbreviation),
                  same(table[a].abbreviation, table[b].abbreviation))
            << a << " and " << b << " in " << language;
        EXPECT_EQ(same(english[a].description, english[b].description),
                  same(table[a].description, table[b].description))
            << a << " and " << b << " in " << language;
      }
    }
  }
}

TEST(DataItemTexts, KeptAsTheyAreInEveryLanguage) {
  for (int language = 0; language < LocalizedText::kLanguages; ++language) {
    // For items 76 and 77 the side belongs to the stored text, so it is there whatever the bus
    // list says about engines.
    EXPECT_TRUE(Contains(DataItemName(76, 0, language), "PORT")) << language;
    EXPECT_TRUE(Contains(DataItemName(77, 0, language), "STBD")) << language;
    EXPECT_TRUE(EndsWith(DataItemAbbreviation(76, 0, language), " (P)")) << language;
    EXPECT_TRUE(EndsWith(DataItemAbbreviation(77, 0, language), " (S)")) << language;
    // The seven abbreviations from 54 to 60 keep their ending untranslated.
    for (uint32_t id = 54; id <= 60; ++id) {
      EXPECT_TRUE(EndsWith(DataItemAbbreviation(id, 0, language), " (V)")) << id << " in " << language;
    }
    // The slip of the English descriptions is not carried over.
    const bool english = language == kEnglish;
    // Comparing two truth values tests both cases in one line: the spelling must be found in
    // English and must be missing elsewhere.
    EXPECT_EQ(Contains(DataItemDescription(52, language), "disance"), english) << language;
    EXPECT_EQ(Contains(DataItemDescription(53, language), "disance"), english) << language;
  }
}

TEST(DataItemTexts, PinnedTextsSitInTheirLanguageSlots) {
  // Letters outside ASCII are written as byte escapes. "Ot\xE1" "cky" is split in two because a
  // hex escape takes in each hex digit that follows, and c is one. A leading "|1|" puts the text
  // after it on page 1, as the Russian rows need.
  struct Pin {
    int language;
    const char* depth;       // row 10
    const char* engine_rpm;  // row 17
    const char* fuel_level;  // row 31
    const char* rpm;         // row 17's abbreviation
  } pins[] = {
      {kEnglish, "Depth", "Engine RPM", "Fuel Level", "RPM"},
      {kFrench, "Profondeur", "R\xE9gime moteur", "Niveau carburant", "tr/min"},
      {kGerman, "Tiefe", "Motordrehzahl", "F\xFCllstand Kraftstoff", "U/min"},
      {kSpanish, "Profundidad", "RPM del motor", "Nivel de combustible", "RPM"},
      {kItalian, "Profondit\xE0", "Giri motore", "Livello carburante", "Giri"},
      {kDanish, "Dybde", "Motoromdrejninger", "Br\xE6ndstofniveau", "O/min"},
      {kSwedish, "Djup", "Motorvarvtal", "Br\xE4nsleniv\xE5", "Varv"},
      // Глубина, Обороты двигателя, Уровень топлива, об/мин
      {kRussian, "|1|\xC3\xEB\xF3\xE1\xE8\xED\xE0", "|1|\xCE\xE1\xEE\xF0\xEE\xF2\xFB \xE4\xE2\xE8\xE3\xE0\xF2\xE5\xEB\xFF",
       "|1|\xD3\xF0\xEE\xE2\xE5\xED\xFC \xF2\xEE\xEF\xEB\xE8\xE2\xE0", "|1|\xEE\xE1/\xEC\xE8\xED"},
      {kCzech, "Hloubka", "Ot\xE1" "cky motoru", "Hladina paliva", "ot/min"},  // č shows as c
      {kDutch, "Diepte", "Motortoerental", "Brandstofniveau", "Toeren"},
      {kFinnish, "Syvyys", "Moottorin kierrokset", "Polttoaineen taso", "r/min"},
  };
  for (const Pin& pin : pins) {
    // The pin goes through String and back through Markup, so both sides are in the same form even
    // if the pin spells its page marks differently.
    EXPECT_EQ(Markup(DataItemName(10, 0, pin.language)), Markup(String(pin.depth))) << pin.language;
    // Instance 5 carries no side, so the result does not depend on the engines and tanks another
    // test left in the shared list.
    EXPECT_EQ(Markup(DataItemName(17, 5, pin.language)), Markup(String(pin.engine_rpm))) << pin.language;
    EXPECT_EQ(Markup(DataItemName(31, 5, pin.language)), Markup(String(pin.fuel_level))) << pin.language;
    EXPECT_EQ(Markup(DataItemAbbreviation(17, 5, pin.language)), Markup(String(pin.rpm))) << pin.language;
  }
}

TEST(DataItemTexts, TheSideFollowsATranslatedName) {
  n2k_test::DeviceEvents events;
  EventGenerator::Instance().Devices().BusList().SetConfigurationCode(2);  // two engines
  for (int language : {kGerman, kRussian}) {
    // With two engines instance 0 is port, so the ending is joined to a name that is already
    // translated.
    const String name = DataItemName(17, 0, language);
    EXPECT_TRUE(EndsWith(name, " : PORT")) << Markup(name);
    // The ending " : PORT" is 7 characters long, so more than 7 means that a name really stands in
    // front of it.
    EXPECT_GT(name.Length(), 7) << Markup(name);
  }
}

}  // namespace
