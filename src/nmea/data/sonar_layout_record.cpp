/*
 * Reads into a second object, so that a failed read returns the untouched defaults instead of a
 * half-filled record.
 */
#include "nmea/data/sonar_layout_record.h"

#include "foundation/settings_stream.h"
#include "services/data_storage.h"

SonarLayoutSettings LoadSonarLayoutRecord() {
  SettingsStream stream;
  SonarLayoutSettings record;
  if (DataStorage::ReadField(&kSonarLayoutItem, 0, &stream) != 0) return record;
  SonarLayoutSettings stored;
  stream >> stored;
  return stream.Failed() ? record : stored;
}
