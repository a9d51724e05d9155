// A source list's devices by key: the cache and the address map before the
// scan, what product information changes, the silence steps with and
// without the device-busy flag, the Device Status popup, locations and the
// names shown; the own products' classification and the internal sensors'
// record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_settings.h"
#include "foundation/debug_trace.h"
#include "kernel/mailbox.h"
#include "nmea/data/data_sources.h"
#include "nmea/device_events_fixture.h"
#include "nmea/internal_sensors.h"
#include "nmea/own_products.h"
#include "services/component_registry.h"
#include "ui/group_manager_mails.h"

namespace {

using build_settings::OwnProductCode;
using build_settings::OwnProductRole;

// Keeps the address of each reported device in the order of the calls. Two separate lists tell a
// poll request from a removal, and addresses are enough because the devices in a test have
// different ones.
struct Heard : SourceListListener {
  void OnDeviceSilent(const DeviceKey& key) override { silent.push_back(key.address); }
  void OnDeviceRemoved(const DeviceKey& key) override { removed.push_back(key.address); }
  std::vector<uint8_t> silent;
  std::vector<uint8_t> removed;
};

// A loaded list of the given keys, in order, each one mapped at its address.
DataSources Mapped(std::initializer_list<DeviceKey> keys) {
  DataSources list;
  // Without this the list answers kNotLoaded to each search, whatever it holds.
  list.SetLoaded(1);
  for (const DeviceKey& key : keys) {
    list.AddDevice(DeviceRecord(key));
    // The map stores an index, so the record must be appended first; Count() - 1 is then its
    // place.
    list.UpdateAddressMap(key, list.Count() - 1);
  }
  return list;
}

TEST(DataSourcesFind, CodesOfTheNullDeviceAListNeverLoadedAndAMissingId) {
  n2k_test::DeviceEvents events;
  DataSources list;
  list.AddDevice(DeviceRecord(DeviceKey{7, 9}));
  // Starts at 0, so the 255 seen below was really written by the failed search.
  int32_t index = 0;
  EXPECT_EQ(list.FindDevice(DeviceKey{7, 9}, &index), DataSources::kNotLoaded) << "never loaded";
  EXPECT_EQ(index, 255);
  list.SetLoaded(1);
  EXPECT_EQ(list.FindDevice(kNullDevice, &index), DataSources::kNotLoaded);
  // The address matches the stored device but the id does not, and the id decides.
  EXPECT_EQ(list.FindDevice(DeviceKey{8, 9}, &index), DataSources::kNotFound);
  EXPECT_EQ(index, 255);
  EXPECT_EQ(list.FindResult(DeviceKey{8, 9}), DataSources::kNotFound);
  DataSources empty;
  // A loaded list without devices says "not found", not "not loaded", so callers can tell an empty
  // bus from one that was never read.
  empty.SetLoaded(1);
  EXPECT_EQ(empty.FindDevice(DeviceKey{7, 9}, &index), DataSources::kNotFound);
}

TEST(DataSourcesFind, ScanKeepsTheStoredAddressMapTakesTheKeysAndTheCacheAnswersARepeat) {
  n2k_test::DeviceEvents events;
  DataSources list;
  list.SetLoaded(1);
  list.AddDevice(DeviceRecord(DeviceKey{5, 40}));
  list.AddDevice(DeviceRecord(DeviceKey{7, 41}));
  int32_t index = 0;
  // Not in the map: found by its id alone, keeping its stored address.
  EXPECT_EQ(list.FindDevice(DeviceKey{7, 99}, &index), DataSources::kFoundByScan);
  EXPECT_EQ(index, 1);
  // Finding a device by scan is no proof of its new address, so the stored 41 is not replaced by
  // the 99 of the key.
  EXPECT_EQ(list.GetKeyAt(1).address, 41);
  // The same key again comes from the cache.
  EXPECT_EQ(list.FindDevice(DeviceKey{7, 99}, &index), DataSources::kFoundByAddress);
  EXPECT_EQ(index, 1);
  // The result code is the one of an address hit, although 99 was never mapped: a caller cannot
  // tell the cache from the map by the code.
  EXPECT_EQ(list.GetKeyAt(1).address, 41) << "the cache changes no address";
  // Through the map (another key, so the cache misses): the record takes the
  // key's address.
  list.UpdateAddressMap(DeviceKey{5, 97}, 0);
  EXPECT_EQ(list.FindDevice(DeviceKey{5, 97}, &index), DataSources::kFoundByAddress);
  // Address 97 names index 0, whose record holds id 5 as the key does, so the hit counts.
  EXPECT_EQ(index, 0);
  EXPECT_EQ(list.GetKeyAt(0).address, 97);
  // A map entry of another id is passed over.
  EXPECT_EQ(list.FindDevice(DeviceKey{7, 97}, &index), DataSources::kFoundByScan);
  // Address 97 still leads to index 0, but id 5 stands there and 7 is wanted; the scan goes on to
  // index 1.
  EXPECT_EQ(index, 1);
  // A copy keeps the map.
  DataSources copy(list);
  EXPECT_EQ(copy.FindDevice(DeviceKey{5, 97}, &index), DataSources::kFoundByAddress);
}

TEST(DataSourcesFind, AfterRemovingTheFirstRecordALaterOneIsFoundByScan) {
  n2k_test::DeviceEvents events;
  // Indices 0, 1 and 2 are mapped at addresses 40, 41 and 42.
  DataSources list = Mapped({{5, 40}, {7, 41}, {9, 42}});
  int32_t index = 0;
  // This also fills the cache with index 2, which the removal below makes wrong.
  EXPECT_EQ(list.FindDevice(DeviceKey{9, 42}, &index), DataSources::kFoundByAddress);
  // The two later records move down one place and the count becomes 2, while the map keeps the old
  // indices.
  list.RemoveAt(0);
  // Address 42 still names index 2, now past the count: the map is not
  // renumbered, and the scan finds the record one place lower.
  EXPECT_EQ(list.FindDevice(DeviceKey{9, 42}, &index), DataSources::kFoundByScan);
  EXPECT_EQ(index, 1);
  // Address 41 names index 1, which now holds id 9: the id is checked.
  EXPECT_EQ(list.FindDevice(DeviceKey{7, 41}, &index), DataSources::kFoundByScan);
  EXPECT_EQ(index, 0);
  // Address 40 names index 0, now held by id 7, and the scan finds no id 5 either.
  EXPECT_EQ(list.FindDevice(DeviceKey{5, 40}, &index), DataSources::kNotFound);
  list.RemoveAt(0);
  list.RemoveAt(0);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.FindDevice(DeviceKey{9, 42}, &index), DataSources::kNotFound) << "no stale cache";
}

