/*
 * Answers questions about a product code by comparing it with the build settings' own products.
 * Questions about a role go through IsOwnProduct; the others scan the product table and take the
 * first matching row. No state is kept, so calls may come in any order.
 */
#include "nmea/own_products.h"

#include <initializer_list>

using build_settings::OwnProductRole;

bool IsOwnProduct(uint16_t product_code, OwnProductRole role) {
  // Code 0 is refused first, so it matches no role, not even one whose configured code is 0.
  return product_code != 0 && product_code == build_settings::OwnProductCode(role);
}

bool IsNonConfigurableProduct(uint16_t product_code) {
  for (OwnProductRole role : {OwnProductRole::kTemperatureSensor, OwnProductRole::kFuelFlowSensor,
                              OwnProductRole::kFluidLevelSender, OwnProductRole::kEngineInterface,
                              OwnProductRole::kGpsReceiver}) {
    if (IsOwnProduct(product_code, role)) return false;
  }
  return true;
}

bool ProductNeedsCalibration(uint16_t product_code) {
  return IsOwnProduct(product_code, OwnProductRole::kTrimTabSensor) ||
         IsOwnProduct(product_code, OwnProductRole::kFluidLevelSender) ||
         IsOwnProduct(product_code, OwnProductRole::kCalibratable);
}

bool IsFixedCalibrationFlowProduct(uint16_t product_code) {
  for (const build_settings::OwnProductRow& row : build_settings::kOwnProductTable) {
    if (row.product_code == product_code) return row.fixed_flow_calibration;
  }
  return false;
}

// Integer division pairs the ids: 31 and 32 give 0, 33 gives 1, and 44 gives 13 / 2 = 6. The range
// test also keeps the unsigned subtraction from wrapping below 31.
uint32_t FluidTypeOfDataItem(uint32_t data_id) { return data_id >= 31 && data_id <= 44 ? (data_id - 31) / 2 : 6; }

bool IsOwnProductCode(uint16_t product_code) {
  for (const build_settings::OwnProductRow& row : build_settings::kOwnProductTable) {
    if (row.product_code == product_code) return true;
  }
  return false;
}

uint16_t OwnProductCodeOfId(uint16_t proprietary_id) {
  for (const build_settings::OwnProductRow& row : build_settings::kOwnProductTable) {
    if (row.proprietary_id == proprietary_id) return row.product_code;
  }
  return 0;
}
