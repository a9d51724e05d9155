// The fuel computation over devices of the bus list, and the fuel and alarm
// commands as the maker's devices receive them.

#include "nmea/fuel_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "build_settings.h"
#include "device_manager_fixture.h"
#include "nmea/fluid_alarm_list.h"
#include "services/event_generator.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;
using n2k_test::DeviceBus;
using n2k_test::OwnProprietaryWord;
using Bytes = std::vector<uint8_t>;

// The first number is the device's id and the second its bus address; the address is what appears
// as the target byte in the commands below.
const DeviceKey kPortFlow{0x101, 0x51};
const DeviceKey kStarboardFlow{0x102, 0x52};
const DeviceKey kCentreFlow{0x103, 0x53};
const DeviceKey kPortEngine{0x201, 0x61};

// A device in the bus list with its product code, instance and values.
void AddDevice(DataSources& bus, const DeviceKey& key, uint16_t product, int8_t instance,
               std::vector<DataValue> values = {}) {
  DeviceRecord record(key);
  record.product_code = product;
  // Any nonzero product code marks the device as the maker's own, so tests that pass 0 get a
  // foreign device.
  record.own_product = product != 0 ? 1 : 0;
  record.instance = instance;
  bus.AddDevice(record);
  // The device just added is the last in the list, hence Count() - 1.
  for (const DataValue& v : values) bus.AddValueAt(bus.Count() - 1, v);
}

class FuelBench : public ::testing::Test {
 protected:
  // The fuel manager gets a pointer to the list, so bus_ is declared before fuel_ and outlives it.
  FuelBench() : fuel_(&bus_) { bus_.SetLoaded(1); }
  n2k_test::DeviceEvents events_;
  DataSources bus_;
  FuelManager fuel_;
};

TEST_F(FuelBench, EconomyIsZeroWithoutARate) {
  bus_.SetConfigurationCode(2);  // two engines
  // Item 24 is the fuel rate. A rate of 0 would mean dividing the 8 kn by zero; the economy is
  // answered as 0 and still counts as valid.
  AddDevice(bus_, kPortEngine, 0, 0, {DataValue(24, 0, 1, 0.0)});
  fuel_.SetEngineSource(kPortEngine, 0);
  fuel_.Compute(DataValue(13, 1, 8.0));
  DataValue economy = fuel_.GetComputedValue(49, 0);
  EXPECT_EQ(economy.valid, 1);
  EXPECT_EQ(economy.value, 0.0);
  EXPECT_EQ(economy.data_id, 49u);
}

TEST_F(FuelBench, RemainingFromTheFlowSourceElseTheTankLevelElseTheCapacity) {
  bus_.SetConfigurationCode(5);  // three engines, three tanks
  for (int32_t tank = 0; tank < 3; ++tank) fuel_.StoreTankCapacity(tank, 100.0f);
  AddDevice(bus_, kPortFlow, 0, 0, {DataValue(45, 0, 1, 30.0)});
  // Each slot shows one case. Port has used 30 of 100, leaving 70; the centre's level of 40 %
  // leaves 40; starboard has no source, so its full 100 is given but marked invalid.
  AddDevice(bus_, kCentreFlow, 0, 1, {DataValue(31, 1, 1, 40.0)});  // a tank level of 40 %
  fuel_.SetFlowSource(kPortFlow, 0);
  fuel_.SetTankSource(kCentreFlow, 1);
  fuel_.Compute(DataValue(13));
  struct Row {
    uint8_t instance;
    double remaining;
    uint8_t valid;
  };
  for (const Row& row : {Row{0, 70.0, 1}, Row{1, 40.0, 1}, Row{2, 100.0, 0}}) {
    SCOPED_TRACE(row.instance);
    DataValue remaining = fuel_.GetComputedValue(51, row.instance);
    EXPECT_DOUBLE_EQ(remaining.value, row.remaining);
    EXPECT_EQ(remaining.valid, row.valid);
  }
  DataValue total = fuel_.GetComputedValue(60, 0);
  // 70 + 40 + 100: the capacity of the tank without a source is part of the total.
  EXPECT_DOUBLE_EQ(total.value, 210.0);
  EXPECT_EQ(total.valid, 1);  // two locations have a source
}

