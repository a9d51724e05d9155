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

std::string Text(const String& s) {
  std::string out;
  for (int i = 0; i < s.Length(); ++i) out += static_cast<char>(s.At(i)->code);
  return out;
}

std::vector<uint8_t> EngineRapid(uint16_t rpm_quarters) {
  return Wire().U8(0).U16(rpm_quarters).U16(0xFFFF).I8(0x7F).Fill(2).Bytes();
}

bool TraceHas(const std::string& needle) {
  for (int i = 0; i < DebugTrace::kLines; ++i) {
    if (std::string(DebugTrace::Line(i)).find(needle) != std::string::npos) return true;
  }
  return false;
}

// The sonar's device in the water list, as the live data's subscription
// leaves it; before the device manager starts, which fetches the key.
void SonarInWaterList() {
  const DeviceKey sonar = kSonarSourceDevice;
  Sonar::Instance().SetSourceDevice(&sonar);
  DataSources& depths = EventGenerator::Instance().Live().DepthSources();
  depths.AddDevice(DeviceRecord(sonar));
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
  unit.Run(300);
  EXPECT_EQ(unit.Requests(), (Strings{"126996>35", "130817>35"}));
}

TEST(DeviceManagerClaims, ProductInformationNamesTheDeviceAndEndsThePolling) {
  DeviceBus unit;
  unit.Claim(kDepthSounder, kDepthSounderId);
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
  EXPECT_EQ(unit.Devices().Fuel().SpeedSource(), record.key);
  EXPECT_EQ(unit.events.TakeDataChanged(), 1);
  EXPECT_EQ(unit.Devices().VersionedCount(), 1);
  EXPECT_TRUE(TraceHas("N2K device 35 id 00A3F123: DST Triducer"));
  unit.Run(3000);
  EXPECT_EQ(unit.Requests(), Strings{});
}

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
  info[4 + 8] = 'x';
  unit.Send(126996, kDepthSounder, info);
  unit.Tick();
  EXPECT_EQ(Text(unit.Bus().GetRecordAt(0).name), "Sounder");

  std::vector<uint8_t> cut = ProductInformation(4321, "Other Name", "9.9", "Z");
  cut.resize(50);  // the name is whole, the software version is not
  unit.Send(126996, kDepthSounder, cut);
  unit.Tick();
  DeviceRecord record = unit.Bus().GetRecordAt(0);
  EXPECT_EQ(Text(record.name), "Other Name");
  EXPECT_EQ(Text(record.software_version), "1.0");
  EXPECT_EQ(Text(record.model_version), "A");
  EXPECT_EQ(record.product_code, 4321);
}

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
  ASSERT_TRUE(unit.Bus().FindValueAt(index, 17, 0, &value));
  EXPECT_EQ(unit.Bus().GetValueAt(index, value).value, 1500);
}

TEST(DeviceManagerClaims, ASilentDeviceIsPolledSixTimesThenAgainWhenThExpiryMarksItPinging) {
  DeviceBus unit;
  unit.Claim(kDepthSounder, kDepthSounderId);
  const uint32_t claimed = unit.events.clock.NowMs();
  std::vector<uint32_t> polls;
  for (int i = 0; i < 2000 && polls.size() < 7; ++i) {
    unit.Tick();
    for (const std::string& r : unit.Requests()) {
      if (r == "126996>35") polls.push_back(unit.events.clock.NowMs() - claimed);
    }
  }
  ASSERT_EQ(polls.size(), 7u);
  EXPECT_LE(polls[5], 1800u);
  // The first expiry step at least 4001 ms after the claim marks it Pinging.
  EXPECT_GE(polls[6], 4001u);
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
  unit.Run(600);
  EXPECT_EQ(unit.Devices().ProductPollCount(), 0);
  EXPECT_EQ(unit.Devices().VersionedCount(), 0);
  EXPECT_EQ(unit.Requests(), Strings{});
}

TEST(DeviceManagerOutput, WaterDepthEverySecondWithTheDepthOnceTheSonarHasOne) {
  SonarInWaterList();
  DeviceBus unit;
  unit.Run(1000);
  std::vector<n2k_test::SentMessage> depth = unit.Sent(128267);
  ASSERT_EQ(depth.size(), 1u);
  EXPECT_EQ(depth[0].data, (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}));

  EventGenerator::Instance().Live().SetWaterCalibration(WaterCalibration{-1.25f, 0});  // -0.381 m
  SonarMail(MakeRef<SonarDepthMail>(0, SonarReading{23.5f, 1}, SonarReading{0.0f, 0}, 1));  // 7.1628 m
  unit.Run(1000);
  depth = unit.Sent(128267);
  ASSERT_EQ(depth.size(), 1u);
  // 716 cm and -381 mm.
  EXPECT_EQ(depth[0].data, (std::vector<uint8_t>{0xFF, 0xCC, 0x02, 0x00, 0x00, 0x83, 0xFE, 0xFF}));
  EXPECT_EQ(unit.Sent(128259).size(), 0u);  // no water speed
}

TEST(DeviceManagerOutput, SpeedOnlyWithTheSonarSpeedAndNoBusSpeedSource) {
  SonarInWaterList();
  DeviceBus unit;
  unit.Run(1000);
  EXPECT_EQ(unit.Sent(128259).size(), 0u);
  SonarMail(MakeRef<SonarWaterSpeedMail>(0, SonarReading{7.5f, 1}));
  unit.Run(1000);
  std::vector<n2k_test::SentMessage> speed = unit.Sent(128259);
  ASSERT_EQ(speed.size(), 1u);
  // 7.5 kn = 385.8 cm/s -> 386.
  EXPECT_EQ(speed[0].data, (std::vector<uint8_t>{0xFF, 0x82, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

  unit.Devices().Fuel().SetSpeedSource(DeviceKey{0x55, 0x10});
  unit.Run(1000);
  EXPECT_EQ(unit.Sent(128259).size(), 0u);
}

}  // namespace
