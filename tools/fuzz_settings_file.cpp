// libFuzzer target for the settings file reader (built by
// tools/fuzz_settings_file.sh, not by CMake). Each input is taken
//   - as a whole ".dat" file, the way the unit loads it at start;
//   - as the body of one bank whose check word is made to match, so that the
//     parser sees every input (random bytes almost never match a check word);
// and whatever a bank gave is written back and read again, which must give
// the same settings.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "services/settings_file.h"
#include "services/settings_file_dump.h"
#include "services/settings_store.h"

namespace {

using settings_file::kBankBytes;
using settings_file::kCheckBytes;

std::string Describe(const SettingsStore& store) { return DescribeSettings(store.Items(), store.Layout()); }

void ExpectSameAfterSave(const SettingsStore& loaded) {
  std::vector<uint8_t> image(kBankBytes);
  if (!settings_file::EncodeBank(loaded.Items(), loaded.Layout(), image.data())) return;  // too big: not saved
  SettingsStore again;
  if (settings_file::DecodeBank(image.data(), again.Items(), again.Layout()) != settings_file::BankEnd::kComplete ||
      Describe(again) != Describe(loaded)) {
    std::fprintf(stderr, "saved settings read back differently:\n%s---\n%s", Describe(loaded).c_str(),
                 Describe(again).c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    SettingsStore store;
    settings_file::LoadImage(data, size, store.Items(), store.Layout());
    std::string listing;
    DescribeSettingsFile(data, size, &listing);
  }
  std::vector<uint8_t> bank(kBankBytes, 0xFF);
  std::memcpy(bank.data() + kCheckBytes, data, std::min<size_t>(size, kBankBytes - kCheckBytes));
  uint32_t check = settings_file::CheckWord(bank.data());
  std::memcpy(bank.data(), &check, kCheckBytes);
  // The parser must stay inside the bank: give it a block of exactly that size.
  std::vector<uint8_t> exact(bank);
  exact.shrink_to_fit();
  SettingsStore store;
  settings_file::DecodeBank(exact.data(), store.Items(), store.Layout());
  ExpectSameAfterSave(store);
  return 0;
}
