// The device manager on the virtual bus: what devices' claims, product
// information and own reports do to the bus list, the polls and requests
// the unit sends, and its depth and speed output.

#include "nmea/device_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "device_manager_fixture.h"
#include "foundation/debug_trace.h"
#include "servers/alarms.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "services/live_data_settings.h"
#include "sonar/sonar.h"
#include "sonar/sonar_mails.h"

namespace {

using n2k_test::DeviceBus;
using n2k_test::OwnProprietaryWord;
using n2k_test::ProductInformation;
using n2k_test::Wire;
using Strings = std::vector<std::string>;

constexpr uint8_t kDepthSounder = 0x23;
constexpr uint32_t kDepthSounderId = 0x00A3F123;
constexpr uint8_t kEngine = 0x41;
constexpr uint32_t kEngineId = 0x1234567;

// Keeps the low byte of each character code, which is enough for the plain ASCII texts these tests
// compare.
std::string Text(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

// Builds the 8 bytes of PGN 127488, the rapid engine update: instance 0, speed in quarter rpm,
// then the not-available values 0xFFFF for boost pressure and 0x7F for trim. A speed of 1500 rpm
// goes in as 6000.
std::vector<uint8_t> EngineRapid(uint16_t rpm_quarters) {
  return Wire().U8(0).U16(rpm_quarters).U16(0xFFFF).I8(0x7F).Fill(2).Bytes();
}

// A match on part of a line is enough, so callers leave out whatever stands around the text. Every
// line is searched because the place of a message depends on what was traced before it.
bool TraceHas(const std::string& needle) {
  for (int i = 0; i < DebugTrace::kLines; ++i) {
    if (std::string(DebugTrace::Line(i)).find(needle) != std::string::npos) return true;
  }
  return false;
}

// The sonar's device in the water list, as the live data's subscription
// leaves it; before the device manager starts, which fetches the key. The
// list and the calibration are the unit's start's, whatever a test before
// left.
void SonarInWaterList() {
  const DeviceKey sonar = kSonarSourceDevice;
  Sonar::Instance().SetSourceDevice(&sonar);
  EventGenerator::Instance().Live().SetWaterCalibration(WaterCalibration{});
  // A reference to the live data's own list, so the assignment below empties the list the unit
  // works with and not a copy.
  DataSources& depths = EventGenerator::Instance().Live().DepthSources();
  depths = DataSources();
  depths.SetLoaded(1);
  depths.AddDevice(DeviceRecord(sonar));
  // These entries carry no reading yet. Until a sonar mail brings one, the depth goes out as not
  // available.
  for (uint32_t item : {10u, 11u, 13u, 12u}) depths.AddDeviceValue(sonar, DataValue(item));
}

void SonarMail(RefPtr<Mail> mail) { EventGenerator::Instance().Dispatch(mail); }

TEST(DeviceManagerClaims, AClaimMakesARecordAnAddressEntryAndPolls) {
  DeviceBus unit;
  unit.Claim(kDepthSounder, kDepthSounderId, 3);
  unit.Tick();
  int32_t index = unit.IndexOf(kDepthSounderId);
  ASSERT_EQ(index, 0);
  EXPECT_EQ(unit.Bus().GetKeyAt(0), (DeviceKey{kDepthSounderId, kDepthSounder}));
  EXPECT_EQ(unit.Bus().GetInstanceAt(0), 3);
  EXPECT_EQ(unit.Devices().KeyAtAddress(kDepthSounder), (DeviceKey{kDepthSounderId, kDepthSounder}));
  EXPECT_EQ(unit.events.TakeDataChanged(), 1);
  EXPECT_TRUE(TraceHas("N2K device 35 joined"));
  // The first poll falls within these 300 ms. It asks address 35, which is 0x23, for the standard
  // product information 126996 and for the maker's own 130817.
  unit.Run(300);
  EXPECT_EQ(unit.Requests(), (Strings{"126996>35", "130817>35"}));
}

TEST(DeviceManagerClaims, ProductInformationNamesTheDeviceAndEndsThePolling) {
  DeviceBus unit;
  unit.Claim(kDepthSounder, kDepthSounderId);
  // Lets the first poll go out. Requests and TakeDataChanged empty what they return and are called
  // next for that effect, so the counts further down come from the answer alone.
  unit.Run(300);
  unit.Requests();
  unit.events.TakeDataChanged();
  const uint16_t speed_sensor = build_settings::OwnProductCode(build_settings::OwnProductRole::kSpeedSensor);
  unit.Send(126996, kDepthSounder, ProductInformation(speed_sensor, "DST Triducer", "2.1.7", "Rev B"));
  unit.Tick();
  DeviceRecord record = unit.Bus().GetRecordAt(0);
  EXPECT_EQ(Text(record.name), "DST Triducer");
  EXPECT_EQ(Text(record.software_version), "2.1.7");
  EXPECT_EQ(Text(record.model_version), "Rev B");
  EXPECT_EQ(record.product_code, speed_sensor);
  EXPECT_EQ(record.own_product, 1);
  EXPECT_EQ(record.config_state, 4);
  // Nothing in the test sets the speed source directly: the product code of the speed sensor role
  // is what makes the device one.
  EXPECT_EQ(unit.Devices().Fuel().SpeedSource(), record.key);
  EXPECT_EQ(unit.events.TakeDataChanged(), 1);
  EXPECT_EQ(unit.Devices().VersionedCount(), 1);
  EXPECT_TRUE(TraceHas("N2K device 35 id 00A3F123: DST Triducer"));
  // Ten times the span in which the first poll appears, so a device still on the poll list would
  // have been asked again.
  unit.Run(3000);
  EXPECT_EQ(unit.Requests(), Strings{});
}

// PGN 130817 is laid out here like 126996 with three differences: bytes 0 and 1 hold the maker's
// word, low byte first; the id 7 becomes product code 9307; and the version is three numbers in
// bytes 36 to 38, here 3, 10 and 2, joined by dots.
TEST(DeviceManagerClaims, OwnProductInformationMapsTheIdAndJoinsTheVersion) {
  DeviceBus unit;
  unit.Claim(kDepthSounder, kDepthSounderId);
  unit.Tick();
  std::vector<uint8_t> info = ProductInformation(7, "Speed", "", "B");
  info[0] = static_cast<uint8_t>(OwnProprietaryWord());
  info[1] = static_cast<uint8_t>(OwnProprietaryWord() >> 8);
  info[36] = 3;
  info[37] = 10;
  info[38] = 2;
  unit.Send(130817, kDepthSounder, info);
  unit.Tick();
  DeviceRecord record = unit.Bus().GetRecordAt(0);
  EXPECT_EQ(record.product_code, 9307);
  EXPECT_EQ(record.own_product, 1);
  EXPECT_EQ(Text(record.software_version), "3.10.2");

  // Another maker's message under the same number names nothing.
  unit.Claim(0x30, 0x777);
  unit.Tick();
  // Copied after the version bytes were set, so this message differs from the accepted one in the
  // maker's word alone.
  std::vector<uint8_t> foreign = info;
  foreign[0] = static_cast<uint8_t>(n2k_test::kOtherMakersWord);
  foreign[1] = static_cast<uint8_t>(n2k_test::kOtherMakersWord >> 8);
  unit.Send(130817, 0x30, foreign);
  unit.Tick();
  EXPECT_EQ(Text(unit.Bus().GetRecordAt(unit.IndexOf(0x777)).name), "Unknown Device");
}

TEST(DeviceManagerClaims, TextsStopAtTheirEndAndShortMessagesChangeOnlyWhatTheyHold) {
  DeviceBus unit;
  unit.Claim(kDepthSounder, kDepthSounderId);
  unit.Tick();
  std::vector<uint8_t> info = ProductInformation(1234, "Sounder", "1.0", "A");
  info[4 + 7] = 0xFF;  // "Sounder" ends at the 0xFF after it, not at the blanks
  // This letter would appear in the name if reading went on past the 0xFF.
  info[4 + 8] = 'x';
  unit.Send(126996, kDepthSounder, info);
  unit.Tick();
  EXPECT_EQ(Text(unit.Bus().GetRecordAt(0).name), "Sounder");

  std::vector<uint8_t> cut = ProductInformation(4321, "Other Name", "9.9", "Z");
  // The name takes bytes 4 to 35 and the software version 36 to 67, so 14 of the version's 32
  // bytes arrive and nothing of the model version. Both keep their earlier texts, while name and
  // product code change.
  cut.resize(50);  // the name is whole, the software version is not
  unit.Send(126996, kDepthSounder, cut);
  unit.Tick();
  DeviceRecord record = unit.Bus().GetRecordAt(0);
  EXPECT_EQ(Text(record.name), "Other Name");
  EXPECT_EQ(Text(record.software_version), "1.0");
  EXPECT_EQ(Text(record.model_version), "A");
  EXPECT_EQ(record.product_code, 4321);
}

// Twenty messages from an address without a claim lead to a single request for PGN 60928, the
// address claim, sent to 65 (0x41). The same message leaves a value once the claim is in.
TEST(DeviceManagerClaims, DataBeforeAClaimAsksForTheClaimOnceAndIsNotStored) {
  DeviceBus unit;
  for (int i = 0; i < 20; ++i) {
    unit.Send(127488, kEngine, EngineRapid(4 * 1500));
    unit.Tick(20);
  }
  EXPECT_EQ(unit.Bus().Count(), 0);
  EXPECT_EQ(unit.Requests(), (Strings{"60928>65"}));
  unit.Claim(kEngine, kEngineId);
  unit.Tick();
  unit.Send(127488, kEngine, EngineRapid(4 * 1500));
  unit.Tick();
  int32_t index = unit.IndexOf(kEngineId);
  ASSERT_GE(index, 0);
  int32_t value = -1;
  // Item 17 holds the engine speed, turned from 6000 quarter rpm into 1500 rpm. The last argument
  // receives the position of the entry, not its reading.
  ASSERT_TRUE(unit.Bus().FindValueAt(index, 17, 0, &value));
  EXPECT_EQ(unit.Bus().GetValueAt(index, value).value, 1500);
}

TEST(DeviceManagerClaims, ASilentDeviceIsPolledSixTimesThenAgainWhenThExpiryMarksItPinging) {
  DeviceBus unit;
  unit.Claim(kDepthSounder, kDepthSounderId);
  const uint32_t claimed = unit.events.clock.NowMs();
  std::vector<uint32_t> polls;
  // The tick limit ends the loop if a seventh poll does not come, and the size check after it then
  // fails instead of the test hanging.
  for (int i = 0; i < 2000 && polls.size() < 7; ++i) {
    unit.Tick();
    // Taking the requests after each tick gives every poll the time of its own tick. The request
    // for 130817 is passed over, since counting it too would count a poll twice.
    for (const std::string& r : unit.Requests()) {
      if (r == "126996>35") polls.push_back(unit.events.clock.NowMs() - claimed);
    }
  }
  ASSERT_EQ(polls.size(), 7u);
  EXPECT_LE(polls[5], 1800u);
  // The first expiry step at least 4001 ms after the claim marks it Pinging.
  EXPECT_GE(polls[6], 4001u);
  // An expiry step may come up to 3000 ms after the limit is reached and the poll up to 300 ms
  // after that, so 7301 ms is the latest time accepted.
  EXPECT_LE(polls[6], 4001u + 3000 + 300);
  EXPECT_EQ(unit.Bus().GetStatusAt(0), kDevicePinging);
}

TEST(DeviceManagerClaims, AnEmptyPollListAsksNothingAndForgetsTheVersionedAnswers) {
  DeviceBus unit;
  unit.Claim(kDepthSounder, kDepthSounderId);
  unit.Tick();
  unit.Send(126996, kDepthSounder, ProductInformation(1234, "Sounder", "1.0", "A"));
  unit.Tick();
  EXPECT_EQ(unit.Devices().VersionedCount(), 1);
  // The answer came before the first poll was due, so the poll step finds its list empty. That is
  // when the versioned count, still 1 just above, drops to 0.
  unit.Run(600);
  EXPECT_EQ(unit.Devices().ProductPollCount(), 0);
  EXPECT_EQ(unit.Devices().VersionedCount(), 0);
  // No requests were taken earlier in this test, so the empty list covers the whole time since the
  // claim.
  EXPECT_EQ(unit.Requests(), Strings{});
}

TEST(DeviceManagerOutput, WaterDepthEverySecondWithTheDepthOnceTheSonarHasOne) {
  SonarInWaterList();
  DeviceBus unit;
  unit.Run(1000);
  std::vector<n2k_test::SentMessage> depth = unit.Sent(128267);
  ASSERT_EQ(depth.size(), 1u);
  // The message goes out even without a reading, with the not-available values in its fields:
  // 0xFFFFFFFF for the depth and 0x7FFF for the signed offset.
  EXPECT_EQ(depth[0].data, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}));

