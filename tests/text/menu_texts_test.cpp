// The menu texts of the eleven languages: every id written everywhere, on
// the page its language uses, and within the room the menus, their boxes
// and hints give them in the real fonts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/localized_text.h"
#include "graphics/font.h"
#include "text/menu_texts.h"
#include "text/sonar_layout_texts.h"
#include "ui/menu_item_page.h"

namespace {

const char* const kLanguageNames[LocalizedText::kLanguages] = {
    "English", "French", "German", "Spanish", "Italian", "Danish", "Swedish", "Russian", "Czech", "Dutch", "Finnish"};

std::string Markup(const String& text) {
  RefPtr<char> markup = text.ToMarkupText();
  return markup ? std::string(markup.get()) : std::string("<null>");
}

// The text in UTF-8, to read in a failure: Latin-1 on page 0, the Cyrillic
// letters of Windows-1251 on page 1.
std::string Readable(const String& text) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) {
    const FontChar c = text.Chars()[i];
    uint32_t code = c.code;
    if (c.page == 1 && c.code >= 0xC0) code = 0x410 + (c.code - 0xC0);
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += '?';
    }
  }
  return out;
}

int Width(int32_t font, const String& text) { return FontAt(font)->MeasureText(text).width; }

TEST(MenuTexts, EveryIdIsWrittenInEveryLanguage) {
  for (int language = 0; language < LocalizedText::kLanguages; ++language) {
    const MenuTextRow* table = MenuTextTable(language);
    ASSERT_NE(table, nullptr) << kLanguageNames[language];
    for (int id = 0; id < kMenuTextCount; ++id) {
      EXPECT_TRUE(table[id] && table[id][0] != '\0') << "id " << id << " in " << kLanguageNames[language];
      EXPECT_FALSE(MenuText(static_cast<MenuTextId>(id)).Text(language).IsEmpty())
          << "id " << id << " in " << kLanguageNames[language];
    }
  }
  EXPECT_EQ(MenuTextTable(LocalizedText::kLanguages), nullptr);
}

// Russian is on the Cyrillic page; every other language on page 0, where the
// Czech carons fall back to their base letters.
TEST(MenuTexts, EveryCharacterLandsOnItsLanguagesPage) {
  for (int language = 0; language < LocalizedText::kLanguages; ++language) {
    const int page = language == kRussian ? 1 : 0;
    for (int id = 0; id < kMenuTextCount; ++id) {
      const String text = MenuText(static_cast<MenuTextId>(id)).Text(language);
      for (int i = 0; i < text.Length(); ++i) {
        EXPECT_EQ(text.Chars()[i].page, page) << "id " << id << " in " << kLanguageNames[language] << ": "
                                              << Readable(text);
      }
    }
  }
}

// The item name and the box title "Software Information" are one text.
TEST(MenuTexts, OneEnglishTextHasOneTranslation) {
  const LocalizedText& item = MenuText(static_cast<MenuTextId>(kMenuTextItemNames + 1));
  for (int language = 0; language < LocalizedText::kLanguages; ++language) {
    EXPECT_EQ(Markup(item.Text(language)), Markup(MenuText(kMenuTextSoftwareInformation).Text(language)))
        << kLanguageNames[language];
  }
  // The double blank of one English help text is not carried over.
  const LocalizedText& chart_data = *FindMenuItem(1005)->help;
  for (int language = 1; language < LocalizedText::kLanguages; ++language) {
    EXPECT_EQ(Markup(chart_data.Text(language)).find("  "), std::string::npos) << kLanguageNames[language];
  }
}

constexpr int32_t kRowFont = 12;
constexpr int32_t kTitleFont = 10;
constexpr int32_t kButtonFont = 13;
constexpr int kWrapWidth = 234;

