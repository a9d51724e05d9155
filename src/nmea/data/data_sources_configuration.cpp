// The counts that the bus configuration code and the product codes give.

#include "nmea/data/data_sources.h"

#include <iterator>

int32_t DataSources::GetEngineCount() const {
  static constexpr int32_t kEngines[] = {1, 1, 2, 2, 3, 3};
  return configuration_code_ < std::size(kEngines) ? kEngines[configuration_code_] : 0;
}

int32_t DataSources::GetTankCount() const {
  static constexpr int32_t kTanks[] = {1, 2, 1, 2, 1, 3};
  return configuration_code_ < std::size(kTanks) ? kTanks[configuration_code_] : 0;
}

int32_t DataSources::CountProduct(uint16_t product_code) const {
  int32_t count = 0;
  for (int32_t i = 0; i < count_; ++i) count += records_[i].product_code == product_code ? 1 : 0;
  return count;
}
