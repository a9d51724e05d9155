// The decoder on a recorded log of every standard PGN it decodes (ramps,
// negative, largest and not-available values), against the values on which
// it and canboat agreed when tools/n2k_crosscheck.sh last ran (the table
// names canboat's version). Messages come through the CAN driver and the
// network layer, fast packets included.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "nmea/n2k_log_decode_fixture.h"

namespace {

constexpr double kAnyValue = std::numeric_limits<double>::quiet_NaN();

struct Agreed {
  int message;
  uint32_t data_id;
  uint8_t instance;
  uint8_t valid;
  double value;
};

const Agreed kAgreed[] = {
#include "nmea/n2k_crosscheck_agreed.inc"
};

// The PGNs canboat decodes; the proprietary ones are the unit's own.
const std::set<uint32_t> kStandardPgns = {129029, 129026, 129539, 129540, 128267, 128259, 127488,
                                          127489, 127498, 127505, 127508, 130310, 130576};
constexpr uint32_t kTrimTabsPresent = 75;  // the unit's own, no canboat field

TEST(N2kCrosscheck, RecordedLogDecodesToTheValuesAgreedWithCanboat) {
  std::vector<n2k_test::DecodedMessage> decoded = n2k_test::DecodeCandumpLog(TEST_SOURCE_DIR "/n2k_crosscheck.log");
  ASSERT_EQ(decoded.size(), 240u) << "twenty messages a round, twelve rounds";
  std::map<int, std::vector<Agreed>> agreed;
  for (const Agreed& row : kAgreed) agreed[row.message].push_back(row);

  for (size_t i = 0; i < decoded.size(); ++i) {
    const n2k_test::DecodedMessage& m = decoded[i];
    if (!kStandardPgns.count(m.pgn)) continue;
    SCOPED_TRACE("message " + std::to_string(i) + ", PGN " + std::to_string(m.pgn));
    std::vector<DataValue> values;
    for (const DataValue& v : m.values) {
      if (v.data_id != kTrimTabsPresent) values.push_back(v);
    }
    const std::vector<Agreed>& want = agreed[static_cast<int>(i)];
    ASSERT_EQ(values.size(), want.size());
    for (size_t k = 0; k < values.size(); ++k) {
      // Agreed rows are in the order canboat's fields were compared.
      auto same = [&](const Agreed& a) { return a.data_id == values[k].data_id && a.instance == values[k].instance; };
      auto row = std::find_if(want.begin(), want.end(), same);
      ASSERT_NE(row, want.end()) << "data id " << values[k].data_id;
      EXPECT_EQ(values[k].valid, row->valid) << "data id " << row->data_id;
      if (!std::isnan(row->value)) { EXPECT_NEAR(values[k].value, row->value, 1e-9 * (1 + std::fabs(row->value))); }
    }
  }
}

}  // namespace
