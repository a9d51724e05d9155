/*
 * Puts a sonar pane on a test canvas, feeds it through the same event generator that the unit
 * uses, and reads the pixels back. The constructor installs the clock, audio and mailbox and
 * empties the shared lists, and the destructor takes the first three away again. In between, a
 * test opens a pane, dispatches sonar mails or adds a bus sensor, then draws and samples the
 * canvas.
 */
#include "sonar/pane_fixture.h"

#include "build_settings.h"
#include "foundation/unit_settings.h"
#include "kernel/mutex.h"
#include "nmea/data/overlay_lists.h"
#include "nmea/n2k/device_record.h"
#include "services/component_registry.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "sonar/sonar_mails.h"

namespace pane_test {

PaneFixture::PaneFixture() {
  SetSystemClock(&clock_);
  Audio::UseInstance(audio_.get());
  ComponentRegistry::Subscribe(kComponentEventGenerator, ComponentRegistry::kServerPriority,
                               generator_mail_.Address(), {1, 0});
  // The hub's lists and the unit's own sensors outlive a test: they start
  // empty, and the subscription fills the lists with the sonar's empty
  // values, as at the unit's start.
  LiveData& live = EventGenerator::Instance().Live();
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    live.DepthSources() = DataSources();
    live.TemperatureSources() = DataSources();
    EventGenerator::Instance().Sensors() = InternalSensors();
  }
  // Has to follow the block above: emptying the lists later would wipe the values this call fills
  // in, and the mutex is free again by now.
  live.SubscribeSonar(hub_.Address());
  // The panes' stored lists and the units start unwritten.
  DataStorage::DeleteItem(&kOverlayLayoutItem);
  DataStorage::DeleteItem(&kUnitSettingsItem);
  SetBlink(1);  // the phase of the unit's start, which an earlier test's ticks turned
}

// The registered clock, audio and mailbox belong to this fixture, so they are withdrawn here,
// before the members themselves are destroyed.
PaneFixture::~PaneFixture() {
  ComponentRegistry::Unsubscribe(generator_mail_.Address());
  Audio::UseInstance(nullptr);
  SetSystemClock(nullptr);
}

// Returns null when the maker does, without sending the open event. The key and the arguments are
// locals that live only until Open returns.
RefPtr<Window> PaneFixture::Open(PageMaker make, uint32_t id, int x, int y, int w, int h,
                                 const DataSourceKey* options, uint32_t language) {
  const uint32_t key[2] = {0, id};
  const PageArguments arguments{key,
                                PackSize(static_cast<uint32_t>(x), static_cast<uint32_t>(y)),
                                PackSize(static_cast<uint32_t>(w), static_cast<uint32_t>(h)),
                                &owner_,
                                &bench_.mutex,
                                bench_.port,
                                &SonarLayout::Active(),
                                language,
                                options};
  RefPtr<Window> pane = make(arguments);
  if (pane) pane->HandleEvent(kEventOpen, 0, 0);
  return pane;
}

// The second reading is fixed at 0.0 with a clear flag, so only the first depth can be made valid
// here.
void PaneFixture::Depth(float feet, uint8_t valid) {
  EventGenerator::Instance().Dispatch(
      MakeRef<SonarDepthMail>(0, SonarReading{feet, valid}, SonarReading{0.0f, 0}, 1));
}

void PaneFixture::Speed(float knots, uint8_t valid) {
  EventGenerator::Instance().Dispatch(MakeRef<SonarWaterSpeedMail>(0, SonarReading{knots, valid}));
}

void PaneFixture::Temperatures(float water, uint8_t water_valid, float t2, uint8_t t2_valid, float t3,
                               uint8_t t3_valid) {
  const SonarReading t[3] = {{water, water_valid}, {t2, t2_valid}, {t3, t3_valid}};
  EventGenerator::Instance().Dispatch(MakeRef<SonarTemperaturesMail>(0, t));
}

// Does nothing if the phase already matches. A value that BlinkPhase never takes would loop
// forever.
void PaneFixture::SetBlink(uint8_t phase) {
  while (EventGenerator::Instance().BlinkPhase() != phase) EventGenerator::Instance().ToggleBlink();
}

// Both corners are included, so a one-pixel rectangle gives one grey.
std::set<uint8_t> PaneFixture::Greys(int x1, int y1, int x2, int y2) const {
  std::set<uint8_t> greys;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) greys.insert(Pixel(x, y));
  }
  return greys;
}

uint8_t PaneFixture::Pixel(int x, int y) const { return bench_.canvas.port.context()->target().PixelAt(x, y); }

void AddBusSensor(uint32_t id, int8_t instance, uint32_t item, uint8_t valid, double celsius) {
  EventGenerator& generator = EventGenerator::Instance();
  MutexGuard guard(generator.TheMutex());
  DataSources& bus = generator.Devices().BusList();
  bus.SetLoaded(1);  // as the device manager's start leaves it
  // Only the id's low byte goes into the second part of the key, so 7 gives {7, 7}.
  DeviceRecord record(DeviceKey{id, static_cast<uint8_t>(id)});
  record.product_code = build_settings::OwnProductCode(build_settings::OwnProductRole::kTemperatureSensor);
  record.instance = instance;
  bus.AddDevice(record);
  const uint8_t value_instance = static_cast<uint8_t>(instance);
  // The value is first entered as invalid, and the store below then fills in the reading and its
  // flag.
  bus.AddDeviceValue(record.key, DataValue(item, value_instance, 0, 0.0));
  bus.StoreDeviceValue(record.key, DataValue(item, value_instance, valid, celsius));
}

}  // namespace pane_test
