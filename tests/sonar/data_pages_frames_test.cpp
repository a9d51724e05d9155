// Whole frames of the default layout's data pages as GroupManager draws them
// after the sonar simulator has run: the live data hub takes the sonar's
// reports on the simulator's road, then GroupManager boots from the stored
// default layout and shows "Digital Data" (with one temperature input and
// with two) and "Sonar With Custom Gauges". A mismatch writes the frame as a
// PNG beside the test program.

#include <gtest/gtest.h>

#include <string>

#include "graphics/sheet_fixture.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "services/product_identity.h"
#include "sonar/sonar_fixture.h"
#include "ui/group_manager.h"
#include "ui/group_manager_mails.h"
#include "ui/menu_server.h"

namespace sonar_test {
namespace {

constexpr uint32_t kSonarGroup = 2;
constexpr uint32_t kDigitalData = 3;
constexpr uint32_t kCustomGauges = 7;
constexpr int kPings = 300;

class Manager : public GroupManager {
 public:
  void Beep() override {}
};

class DataPageFrames : public SonarFixture {
 protected:
  void TearDown() override { product_identity_testing::UseBaseName("sonar_emulator"); }

  // The simulator's road until `pings` pings were drawn, every report handed
  // to the hub as its task would.
  void RunPings(int pings) {
    StartTask();
    EventGenerator::Instance().Live().SubscribeSonar(hub_.Address());
    sonar().SetSimulatorSettings(1, -1, 1);
    while (state().Counters(1).pings_drawn < static_cast<uint32_t>(pings)) {
      clock_.Advance(50);
      TickAndPump();
      for (const RefPtr<Mail>& mail : hub_.Take()) EventGenerator::Instance().Dispatch(mail);
    }
  }
  // The first ready notice writes the default layout; its rebuild request
  // is handed back to the manager, then everything is drawn.
  void Boot() {
    gm_.Dispatch(ProviderNotice(kProviderChanged, kComponentKeyServer, {1, 1}, {1, 0}));
    DeliverRebuilds();
    Settle();
  }
  void DeliverRebuilds() {
    for (const RefPtr<Mail>& mail : group_manager_.Take()) {
      if (mail->message_id == kGroupManagerReloadLayout) {
        gm_.Dispatch(Mail(kComponentGroupManager, kGroupManagerReloadLayout));
      }
    }
  }
  void Show(uint32_t page) {
    DataStorage::SetGroupCurrentPage(&kSonarGroup, &page);
    gm_.ShowPage(kSonarGroup, page);
    Settle();
  }
  void Settle() {
    while (!gm_.IdleStep()) {
    }
  }
  void Expect(const char* name, uint64_t golden) {
    ASSERT_TRUE(gm_.Surface().get());
    graphics_test::ExpectFrame(gm_.Surface()->target(), name, golden);
  }

  Recorder hub_;
  Manager gm_;
};

TEST_F(DataPageFrames, DigitalDataWithOneTemperatureInput) {
  product_identity_testing::UseBaseName("SF400");
  RunPings(kPings);
  Boot();
  Show(kDigitalData);
  Expect("digital_data_one_temperature", 0xb44949cedad58d1aull);
}

TEST_F(DataPageFrames, DigitalDataWithTwoTemperatureInputs) {
  RunPings(kPings);
  Boot();
  Show(kDigitalData);
  Expect("digital_data_two_temperatures", 0x46fdbc49c4c4cb7dull);
}

TEST_F(DataPageFrames, SonarWithCustomGaugesShowsItsDefaultList) {
  RunPings(kPings);
  Boot();
  Show(kCustomGauges);
  Expect("sonar_with_custom_gauges", 0x73b6ce835fc79be6ull);
}

}  // namespace
}  // namespace sonar_test
