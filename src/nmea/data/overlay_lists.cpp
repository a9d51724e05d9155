/*
 * Maps a pane to a list number and loads, stores and hands out the overlay lists. The list number
 * serves as the field index in one settings item. A load that finds no field builds the boxes in
 * memory only, so they are built anew on each load until SaveOverlayLayout writes that field. The
 * current list is a bare pointer that is neither copied nor freed here.
 */
#include "nmea/data/overlay_lists.h"

#include "foundation/settings_stream.h"
#include "nmea/data/sonar_layout_record.h"
#include "nmea/source_values.h"
#include "services/data_storage.h"

namespace {

constexpr uint32_t kFirstFrequencyDepth = 10;
constexpr uint32_t kSecondFrequencyDepth = 11;
constexpr uint32_t kDefaultDepthSize = 3;
constexpr uint32_t kSonarPaneDepthSize = 2;
constexpr uint32_t kWaterTempSize = 1;

// The zero device: the unit's own inputs.
constexpr DeviceKey kZeroDevice{0, 0};

OverlayBoxArray* current_list = nullptr;

OverlayBox DepthBox(uint32_t data_id, uint32_t size) {
  return OverlayBox(DataSourceKey{kZeroDevice, data_id, 0}, size, kDigitalDisplay, 0, 0, 0, 1);
}

bool HasWaterTempBox(int32_t list_number) {
  switch (list_number) {
    case 0: case 1: case 2: case 5: case 6: return true;
    default: return false;
  }
}

void BuildDefaultList(OverlayBoxArray& list, int32_t list_number) {
  switch (list_number) {
    case 0:
    case 1:
      list.Append(DepthBox(kFirstFrequencyDepth, kDefaultDepthSize));
      break;
    case 2:
      list.Append(DepthBox(kSecondFrequencyDepth, kDefaultDepthSize));
      list.Append(DepthBox(kFirstFrequencyDepth, kDefaultDepthSize));
      break;
    case 5:
      list.Append(DepthBox(kFirstFrequencyDepth, kSonarPaneDepthSize));
      break;
    default:
      break;
  }
  // Lists 0, 1, 2 and 5 get this box after their depth boxes; list 6 gets only this one.
  if (!HasWaterTempBox(list_number)) return;
  const DataSourceKey source = GetWaterTempSource();
  // The source counts as absent only when id, instance and device all hold their empty values.
  if (source.data_id == kNoDataItem && source.instance == 0 && source.device == kNullDevice) return;
  list.Append(OverlayBox(source, kWaterTempSize, kDigitalDisplay, 1, 0, 0, 1));
  list.water_temp_added[list_number] = 1;
}

}  // namespace

int32_t OverlayInstanceFor(uint32_t layout_group, uint32_t page, uint32_t pane_id) {
  if (layout_group == 1) return page == 1 ? 10 : 0;
  if (layout_group != 2) return 0;
  switch (page) {
    case 0: case 1: case 2: case 3:
      return static_cast<int32_t>(page);
    case 5: {
      // The record is read again on each call. With the flag set, pane 1002 gets list 9 and the
      // page's other panes list 8.
      const bool flag = SonarLayoutFlag(LoadSonarLayoutRecord());
      if (pane_id == kSonarChartPaneId) return flag ? 9 : 7;
      return flag ? 8 : 6;
    }
    case 6:
      return pane_id == kFlasherPaneId ? 7 : 0;
    case 7:
      return pane_id == kCustomGaugesPaneId ? 11 : 12;
    default:
      return 0;
  }
}

void SaveOverlayLayout(int32_t list_number, const OverlayBoxArray* list) {
  SettingsStream stream;
  WriteOverlayBoxArray(stream, *list);
  DataStorage::WriteField(&kOverlayLayoutItem, static_cast<uint32_t>(list_number), &stream);
  DataStorage::MarkItemChanged(&kOverlayLayoutItem, static_cast<uint32_t>(list_number));
}

void LoadOverlayLayout(OverlayBoxArray* out, int32_t list_number) {
  // Filled apart from *out and assigned whole, so boxes already in *out do not mix with the loaded
  // ones.
  OverlayBoxArray list;
  SettingsStream stream;
  if (DataStorage::ReadField(&kOverlayLayoutItem, list_number, &stream) == 0) {
    ReadOverlayBoxArray(stream, list);
  } else {
    BuildDefaultList(list, list_number);
  }
  *out = list;
}

OverlayBoxArray* CurrentOverlayList() { return current_list; }

void SetCurrentOverlayList(OverlayBoxArray* list) { current_list = list; }
