/*
 * Runs the unit's node and device manager against a virtual bus in steps of 5 ms. The constructor
 * resets the lists, starts the node, waits for its address and discards the start-up traffic, so a
 * test begins with nothing pending. Each tick gathers the frames sent into pending_, and the Sent
 * and SentFrames calls empty it, either joined into messages or raw. Peers are played by Claim and
 * Send.
 */
#include "device_manager_fixture.h"

#include <gtest/gtest.h>

#include <map>

#include "kernel/mutex.h"
#include "nmea/n2k/n2k_node.h"
#include "nmea/n2k/n2k_senders.h"
#include "platform/can_driver.h"
#include "services/event_generator.h"

namespace n2k_test {

namespace {

// The unit's fast-packet PGNs.
bool IsFastPacket(uint32_t pgn) {
  switch (pgn) {
    case 126464:
    case 126996:
    case 130817:
    case 130818:
    case 130819:
    case 130828:
    case 130834:
    case 130831:
    case 130835:
    case 130836:
    case 130837:
    case 130838:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::vector<uint8_t> DeviceName(uint32_t id, uint8_t instance, uint8_t system) {
  Wire w;
  // The last byte is 0xC0 plus the system instance in its low four bits: 0xC0 for system 0, 0xC3
  // for system 3.
  w.U32(id).U8(instance).U8(140).U8(50 << 1).U8(static_cast<uint8_t>(0x80 | 4 << 4 | (system & 0x0F)));
  return w.Bytes();
}

std::vector<uint8_t> ProductInformation(uint16_t product_code, const std::string& model,
                                        const std::string& software, const std::string& model_version) {
  std::vector<uint8_t> bytes = {0x34, 0x08};
  bytes.push_back(static_cast<uint8_t>(product_code));
  bytes.push_back(static_cast<uint8_t>(product_code >> 8));
  // Four texts of 32 bytes, the model serving twice, give 2 + 2 + 128 + 2 = 134 bytes. The resize
  // also cuts a text longer than 32.
  for (const std::string* text : {&model, &software, &model_version, &model}) {
    std::string padded = *text;
    padded.resize(32, ' ');
    bytes.insert(bytes.end(), padded.begin(), padded.end());
  }
  bytes.push_back(1);
  bytes.push_back(1);
  return bytes;
}

DeviceBus::DeviceBus() {
  // The device manager outlives a test: it starts with the lists of a unit
  // just switched on.
  {
    MutexGuard guard(EventGenerator::Instance().TheMutex());
    // The list is assigned in place, so the address passed to the two objects below stays that of
    // the live list.
    Bus() = DataSources();
    Devices().Fuel() = FuelManager(&Bus());
    Devices().FluidAlarms() = FluidAlarmList(&Bus());
  }
  // The node opens the layer afresh, in place of the plain bus's handle, on
  // a bus that an earlier test may have switched off.
  SetCanEnabled(1);
  N2kNetworkReset();
  EXPECT_EQ(StartN2kNode(0, "SF520"), 0);
  const int16_t settings[2] = {0, 0};
  Devices().Init(kNoMailbox, settings);
  // Bounded to 200 ticks, one second, so a node that gets no address fails the next check instead
  // of hanging.
  for (int i = 0; i < 200 && N2kOwnAddress(N2kNodeHandle()) < 0; ++i) Tick();
  EXPECT_EQ(N2kOwnAddress(N2kNodeHandle()), 5);
  // Past the start-up requests (the bus configuration 1 s after start).
  Run(1000);
  Sent();
  events.TakeDataChanged();
}

DeviceManager& DeviceBus::Devices() { return EventGenerator::Instance().Devices(); }

void DeviceBus::Tick(int count) {
  for (int i = 0; i < count; ++i) {
    // Time moves first, so the poll, the timer and the manager all work at the new time.
    events.clock.Advance(5);
    CanReceivePoll();
    RunN2kTimer();
    EventGenerator::Instance().OnTick();
    for (const CanFrame& frame : bus.Sent()) pending_.push_back(frame);
  }
}

void DeviceBus::Claim(uint8_t address, uint32_t id, uint8_t instance) {
  Send(kPgnAddressClaim | 255, address, DeviceName(id, instance));
}

void DeviceBus::Send(uint32_t pgn, uint8_t source, const std::vector<uint8_t>& payload, uint8_t priority) {
  // Fast-packet PGNs are framed that way even when the payload would fit one frame.
  if (payload.size() <= 8 && !IsFastPacket(pgn)) {
    bus.Send(CanId(priority, pgn, source), payload);
  } else {
    static uint8_t sequence = 0;
    bus.SendFastPacket(priority, pgn, source, payload, sequence++ & 7);
  }
}

std::vector<SentMessage> DeviceBus::Sent() {
  for (const CanFrame& frame : bus.Sent()) pending_.push_back(frame);
  std::vector<SentMessage> out;
  std::map<uint32_t, SentMessage> partial;
  std::map<uint32_t, size_t> expected;
  for (const CanFrame& frame : pending_) {
    uint32_t pgn = (frame.identifier >> 8) & 0x3FFFF;
    uint8_t destination = 255;
    // Below 240 the PGN's low byte is a destination: identifier 0x18EA2305 gives 0xEA23, split
    // into PGN 0xEA00 (59904) and destination 0x23.
    if (((pgn >> 8) & 0xFF) < 240) {
      destination = pgn & 0xFF;
      pgn &= ~0xFFu;
    }
    std::vector<uint8_t> bytes(frame.data, frame.data + frame.length);
    const auto priority = static_cast<uint8_t>((frame.identifier >> 26) & 7);
    if (!IsFastPacket(pgn)) {
      out.push_back({pgn, destination, bytes, priority});
      continue;
    }
    SentMessage& m = partial[pgn];
    // Frame 0 carries the length and six payload bytes, later frames seven. A 134-byte message
    // takes 20 frames holding 139 bytes, and the resize below cuts the filler.
    if ((bytes[0] & 0x1F) == 0) {
      m = {pgn, destination, {}, priority};
      expected[pgn] = bytes[1];
      m.data.insert(m.data.end(), bytes.begin() + 2, bytes.end());
    } else {
      m.data.insert(m.data.end(), bytes.begin() + 1, bytes.end());
    }
    if (m.data.size() >= expected[pgn]) {
      m.data.resize(expected[pgn]);
      out.push_back(m);
      partial.erase(pgn);
    }
  }
  pending_.clear();
  return out;
}

std::vector<CanFrame> DeviceBus::SentFrames() {
  for (const CanFrame& frame : bus.Sent()) pending_.push_back(frame);
  std::vector<CanFrame> frames;
  frames.swap(pending_);
  return frames;
}

std::vector<SentMessage> DeviceBus::Sent(uint32_t pgn) {
  std::vector<SentMessage> out;
  // Sent() empties pending_, so messages of other PGNs are used up too; to check several PGNs,
  // call Sent() once and filter its result.
  for (SentMessage& m : Sent()) {
    if (m.pgn == pgn) out.push_back(m);
  }
  return out;
}

std::vector<std::string> DeviceBus::Requests() {
  std::vector<std::string> out;
  for (const SentMessage& m : Sent(kPgnIsoRequest)) {
    // The PGN arrives low byte first: 00 EE 00 sent to everyone becomes "60928>255".
    uint32_t requested = m.data[0] | m.data[1] << 8 | m.data[2] << 16;
    out.push_back(std::to_string(requested) + ">" + std::to_string(m.destination));
  }
  return out;
}

// Compares the id alone, so a device is found whatever address it holds; -1 means it is not
// listed.
int32_t DeviceBus::IndexOf(uint32_t id) {
  for (int32_t i = 0; i < Bus().Count(); ++i) {
    if (Bus().GetKeyAt(i).device_id == id) return i;
  }
  return -1;
}

}  // namespace n2k_test