  // Calibration and reading are in feet: 23.5 x 0.3048 gives 7.1628 m. On the wire 716 is 0x02CC
  // and -381 is 0xFE83, low byte first. The offset has a field of its own and does not alter the
  // depth.
  EventGenerator::Instance().Live().SetWaterCalibration(WaterCalibration{-1.25f, 0});  // -0.381 m
  SonarMail(MakeRef<SonarDepthMail>(0, SonarReading{23.5f, 1}, SonarReading{0.0f, 0}, 1));  // 7.1628 m
  unit.Run(1000);
  depth = unit.Sent(128267);
  ASSERT_EQ(depth.size(), 1u);
  // 716 cm and -381 mm.
  EXPECT_EQ(depth[0].data, (std::vector<uint8_t>{0xFF, 0xCC, 0x02, 0x00, 0x00, 0x83, 0xFE, 0xFF}));
  EXPECT_EQ(unit.Sent(128259).size(), 0u);  // no water speed
}

// At start the store starts the device manager before the live data names
// the sonar's device.
TEST(DeviceManagerOutput, ASonarDeviceNamedAfterTheStartGivesTheDepth) {
  DeviceBus unit;
  // Called after the bus is up, unlike in the test above, so the manager has to take up the
  // sonar's key after its start. It also resets the calibration, which is why the offset reads 0
  // here and not 0x7FFF or an earlier value.
  SonarInWaterList();
  SonarMail(MakeRef<SonarDepthMail>(0, SonarReading{23.5f, 1}, SonarReading{0.0f, 0}, 1));
  unit.Run(1000);
  std::vector<n2k_test::SentMessage> depth = unit.Sent(128267);
  ASSERT_EQ(depth.size(), 1u);
  EXPECT_EQ(depth[0].data, (std::vector<uint8_t>{0xFF, 0xCC, 0x02, 0x00, 0x00, 0x00, 0x00, 0xFF}));
}