TEST_F(FuelBench, VesselValuesNeedTwoOfTheThreeLocations) {
  bus_.SetConfigurationCode(5);
  AddDevice(bus_, kPortFlow, 0, 0, {DataValue(45, 0, 1, 3.0), DataValue(24, 0, 1, 4.0)});
  AddDevice(bus_, kStarboardFlow, 0, 2, {DataValue(45, 2, 1, 5.0), DataValue(24, 2, 1, 6.0)});
  fuel_.SetFlowSource(kPortFlow, 0);
  fuel_.SetEngineSource(kPortFlow, 0);
  fuel_.Compute(DataValue(13, 1, 20.0));
  // One location with sources is not enough, so total used fuel (54) and total rate (57) are
  // invalid at first.
  EXPECT_EQ(fuel_.GetComputedValue(54, 0).valid, 0);
  EXPECT_EQ(fuel_.GetComputedValue(57, 0).valid, 0);
  fuel_.SetFlowSource(kStarboardFlow, 2);
  fuel_.SetEngineSource(kStarboardFlow, 2);
  fuel_.Compute(DataValue(13, 1, 20.0));
  DataValue used = fuel_.GetComputedValue(54, 0);
  EXPECT_EQ(used.valid, 1);
  // The sum of 3 and 5 used at port and starboard; the rates 4 and 6 add up to 10 in the same way.
  EXPECT_DOUBLE_EQ(used.value, 8.0);
  EXPECT_DOUBLE_EQ(fuel_.GetComputedValue(57, 0).value, 10.0);
  EXPECT_DOUBLE_EQ(fuel_.GetComputedValue(58, 0).value, 2.0);  // 20 kn over 10 gal/h
}

TEST_F(FuelBench, AnEngineGatewayDoesNotReplaceAFlowSensorOfItsInstance) {
  bus_.SetConfigurationCode(2);
  AddDevice(bus_, kPortFlow, OwnProductCode(OwnProductRole::kFuelFlowSensor), 0);
  AddDevice(bus_, kPortEngine, OwnProductCode(OwnProductRole::kEngineGateway), 0);
  fuel_.SetFlowSource(kPortFlow, 0);
  // The gateway has the same instance 0 as the flow sensor that is already set, so this call
  // leaves the source as it was.
  fuel_.SetFlowSource(kPortEngine, 0);
  EXPECT_EQ(fuel_.GetFlowSource(0), kPortFlow);
  // Slots run from 0 to 2; asking beyond them gives the null device.
  EXPECT_EQ(fuel_.GetFlowSource(3), kNullDevice);
}

// The commands, as the peer sees them.
class FuelCommands : public ::testing::Test {
 protected:
  FuelCommands() {
    DataSources& bus = unit_.Bus();
    AddDevice(bus, kPortFlow, OwnProductCode(OwnProductRole::kFuelFlowSensor), 0);
    AddDevice(bus, kCentreFlow, OwnProductCode(OwnProductRole::kFuelFlowSensor), 1);
    // Starboard has instance 1 like the centre's device, because with two engines instance 1
    // stands for starboard.
    AddDevice(bus, kStarboardFlow, OwnProductCode(OwnProductRole::kFuelFlowSensor), 1);
  }
  FuelManager& Fuel() { return unit_.Devices().Fuel(); }
  std::vector<n2k_test::SentMessage> Sent() {
    // Messages show up on the bus only after ticks. The filter then keeps the three command
    // numbers, so polls and other traffic do not disturb the counts. Each call gives just what was
    // sent since the last one.
    unit_.Tick(4);
    std::vector<n2k_test::SentMessage> out;
    for (n2k_test::SentMessage& m : unit_.Sent()) {
      if (m.pgn == 130831 || m.pgn == 130836 || m.pgn == 130837) out.push_back(m);
    }
    return out;
  }
  // The five bytes that begin each command: the maker's word with its low byte first, the command,
  // the target's address and the instance.
  Bytes Head(uint8_t command, uint8_t target, uint8_t instance) {
    return {static_cast<uint8_t>(OwnProprietaryWord()), static_cast<uint8_t>(OwnProprietaryWord() >> 8), command,
            target, instance};
  }
  static Bytes Join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  DeviceBus unit_;
};