TEST(DataSourcesFind, AddressMapGroupsGrowByHalfPlusTwo) {
  n2k_test::DeviceEvents events;
  // The addresses are neither in order nor close together, so the map must cope with gaps and with
  // a lower address, 31, arriving after a higher one, 33.
  DataSources list = Mapped({{1, 0}, {2, 3}, {3, 33}, {4, 31}, {5, 251}});
  int32_t index = 0;
  for (int32_t i = 0; i < 5; ++i) {
    const DeviceKey key = list.GetKeyAt(i);
    DataSources fresh(list);  // no cache: the map answers
    EXPECT_EQ(fresh.FindDevice(DeviceKey{key.device_id, key.address}, &index), DataSources::kFoundByAddress)
        << int(key.address);
    // Each address must lead to its own record, also after later additions have made the map grow.
    EXPECT_EQ(index, i);
  }
  // Address 255 is never mapped.
  list.UpdateAddressMap(DeviceKey{1, 255}, 0);
  // The scan code shows that the update for 255, the null device's address, left no entry. The
  // device itself is still found by its id.
  EXPECT_EQ(DataSources(list).FindDevice(DeviceKey{1, 255}, &index), DataSources::kFoundByScan);
}

TEST(DataSourcesDevices, ProductInformationKeepsAUserGivenName) {
  n2k_test::DeviceEvents events;
  DataSources list;
  list.SetLoaded(1);
  DeviceRecord stored(DeviceKey{5, 40});
  // This mark, not the name itself, protects the name from what the device reports later.
  stored.user_named = 1;
  stored.name = String("Port Tank");
  list.AddDevice(stored);
  DeviceRecord info(DeviceKey{5, 40});
  info.name = String("Fluid Level");
  info.software_version = String("1.2");
  info.model_version = String("B");
  info.product_code = OwnProductCode(OwnProductRole::kFluidLevelSender);
  info.config_state = 4;
  // The last argument says whether the software version is taken over as well. With 0 the model
  // version and the configuration state change, while the version stays "Unknown".
  list.UpdateDeviceInfo(info, 0);
  DeviceRecord now = list.GetRecordAt(0);
  EXPECT_EQ(now.name, "Port Tank");
  EXPECT_EQ(now.software_version, "Unknown");
  EXPECT_EQ(now.model_version, "B");
  EXPECT_EQ(now.config_state, 4);
  list.UpdateDeviceInfo(info, 1);
  EXPECT_EQ(list.GetRecordAt(0).software_version, "1.2");
  EXPECT_EQ(list.GetSourceName(DeviceKey{5, 40}, 0), "Port Tank") << "a user-given name is never decorated";
  // Once the mark is cleared, the next product information brings the device's own name in.
  list.SetUserNamed(DeviceKey{5, 40}, 0);
  list.UpdateDeviceInfo(info, 1);
  // A plain name is asked for here, so no fluid or instance is worked into it.
  EXPECT_EQ(list.GetSourceName(DeviceKey{5, 40}, 1), "Fluid Level");
}

