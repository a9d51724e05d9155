#pragma once
// A programmable device of the maker on the test bus's peer, as the
// reprogramming tests meet it. It is written from the wire layouts of the
// three reprogramming messages and of the ISO request, not from the unit's
// builders or its receiver:
//
// - it claims its address and answers the product-information request with
//   its product code, so that the unit lists it as an own product;
// - a command (130819) for its product id is answered with (0, 6) and its
//   window size index (bits 8..15) (a command while it receives is
//   refused, as the unit's own receiver does); it then collects the data blocks
//   (130818) of each window, asks for the first two missing ones with
//   (1, n) every 600 ms once a block of the window has come, replies
//   (0, 6) for each stored window and at the end (0, 8) when the 16-bit sum
//   of the bytes from 256 on matches the command's, else (0, 1).
//
// Options: reply (0, 7) to the first command, reply (0, 5) to every
// command, fall silent after a number of stored windows, lose given blocks
// the first time they come.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "nmea/device_manager_fixture.h"
#include "platform/can_frame.h"

namespace n2k_test {

struct ProgrammableDeviceOptions {
  uint8_t window_index = 0;  // 0: 32 blocks .. 5: 1 block
  bool command_again_once = false;
  bool up_to_date = false;
  int32_t silent_after_windows = -1;  // -1: never
  std::set<uint32_t> lose_once;
};

class ProgrammableDevice {
 public:
  static constexpr uint32_t kAskPeriodMs = 600;

  ProgrammableDevice(DeviceBus& unit, uint8_t address, uint32_t device_id, uint16_t product_code,
                     uint16_t product_id, ProgrammableDeviceOptions options = {});

  // Sends its address claim.
  void Claim();
  // One frame the unit sent.
  void Take(const CanFrame& frame);
  // Its timer, at the unit's clock.
  void Step(uint32_t now_ms);

  uint8_t Address() const { return address_; }
  // The image as stored, cut to the announced length.
  std::vector<uint8_t> Image() const;
  uint16_t CommandSum() const { return command_sum_; }
  // The sum of the stored image from byte 256 on.
  uint16_t StoredSum() const;
  bool Programmed() const { return programmed_; }
  // The flags byte of each command it took for its product (one refused
  // while it receives included).
  const std::vector<uint8_t>& CommandFlags() const { return command_flags_; }
  int32_t WindowsStored() const { return windows_stored_; }
  // The block numbers it asked for, in order.
  const std::vector<uint32_t>& Asked() const { return asked_; }
  // The replies it sent as (flag, value).
  const std::vector<std::pair<uint8_t, uint32_t>>& Replies() const { return replies_; }

 private:
  struct Assembly {
    uint8_t sequence = 0;
    uint8_t expected = 0;
    std::vector<uint8_t> bytes;
  };
  void OnMessage(uint32_t pgn, uint8_t destination, const std::vector<uint8_t>& data);
  void OnRequest(uint8_t destination, const std::vector<uint8_t>& data);
  void OnCommand(const std::vector<uint8_t>& data);
  void OnBlock(const std::vector<uint8_t>& data);
  void Reply(uint8_t flag, uint32_t value);
  uint32_t ImageBlocks() const { return (length_ + 127) / 128; }
  uint32_t WindowBlocks() const { return 32u >> options_.window_index; }
  uint32_t WindowEnd() const;
  bool OwnWord(const std::vector<uint8_t>& data) const;

  DeviceBus& unit_;
  uint8_t address_;
  uint32_t device_id_;
  uint16_t product_code_;
  uint16_t product_id_;
  ProgrammableDeviceOptions options_;
  std::map<uint32_t, Assembly> assemblies_;  // by PGN

  bool receiving_ = false;
  bool silent_ = false;
  bool programmed_ = false;
  bool asked_again_ = false;
  std::vector<uint8_t> command_flags_;
  uint32_t length_ = 0;
  uint16_t command_sum_ = 0;
  std::vector<uint8_t> image_;
  std::vector<bool> stored_;
  uint32_t window_base_ = 0;
  bool window_started_ = false;
  int32_t windows_stored_ = 0;
  uint32_t next_ask_ms_ = 0;
  std::vector<uint32_t> asked_;
  std::vector<std::pair<uint8_t, uint32_t>> replies_;
};

}  // namespace n2k_test
