#pragma once
// What the unit knows of its maker's own bus products: their product codes
// by role (build settings) and which of them the device pages configure or
// calibrate.

#include <cstdint>

#include "build_settings.h"

// True unless the code is the own temperature sensor, fuel-flow sensor,
// fluid-level sender, engine interface or GPS receiver.
bool IsNonConfigurableProduct(uint16_t product_code);
// True for the own trim-tab sensor, fluid-level sender and the third
// calibratable product.
bool ProductNeedsCalibration(uint16_t product_code);
// True for the own fuel-flow kind whose calibration the Fuel Management page
// leaves alone (the build settings' mark).
bool IsFixedCalibrationFlowProduct(uint16_t product_code);
// Fluid type of a fluid-level data item: (id - 31) / 2 for ids 31..44 (0
// fuel, 1 fresh water, 2 gray water, 3 live well, 4 oil, 5 black water, 6
// unknown), else 6.
uint32_t FluidTypeOfDataItem(uint32_t data_id);

// The code is in the own product table.
bool IsOwnProductCode(uint16_t product_code);
// The product code of an own proprietary product id; 0 when the table has
// no such id.
uint16_t OwnProductCodeOfId(uint16_t proprietary_id);
// The code is the product code of that role's row.
bool IsOwnProduct(uint16_t product_code, build_settings::OwnProductRole role);
