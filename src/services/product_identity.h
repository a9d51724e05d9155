#pragma once
// Which unit of the family is emulated. The executable's base name selects a
// row of the product table (src/build_settings.h); the rest of the firmware
// asks these getters what the hardware can do.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "build_settings.h"

// The executable's base name (no folder, no extension), split from the path
// of the shell settings file and cached.
const std::string& GetExeBaseName();

uint32_t GetProductType();
uint32_t GetProductSonarFrequencies();
uint32_t GetProductDigitalTemp();
uint32_t GetProductN2kLevel();
uint32_t GetProductTempInputs();
uint32_t GetProductVoltageInput();
uint8_t GetProductFlag48();
uint32_t ProductTableCount();
// Set while the emulated model is of type 4 (24-hour time by default).
bool ProductTypeFourFlag();
// The four model flags copied from the selected row.
uint32_t ProductModelFlag(int index);

// Used when no row matches; nothing calls it.
void SetProductTempInputsDefault(uint32_t inputs);

// Constant answers of the emulated hardware.
void GetSonarSensitivityPresets(uint16_t out[8]);
void GetCalibrationTrims(uint32_t* a, uint32_t* b, uint32_t* c);
uint32_t GetSpeedInputPresent();
void SetSpeedInputPresent(uint32_t present);

// Copies at most n - 1 characters and always terminates inside the n bytes of
// dst; n below 1 leaves dst untouched. Returns dst.
char* CopyStringBounded(char* dst, const char* src, int n);

// The index of the row of `table` whose name is a case-insensitive prefix of
// `base_name`, the first such row; -1 when none matches.
int FindProductRow(std::string_view base_name,
                   std::span<const build_settings::ProductRow> table = build_settings::kProductTable);

namespace product_identity_testing {
// Forgets the cached lookups and uses `base_name` as the executable's name.
void UseBaseName(std::string_view base_name);
}  // namespace product_identity_testing