TEST(DataSourcesDevices, KeyMembersGiveTheirDefaultsForMissingDevices) {
  n2k_test::DeviceEvents events;
  DataSources list = Mapped({{5, 40}});
  // The first key has the address of the stored device but another id; a setter that went by
  // address alone would change the wrong record.
  for (const DeviceKey& key : {DeviceKey{6, 40}, kNullDevice}) {
    // Setters do nothing for a missing device. They neither fail nor add a record.
    list.SetProductCode(key, 9);
    list.SetInstance(key, 3);
    list.SetConfigState(key, 0);
    list.SetDeviceName(key, String("x"));
    EXPECT_EQ(list.GetProductCode(key), 0);
    // The defaults differ by member: -1 for instance and subtype, since 0 is a real instance, 7
    // for the two states and 0 for product code and counts.
    EXPECT_EQ(list.GetInstance(key), -1);
    EXPECT_EQ(list.GetDeviceSubtype(key), -1);
    EXPECT_EQ(list.GetDeviceStatus(key), 7);
    EXPECT_EQ(list.GetConfigState(key), 7);
    EXPECT_EQ(list.IsOwnProduct(key), 0);
    EXPECT_EQ(list.GetValueCount(key), 0);
    EXPECT_FALSE(list.IsPerEngineDevice(key));
    EXPECT_FALSE(list.IsFuelTankDevice(key));
    EXPECT_EQ(list.GetSourceName(key, 0), "Unknown Device");
    EXPECT_EQ(list.GetDeviceRecord(key).key, kNullDevice);
  }
  // A caller must check for these codes before it uses the result as a location.
  EXPECT_EQ(list.GetLocation(DeviceKey{6, 40}), DataSources::kNotFound) << "FindDevice's code";
  EXPECT_EQ(list.GetLocation(kNullDevice), DataSources::kNotLoaded);
  // The device with the shared address still has the values it was added with, so none of the
  // eight setter calls reached it.
  DeviceRecord kept = list.GetRecordAt(0);
  EXPECT_EQ(kept.product_code, 0);
  EXPECT_EQ(kept.name, "Unknown Device");
}

// GroupManager's mailbox, to see the popups the list asks for.
struct PopupRequests {
  PopupRequests() {
    // Takes the group manager's place in the registry, so mails for that component land in this
    // box.
    ComponentRegistry::Subscribe(kComponentGroupManager, ComponentRegistry::kServerPriority, box.Address(), {});
  }
  // The registry holds the address of the box, so it must be taken out before the box goes.
  ~PopupRequests() { ComponentRegistry::Unsubscribe(box.Address()); }
  std::vector<DataSourceKey> Take() {
    std::vector<DataSourceKey> options;
    RefPtr<Mail> mail;
    // Empties the box: Take gives 0 while there is mail. Mails with other ids are dropped on the
    // way.
    while (box.Take(&mail) == 0) {
      if (mail->message_id != kGroupManagerOpenPopupWithOptions) continue;
      // The cast is right only because the message id was tested on the line before.
      const auto& open = static_cast<const OpenPopupWithOptionsMail&>(*mail);
      EXPECT_EQ(open.group, 1u);
      EXPECT_EQ(open.id, 44u);
      options.push_back(open.options);
    }
    return options;
  }
  Mailbox box;
};

