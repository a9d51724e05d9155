/*
 * Turns the base name of the shell settings path into a product table row and answers hardware
 * queries from it. The first query that needs the identity makes the lookup in TheIdentity, which
 * caches it. Several getters then read the row through SelectedRow, while the model flags and the
 * type-four flag come from copies in the cache.
 */
#include "services/product_identity.h"

#include <cctype>
#include <filesystem>
#include <mutex>
#include <optional>

#include "build_settings.h"
#include "services/system_files.h"

namespace {

using build_settings::kProductTable;
using build_settings::ProductRow;

struct Identity {
  std::string base_name;
  // -1 means no row matched: SelectedRow then answers from kDefaultRow, and the flags below keep
  // their zeros.
  int row = -1;
  bool type_four = false;
  uint32_t model_flags[4] = {};
};

// Defaults of a unit whose name matches no row.
constexpr ProductRow kDefaultRow = {"", 0, 1, 0, 1, 2, 1, 0, {0, 0, 0, 0}, 1};

std::mutex g_identity_mutex;
std::optional<Identity> g_identity;
std::optional<std::string> g_base_name_override;
uint32_t g_temp_inputs_default = kDefaultRow.temperature_inputs;
uint32_t g_speed_input_present = 1;

// Drops the folder and only the last extension: "dir/unit7.1.cfg" gives "unit7.1".
std::string BaseNameOf(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

// The lookup is made once, under a lock, so that two threads asking first at
// the same time see one answer.
const Identity& TheIdentity() {
  std::lock_guard<std::mutex> lock(g_identity_mutex);
  if (!g_identity) {
    Identity identity;
    identity.base_name = g_base_name_override ? *g_base_name_override : BaseNameOf(SystemFiles().shell_settings);
    identity.row = FindProductRow(identity.base_name);
    if (identity.row >= 0) {
      const ProductRow& row = kProductTable[identity.row];
      for (int i = 0; i < 4; ++i) identity.model_flags[i] = row.model_flags[i];
      identity.type_four = row.type == 4;
    }
    g_identity = identity;
  }
  return *g_identity;
}

const ProductRow& SelectedRow() {
  int row = TheIdentity().row;
  return row >= 0 ? kProductTable[row] : kDefaultRow;
}

}  // namespace

// Row order decides between overlapping names: for "unit70b", a table with "unit7" before "unit70"
// gives 0, so the longer name must come first to be found.
int FindProductRow(std::string_view base_name, std::span<const ProductRow> table) {
  for (size_t i = 0; i < table.size(); ++i) {
    std::string_view name = table[i].name;
    // Also keeps base_name[c] below within bounds.
    if (name.size() > base_name.size()) continue;
    bool prefix = true;
    for (size_t c = 0; c < name.size() && prefix; ++c) {
      // tolower takes unsigned char values; a negative char would be undefined behaviour.
      prefix = std::tolower(static_cast<unsigned char>(name[c])) ==
               std::tolower(static_cast<unsigned char>(base_name[c]));
    }
    if (prefix) return static_cast<int>(i);
  }
  return -1;
}

const std::string& GetExeBaseName() { return TheIdentity().base_name; }

uint32_t GetProductType() { return SelectedRow().type; }
uint32_t GetProductSonarFrequencies() { return SelectedRow().sonar_frequencies; }
uint32_t GetProductDigitalTemp() { return SelectedRow().digital_temperature; }
uint32_t GetProductN2kLevel() { return SelectedRow().n2k_level; }
uint32_t GetProductVoltageInput() { return SelectedRow().voltage_input; }
uint8_t GetProductFlag48() { return static_cast<uint8_t>(SelectedRow().flag48 & 0xFF); }
uint32_t ProductTableCount() { return static_cast<uint32_t>(std::size(kProductTable)); }
bool ProductTypeFourFlag() { return TheIdentity().type_four; }

uint32_t ProductModelFlag(int index) { return index >= 0 && index < 4 ? TheIdentity().model_flags[index] : 0; }

// Searches the table again instead of using the cached row, and falls back to the settable
// default, not to kDefaultRow.
uint32_t GetProductTempInputs() {
  int row = FindProductRow(TheIdentity().base_name);
  return row >= 0 ? kProductTable[row].temperature_inputs : g_temp_inputs_default;
}

void SetProductTempInputsDefault(uint32_t inputs) { g_temp_inputs_default = inputs; }

void GetSonarSensitivityPresets(uint16_t out[8]) {
  static constexpr uint16_t kPresets[8] = {100, 80, 40, 0, 100, 80, 40, 0};
  for (int i = 0; i < 8; ++i) out[i] = kPresets[i];
}

void GetCalibrationTrims(uint32_t* a, uint32_t* b, uint32_t* c) {
  *a = 66;
  *b = 66;
  *c = 66;
}

uint32_t GetSpeedInputPresent() { return g_speed_input_present; }
void SetSpeedInputPresent(uint32_t present) { g_speed_input_present = present; }

// With n = 4, "abcdef" becomes "abc" with the terminator at index 3; n = 1 writes the terminator
// alone.
char* CopyStringBounded(char* dst, const char* src, int n) {
  if (n < 1) return dst;
  int i = 0;
  for (; i < n - 1 && src[i] != '\0'; ++i) dst[i] = src[i];
  dst[i] = '\0';
  return dst;
}

namespace product_identity_testing {

// The next query repeats the lookup with this name; references handed out earlier, such as
// GetExeBaseName's, must not be used after the reset.
void UseBaseName(std::string_view base_name) {
  std::lock_guard<std::mutex> lock(g_identity_mutex);
  g_base_name_override = std::string(base_name);
  g_identity.reset();
}

}  // namespace product_identity_testing
