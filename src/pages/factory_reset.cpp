/*
 * Stops a running sonar chart, wipes the stored items and groups and powers the unit off; Save
 * comes after the last flag change and before PowerOff, so the file holds the final state.
 */
#include "pages/factory_reset.h"

#include "graphics/display_panel.h"
#include "pages/tests_server.h"
#include "services/data_storage.h"
#include "services/event_generator.h"
#include "sonar/sonar.h"

namespace {

constexpr uint32_t kLastClearedItem = 111;

}  // namespace

void FactoryResetAndPowerOff() {
  panel::SetContrastPot(panel::GetContrastPot());
  EventGeneratorProxy().SetOperationFlag(0);
  Sonar& sonar = Sonar::Instance();
  uint32_t active = 0;
  sonar.GetActivePreset(&active);
  const uint16_t preset = static_cast<uint16_t>(active);
  SonarChartSettings chart;
  sonar.GetChartSettings(preset, &chart);
  // The chart settings are written back only when it was running.
  if (chart.running) {
    chart.running = 0;
    sonar.SetChartSettings(preset, chart);
  }
  for (uint32_t item = 0; item <= kLastClearedItem; ++item) DataStorage::DeleteItem(&item);
  DataStorage::ClearGroups();
  EventGeneratorProxy().SetOperationFlag(1);
  DataStorage::Save();
  Tests::Instance().PowerOff();
}