TEST(DataSourcesDevices, StatusTwoOpensTheDeviceStatusPopupFoundOrNot) {
  n2k_test::DeviceEvents events;
  // Has to be subscribed before the first status is set, or that popup request would not be seen.
  PopupRequests popups;
  DataSources list = Mapped({{5, 40}});
  list.SetDeviceStatus(DeviceKey{5, 40}, kDeviceConfiguring);
  EXPECT_EQ(list.GetDeviceStatus(DeviceKey{5, 40}), kDeviceConfiguring);
  // No device has this key, so no status is stored, yet the popup is still asked for.
  list.SetDeviceStatus(DeviceKey{6, 41}, kDeviceConfiguring);
  list.SetDeviceStatus(DeviceKey{5, 40}, kDeviceCalibrating);
  EXPECT_EQ(list.GetDeviceStatus(DeviceKey{5, 40}), kDeviceCalibrating);
  // Two requests for three calls: Calibrating opens no popup. The options carry the device's key
  // with data id 79 and instance 0, as the popup concerns a device and not one of its items.
  EXPECT_EQ(popups.Take(), (std::vector<DataSourceKey>{{{5, 40}, 79, 0}, {{6, 41}, 79, 0}}));
}

class DataSourcesExpiry : public ::testing::Test {
 protected:
  void SetUp() override {
    // The trace is shared by the whole process, so old lines must go before a test compares its
    // own.
    DebugTrace::Clear();
    list_.SetLoaded(1);
    list_.SetListener(&heard_);
  }
  // The busy flag is shared as well. Clearing it here also covers a test that stops at a failed
  // ASSERT before its own reset.
  void TearDown() override { SetDeviceBusyFlag(0); }

  void Add(const DeviceKey& key, int32_t status) {
    DeviceRecord record(key);
    record.status = status;
    record.name = String("Depth Sensor");
    list_.AddDevice(record);
  }
  std::vector<std::string> Trace() {
    std::vector<std::string> lines;
    // The trace is a ring: the walk starts at the oldest line, wraps at kLines and ends at Head,
    // one past the newest. Equal ends mean no lines.
    for (uint32_t i = DebugTrace::Tail(); i != DebugTrace::Head(); i = (i + 1) % DebugTrace::kLines) {
      lines.emplace_back(DebugTrace::Line(static_cast<int>(i)));
    }
    return lines;
  }

  n2k_test::DeviceEvents events_;
  Heard heard_;
  // Declared last, so it is destroyed first and the listener it points to is still there at that
  // moment.
  DataSources list_;
};

