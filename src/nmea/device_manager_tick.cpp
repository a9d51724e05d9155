// The device manager's periodic work on the EventGenerator tick: the unit's
// depth and speed as a sensor, the expiry of silent devices, the start-up
// requests and the polls for product information and address claims. A
// send the bus refuses is tried again on the next period.

#include <cmath>

#include "nmea/device_manager.h"
#include "nmea/n2k/n2k_pgn_decoder.h"
#include "nmea/n2k/n2k_senders.h"
#include "platform/can_driver.h"
#include "services/event_generator.h"
#include "sonar/sonar.h"

namespace {

constexpr uint32_t kPgnAddressClaim = 60928;
constexpr uint32_t kPgnProductInformation = 126996;
constexpr uint32_t kPgnOwnProductInformation = 130817;
constexpr uint32_t kPgnBusConfigurationReport = 130834;
// The PGNs asked of GPS receivers: the decoder's kind-0 PGNs.
constexpr uint32_t kGpsPgns[] = {129539, 129029, 129540, 129026};
constexpr uint8_t kAllDevices = 255;
constexpr uint8_t kRequestPriority = 6;
constexpr int32_t kBusConfigurationDelayTicks = 200;

constexpr uint32_t kDepthItem = 10;
constexpr uint32_t kWaterSpeedItem = 13;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerSecondPerKnot = 1.852 / 3.6;
constexpr uint32_t kNoDepth = 0xFFFFFFFF;
constexpr int16_t kNoOffset = 0x7FFF;
constexpr uint16_t kNoSpeed = 0xFFFF;

bool Request(uint32_t pgn, uint8_t destination) {
  return N2kSendIsoRequest(pgn, destination, kRequestPriority) == 0;
}

// A value the live data published for the sonar in the water list; not
// valid when it has none.
DataValue WaterValue(const DeviceKey& sonar, uint32_t data_id) {
  DataValue value;
  EventGenerator::Instance().Live().DepthSources().GetSourceValue(value, DataSourceKey{sonar, data_id, 0});
  return value;
}

}  // namespace

void DeviceManager::OnTick() {
  // Without CAN, and while an image for the unit comes in, only the
  // reprogramming step runs; the other periods wait where they stand.
  if (!IsCanEnabled() || transfer_active_) {
    ReprogramStep();
    return;
  }
  if (start_ticks_ < kBusConfigurationDelayTicks) ++start_ticks_;
  if (sensor_period_.Step()) {
    // The live data's subscription names the sonar's device after the store
    // started this manager, so the key is read again each time.
    Sonar::Instance().GetSourceDevice(&sonar_device_);
    fuel_.Compute(WaterValue(sonar_device_, kWaterSpeedItem));
    SensorOutput();
  }
  if (expiry_period_.Step()) bus_list_.ExpireStep();
  if (!claim_request_done_) claim_request_done_ = Request(kPgnAddressClaim, kAllDevices);
  if (!configuration_request_done_ && start_ticks_ >= kBusConfigurationDelayTicks) {
    configuration_request_done_ = Request(kPgnBusConfigurationReport, kAllDevices);
  }
  if (device_data_period_.Step() && gps_request_) RequestGpsData();
  if (product_poll_period_.Step()) PollProductInformation();
  if (claim_poll_period_.Step()) PollAddressClaim();
  ReprogramStep();
}

void DeviceManager::SensorOutput() {
  const DataValue depth = WaterValue(sonar_device_, kDepthItem);
  if (depth.valid) {
    const LiveData& live = EventGenerator::Instance().Live();
    N2kSendWaterDepth(static_cast<uint32_t>(std::lround(live.Depth() * kMetresPerFoot * 100)),
                      static_cast<int16_t>(std::lround(live.KeelOffset() * kMetresPerFoot * 1000)));
  } else {
    N2kSendWaterDepth(kNoDepth, kNoOffset);
  }
  const DataValue speed = WaterValue(sonar_device_, kWaterSpeedItem);
  if (speed.valid && fuel_.SpeedSource() == kNullDevice) {
    N2kSendSpeed(static_cast<uint16_t>(std::lround(speed.value * kMetresPerSecondPerKnot * 100)), kNoSpeed);
  }
}

void DeviceManager::RequestGpsData() {
  bool sent = true;
  for (uint32_t pgn : kGpsPgns) sent = Request(pgn, kAllDevices) && sent;
  if (sent) gps_request_ = 0;
}

void DeviceManager::PollProductInformation() {
  for (int32_t i = 0; i < product_polls_.Count(); ++i) {
    const ProductPoll poll = product_polls_.At(i);
    if (poll.answered || poll.requests >= kMaxPolls) product_polls_.RemoveAt(i--);
  }
  if (product_polls_.Count() == 0) {
    versioned_.Clear();
    return;
  }
  const int32_t i = poll_index_ % product_polls_.Count();
  ProductPoll* poll = product_polls_.Slot(i);
  if (!Request(kPgnProductInformation, poll->address)) return;
  Request(kPgnOwnProductInformation, poll->address);
  ++poll->requests;
  ++poll_index_;
}

void DeviceManager::PollAddressClaim() {
  if (claim_polls_.Count() == 0) return;
  const uint32_t address = claim_polls_.At(0);
  if (!Request(kPgnAddressClaim, static_cast<uint8_t>(address))) return;
  claim_polls_.RemoveAt(0);
  claims_asked_.Append(address);
}
