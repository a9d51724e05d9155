/*
 * Checks device status names from two sides: picked status and language pairs go through the
 * lookup function, while the name table is read directly for gaps.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/device_status_names.h"

namespace {

std::string Markup(const String& text) {
  RefPtr<char> markup = text.ToMarkupText();
  // Building a std::string from a null pointer is undefined, so null markup becomes a visible
  // marker.
  return markup ? std::string(markup.get()) : std::string("<null>");
}

// Status 7 reads "Unknown" although 8 has a name; -1 and 9 show the fallback is translated too.
TEST(DeviceStatusNamesTest, NamesByStatusAndOutsideStatusesAsUnknown) {
  struct Case {
    int32_t status;
    int language;
    const char* text;
  } cases[] = {
      {0, kEnglish, "OK"},
      {2, kEnglish, "Configuring"},
      {3, kGerman, "Antwortet nicht"},
      {7, kEnglish, "Unknown"},
      {8, kEnglish, "Not Found"},
      {8, kDutch, "Niet gevonden"},
      {9, kEnglish, "Unknown"},
      {-1, kFrench, "Inconnu"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Markup(DeviceStatusName(c.status, c.language)), c.text) << c.status << " " << c.language;
  }
}

TEST(DeviceStatusNamesTest, EveryStatusHasATextInEveryLanguage) {
  for (int status = 0; status < kDeviceStatusNameCount; ++status) {
    for (int language = 0; language < LocalizedText::kLanguages; ++language) {
      const char* markup = kDeviceStatusNames[status].Markup(language);
      // Must stop the test on null, since the next line builds a string from the pointer.
      ASSERT_NE(markup, nullptr) << status << " " << language;
      EXPECT_GT(std::string(markup).size(), 0u) << status << " " << language;
    }
  }
}

}  // namespace