// With a device heard at 0 ms the steps are: Ok at 4000, Pinging at 4001, still Pinging at 8001,
// Not Responding at 8002 and removed by the next step, without more waiting.
TEST_F(DataSourcesExpiry, ASilentDeviceIsPolledThenNotRespondingThenRemoved) {
  Add(DeviceKey{0x1234ABCD, 40}, kDeviceOk);
  Add(DeviceKey{0, 0}, kDeviceOk);  // the unit's own key never expires
  // Clears the events raised by adding the two devices, so the later checks see those of the
  // expiry alone.
  events_.TakeDataChanged();
  events_.clock.Advance(4000);
  list_.ExpireStep();
  EXPECT_EQ(list_.GetStatusAt(0), kDeviceOk) << "4000 ms is not silent yet";
  events_.clock.Advance(1);
  list_.ExpireStep();
  EXPECT_EQ(list_.GetStatusAt(0), kDevicePinging);
  // The listener hears of the silence once, at the change to Pinging; this is the moment to poll
  // the device.
  EXPECT_EQ(heard_.silent, std::vector<uint8_t>{40});
  events_.clock.Advance(4000);
  list_.ExpireStep();
  EXPECT_EQ(list_.GetStatusAt(0), kDevicePinging) << "the Pinging mark restarted the silence";
  events_.clock.Advance(1);
  list_.ExpireStep();
  EXPECT_EQ(list_.GetStatusAt(0), kDeviceNotResponding);
  // Neither change of status counts as changed data. Only the removal below does.
  EXPECT_EQ(events_.TakeDataChanged(), 0);
  // The clock has not moved since the last step: a device marked Not Responding goes with no
  // further wait.
  list_.ExpireStep();
  ASSERT_EQ(list_.Count(), 1);
  EXPECT_EQ(list_.GetKeyAt(0), (DeviceKey{0, 0}));
  EXPECT_EQ(list_.GetStatusAt(0), kDeviceOk);
  EXPECT_EQ(heard_.removed, std::vector<uint8_t>{40});
  EXPECT_EQ(heard_.silent, std::vector<uint8_t>{40});
  EXPECT_EQ(events_.TakeDataChanged(), 1);
  // Each line shows the status after the change, 4 for Pinging and 3 for Not Responding. The
  // removal still shows 3, the last status the device had.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"N2K device 40 id 1234ABCD Depth Sensor: pinging, status 4",
                                               "N2K device 40 id 1234ABCD Depth Sensor: not responding, status 3",
                                               "N2K device 40 id 1234ABCD Depth Sensor: removed, status 3"}));
}

// Four states go through one step under the busy flag. 41 (Ok) and 44 (Calibrating) are touched
// and keep their status, 42 goes from Pinging to Not Responding, and 43 is removed.
TEST_F(DataSourcesExpiry, WhileADeviceIsBusyASilentOneIsOnlyTouchedButMarkedOnesGoOn) {
  Add(DeviceKey{1, 41}, kDeviceOk);
  Add(DeviceKey{2, 42}, kDevicePinging);
  Add(DeviceKey{3, 43}, kDeviceNotResponding);
  Add(DeviceKey{4, 44}, kDeviceCalibrating);
  SetDeviceBusyFlag(1);
  EXPECT_EQ(DeviceBusyFlag(), 1);
  // 4001 ms puts all four devices past the limit, so what differs below comes from their status
  // alone.
  events_.clock.Advance(4001);
  list_.ExpireStep();
  ASSERT_EQ(list_.Count(), 3);
  EXPECT_EQ(list_.GetStatusAt(0), kDeviceOk);
  EXPECT_EQ(list_.GetStatusAt(1), kDeviceNotResponding);
  // The removal of 43 moved 44 from index 3 to index 2. The step must not skip the record that
  // slides into a freed place.
  EXPECT_EQ(list_.GetKeyAt(2), (DeviceKey{4, 44}));
  EXPECT_EQ(list_.GetStatusAt(2), kDeviceCalibrating);
  // No poll is asked for while a device is busy.
  EXPECT_TRUE(heard_.silent.empty());
  EXPECT_EQ(heard_.removed, std::vector<uint8_t>{43});
  // Touched: silent again only 4001 ms after this step; the device marked
  // Not Responding was not touched and goes.
  events_.clock.Advance(4000);
  SetDeviceBusyFlag(0);
  // 41 and 44 are exactly 4000 ms old again, one short of silent, while 42 is removed.
  list_.ExpireStep();
  ASSERT_EQ(list_.Count(), 2);
  EXPECT_EQ(list_.GetStatusAt(0), kDeviceOk);
  EXPECT_EQ(list_.GetStatusAt(1), kDeviceCalibrating);
  events_.clock.Advance(1);
  list_.ExpireStep();
  EXPECT_EQ(list_.GetStatusAt(0), kDevicePinging);
  // Calibrating gives no lasting protection: with the flag down, a silent device is polled like
  // any other.
  EXPECT_EQ(list_.GetStatusAt(1), kDevicePinging);
  EXPECT_EQ(heard_.silent, (std::vector<uint8_t>{41, 44}));
  EXPECT_EQ(heard_.removed, (std::vector<uint8_t>{43, 42}));
}

