#include "nmea/n2k_log_decode_fixture.h"

#include <memory>

#include "foundation/byte_buffer.h"
#include "kernel/clock.h"
#include "nmea/data/data_sources.h"
#include "nmea/n2k/n2k_network.h"
#include "nmea/n2k/n2k_node.h"
#include "nmea/n2k/n2k_pgn_decoder.h"
#include "platform/can_backend.h"
#include "platform/can_backend_choice.h"
#include "platform/can_driver.h"
#include "platform/can_log_replayer.h"
#include "services/event_generator.h"

namespace n2k_test {

namespace {

// Polled every millisecond, so that no burst of the log overruns the pools;
// the network timer still steps every 10 ms.
constexpr uint32_t kPollMs = 1;
constexpr uint32_t kPollsPerTimerStep = 10;
std::vector<DecodedMessage>* g_decoded = nullptr;

void DecodeOne(uint32_t pgn, uint8_t source, uint8_t, uint16_t length, const uint8_t* data) {
  int32_t index = N2kPgnDecoderIndex(pgn);
  if (index < 0) return;
  DataSources& list = EventGenerator::Instance().Devices().BusList();
  list = DataSources();
  list.AddDevice(DeviceRecord(DeviceKey{0x00100000u + source, source}));
  DecodeN2kPgn(index, ByteBuffer(data, length), 0);
  DecodedMessage message{pgn, source, {}};
  for (int32_t i = 0;; ++i) {
    DataValue value = list.GetValueAt(0, i);
    if (value.data_id == kNoDataItem) break;
    message.values.push_back(value);
  }
  g_decoded->push_back(message);
}

}  // namespace

std::vector<DecodedMessage> DecodeCandumpLog(const std::string& path) {
  std::vector<DecodedMessage> decoded;
  ManualClock clock(1000);
  SetSystemClock(&clock);
  auto replayer = std::make_shared<CanLogReplayer>(path);
  CanUseBackend(replayer);
  if (StartN2kNode(0, "decoder") == 0) {
    g_decoded = &decoded;
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    // A few quiet polls after the last frame let the last fast packets finish.
    for (uint32_t poll = 0, after_end = 0; after_end < 30; ++poll, after_end += replayer->AtEnd() ? 1 : 0) {
      CanReceivePoll();
      N2kService(&DecodeOne);
      if (poll % kPollsPerTimerStep == 0) N2kTimerStep();
      clock.Advance(kPollMs);
    }
    g_decoded = nullptr;
  }
  CanClose(0);
  CanChooseBackend("virtual", "");  // the shared virtual bus for the tests after
  SetSystemClock(nullptr);
  return decoded;
}

}  // namespace n2k_test