TEST_F(FuelCommands, FuelAddedGoesToTheSlotsFlowDeviceInBothMessages) {
  unit_.Bus().SetConfigurationCode(2);
  Fuel().SetFlowSource(kPortFlow, 0);
  Fuel().SendFuelAdded(0, 20.0f, 8);
  std::vector<n2k_test::SentMessage> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  // 20 gal = 757 x 0.1 L.
  EXPECT_EQ(sent[0].pgn, 130837u);
  // 757 is 0x02F5 and stands in bytes 9 and 10 here, but in bytes 7 and 8 of 130831 below. The
  // command byte differs too, 8 here and 6 there.
  EXPECT_EQ(sent[0].data, Join(Head(8, 0x51, 0), {0xFF, 0xFF, 0xFF, 0xFF, 0xF5, 0x02, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(sent[1].pgn, 130831u);
  EXPECT_EQ(sent[1].data,
            Join(Head(6, 0x51, 0), {0xFF, 0x7F, 0xF5, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  Fuel().SendFuelAdded(1, 20.0f, 8);  // no flow device at the slot
  EXPECT_EQ(Sent().size(), 0u);
}

TEST_F(FuelCommands, TankCapacityGoesToTheDeviceThatKeepsIt) {
  // Code 1, one engine and two tanks: the centre's device, tank 2 in the
  // second field. 30 gal is 1135.6 x 0.1 L, sent truncated.
  unit_.Bus().SetConfigurationCode(1);
  Fuel().SetFlowSource(kCentreFlow, 0);
  Fuel().SetTankCapacity(2, 30.0f, true);
  std::vector<n2k_test::SentMessage> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 1135 is 0x046F. The target is address 0x53 with instance 255, and the capacity is in bytes 7
  // and 8, the second field; with code 3 below it moves to the first field and the instance is 1.
  EXPECT_EQ(sent[0].data, Join(Head(1, 0x53, 255), {0xFF, 0xFF, 0x6F, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  // Code 3, two engines and two tanks: tank 2 is starboard's, tank instance 1.
  unit_.Bus().SetConfigurationCode(3);
  Fuel().SetFlowSource(kStarboardFlow, 1);
  Fuel().SetTankCapacity(2, 30.0f, true);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].data, Join(Head(1, 0x52, 1), {0x6F, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  // The unit keeps the exact 30 gal: the truncated 113.5 L would read back as about 29.98 and fail
  // this tolerance.
  EXPECT_NEAR(Fuel().TankCapacity(2), 30.0, 1e-6);
}

// The three products take the same settings in different messages. The last three bytes hold the
// enables and both levels, and the length of the filler before them sets where they start.
TEST_F(FuelCommands, AlarmSettingsGoToEachProductInItsOwnMessage) {
  struct Row {
    OwnProductRole role;
    uint32_t pgn;
    Bytes tail;  // from byte 5
  };
  const Row rows[] = {
      {OwnProductRole::kFluidLevelSender, 130836,
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 20, 85}},  // bytes 11..13
      {OwnProductRole::kFuelFlowSensor, 130837,
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 20, 85}},  // bytes 12..14
      {OwnProductRole::kEngineInterface, 130831,
       {0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 20, 85}},  // bytes 13..15
  };
  uint8_t address = 0x70;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.pgn);
    const DeviceKey key{0x300u + address, address};
    AddDevice(unit_.Bus(), key, OwnProductCode(row.role), 4);
    FluidAlarm alarm;
    alarm.key = key;
    unit_.Devices().FluidAlarms().Store(alarm);
    // Enable A on, B off: the nibbles read 0x10; level B 20, level A 85.
    unit_.Devices().FluidAlarms().SendToDevice(key, 1, 0, 85, 20);
    std::vector<n2k_test::SentMessage> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].pgn, row.pgn);
    EXPECT_EQ(sent[0].data, Join(Head(1, address, 4), row.tail));
    // A new address, and with it a new id, gives each row a device of its own in the bus list.
    ++address;
  }
}

}  // namespace
