// Every character the texts of the system use has a glyph in every text
// font: the string literals of the text tables (read from their sources, so
// that new tables are checked as they land), the unit texts and the
// direction letters of the eleven languages, and the letters the languages
// write.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/localized_text.h"
#include "geo/direction_letters.h"
#include "graphics/font.h"
#include "text/unit_texts.h"

namespace {

// The fonts that widgets, pages and menus write their texts in.
const int kTextFonts[] = {2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15};

// Characters of a text that some text font cannot draw, as "font n: page/code".
std::vector<std::string> Missing(const String& text) {
  std::vector<std::string> missing;
  for (int i = 0; i < text.Length(); ++i) {
    FontChar c = text.Chars()[i];
    if (c.code < 0x20) continue;  // line feeds and other controls are not drawn
    for (int font : kTextFonts) {
      if (!FontAt(font)->HasGlyph(c)) {
        missing.push_back("font " + std::to_string(font) + ": " + std::to_string(c.page) + "/" +
                          std::to_string(c.code));
      }
    }
  }
  return missing;
}

// A C++ source's string literals (adjacent ones joined), escapes resolved,
// outside comments and #include lines.
class LiteralReader {
 public:
  explicit LiteralReader(std::string source) : s_(std::move(source)) {}

  std::vector<std::string> Read() {
    std::vector<std::string> literals;
    std::string current;
    bool open = false;  // a literal that the next one may continue
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (c == '/' && Next() == '/') {
        SkipPast("\n");
      } else if (c == '/' && Next() == '*') {
        SkipPast("*/");
      } else if (c == '#' && AtLineStart()) {
        SkipPast("\n");
      } else if (c == '\'') {
        CharLiteral();
        Close(literals, current, open);
      } else if (c == '"') {
        ++i_;
        current += StringBody();
        open = true;
      } else {
        if (!std::isspace(static_cast<unsigned char>(c))) Close(literals, current, open);
        ++i_;
      }
    }
    Close(literals, current, open);
    return literals;
  }

 private:
  char Next() const { return i_ + 1 < s_.size() ? s_[i_ + 1] : 0; }
  bool AtLineStart() const {
    size_t k = i_;
    while (k > 0 && (s_[k - 1] == ' ' || s_[k - 1] == '\t')) --k;
    return k == 0 || s_[k - 1] == '\n';
  }
  void SkipPast(const char* end) {
    size_t at = s_.find(end, i_ + 1);
    i_ = at == std::string::npos ? s_.size() : at + std::strlen(end);
  }
  static void Close(std::vector<std::string>& literals, std::string& current, bool& open) {
    if (open) literals.push_back(current);
    current.clear();
    open = false;
  }
  void CharLiteral() {
    ++i_;
    while (i_ < s_.size() && s_[i_] != '\'') i_ += s_[i_] == '\\' ? 2 : 1;
    ++i_;
  }
  std::string StringBody() {
    std::string out;
    while (i_ < s_.size() && s_[i_] != '"') {
      char c = s_[i_++];
      if (c != '\\') {
        out += c;
        continue;
      }
      out += Escape();
    }
    ++i_;
    return out;
  }
  char Escape() {
    char c = s_[i_++];
    switch (c) {
      case 'n': return '\n';
      case 't': return '\t';
      case 'r': return '\r';
      case 'x': {
        int v = 0;
        while (i_ < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[i_]))) {
          v = v * 16 + std::stoi(std::string(1, s_[i_++]), nullptr, 16);
        }
        return static_cast<char>(v & 0xFF);
      }
      default:
        if (c >= '0' && c <= '7') {
          int v = c - '0';
          for (int k = 0; k < 2 && i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '7'; ++k) v = v * 8 + (s_[i_++] - '0');
          return static_cast<char>(v);
        }
        return c;  // \" \\ \' \?
    }
  }

  std::string s_;
  size_t i_ = 0;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TextCoverage, LiteralReaderJoinsAdjacentLiteralsAndResolvesEscapes) {
  LiteralReader reader(
      "#include \"a/b.h\"\n// \"comment\"\nconst char* t[] = {\"|1|\" \"\\xC3\\xEB\", \"x\\\"y\", 'q', /* \"c\" */ \"\\101\"};");
  EXPECT_EQ(reader.Read(), (std::vector<std::string>{"|1|\xC3\xEB", "x\"y", "A"}));
}

TEST(TextCoverage, EveryLiteralOfTheTextTablesHasItsGlyphs) {
  const std::filesystem::path src = std::filesystem::path(TEST_SOURCE_DIR) / ".." / ".." / "src";
  int literals = 0;
  for (const char* area : {"text", "foundation"}) {
    for (const auto& entry : std::filesystem::directory_iterator(src / area)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      for (const std::string& literal : LiteralReader(ReadFile(entry.path())).Read()) {
        ++literals;
        String text(literal.data(), static_cast<int32_t>(literal.size()));
        std::vector<std::string> missing = Missing(text);
        EXPECT_TRUE(missing.empty()) << entry.path().filename() << ": \"" << literal << "\" lacks " << missing[0];
      }
    }
  }
  EXPECT_GT(literals, 50);  // the reader found the tables
}

TEST(TextCoverage, UnitTextsAndDirectionLettersOfEveryLanguage) {
  for (int category = 0; category < kUnitCategoryCount; ++category) {
    for (int choice = 0; choice < kUnitTextCategories[category].count; ++choice) {
      for (int language = 0; language < LocalizedText::kLanguages; ++language) {
        String text = UnitText(category, choice)->Text(language);
        std::vector<std::string> missing = Missing(text);
        EXPECT_TRUE(missing.empty()) << category << "/" << choice << " in language " << language << " lacks "
                                     << missing[0];
      }
    }
  }
  for (uint32_t language = 0; language < LocalizedText::kLanguages; ++language) {
    for (int d = 0; d < 8; ++d) {
      String letter(DirectionLetter(language, static_cast<Direction>(d)));
      EXPECT_TRUE(Missing(letter).empty()) << language << "/" << d;
    }
  }
}

TEST(TextCoverage, LettersOfTheElevenLanguages) {
  // The Latin-1 letters of the ten Latin-script languages, the degree sign,
  // and the Cyrillic alphabet with Yo on page 1.
  std::string latin = "\xB0";
  for (int c = 0xC0; c <= 0xFF; ++c) {
    if (c != 0xD0 && c != 0xD7 && c != 0xDE && c != 0xF0 && c != 0xF7 && c != 0xFE) latin += static_cast<char>(c);
  }
  EXPECT_TRUE(Missing(String(latin.c_str())).empty());
  std::string russian = "|1|\xA8\xB8";
  for (int c = 0xC0; c <= 0xFF; ++c) russian += static_cast<char>(c);
  russian += "0123456789.,:-";
  std::vector<std::string> missing = Missing(String(russian.c_str()));
  EXPECT_TRUE(missing.empty()) << missing[0];
}

}  // namespace
