/*
 * Plays the receiving end of a reprogramming transfer on a test bus. Take() splits the destination
 * from the identifier, joins fast packets per PGN and passes whole messages to OnMessage(), which
 * hands them to the request, command or block handler. A command has to be accepted before blocks
 * count, because it sizes image_ and stored_ and sets receiving_. Blocks then fill one window at a
 * time from window_base_ until the image is complete and its sum is compared. Gaps are asked for
 * in Step(), so the test has to keep calling it with the unit's clock.
 */
#include "programmable_device_fixture.h"

#include "build_settings.h"

namespace n2k_test {

namespace {

constexpr uint32_t kPgnRequest = 59904;
constexpr uint32_t kPgnClaim = 60928;
constexpr uint32_t kPgnProductInformation = 126996;
constexpr uint32_t kPgnData = 130818;
constexpr uint32_t kPgnCommand = 130819;
constexpr uint32_t kPgnReply = 130820;
constexpr size_t kCommandBytes = 14;
constexpr size_t kBlockMessageBytes = 134;
constexpr uint32_t kBlockBytes = 128;
constexpr size_t kHeadBytes = 256;

uint32_t U16(const std::vector<uint8_t>& d, size_t at) { return d[at] | d[at + 1] << 8; }
// Does not check the size, so callers do that first. The top byte is widened before its shift,
// since 0x80 or more shifted by 24 would not fit a signed int.
uint32_t U32(const std::vector<uint8_t>& d, size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

}  // namespace

ProgrammableDevice::ProgrammableDevice(DeviceBus& unit, uint8_t address, uint32_t device_id, uint16_t product_code,
                                       uint16_t product_id, ProgrammableDeviceOptions options)
    : unit_(unit),
      address_(address),
      device_id_(device_id),
      product_code_(product_code),
      product_id_(product_id),
      options_(std::move(options)) {}

// 60928 is 0xEE00 with an empty low byte, so OR-ing 255 in addresses the claim to everyone.
void ProgrammableDevice::Claim() { unit_.Send(kPgnClaim | 255, address_, DeviceName(device_id_)); }

bool ProgrammableDevice::OwnWord(const std::vector<uint8_t>& data) const {
  // The maker's code in bits 0..10, the marine industry group (4) in 13..15.
  return data.size() >= 2 && U16(data, 0) == (build_settings::kN2kManufacturerCode | 4u << 13);
}

void ProgrammableDevice::Take(const CanFrame& frame) {
  uint32_t pgn = (frame.identifier >> 8) & 0x3FFFF;
  uint8_t destination = 255;
  // Below 240 the low byte is a destination, not part of the PGN: 0xEA23 becomes request 0xEA00
  // (59904) for address 0x23.
  if (((pgn >> 8) & 0xFF) < 240) {
    destination = static_cast<uint8_t>(pgn & 0xFF);
    pgn &= ~0xFFu;
  }
  const std::vector<uint8_t> bytes(frame.data, frame.data + frame.length);
  if (pgn == kPgnRequest) {
    OnMessage(pgn, destination, bytes);
    return;
  }
  if (pgn != kPgnData && pgn != kPgnCommand) return;
  // A fast packet: frame 0 carries the length and 6 bytes, the others 7.
  if (bytes.empty()) return;
  const uint8_t sequence = bytes[0] >> 5;
  const uint8_t counter = bytes[0] & 0x1F;
  // One assembly per PGN, without regard to the sender; a new frame 0 replaces whatever was
  // unfinished.
  Assembly& assembly = assemblies_[pgn];
  if (counter == 0) {
    if (bytes.size() < 2) return;
    assembly = Assembly{sequence, bytes[1], std::vector<uint8_t>(bytes.begin() + 2, bytes.end())};
  } else {
    if (assembly.sequence != sequence || assembly.bytes.empty()) return;
    // Frame 3 has to find 6 + 7 * 2 = 20 bytes; another count means a gap or a repeated frame.
    if (assembly.bytes.size() != 6u + 7u * (counter - 1u)) {
      assembly.bytes.clear();  // a frame lost: the packet is dropped
      return;
    }
    assembly.bytes.insert(assembly.bytes.end(), bytes.begin() + 1, bytes.end());
  }
  if (assembly.bytes.size() >= assembly.expected) {
    // The last frame may bring padding. A block message of 134 bytes needs 19 frames after frame
    // 0, which gives 6 + 7 * 19 = 139 bytes, cut back to 134.
    assembly.bytes.resize(assembly.expected);
    OnMessage(pgn, destination, assembly.bytes);
    assembly.bytes.clear();
  }
}

void ProgrammableDevice::OnMessage(uint32_t pgn, uint8_t destination, const std::vector<uint8_t>& data) {
  // Requests are served before the silent_ check, so a silenced device still answers them and
  // stays identifiable.
  if (pgn == kPgnRequest) OnRequest(destination, data);
  if (silent_) return;
  if (pgn == kPgnCommand) OnCommand(data);
  if (pgn == kPgnData) OnBlock(data);
}

void ProgrammableDevice::OnRequest(uint8_t destination, const std::vector<uint8_t>& data) {
  if (data.size() < 3 || (destination != address_ && destination != 255)) return;
  const uint32_t requested = data[0] | data[1] << 8 | data[2] << 16;
  if (requested == kPgnProductInformation) {
    unit_.Send(kPgnProductInformation, address_, ProductInformation(product_code_, "Programmable", "1.0", "A"));
  } else if (requested == kPgnClaim) {
    Claim();
  }
}

void ProgrammableDevice::OnCommand(const std::vector<uint8_t>& data) {
  if (data.size() < kCommandBytes || !OwnWord(data) || U16(data, 2) != product_id_) return;
  // Noted before the refusals below, so a command that is ignored or turned down is counted too.
  command_flags_.push_back(data[13]);
  if (receiving_) return;
  if (options_.up_to_date) {
    Reply(0, 5);
    return;
  }
  if (options_.command_again_once && !asked_again_) {
    asked_again_ = true;
    Reply(0, 7);
    return;
  }
  command_sum_ = static_cast<uint16_t>(U16(data, 7));
  length_ = U32(data, 9);
  // Needs length_ set first. The size is rounded up to whole blocks: 300 bytes give 3 blocks, 384
  // bytes, with zeros behind the data.
  image_.assign(static_cast<size_t>(ImageBlocks()) * kBlockBytes, 0);
  stored_.assign(ImageBlocks(), false);
  window_base_ = 0;
  window_started_ = false;
  receiving_ = true;
  programmed_ = false;
  Reply(0, 6 | static_cast<uint32_t>(options_.window_index) << 8);
}

// The last window can be short: with 40 blocks and windows of 32, the ends are 32 and then 40.
uint32_t ProgrammableDevice::WindowEnd() const {
  const uint32_t end = window_base_ + WindowBlocks();
  return end < ImageBlocks() ? end : ImageBlocks();
}

void ProgrammableDevice::OnBlock(const std::vector<uint8_t>& data) {
  if (!receiving_ || data.size() < kBlockMessageBytes || !OwnWord(data) || U16(data, 2) != product_id_) return;
  const uint32_t block = U16(data, 4);
  if (block < window_base_ || block >= WindowEnd()) return;
  // erase() returns 1 just the first time, so the repeated block gets through. A lost block does
  // not set window_started_ either.
  if (options_.lose_once.erase(block) > 0) return;
  for (uint32_t i = 0; i < kBlockBytes; ++i) image_[block * kBlockBytes + i] = data[6 + i];
  stored_[block] = true;
  window_started_ = true;
  for (uint32_t b = window_base_; b < WindowEnd(); ++b) {
    if (!stored_[b]) return;
  }
  // The window is stored.
  window_base_ = WindowEnd();
  // Holds back the questions in Step() until a block of the next window has arrived.
  window_started_ = false;
  ++windows_stored_;
  if (window_base_ >= ImageBlocks()) {
    receiving_ = false;
    programmed_ = StoredSum() == command_sum_;
    Reply(0, programmed_ ? 8 : 1);
  } else {
    Reply(0, 6 | static_cast<uint32_t>(options_.window_index) << 8);
  }
  // Comes after the reply, so the last stored window is still acknowledged.
  if (options_.silent_after_windows >= 0 && windows_stored_ >= options_.silent_after_windows) silent_ = true;
}

void ProgrammableDevice::Step(uint32_t now_ms) {
  // Zero stands for a timer not yet armed, so the first call just sets the deadline.
  if (next_ask_ms_ == 0) next_ask_ms_ = now_ms + kAskPeriodMs;
  // The signed difference keeps the comparison right when the millisecond counter wraps.
  if (static_cast<int32_t>(now_ms - next_ask_ms_) < 0) return;
  next_ask_ms_ = now_ms + kAskPeriodMs;
  if (!receiving_ || silent_ || !window_started_) return;
  int asked = 0;
  for (uint32_t b = window_base_; b < WindowEnd() && asked < 2; ++b) {
    if (stored_[b]) continue;
    asked_.push_back(b);
    Reply(1, b);
    ++asked;
  }
}

void ProgrammableDevice::Reply(uint8_t flag, uint32_t value) {
  replies_.emplace_back(flag, value);
  const uint32_t word = build_settings::kN2kManufacturerCode | 4u << 13;
  unit_.Send(kPgnReply, address_,
             {static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8), flag, static_cast<uint8_t>(value),
              static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)});
}

std::vector<uint8_t> ProgrammableDevice::Image() const {
  std::vector<uint8_t> image = image_;
  image.resize(length_);
  return image;
}

uint16_t ProgrammableDevice::StoredSum() const {
  uint16_t sum = 0;
  // The sum wraps at 16 bits and stops at length_, so the padding of the last block is left out.
  for (size_t i = kHeadBytes; i < length_ && i < image_.size(); ++i) sum = static_cast<uint16_t>(sum + image_[i]);
  return sum;
}

}  // namespace n2k_test