TEST_F(DataSourcesExpiry, ValuesExpireBeforeTheDeviceAndRaiseEventTwo) {
  Add(DeviceKey{1, 41}, kDeviceOk);
  list_.AddDeviceValue(DeviceKey{1, 41}, DataValue(17, 0, 1, 800.0));
  events_.clock.Advance(3000);
  // Restarts the silence of the device at 3000 ms, but not the age of its value 17, which goes on
  // counting from 0.
  list_.Touch(DeviceKey{1, 41});
  list_.AddDeviceValue(DeviceKey{1, 41}, DataValue(20, 0, 1, 3.0));
  // Clears what the two values raised, so one event is left to expect.
  events_.TakeDataChanged();
  events_.clock.Advance(7001);  // 17 is 10001 ms old, 20 only 7001
  list_.ExpireStep();
  // A value of 7001 ms is kept and one of 10001 ms is dropped, although the device itself has been
  // silent for more than 4000 ms: values have a longer limit of their own.
  EXPECT_EQ(list_.GetValueCountAt(0), 1);
  EXPECT_EQ(list_.GetValueAt(0, 0).data_id, 20u);
  // One step raises the event once.
  EXPECT_EQ(events_.TakeDataChanged(), 1);
}

TEST(DataSourcesDevices, LocationsOfInstancesByCount) {
  struct Row {
    int32_t count;
    uint8_t instance;
    int32_t location;
  };
  // Location 0 is port, 1 centre, 2 starboard and 4 none. A single engine or tank sits at the
  // centre, two take the sides and three take each place in turn, so instance 1 is starboard of
  // two but centre of three. Counts of 0 or 4 give no location at all.
  const Row rows[] = {{1, 0, 1}, {1, 1, 4}, {2, 0, 0}, {2, 1, 2}, {2, 2, 4}, {3, 0, 0},
                      {3, 1, 1}, {3, 2, 2}, {3, 5, 4}, {0, 0, 4}, {4, 0, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.count << " " << int(row.instance));
    EXPECT_EQ(DataSources::InstanceToLocation(row.count, row.instance), row.location);
    // The way back is checked for real places only, since many instances share location 4 and
    // cannot be told apart from it.
    if (row.location != 4) { EXPECT_EQ(DataSources::LocationToInstance(row.count, row.location), row.instance); }
  }
  // 255 means that no instance has this place: two have no centre, one has no port side, and none
  // have neither.
  EXPECT_EQ(DataSources::LocationToInstance(2, DataSources::kCentre), 255);
  EXPECT_EQ(DataSources::LocationToInstance(1, DataSources::kPort), 255);
  EXPECT_EQ(DataSources::LocationToInstance(0, DataSources::kCentre), 255);
}

TEST(DataSourcesDevices, EnginesAndTanksOfEachConfigurationCode) {
  const int32_t engines[] = {1, 1, 2, 2, 3, 3, 0, 0};
  const int32_t tanks[] = {1, 2, 1, 2, 1, 3, 0, 0};
  // A list of its own is enough here, because both counts come from the code stored in the list
  // and not from its devices.
  DataSources list;
  for (uint32_t code = 0; code < 8; ++code) {
    list.SetConfigurationCode(code);
    EXPECT_EQ(list.GetEngineCount(), engines[code]) << code;
    EXPECT_EQ(list.GetTankCount(), tanks[code]) << code;
  }
}

// Names and locations on a boat with the given configuration code.
class DataSourcesNames : public ::testing::Test {
 protected:
  // A configurable device of the given role, named, with its first value.
  DeviceKey Add(OwnProductRole role, const char* name, int8_t instance, uint32_t first_value = kNoDataItem) {
    // Braces evaluate from left to right, so the address sees the id already raised: the first
    // device has id 100 and address 101, the next 101 and 102.
    const DeviceKey key{next_id_++, static_cast<uint8_t>(next_id_)};
    DeviceRecord record(key);
    record.product_code = OwnProductCode(role);
    record.name = String(name);
    record.instance = instance;
    list_.AddDevice(record);
    // The item id of the first value is what later tells which fluid a sender measures; the value
    // itself is left unset.
    if (first_value != kNoDataItem) list_.AddDeviceValue(key, DataValue(first_value));
    return key;
  }
  std::string Name(const DeviceKey& key, uint8_t plain = 0) {
    RefPtr<char> text = list_.GetSourceName(key, plain).ToMarkupText();
    // The text pointer can be null, and a std::string must not be built from a null pointer.
    return text ? text.get() : "";
  }

