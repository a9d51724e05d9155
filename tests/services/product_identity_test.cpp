/*
 * Looks up product table rows by the program's base name, then checks the product getters, fixed
 * hardware values and a bounded string copy. ExpectRows takes the table as an argument, so the
 * lookup rules run on the built-in table and on a small one made for ties. The two tests that read
 * the product getters set the base name first, so neither relies on a name left by another test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <span>

#include "build_settings.h"
#include "services/product_identity.h"

namespace {

using build_settings::ProductRow;

struct RowCase {
  const char* base_name;
  const char* expected_row;  // null: no row
};

void ExpectRows(std::span<const ProductRow> table, std::span<const RowCase> cases) {
  for (const RowCase& c : cases) {
    int row = FindProductRow(c.base_name, table);
    if (!c.expected_row) {
      EXPECT_EQ(row, -1) << c.base_name;
    } else {
      // A row of -1 must not reach table[row]. The ASSERT returns from this helper alone, so the
      // remaining cases are skipped while the calling test goes on.
      ASSERT_GE(row, 0) << c.base_name;
      EXPECT_STREQ(table[row].name, c.expected_row) << c.base_name;
    }
  }
}

TEST(ProductIdentityTest, RowIsTheFirstCaseInsensitivePrefixOfTheBaseName) {
  const RowCase cases[] = {
      {"SF400", "SF400"},
      {"sf400", "SF400"},
      {"Sf520Stretch", "SF520"},
      {"SF7000", "SF700"},
      {"mySF400", nullptr},   // only contains a row's name
      {"SF4", nullptr},       // shorter than every name
      {"sonar_emulator", nullptr},
      {"", nullptr},
  };
  ExpectRows(build_settings::kProductTable, cases);
}

TEST(ProductIdentityTest, EarlierOfTwoMatchingRowsWins) {
  // Two pairs of rows whose names are prefixes of each other: in one the
  // shorter name comes first, in the other last.
  const ProductRow table[] = {
      {"SF4", 0, 1, 0, 0, 1, 1, 0, {0, 0, 0, 0}, 1},
      {"SF400", 1, 2, 0, 1, 2, 1, 0, {0, 0, 0, 0}, 1},
      {"SF500X", 2, 2, 0, 1, 2, 1, 0, {0, 0, 0, 0}, 1},
      {"sf5", 3, 2, 0, 1, 2, 1, 0, {0, 0, 0, 0}, 1},
  };
  // ExpectRows compares names, not indexes, so the rows need distinct names to be told apart. For
  // SF500 the search passes SF500X, which is one character too long, and ends at sf5.
  const RowCase cases[] = {
      {"SF400", "SF4"},      // both rows match: the earlier one
      {"sf4000", "SF4"},
      {"SF500Xtra", "SF500X"},
      {"SF500", "sf5"},      // the longer, earlier row does not match
      {"SF4", "SF4"},
      {"SF", nullptr},
  };
  ExpectRows(table, cases);
}

TEST(ProductIdentityTest, NoMatchGivesTheDefaultUnit) {
  // This name matches no built-in row, as the first test shows, so the values below are the
  // fallback ones.
  product_identity_testing::UseBaseName("sonar_emulator");
  EXPECT_EQ(GetExeBaseName(), "sonar_emulator");
  EXPECT_EQ(GetProductType(), 0u);  // bezel layout A
  EXPECT_EQ(GetProductSonarFrequencies(), 1u);
  EXPECT_EQ(GetProductDigitalTemp(), 0u);
  EXPECT_EQ(GetProductN2kLevel(), 1u);
  EXPECT_EQ(GetProductTempInputs(), 2u);
  EXPECT_EQ(GetProductVoltageInput(), 1u);
  EXPECT_EQ(GetProductFlag48(), 1u);
  EXPECT_FALSE(ProductTypeFourFlag());
}

TEST(ProductIdentityTest, SelectedRowAnswersEveryGetter) {
  product_identity_testing::UseBaseName("sf700-wheelhouse");
  EXPECT_EQ(GetProductType(), 4u);
  EXPECT_TRUE(ProductTypeFourFlag());
  EXPECT_EQ(GetProductSonarFrequencies(), 2u);
  EXPECT_EQ(GetProductN2kLevel(), 2u);
  EXPECT_EQ(GetProductTempInputs(), 3u);
  EXPECT_EQ(ProductModelFlag(3), 1u);
}

TEST(ProductIdentityTest, TableCoversBothLayoutsFrequenciesAndBus) {
  // The flags go from false to true and never back, so the final check asks for at least one row
  // of each kind; a type other than 0 counts as layout B.
  bool layout_a = false, layout_b = false, one = false, two = false, bus = false, no_bus = false;
  for (const auto& row : build_settings::kProductTable) {
    (row.type == 0 ? layout_a : layout_b) = true;
    one |= row.sonar_frequencies == 1;
    two |= row.sonar_frequencies == 2;
    (row.n2k_level ? bus : no_bus) = true;
  }
  EXPECT_TRUE(layout_a && layout_b && one && two && bus && no_bus);
}

TEST(ProductIdentityTest, HardwareConstants) {
  uint16_t presets[8];
  GetSonarSensitivityPresets(presets);
  const uint16_t expected[8] = {100, 80, 40, 0, 100, 80, 40, 0};
  EXPECT_EQ(std::memcmp(presets, expected, sizeof(expected)), 0);
  uint32_t a = 0, b = 0, c = 0;
  GetCalibrationTrims(&a, &b, &c);
  EXPECT_EQ(a + b + c, 198u);
}

TEST(CopyStringBoundedTest, NeverWritesPastTheDestination) {
  struct Case {
    const char* source;
    int n;
    const char* expected;
  };
  const Case cases[] = {
      {"abcdef", 4, "abc"},
      {"ab", 4, "ab"},
      {"abc", 4, "abc"},
      {"", 4, ""},
      {"abc", 1, ""},
  };
  for (const Case& c : cases) {
    // Six bytes against a largest n of 4 leave at least bytes 4 and 5 as guards. n counts the
    // terminator, so abcdef with n = 4 becomes abc and a zero.
    char buffer[6];
    std::memset(buffer, '#', sizeof(buffer));
    CopyStringBounded(buffer, c.source, c.n);
    EXPECT_STREQ(buffer, c.expected) << c.source << " " << c.n;
    for (int i = c.n; i < 6; ++i) EXPECT_EQ(buffer[i], '#') << "byte " << i << " written";
  }
  char untouched[3] = {'x', 'y', 'z'};
  // With n = 0 there is no room even for a terminator, so the first byte must keep its x.
  CopyStringBounded(untouched, "abc", 0);
  EXPECT_EQ(untouched[0], 'x');
}

}  // namespace