// The words of a text as the wrapping cuts them: at blanks and line feeds,
// and after a hyphen.
std::vector<String> Words(const String& text) {
  std::vector<String> words;
  int start = 0;
  for (int i = 0; i <= text.Length(); ++i) {
    const bool end = i == text.Length() || text.Chars()[i].code == ' ' || text.Chars()[i].code == '\n';
    const bool hyphen = i < text.Length() && text.Chars()[i].code == '-';
    if (end || hyphen) {
      const int last = hyphen ? i + 1 : i;
      if (last > start) words.push_back(text.Substring(start, last - 1));
      start = i + 1;
    }
  }
  return words;
}

int WrappedLines(const String& text) {
  TextSize size{};
  const String wrapped = FontAt(kRowFont)->WrapText(text, kWrapWidth, &size);
  int lines = 1;
  for (int i = 0; i < wrapped.Length(); ++i) lines += wrapped.Chars()[i].code == '\n' ? 1 : 0;
  return lines;
}

// Every name, help text, hint, box title and button label of the ten
// translations within the limits of the font it is drawn in. (Three English
// names as given, with their "...", pass the 290 pixels: "Software
// Information...", "Calibrate Water Speed..." and "Upper And Lower
// Limits...", whose end the row cuts.)
TEST(MenuTexts, EveryTextFitsItsPlace) {
  std::vector<uint32_t> ids;
  for (uint32_t id = 0; id < 27; ++id) ids.push_back(id);
  for (uint32_t id = 1000; id < 1024; ++id) ids.push_back(id);
  for (int language = 1; language < LocalizedText::kLanguages; ++language) {
    SCOPED_TRACE(kLanguageNames[language]);
    for (uint32_t id : ids) {
      const MenuItem* item = FindMenuItem(id);
      if (!item || !item->name) continue;
      String name = item->name->Text(language);
      if (item->kind == kMenuItemPage) name = name + String("...");
      const int limit = item->kind == kMenuItemSubmenu ? 280 : 290;
      EXPECT_LE(Width(kRowFont, name), limit) << "name of " << id << ": " << Readable(name) << " (" << Width(kRowFont, name) << ")";

      const String help = item->help->Text(language);
      for (const String& word : Words(help)) {
        EXPECT_LE(Width(kRowFont, word), kWrapWidth) << "a word of the help of " << id << ": " << Readable(word);
      }
      EXPECT_LE(WrappedLines(help), 10) << "help of " << id << ": " << Readable(help);
    }
    for (MenuTextId hint : {kMenuTextPagesHint, kMenuTextMenuHint}) {
      const String text = MenuText(hint).Text(language);
      EXPECT_LE(WrappedLines(text), 4) << "hint: " << Readable(text);
    }
    for (MenuTextId title : {kMenuTextWarning, kMenuTextSoftwareInformation}) {
      const String text = MenuText(title).Text(language);
      EXPECT_LE(Width(kTitleFont, text) + 24, 456) << "box title: " << Readable(text);
    }
    for (MenuTextId label : {kMenuTextYes, kMenuTextNo}) {
      const String text = MenuText(label).Text(language);
      EXPECT_LT(Width(kButtonFont, text), 200) << "button: " << Readable(text);
    }
  }
}

// The Russian names of the Sonar mode and its pages fit the PAGES popup.
TEST(MenuTexts, TheRussianLayoutTitlesFitThePagesPopup) {
  for (const LocalizedText* title : {&kSonarModeTitle, &kFullSonarChartTitle, &kSplitZoomChartTitle,
                                     &kSplitFrequencyChartTitle, &kDigitalDataTitle, &kFlasherTitle,
                                     &kCustomGaugesTitle}) {
    const String text = title->Text(kRussian);
    ASSERT_FALSE(text.IsEmpty());
    for (int i = 0; i < text.Length(); ++i) EXPECT_EQ(text.Chars()[i].page, 1) << Readable(text);
    EXPECT_LE(Width(kRowFont, text) + 22, 480) << Readable(text);
  }
}

}  // namespace
