// The live data's set-up with the sonar: the subscriptions, the chart
// images and the re-application of the stored sonar records.

#include "graphics/display_api.h"
#include "kernel/mutex.h"
#include "services/event_generator.h"
#include "services/live_data.h"
#include "sonar/sonar.h"
#include "sonar/sonar_chart_pane_records.h"

namespace {

constexpr uint16_t kSonarKey = 0;
// Ping records with every sample the sonar has.
constexpr uint16_t kAllSamples = 0xFFFF;

void AddSonarDevice(DataSources& list, std::initializer_list<uint32_t> items) {
  list.SetLoaded(1);
  if (list.IndexOf(kSonarSourceDevice) < 0) {
    list.AddDevice(DeviceRecord(kSonarSourceDevice));
    for (uint32_t item : items) list.AddDeviceValue(kSonarSourceDevice, DataValue(item));
  }
}

}  // namespace

void LiveData::SubscribeSonar(const MailboxAddress& own_mailbox) {
  Sonar& sonar = Sonar::Instance();
  MutexGuard guard(owner_->TheMutex());
  own_mailbox_ = own_mailbox;
  sonar.SetSourceDevice(&kSonarSourceDevice);
  if (subscribed_) {
    sonar.UnsubscribeDepth(kSonarKey, own_mailbox);
    sonar.UnsubscribeTemperatures(kSonarKey, own_mailbox);
    sonar.UnsubscribeWaterSpeed(kSonarKey, own_mailbox);
    sonar.UnsubscribePingRecords(kSonarKey, own_mailbox);
    sonar.UnsubscribePingEvents(kSonarKey, own_mailbox);
    // The images' entry too: two would bring two ping-done mails per ping.
    sonar.UnsubscribePingDone(kSonarKey, own_mailbox);
  }
  subscribed_ = 1;
  sonar.SubscribeDepth(kSonarKey, own_mailbox);
  sonar.SubscribeTemperatures(kSonarKey, own_mailbox);
  sonar.SubscribeWaterSpeed(kSonarKey, own_mailbox);
  sonar.SubscribePingRecords(kSonarKey, kAllSamples, own_mailbox);
  sonar.SubscribePingEvents(kSonarKey, own_mailbox);
  AttachChartBitmaps();
  AddSonarDevice(depth_sources_, {kDepthItem, kSecondDepthItem, kWaterSpeedItem, kWaterDistanceItem});
  AddSonarDevice(temperature_sources_, {kWaterTempItem, kTemperature2Item, kTemperature3Item});
}

void LiveData::AttachChartBitmaps() {
  DisplayInfo display;
  if (GetDisplayInfo(&display) != 0) return;
  // 0 at the display's width for the channel shown, 1 at half of it for the
  // other; a holder stays empty when the sonar refuses it.
  RefPtr<SonarChartImages> images = MakeRef<SonarChartImages>();
  if (!images) return;
  Sonar& sonar = Sonar::Instance();
  uint32_t preset = 0;
  sonar.GetActivePreset(&preset);
  SonarFeatures features;
  sonar.GetFeatures(static_cast<uint16_t>(preset), &features);
  const uint8_t shown_code = features.bytes[1] == 0 ? 0 : 1;
  CountedPtr<Sonar::ChartHolder> bitmaps[SonarChartImages::kImages];
  for (int i = 0; i < SonarChartImages::kImages; ++i) {
    const uint16_t size[2] = {i == 0 ? display.width : static_cast<uint16_t>(display.width / 2), display.height};
    const uint8_t code = i == 0 ? shown_code : static_cast<uint8_t>(1 - shown_code);
    sonar.RenderChart(size, 0, 0, 1, code, kChartOwnerKey, &bitmaps[i]);
    images->holders[i] = bitmaps[i].get();
  }
  // The first run's images leave the sonar here.
  for (int i = 0; i < SonarChartImages::kImages; ++i) chart_bitmaps_[i] = bitmaps[i];
  chart_images_ = images;
  sonar.AttachChartBitmaps(kSonarKey, chart_images_, own_mailbox_);
}

void LiveData::ReapplySonarSettings() {
  Sonar& sonar = Sonar::Instance();
  uint32_t active = 0;
  sonar.GetActivePreset(&active);
  const uint16_t preset = static_cast<uint16_t>(active);

  sonar.ReapplyPresetRecords(preset);

  SonarDebugSettings debug;
  sonar.GetDebugSettings(&debug);
  for (int i = 0; i < 6; ++i) debug.bytes[i] = 0;
  sonar.SetDebugSettings(debug);
  uint8_t on = 0;
  int32_t simulator_chart = 0;
  uint8_t simulate_position = 0;
  sonar.GetSimulatorSettings(&on, &simulator_chart, &simulate_position);
  sonar.SetSimulatorSettings(0, simulator_chart, simulate_position);
  SonarFrequencyMode transducer;
  sonar.GetTransducerType(&transducer);
  sonar.SetTransducerType(transducer);
  // Palettes are large records: one at a time, off the stack.
  RefPtr<PaletteSource> palettes = MakeRefArray<PaletteSource>(3);
  if (palettes) {
    sonar.GetCustomPalette1(palettes.get());
    sonar.SetCustomPalette1(*palettes);
    sonar.GetCustomPalette2(palettes.get());
    sonar.SetCustomPalette2(palettes.get());
  }
  ChartDisplayOptions options;
  const MailboxAddress owner = EventGenerator::Instance().OwnMailbox();
  SonarChartRecords::LoadDisplayOptions(owner, 0, &options);
  SonarChartRecords::SaveDisplayOptions(owner, 0, &options);

  sonar.LoadPresetLevels();
}

void LiveData::LoadWaterDistanceState() {
  MutexGuard guard(owner_->TheMutex());
  double distance = 0.0;
  LoadWaterDistance(distance);
  water_distance_ = static_cast<float>(distance);
}
