/*
 * Holds the alarm settings of fluid devices, one entry per device key, and sends changed settings
 * to a device in the command for its product. Storing, finding and removing share one linear key
 * search. Sending leaves the entries as they are: they only decide whether the key is known, while
 * the bus list supplies the product code and instance.
 */
#include "nmea/fluid_alarm_list.h"

#include "build_settings.h"
#include "nmea/n2k/n2k_senders.h"
#include "nmea/own_products.h"

namespace {

using build_settings::OwnProductRole;

constexpr uint8_t kSetValues = 1;
constexpr uint8_t kNoByte = 0xFF;
constexpr uint8_t kNoNibble = 0xF;
constexpr uint16_t kNoU16 = 0xFFFF;

}  // namespace

int32_t FluidAlarmList::IndexOf(const DeviceKey& key) const {
  for (int32_t i = 0; i < alarms_.Count(); ++i) {
    if (alarms_.At(i).key == key) return i;
  }
  return -1;
}

FluidAlarm FluidAlarmList::Find(const DeviceKey& key) const {
  int32_t i = IndexOf(key);
  return i >= 0 ? alarms_.At(i) : FluidAlarm();
}

void FluidAlarmList::Remove(const DeviceKey& key) { alarms_.RemoveAt(IndexOf(key)); }

bool FluidAlarmList::Store(const FluidAlarm& alarm) {
  int32_t i = IndexOf(alarm.key);
  if (i < 0) return alarms_.Append(alarm);
  FluidAlarm* slot = alarms_.Slot(i);
  // An equal entry counts as no change, so a repeated report returns false.
  if (*slot == alarm) return false;
  *slot = alarm;
  return true;
}

// Overwrites both states whatever they were, in this list only; no command goes to the devices.
void FluidAlarmList::AcknowledgeAll() {
  for (int32_t i = 0; i < alarms_.Count(); ++i) {
    FluidAlarm* slot = alarms_.Slot(i);
    slot->empty_state = kFluidAlarmAcknowledged;
    slot->full_state = kFluidAlarmAcknowledged;
  }
}

void FluidAlarmList::SendToDevice(const DeviceKey& key, uint8_t enable_a, uint8_t enable_b, uint32_t level_a,
                                  uint32_t level_b) {
  // An enable other than 1 goes out as 0, so 2 also means off.
  const uint8_t on_a = enable_a == 1 ? 1 : 0;
  const uint8_t on_b = enable_b == 1 ? 1 : 0;
  // Levels keep only their low byte: 300 goes out as 44.
  const auto a = static_cast<uint8_t>(level_a);
  const auto b = static_cast<uint8_t>(level_b);
  for (int32_t i = 0; i < alarms_.Count(); ++i) {
    if (!(alarms_.At(i).key == key)) continue;
    int32_t index = 255;
    int32_t found = bus_->FindDevice(key, &index);
    // With other results the index is not used and nothing is sent.
    if (found != DataSources::kFoundByAddress && found != DataSources::kFoundByScan) continue;
    if (!bus_->IsOwnProductAt(index)) continue;
    const uint16_t product = bus_->GetProductCodeAt(index);
    const uint8_t instance = bus_->GetInstanceAt(index);
    if (IsOwnProduct(product, OwnProductRole::kFluidLevelSender)) {
      // In all three commands the b enable and level come before the a ones, the reverse of this
      // method's parameters.
      N2kSendFluidSenderCommand(key.address, kSetValues, instance, kNoNibble, kNoNibble, 0xFFFFFFFF, kNoNibble,
                                kNoNibble, on_b, on_a, b, a);
    } else if (IsOwnProduct(product, OwnProductRole::kFuelFlowSensor)) {
      N2kSendFuelFlowCommand(key.address, kSetValues, instance, kNoU16, kNoU16, kNoU16, kNoByte, on_b, on_a, b, a);
    } else if (IsOwnProduct(product, OwnProductRole::kEngineInterface)) {
      N2kSendFuelDeviceCommand(key.address, kSetValues, instance, 0x7FFF, kNoU16, kNoU16, kNoByte, kNoNibble, kNoByte,
                               on_b, on_a, b, a);
    }
  }
}
