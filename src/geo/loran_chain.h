#pragma once
// The Loran-C chains the unit knows: group repetition interval (GRI), name,
// master and secondary transmitters (WGS 84, degrees) and the secondaries'
// coding delays.

#include <cstdint>

struct LoranSecondary {
  char letter;
  double latitude_degrees;
  double longitude_degrees;
  double coding_delay_us;
};

struct LoranChain {
  uint16_t gri;
  const char* name;  // 8-bit text
  double master_latitude_degrees;
  double master_longitude_degrees;
  int16_t secondary_count;  // 2..5; the first this many slots are used
  LoranSecondary secondaries[5];
};

inline constexpr uint32_t kLoranChainCount = 28;

// Row `index`; null outside the table.
const LoranChain* LoranChainAt(uint32_t index);
// The chain with this GRI; null when there is none.
const LoranChain* FindLoranChain(uint16_t gri);
// The used secondary with this letter; null when the chain has none.
const LoranSecondary* FindLoranSecondary(const LoranChain& chain, char letter);