TEST(DeviceManagerOutput, SpeedOnlyWithTheSonarSpeedAndNoBusSpeedSource) {
  SonarInWaterList();
  DeviceBus unit;
  unit.Run(1000);
  // Unlike the depth, the speed is not sent at all while there is no reading.
  EXPECT_EQ(unit.Sent(128259).size(), 0u);
  // The resulting 386 is 0x0182 and follows the first byte as 0x82, 0x01. The remaining fields
  // stay not available.
  SonarMail(MakeRef<SonarWaterSpeedMail>(0, SonarReading{7.5f, 1}));
  unit.Run(1000);
  std::vector<n2k_test::SentMessage> speed = unit.Sent(128259);
  ASSERT_EQ(speed.size(), 1u);
  // 7.5 kn = 385.8 cm/s -> 386.
  EXPECT_EQ(speed[0].data, (std::vector<uint8_t>{0xFF, 0x82, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

  // No device with this key has claimed an address here. A speed source being set is enough to
  // stop the unit's own speed message.
  unit.Devices().Fuel().SetSpeedSource(DeviceKey{0x55, 0x10});
  unit.Run(1000);
  EXPECT_EQ(unit.Sent(128259).size(), 0u);
}

}  // namespace

namespace {

constexpr uint8_t kFuelDevice = 0x50;
constexpr uint32_t kFuelDeviceId = 0x0ABCDE;

// Lays out 19 bytes: the maker's word, the target address, the serial number with its low half
// first, then each half again, XORed with its own guard constant. A nonzero spoil flips bits in
// the first guard alone, so the guard fails while the number itself is unchanged.
std::vector<uint8_t> SetSerialNumber(uint16_t word, uint8_t target, uint64_t serial, uint32_t spoil = 0) {
  const auto low = static_cast<uint32_t>(serial);
  const auto high = static_cast<uint32_t>(serial >> 32);
  return Wire()
      .U16(word)
      .U8(target)
      .U32(low)
      .U32(high)
      .U32(low ^ build_settings::kSerialNumberGuardA ^ spoil)
      .U32(high ^ build_settings::kSerialNumberGuardB)
      .Bytes();
}

TEST(DeviceManagerSerialNumber, OnlyAWellGuardedMessageToTheUnitSetsIt) {
  struct Case {
    const char* name;
    std::vector<uint8_t> message;
    uint8_t own_address;
    bool sets;
  };
  const uint16_t own = OwnProprietaryWord();
  // The number needs more than 32 bits: its low half is 0x45678901 and its high half 0x123, so a
  // lost or swapped half would show.
  const uint64_t serial = 0x0000012345678901ull;
  const Case cases[] = {
      {"good guard", SetSerialNumber(own, 5, serial), 5, true},
      {"wrong guard", SetSerialNumber(own, 5, serial, 0x100), 5, false},
      {"another target", SetSerialNumber(own, 6, serial), 5, false},
      {"another maker", SetSerialNumber(n2k_test::kOtherMakersWord, 5, serial), 5, false},
      {"to 254 while the unit holds none", SetSerialNumber(own, 254, serial), 254, false},
      {"cut short", Wire().U16(own).U8(5).Bytes(), 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventGenerator& generator = EventGenerator::Instance();
    // Set again before each case, so that a number set by an earlier case cannot pass for this
    // one's result.
    generator.SetSerialNumber(77);
    DeviceManager& devices = generator.Devices();
    // The direct call lets each case choose the unit's own address. 254 is the null address of a
    // unit that holds none, so a target of 254 is refused even though it equals that address.
    devices.OnN2kMessage(130828, 0x30, c.own_address, static_cast<uint16_t>(c.message.size()), c.message.data());
    EXPECT_EQ(generator.SerialNumber(), c.sets ? serial : 77u);
  }
  EXPECT_TRUE(TraceHas("Serial number 77 set to 1250999896321 by N2K device 48"));
}

TEST(DeviceManagerSerialNumber, TheFlagIsSetOverTheBus) {
  DeviceBus unit;
  EXPECT_FALSE(EventGenerator::Instance().SerialNumberSet());
  // The sender has made no claim in this test, and its message is taken all the same.
  unit.Send(130828, 0x30, SetSerialNumber(OwnProprietaryWord(), 5, 4242));
  unit.Tick();
  EXPECT_EQ(EventGenerator::Instance().SerialNumber(), 4242u);
  EXPECT_TRUE(EventGenerator::Instance().SerialNumberSet());
}

// Capacities are in steps of 0.1 L, with 0xFFFF for a tank that is not reported. The configuration
// code sits in the low nibble of the last byte.
std::vector<uint8_t> BusConfiguration(uint16_t word, uint16_t tank1, uint16_t tank2, uint16_t tank3, uint8_t code) {
  return Wire().U16(word).U8(255).U16(tank1).U16(tank2).U16(tank3).U8(code).Bytes();
}

TEST(DeviceManagerBusConfiguration, TanksGoToTheirSlotsByCodeAndOnlyAChangeIsAnEvent) {
  DeviceBus unit;
  unit.Claim(kFuelDevice, kFuelDeviceId);
  unit.Tick();
  unit.events.TakeDataChanged();
  FuelManager& fuel = unit.Devices().Fuel();
  const uint16_t own = OwnProprietaryWord();
  // Code 1, one engine and two tanks: the first capacity at port, the second
  // at starboard. 757 x 0.1 L = 20.0 gal, 1136 = 30.0 gal.
  unit.Send(130834, kFuelDevice, BusConfiguration(own, 757, 1136, 0xFFFF, 1));
  unit.Tick();
  EXPECT_NEAR(fuel.TankCapacity(0), 20.0, 0.01);
  EXPECT_NEAR(fuel.TankCapacity(2), 30.0, 0.01);
  EXPECT_FALSE(fuel.TankCapacitySet(1));
  EXPECT_EQ(unit.Bus().ConfigurationCode(), 1u);
  EXPECT_EQ(unit.Devices().ConfigurationChanged(), 1);
  EXPECT_EQ(unit.events.TakeDataChanged(), 1);

  // The flag stays set until it is cleared; without this call the check after the repeated report
  // would still see the first report's change.
  unit.Devices().ClearConfigurationChanged();
  unit.Send(130835, kFuelDevice, BusConfiguration(own, 757, 1136, 0xFFFF, 1));
  unit.Tick();
  EXPECT_EQ(unit.events.TakeDataChanged(), 0);
  EXPECT_EQ(unit.Devices().ConfigurationChanged(), 0);

  // Code 2, one tank: the first capacity at the centre. A code nibble of 0xF
  // leaves the code but still places the capacities.
  unit.Send(130834, kFuelDevice, BusConfiguration(own, 1893, 0xFFFF, 0xFFFF, 2));
  unit.Tick();
  EXPECT_NEAR(fuel.TankCapacity(1), 50.0, 0.01);
  EXPECT_EQ(unit.Bus().ConfigurationCode(), 2u);
  // The low nibble of 0xFF is 0xF, so code 2 stays, while the third field's 37.9 L, about 10.01
  // gal, goes to slot 2.
  unit.Send(130834, kFuelDevice, BusConfiguration(own, 0xFFFF, 0xFFFF, 379, 0xFF));
  unit.Tick();
  EXPECT_EQ(unit.Bus().ConfigurationCode(), 2u);
  EXPECT_NEAR(fuel.TankCapacity(2), 10.01, 0.01);

  // Another maker's report, or one from a device the unit does not know,
  // changes nothing.
  unit.Send(130834, kFuelDevice, BusConfiguration(n2k_test::kOtherMakersWord, 0xFFFF, 0xFFFF, 0xFFFF, 5));
  unit.Send(130834, 0x61, BusConfiguration(own, 0xFFFF, 0xFFFF, 0xFFFF, 5));
  unit.Tick();
  EXPECT_EQ(unit.Bus().ConfigurationCode(), 2u);
}

// The shift binds before the OR, so the empty state is the low nibble and the full state the high
// one: states 2 and 3 give 0x32. The -5 and 90 come back as value_a and value_b.
std::vector<uint8_t> FluidAlarmReport(uint16_t word, uint8_t empty_state, uint8_t full_state) {
  return Wire().U16(word).U8(0).U8(0).U8(0).U8(static_cast<uint8_t>(empty_state | full_state << 4)).I8(-5).I8(90).Bytes();
}

// Stops at the first position for which RecordAt answers false, so an empty alarm list gives an
// empty vector.
std::vector<uint32_t> AlarmKinds() {
  std::vector<uint32_t> kinds;
  uint32_t kind = 0;
  uint16_t priority = 0;
  uint16_t id = 0;
  for (int32_t i = 0; AlarmList::Instance().RecordAt(i, &kind, &priority, &id); ++i) kinds.push_back(kind);
  return kinds;
}

// State 2 is active and state 3 acknowledged. An active full state raises alarm kind 13, an active
// empty state kind 14.
TEST(DeviceManagerFluidAlarms, ActiveStatesRaiseAcknowledgedOnesClear) {
  DeviceBus unit;
  unit.Claim(kFuelDevice, kFuelDeviceId);
  unit.Tick();
  unit.events.TakeDataChanged();
  const uint16_t own = OwnProprietaryWord();
  const DeviceKey key{kFuelDeviceId, kFuelDevice};

  unit.Send(130838, kFuelDevice, FluidAlarmReport(own, 0, 2));
  unit.Tick();
  EXPECT_EQ(AlarmKinds(), (std::vector<uint32_t>{13}));
  FluidAlarm entry = unit.Devices().FluidAlarms().Find(key);
  EXPECT_EQ(entry.key, key);
  EXPECT_EQ(entry.full_state, 2u);
  EXPECT_EQ(entry.value_a, -5);
  EXPECT_EQ(entry.value_b, 90);
  EXPECT_EQ(unit.events.TakeDataChanged(), 1);

  // The same report again is no new alarm and no event.
  unit.Send(130838, kFuelDevice, FluidAlarmReport(own, 0, 2));
  unit.Tick();
  EXPECT_EQ(AlarmKinds().size(), 1u);
  EXPECT_EQ(unit.events.TakeDataChanged(), 0);

  // One report does two things: full goes from 2 to 3, which takes kind 13 away, and empty goes
  // from 0 to 2, which raises kind 14.
  unit.Send(130838, kFuelDevice, FluidAlarmReport(own, 2, 3));
  unit.Tick();
  EXPECT_EQ(AlarmKinds(), (std::vector<uint32_t>{14}));
  EXPECT_EQ(unit.Devices().FluidAlarms().Find(key).full_state, 3u);

  // Another maker's report under the same number changes nothing.
  unit.Send(130838, kFuelDevice, FluidAlarmReport(n2k_test::kOtherMakersWord, 0, 0));
  unit.Tick();
  EXPECT_EQ(unit.Devices().FluidAlarms().Find(key).empty_state, 2u);

  // Acknowledged elsewhere: every entry and both kinds.
  unit.Send(65292, 0x30, Wire().U16(own).U16(0xFFFF).U8(0x33).U8(0x33).Fill(2).Bytes());
  unit.Tick();
  EXPECT_EQ(AlarmKinds(), std::vector<uint32_t>{});
  entry = unit.Devices().FluidAlarms().Find(key);
  EXPECT_EQ(entry.empty_state, 3u);
  EXPECT_EQ(entry.full_state, 3u);
  EXPECT_EQ(unit.Devices().FluidAlarms().Count(), 1);
}

TEST(DeviceManagerGpsMode, TheOwnModeReportSetsTheModeAnotherMakersDoesNot) {
  DeviceBus unit;
  // The mode is the high nibble of byte 4, so 0x2F gives 2. The two messages differ in the maker's
  // word alone, and the single event counted at the end shows that this one caused none.
  unit.Send(65293, 0x30, Wire().U16(n2k_test::kOtherMakersWord).U8(5).U8(0).U8(0x2F).Fill(3).Bytes());
  unit.Tick();
  EXPECT_EQ(unit.Devices().GpsMode(), 0);
  unit.Send(65293, 0x30, Wire().U16(OwnProprietaryWord()).U8(5).U8(0).U8(0x2F).Fill(3).Bytes());
  unit.Tick();
  EXPECT_EQ(unit.Devices().GpsMode(), 2);
  EXPECT_EQ(unit.events.TakeDataChanged(), 1);
}

// Water distance from a bus speed sensor, calibration 0.
class DeviceManagerWaterDistance : public ::testing::Test {
 protected:
  // The device manager outlives a test: the distance starts at 0, and a leg
  // an earlier test's reports left running ends after an hour's silence.
  void SetUp() override {
    // Dates the last report on this test's own clock, so that the two hours added next are
    // measured from there and exceed the hour. The distance is set last, to drop whatever this
    // report added.
    Report(0.0f);
    events.clock.Advance(2 * 3600 * 1000);
    Devices().SetWaterDistance(0.0);
  }
  void Report(float knots) {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    Devices().AddWaterDistance(knots);
  }
  static DeviceManager& Devices() { return EventGenerator::Instance().Devices(); }
  n2k_test::DeviceEvents events;
};

TEST_F(DeviceManagerWaterDistance, SpeedTimesTimeBetweenReportsTheFirstAddingNothing) {
  // 361 reports enclose 360 intervals of one second: 10 kn x 360 s / 3600 is 1 nm. The clock also
  // advances after the last report, so the silence below lasts 3601 s, just over the hour.
  for (int i = 0; i < 361; ++i) {
    Report(10.0f);
    events.clock.Advance(1000);
  }
  EXPECT_NEAR(Devices().GetWaterDistance().value, 1.0, 1e-9);
  EXPECT_EQ(Devices().GetWaterDistance().valid, 1);
  EXPECT_EQ(Devices().GetWaterDistance().data_id, 12u);

  // After a silent hour the next report starts a new leg.
  events.clock.Advance(3600 * 1000);
  Report(10.0f);
  EXPECT_NEAR(Devices().GetWaterDistance().value, 1.0, 1e-9);
}

TEST_F(DeviceManagerWaterDistance, SmallStepsAreKeptFarOutAndTheResetGivesZero) {
  Devices().SetWaterDistance(10000.0);
  // Adds nothing and only starts the leg, since SetUp left a long silence before it.
  Report(1.08f);
  events.clock.Advance(1000);
  Report(1.08f);  // 0.0003 nm
  // Near 10000 single-precision values lie about 0.001 apart, so a sum kept as float would lose
  // this step of 0.0003. The distance has to be kept in double.
  EXPECT_NEAR(Devices().GetWaterDistance().value - 10000.0, 0.0003, 1e-7);
  ResetWaterDistance();
  EXPECT_EQ(Devices().GetWaterDistance().value, 0.0);
}

}  // namespace