  void SetUp() override { list_.SetLoaded(1); }

  n2k_test::DeviceEvents events_;
  DataSources list_;
  // Starts high enough to stay clear of key {0, 0}, and low enough for the addresses to fit in a
  // byte.
  uint32_t next_id_ = 100;
};

TEST_F(DataSourcesNames, FuelFlowSensorsOfTwoEnginesByLocation) {
  list_.SetConfigurationCode(2);
  // With two engines instance 1 maps to location 2, starboard; instance 5 maps to none and is
  // shown as unconfigured.
  const DeviceKey starboard = Add(OwnProductRole::kFuelFlowSensor, "Fuel Flow", 1);
  const DeviceKey unset = Add(OwnProductRole::kFuelFlowSensor, "Fuel Flow", 5);
  const DeviceKey port = Add(OwnProductRole::kEngineInterface, "Engine Link", 0);
  EXPECT_TRUE(list_.IsPerEngineDevice(starboard));
  EXPECT_EQ(list_.GetLocation(starboard), DataSources::kStarboard);
  EXPECT_EQ(list_.GetLocation(unset), DataSources::kNoLocation);
  EXPECT_EQ(Name(starboard), "Fuel Flow: STBD");
  EXPECT_EQ(Name(unset), "Fuel Flow: Unconfigured");
  // The engine interface is another product but follows the same rule, so the side comes from
  // being a per-engine device.
  EXPECT_EQ(Name(port), "Engine Link: PORT");
  EXPECT_EQ(Name(starboard, 1), "Fuel Flow") << "plain";
  list_.SetConfigurationCode(4);  // three engines
  // The stored instance is still 1. The name is worked out on each call, so a new engine count
  // changes it at once.
  EXPECT_EQ(Name(starboard), "Fuel Flow: CNTR");
  list_.SetConfigurationCode(0);  // one engine: nothing to tell apart
  EXPECT_EQ(Name(starboard), "Fuel Flow");
}

TEST_F(DataSourcesNames, FluidLevelSendersTakeTheirFluidsName) {
  list_.SetConfigurationCode(3);  // two engines, two tanks
  // The product name is the same for all five senders. The last argument, the id of the first
  // value, makes the difference: 35 is gray water, 31 fuel and 39 oil.
  const DeviceKey gray = Add(OwnProductRole::kFluidLevelSender, "Fluid Level", 0, 35);
  const DeviceKey fuel = Add(OwnProductRole::kFluidLevelSender, "Fluid Level", 1, 31);
  const DeviceKey oil = Add(OwnProductRole::kFluidLevelSender, "Fluid Level", 0, 39);
  const DeviceKey unknown = Add(OwnProductRole::kFluidLevelSender, "Fluid Level", 7, 43);
  const DeviceKey no_values = Add(OwnProductRole::kFluidLevelSender, "Fluid Level", 2);
  // Gray water is neither per engine nor a tank: four senders, by instance.
  EXPECT_EQ(Name(gray), "Gray Water Level: 0");
  // Fuel is counted by tanks: with two of them, instance 1 is starboard.
  EXPECT_TRUE(list_.IsFuelTankDevice(fuel));
  EXPECT_EQ(Name(fuel), "Fuel Level: STBD");
  // Oil is counted by engines instead, so its side depends on the other half of the configuration
  // code.
  EXPECT_TRUE(list_.IsPerEngineDevice(oil));
  EXPECT_EQ(Name(oil), "Oil Level: PORT");
  EXPECT_EQ(Name(unknown), "Fluid Level: 7") << "fluid type 6 has no name and keeps Fluid";
  // Without a value there is no fluid to name, so the stored name stays and gets the instance.
  EXPECT_EQ(Name(no_values), "Fluid Level: 2");
}

TEST_F(DataSourcesNames, OneFluidLevelSenderIsNamedByItsFluidAlone) {
  // The same sender as the gray one above, but alone on the list: with nothing to tell it from,
  // the number is left out.
  const DeviceKey gray = Add(OwnProductRole::kFluidLevelSender, "Fluid Level", 0, 35);
  EXPECT_EQ(Name(gray), "Gray Water Level");
}

