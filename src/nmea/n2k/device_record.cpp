/*
 * Fills in placeholder texts; the keyed constructor delegates, then stores its key.
 */
#include "nmea/n2k/device_record.h"

DeviceRecord::DeviceRecord() : name("Unknown Device"), software_version("Unknown"), model_version("Unknown") {}

DeviceRecord::DeviceRecord(const DeviceKey& device_key) : DeviceRecord() { key = device_key; }