TEST_F(DataSourcesNames, TemperatureSensorsByInstanceOrUnconfigured) {
  // 253 does not fit in a signed byte and is held as -3, so the naming code must recognise it in
  // that form.
  const DeviceKey unset = Add(OwnProductRole::kTemperatureSensor, "Temp Sensor", static_cast<int8_t>(253));
  const DeviceKey third = Add(OwnProductRole::kTemperatureSensor, "Temp Sensor", 3);
  EXPECT_EQ(Name(unset), "Temp Sensor (Unconfigured)");
  EXPECT_EQ(Name(third), "Temp Sensor: 3");
  // Access by index builds the same name as access by key.
  EXPECT_EQ(list_.GetSourceNameAt(1, 0), "Temp Sensor: 3");
  // Two devices are on the list, so index 2 is one past the end and gives the default name.
  EXPECT_EQ(list_.GetSourceNameAt(2, 0), "Unknown Device");
  // Products the pages do not configure keep their names.
  const DeviceKey trim = Add(OwnProductRole::kTrimTabSensor, "Trim Tab", 1);
  // A second device of the same product, which would bring in a number if this product were
  // numbered.
  Add(OwnProductRole::kTrimTabSensor, "Trim Tab", 2);
  EXPECT_EQ(Name(trim), "Trim Tab");
  list_.SetUserNamed(third, 1);
  // The name did not change, only the mark: for a name the user gave, the instance is no longer
  // added.
  EXPECT_EQ(Name(third), "Temp Sensor");
}

TEST(OwnProducts, ClassificationByRole) {
  // The two properties are independent, and the table has each combination: the fluid sender has
  // both, the speed sensor neither.
  struct Row {
    OwnProductRole role;
    bool configurable;
    bool calibrated;
  };
  const Row rows[] = {
      {OwnProductRole::kGpsReceiver, true, false},      {OwnProductRole::kTemperatureSensor, true, false},
      {OwnProductRole::kFluidLevelSender, true, true},  {OwnProductRole::kTrimTabSensor, false, true},
      {OwnProductRole::kFuelFlowSensor, true, false},   {OwnProductRole::kEngineInterface, true, false},
      {OwnProductRole::kSpeedSensor, false, false},     {OwnProductRole::kCalibratable, false, true},
  };
  for (const Row& row : rows) {
    const uint16_t code = OwnProductCode(row.role);
    SCOPED_TRACE(code);
    // The function asks the opposite question, hence the negation.
    EXPECT_EQ(IsNonConfigurableProduct(code), !row.configurable);
    EXPECT_EQ(ProductNeedsCalibration(code), row.calibrated);
  }
  // Code 0 belongs to no product and counts as not configurable, so a device whose product is
  // still unknown is left out.
  EXPECT_TRUE(IsNonConfigurableProduct(0));
  EXPECT_EQ(FluidTypeOfDataItem(31), 0u);
  EXPECT_EQ(FluidTypeOfDataItem(36), 2u);
  // 44 and 45 share fluid type 6, so the item id cannot be found back from the type.
  EXPECT_EQ(FluidTypeOfDataItem(44), 6u);
  EXPECT_EQ(FluidTypeOfDataItem(45), 6u);
  EXPECT_EQ(OwnProductCodeOfId(7), OwnProductCode(OwnProductRole::kSpeedSensor));
  // An unknown id gives code 0, which the check above treats as not configurable.
  EXPECT_EQ(OwnProductCodeOfId(99), 0);
}

TEST(InternalSensors, OneRecordWithTemperatureResistanceAndVoltage) {
  InternalSensors sensors;
  EXPECT_EQ(sensors.Record().name, "Internal Sensors");
  // This is the key that device expiry passes over, so the unit's own sensors are not removed for
  // silence.
  EXPECT_EQ(sensors.Record().key, (DeviceKey{0, 0}));
  // Stops here on a wrong count, because the loop below reads three places.
  ASSERT_EQ(sensors.Values().Count(), 3);
  // The order is fixed: item 7 at index 0, 8 at 1 and 9 at 2.
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(sensors.Values().GetAt(i).data_id, 7u + i);
  const uint8_t record[84] = {};
  EXPECT_EQ(sensors.ProcessRecord(record), 0);
}

}  // namespace
